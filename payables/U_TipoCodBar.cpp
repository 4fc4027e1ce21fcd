/*
 * Edits a bar-code type and, in a grid below it, the rows of its layout. FormShow loads the rows
 * of the current type. The three grid buttons share ChamaCadastroConfigBoleto, which drives the
 * dialog made by CriaConfigBoleto over this form's own query. The query's events therefore act on
 * what that dialog does: a new row gets its key, type and order, and a row with an invalid column
 * name is refused.
 */
#include "payables/U_TipoCodBar.h"

#include "frame/U_DURNA.h"
#include "payables/BancoSQL.h"
#include "payables/BancoTextos.h"
#include "payables/BankDialogs.h"
#include "payables/BarCodeLayoutDialog.h"
#include "platform/vcl/Dialogs.h"

using rtl::Variant;

TF_TipoCodBar::TF_TipoCodBar(rtl::TComponent* AOwner) : TF_DetailGrid2(AOwner) {
    vcl::ReadFormResource(*this, "payables/U_TipoCodBar.dfm", TF_TipoCodBar_Components::Fields());
    Q_Config_Boleto->SQL().SetText(BancoSQL::ConfigBoleto());
    Upd_Config_Boleto->InsertSQL().SetText(BancoSQL::InsereConfigBoleto());
    Upd_Config_Boleto->ModifySQL().SetText(BancoSQL::AtualizaConfigBoleto());
    Upd_Config_Boleto->DeleteSQL().SetText(BancoSQL::ExcluiConfigBoleto());
    vcl::BindHandlers(*this, {
                                 {&TF_TipoCodBar::OnCreate, &TF_TipoCodBar::FormCreate},
                                 {&TF_TipoCodBar::OnShow, &TF_TipoCodBar::FormShow},
                                 {&TF_TipoCodBar::OnDestroy, &TF_TipoCodBar::FormDestroy},
                             });
    // One handler serves the three buttons and tells them apart by the sender.
    for (vcl::TSpeedButton* b : {bt_Adiciona, bt_Modifica, bt_Excluir})
        b->OnClick = std::bind_front(&TF_TipoCodBar::ChamaCadastroConfigBoleto, this);
    vcl::BindHandlers(
        *this, {
                   {"Q_Config_Boleto", &db::TQuery::AfterInsert, &TF_TipoCodBar::Q_Config_BoletoAfterInsert},
                   {"Q_Config_Boleto", &db::TQuery::BeforePost, &TF_TipoCodBar::Q_Config_BoletoBeforePost},
               });
}

void TF_TipoCodBar::FormCreate(rtl::TObject* Sender) {
    FirstTabField = dbDescricaoTipo;
    TF_DetailGrid2::FormCreate(Sender);
    // The dialog works directly on this form's query; FormDestroy releases it.
    F_Config_Boleto = CriaConfigBoleto(this, Q_Config_Boleto);
}

void TF_TipoCodBar::FormDestroy(rtl::TObject*) {
    ReleaseRecordDialog(F_Config_Boleto);
}

void TF_TipoCodBar::ChamaCadastroConfigBoleto(rtl::TObject* Sender) {
    if (Sender == bt_Excluir) {
        F_Config_Boleto->Exclui(Q_Config_Boleto);
        // Deleting a row needs no save of the type first; the type just goes back to edit mode if
        // it was browsing.
        if (MainTable->State() == db::dsBrowse)
            MainTable->Edit();
        return;
    }
    // The type is saved before its rows are touched, so a new row refers to a stored type. If the
    // save throws, the dialog does not open.
    if (MainTable->State() == db::dsInsert || MainTable->State() == db::dsEdit)
        Grava();
    if (MainTable->State() == db::dsBrowse)
        MainTable->Edit();
    // Remembers the row current before the dialog, or null when there is none. After an addition
    // the grid therefore returns to this earlier row, not to the new one.
    const Variant linha = Q_Config_Boleto->Active() && !Q_Config_Boleto->IsEmpty()
                              ? Q_Config_Boleto->FieldByName("SEQUENCIAL_CONFIG_BOLETO")->Value()
                              : Variant();
    if (Sender == bt_Adiciona)
        F_Config_Boleto->Adiciona(Q_Config_Boleto);
    else
        F_Config_Boleto->Modifica(Q_Config_Boleto);
    // Reading again puts the cursor on the first row, which is why the remembered key is looked up
    // afterwards.
    Q_Config_Boleto->Close();
    Q_Config_Boleto->Open();
    try {
        if (!linha.IsNull())
            Q_Config_Boleto->Locate("SEQUENCIAL_CONFIG_BOLETO", linha, {});
    } catch (const rtl::Exception&) {
        // The row may be gone; the grid stays on its first row.
    }
}

void TF_TipoCodBar::FormShow(rtl::TObject* Sender) {
    TF_DetailGrid2::FormShow(Sender);
    Q_Config_Boleto->Close();
    // The key must be bound before the open, which reads the rows of that type.
    Q_Config_Boleto->ParamByName("ID_TIPO_CODBAR")
        .SetValue(MainTable->FieldByName("ID_TIPO_CODBAR")->Value());
    Q_Config_Boleto->Open();
    if (!Q_Config_Boleto->IsEmpty())
        cxGrid1DBBandedTableView1->DataController->Groups->FullExpand();
}

void TF_TipoCodBar::Q_Config_BoletoAfterInsert(db::TDataSet* DataSet) {
    const Variant tipoCodBar = MainTable->FieldByName("ID_TIPO_CODBAR")->Value();
    DataSet->FieldByName("SEQUENCIAL_CONFIG_BOLETO")
        ->SetValue(ProximoSequencial("DURNA_FIN.SQ_CONFIG_BOLETO"));
    DataSet->FieldByName("ID_TIPO_CODBAR")->SetValue(tipoCodBar);
    db::TField* tipo = DataSet->FieldByName("TIPO");
    // A null kind becomes 0 first, because the next order number is asked for per type and kind.
    tipo->SetValue(tipo->Value().AsFloat(0));
    DataSet->FieldByName("ORDEM")->SetValue(
        ProximaOrdemConfigBoleto(tipoCodBar.AsFloat(0), tipo->Value().AsFloat(0)));
}

void TF_TipoCodBar::Q_Config_BoletoBeforePost(db::TDataSet* DataSet) {
    if (!CampoConfigBoletoValido(DataSet->FieldByName("NOME_CAMPO")->AsString())) {
        vcl::MessageDlg(TipoCodBarTextos::NomeCampoInvalido, vcl::mtError, {vcl::mbOK});
        // Aborting stops the post, so the typed values stay in the row for correction.
        rtl::Abort();
    }
}

IRecordDialog* CriaTipoCodBar(rtl::TComponent* dono, db::TDataSet* tipos) {
    auto* f = vcl::NewForm<TF_TipoCodBar>(dono);
    f->DS_TipoCodBar->SetDataSet(tipos);
    return f;
}
