#include "slips/gbCob756.h"

#include "platform/rtl/SysUtils.h"

rtl::TClass TgbBanco756::StaticClass() {
    return ClasseRegras<TgbBanco756>("TgbBanco756");
}

std::string TgbBanco756::GetNomeBanco() {
    return "SICOOB";
}

std::string TgbBanco756::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    const auto& cedente = *ATitulo->Cedente;
    const std::string v = Direita(Conta(ATitulo).CodigoAgencia, 4) + Direita(cedente.CodigoCedente, 9) +
                          Direita(cedente.DigitoCodigoCedente, 1) + Direita(ATitulo->NossoNumero, 7);
    static constexpr int pesos[4] = {3, 1, 9, 7};
    int soma = 0;
    for (size_t i = 0; i < v.size(); ++i)
        soma += static_cast<int>(rtl::StrToInt(v.substr(i, 1))) * pesos[i % 4];
    const int r = soma % 11;
    return rtl::IntToStr(r <= 1 ? 0 : 11 - r);
}

std::string TgbBanco756::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    const auto& cedente = *ATitulo->Cedente;
    const auto& cart = ATitulo->Carteira;
    return Direita(cart, 1) + Direita(Conta(ATitulo).CodigoAgencia, 4) + Direita(cart, 2) +
           Direita(RemoverZerosEsquerda(cedente.CodigoCedente), 6) + Direita(cedente.DigitoCodigoCedente, 1) +
           Direita(ATitulo->NossoNumero, 7) + Direita(ATitulo->DigitoNossoNumero(), 1) +
           Esquerda(ATitulo->Parcela, 3);
}

// No remittance file is written for this bank.
bool TgbBanco756::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}

bool TgbBanco756::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}

void TgbBanco756::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    const auto* ced = ATitulo->Cedente.get();
    AAgenciaCodigoCedente = Direita(c.CodigoAgencia, 4) + "/" +
                            Direita(RemoverZerosEsquerda(ced->CodigoCedente), 6) + ced->DigitoCodigoCedente;
    const std::string n = Direita(ATitulo->NossoNumero, 7);
    ANossoNumero = c.ImprimirDigitoBoleto == 1 ? n + "-" + ATitulo->DigitoNossoNumero() : n;
    ACarteira = Direita(ATitulo->Carteira, 1);
    AEspecieDocumento = "DM";
    AUsoBanco = rtl::Trim(c.UsoBanco);
}
