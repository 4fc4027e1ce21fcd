#pragma once
// "Impressão de Documentos" of the CT-e and trip tabs: the freight letters and the fuelling orders of the
// ticked CT-e, printed or previewed through the manager that opened it.
#include <string>

#include "forms/edoc/cte/U_eDocImpressaoDocumentos.dfm.h"
#include "platform/vcl/Forms.h"

class TF_eDoc_Nativo;

class TF_eDocImpressaoDocumentos : public vcl::TForm, public TF_eDocImpressaoDocumentos_Components {
public:
    TF_eDocImpressaoDocumentos(rtl::TComponent* AOwner, TF_eDoc_Nativo* manager);
    std::string ClassName() const override { return "TF_eDocImpressaoDocumentos"; }

    void btnImprimirClick(rtl::TObject* Sender);
    void btnVisualizarClick(rtl::TObject* Sender);

private:
    void imprimir(bool p_imprimir);
    TF_eDoc_Nativo* manager_;
};
