#pragma once
// One field of a bar-code type's layout: the instruction column that receives a run of the code's
// digits, where the run starts and how long it is, in the bar code or in the typed line.
#include <string>

#include "forms/payables/U_Config_Boleto.dfm.h"
#include "frame/C_DetailGrid2.h"
#include "payables/RecordDialog.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/StdCtrls.h"

class TF_Config_Boleto : public TF_DetailGrid2, public TF_Config_Boleto_Components, public IRecordDialog {
public:
    explicit TF_Config_Boleto(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Config_Boleto"; }
    void Adiciona(db::TSQLDataSet* registros) override { NovoRegistro(registros); }
    void Modifica(db::TSQLDataSet* registros) override { AlteraRegistro(registros); }
    void Exclui(db::TSQLDataSet* registros) override { ExcluiRegistro(registros); }

    void Grava() override;
    void FormCreate(rtl::TObject* Sender);
    void DBEdit2Exit(rtl::TObject* Sender);
    void DBEdit2KeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void B_CampoClick(rtl::TObject* Sender);

private:
    // A save runs the name's exit before its post checks the same name.
    bool gravando_ = false;
};
