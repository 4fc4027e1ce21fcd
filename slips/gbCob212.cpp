#include "slips/gbCob212.h"

#include "platform/rtl/SysUtils.h"

rtl::TClass TgbBanco212::StaticClass() {
    return ClasseRegras<TgbBanco212>("TgbBanco212");
}

std::string TgbBanco212::GetNomeBanco() {
    return " Banco Original S/A";
}

bool TgbBanco212::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRemessaNaoDisponivel, "212", GetNomeBanco());
}

bool TgbBanco212::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRetornoNaoDisponivel, "212", GetNomeBanco());
}

void TgbBanco212::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    const auto* ced = ATitulo->Cedente.get();
    AAgenciaCodigoCedente =
        Direita(c.CodigoAgencia, 5) + "/" + Direita(ced->CodigoCedente, 8) + ced->DigitoCodigoCedente;
    ANossoNumero = Direita(c.CodigoAgencia, 4) + Direita(c.DigitoAgencia, 1) + "/" +
                   Direita(ATitulo->Carteira, 3) + "/" + Direita(ATitulo->NossoNumero, 10) + "-" +
                   ATitulo->DigitoNossoNumero();
    ACarteira = Direita(ATitulo->Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = rtl::Trim(c.UsoBanco);
}
