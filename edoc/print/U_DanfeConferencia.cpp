#include "edoc/print/U_DanfeConferencia.h"

#include "edoc/print/DanfeConferenciaSQL.h"
#include "frame/U_DURNA.h"
#include "platform/vcl/FormReader.h"

void reabrirDetalheDaNota(db::TQuery& detalhe, db::TQuery& notas) {
    detalhe.Close();
    detalhe.ParamByName("id_nota_fiscal")
        .SetValue(notas.Active() && !notas.IsEmpty() ? notas.FieldByName("ID_NOTA_FISCAL")->Value()
                                                     : rtl::Variant());
    detalhe.Open();
}

TF_DanfeConferencia::TF_DanfeConferencia(rtl::TComponent* AOwner) : TForm(AOwner) {
    vcl::ReadFormResource(*this, TF_DanfeConferencia_Components::kResourceName,
                          TF_DanfeConferencia_Components::Fields());
    Q_DanfeConferencia->SQL().SetText(DanfeConferenciaSQL::Conferencia);
    // Q_DanfeConferenciaItemAfterOpen does nothing: no handler is bound.
    Q_DanfeConferenciaItem->SQL().SetText(DanfeConferenciaSQL::Itens);
    Q_DanfeConferenciaFatura->SQL().SetText(DanfeConferenciaSQL::Fatura);
    // Report events are not published: they are assigned here.
    Relatorio->BeforePrint = [this](report::TQuickRep* s, bool& p) { RelatorioBeforePrint(s, p); };
    ppDetailBand2->BeforePrint = [this](report::TQRBand* s, bool& p) { ppDetailBand2BeforePrint(s, p); };
    ppGroupHeaderBand2->BeforePrint = [this](report::TQRBand* s, bool& p) {
        ppGroupHeaderBand2BeforePrint(s, p);
    };
}

void TF_DanfeConferencia::RelatorioBeforePrint(report::TQuickRep*, bool&) {
    CarregaLogotipoEmpresa(*ppImage1);
}

void TF_DanfeConferencia::ppDetailBand2BeforePrint(report::TQRBand*, bool&) {
    reabrirDetalheDaNota(*Q_DanfeConferenciaItem, *Q_DanfeConferencia);
}

void TF_DanfeConferencia::ppGroupHeaderBand2BeforePrint(report::TQRBand*, bool&) {
    reabrirDetalheDaNota(*Q_DanfeConferenciaFatura, *Q_DanfeConferencia);
}

void TF_DanfeConferencia::titulos(const std::string& t1, const std::string& t2, const std::string& t3) {
    ppTitulo1->Caption = t1;
    ppTitulo2->Caption = t2;
    ppTitulo3->Caption = t3;
}

bool TF_DanfeConferencia::reabrir() {
    Q_DanfeConferencia->Close();
    Q_DanfeConferencia->Open();
    return !Q_DanfeConferencia->IsEmpty();
}
