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
            out.push_back(item.Mark.empty() ? item.Text : item.Mark + " " + item.Text);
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

void TQRCheckBox::Print(TQuickRep&, TReportPage& page, double bandLeft, double bandTop) {
    const double side = std::min(Height, 11.0);
    const double boxLeft = bandLeft + Left;
    const double boxTop = bandTop + Top + (Height - side) / 2;
    TPageItem box;
    box.Kind = TItemKind::Rectangle;
    box.Left = boxLeft;
    box.Top = boxTop;
    box.Width = side;
    box.Height = side;
    page.Items.push_back(box);
    if (Checked) {
        const double inset = side / 5;
        TPageItem stroke;
        stroke.Kind = TItemKind::Line;
        stroke.Left = boxLeft + inset;
        stroke.Top = boxTop + inset;
        stroke.Width = side - 2 * inset;
        stroke.Height = side - 2 * inset;
        page.Items.push_back(stroke);
        stroke.Top = boxTop + side - inset;
        stroke.Height = -stroke.Height;
        page.Items.push_back(stroke);
    }
    TPageItem caption;
    caption.Kind = TItemKind::Text;
    caption.Left = boxLeft + side + 4;
    caption.Top = bandTop + Top;
    caption.Width = std::max(0.0, Width - side - 4);
    caption.Height = Height;
    caption.Text = Caption;
    caption.Font = Font;
    caption.Mark = Checked ? "[X]" : "[ ]";
    page.Items.push_back(std::move(caption));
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

TQRGroup::TQRGroup(rtl::TComponent* AOwner) : TQRBand(AOwner) {
    BandType = rbGroupHeader;
}

TQRSubDetail::TQRSubDetail(rtl::TComponent* AOwner) : TQRBand(AOwner) {
    BandType = rbSubDetail;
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
    const bool screen = rtl::SameText(DeviceType, "Screen");
    if (!screen && !rtl::SameText(DeviceType, "Printer"))
        throw rtl::Exception(rtl::Format(texts::kUnknownDevice, DeviceType));
    PrintPreparedReport(Prepare(), {screen, screen ? std::string() : PrinterName});
}

void PrintPreparedReport(const TPreparedReport& report, const TPrintTarget& target) {
    if (!PrintHandler())
        throw rtl::Exception(texts::kNoPrinter);
    PrintHandler()(report, target);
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

bool Wants(TQRBand* band) {
    if (!band || !band->Enabled)
        return false;
    bool print = true;
    if (band->BeforePrint)
        band->BeforePrint(band, print);
    return print;
}

// The value of each group's field at the current record, as text.
std::vector<std::string> GroupKeys(db::TDataSet& data, const std::vector<TQRGroup*>& groups) {
    std::vector<std::string> keys;
    for (auto* g : groups)
        keys.push_back(g->Expression.empty() ? std::string() : data.FieldByName(g->Expression)->AsString());
    return keys;
}

// The first group whose key differs between two records; groups.size() when none does.
size_t FirstBreak(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    size_t g = 0;
    while (g < a.size() && a[g] == b[g])
        ++g;
    return g;
}

} // namespace

// Lays a report out into pages; a sub-report is laid out by the same layout, on the same pages.
class TReportLayout {
public:
    explicit TReportLayout(TQuickRep& main)
        : main_(main), left_(MmToUnits(main.Page.LeftMarginMm)), top_(MmToUnits(main.Page.TopMarginMm)),
          bottom_(main.Page.HeightUnits() - MmToUnits(main.Page.BottomMarginMm)),
          footer_(main.BandOfType(rbPageFooter)) {}

    TPreparedReport Run() {
        out_.Title = main_.ReportTitle;
        main_.pageNumber_ = 0;
        main_.recordNumber_ = 0;
        bool go = true;
        if (main_.BeforePrint)
            main_.BeforePrint(&main_, go);
        if (!go)
            return std::move(out_);
        StartPage();
        Body(main_);
        EndPage();
        // The page count stands in each page's texts as a mark until the last page is known.
        const std::string count = std::to_string(out_.Pages.size());
        for (auto& p : out_.Pages)
            for (auto& item : p.Items)
                for (size_t at = item.Text.find(kPageCountMark); at != std::string::npos;
                     at = item.Text.find(kPageCountMark, at + count.size()))
                    item.Text.replace(at, std::string(kPageCountMark).size(), count);
        return std::move(out_);
    }

private:
    void Place(TQuickRep& rep, TQRBand& band, double at) {
        rep.pageNumber_ = main_.pageNumber_;
        for (auto* item : band.Items())
            if (item->Enabled)
                item->Print(rep, out_.Pages.back(), left_, at);
    }
    double FooterSpace() const { return footer_ && footer_->Enabled ? footer_->Height : 0.0; }
    void EndPage() {
        if (Wants(footer_))
            Place(main_, *footer_, bottom_ - footer_->Height);
    }
    void StartPage() {
        out_.Pages.push_back({main_.Page.WidthUnits(), main_.Page.HeightUnits(), {}});
        ++main_.pageNumber_;
        y_ = top_;
        bodyOnPage_ = false;
        for (TQRBandType t : {rbPageHeader, rbTitle, rbColumnHeader}) {
            if (t == rbTitle && main_.pageNumber_ != 1)
                continue;
            for (auto* band : main_.bands_)
                if (band->BandType == t && Wants(band)) {
                    Place(main_, *band, y_);
                    y_ += BandHeight(main_, *band);
                }
        }
    }
    void PrintBand(TQuickRep& rep, TQRBand* band) {
        if (!Wants(band))
            return;
        double h = BandHeight(rep, *band);
        // a band taller than a fresh page is placed anyway rather than moving on forever
        bool freshPage = out_.Pages.back().Items.empty();
        auto* group = dynamic_cast<TQRGroup*>(band);
        if ((y_ + h > bottom_ - FooterSpace() && !freshPage) ||
            (group && group->ForceNewPage && bodyOnPage_)) {
            EndPage();
            StartPage();
        }
        Place(rep, *band, y_);
        y_ += h;
        // Headers of nested groups that break together stay on one page: only what follows them is body.
        if (!group)
            bodyOnPage_ = true;
        if (auto* sub = dynamic_cast<TQRSubDetail*>(band); sub && sub->SubReport)
            SubReport(*sub->SubReport);
    }

    void SubReport(TQuickRep& sub) {
        if (std::find(open_.begin(), open_.end(), &sub) != open_.end())
            throw rtl::Exception(rtl::Format(texts::kSubReportLoop, sub.Name()));
        bool go = true;
        if (sub.BeforePrint)
            sub.BeforePrint(&sub, go);
        if (!go)
            return;
        sub.recordNumber_ = 0;
        for (TQRBandType t : {rbTitle, rbColumnHeader})
            for (auto* band : sub.bands_)
                if (band->BandType == t)
                    PrintBand(sub, band);
        Body(sub);
    }

    // The records of a report within their groups, then its summary.
    void Body(TQuickRep& rep) {
        open_.push_back(&rep);
        rtl::ScopeExit close([this] { open_.pop_back(); });
        std::vector<TQRBand*> records, summaries;
        std::vector<TQRGroup*> groups;
        for (auto* band : rep.bands_) {
            if (band->BandType == rbDetail || band->BandType == rbSubDetail)
                records.push_back(band);
            else if (band->BandType == rbSummary)
                summaries.push_back(band);
            else if (auto* g = dynamic_cast<TQRGroup*>(band); g && band->BandType == rbGroupHeader)
                groups.push_back(g);
        }
        auto record = [&](size_t firstHeader, size_t firstFooter) {
            ++rep.recordNumber_;
            for (size_t g = firstHeader; g < groups.size(); ++g)
                PrintBand(rep, groups[g]);
            for (auto* band : records)
                PrintBand(rep, band);
            for (size_t g = groups.size(); g-- > firstFooter;)
                if (groups[g]->FooterBand)
                    PrintBand(rep, groups[g]->FooterBand);
        };
        db::TDataSet* data = rep.DataSet;
        // a dataset that an enclosing report walks stays on its current record
        if (!data || std::find(walking_.begin(), walking_.end(), data) != walking_.end()) {
            record(0, 0);
        } else if (data->Active()) {
            walking_.push_back(data);
            rtl::ScopeExit walked([this] { walking_.pop_back(); });
            db::TBookmark mark = data->GetBookmark();
            data->DisableControls();
            rtl::ScopeExit enable([data] { data->EnableControls(); });
            // The group keys of every record first: a footer prints after its group's last record, which
            // only the next record tells.
            std::vector<std::vector<std::string>> keys;
            if (!groups.empty())
                for (data->First(); !data->Eof(); data->Next())
                    keys.push_back(GroupKeys(*data, groups));
            size_t i = 0;
            for (data->First(); !data->Eof(); data->Next(), ++i) {
                const bool grouped = !groups.empty();
                const size_t header = !grouped || i == 0 ? 0 : FirstBreak(keys[i - 1], keys[i]);
                const size_t footer = !grouped || i + 1 >= keys.size() ? 0 : FirstBreak(keys[i], keys[i + 1]);
                record(header, footer);
            }
            if (data->BookmarkValid(mark))
                data->GotoBookmark(mark);
        }
        for (auto* band : summaries)
            PrintBand(rep, band);
    }

    TQuickRep& main_;
    TPreparedReport out_;
    const double left_, top_, bottom_;
    TQRBand* footer_;
    double y_ = 0;
    bool bodyOnPage_ = false; // a band beyond the page's headers and group headers
    std::vector<TQuickRep*> open_;
    std::vector<db::TDataSet*> walking_;
};

TPreparedReport TQuickRep::Prepare() {
    return TReportLayout(*this).Run();
}

} // namespace report
