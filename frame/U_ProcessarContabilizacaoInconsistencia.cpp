#include "frame/U_ProcessarContabilizacaoInconsistencia.h"

#include "frame/U_DURNA.h"
#include "platform/rtl/DateUtils.h"

using namespace vcl;

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(rtl::TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
    SetName("F_ProcessarContabilizacaoInconsistencia");
    Caption = "Inconsistências Contábeis";
    Width = 800;
    Height = 450;

    Q_Inconsistencia = NewComponent<db::TQuery>(this, "Q_Inconsistencia");
    Q_Inconsistencia->SetDatabaseName("Data_Base");
    Q_Inconsistencia->SQL().AddStrings({"select i.*, substr(i.descricao_erro, 1, 250) descricao",
                                        "  from DURNA_FIS.inconsistencia_contabilizacao i",
                                        " order by i.data, i.especie"});
    DS_Inconsistencia = NewComponent<db::TDataSource>(this, "DS_Inconsistencia");
    DS_Inconsistencia->SetDataSet(Q_Inconsistencia);

    B_Imprime = NewControl<TSpeedButton>(this, "B_Imprime", ToolBar1);
    B_Imprime->Caption = "&Imprime";
    B_Imprime->Enabled = false;

    cxGrid1 = NewControl<TcxGrid>(this, "cxGrid1", this);
    cxGrid1->Align = alClient;
    cxGrid1DBTableView1 = NewComponent<TcxGridDBTableView>(this, "cxGrid1DBTableView1");
    cxGrid1DBTableView1->DataController->SetDataSource(DS_Inconsistencia);
    cxGrid1DBTableView1->OptionsView->Footer = true;
    cxGrid1DBTableView1->OptionsView->GroupByBox = false;
    cxGrid1DBTableView1->OptionsData->Editing = false;
    cxGrid1DBTableView1->OptionsData->Inserting = false;
    cxGrid1DBTableView1->OptionsData->Deleting = false;
    auto coluna = [this](const char* nome, const char* campo, const char* titulo, int largura) {
        auto* c = cxGrid1DBTableView1->CreateColumn(nome);
        c->Caption = titulo;
        c->Width = largura;
        c->SetFieldName(campo);
        return c;
    };
    cxGrid1DBTableView1CODIGO_EMPRESA =
        coluna("cxGrid1DBTableView1CODIGO_EMPRESA", "CODIGO_EMPRESA", "Empresa", 60);
    cxGrid1DBTableView1DATA = coluna("cxGrid1DBTableView1DATA", "DATA", "Data", 80);
    cxGrid1DBTableView1CHAVE = coluna("cxGrid1DBTableView1CHAVE", "CHAVE", "Chave", 100);
    cxGrid1DBTableView1ESPECIE = coluna("cxGrid1DBTableView1ESPECIE", "ESPECIE", "Espécie", 80);
    cxGrid1DBTableView1DOCUMENTO = coluna("cxGrid1DBTableView1DOCUMENTO", "DOCUMENTO", "Documento", 100);
    cxGrid1DBTableView1DESCRICAO = coluna("cxGrid1DBTableView1DESCRICAO", "DESCRICAO", "Descrição", 360);
    cxGrid1DBTableView1->DataController->AddFooterSummary(cxGrid1DBTableView1CODIGO_EMPRESA, skCount,
                                                          "Total:,0");
    cxGrid1->AddLevel("cxGrid1Level1", cxGrid1DBTableView1);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(rtl::TObject* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    const rtl::Variant empresa = EmpresaAtual();
    sEmpresaContabil = NomeEmpresa(empresa.IsNull() ? 0 : empresa.AsFloat());
    const std::string hoje = rtl::DateToStr(DataHoraServidor());
    sPeriodoContabil = hoje + " a " + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(rtl::TObject*) {}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(rtl::TObject*) {}
