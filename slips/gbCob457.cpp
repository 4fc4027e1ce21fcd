#include "slips/gbCob457.h"

rtl::TClass TgbBanco457::StaticClass() {
    return ClasseRegras<TgbBanco457>("TgbBanco457");
}

std::string TgbBanco457::GetNomeBanco() {
    return "UY3";
}

// No remittance file is written for this bank.
bool TgbBanco457::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}

bool TgbBanco457::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}

void TgbBanco457::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    AAgenciaCodigoCedente = AgenciaDigitoCedenteLargo(ATitulo);
    ANossoNumero = Direita(ATitulo->Carteira, 2) + "/" + Direita(ATitulo->NossoNumero, 11) + "-" +
                   ATitulo->DigitoNossoNumero();
    ACarteira = Direita(ATitulo->Carteira, 2);
    AEspecieDocumento = "DM";
    AUsoBanco = c.UsoBanco;
}
