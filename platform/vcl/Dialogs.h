#pragma once
// Message dialogs, input boxes and the file, folder and print dialogs. Every one goes to the back end.
#include <string>

#include "platform/vcl/Controls.h"

namespace vcl {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};
using TMsgDlgButtons = TSet<TMsgDlgBtn>;
inline constexpr TMsgDlgButtons mbYesNo{mbYes, mbNo};
inline constexpr TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline constexpr TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline constexpr TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

std::string MsgDlgTypeName(TMsgDlgType t);       // "mtWarning", …
std::string MsgDlgButtonsText(TMsgDlgButtons b); // "[mbYes,mbNo]"
// The modal result a button gives (mbYes -> mrYes, …).
TModalResult ButtonResult(TMsgDlgBtn b);

void ShowMessage(const std::string& Msg);
TModalResult MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx = 0);
TModalResult MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx,
                        TMsgDlgBtn DefaultButton);
// The typed text, or Default when the person cancels.
std::string InputBox(const std::string& Caption, const std::string& Prompt, const std::string& Default);
// False when cancelled; Value keeps what was typed otherwise.
bool InputQuery(const std::string& Caption, const std::string& Prompt, std::string& Value);
// Folder choice; false when cancelled.
bool SelectDirectory(const std::string& Caption, const std::string& Root, std::string& Directory);

enum TOpenOption {
    ofReadOnly,
    ofOverwritePrompt,
    ofHideReadOnly,
    ofAllowMultiSelect,
    ofPathMustExist,
    ofFileMustExist,
    ofNoChangeDir,
    ofEnableSizing
};
using TOpenOptions = TSet<TOpenOption>;

class TCommonDialog : public TVclComponent {
public:
    using TVclComponent::TVclComponent;
    std::string ClassName() const override { return "TCommonDialog"; }
    virtual bool Execute() = 0;
};

class TOpenDialog : public TCommonDialog {
public:
    using TCommonDialog::TCommonDialog;
    std::string ClassName() const override { return "TOpenDialog"; }
    std::string FileName, Filter, DefaultExt, InitialDir, Title;
    int FilterIndex = 1;
    TOpenOptions Options{ofHideReadOnly, ofEnableSizing};
    bool Execute() override;

protected:
    bool save_ = false;
};

class TSaveDialog : public TOpenDialog {
public:
    explicit TSaveDialog(TComponent* AOwner) : TOpenDialog(AOwner) { save_ = true; }
    std::string ClassName() const override { return "TSaveDialog"; }
};

class TPrintDialog : public TCommonDialog {
public:
    using TCommonDialog::TCommonDialog;
    std::string ClassName() const override { return "TPrintDialog"; }
    int Copies = 1;
    std::string PrinterName;
    bool Execute() override;
};

class TPrinterSetupDialog : public TCommonDialog {
public:
    using TCommonDialog::TCommonDialog;
    std::string ClassName() const override { return "TPrinterSetupDialog"; }
    std::string PrinterName;
    bool Execute() override;
};

} // namespace vcl
