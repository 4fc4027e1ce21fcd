#include "frame/U_Relatorio_Default.h"

#include <optional>

#include "frame/U_DURNA.h"

namespace {

TLogotipoLoader& Loader() {
    static TLogotipoLoader loader = &LogotipoEmpresa;
    return loader;
}

template <class T>
T* Item(report::TQuickRep* owner, report::TQRBand* band, const char* name, double left, double top,
        double width, double height) {
    T* item = rtl::NewOwned<T>(owner);
    item->SetName(name);
    item->Left = left;
    item->Top = top;
    item->Width = width;
    item->Height = height;
    item->SetParent(band);
    return item;
}

} // namespace

void SetLogotipoLoader(TLogotipoLoader loader) {
    Loader() = loader ? loader : &LogotipoEmpresa;
}

TF_Relatorio_Default::TF_Relatorio_Default(rtl::TComponent* AOwner)
    : TF_Relatorio_Default(AOwner, "DURNA - Sistemas Corporativos") {
    SetName("F_Relatorio_Default");
    BeforePrint = [this](report::TQuickRep* s, bool& p) { F_Relatorio_DefaultBeforePrint(s, p); };
}

TF_Relatorio_Default::TF_Relatorio_Default(rtl::TComponent* AOwner, const std::string& footerName)
    : report::TQuickRep(AOwner) {
    const double width = report::MmToUnits(190);
    QRBand2 = rtl::NewOwned<report::TQRBand>(this);
    QRBand2->SetName("QRBand2");
    QRBand2->BandType = report::rbPageHeader;
    QRBand2->Height = 64;
    QRBand2->SetReport(this);
    QRImage1 = Item<report::TQRImage>(this, QRBand2, "QRImage1", 0, 0, 120, 52);
    QRLabel1 = Item<report::TQRLabel>(this, QRBand2, "QRLabel1", 200, 14, width - 200, 24);
    QRLabel1->Caption = "Título do Relatório";
    QRLabel1->Alignment = report::taRightJustify;
    QRLabel1->Font.Size = 14;
    QRLabel1->Font.Bold = true;
    QRShape1 = Item<report::TQRShape>(this, QRBand2, "QRShape1", 0, 54, width, 8);

    QRBand4 = rtl::NewOwned<report::TQRBand>(this);
    QRBand4->SetName("QRBand4");
    QRBand4->BandType = report::rbPageFooter;
    QRBand4->Height = 28;
    QRBand4->SetReport(this);
    QRShape2 = Item<report::TQRShape>(this, QRBand4, "QRShape2", 0, 0, width, 6);
    QRLabel4 = Item<report::TQRLabel>(this, QRBand4, "QRLabel4", 0, 8, 200, 17);
    QRLabel4->Caption = footerName;
    QRLabel5 = Item<report::TQRLabel>(this, QRBand4, "QRLabel5", 330, 8, 50, 17);
    QRLabel5->Caption = "Emissão:";
    QRSysData1 = Item<report::TQRSysData>(this, QRBand4, "QRSysData1", 382, 8, 120, 17);
    QRSysData1->Data = report::qrsDateTime;
    QRLabel6 = Item<report::TQRLabel>(this, QRBand4, "QRLabel6", 600, 8, 45, 17);
    QRLabel6->Caption = "Página:";
    QRSysData2 = Item<report::TQRSysData>(this, QRBand4, "QRSysData2", 648, 8, 60, 17);
    QRSysData2->Data = report::qrsPageNumber;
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

TF_Relatorio_Default5::TF_Relatorio_Default5(rtl::TComponent* AOwner)
    : TF_Relatorio_Default(AOwner, " DURNA - Sistemas Corporativos") {
    SetName("F_Relatorio_Default5");
    BeforePrint = [this](report::TQuickRep* s, bool& p) { QuickRepBeforePrint(s, p); };
    QRBand2->BeforePrint = [this](report::TQRBand* s, bool& p) { QRBand2BeforePrint(s, p); };
}

void TF_Relatorio_Default5::QuickRepBeforePrint(report::TQuickRep*, bool&) {
    CarregaLogotipo();
}

void TF_Relatorio_Default5::QRBand2BeforePrint(report::TQRBand*, bool&) {
    CarregaLogotipo();
}
