#include "slips/gbCob246.h"

#include "platform/rtl/SysUtils.h"

rtl::TClass TgbBanco246::StaticClass() {
    return ClasseRegras<TgbBanco246>("TgbBanco246");
}

std::string TgbBanco246::GetNomeBanco() {
    return "ABC do Brasil";
}

bool TgbBanco246::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRemessaNaoDisponivel, "246", GetNomeBanco());
}

bool TgbBanco246::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRetornoNaoDisponivel, "246", GetNomeBanco());
}

void TgbBanco246::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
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
