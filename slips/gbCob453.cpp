#include "slips/gbCob453.h"

#include "platform/rtl/SysUtils.h"

rtl::TClass TgbBanco453::StaticClass() {
    return ClasseRegras<TgbBanco453>("TgbBanco453");
}

std::string TgbBanco453::GetNomeBanco() {
    return "BANCO RURAL";
}

std::string TgbBanco453::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    const auto& conta = Conta(ATitulo);
    const int s = static_cast<int>(rtl::StrToInt(Modulo10Pesos1973(
        Direita(conta.CodigoAgencia, 4) + Direita(conta.TipoContrato, 2) + Direita(conta.NumeroContrato, 7) +
        Direita(conta.DigitoContrato, 1) + Direita(ATitulo->NossoNumero, 7))));
    return rtl::IntToStr(s == 0 ? 0 : 10 - s);
}

std::string TgbBanco453::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    const auto& conta = Conta(ATitulo);
    return "0" + Direita(conta.CodigoAgencia, 3) + Direita(conta.TipoContrato, 2) +
           Direita(conta.NumeroContrato, 7) + Direita(conta.DigitoContrato, 1) +
           Direita(ATitulo->NossoNumero, 7) + Direita(ATitulo->DigitoNossoNumero(), 1) + "000";
}

bool TgbBanco453::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRemessaNaoDisponivel, "453", GetNomeBanco());
}

bool TgbBanco453::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRetornoNaoDisponivel, "453", GetNomeBanco());
}

void TgbBanco453::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    AAgenciaCodigoCedente = Direita(c.CodigoAgencia, 4) + " " + Direita(c.TipoConta, 2) + "." +
                            Direita(c.NumeroConta, 7) + "-" + c.DigitoConta;
    ANossoNumero = Direita(ATitulo->NossoNumero, 7) + "-" + ATitulo->DigitoNossoNumero();
    ACarteira = "CV";
    AEspecieDocumento = "DM";
    AUsoBanco = Direita(c.UsoBanco, 10);
}
