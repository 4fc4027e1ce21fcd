/*
 * Gives the slip rules of the bank with code 001: the title number's check digit, the bank's part
 * of the bar code and the texts printed on the slip. An agreement code of seven characters selects
 * 17 digits of the title number, any other length 11; the methods that apply this test must agree,
 * or the printed number and the bar code would differ. Remittance and return files are refused.
 */
#include "slips/gbCob001.h"

#include "platform/rtl/SysUtils.h"

rtl::TClass TgbBanco001::StaticClass() {
    return ClasseRegras<TgbBanco001>("TgbBanco001");
}

std::string TgbBanco001::GetNomeBanco() {
    return "Banco do Brasil SA";
}

std::string TgbBanco001::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    const auto& conv = ATitulo->Cedente->CodigoConvenio;
    return M11(Direita(ATitulo->NossoNumero, rtl::Length(conv) == 7 ? 17 : 11), 9);
}

std::string TgbBanco001::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    // A seven-digit agreement carries the whole title number; shorter ones the branch and beneficiary.
    if (rtl::Length(ATitulo->Cedente->CodigoConvenio) == 7)
        return "000000" + Direita(ATitulo->NossoNumero, 17) + Direita(ATitulo->Carteira, 2);
    // The widths asked for add up to 25 in both layouts: 6 + 17 + 2 above, 11 + 4 + 8 + 2 here.
    return Direita(ATitulo->NossoNumero, 11) + Direita(Conta(ATitulo).CodigoAgencia, 4) +
           Direita(ATitulo->Cedente->CodigoCedente, 8) + Direita(ATitulo->Carteira, 2);
}

// There is no return statement, so this relies on ArquivoNaoDisponivel not coming back.
bool TgbBanco001::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRemessaNaoDisponivel, "001", GetNomeBanco());
}

bool TgbBanco001::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRetornoNaoDisponivel, "001", GetNomeBanco());
}

void TgbBanco001::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    const auto* ced = ATitulo->Cedente.get();
    AAgenciaCodigoCedente = Direita(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" +
                            Direita(ced->CodigoCedente, 8) + "-" + ced->DigitoCodigoCedente;
    const std::string n = Direita(ATitulo->NossoNumero, rtl::Length(ced->CodigoConvenio) == 7 ? 17 : 11);
    ANossoNumero = c.ImprimirDigitoBoleto == 1 ? n + "-" + ATitulo->DigitoNossoNumero() : n;
    ACarteira = Direita(ATitulo->Carteira, 2);
    AEspecieDocumento = "DM";
    AUsoBanco = rtl::Trim(c.UsoBanco);
}
