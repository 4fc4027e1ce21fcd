#pragma once
// A report laid out in code: bands added to it and the items placed on them at given positions, all owned
// by the report.
#include <string>

#include "platform/report/Report.h"

namespace report {

class TReportBuilder {
public:
    explicit TReportBuilder(TQuickRep* report) : report_(report) {}
    TQuickRep* Report() const { return report_; }

    template <class T = TQRBand> T* Band(TQRBandType type, double height, bool stretch = false) {
        auto* b = rtl::NewOwned<T>(report_);
        b->BandType = type;
        b->Height = height;
        b->Stretch = stretch;
        b->SetReport(report_);
        return b;
    }
    TQRLabel* Label(TQRBand* band, double left, double top, double width, const std::string& caption);
    // A field of `dataSet`; a mask aligns it to the right, as amounts print.
    TQRDBText* DBText(TQRBand* band, db::TDataSet* dataSet, double left, double top, double width,
                      const std::string& field, const std::string& mask = {});
    TQRMemo* Memo(TQRBand* band, double left, double top, double width, double height);
    TQRImage* Image(TQRBand* band, double left, double top, double width, double height);

private:
    template <class T> T* place(TQRBand* band, double left, double top, double width) {
        auto* item = band->AddPrintable<T>(report_);
        item->Left = left;
        item->Top = top;
        item->Width = width;
        return item;
    }
    TQuickRep* report_;
};

} // namespace report
