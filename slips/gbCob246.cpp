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
    FormatarBoletoAgenciaDigito(ATitulo, AAgenciaCodigoCedente, ANossoNumero, ACarteira, AEspecieDocumento,
                                AUsoBanco);
}
