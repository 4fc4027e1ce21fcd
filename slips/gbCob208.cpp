#include "slips/gbCob208.h"

rtl::TClass TgbBanco208::StaticClass() {
    return ClasseRegras<TgbBanco208>("TgbBanco208");
}

std::string TgbBanco208::GetNomeBanco() {
    return "BTG Pactual";
}

void TgbBanco208::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    FormatarBoletoCarteiraNossoNumero(ATitulo, AAgenciaCodigoCedente, ANossoNumero, ACarteira,
                                      AEspecieDocumento, AUsoBanco);
}
