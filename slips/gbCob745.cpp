#include "slips/gbCob745.h"

#include "platform/rtl/SysUtils.h"

rtl::TClass TgbBanco745::StaticClass() {
    return ClasseRegras<TgbBanco745>("TgbBanco745");
}

std::string TgbBanco745::GetNomeBanco() {
    return "CITIBANK";
}

std::string TgbBanco745::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    return M11(Direita(ATitulo->NossoNumero, 11), 9);
}

std::string TgbBanco745::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    return "3" + Direita(ATitulo->Carteira, 3) + Direita(rtl::Trim(ATitulo->Cedente->CodigoConvenio), 9) +
           Direita(ATitulo->NossoNumero, 11) + ATitulo->DigitoNossoNumero();
}

bool TgbBanco745::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRemessaNaoDisponivel, "745", GetNomeBanco());
}

bool TgbBanco745::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRetornoNaoDisponivel, "745", GetNomeBanco());
}
