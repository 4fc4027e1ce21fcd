#include "slips/gbCob422.h"

rtl::TClass TgbBanco422::StaticClass() {
    return ClasseRegras<TgbBanco422>("TgbBanco422");
}

std::string TgbBanco422::GetNomeBanco() {
    return "Banco Safra";
}

std::string TgbBanco422::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    return A11(Direita(ATitulo->NossoNumero, 8), 9);
}

std::string TgbBanco422::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    const auto& conta = Conta(ATitulo);
    return "7" + Direita(conta.CodigoAgencia, 5) + Direita(conta.NumeroConta, 8) +
           Direita(ATitulo->Cedente->DigitoCodigoCedente, 1) + Direita(ATitulo->NossoNumero, 8) +
           Direita(ATitulo->DigitoNossoNumero(), 1) + "2";
}

bool TgbBanco422::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRemessaNaoDisponivel, "422", GetNomeBanco());
}

bool TgbBanco422::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRetornoNaoDisponivel, "422", GetNomeBanco());
}
