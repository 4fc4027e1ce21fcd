/*
 * Creates each item through place(), which gives it the report as owner and replaces the left
 * position AddPrintable chose, then fills in what is particular to its kind. The returned pointers
 * remain the report's.
 */
#include "platform/report/ReportBuilder.h"

namespace report {

TQRLabel* TReportBuilder::Label(TQRBand* band, double left, double top, double width,
                                const std::string& caption) {
    TQRLabel* l = place<TQRLabel>(band, left, top, width);
    l->Caption = caption;
    return l;
}

TQRDBText* TReportBuilder::DBText(TQRBand* band, db::TDataSet* dataSet, double left, double top, double width,
                                  const std::string& field, const std::string& mask) {
    TQRDBText* t = place<TQRDBText>(band, left, top, width);
    t->DataSet = dataSet;
    t->DataField = field;
    t->Mask = mask;
    // Without a mask the item keeps its default left alignment.
    if (!mask.empty())
        t->Alignment = taRightJustify;
    return t;
}

TQRMemo* TReportBuilder::Memo(TQRBand* band, double left, double top, double width, double height) {
    TQRMemo* m = place<TQRMemo>(band, left, top, width);
    // place() sets no height, so without this the memo would keep the default 17 units.
    m->Height = height;
    return m;
}

TQRImage* TReportBuilder::Image(TQRBand* band, double left, double top, double width, double height) {
    TQRImage* i = place<TQRImage>(band, left, top, width);
    i->Height = height;
    return i;
}

} // namespace report
