#include "slips/gbCob479.h"

rtl::TClass TgbBanco479::StaticClass() {
    return ClasseRegras<TgbBanco479>("TgbBanco479");
}

std::string TgbBanco479::GetNomeBanco() {
    return "Bank Boston";
}

std::string TgbBanco479::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    return M11(Direita(ATitulo->NossoNumero, 8), 9);
}

std::string TgbBanco479::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    return Direita(ATitulo->Cedente->CodigoCedente, 9) + Direita(ATitulo->NossoNumero, 14) +
           ATitulo->DigitoNossoNumero() + "8";
}

bool TgbBanco479::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRemessaNaoDisponivel, "479", GetNomeBanco());
}

bool TgbBanco479::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRetornoNaoDisponivel, "479", GetNomeBanco());
}
