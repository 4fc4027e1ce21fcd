#include "slips/gbCob275.h"

#include "platform/rtl/SysUtils.h"

rtl::TClass TgbBanco275::StaticClass() {
    return ClasseRegras<TgbBanco275>("TgbBanco275");
}

std::string TgbBanco275::GetNomeBanco() {
    return "Banco Real S.A.";
}

std::string TgbBanco275::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    return DigitoNossoNumeroAgenciaConta(ATitulo);
}

std::string TgbBanco275::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    const auto& conta = Conta(ATitulo);
    return Direita(conta.CodigoAgencia, 4) + Direita(conta.NumeroConta, 7) + Direita(conta.DigitoConta, 1) +
           Direita(ATitulo->NossoNumero, 13);
}

bool TgbBanco275::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRemessaNaoDisponivel, "356", GetNomeBanco());
}

bool TgbBanco275::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRetornoNaoDisponivel, "356", GetNomeBanco());
}

void TgbBanco275::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    AAgenciaCodigoCedente =
        Direita(c.CodigoAgencia, 4) + "/" + Direita(c.NumeroConta, 7) + "-" + c.DigitoConta;
    ANossoNumero = Direita(ATitulo->NossoNumero, 15) + "-" + ATitulo->DigitoNossoNumero();
    ACarteira = Direita(ATitulo->Carteira, 1);
    AEspecieDocumento = "";
    AUsoBanco = rtl::Trim(c.UsoBanco);
}
