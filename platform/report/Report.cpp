#include "platform/report/Report.h"

#include <algorithm>

#include "platform/report/FontMetrics.h"
#include "platform/report/PdfCanvas.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"

namespace report {

namespace {
// Characters no text of a report holds.
constexpr const char* kPageCountMark = "\x1f#PAGES#\x1f";
} // namespace

std::vector<std::string> TReportPage::Texts() const {
    std::vector<std::string> out;
    for (const auto& item : Items)
        if (item.Kind == TItemKind::Text)
            out.push_back(item.Text);
    return out;
}

// ---- items

TQRPrintable::TQRPrintable(rtl::TComponent* AOwner) : rtl::TComponent(AOwner) {}

TQRPrintable::~TQRPrintable() {
    SetParent(nullptr);
}

void TQRPrintable::SetParent(TQRBand* band) {
    if (parent_ == band)
        return;
    if (parent_) {
        auto& v = parent_->items_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    parent_ = band;
    if (band)
        band->items_.push_back(this);
}

void TQRCustomLabel::Print(TQuickRep& report, TReportPage& page, double bandLeft, double bandTop) {
    TPageItem item;
    item.Kind = TItemKind::Text;
    item.Left = bandLeft + Left;
    item.Top = bandTop + Top;
    item.Width = Width;
    item.Height = Height;
    item.Text = Text(report);
    item.Font = Font;
    item.Alignment = Alignment;
    if (!item.Text.empty())
        page.Items.push_back(std::move(item));
}

std::string TQRDBText::Text(TQuickRep&) const {
    if (!DataSet || !DataSet->Active())
        return "";
    db::TField* f = DataSet->FindField(DataField);
    return f ? db::MaskedText(*f, f->Value(), Mask) : "";
}

std::string TQRSysData::Text(TQuickRep& report) const {
    std::string value;
    switch (Data) {
    case qrsDate:
        value = rtl::FormatDateTime("dd/mm/yyyy", rtl::Now());
        break;
    case qrsTime:
        value = rtl::FormatDateTime("hh:nn:ss", rtl::Now());
        break;
    case qrsDateTime:
        value = rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", rtl::Now());
        break;
    case qrsPageNumber:
        value = std::to_string(report.PageNumber());
        break;
    case qrsReportTitle:
        value = report.ReportTitle;
        break;
    case qrsDetailNo:
        value = std::to_string(report.RecordNumber());
        break;
    case qrsPageCount:
        value = kPageCountMark;
        break;
    }
    return Prefix + value;
}

std::vector<std::string> TQRMemo::WrappedLines() const {
    std::vector<std::string> out;
    for (int i = 0; i < Lines.Count(); ++i) {
        if (!WordWrap) {
            out.push_back(Lines.Get(i));
            continue;
        }
        for (auto& l : WrapText(Lines.Get(i), Font, Width))
            out.push_back(std::move(l));
    }
    return out;
}

double TQRMemo::NeededHeight(TQuickRep&) {
    return std::max(Height, static_cast<double>(WrappedLines().size()) * LineHeight(Font));
}

void TQRMemo::Print(TQuickRep& report, TReportPage& page, double bandLeft, double bandTop) {
    double lh = LineHeight(Font);
    double y = bandTop + Top;
    double bottom = bandTop + Top + NeededHeight(report);
    for (const auto& line : WrappedLines()) {
        if (y + lh > bottom + 0.01)
            break;
        TPageItem item;
        item.Left = bandLeft + Left;
        item.Top = y;
        item.Width = Width;
        item.Height = lh;
        item.Text = line;
        item.Font = Font;
        item.Alignment = Alignment;
        if (!line.empty())
            page.Items.push_back(std::move(item));
        y += lh;
    }
}

void TQRImage::Print(TQuickRep&, TReportPage& page, double bandLeft, double bandTop) {
    int w = 0, h = 0, c = 0;
    if (!JpegSize(Picture, w, h, c))
        return;
    TPageItem item;
    item.Kind = TItemKind::Image;
    item.Left = bandLeft + Left;
    item.Top = bandTop + Top;
    item.Width = Width;
    item.Height = Height;
    item.ImageData = Picture;
    page.Items.push_back(std::move(item));
}

void TQRShape::Print(TQuickRep&, TReportPage& page, double bandLeft, double bandTop) {
    TPageItem item;
    item.PenWidth = PenWidth;
    item.Left = bandLeft + Left;
    item.Top = bandTop + Top;
    item.Width = Width;
    item.Height = Height;
    switch (Shape) {
    case qrsHorLine: // a line through the middle of the item
        item.Kind = TItemKind::Line;
        item.Top += Height / 2;
        item.Height = 0;
        break;
    case qrsVertLine:
        item.Kind = TItemKind::Line;
        item.Left += Width / 2;
        item.Width = 0;
        break;
    case qrsRectangle:
        item.Kind = TItemKind::Rectangle;
        break;
    }
    page.Items.push_back(std::move(item));
}

// ---- bands

TQRBand::TQRBand(rtl::TComponent* AOwner) : rtl::TComponent(AOwner) {}

TQRBand::~TQRBand() {
    for (auto* item : items_)
        item->parent_ = nullptr;
    SetReport(nullptr);
}

void TQRBand::SetReport(TQuickRep* report) {
    if (report_ == report)
        return;
    if (report_) {
        auto& v = report_->bands_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    report_ = report;
    if (report)
        report->bands_.push_back(this);
}

double TQRBand::Width() const {
    if (!report_)
        return TQRPage{}.WidthUnits() - MmToUnits(TQRPage{}.LeftMarginMm + TQRPage{}.RightMarginMm);
    const TQRPage& p = report_->Page;
    return p.WidthUnits() - MmToUnits(p.LeftMarginMm + p.RightMarginMm);
}

double TQRBand::RightmostEdge() const {
    double right = 0;
    for (auto* item : items_)
        right = std::max(right, item->Right());
    return right;
}

// ---- pages and reports

double TQRPage::WidthUnits() const {
    return MmToUnits(Orientation == poPortrait ? PaperWidthMm : PaperHeightMm);
}
double TQRPage::HeightUnits() const {
    return MmToUnits(Orientation == poPortrait ? PaperHeightMm : PaperWidthMm);
}

namespace {
TPrintHandler& PrintHandler() {
    static TPrintHandler handler;
    return handler;
}
} // namespace

void SetPrintHandler(TPrintHandler handler) {
    PrintHandler() = std::move(handler);
}
bool HasPrintHandler() {
    return static_cast<bool>(PrintHandler());
}

void TCustomReport::Print() {
    if (rtl::SameText(DeviceType, "PDFFile")) {
        if (TextFileName.empty())
            throw rtl::Exception(texts::kNoOutputFile);
        SaveToPdf(Prepare(), TextFileName);
        return;
    }
    if (!rtl::SameText(DeviceType, "Printer") && !rtl::SameText(DeviceType, "Screen"))
        throw rtl::Exception(rtl::Format(texts::kUnknownDevice, DeviceType));
    if (!PrintHandler())
        throw rtl::Exception(texts::kNoPrinter);
    PrintHandler()(Prepare());
}

TQuickRep::TQuickRep(rtl::TComponent* AOwner) : TCustomReport(AOwner) {}

TQuickRep::~TQuickRep() {
    for (auto* band : bands_)
        band->report_ = nullptr;
}

TQRBand* TQuickRep::BandOfType(TQRBandType type) const {
    for (auto* band : bands_)
        if (band->BandType == type)
            return band;
    return nullptr;
}

namespace {

double BandHeight(TQuickRep& report, TQRBand& band) {
    double h = band.Height;
    if (band.Stretch)
        for (auto* item : band.Items())
            if (item->Enabled)
                h = std::max(h, item->Top + item->NeededHeight(report));
    return h;
}

} // namespace

TPreparedReport TQuickRep::Prepare() {
    TPreparedReport out;
    out.Title = ReportTitle;
    pageNumber_ = 0;
    recordNumber_ = 0;
    bool go = true;
    if (BeforePrint)
        BeforePrint(this, go);
    if (!go)
        return out;

    const double left = MmToUnits(Page.LeftMarginMm);
    const double top = MmToUnits(Page.TopMarginMm);
    const double bottom = Page.HeightUnits() - MmToUnits(Page.BottomMarginMm);
    TQRBand* footer = BandOfType(rbPageFooter);
    double y = top;

    auto wants = [](TQRBand* band) {
        if (!band || !band->Enabled)
            return false;
        bool print = true;
        if (band->BeforePrint)
            band->BeforePrint(band, print);
        return print;
    };
    auto place = [&](TQRBand& band, double at) {
        for (auto* item : band.Items())
            if (item->Enabled)
                item->Print(*this, out.Pages.back(), left, at);
    };
    auto footerSpace = [&]() { return footer && footer->Enabled ? footer->Height : 0.0; };
    auto endPage = [&]() {
        if (wants(footer))
            place(*footer, bottom - footer->Height);
    };
    auto startPage = [&]() {
        out.Pages.push_back({Page.WidthUnits(), Page.HeightUnits(), {}});
        ++pageNumber_;
        y = top;
        for (TQRBandType t : {rbPageHeader, rbTitle, rbColumnHeader}) {
            if (t == rbTitle && pageNumber_ != 1)
                continue;
            for (auto* band : bands_)
                if (band->BandType == t && wants(band)) {
                    place(*band, y);
                    y += BandHeight(*this, *band);
                }
        }
    };
    auto printBand = [&](TQRBand& band) {
        if (!wants(&band))
            return;
        double h = BandHeight(*this, band);
        // a band taller than a fresh page is placed anyway rather than moving on forever
        bool freshPage = out.Pages.back().Items.empty();
        if (y + h > bottom - footerSpace() && !freshPage) {
            endPage();
            startPage();
        }
        place(band, y);
        y += h;
    };

    startPage();
    std::vector<TQRBand*> details, summaries;
    for (auto* band : bands_) {
        if (band->BandType == rbDetail)
            details.push_back(band);
        else if (band->BandType == rbSummary)
            summaries.push_back(band);
    }
    if (DataSet && DataSet->Active()) {
        db::TBookmark mark = DataSet->GetBookmark();
        DataSet->DisableControls();
        rtl::ScopeExit enable([this] { DataSet->EnableControls(); });
        DataSet->First();
        while (!DataSet->Eof()) {
            ++recordNumber_;
            for (auto* band : details)
                printBand(*band);
            DataSet->Next();
        }
        if (DataSet->BookmarkValid(mark))
            DataSet->GotoBookmark(mark);
    } else if (!DataSet) {
        recordNumber_ = 1;
        for (auto* band : details)
            printBand(*band);
    }
    for (auto* band : summaries)
        printBand(*band);
    endPage();
    // The page count stands in each page's texts as a mark until the last page is known.
    const std::string count = std::to_string(out.Pages.size());
    for (auto& p : out.Pages)
        for (auto& item : p.Items)
            for (size_t at = item.Text.find(kPageCountMark); at != std::string::npos;
                 at = item.Text.find(kPageCountMark, at + count.size()))
                item.Text.replace(at, std::string(kPageCountMark).size(), count);
    return out;
}

} // namespace report
