#pragma once
// The rules of bank 208.
#include <string>

#include "slips/gbCob237.h"

class TgbBanco208 : public TgbBanco237 {
public:
    std::string ClassName() const override { return "TgbBanco208"; }
    static rtl::TClass StaticClass();

    std::string GetNomeBanco();
    // The five print texts of the slip in this bank's form.
    void FormatarBoleto(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                        std::string& ANossoNumero, std::string& ACarteira, std::string& AEspecieDocumento,
                        std::string& AUsoBanco);
};
