#include "slips/gbCob409.h"

#include "platform/rtl/SysUtils.h"

rtl::TClass TgbBanco409::StaticClass() {
    return ClasseRegras<TgbBanco409>("TgbBanco409");
}

std::string TgbBanco409::GetNomeBanco() {
    return "UNIBANCO";
}

std::string TgbBanco409::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    return M11(Direita(ATitulo->NossoNumero, 10), 9);
}

std::string TgbBanco409::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    const std::string nn = Direita(ATitulo->NossoNumero, 10);
    const std::string dv = ATitulo->DigitoNossoNumero();
    return "04" + rtl::FormatDateTime("yymmdd", ATitulo->DataVencimento) +
           Direita(Conta(ATitulo).CodigoAgencia, 4) + Direita(Conta(ATitulo).DigitoAgencia, 1) + nn + dv +
           M11("1" + nn + dv, 9);
}

bool TgbBanco409::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRemessaNaoDisponivel, "409", GetNomeBanco());
}

bool TgbBanco409::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRetornoNaoDisponivel, "409", GetNomeBanco());
}

void TgbBanco409::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    const auto* ced = ATitulo->Cedente.get();
    AAgenciaCodigoCedente = Direita(c.CodigoAgencia, 4, ' ') + "-" + Direita(c.DigitoAgencia, 1) + "/" +
                            Direita(ced->CodigoCedente, 6) + "-" + Direita(ced->DigitoCodigoCedente, 1);
    const std::string n = Direita(ATitulo->NossoNumero, 10) + ATitulo->DigitoNossoNumero();
    ANossoNumero = "1/" + n + "/" + M11("1" + n, 9);
    ACarteira = Esquerda(ATitulo->Carteira, 3, ' ');
    AEspecieDocumento = "DM";
    AUsoBanco = rtl::Trim(c.UsoBanco);
}
