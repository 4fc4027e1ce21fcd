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
    const auto& c = Conta(ATitulo);
    AAgenciaCodigoCedente = AgenciaDigitoCedenteLargo(ATitulo);
    ANossoNumero = Direita(ATitulo->Carteira, 2) + "/" + Direita(ATitulo->NossoNumero, 11) + "-" +
                   ATitulo->DigitoNossoNumero();
    ACarteira = Direita(ATitulo->Carteira, 2);
    AEspecieDocumento = "DM";
    AUsoBanco = c.UsoBanco;
}
