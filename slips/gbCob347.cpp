#include "slips/gbCob347.h"

#include "platform/rtl/SysUtils.h"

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

void TgbBanco347::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    const std::string ag = Direita(c.CodigoAgencia, 4), ced = Direita(ATitulo->Cedente->CodigoCedente, 7),
                      nn = Direita(ATitulo->NossoNumero, 13);
    AAgenciaCodigoCedente = ag + "." + ced + "." + M10(nn + ag + ced);
    ANossoNumero = nn;
    ACarteira = Esquerda(ATitulo->Carteira, 2, ' ');
    switch (ATitulo->EspecieDocumento) {
    case edDuplicataMercantil:
    case edDuplicataMercantialIndicacao:
        AEspecieDocumento = "01";
        break;
    case edDuplicataServico:
    case edDuplicataServicoIndicacao:
        AEspecieDocumento = "08";
        break;
    case edNotaSeguro:
        AEspecieDocumento = "03";
        break;
    case edRecibo:
        AEspecieDocumento = "05";
        break;
    default:
        AEspecieDocumento = "";
    }
    AUsoBanco = rtl::Trim(c.UsoBanco);
}
