#pragma once
// The rules of bank 399.
#include <string>

#include "slips/gbRegrasBanco.h"

class TgbBanco399 : public TgbRegrasBanco {
public:
    std::string ClassName() const override { return "TgbBanco399"; }
    static rtl::TClass StaticClass();

    std::string GetNomeBanco();
    std::string CalcularDigitoNossoNumero(const TgbTitulo* ATitulo);
    std::string GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo);
    // The five print texts of the slip in this bank's form.
    void FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                        std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento,
                        std::string& AUsoBanco);
    bool GerarRemessa(TgbCobranca*& ACobranca, rtl::TStringList*& Remessa);
    bool LerRetorno(TgbCobranca*& ACobranca, rtl::TStringList*& Retorno);
    // The Julian date of the bar code of unregistered slips: day of the year and last digit of the year
    // (0156 for 2026-01-15), as a number.
    int DataJuliano(rtl::TDateTime DT);
};
