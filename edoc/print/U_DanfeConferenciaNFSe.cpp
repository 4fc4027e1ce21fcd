#include "edoc/print/U_DanfeConferenciaNFSe.h"

#include "edoc/print/DanfeConferenciaSQL.h"
#include "edoc/print/U_DanfeConferencia.h"
#include "frame/U_DURNA.h"
#include "platform/vcl/FormReader.h"

TF_DanfeConferenciaNFSe::TF_DanfeConferenciaNFSe(rtl::TComponent* AOwner) : TForm(AOwner) {
    vcl::ReadFormResource(*this, TF_DanfeConferenciaNFSe_Components::kResourceName,
                          TF_DanfeConferenciaNFSe_Components::Fields());
    Q_DanfeConferenciaNFSe->SQL().SetText(DanfeConferenciaSQL::Conferencia);
    Q_DanfeConferenciaItem->SQL().SetText(DanfeConferenciaSQL::ItensNFSe);
    Q_DanfeConferenciaFatura->SQL().SetText(DanfeConferenciaSQL::Fatura);
    // Report events are not published: they are assigned here.
    RelatorioNFSe->BeforePrint = [this](report::TQuickRep* s, bool& p) { RelatorioNFSeBeforePrint(s, p); };
    ppGroupHeaderBand9->BeforePrint = [this](report::TQRBand* s, bool& p) {
        ppGroupHeaderBand9BeforePrint(s, p);
    };
    ppDetailBand19->BeforePrint = [this](report::TQRBand* s, bool& p) { ppDetailBand19BeforePrint(s, p); };
}

void TF_DanfeConferenciaNFSe::RelatorioNFSeBeforePrint(report::TQuickRep*, bool&) {
    CarregaLogotipoEmpresa(*ppImage5);
}

void TF_DanfeConferenciaNFSe::ppGroupHeaderBand9BeforePrint(report::TQRBand*, bool&) {
    reabrirDetalheDaNota(*Q_DanfeConferenciaFatura, *Q_DanfeConferenciaNFSe);
}

void TF_DanfeConferenciaNFSe::ppDetailBand19BeforePrint(report::TQRBand*, bool&) {
    reabrirDetalheDaNota(*Q_DanfeConferenciaItem, *Q_DanfeConferenciaNFSe);
}

bool TF_DanfeConferenciaNFSe::reabrir() {
    Q_DanfeConferenciaNFSe->Close();
    Q_DanfeConferenciaNFSe->Open();
    return !Q_DanfeConferenciaNFSe->IsEmpty();
}
