#include "slips/gbCob356.h"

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
