#pragma once
// A bank's bar-code type and its field layout: which columns of the payment instruction receive which
// digits of the slip's bar code or typed line.
#include <string>

#include "forms/payables/U_TipoCodBar.dfm.h"
#include "frame/C_DetailGrid2.h"
#include "payables/RecordDialog.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/cxGrid.h"

class TF_TipoCodBar : public TF_DetailGrid2, public TF_TipoCodBar_Components, public IRecordDialog {
public:
    explicit TF_TipoCodBar(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_TipoCodBar"; }
    void Adiciona(db::TSQLDataSet* registros) override { NovoRegistro(registros); }
    void Modifica(db::TSQLDataSet* registros) override { AlteraRegistro(registros); }
    void Exclui(db::TSQLDataSet* registros) override { ExcluiRegistro(registros); }

    // The layout's fields (TF_Config_Boleto).
    IRecordDialog* F_Config_Boleto = nullptr;

    void FormCreate(rtl::TObject* Sender);
    void FormDestroy(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    void ChamaCadastroConfigBoleto(rtl::TObject* Sender);
    void Q_Config_BoletoAfterInsert(db::TDataSet* DataSet);
    void Q_Config_BoletoBeforePost(db::TDataSet* DataSet);
};
