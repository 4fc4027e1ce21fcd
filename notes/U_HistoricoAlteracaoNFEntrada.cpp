#include "notes/U_HistoricoAlteracaoNFEntrada.h"

#include "frame/C_EntryGrid2.h"

using namespace vcl;

TF_HistoricoAlteracaoNFEntrada::TF_HistoricoAlteracaoNFEntrada(rtl::TComponent* AOwner)
    : TF_Single_Form(AOwner) {
    SetName("F_HistoricoAlteracaoNFEntrada");
    Caption = TextosHistorico::kCaption;
    Width = 780;
    Height = 420;
    Position = poScreenCenter;

    Q_Historico = NewComponent<db::TQuery>(this, "Q_Historico");
    Q_Historico->SetDatabaseName("Data_Base");
    Q_Historico->SQL().SetText(TextosHistorico::kSQL);
    dsHistorico = NewComponent<db::TDataSource>(this, "dsHistorico");
    dsHistorico->SetDataSet(Q_Historico);

    DBGrid1 = NewControl<TDBGrid>(this, "DBGrid1", this);
    DBGrid1->Align = alClient;
    DBGrid1->ReadOnly = true;
    DBGrid1->DataSource = dsHistorico;
    DBGrid1->AddColumn("DATA", "Data", 120);
    DBGrid1->AddColumn("USUARIO", "Usuário", 90);
    DBGrid1->AddColumn("NOME_TABELA", "Tabela", 110);
    DBGrid1->AddColumn("NOME_CAMPO", "Campo", 120);
    DBGrid1->AddColumn("VALOR_ANTERIOR", "Valor Anterior", 160);
    DBGrid1->AddColumn("VALOR_NOVO", "Valor Novo", 160);

    Q_Historico->BeforeOpen = [this](db::TDataSet* d) { Q_HistoricoBeforeOpen(d); };
    DBGrid1->OnTitleClick = [this](TColumn* c) { DBGrid1TitleClick(c); };
    OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_HistoricoAlteracaoNFEntrada::FormShow(rtl::TObject*) {
    Q_Historico->Close();
    Q_Historico->Open();
}

void TF_HistoricoAlteracaoNFEntrada::Q_HistoricoBeforeOpen(db::TDataSet*) {
    Q_Historico->ParamByName("sequencial_nota_entrada").SetAsFloat(FSequencialNota);
}

void TF_HistoricoAlteracaoNFEntrada::DBGrid1TitleClick(TColumn* Column) {
    TF_EntryGrid2::CliqueTituloGrid(this, Column);
}
