#pragma once
// The rules of bank 748.
#include <string>

#include "slips/gbRegrasBanco.h"

class TgbBanco748 : public TgbRegrasBanco {
public:
    std::string ClassName() const override { return "TgbBanco748"; }
    static rtl::TClass StaticClass();

    std::string GetNomeBanco();
    std::string CalcularDigitoNossoNumero(const TgbTitulo* ATitulo);
    std::string GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo);
    bool GerarRemessa(TgbCobranca*& ACobranca, rtl::TStringList*& Remessa);
    bool LerRetorno(TgbCobranca*& ACobranca, rtl::TStringList*& Retorno);

private:
    // The beneficiary code, or the account when the code is zero.
    static std::string Beneficiario(const TgbTitulo* ATitulo);
};
