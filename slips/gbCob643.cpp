#include "slips/gbCob643.h"

rtl::TClass TgbBanco643::StaticClass() {
    return ClasseRegras<TgbBanco643>("TgbBanco643");
}

std::string TgbBanco643::GetNomeBanco() {
    return "Banco Pine S/A";
}

bool TgbBanco643::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRemessaNaoDisponivel, "643", GetNomeBanco());
}

bool TgbBanco643::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRetornoNaoDisponivel, "643", GetNomeBanco());
}
