#pragma once
// One field of a bar-code type's layout: the instruction column that receives a run of the code's
// digits, where the run starts and how long it is, in the bar code or in the typed line.
#include <string>

#include "frame/C_DetailGrid2.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/StdCtrls.h"

class TF_Config_Boleto : public TF_DetailGrid2 {
public:
    explicit TF_Config_Boleto(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Config_Boleto"; }

    db::TDataSource* DS_Config_Boleto;
    vcl::TDBEdit* DBEdit1;
    vcl::TDBEdit* DBEdit2;
    vcl::TSpeedButton* B_Campo;
    vcl::TDBEdit* DBEdit3;
    vcl::TDBEdit* DBEdit4;
    vcl::TDBEdit* DBEdit5;
    vcl::TDBRadioGroup* DBRadioGroup1;

    void FormCreate(rtl::TObject* Sender);
    void DBEdit2Exit(rtl::TObject* Sender);
    void DBEdit2KeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void B_CampoClick(rtl::TObject* Sender);
};
