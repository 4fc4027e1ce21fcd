#include "notes/U_HistoricoAlteracaoNFEntrada.h"

#include "frame/C_EntryGrid2.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

TF_HistoricoAlteracaoNFEntrada::TF_HistoricoAlteracaoNFEntrada(rtl::TComponent* AOwner)
    : TF_Single_Form(AOwner) {
    ReadFormResource(*this, TF_HistoricoAlteracaoNFEntrada_Components::kResourceName,
                     TF_HistoricoAlteracaoNFEntrada_Components::Fields());
    Q_Historico->SQL().SetText(TextosHistorico::kSQL);

    vcl::BindHandlers(
        *this,
        {
            {"Q_Historico", &db::TQuery::BeforeOpen, &TF_HistoricoAlteracaoNFEntrada::Q_HistoricoBeforeOpen},
            {"DBGrid1", &vcl::TDBGrid::OnTitleClick, &TF_HistoricoAlteracaoNFEntrada::DBGrid1TitleClick},
            {&TF_HistoricoAlteracaoNFEntrada::OnShow, &TF_HistoricoAlteracaoNFEntrada::FormShow},
        });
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
