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
    FormatarBoletoCarteiraNossoNumero(ATitulo, AAgenciaCodigoCedente, ANossoNumero, ACarteira,
                                      AEspecieDocumento, AUsoBanco);
}
