#pragma once
// The bank register: the list of banks (TF_Banco) and the bank's edit window (TF_Banco_Detalhe) with its
// remittance settings, cheque layout, bar-code types, statement histories and financial products.
#include <string>

#include "forms/payables/U_Banco.dfm.h"
#include "forms/payables/U_Banco_Detalhe.dfm.h"
#include "frame/C_DetailGrid2.h"
#include "frame/C_EntryGrid2.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/StdCtrls.h"

class IRecordDialog;
class TF_Banco_Detalhe;

class TF_Banco : public TF_EntryGrid2, public TF_Banco_Components {
public:
    explicit TF_Banco(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Banco"; }

    TF_Banco_Detalhe* F_Banco_Detalhe = nullptr;

    void FormCreate(rtl::TObject* Sender);
    void FormDestroy(rtl::TObject* Sender);
    void B_NovoClick(rtl::TObject* Sender);
    void B_AlteraClick(rtl::TObject* Sender) override;
    void B_ExcluiClick(rtl::TObject* Sender) override;
    void B_PrintClick(rtl::TObject* Sender);
    void DBGrid1DblClick(rtl::TObject* Sender);
    void Q_BancoAfterInsert(db::TDataSet* DataSet);
    void Q_BancoBeforePost(db::TDataSet* DataSet);
};

class TF_Banco_Detalhe : public TF_DetailGrid2, public TF_Banco_Detalhe_Components {
public:
    explicit TF_Banco_Detalhe(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Banco_Detalhe"; }

    // The bar-code types (TF_TipoCodBar).
    IRecordDialog* F_TipoCodBar = nullptr;

    // The cheque page and the statement histories.
    IRecordDialog* F_Banco_Detalhe_Extrato_Bancario = nullptr;
    void b_valorClick(rtl::TObject* Sender);
    void b_extenso1Click(rtl::TObject* Sender);
    void b_extenso2Click(rtl::TObject* Sender);
    void b_nominalClick(rtl::TObject* Sender);
    void b_cidadeClick(rtl::TObject* Sender);
    void b_anoClick(rtl::TObject* Sender);
    void btVencimentoClick(rtl::TObject* Sender);
    void b_adicionaClick(rtl::TObject* Sender);
    void b_modificaClick(rtl::TObject* Sender);
    void b_excluiClick(rtl::TObject* Sender);
    void Q_HistConcBancoAfterInsert(db::TDataSet* DataSet);
    void Q_HistConcBancoBeforePost(db::TDataSet* DataSet);

    void FormCreate(rtl::TObject* Sender);
    void FormDestroy(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    void DBEdit1Exit(rtl::TObject* Sender);
    void edtCodigoISPBKeyPress(rtl::TObject* Sender, char32_t& Key);
    void edtCodigoISPBChange(rtl::TObject* Sender);
    void bt_AdicionaTpCodBarClick(rtl::TObject* Sender);
    void bt_ModificaTpCodBarClick(rtl::TObject* Sender);
    void bt_ExcluirTpCodBarClick(rtl::TObject* Sender);
    void b_copiaTpCodBarClick(rtl::TObject* Sender);
    void Q_TipoCodBarAfterInsert(db::TDataSet* DataSet);
    void Q_TipoCodBarBeforePost(db::TDataSet* DataSet);
    void SpeedButton2Click(rtl::TObject* Sender);
    void SpeedButton4Click(rtl::TObject* Sender);
    void Q_ProdutoFinanceiroAfterInsert(db::TDataSet* DataSet);
    void Q_ProdutoFinanceiroAfterPost(db::TDataSet* DataSet);
    void Q_ProdutoFinanceiroAfterDelete(db::TDataSet* DataSet);
    void DBGrid1DrawColumnCell(rtl::TObject* Sender, const vcl::TRect& Rect, int DataCol,
                               vcl::TColumn* Column, vcl::TGridDrawState State);

private:
    // A bank's sub-records need it stored: save it, and keep it in edit.
    void GravaBancoAntes();
    bool BancoPossuiHomologacao(double codigoBanco);
    void HabilitaCamposBanco(bool editavel);
    void LigaChequeEExtrato();
};

extern TF_Banco* F_Banco;
