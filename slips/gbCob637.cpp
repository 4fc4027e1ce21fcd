#include "slips/gbCob637.h"

rtl::TClass TgbBanco637::StaticClass() {
    return ClasseRegras<TgbBanco637>("TgbBanco637");
}

std::string TgbBanco637::GetNomeBanco() {
    return "Banco Sofisa S.A.";
}

bool TgbBanco637::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRemessaNaoDisponivel, "637", GetNomeBanco());
}

bool TgbBanco637::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRetornoNaoDisponivel, "637", GetNomeBanco());
}
