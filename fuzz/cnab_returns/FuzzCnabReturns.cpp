// A return file of any bytes: read through the component (its file split and checks) and, line by line,
// through each bank's reader; errors are exceptions, never crashes, and a failed read leaves no titles.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "slips/gbCobranca.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string arquivo = [] {
        RegisterSlips();
        return "/tmp/fuzz-cnab-" + std::to_string(::getpid()) + ".ret";
    }();
    const std::string dados(reinterpret_cast<const char*>(data), size);
    { std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << dados; }
    TgbCobranca cobranca(nullptr);
    cobranca.NomeArquivo = arquivo;
    try {
        cobranca.LerRetorno();
        (void)cobranca.Relatorio();
    } catch (const rtl::Exception&) {
        if (cobranca.Titulos()->Count() != 0)
            __builtin_trap(); // a failed read kept titles
    }
    rtl::TStringList linhas;
    linhas.SetText(dados);
    TgbCobranca* c = &cobranca;
    rtl::TStringList* l = &linhas;
    for (const char* banco : {"104", "341", "653"}) {
        try {
            LerRetornoBanco(banco, c, l);
        } catch (const rtl::Exception&) {
        }
    }
    return 0;
}
