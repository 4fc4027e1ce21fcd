#include "slips/gbCob748.h"

rtl::TClass TgbBanco748::StaticClass() {
    return ClasseRegras<TgbBanco748>("TgbBanco748");
}

std::string TgbBanco748::GetNomeBanco() {
    return "SICREDI";
}

std::string TgbBanco748::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    const auto& conta = Conta(ATitulo);
    return M11(Direita(conta.CodigoAgencia, 4) + Direita(conta.PostoAgencia, 2) + Beneficiario(ATitulo) +
                   Direita(ATitulo->NossoNumero, 8),
               9);
}

std::string TgbBanco748::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    const auto& conta = Conta(ATitulo);
    const std::string campo =
        std::string(ATitulo->CobrancaRegistrada == 1 ? "1" : "3") + Direita(ATitulo->Carteira, 1) +
        Direita(ATitulo->NossoNumero + ATitulo->DigitoNossoNumero(), 9) + Direita(conta.CodigoAgencia, 4) +
        Direita(conta.PostoAgencia, 2) + Beneficiario(ATitulo) + "10";
    return campo + M11(campo, 9);
}

// No remittance file is written for this bank.
bool TgbBanco748::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}

bool TgbBanco748::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}

std::string TgbBanco748::Beneficiario(const TgbTitulo* ATitulo) {
    const std::string ced = Direita(ATitulo->Cedente->CodigoCedente, 5);
    return ced != "00000" ? ced : Direita(Conta(ATitulo).NumeroConta, 5);
}

void TgbBanco748::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    const std::string& nn = ATitulo->NossoNumero;
    AAgenciaCodigoCedente = Direita(c.CodigoAgencia, 4) + "." + c.PostoAgencia + "." +
                            Direita(ATitulo->Cedente->CodigoCedente, 5);
    ANossoNumero = Direita(Trecho(nn, 1, 2), 2) + "/" + Direita(Trecho(nn, 3, 8), 6) + "-" +
                   ATitulo->DigitoNossoNumero();
    ACarteira = Direita(ATitulo->Carteira, 3);
    AEspecieDocumento = "DM";
    UsoBanco7(c, AUsoBanco);
}
