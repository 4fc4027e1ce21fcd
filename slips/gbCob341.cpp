#include "slips/gbCob341.h"

#include "platform/rtl/SysUtils.h"
#include "slips/cnab/CnabItau.h"

rtl::TClass TgbBanco341::StaticClass() {
    return ClasseRegras<TgbBanco341>("TgbBanco341");
}

std::string TgbBanco341::GetNomeBanco() {
    return "Banco Itaú S.A.";
}

std::string TgbBanco341::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    const auto& conta = Conta(ATitulo);
    return M10(Direita(conta.CodigoAgencia, 4) + Direita(conta.NumeroConta, 5) +
               Direita(ATitulo->Carteira, 3) + Direita(ATitulo->NossoNumero, 8));
}

std::string TgbBanco341::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    const auto& conta = Conta(ATitulo);
    const std::string agenciaConta = Direita(conta.CodigoAgencia, 4) + Direita(conta.NumeroConta, 5);
    return Direita(ATitulo->Carteira, 3) + Direita(ATitulo->NossoNumero, 8) + ATitulo->DigitoNossoNumero() +
           agenciaConta + M10(agenciaConta) + "000";
}

void TgbBanco341::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    const auto* ced = ATitulo->Cedente.get();
    AAgenciaCodigoCedente =
        Direita(c.CodigoAgencia, 4) + "/" + Direita(ced->CodigoCedente, 5) + "-" + ced->DigitoCodigoCedente;
    ANossoNumero = Direita(ATitulo->Carteira, 3) + "/" + Direita(ATitulo->NossoNumero, 8) + "-" +
                   ATitulo->DigitoNossoNumero();
    ACarteira = Direita(ATitulo->Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = rtl::Trim(c.UsoBanco);
}

bool TgbBanco341::GerarRemessa(TgbCobranca*& ACobranca, rtl::TStringList*& Remessa) {
    return cnab::GerarRemessaItau("341", GetNomeBanco(), *ACobranca, *Remessa);
}

bool TgbBanco341::LerRetorno(TgbCobranca*& ACobranca, rtl::TStringList*& Retorno) {
    return cnab::LerRetornoItau("341", GetNomeBanco(), *ACobranca, *Retorno);
}
