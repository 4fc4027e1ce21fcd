#pragma once
// The rules of bank 756.
#include <string>

#include "slips/gbRegrasBanco.h"

class TgbBanco756 : public TgbRegrasBanco {
public:
    std::string ClassName() const override { return "TgbBanco756"; }
    static rtl::TClass StaticClass();

    std::string GetNomeBanco();
    std::string CalcularDigitoNossoNumero(const TgbTitulo* ATitulo);
    std::string GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo);
    bool GerarRemessa(TgbCobranca*& ACobranca, rtl::TStringList*& Remessa);
    bool LerRetorno(TgbCobranca*& ACobranca, rtl::TStringList*& Retorno);
};
