#pragma once
// TF_Preview: shows any report of the module on screen with page, zoom and print controls. The viewer holds
// the prepared pages; the Qt back end draws them, the headless one lets tests read them.
#include <functional>
#include <string>

#include "forms/frame/U_Preview.dfm.h"
#include "frame/NumEdit.h"
#include "platform/report/Report.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

enum TppZoomSetting { zsPageWidth, zsWholePage, zs100Percent, zsPercentage };

// The report viewer: the prepared pages, the page shown, the zoom and the scroll position.
class TppViewer : public vcl::TWinControl {
public:
    explicit TppViewer(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TppViewer"; }

    report::TCustomReport* Report() const { return report_; }
    // Takes the report and prepares its pages (the first page is shown).
    void SetReport(report::TCustomReport* report);
    // The producer renders the report to the viewer again (the page shown is kept when it still exists).
    void PrintToDevices();
    const report::TPreparedReport& Pages() const { return pages_; }
    int PageCount() const { return static_cast<int>(pages_.Pages.size()); }
    int AbsolutePageNo() const { return page_; }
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

    // Scrolling in steps of the viewer: vertical 0 (top) to ScrollMax (bottom).
    int ScrollPos() const { return scroll_; }
    int ScrollMax() const;
    int HorzScrollPos() const { return hscroll_; }
    void ScrollBy(int steps);
    void HorzScrollBy(int steps);
    void ScrollToTop() { ScrollBy(-scroll_); }
    void ScrollToBottom() { ScrollBy(ScrollMax() - scroll_); }

    // Prints the report through its own device.
    void Print();

    vcl::TNotifyEvent OnPageChange;
    vcl::TNotifyEvent OnStatusChange;
    std::vector<std::string> DumpExtra() const override;

private:
    double Scale() const;
    void SetStatus(const std::string& text);
    report::TCustomReport* report_ = nullptr;
    report::TPreparedReport pages_;
    int page_ = 0;
    TppZoomSetting zoom_ = zsPageWidth;
    int percent_ = 100;
    int scroll_ = 0, hscroll_ = 0;
    std::string status_;
};

class TF_Preview : public vcl::TForm, public TF_Preview_Components {
public:
    explicit TF_Preview(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Preview"; }

    // Gives the report to the viewer and shows the window modally.
    void Execute(report::TCustomReport* Report);
    bool Executed() const { return executed_; }

    void FormShow(rtl::TObject* Sender);
    void B_SairClick(rtl::TObject* Sender);
    void B_ImprimeClick(rtl::TObject* Sender);
    void B_PrimeiraPaginaClick(rtl::TObject* Sender);
    void B_PaginaAnteriorClick(rtl::TObject* Sender);
    void B_ProximaPaginaClick(rtl::TObject* Sender);
    void B_UltimaPaginaClick(rtl::TObject* Sender);
    void NumEdit1Enter(rtl::TObject* Sender);
    void NumEdit1Exit(rtl::TObject* Sender);
    void NumEdit1KeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void NumEdit1KeyPress(rtl::TObject* Sender, char32_t& Key);
    void AdrockComboBox1Change(rtl::TObject* Sender);
    void ppViewer1PageChange(rtl::TObject* Sender);
    void ppViewer1StatusChange(rtl::TObject* Sender);
    void IrParaPagina1Click(rtl::TObject* Sender);
    void Zoom1Click(rtl::TObject* Sender);

private:
    void GoToTypedPage();
    bool executed_ = false;
};

// Where the preview's print goes when no printer back end is installed: a temporary PDF handed to the
// desktop's printer command, for the installed printer of that name or the system's default.
void ImprimeRelatorioPorArquivo(const report::TPreparedReport& Pages, const std::string& Impressora = {});
