/*
 * Ties the occurrence controls of the title form to their behaviour. The constructor finds the
 * controls by name through ITitlePage and binds the public handlers to their events, so these
 * methods are mainly entered from clicks and dataset events. ReabreOcorrencias is the call for
 * loading the rows of the current title, and RecarregaTitulo is the step that adding and deleting
 * share.
 */
#pragma once
// The title form's occurrence page: adding and deleting occurrences with their rules, the title's reload
// after each change, the observation viewer and the settlement-cancellation history.
#include "payables/title/TitleDialogs.h"
#include "payables/title/TitlePage.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/ToolEdit.h"

class TitleOccurrencePage {
public:
    TitleOccurrencePage(ITitlePage& titulo, const TitleDialogSet& dialogos);

    void ReabreOcorrencias();
    void b_add_ocorrenciaClick(rtl::TObject* Sender);
    void Adiciona2Click(rtl::TObject* Sender);
    void b_del_ocorrenciaClick(rtl::TObject* Sender);
    void Exclui2Click(rtl::TObject* Sender);
    void Q_HistoricoOcorrenciaAfterInsert(db::TDataSet* DataSet);
    void Q_HistoricoOcorrenciaBeforePost(db::TDataSet* DataSet);
    void Q_HistoricoOcorrenciaAfterPost(db::TDataSet* DataSet);
    void Q_HistoricoOcorrenciaBeforeDelete(db::TDataSet* DataSet);
    void DBGrid8CellClick(vcl::TColumn* Column);
    void Q_HistoricoCancelamentoAfterOpen(db::TDataSet* DataSet);

private:
    void RecarregaTitulo();

    ITitlePage& titulo_;
    // Kept by reference and read only when a handler runs, so the dialogs may be created after the
    // page. The set itself must outlive it.
    const TitleDialogSet& dialogos_;
    // The pointers below belong to the form and are not freed here. Their events are bound to this
    // object, so it must not be moved or destroyed while they can still fire.
    db::TQuery* Q_HistoricoOcorrencia = nullptr;
    db::TUpdateSQL* Upd_HistoricoOcorrencia = nullptr;
    vcl::TMenuItem* Adiciona2 = nullptr;
    vcl::TMenuItem* Exclui2 = nullptr;
    db::TQuery* Q_HistoricoCancelamento = nullptr;
    vcl::TDBEdit* DBEdit20 = nullptr;
    vcl::TSpeedButton* b_Empresa = nullptr;
    vcl::TDBEdit* DBEdit15 = nullptr;
    vcl::TSpeedButton* B_Especie = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr;
    vcl::TDBEdit* DBEdit2 = nullptr;
    vcl::TSpeedButton* b_Fornecedor = nullptr;
    vcl::TDBRadioGroup* RG_Origem = nullptr;
    vcl::TLabel* Label32 = nullptr;
    vcl::TDBDateEdit* DBDateEdit2 = nullptr;
    vcl::TDBDateEdit* DBDateEdit3 = nullptr;
    vcl::TDBEdit* DBEdit4 = nullptr;
    vcl::TSpeedButton* b_indice = nullptr;
    vcl::TDBEdit* DBEdit7 = nullptr;
    vcl::TDBGrid* DBGrid8 = nullptr;
    vcl::TSpeedButton* b_add_ocorrencia = nullptr;
    vcl::TSpeedButton* b_del_ocorrencia = nullptr;
    vcl::TTabSheet* TabSheet6 = nullptr;
};
