#pragma once
// A bank's bar-code type and its field layout: which columns of the payment instruction receive which
// digits of the slip's bar code or typed line.
#include <string>

#include "frame/C_DetailGrid2.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/cxGrid.h"

namespace TipoCodBarTextos {
inline constexpr const char* NomeCampoInvalido = "Nome de Campo Inválido!";
} // namespace TipoCodBarTextos

class TF_Config_Boleto;

class TF_TipoCodBar : public TF_DetailGrid2 {
public:
    explicit TF_TipoCodBar(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_TipoCodBar"; }

    db::TDataSource* DS_TipoCodBar;
    db::TQuery* Q_Config_Boleto;
    db::TUpdateSQL* Upd_Config_Boleto;
    db::TDataSource* DS_Config_Boleto;
    vcl::TDBEdit* DBEdit1;
    vcl::TDBEdit* dbDescricaoTipo;
    vcl::TDBCheckBox* Chk_Padrao;
    vcl::TcxGrid* cxGrid1;
    vcl::TcxGridDBBandedTableView* cxGrid1DBBandedTableView1;
    vcl::TSpeedButton* bt_Adiciona;
    vcl::TSpeedButton* bt_Modifica;
    vcl::TSpeedButton* bt_Excluir;

    TF_Config_Boleto* F_Config_Boleto = nullptr;

    void FormCreate(rtl::TObject* Sender);
    void FormDestroy(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    void ChamaCadastroConfigBoleto(rtl::TObject* Sender);
    void Q_Config_BoletoAfterInsert(db::TDataSet* DataSet);
    void Q_Config_BoletoBeforePost(db::TDataSet* DataSet);
};
