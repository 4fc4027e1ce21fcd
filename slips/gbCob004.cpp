#include "slips/gbCob004.h"

#include "platform/rtl/SysUtils.h"

rtl::TClass TgbBanco004::StaticClass() {
    return ClasseRegras<TgbBanco004>("TgbBanco004");
}

std::string TgbBanco004::GetNomeBanco() {
    return "BANCO DO NORDESTE";
}

std::string TgbBanco004::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    return M11(Direita(ATitulo->NossoNumero, 7), 9);
}

std::string TgbBanco004::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    const auto& conta = Conta(ATitulo);
    return Direita(conta.CodigoAgencia, 4) + Direita(conta.NumeroConta, 7) + Direita(conta.DigitoConta, 1) +
           Direita(ATitulo->NossoNumero, 7) + Direita(ATitulo->DigitoNossoNumero(), 1) +
           Direita(ATitulo->Carteira, 2) + "000";
}

bool TgbBanco004::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRemessaNaoDisponivel, "004", GetNomeBanco());
}

bool TgbBanco004::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRetornoNaoDisponivel, "004", GetNomeBanco());
}

void TgbBanco004::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    const auto* ced = ATitulo->Cedente.get();
    AAgenciaCodigoCedente = Direita(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" +
                            Direita(ced->CodigoCedente, 7) + "-" + ced->DigitoCodigoCedente;
    ANossoNumero = Direita(ATitulo->NossoNumero, 7) + "-" + ATitulo->DigitoNossoNumero();
    ACarteira = Direita(ATitulo->Carteira, 2);
    AEspecieDocumento = "DM";
    AUsoBanco = rtl::Trim(c.UsoBanco);
}
