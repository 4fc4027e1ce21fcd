#include "payables/TituloPagarTextos.h"

#include <string_view>

#include "platform/rtl/SysUtils.h"

namespace {

char32_t SemAcento(char32_t c) {
    static const std::u32string_view de = U"ÀÁÂÃÄÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜàáâãäèéêëìíîïòóôõöùúûü";
    static const std::u32string_view para = U"AAAAAEEEEIIIIOOOOOUUUUaaaaaeeeeiiiiooooouuuu";
    const size_t i = de.find(c);
    return i == std::u32string_view::npos ? c : para[i];
}

} // namespace

std::string LimpaNumeroTitulo(const std::string& texto) {
    std::u32string s = rtl::Utf8ToCodePoints(texto);
    for (char32_t& c : s)
        c = std::u32string_view(U"$@^`~ª´º").find(c) != std::u32string_view::npos ? U'.' : SemAcento(c);
    return rtl::CodePointsToUtf8(s);
}

void Troca_Caracteres_Invalidos(const std::string& texto, std::string& saida) {
    saida = texto;
    for (char& c : saida)
        if (std::string_view(" \"%*,./:<>?\\|").find(c) != std::string_view::npos)
            c = '_';
}
