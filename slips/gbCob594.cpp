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
    const auto& c = Conta(ATitulo);
    const auto* ced = ATitulo->Cedente.get();
    AAgenciaCodigoCedente = Direita(c.CodigoAgencia, 4) + "/" +
                            Direita(ced->CodigoCedente, LarguraCedente(ATitulo)) + "-" +
                            ced->DigitoCodigoCedente;
    ANossoNumero = Direita(Trecho(ATitulo->NossoNumero, 1, 11), 11) + "-" + ATitulo->DigitoNossoNumero();
    ACarteira = Direita(ATitulo->Carteira, 3);
    AEspecieDocumento = "DM";
    UsoBanco7(c, AUsoBanco);
}
