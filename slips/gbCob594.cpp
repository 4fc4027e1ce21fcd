#include "slips/gbCob594.h"

rtl::TClass TgbBanco594::StaticClass() {
    return ClasseRegras<TgbBanco594>("TgbBanco594");
}

std::string TgbBanco594::GetNomeBanco() {
    return "ASA SCD.";
}

bool TgbBanco594::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRemessaNaoDisponivel, "594", GetNomeBanco());
}

bool TgbBanco594::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRetornoNaoDisponivel, "594", GetNomeBanco());
}

void TgbBanco594::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    FormatarBoletoOnzeDigitos(ATitulo, AAgenciaCodigoCedente, ANossoNumero, ACarteira, AEspecieDocumento,
                              AUsoBanco);
}
