#pragma once
// The print dialog of a correction letter through the document-manager server: on one of the server's
// printers, or as a PDF handed to the default printer.
#include <cstdint>
#include <string>

#include "forms/edoc/aux/U_CartaCorrecaoEletronicaImpressao.dfm.h"
#include "frame/C_Form5.h"

class TF_CartaCorrecaoEletronica;

class TF_CartaCorrecaoEletronicaImpressao : public TF_Single_Form5,
                                            public TF_CartaCorrecaoEletronicaImpressao_Components {
public:
    TF_CartaCorrecaoEletronicaImpressao(rtl::TComponent* AOwner, TF_CartaCorrecaoEletronica& janela);
    std::string ClassName() const override { return "TF_CartaCorrecaoEletronicaImpressao"; }

    void FormShow(rtl::TObject* Sender);
    void CheckUtilizaImpressaoEdocClick(rtl::TObject* Sender);
    void B_PrintClick(rtl::TObject* Sender);
    // The chosen printer; empty for the first entry or with the box unticked.
    std::string impressoraSelecionada() const;

    int32_t vEmpresa = 0;
    int32_t v_cte = 0;

private:
    TF_CartaCorrecaoEletronica& janela_;
};
