#include "slips/gbCob347.h"

rtl::TClass TgbBanco347::StaticClass() {
    return ClasseRegras<TgbBanco347>("TgbBanco347");
}

std::string TgbBanco347::GetNomeBanco() {
    return "SUDAMERIS";
}

std::string TgbBanco347::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    return M11(Direita(ATitulo->Carteira, 2) + Direita(ATitulo->NossoNumero, 6), 9);
}

std::string TgbBanco347::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    const std::string nn = Direita(ATitulo->NossoNumero, 13);
    const std::string ag = Direita(Conta(ATitulo).CodigoAgencia, 4);
    const std::string ced = Direita(ATitulo->Cedente->CodigoCedente, 7);
    return ag + ced + M10(nn + ag + ced) + nn;
}

bool TgbBanco347::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRemessaNaoDisponivel, "347", GetNomeBanco());
}

bool TgbBanco347::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRetornoComoRemessa, "347", GetNomeBanco());
}
