#pragma once
// The rules of bank 329.
#include <string>

#include "slips/gbRegrasBanco.h"

class TgbBanco329 : public TgbRegrasCarteiraNossoNumeroConta {
public:
    std::string ClassName() const override { return "TgbBanco329"; }
    static rtl::TClass StaticClass();

    std::string GetNomeBanco();
    bool GerarRemessa(TgbCobranca*& ACobranca, rtl::TStringList*& Remessa);
    bool LerRetorno(TgbCobranca*& ACobranca, rtl::TStringList*& Retorno);
};
