#include "slips/gbCob104.h"

#include "platform/rtl/SysUtils.h"
#include "slips/cnab/Cnab104.h"

rtl::TClass TgbBanco104::StaticClass() {
    return ClasseRegras<TgbBanco104>("TgbBanco104");
}

std::string TgbBanco104::GetNomeBanco() {
    return "Caixa Econ. Federal";
}

std::string TgbBanco104::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    return M11(Direita(ATitulo->NossoNumero, 17), 9);
}

std::string TgbBanco104::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    const auto* cedente = ATitulo->Cedente.get();
    const std::string c = cedente->Cedente7posicoes
                              ? Direita(cedente->CodigoCedente, 7)
                              : Direita(cedente->CodigoCedente, 6) + Direita(cedente->DigitoCodigoCedente, 1);
    const std::string n = Direita(ATitulo->NossoNumero, 17);
    const std::string campo =
        c + n.substr(2, 3) + n.substr(0, 1) + n.substr(5, 3) + n.substr(1, 1) + n.substr(8, 9);
    return campo + M11(campo, 9);
}

void TgbBanco104::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    const auto* ced = ATitulo->Cedente.get();
    AAgenciaCodigoCedente = Direita(c.CodigoAgencia, 4) + "/" +
                            Direita(ced->CodigoCedente, ced->Cedente7posicoes ? 7 : 6) + "-" +
                            ced->DigitoCodigoCedente;
    ANossoNumero = Direita(ATitulo->NossoNumero, 17) + "-" + ATitulo->DigitoNossoNumero();
    ACarteira = Esquerda(ATitulo->Carteira, 2, ' ');
    AEspecieDocumento = EspecieDocumento104(ATitulo->EspecieDocumento);
    AUsoBanco = rtl::Trim(c.UsoBanco);
}

bool TgbBanco104::GerarRemessa(TgbCobranca*& ACobranca, rtl::TStringList*& Remessa) {
    return cnab::GerarRemessa104(*ACobranca, *Remessa);
}

bool TgbBanco104::LerRetorno(TgbCobranca*& ACobranca, rtl::TStringList*& Retorno) {
    return cnab::LerRetorno104(*ACobranca, *Retorno);
}
