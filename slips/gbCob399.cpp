#include "slips/gbCob399.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

rtl::TClass TgbBanco399::StaticClass() {
    return ClasseRegras<TgbBanco399>("TgbBanco399");
}

std::string TgbBanco399::GetNomeBanco() {
    return "HSBC";
}

std::string TgbBanco399::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    if (ATitulo->CobrancaRegistrada != 0)
        return M11(Direita(ATitulo->NossoNumero, 10), 7);
    return M11(ATitulo->NossoNumero, 9);
}

std::string TgbBanco399::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    const auto& conta = Conta(ATitulo);
    if (ATitulo->CobrancaRegistrada != 0) {
        const std::string nn = Direita(ATitulo->NossoNumero, 10);
        std::string a;
        if (conta.BancoCorrespondente != "637")
            a = Direita(conta.NumeroConta, 5) + Direita(conta.DigitoConta, 2);
        else if (rtl::Length(conta.DigitoConta) == 1)
            a = Direita(conta.NumeroConta, 6) + conta.DigitoConta;
        else
            a = Direita(conta.NumeroConta, 5) + conta.DigitoConta;
        return nn + M11(nn, 7) + Direita(conta.CodigoAgencia, 4) + a + "001";
    }
    const auto& nn = ATitulo->NossoNumero;
    const int n = rtl::Length(nn);
    return Direita(ATitulo->Cedente->CodigoCedente, 7) +
           Direita(n > 3 ? rtl::Copy(nn, 1, n - 3) : std::string(), 13) + Direita(ATitulo->DataJuliana, 4) +
           "2";
}

bool TgbBanco399::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRemessaNaoDisponivel, "399", GetNomeBanco());
}

bool TgbBanco399::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRetornoNaoDisponivel, "399", GetNomeBanco());
}

int TgbBanco399::DataJuliano(rtl::TDateTime DT) {
    return rtl::DayOfTheYear(DT) * 10 + rtl::YearOf(DT) % 10;
}

void TgbBanco399::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& /*ACarteira*/,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    AEspecieDocumento = "";
    if (ATitulo->CobrancaRegistrada != 1)
        return;
    const bool seis = c.BancoCorrespondente == "637" && rtl::Length(c.DigitoConta) == 1;
    AAgenciaCodigoCedente = Direita(c.CodigoAgencia, 4) + "/" + Direita(c.NumeroConta, seis ? 6 : 5) + "-" +
                            (seis ? c.DigitoConta : Direita(c.DigitoConta, 2));
    ANossoNumero = Direita(ATitulo->NossoNumero, 10) + "-" + ATitulo->DigitoNossoNumero();
    AUsoBanco = rtl::Trim(c.UsoBanco);
}
