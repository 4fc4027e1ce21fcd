#include "slips/gbCob021.h"

#include "frame/U_Funcoes.h"
#include "platform/rtl/SysUtils.h"

rtl::TClass TgbBanco021::StaticClass() {
    return ClasseRegras<TgbBanco021>("TgbBanco021");
}

std::string TgbBanco021::GetNomeBanco() {
    return "BANESTES";
}

std::string TgbBanco021::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    const std::string nn = Direita(ATitulo->NossoNumero, 8);
    const std::string d1 = M11(nn, 9);
    return d1 + M11(nn + d1, 10);
}

std::string TgbBanco021::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    const auto& conta = Conta(ATitulo);
    const std::string k = Direita(ATitulo->NossoNumero, 8) +
                          Direita(rtl::Copy(conta.NumeroConta + conta.DigitoConta, 1, 11), 11) + "4" + "021";
    return k + DigitosChaveASBACE(k);
}

bool TgbBanco021::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRemessaNaoDisponivel, "021", GetNomeBanco());
}

bool TgbBanco021::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRetornoNaoDisponivel, "021", GetNomeBanco());
}

std::string TgbBanco021::DigitosChaveASBACE(const std::string& Chave) {
    int d1 = Mod10Digit(Chave);
    int r = R11(Chave + rtl::IntToStr(d1), 7);
    // A remainder of 1 has no digit: the first digit moves on and the remainder is taken again.
    while (r == 1) {
        d1 = (d1 + 1) % 10;
        r = R11(Chave + rtl::IntToStr(d1), 7);
    }
    return rtl::IntToStr(d1) + rtl::IntToStr(r == 0 ? 0 : 11 - r);
}

void TgbBanco021::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    const auto* ced = ATitulo->Cedente.get();
    AAgenciaCodigoCedente =
        Direita(c.CodigoAgencia, 4) + "/" + Direita(ced->CodigoCedente, 11) + "-" + ced->DigitoCodigoCedente;
    ANossoNumero = Direita(ATitulo->NossoNumero, 8) + "-" + ATitulo->DigitoNossoNumero();
    ACarteira = Direita(ATitulo->Carteira, 2);
    AEspecieDocumento = "DM";
    AUsoBanco = rtl::Trim(c.UsoBanco);
}
