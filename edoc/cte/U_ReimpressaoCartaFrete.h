#pragma once
// The reprint question of freight letters already issued: Yes or No, with the draft-mode box that keeps a
// reprint a copy without value.
#include <string>

#include "forms/edoc/cte/U_ReimpressaoCartaFrete.dfm.h"
#include "platform/vcl/Forms.h"

class TF_ReimpressaoCartaFrete : public vcl::TForm, public TF_ReimpressaoCartaFrete_Components {
public:
    TF_ReimpressaoCartaFrete(rtl::TComponent* AOwner, const std::string& numeros);
    std::string ClassName() const override { return "TF_ReimpressaoCartaFrete"; }
};

// "Carta Frete  Nº [" + the letters' numbers + "] já impressa." + CR + "Deseja reimprimir?"
std::string textoReimpressaoCartaFrete(const std::string& numeros);
