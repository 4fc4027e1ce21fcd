#pragma once
// The rules of bank 237.
#include <string>

#include "slips/gbRegrasBanco.h"

class TgbBanco237 : public TgbRegrasBanco {
public:
    std::string ClassName() const override { return "TgbBanco237"; }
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

protected:
    // The last two digits of the current year, which the rules of correspondent 422 take.
    static std::string AnoCorrente();
};
