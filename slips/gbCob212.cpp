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
    FormatarBoletoAgenciaDigito(ATitulo, AAgenciaCodigoCedente, ANossoNumero, ACarteira, AEspecieDocumento,
                                AUsoBanco);
}
