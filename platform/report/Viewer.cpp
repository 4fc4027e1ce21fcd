#include "platform/report/Viewer.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/SysUtils.h"

namespace report {

namespace {
// Scroll steps that show `shown` pixels (with the margins) in a window of `room`.
int Steps(double shown, int room) {
    return std::max(
        0, static_cast<int>(std::ceil((shown + 2 * TppViewer::kPageMargin - room) / TppViewer::kScrollStep)));
}
} // namespace

TppViewer::TppViewer(rtl::TComponent* AOwner) : vcl::TWinControl(AOwner) {
    Width = 800;
    Height = 560;
}

void TppViewer::SetStatus(const std::string& text) {
    status_ = text;
    if (OnStatusChange)
        OnStatusChange(this);
}

void TppViewer::SetReport(TCustomReport* report) {
    report_ = report;
    pages_ = {};
    page_ = 0;
    PrintToDevices();
}

void TppViewer::PrintToDevices() {
    if (!report_)
        return;
    SetStatus("Gerando o relatório ...");
    pages_ = report_->Prepare();
    int keep = page_;
    page_ = 0;
    GotoPage(keep < 1 ? 1 : keep);
    SetStatus(rtl::Format("%d página(s)", PageCount()));
}

const TReportPage* TppViewer::CurrentPage() const {
    return page_ < 1 ? nullptr : &pages_.Pages[static_cast<size_t>(page_ - 1)];
}

void TppViewer::GotoPage(int page) {
    int target = PageCount() == 0 ? 0 : std::clamp(page, 1, PageCount());
    if (target == page_)
        return;
    page_ = target;
    scroll_ = 0;
    hscroll_ = 0;
    PropertyChanged("AbsolutePageNo");
    if (OnPageChange)
        OnPageChange(this);
}

int TppViewer::ZoomPercentage() const {
    if (zoom_ == zsPercentage || zoom_ == zs100Percent)
        return zoom_ == zs100Percent ? 100 : percent_;
    return static_cast<int>(std::lround(Scale() * 100));
}

void TppViewer::SetZoomSetting(TppZoomSetting zoom) {
    zoom_ = zoom;
    scroll_ = std::min(scroll_, ScrollMax());
    hscroll_ = std::min(hscroll_, HorzScrollMax());
    PropertyChanged("ZoomSetting");
}

void TppViewer::SetZoomPercentage(int percent) {
    percent_ = std::max(1, percent);
    SetZoomSetting(zsPercentage);
}

double TppViewer::Scale() const {
    const TReportPage* p = CurrentPage();
    if (!p)
        return 1;
    // The page and its margins fit beside the vertical scroll bar.
    const double room = Width() - 2 * kPageMargin - kScrollBarRoom;
    switch (zoom_) {
    case zsPageWidth:
        return p->Width > 0 && room > 0 ? room / p->Width : 1;
    case zsWholePage:
        return p->Height > 0 && p->Width > 0 && room > 0
                   ? std::min((Height() - 2.0 * kPageMargin) / p->Height, room / p->Width)
                   : 1;
    case zs100Percent:
        return 1;
    case zsPercentage:
        return percent_ / 100.0;
    }
    return 1;
}

int TppViewer::ScrollMax() const {
    const TReportPage* p = CurrentPage();
    return p ? Steps(p->Height * Scale(), Height()) : 0;
}

int TppViewer::HorzScrollMax() const {
    const TReportPage* p = CurrentPage();
    return p ? Steps(p->Width * Scale(), Width() - kScrollBarRoom) : 0;
}

void TppViewer::ScrollBy(int steps) {
    scroll_ = std::clamp(scroll_ + steps, 0, ScrollMax());
    PropertyChanged("ScrollPos");
}

void TppViewer::HorzScrollBy(int steps) {
    hscroll_ = std::clamp(hscroll_ + steps, 0, HorzScrollMax());
    PropertyChanged("HorzScrollPos");
}

void TppViewer::Print() {
    if (!report_)
        return;
    report_->DeviceType = "Printer";
    report_->Print();
}

std::vector<std::string> TppViewer::DumpExtra() const {
    std::vector<std::string> out{rtl::Format("Página %d de %d", page_, PageCount())};
    if (const TReportPage* p = CurrentPage())
        for (const auto& t : p->Texts())
            out.push_back("  " + t);
    return out;
}

} // namespace report
