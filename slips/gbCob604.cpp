#include "slips/gbCob604.h"

#include "platform/rtl/SysUtils.h"

rtl::TClass TgbBanco604::StaticClass() {
    return ClasseRegras<TgbBanco604>("TgbBanco604");
}

std::string TgbBanco604::GetNomeBanco() {
    return "BANCO INDUSTRIAL DO BRASIL";
}

bool TgbBanco604::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRemessaNaoDisponivel, "604", GetNomeBanco());
}

bool TgbBanco604::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRetornoComoRemessa, "604", GetNomeBanco());
}

void TgbBanco604::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    const auto* ced = ATitulo->Cedente.get();
    AAgenciaCodigoCedente = Direita(c.CodigoAgencia, 4) + Direita(c.DigitoAgencia, 1) + "/" +
                            Direita(ced->CodigoCedente, 8) + Direita(ced->DigitoCodigoCedente, 1);
    ANossoNumero = Direita(c.CodigoAgencia, 4) + Direita(c.DigitoAgencia, 1) + "/" +
                   Direita(ATitulo->Carteira, 3) + "/" + Direita(ATitulo->NossoNumero, 10) + "-" +
                   ATitulo->DigitoNossoNumero();
    ACarteira = Direita(ATitulo->Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = rtl::Trim(c.UsoBanco);
}
