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
    const auto& c = Conta(ATitulo);
    const auto* ced = ATitulo->Cedente.get();
    AAgenciaCodigoCedente = Direita(c.CodigoAgencia, 4) + "/" +
                            Direita(ced->CodigoCedente, LarguraCedente(ATitulo)) + "-" +
                            ced->DigitoCodigoCedente;
    ANossoNumero = Direita(Trecho(ATitulo->NossoNumero, 1, 11), 11) + "-" + ATitulo->DigitoNossoNumero();
    ACarteira = Direita(ATitulo->Carteira, 3);
    AEspecieDocumento = "DM";
    UsoBanco7(c, AUsoBanco);
}
