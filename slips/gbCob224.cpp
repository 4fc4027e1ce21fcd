#include "slips/gbCob224.h"

rtl::TClass TgbBanco224::StaticClass() {
    return ClasseRegras<TgbBanco224>("TgbBanco224");
}

std::string TgbBanco224::GetNomeBanco() {
    return "BANCO FIBRA";
}

// No remittance file is written for this bank.
bool TgbBanco224::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}

bool TgbBanco224::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}

void TgbBanco224::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    const auto* ced = ATitulo->Cedente.get();
    AAgenciaCodigoCedente =
        Direita(c.CodigoAgencia, 4) + "/" + Direita(ced->CodigoCedente, 9) + ced->DigitoCodigoCedente;
    ANossoNumero = Direita(c.CodigoAgencia, 4) + "/" + Direita(ATitulo->Carteira, 3) + "/" +
                   Direita(ATitulo->NossoNumero, 10) + "-" + ATitulo->DigitoNossoNumero();
    ACarteira = Direita(ATitulo->Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = c.UsoBanco;
}
