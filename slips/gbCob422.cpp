#include "slips/gbCob422.h"

#include "platform/rtl/SysUtils.h"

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

void TgbBanco422::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    const auto* ced = ATitulo->Cedente.get();
    AAgenciaCodigoCedente = Direita(c.CodigoAgencia, 5) + "/" + Direita(ced->CodigoCedente, 8) + "-" +
                            Direita(ced->DigitoCodigoCedente, 1);
    ANossoNumero = Direita(ATitulo->NossoNumero, 8) + "-" + ATitulo->DigitoNossoNumero();
    ACarteira = Direita(ATitulo->Carteira, 2);
    AEspecieDocumento = "DM";
    AUsoBanco = rtl::Trim(c.UsoBanco);
}
