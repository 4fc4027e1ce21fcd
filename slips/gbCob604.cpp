#include "slips/gbCob604.h"

rtl::TClass TgbBanco604::StaticClass() {
    return ClasseRegras<TgbBanco604>("TgbBanco604");
}

std::string TgbBanco604::GetNomeBanco() {
    return "BANCO INDUSTRIAL DO BRASIL";
}

bool TgbBanco604::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRemessaNaoDisponivel, "604", GetNomeBanco());
}

bool TgbBanco604::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRetornoComoRemessa, "604", GetNomeBanco());
}
