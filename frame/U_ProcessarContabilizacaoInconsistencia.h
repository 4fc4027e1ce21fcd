#pragma once
// The list of accounting inconsistencies that the database recorded for a failed accounting step.
#include <string>

#include "frame/C_Form5.h"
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
    // Printing waits for the report layer; until then the button stays disabled.
    vcl::TSpeedButton* B_Imprime;

    std::string sEmpresaContabil;
    std::string sPeriodoContabil;

    void FormCreate(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    void B_ImprimeClick(rtl::TObject* Sender);
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;
