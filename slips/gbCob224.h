#pragma once
// The rules of bank 224.
#include <string>

#include "slips/gbRegrasBanco.h"

class TgbBanco224 : public TgbRegrasAgenciaCarteiraConvenio {
public:
    std::string ClassName() const override { return "TgbBanco224"; }
    static rtl::TClass StaticClass();

    std::string GetNomeBanco();
    bool GerarRemessa(TgbCobranca*& ACobranca, rtl::TStringList*& Remessa);
    bool LerRetorno(TgbCobranca*& ACobranca, rtl::TStringList*& Retorno);
};
