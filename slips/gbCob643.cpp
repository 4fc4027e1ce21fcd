#include "slips/gbCob643.h"

rtl::TClass TgbBanco643::StaticClass() {
    return ClasseRegras<TgbBanco643>("TgbBanco643");
}

std::string TgbBanco643::GetNomeBanco() {
    return "Banco Pine S/A";
}

bool TgbBanco643::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRemessaNaoDisponivel, "643", GetNomeBanco());
}

bool TgbBanco643::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    ArquivoNaoDisponivel(kRetornoNaoDisponivel, "643", GetNomeBanco());
}

void TgbBanco643::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    AAgenciaCodigoCedente = Direita(c.CodigoAgencia, 4) + "/" + Direita(ATitulo->Cedente->CodigoCedente, 7);
    ANossoNumero = Direita(c.CodigoAgencia, 4) + "/" + Direita(ATitulo->Carteira, 3) + "/" +
                   Direita(ATitulo->NossoNumero, 10) + ATitulo->DigitoNossoNumero();
    ACarteira = Direita(ATitulo->Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = c.UsoBanco;
}
