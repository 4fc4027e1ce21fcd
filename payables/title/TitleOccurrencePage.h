#pragma once
// The title form's occurrence page: adding and deleting occurrences with their rules, the title's reload
// after each change, the observation viewer and the settlement-cancellation history.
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
    explicit TitleOccurrencePage(ITitlePage& titulo);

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
    db::TQuery* Q_HistoricoOcorrencia;
    db::TUpdateSQL* Upd_HistoricoOcorrencia;
    vcl::TMenuItem* Adiciona2;
    vcl::TMenuItem* Exclui2;
    db::TQuery* Q_HistoricoCancelamento;
    vcl::TDBEdit* DBEdit20;
    vcl::TSpeedButton* b_Empresa;
    vcl::TDBEdit* DBEdit15;
    vcl::TSpeedButton* B_Especie;
    vcl::TDBEdit* DBEdit1;
    vcl::TDBEdit* DBEdit2;
    vcl::TSpeedButton* b_Fornecedor;
    vcl::TDBRadioGroup* RG_Origem;
    vcl::TLabel* Label32;
    vcl::TDBDateEdit* DBDateEdit2;
    vcl::TDBDateEdit* DBDateEdit3;
    vcl::TDBEdit* DBEdit4;
    vcl::TSpeedButton* b_indice;
    vcl::TDBEdit* DBEdit7;
    vcl::TDBGrid* DBGrid8;
    vcl::TSpeedButton* b_add_ocorrencia;
    vcl::TSpeedButton* b_del_ocorrencia;
    vcl::TTabSheet* TabSheet6;
};
