#include "slips/gbCob274.h"

rtl::TClass TgbBanco274::StaticClass() {
    return ClasseRegras<TgbBanco274>("TgbBanco274");
}

std::string TgbBanco274::GetNomeBanco() {
    return "Banco BMP";
}

// No remittance file is written for this bank.
bool TgbBanco274::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}

bool TgbBanco274::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}

void TgbBanco274::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    FormatarBoletoCarteiraNossoNumero(ATitulo, AAgenciaCodigoCedente, ANossoNumero, ACarteira,
                                      AEspecieDocumento, AUsoBanco);
}
