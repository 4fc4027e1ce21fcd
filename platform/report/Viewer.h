#pragma once
// The report viewer: a control that holds a report's prepared pages and shows one of them at a zoom, with
// the scroll position inside it. The Qt back end draws the page shown from the same pages the PDF device
// draws; the headless one lets tests read them.
#include <string>
#include <vector>

#include "platform/report/Report.h"
#include "platform/vcl/Controls.h"

namespace report {

enum TppZoomSetting { zsPageWidth, zsWholePage, zs100Percent, zsPercentage };

class TppViewer : public vcl::TWinControl {
public:
    // The grey border around the page, and the room a vertical scroll bar takes, in pixels.
    static constexpr int kPageMargin = 10;
    static constexpr int kScrollBarRoom = 18;
    // Pixels per scroll step.
    static constexpr int kScrollStep = 20;

    explicit TppViewer(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TppViewer"; }

    TCustomReport* Report() const { return report_; }
    // Takes the report and prepares its pages (the first page is shown).
    void SetReport(TCustomReport* report);
    // The producer renders the report to the viewer again (the page shown is kept when it still exists).
    void PrintToDevices();
    const TPreparedReport& Pages() const { return pages_; }
    int PageCount() const { return static_cast<int>(pages_.Pages.size()); }
    int AbsolutePageNo() const { return page_; }
    // The page shown, nullptr when there is none.
    const TReportPage* CurrentPage() const;
    const std::string& Status() const { return status_; }

    void FirstPage() { GotoPage(1); }
    void PriorPage() { GotoPage(page_ - 1); }
    void NextPage() { GotoPage(page_ + 1); }
    void LastPage() { GotoPage(PageCount()); }
    // A number outside the pages goes to the nearest one.
    void GotoPage(int page);

    TppZoomSetting ZoomSetting() const { return zoom_; }
    int ZoomPercentage() const;
    void SetZoomSetting(TppZoomSetting zoom);
    void SetZoomPercentage(int percent);
    // Screen pixels per report unit at the zoom chosen.
    double Scale() const;

    // Scrolling in steps of the viewer: vertical 0 (top) to ScrollMax (bottom).
    int ScrollPos() const { return scroll_; }
    int ScrollMax() const;
    int HorzScrollPos() const { return hscroll_; }
    int HorzScrollMax() const;
    void ScrollBy(int steps);
    void HorzScrollBy(int steps);
    void ScrollToTop() { ScrollBy(-scroll_); }
    void ScrollToBottom() { ScrollBy(ScrollMax() - scroll_); }

    // Prints the report through its own printer device.
    void Print();

    vcl::TNotifyEvent OnPageChange;
    vcl::TNotifyEvent OnStatusChange;
    std::vector<std::string> DumpExtra() const override;

private:
    void SetStatus(const std::string& text);
    TCustomReport* report_ = nullptr;
    TPreparedReport pages_;
    int page_ = 0;
    TppZoomSetting zoom_ = zsPageWidth;
    int percent_ = 100;
    int scroll_ = 0, hscroll_ = 0;
    std::string status_;
};

} // namespace report
