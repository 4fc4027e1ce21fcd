/*
 * Edits one row of a bar-code layout in the dataset that CriaConfigBoleto attaches. The field name
 * can be typed or, with F3 or the button, picked from a search. On leaving the field,
 * CampoConfigBoletoValido checks the name, and a valid one may also fill the description. Grava
 * raises a flag around the inherited save that silences this exit check.
 */
#include "payables/U_Config_Boleto.h"

#include "payables/BarCodeLayoutDialog.h"

#include "frame/C_PesquisaGlobal.h"
#include "payables/BancoSQL.h"
#include "payables/BancoTextos.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/Dialogs.h"

TF_Config_Boleto::TF_Config_Boleto(rtl::TComponent* AOwner) : TF_DetailGrid2(AOwner) {
    vcl::ReadFormResource(*this, "payables/U_Config_Boleto.dfm", TF_Config_Boleto_Components::Fields());
    // The kinds as stored: 0 the bar code, 1 the typed line (the resource reader does not read Values yet).
    DBRadioGroup1->Values->Add("0");
    DBRadioGroup1->Values->Add("1");
    vcl::BindHandlers(*this, {
                                 {&TF_Config_Boleto::OnCreate, &TF_Config_Boleto::FormCreate},
                                 {"DBEdit2", &vcl::TDBEdit::OnExit, &TF_Config_Boleto::DBEdit2Exit},
                                 {"DBEdit2", &vcl::TDBEdit::OnKeyDown, &TF_Config_Boleto::DBEdit2KeyDown},
                                 {"B_Campo", &vcl::TSpeedButton::OnClick, &TF_Config_Boleto::B_CampoClick},
                             });
}

void TF_Config_Boleto::FormCreate(rtl::TObject* Sender) {
    FirstTabField = DBEdit2;
    TF_DetailGrid2::FormCreate(Sender);
}

// The post's refusal is the one message of a save.
void TF_Config_Boleto::Grava() {
    gravando_ = true;
    // Clears the flag even when the inherited save throws; otherwise later exits from the name
    // would stay silent.
    rtl::ScopeExit fim([this] { gravando_ = false; });
    TF_DetailGrid2::Grava();
}

// Leaving the name only warns; the post refuses it.
void TF_Config_Boleto::DBEdit2Exit(rtl::TObject*) {
    const std::string nome = MainTable->FieldByName("NOME_CAMPO")->AsString();
    if (nome.empty())
        return;
    if (!CampoConfigBoletoValido(nome)) {
        if (!gravando_)
            vcl::MessageDlg(TipoCodBarTextos::NomeCampoInvalido, vcl::mtError, {vcl::mbOK});
        return;
    }
    // A new row with no description takes the field's name as one; an existing row or a typed
    // description is left alone.
    if (MainTable->State() == db::dsInsert && MainTable->FieldByName("DESCRICAO")->AsString().empty())
        MainTable->FieldByName("DESCRICAO")->SetAsString(nome);
}

void TF_Config_Boleto::DBEdit2KeyDown(rtl::TObject*, vcl::WORD& Key, vcl::TShiftState) {
    if (Key == vcl::VK_F3)
        B_Campo->Click();
}

void TF_Config_Boleto::B_CampoClick(rtl::TObject*) {
    // A speed button takes no focus itself, so the name field gets it and its exit check still
    // runs when the user moves on.
    DBEdit2->SetFocus();
    F_PesquisaGlobal->Query->SQL().SetText(BancoSQL::ColunasModalidade());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    const rtl::Variant nome = F_PesquisaGlobal->Open();
    // Null means nothing was picked, and the current name stays.
    if (!nome.IsNull())
        MainTable->FieldByName("NOME_CAMPO")->SetValue(nome);
}

IRecordDialog* CriaConfigBoleto(rtl::TComponent* dono, db::TDataSet* campos) {
    auto* f = vcl::NewForm<TF_Config_Boleto>(dono);
    f->DS_Config_Boleto->SetDataSet(campos);
    return f;
}
