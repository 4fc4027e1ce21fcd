/*
 * Lets the title form show and edit the cost rows of one title and keeps the amount still to
 * distribute in view. The public methods are called directly or wired to dataset and control
 * events, and they act on queries and controls that the form owns. The private ones answer
 * questions the handlers share: whether the value is unsaved, whether the user may act, and
 * whether the costs come from the entry note.
 */
#pragma once
// The title form's cost distribution page: the cost rows and their totals, the rights and the checks of a
// row, the regeneration from the entry note, the full-distribution check and the apportionment tables.
#include "payables/title/TitleDialogs.h"
#include "payables/title/TitlePage.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

class TitleCostPage {
public:
    TitleCostPage(ITitlePage& titulo, const TitleDialogSet& dialogos);

    void ReabreCustos();
    void ReabreTotalCusto();
    void b_adicionaClick(rtl::TObject* Sender);
    void b_modificaClick(rtl::TObject* Sender);
    void b_excluiClick(rtl::TObject* Sender);
    void Q_Custo_Titulo_PagarAfterOpen(db::TDataSet* DataSet);
    void Q_Custo_Titulo_PagarAfterInsert(db::TDataSet* DataSet);
    void Q_Custo_Titulo_PagarAfterScroll(db::TDataSet* DataSet);
    void Q_Total_CustoAfterOpen(db::TDataSet* DataSet);
    void Q_Custo_Titulo_PagarBeforePost(db::TDataSet* DataSet);
    void Q_Custo_Titulo_PagarBeforeDelete(db::TDataSet* DataSet);
    void Q_Custo_Titulo_PagarAfterPost(db::TDataSet* DataSet);
    void GeraCustoTituloPagar();
    void Verifica_Rateio();
    void SpeedButton4Click(rtl::TObject* Sender);
    void Edit2KeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void SpeedButton5Click(rtl::TObject* Sender);

private:
    bool ValorPendente() const;
    // Callers can ignore the result, since a refusal raises an abort; acao is 0 to add, 1 to
    // change and 2 to delete.
    bool VerificaPermissaoDistribuicao(int acao);
    bool CustoDaNota();

    ITitlePage& titulo_;
    // The custo dialog is looked up at each use and not in the constructor, so the set may be
    // filled after this page is built.
    const TitleDialogSet& dialogos_;
    db::TQuery* Q_Custo_Titulo_Pagar = nullptr;
    db::TUpdateSQL* Upd_Custo_Titulo_Pagar = nullptr;
    // Reopened whenever the cursor moves in Q_Custo_Titulo_Pagar, so do not hold on to its values
    // across a scroll.
    db::TQuery* Q_Total_Custo = nullptr;
    db::TDataSource* DS_Total_Custo = nullptr;
    vcl::TDBEdit* DBEdit7 = nullptr;
    vcl::TDBEdit* dbMultaPerc = nullptr;
    vcl::TDBText* DBText12 = nullptr;
    vcl::TEdit* Edit2 = nullptr;
    vcl::TSpeedButton* SpeedButton4 = nullptr;
    vcl::TSpeedButton* SpeedButton5 = nullptr;
    vcl::TLabel* lblTabelaRateio = nullptr;
    vcl::TDBText* DBText29 = nullptr;
    vcl::TDBGrid* DBGrid2 = nullptr;
    vcl::TSpeedButton* b_adiciona = nullptr;
    vcl::TSpeedButton* b_modifica = nullptr;
    vcl::TSpeedButton* b_exclui = nullptr;
    vcl::TMenuItem* Adiciona1 = nullptr;
    vcl::TMenuItem* Modifica1 = nullptr;
    vcl::TMenuItem* Exclui1 = nullptr;
};
