#include "slips/gbCob133.h"

rtl::TClass TgbBanco133::StaticClass() {
    return ClasseRegras<TgbBanco133>("TgbBanco133");
}

std::string TgbBanco133::GetNomeBanco() {
    return "CRESOL";
}

// No remittance file is written for this bank.
bool TgbBanco133::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}

bool TgbBanco133::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}

void TgbBanco133::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    FormatarBoletoCarteiraNossoNumero(ATitulo, AAgenciaCodigoCedente, ANossoNumero, ACarteira,
                                      AEspecieDocumento, AUsoBanco);
}
