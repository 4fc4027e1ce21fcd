#include "slips/gbCob033.h"

#include "platform/rtl/SysUtils.h"

rtl::TClass TgbBanco033::StaticClass() {
    return ClasseRegras<TgbBanco033>("TgbBanco033");
}

std::string TgbBanco033::GetNomeBanco() {
    return "Santander";
}

std::string TgbBanco033::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    const auto& nn = ATitulo->NossoNumero;
    return M11(Direita(nn, rtl::Length(nn) > 7 ? 12 : 7), 9);
}

std::string TgbBanco033::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    const auto& nn = ATitulo->NossoNumero;
    const std::string numero = rtl::Length(nn) > 7 ? Direita(nn, 12) : "00000" + Direita(nn, 7);
    return "9" + Direita(ATitulo->Cedente->CodigoCedente, 7) + numero + ATitulo->DigitoNossoNumero() + "0" +
           Direita(ATitulo->Carteira, 3);
}

bool TgbBanco033::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRemessaNaoDisponivel, "033", GetNomeBanco());
}

bool TgbBanco033::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRetornoNaoDisponivel, "033", GetNomeBanco());
}

void TgbBanco033::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    const std::string& ced = ATitulo->Cedente->CodigoCedente;
    const std::string& nn = ATitulo->NossoNumero;
    AAgenciaCodigoCedente = Direita(c.CodigoAgencia, 4) + "/" + Direita(ced, rtl::Length(ced) > 7 ? 9 : 7);
    ANossoNumero = Direita(nn, rtl::Length(nn) > 7 ? 12 : 7) + "-" + ATitulo->DigitoNossoNumero();
    ACarteira = Direita(ATitulo->Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = rtl::Trim(c.UsoBanco);
}
