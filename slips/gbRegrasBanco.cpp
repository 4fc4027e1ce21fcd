#include "slips/gbRegrasBanco.h"

#include "platform/rtl/SysUtils.h"

void ArquivoNaoDisponivel(const char* Mensagem, const std::string& Codigo, const std::string& Nome) {
    throw rtl::Exception(rtl::Format(Mensagem, Codigo, Nome));
}

std::string Direita(const std::string& X, int n) {
    return Formatar(X, n, false, '0');
}

std::string Esquerda(const std::string& X, int n, char Preenchimento) {
    return Formatar(X, n, true, Preenchimento);
}

std::string M10(const std::string& X) {
    return Modulo10(X);
}

std::string M11(const std::string& X, int Base) {
    return Modulo11(X, Base, false);
}

int R11(const std::string& X, int Base) {
    return static_cast<int>(rtl::StrToInt(Modulo11(X, Base, true)));
}

std::string A11(const std::string& X, int Base) {
    return Modulo11Alternativo(X, Base, false);
}

std::string P(int r) {
    if (r == 0)
        return "0";
    if (r == 1)
        return "P";
    return rtl::IntToStr(11 - r);
}

std::string TgbRegrasAgenciaCarteiraConvenio::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    return M10(Direita(Conta(ATitulo).CodigoAgencia, 4) + Direita(ATitulo->Carteira, 3) +
               Direita(ATitulo->NossoNumero, 10));
}

std::string TgbRegrasAgenciaCarteiraConvenio::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    return Direita(Conta(ATitulo).CodigoAgencia, 4) + Direita(ATitulo->Carteira, 3) +
           Direita(ATitulo->Cedente->CodigoConvenio, 7) + Direita(ATitulo->NossoNumero, 10) +
           ATitulo->DigitoNossoNumero();
}

std::string TgbRegrasCarteiraNossoNumeroConta::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    return DigitoCarteiraNossoNumero(ATitulo, 2, 11);
}

std::string TgbRegrasCarteiraNossoNumeroConta::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    return CampoLivreAgenciaCarteira(ATitulo, Conta(ATitulo).NumeroConta);
}

std::string DigitoCarteiraNossoNumero(const TgbTitulo* ATitulo, int LarguraCarteira, int LarguraNossoNumero) {
    return P(R11(
        Direita(ATitulo->Carteira, LarguraCarteira) + Direita(ATitulo->NossoNumero, LarguraNossoNumero), 7));
}

std::string CampoLivreAgenciaCarteira(const TgbTitulo* ATitulo, const std::string& X) {
    return Direita(Conta(ATitulo).CodigoAgencia, 4) + Direita(ATitulo->Carteira, 2) +
           Direita(ATitulo->NossoNumero, 11) + Direita(X, 7) + "0";
}

std::string CampoLivreCedenteCarteira(const TgbTitulo* ATitulo, const char* Tipo) {
    return Direita(ATitulo->Cedente->CodigoCedente, 12) + Direita(ATitulo->NossoNumero, 10) +
           Direita(ATitulo->Carteira, 2) + Tipo;
}

std::string DigitoNossoNumeroAgenciaConta(const TgbTitulo* ATitulo) {
    return M10(Direita(ATitulo->NossoNumero, 15) + Direita(Conta(ATitulo).CodigoAgencia, 4) +
               Direita(Conta(ATitulo).NumeroConta, 7));
}
