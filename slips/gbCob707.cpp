#include "slips/gbCob707.h"

rtl::TClass TgbBanco707::StaticClass() {
    return ClasseRegras<TgbBanco707>("TgbBanco707");
}

std::string TgbBanco707::GetNomeBanco() {
    return "DAYCOVAL";
}

// No remittance file is written for this bank.
bool TgbBanco707::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}

bool TgbBanco707::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}

void TgbBanco707::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    const auto* ced = ATitulo->Cedente.get();
    AAgenciaCodigoCedente = Direita(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" +
                            Direita(ced->CodigoCedente, 7) + "-" + ced->DigitoCodigoCedente;
    ANossoNumero = Direita(c.CodigoAgencia, 4) + c.DigitoAgencia + "/" + Direita(ATitulo->Carteira, 3) + "/" +
                   Direita(ATitulo->NossoNumero, 10) + "-" + ATitulo->DigitoNossoNumero();
    ACarteira = Direita(ATitulo->Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = c.UsoBanco;
}
