#include "slips/gbCob653.h"

#include "platform/rtl/SysUtils.h"
#include "slips/cnab/CnabItau.h"

rtl::TClass TgbBanco653::StaticClass() {
    return ClasseRegras<TgbBanco653>("TgbBanco653");
}

std::string TgbBanco653::GetNomeBanco() {
    return "Banco Indusval S. A. - Voiter";
}

std::string TgbBanco653::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    return M10(Direita(ATitulo->NossoNumero, 8));
}

std::string TgbBanco653::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    return "30000" + Direita(ATitulo->NossoNumero, 8) + Direita(ATitulo->Cedente->CodigoEmpresaBanco, 8) +
           "0000";
}

void TgbBanco653::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    const auto* ced = ATitulo->Cedente.get();
    AAgenciaCodigoCedente =
        Direita(c.CodigoAgencia, 4) + "/" + Direita(ced->CodigoCedente, 9) + "-" + ced->DigitoCodigoCedente;
    ANossoNumero = Direita(ATitulo->NossoNumero, 8);
    ACarteira = Direita(ATitulo->Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = rtl::Trim(c.UsoBanco);
}

bool TgbBanco653::GerarRemessa(TgbCobranca*& ACobranca, rtl::TStringList*& Remessa) {
    return cnab::GerarRemessaItau("653", GetNomeBanco(), *ACobranca, *Remessa);
}

bool TgbBanco653::LerRetorno(TgbCobranca*& ACobranca, rtl::TStringList*& Retorno) {
    return cnab::LerRetornoItau("653", GetNomeBanco(), *ACobranca, *Retorno);
}
