#include "slips/gbCob637.h"

rtl::TClass TgbBanco637::StaticClass() {
    return ClasseRegras<TgbBanco637>("TgbBanco637");
}

std::string TgbBanco637::GetNomeBanco() {
    return "Banco Sofisa S.A.";
}

bool TgbBanco637::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRemessaNaoDisponivel, "637", GetNomeBanco());
}

bool TgbBanco637::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRetornoNaoDisponivel, "637", GetNomeBanco());
}

void TgbBanco637::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    const auto* ced = ATitulo->Cedente.get();
    AAgenciaCodigoCedente = Direita(c.CodigoAgencia, 4) + "/" +
                            Direita(ced->CodigoCedente, LarguraCedente(ATitulo)) + ced->DigitoCodigoCedente;
    ANossoNumero = Direita(c.CodigoAgencia, 4) + "/" + Direita(ATitulo->Carteira, 3) + "/" +
                   Direita(Trecho(ATitulo->NossoNumero, 1, 10), 10) + "-" + ATitulo->DigitoNossoNumero();
    ACarteira = Direita(ATitulo->Carteira, 3);
    AEspecieDocumento = "DM";
    UsoBanco7(c, AUsoBanco);
}
