#pragma once
// The rules of bank 246.
#include <string>

#include "slips/gbRegrasBanco.h"

class TgbBanco246 : public TgbRegrasAgenciaCarteiraConvenio {
public:
    std::string ClassName() const override { return "TgbBanco246"; }
    static rtl::TClass StaticClass();

    std::string GetNomeBanco();
    bool GerarRemessa(TgbCobranca*& ACobranca, rtl::TStringList*& Remessa);
    bool LerRetorno(TgbCobranca*& ACobranca, rtl::TStringList*& Retorno);
};
