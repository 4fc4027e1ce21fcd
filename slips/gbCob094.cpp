#include "slips/gbCob094.h"

rtl::TClass TgbBanco094::StaticClass() {
    return ClasseRegras<TgbBanco094>("TgbBanco094");
}

std::string TgbBanco094::GetNomeBanco() {
    return "Banco FINAXIS";
}

std::string TgbBanco094::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    return DigitoCarteiraNossoNumero(ATitulo, 2, 10);
}

std::string TgbBanco094::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    return CampoLivreCedenteCarteira(ATitulo, "3");
}

// No remittance file is written for this bank.
bool TgbBanco094::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}

bool TgbBanco094::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}

void TgbBanco094::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    AAgenciaCodigoCedente = AgenciaDigitoCedenteLargo(ATitulo);
    ANossoNumero = Direita(Trecho(ATitulo->NossoNumero, 1, 10), 10) + "-" + ATitulo->DigitoNossoNumero();
    ACarteira = Direita(ATitulo->Carteira, 2);
    AEspecieDocumento = "DM";
    UsoBanco7(c, AUsoBanco);
}
