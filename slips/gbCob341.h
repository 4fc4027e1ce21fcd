#pragma once
// The rules of bank 341.
#include <string>

#include "slips/gbRegrasBanco.h"

class TgbBanco341 : public TgbRegrasBanco {
public:
    std::string ClassName() const override { return "TgbBanco341"; }
    static rtl::TClass StaticClass();

    std::string GetNomeBanco();
    std::string CalcularDigitoNossoNumero(const TgbTitulo* ATitulo);
    std::string GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo);
    bool GerarRemessa(TgbCobranca*& ACobranca, rtl::TStringList*& Remessa);
    bool LerRetorno(TgbCobranca*& ACobranca, rtl::TStringList*& Retorno);
    // The five print texts of the slip in this bank's form.
    void FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                        std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento,
                        std::string& AUsoBanco);
};
