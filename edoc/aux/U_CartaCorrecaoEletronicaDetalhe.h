#pragma once
// The text of a new correction letter and the progress box in which the letter windows write every line of
// their operations; its OK sends the letter through the window of the company's transport.
#include <cstdint>
#include <string>

#include "forms/edoc/aux/U_CartaCorrecaoEletronicaDetalhe.dfm.h"
#include "frame/C_DetailGrid5.h"

class TF_CartaCorrecaoEletronicaDetalhe : public TF_DetailGrid5,
                                          public TF_CartaCorrecaoEletronicaDetalhe_Components {
public:
    explicit TF_CartaCorrecaoEletronicaDetalhe(rtl::TComponent* AOwner);
    ~TF_CartaCorrecaoEletronicaDetalhe() override;
    std::string ClassName() const override { return "TF_CartaCorrecaoEletronicaDetalhe"; }

    void limparFormulario();
    void habilitarControles(bool habilitar);
    void B_GravaClick(rtl::TObject* Sender);

    int32_t vEmpresa = 0;
};
