#pragma once
// The entry note's attachments with those of every title of the note, read-only; a click on a file's name
// opens it.
#include <string>

#include "forms/payables/title/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.dfm.h"
#include "frame/C_Form.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/cxGrid.h"

class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada
    : public TF_Single_Form,
      public TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada_Components {
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"; }

    // Opens the query for the note; true when it has rows.
    bool Abre(const rtl::Variant& sequencialNotaEntrada);
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(rtl::TObject* Sender);
};
