#include "slips/gbCob212.h"

rtl::TClass TgbBanco212::StaticClass() {
    return ClasseRegras<TgbBanco212>("TgbBanco212");
}

std::string TgbBanco212::GetNomeBanco() {
    return " Banco Original S/A";
}

bool TgbBanco212::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRemessaNaoDisponivel, "212", GetNomeBanco());
}

bool TgbBanco212::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRetornoNaoDisponivel, "212", GetNomeBanco());
}
