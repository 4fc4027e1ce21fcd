#include "slips/gbCob356.h"

#include "platform/rtl/SysUtils.h"

rtl::TClass TgbBanco356::StaticClass() {
    return ClasseRegras<TgbBanco356>("TgbBanco356");
}

std::string TgbBanco356::GetNomeBanco() {
    return "Banco Real ABN AMRO";
}

std::string TgbBanco356::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    return DigitoNossoNumeroAgenciaConta(ATitulo);
}

std::string TgbBanco356::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    const auto& conta = Conta(ATitulo);
    const std::string nn = Direita(ATitulo->NossoNumero, 13);
    const std::string ag = Direita(conta.CodigoAgencia, 4);
    const std::string cc = Direita(conta.NumeroConta, 7);
    return ag + cc + M10(nn + ag + cc) + nn;
}

bool TgbBanco356::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRemessaNaoDisponivel, "356", GetNomeBanco());
}

bool TgbBanco356::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRetornoNaoDisponivel, "356", GetNomeBanco());
}

void TgbBanco356::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    const std::string ag = Direita(c.CodigoAgencia, 4), conta = Direita(c.NumeroConta, 7),
                      nn = Direita(ATitulo->NossoNumero, 7);
    AAgenciaCodigoCedente = ag + "/" + conta + "-" + M10(nn + ag + conta);
    ANossoNumero = nn;
    ACarteira = Direita(ATitulo->Carteira, 2);
    AEspecieDocumento = "DM";
    AUsoBanco = rtl::Trim(c.UsoBanco);
}
