/*
 * Shows a report in a modal window with page navigation, zoom and printing. Execute hands the
 * report to the viewer and opens the window; buttons and menu items then act on that viewer. The
 * page number box is the centre of keyboard control: its first focus starts the output to the
 * viewer, its keys scroll and turn pages, and the viewer's page event writes the current page back
 * into it. Zoom changes return the focus there.
 */
#include "frame/U_Preview.h"

#include <filesystem>

#include "frame/U_DURNA_Arquivos.h"
#include "frame/U_DURNA_PastaPrivada.h"
#include "platform/report/PdfCanvas.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/FormReader.h"

namespace {
constexpr int kPageScrollSteps = 10; // Page Up and Page Down
} // namespace

// ---- TF_Preview

void ImprimeRelatorioPorArquivo(const report::TPreparedReport& Pages, const std::string& Impressora) {
    // The time down to the millisecond ("nn" is minutes, "zzz" milliseconds) keeps the names of
    // successive prints apart.
    std::string nome = "Relatorio" + rtl::FormatDateTime("ddmmyyyyhhnnsszzz", rtl::Now()) + ".pdf";
    // A predictable name in the shared temporary folder could be a link planted there.
    std::string caminho = CaminhoDentroDaPasta(PastaPrivadaTemporaria(), nome);
    report::SaveToPdf(Pages, caminho);
    if (!ImprimeArquivo(caminho, Impressora))
        throw rtl::Exception(report::texts::kNoPrinter);
}

TF_Preview::TF_Preview(rtl::TComponent* AOwner) : vcl::TForm(AOwner) {
    vcl::ReadFormResource(*this, TF_Preview_Components::kResourceName, TF_Preview_Components::Fields());

    using namespace vcl;
    // Button and menu entry share one handler for printing and for leaving, so a change there
    // affects both.
    vcl::BindHandlers(
        *this, {
                   {&TF_Preview::OnShow, &TF_Preview::FormShow},
                   {"B_Sair", &vcl::TSpeedButton::OnClick, &TF_Preview::B_SairClick},
                   {"B_Imprime", &vcl::TSpeedButton::OnClick, &TF_Preview::B_ImprimeClick},
                   {"B_PrimeiraPagina", &vcl::TSpeedButton::OnClick, &TF_Preview::B_PrimeiraPaginaClick},
                   {"B_PaginaAnterior", &vcl::TSpeedButton::OnClick, &TF_Preview::B_PaginaAnteriorClick},
                   {"B_ProximaPagina", &vcl::TSpeedButton::OnClick, &TF_Preview::B_ProximaPaginaClick},
                   {"B_UltimaPagina", &vcl::TSpeedButton::OnClick, &TF_Preview::B_UltimaPaginaClick},
                   {"NumEdit1", &TNumEdit::OnEnter, &TF_Preview::NumEdit1Enter},
                   {"NumEdit1", &TNumEdit::OnExit, &TF_Preview::NumEdit1Exit},
                   {"NumEdit1", &TNumEdit::OnKeyDown, &TF_Preview::NumEdit1KeyDown},
                   {"NumEdit1", &TNumEdit::OnKeyPress, &TF_Preview::NumEdit1KeyPress},
                   {"AdrockComboBox1", &vcl::TComboBox::OnChange, &TF_Preview::AdrockComboBox1Change},
                   {"ppViewer1", &report::TppViewer::OnPageChange, &TF_Preview::ppViewer1PageChange},
                   {"ppViewer1", &report::TppViewer::OnStatusChange, &TF_Preview::ppViewer1StatusChange},
                   {"Imprime1", &vcl::TMenuItem::OnClick, &TF_Preview::B_ImprimeClick},
                   {"IrParaPagina1", &vcl::TMenuItem::OnClick, &TF_Preview::IrParaPagina1Click},
                   {"Zoom1", &vcl::TMenuItem::OnClick, &TF_Preview::Zoom1Click},
                   {"Sair1", &vcl::TMenuItem::OnClick, &TF_Preview::B_SairClick},
               });
}

// ShowModal returns only when the window closes, so the report must stay alive until then.
void TF_Preview::Execute(report::TCustomReport* Report) {
    ppViewer1->SetReport(Report);
    ShowModal();
}

void TF_Preview::FormShow(rtl::TObject*) {
    // Makes each showing of the window generate the output again on the first focus of NumEdit1.
    executed_ = false;
    AdrockComboBox1->ItemIndex = 0; // the viewer's own zoom stays as it is
}

void TF_Preview::B_SairClick(rtl::TObject*) {
    Close();
}

void TF_Preview::B_ImprimeClick(rtl::TObject*) {
    if (!ppViewer1->Report())
        return;
    // Without a registered print handler the pages are prepared, saved as a PDF and printed from
    // that file.
    if (!report::HasPrintHandler()) {
        ImprimeRelatorioPorArquivo(ppViewer1->Report()->Prepare());
        return;
    }
    ppViewer1->Print();
}

