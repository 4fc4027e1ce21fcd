#include "slips/gbCob479.h"

#include "platform/rtl/SysUtils.h"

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

void TgbBanco479::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    AAgenciaCodigoCedente = c.CodigoAgencia + "/" + ATitulo->Cedente->CodigoCedente;
    ANossoNumero = Direita(ATitulo->NossoNumero, 14, ' ') + "-" + ATitulo->DigitoNossoNumero();
    ACarteira = Esquerda(ATitulo->Carteira, 3, ' ');
    AEspecieDocumento = "DM";
    AUsoBanco = rtl::Trim(c.UsoBanco);
}
