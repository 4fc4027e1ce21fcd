#include "slips/gbCob329.h"

rtl::TClass TgbBanco329::StaticClass() {
    return ClasseRegras<TgbBanco329>("TgbBanco329");
}

std::string TgbBanco329::GetNomeBanco() {
    return "QI SCD";
}

// No remittance file is written for this bank.
bool TgbBanco329::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}

bool TgbBanco329::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}

void TgbBanco329::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    FormatarBoletoOnzeDigitos(ATitulo, AAgenciaCodigoCedente, ANossoNumero, ACarteira, AEspecieDocumento,
                              AUsoBanco);
}
