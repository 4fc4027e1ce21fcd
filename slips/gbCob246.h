#pragma once
// The rules of bank 246.
#include <string>

#include "slips/gbRegrasBanco.h"

class TgbBanco246 : public TgbRegrasAgenciaCarteiraConvenio {
public:
    std::string ClassName() const override { return "TgbBanco246"; }
    static rtl::TClass StaticClass();

    std::string GetNomeBanco();
    // The five print texts of the slip in this bank's form.
    void FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                        std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento,
                        std::string& AUsoBanco);
    bool GerarRemessa(TgbCobranca*& ACobranca, rtl::TStringList*& Remessa);
    bool LerRetorno(TgbCobranca*& ACobranca, rtl::TStringList*& Retorno);
};
