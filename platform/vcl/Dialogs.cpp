#include "platform/vcl/Dialogs.h"

#include "platform/vcl/Backend.h"
#include "platform/vcl/Forms.h"

namespace vcl {

namespace {
const char* const kTypeNames[] = {"mtWarning", "mtError", "mtInformation", "mtConfirmation", "mtCustom"};
const char* const kButtonNames[] = {"mbYes",    "mbNo",  "mbOK",      "mbCancel",   "mbAbort", "mbRetry",
                                    "mbIgnore", "mbAll", "mbNoToAll", "mbYesToAll", "mbHelp",  "mbClose"};
const TModalResult kButtonResults[] = {mrYes,    mrNo,  mrOk,      mrCancel,   mrAbort, mrRetry,
                                       mrIgnore, mrAll, mrNoToAll, mrYesToAll, mrNone,  mrClose};
// The platform's captions of the message dialogs.
std::string TitleOf(TMsgDlgType t) {
    switch (t) {
    case mtWarning:
        return "Warning";
    case mtError:
        return "Error";
    case mtInformation:
        return "Information";
    case mtConfirmation:
        return "Confirm";
    default:
        return Application ? Application->Title : "";
    }
}
} // namespace

std::string MsgDlgTypeName(TMsgDlgType t) {
    return kTypeNames[t];
}

std::string MsgDlgButtonsText(TMsgDlgButtons b) {
    std::string out = "[";
    for (int i = mbYes; i <= mbClose; ++i)
        if (b.Contains(static_cast<TMsgDlgBtn>(i))) {
            if (out.size() > 1)
                out += ",";
            out += kButtonNames[i];
        }
    return out + "]";
}

TModalResult ButtonResult(TMsgDlgBtn b) {
    return kButtonResults[b];
}

void ShowMessage(const std::string& Msg) {
    TMessageRequest r;
    r.Text = Msg;
    r.Title = Application ? Application->Title : "";
    r.Kind = mtCustom;
    r.Buttons = {mbOK};
    r.DefaultResult = mrOk;
    Backend().MessageDialog(r);
}

TModalResult MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx,
                        TMsgDlgBtn DefaultButton) {
    (void)HelpCtx;
    TMessageRequest r;
    r.Text = Msg;
    r.Title = TitleOf(DlgType);
    r.Kind = DlgType;
    r.Buttons = Buttons;
    r.DefaultResult = ButtonResult(DefaultButton);
    return Backend().MessageDialog(r);
}

TModalResult MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx) {
    // The platform's default button: OK, else Yes, else the first one.
    TMsgDlgBtn def = mbOK;
    if (!Buttons.Contains(mbOK)) {
        def = mbYes;
        if (!Buttons.Contains(mbYes))
            for (int i = mbYes; i <= mbClose; ++i)
                if (Buttons.Contains(static_cast<TMsgDlgBtn>(i))) {
                    def = static_cast<TMsgDlgBtn>(i);
                    break;
                }
    }
    return MessageDlg(Msg, DlgType, Buttons, HelpCtx, def);
}

bool InputQuery(const std::string& Caption, const std::string& Prompt, std::string& Value) {
    TInputRequest r{Caption, Prompt, Value};
    if (!Backend().InputQuery(r))
        return false;
    Value = r.Value;
    return true;
}

std::string InputBox(const std::string& Caption, const std::string& Prompt, const std::string& Default) {
    std::string v = Default;
    return InputQuery(Caption, Prompt, v) ? v : Default;
}

bool SelectDirectory(const std::string& Caption, const std::string& Root, std::string& Directory) {
    TFileRequest r;
    r.Kind = TFileDialogKind::Folder;
    r.Title = Caption;
    r.InitialDir = Root;
    r.FileName = Directory;
    if (!Backend().FileDialog(r))
        return false;
    Directory = r.FileName;
    return true;
}

bool TOpenDialog::Execute() {
    TFileRequest r;
    r.Kind = save_ ? TFileDialogKind::Save : TFileDialogKind::Open;
    r.Title = Title;
    r.FileName = FileName;
    r.Filter = Filter;
    r.DefaultExt = DefaultExt;
    r.InitialDir = InitialDir;
    if (!Backend().FileDialog(r))
        return false;
    FileName = r.FileName;
    if (!DefaultExt.empty() && rtl::ExtractFileExt(FileName).empty())
        FileName += "." + DefaultExt;
    return true;
}

bool TPrintDialog::Execute() {
    TPrintRequest r;
    r.Copies = Copies;
    r.PrinterName = PrinterName;
    if (!Backend().PrintDialog(r))
        return false;
    Copies = r.Copies;
    PrinterName = r.PrinterName;
    return true;
}

bool TPrinterSetupDialog::Execute() {
    TPrintRequest r;
    r.Setup = true;
    r.PrinterName = PrinterName;
    if (!Backend().PrintDialog(r))
        return false;
    PrinterName = r.PrinterName;
    return true;
}

} // namespace vcl
