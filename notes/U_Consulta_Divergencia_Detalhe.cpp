#include "notes/U_Consulta_Divergencia_Detalhe.h"

#include "notes/ConsultaDivergenciaDetalheSQL.h"
#include "notes/NotesGridColours.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

TF_Consulta_Divergencia_Detalhe* F_Consulta_Divergencia_Detalhe = nullptr;

TF_Consulta_Divergencia_Detalhe::TF_Consulta_Divergencia_Detalhe(rtl::TComponent* AOwner)
    : TF_Single_Form(AOwner) {
    ReadFormResource(*this, TF_Consulta_Divergencia_Detalhe_Components::kResourceName,
                     TF_Consulta_Divergencia_Detalhe_Components::Fields());
    Q_Compra->SQL().SetText(ConsultaDivergenciaDetalheSQL::DivergenciasNota);
    vcl::BindHandlers(
        *this, {
                   {&TF_Consulta_Divergencia_Detalhe::OnShow, &TF_Consulta_Divergencia_Detalhe::FormShow},
               });
    grdDivergenciasView->OnCustomDrawCell = [this](TcxGridTableView* v, TcxCanvas* c,
                                                   TcxGridTableDataCellViewInfo* i, bool& done) {
        grdDivergenciasViewCustomDrawCell(v, c, i, done);
    };
}

void TF_Consulta_Divergencia_Detalhe::FormShow(TObject*) {
    if (grdDivergencias->Site()->CanFocus())
        ActiveControl = grdDivergencias->Site();
}

void TF_Consulta_Divergencia_Detalhe::grdDivergenciasViewCustomDrawCell(
    TcxGridTableView*, TcxCanvas* ACanvas, TcxGridTableDataCellViewInfo* AViewInfo, bool&) {
    if (AViewInfo->Selected || AViewInfo->GridRecord->Selected) {
        ACanvas->Font->Color = clWhite;
        ACanvas->Brush->Color = kCorSelecionada;
    } else {
        ACanvas->Font->Color =
            AViewInfo->GridRecord->DisplayTexts(grdDivergenciasTIPO->Index()) == "O" ? clRed : clBlack;
    }
}
