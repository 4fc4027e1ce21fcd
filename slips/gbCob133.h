#pragma once
// The rules of bank 133.
#include <string>

#include "slips/gbRegrasBanco.h"

class TgbBanco133 : public TgbRegrasCarteiraNossoNumeroConta {
public:
    std::string ClassName() const override { return "TgbBanco133"; }
    static rtl::TClass StaticClass();

    std::string GetNomeBanco();
    bool GerarRemessa(TgbCobranca*& ACobranca, rtl::TStringList*& Remessa);
    bool LerRetorno(TgbCobranca*& ACobranca, rtl::TStringList*& Retorno);
};
