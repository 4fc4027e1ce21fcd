#pragma once
// TF_Preview: shows any report of the module on screen with page, zoom and print controls around the report
// layer's viewer.
#include <functional>
#include <string>

#include "forms/frame/U_Preview.dfm.h"
#include "frame/NumEdit.h"
#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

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
