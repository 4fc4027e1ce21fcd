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
    vcl::ReadFormResource(*this, "frame/U_Relatorio_Default.dfm", TF_Relatorio_Default_Components::Fields());
    vcl::BindHandlers(*this, {
                                 {&TF_Relatorio_Default::BeforePrint,
                                  &TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint},
                             });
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
    vcl::BindHandlers(
        *this, {
                   {&TF_Relatorio_Default5::BeforePrint, &TF_Relatorio_Default5::QuickRepBeforePrint},
                   {"QRBand2", &report::TQRBand::BeforePrint, &TF_Relatorio_Default5::QRBand2BeforePrint},
               });
}

void TF_Relatorio_Default5::QuickRepBeforePrint(report::TQuickRep*, bool&) {
    CarregaLogotipo();
}

void TF_Relatorio_Default5::QRBand2BeforePrint(report::TQRBand*, bool&) {
    CarregaLogotipo();
}
