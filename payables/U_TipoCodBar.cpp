#include "payables/U_TipoCodBar.h"

#include "frame/U_DURNA.h"
#include "payables/BancoSQL.h"
#include "platform/vcl/Dialogs.h"

using rtl::Variant;

TF_TipoCodBar::TF_TipoCodBar(rtl::TComponent* AOwner) : TF_DetailGrid2(AOwner) {
    vcl::ReadFormResource(*this, "payables/U_TipoCodBar.dfm",
                          {{"DS_TipoCodBar", DS_TipoCodBar},
                           {"Q_Config_Boleto", Q_Config_Boleto},
                           {"Upd_Config_Boleto", Upd_Config_Boleto},
                           {"DS_Config_Boleto", DS_Config_Boleto},
                           {"DBEdit1", DBEdit1},
                           {"dbDescricaoTipo", dbDescricaoTipo},
                           {"Chk_Padrao", Chk_Padrao},
                           {"cxGrid1", cxGrid1},
                           {"bt_Adiciona", bt_Adiciona},
                           {"bt_Modifica", bt_Modifica},
                           {"bt_Excluir", bt_Excluir}});
    Q_Config_Boleto->SQL().SetText(BancoSQL::ConfigBoleto());
    Upd_Config_Boleto->InsertSQL().SetText(BancoSQL::InsereConfigBoleto());
    Upd_Config_Boleto->ModifySQL().SetText(BancoSQL::AtualizaConfigBoleto());
    Upd_Config_Boleto->DeleteSQL().SetText(BancoSQL::ExcluiConfigBoleto());
    OnCreate = std::bind_front(&TF_TipoCodBar::FormCreate, this);
    OnShow = std::bind_front(&TF_TipoCodBar::FormShow, this);
    Q_Config_Boleto->AfterInsert = std::bind_front(&TF_TipoCodBar::Q_Config_BoletoAfterInsert, this);
    Q_Config_Boleto->BeforePost = std::bind_front(&TF_TipoCodBar::Q_Config_BoletoBeforePost, this);
}

void TF_TipoCodBar::FormCreate(rtl::TObject* Sender) {
    FirstTabField = dbDescricaoTipo;
    TF_DetailGrid2::FormCreate(Sender);
}

void TF_TipoCodBar::FormShow(rtl::TObject* Sender) {
    TF_DetailGrid2::FormShow(Sender);
    Q_Config_Boleto->Close();
    Q_Config_Boleto->ParamByName("ID_TIPO_CODBAR")
        .SetValue(MainTable->FieldByName("ID_TIPO_CODBAR")->Value());
    Q_Config_Boleto->Open();
}

void TF_TipoCodBar::Q_Config_BoletoAfterInsert(db::TDataSet* DataSet) {
    const Variant tipoCodBar = MainTable->FieldByName("ID_TIPO_CODBAR")->Value();
    DataSet->FieldByName("SEQUENCIAL_CONFIG_BOLETO")
        ->SetValue(ProximoSequencial("DURNA_FIN.SQ_CONFIG_BOLETO"));
    DataSet->FieldByName("ID_TIPO_CODBAR")->SetValue(tipoCodBar);
    db::TField* tipo = DataSet->FieldByName("TIPO");
    tipo->SetValue(tipo->Value().AsFloat(0));
    DataSet->FieldByName("ORDEM")->SetValue(
        ProximaOrdemConfigBoleto(tipoCodBar.AsFloat(0), tipo->Value().AsFloat(0)));
}

void TF_TipoCodBar::Q_Config_BoletoBeforePost(db::TDataSet* DataSet) {
    if (!CampoConfigBoletoValido(DataSet->FieldByName("NOME_CAMPO")->AsString())) {
        vcl::MessageDlg(TipoCodBarTextos::NomeCampoInvalido, vcl::mtError, {vcl::mbOK});
        rtl::Abort();
    }
}
