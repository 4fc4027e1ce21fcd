#include "frame/U_Relatorio_Default.h"

#include <optional>

#include "frame/U_DURNA.h"
#include "platform/vcl/FormReader.h"

namespace {

TLogotipoLoader& Loader() {
    static TLogotipoLoader loader = &LogotipoEmpresa;
    return loader;
}

} // namespace

void SetLogotipoLoader(TLogotipoLoader loader) {
    Loader() = loader ? loader : &LogotipoEmpresa;
}

TF_Relatorio_Default::TF_Relatorio_Default(rtl::TComponent* AOwner) : report::TQuickRep(AOwner) {
    vcl::ReadFormResource(*this, "frame/U_Relatorio_Default.dfm",
                          {{"QRBand2", QRBand2},
                           {"QRImage1", QRImage1},
                           {"QRLabel1", QRLabel1},
                           {"QRShape1", QRShape1},
                           {"QRBand4", QRBand4},
                           {"QRShape2", QRShape2},
                           {"QRLabel4", QRLabel4},
                           {"QRLabel5", QRLabel5},
                           {"QRSysData1", QRSysData1},
                           {"QRLabel6", QRLabel6},
                           {"QRSysData2", QRSysData2}});
    BeforePrint = [this](report::TQuickRep* s, bool& p) { F_Relatorio_DefaultBeforePrint(s, p); };
}

void TF_Relatorio_Default::CarregaLogotipo() {
    if (!QRImage1->Enabled || QRImage1->Tag != 0)
        return;
    QRImage1->Tag = 1;
    try {
        if (auto logo = Loader()(); logo && !logo->empty())
            QRImage1->Picture = *logo;
    } catch (...) {
        // a missing or failing logo leaves the image as designed
    }
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint(report::TQuickRep*, bool&) {
    CarregaLogotipo();
}

TF_Relatorio_Default5::TF_Relatorio_Default5(rtl::TComponent* AOwner) : TF_Relatorio_Default(AOwner) {
    vcl::ReadFormResource(*this, "frame/U_Relatorio_Default5.dfm");
    BeforePrint = [this](report::TQuickRep* s, bool& p) { QuickRepBeforePrint(s, p); };
    QRBand2->BeforePrint = [this](report::TQRBand* s, bool& p) { QRBand2BeforePrint(s, p); };
}

void TF_Relatorio_Default5::QuickRepBeforePrint(report::TQuickRep*, bool&) {
    CarregaLogotipo();
}

void TF_Relatorio_Default5::QRBand2BeforePrint(report::TQRBand*, bool&) {
    CarregaLogotipo();
}
