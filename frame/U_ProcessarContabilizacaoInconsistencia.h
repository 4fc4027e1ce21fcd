#pragma once
// The list of accounting inconsistencies that the database recorded for a failed accounting step.
#include <string>

#include "frame/C_Form5.h"
#include "frame/U_Relatorio_Default.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/cxGrid.h"

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_ProcessarContabilizacaoInconsistencia"; }

    db::TQuery* Q_Inconsistencia;
    db::TDataSource* DS_Inconsistencia;
    vcl::TcxGrid* cxGrid1;
    vcl::TcxGridDBTableView* cxGrid1DBTableView1;
    vcl::TcxGridDBColumn* cxGrid1DBTableView1CODIGO_EMPRESA;
    vcl::TcxGridDBColumn* cxGrid1DBTableView1DATA;
    vcl::TcxGridDBColumn* cxGrid1DBTableView1CHAVE;
    vcl::TcxGridDBColumn* cxGrid1DBTableView1ESPECIE;
    vcl::TcxGridDBColumn* cxGrid1DBTableView1DOCUMENTO;
    vcl::TcxGridDBColumn* cxGrid1DBTableView1DESCRICAO;
    vcl::TSpeedButton* B_Imprime;

    // The printed list, fed by the rows of DS_Inconsistencia: the default page layout with the company and
    // period lines, one line per inconsistency with its full error text wrapped in its column.
    TF_Relatorio_Default* Relatorio;
    report::TQRBand* Cabecalho;
    report::TQRLabel* pplbEmpresa;
    report::TQRLabel* pplbPeriodo;
    report::TQRBand* Titulos;
    report::TQRBand* Detalhe;
    report::TQRMemo* DescricaoErro;

    std::string sEmpresaContabil;
    std::string sPeriodoContabil;

    void FormCreate(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    void B_ImprimeClick(rtl::TObject* Sender);
    void RelatorioBeforePrint(rtl::TObject* Sender);
    void DetalheBeforePrint(report::TQRBand* Sender, bool& PrintBand);
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;
