#include "slips/gbCob237.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

rtl::TClass TgbBanco237::StaticClass() {
    return ClasseRegras<TgbBanco237>("TgbBanco237");
}

std::string TgbBanco237::GetNomeBanco() {
    return "BRADESCO S.A.";
}

std::string TgbBanco237::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    const auto& conta = Conta(ATitulo);
    const auto& nn = ATitulo->NossoNumero;
    if (conta.BancoCorrespondente == "320")
        return P(R11(Direita(ATitulo->Carteira, 2) + Direita(conta.CodigoAgenciaCorrespondente, 2) +
                         Direita(nn, 9),
                     7));
    if (conta.BancoCorrespondente == "422")
        return P(
            R11(Direita(ATitulo->Carteira, 2) + AnoCorrente() + Direita(nn, 8) + A11(Direita(nn, 8), 9), 7));
    return DigitoCarteiraNossoNumero(ATitulo, 2, 11);
}

std::string TgbBanco237::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    const auto& conta = Conta(ATitulo);
    const auto& corr = conta.BancoCorrespondente;
    if (corr == "229" || corr == "707")
        return CampoLivreAgenciaCarteira(ATitulo, ATitulo->Cedente->CodigoCedente);
    if (corr == "422") {
        const std::string nn = Direita(ATitulo->NossoNumero, 8);
        return Direita(conta.CodigoAgencia, 4) + Direita(ATitulo->Carteira, 2) + AnoCorrente() + nn +
               A11(nn, 9) + Direita(conta.NumeroConta, 7) + "0";
    }
    return CampoLivreAgenciaCarteira(ATitulo, conta.NumeroConta);
}

// No remittance file is written for this bank.
bool TgbBanco237::GerarRemessa(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}

bool TgbBanco237::LerRetorno(TgbCobranca*&, rtl::TStringList*&) {
    return false;
}

std::string TgbBanco237::AnoCorrente() {
    return Direita(rtl::IntToStr(rtl::YearOf(rtl::Now())), 2);
}

void TgbBanco237::FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    const std::string& nn = ATitulo->NossoNumero;
    AAgenciaCodigoCedente = AgenciaDigitoCedenteLargo(ATitulo);
    AEspecieDocumento = "DM";
    if (c.BancoCorrespondente.empty() && c.NossoNumeroRegraPadrao == 1) {
        ANossoNumero = Direita(ATitulo->Carteira, 3) + "/" + Direita(Trecho(nn, 1, 4), 4) + "/" +
                       Direita(nn, 7) + "-" + ATitulo->DigitoNossoNumero();
        ACarteira = Direita(ATitulo->Carteira, 3);
        UsoBanco7(c, AUsoBanco);
    } else if (c.BancoCorrespondente != "422") {
        ANossoNumero =
            Direita(ATitulo->Carteira, 2) + "/" + Direita(nn, 11) + "-" + ATitulo->DigitoNossoNumero();
        ACarteira = Direita(ATitulo->Carteira, 2);
        AUsoBanco = c.UsoBanco;
    } else {
        ANossoNumero = Direita(ATitulo->Carteira, 2) + "/" + AnoCorrente() + Direita(nn, 8) + A11(nn, 9) +
                       "-" + ATitulo->DigitoNossoNumero();
        ACarteira = Direita(ATitulo->Carteira, 2);
        const std::string uso = rtl::Trim(c.UsoBanco);
        AUsoBanco = uso.empty() ? "CIP130" : uso;
    }
}
