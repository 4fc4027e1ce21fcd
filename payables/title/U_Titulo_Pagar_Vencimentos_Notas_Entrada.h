#pragma once
// The entry note's due dates: every title raised for the note, directly or through its due-date rows.
#include <string>

#include "forms/payables/title/U_Titulo_Pagar_Vencimentos_Notas_Entrada.dfm.h"
#include "frame/C_Form5.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/DBGrids.h"

class TF_Titulo_Pagar_Vencimentos_Notas_Entrada
    : public TF_Single_Form5,
      public TF_Titulo_Pagar_Vencimentos_Notas_Entrada_Components {
public:
    explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Titulo_Pagar_Vencimentos_Notas_Entrada"; }

    int pb_Sequencial_Nota_Entrada = 0;

    void FormShow(rtl::TObject* Sender);
    void Q_VencimentosNotaEntradaBeforeOpen(db::TDataSet* DataSet);
    void Q_VencimentosNotaEntradaAfterOpen(db::TDataSet* DataSet);
};

extern TF_Titulo_Pagar_Vencimentos_Notas_Entrada* F_Titulo_Pagar_Vencimentos_Notas_Entrada;