void TF_Preview::B_PrimeiraPaginaClick(rtl::TObject*) {
    ppViewer1->FirstPage();
}
void TF_Preview::B_PaginaAnteriorClick(rtl::TObject*) {
    ppViewer1->PriorPage();
}
void TF_Preview::B_ProximaPaginaClick(rtl::TObject*) {
    ppViewer1->NextPage();
}
void TF_Preview::B_UltimaPaginaClick(rtl::TObject*) {
    ppViewer1->LastPage();
}

// Focus enters this box many times, after every zoom change for one, but the output is produced
// once per showing. The flag is set after the call, so an exception leaves the next entry free to
// try again.
void TF_Preview::NumEdit1Enter(rtl::TObject*) {
    if (executed_)
        return;
    ppViewer1->PrintToDevices();
    executed_ = true;
}

void TF_Preview::GoToTypedPage() {
    // The cast drops a fraction: 3.7 goes to page 3.
    ppViewer1->GotoPage(static_cast<int>(NumEdit1->Value()));
}

void TF_Preview::NumEdit1Exit(rtl::TObject*) {
    GoToTypedPage();
}

void TF_Preview::NumEdit1KeyPress(rtl::TObject*, char32_t& Key) {
    if (Key == U'\r') {
        GoToTypedPage();
        // Zero marks the key as handled, so the edit does not process Enter as well.
        Key = 0;
    }
}

// Lets the page box drive the viewer while it keeps the focus. Keys not listed return untouched,
// so digits still reach the edit and Enter reaches NumEdit1KeyPress.
void TF_Preview::NumEdit1KeyDown(rtl::TObject*, vcl::WORD& Key, vcl::TShiftState Shift) {
    using namespace vcl;
    report::TppViewer& v = *ppViewer1;
    const bool ctrl = Shift.Contains(ssCtrl);
    switch (Key) {
    case VK_PRIOR:
        // Page Up turns the page only from the very top, landing at the bottom of the previous one
        // so reading continues; at the top of page 1 nothing moves. Page Down mirrors this.
        if (v.ScrollPos() > 0) {
            v.ScrollBy(-kPageScrollSteps);
        } else if (v.AbsolutePageNo() > 1) {
            v.PriorPage();
            v.ScrollToBottom();
        }
        break;
    case VK_NEXT:
        if (v.ScrollPos() < v.ScrollMax()) {
            v.ScrollBy(kPageScrollSteps);
        } else if (v.AbsolutePageNo() < v.PageCount()) {
            v.NextPage();
            v.ScrollToTop();
        }
        break;
    case VK_HOME:
        if (ctrl)
            v.FirstPage();
        else
            v.ScrollToTop();
        break;
    case VK_END:
        if (ctrl)
            v.LastPage();
        else
            v.ScrollToBottom();
        break;
    case VK_UP:
        v.ScrollBy(-1);
        break;
    case VK_DOWN:
        v.ScrollBy(1);
        break;
    case VK_LEFT:
        v.HorzScrollBy(-1);
        break;
    case VK_RIGHT:
        v.HorzScrollBy(1);
        break;
    default:
        return;
    }
    // Reached for every key handled above, even if the view could not move, so the edit does not
    // also act on it.
    Key = 0;
}

void TF_Preview::AdrockComboBox1Change(rtl::TObject*) {
    const int i = AdrockComboBox1->ItemIndex;
    // The first three entries are fixed modes and must keep their positions in the list. Later
    // ones are percentages read from their text: "150%" gives 150, as stoi stops at the first
    // non-digit. Such an entry must begin with a number, otherwise stoi throws.
    if (i == 0)
        ppViewer1->SetZoomSetting(report::zsPageWidth);
    else if (i == 1)
        ppViewer1->SetZoomSetting(report::zsWholePage);
    else if (i == 2)
        ppViewer1->SetZoomSetting(report::zs100Percent);
    else if (i > 2)
        ppViewer1->SetZoomPercentage(std::stoi(AdrockComboBox1->Items->Get(i)));
    // Hands the arrow and page keys back to the viewer; focusing a control that cannot take it
    // would raise an error.
    if (NumEdit1->CanFocus())
        NumEdit1->SetFocus();
}

void TF_Preview::ppViewer1PageChange(rtl::TObject*) {
    // Keeps the box in step with the viewer, so leaving it later goes to the page on screen and
    // not to an older number.
    NumEdit1->SetValue(ppViewer1->AbsolutePageNo());
}

void TF_Preview::ppViewer1StatusChange(rtl::TObject*) {
    L_Status->Caption = ppViewer1->Status();
}

void TF_Preview::IrParaPagina1Click(rtl::TObject*) {
    if (NumEdit1->CanFocus())
        NumEdit1->SetFocus();
}

void TF_Preview::Zoom1Click(rtl::TObject*) {
    if (AdrockComboBox1->CanFocus())
        AdrockComboBox1->SetFocus();
}
