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

void TgbBanco745::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& /*ACarteira*/,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    AAgenciaCodigoCedente =
        Direita(c.CodigoAgencia, 4) + "/" + Direita(rtl::Trim(ATitulo->Cedente->CodigoConvenio), 9);
    // The digit is taken over the eleven digits the bar code carries, so those are the ones printed.
    ANossoNumero = Direita(ATitulo->NossoNumero, 11) + "-" + ATitulo->DigitoNossoNumero();
    if (ATitulo->EspecieDocumento == edDuplicataMercantil)
        AEspecieDocumento = "DM";
    else if (ATitulo->EspecieDocumento == edDuplicataMercantialIndicacao)
        AEspecieDocumento = "DMI";
    AUsoBanco = rtl::Trim(c.UsoBanco);
}
