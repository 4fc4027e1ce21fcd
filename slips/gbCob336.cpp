#include "slips/gbCob336.h"

rtl::TClass TgbBanco336::StaticClass() {
    return ClasseRegras<TgbBanco336>("TgbBanco336");
}

std::string TgbBanco336::GetNomeBanco() {
    return "C6 BANK";
}

std::string TgbBanco336::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    return DigitoCarteiraNossoNumero(ATitulo, 3, 10);
}

std::string TgbBanco336::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    return CampoLivreCedenteCarteira(ATitulo, ATitulo->TipoImpressaoBoleto != 0 ? "4" : "3");
}

// No remittance file is written for this bank.
bool TgbBanco336::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}

bool TgbBanco336::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}
