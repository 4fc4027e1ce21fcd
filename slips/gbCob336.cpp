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

void TgbBanco336::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    AAgenciaCodigoCedente = AgenciaDigitoCedenteLargo(ATitulo);
    ANossoNumero =
        Direita(ATitulo->Carteira, 3) + Direita(ATitulo->NossoNumero, 10) + ATitulo->DigitoNossoNumero();
    ACarteira = Direita(ATitulo->Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = c.UsoBanco;
}
