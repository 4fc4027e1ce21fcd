#pragma once
// The one road between the model and a person. A back end shows forms and dialogs, runs modal sessions and
// keeps the clipboard; it reads forms through their property tables and hears changes as a TObserver. User
// input goes into the model through the functions of namespace Input, the same for a headless test and a
// real window, so both take the same road.
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Dialogs.h"

namespace vcl {

class TCustomForm;
class TTimer;
class TMenuItem;
class TCustomCheckBox;
class TRadioButton;
class TCustomComboBox;
class TCustomListBox;
class TCustomRadioGroup;
class TPageControl;
class TTabSheet;
class TDBGrid;
class TDBLookupComboBox;
class TcxGridTableView;
class TcxGridColumn;

struct TMessageRequest {
    std::string Text;
    std::string Title;
    TMsgDlgType Kind = mtInformation;
    TMsgDlgButtons Buttons{mbOK};
    TModalResult DefaultResult = mrNone;
};

struct TInputRequest {
    std::string Caption;
    std::string Prompt;
    std::string Value; // in: the default; out: the typed text
};

enum class TFileDialogKind { Open, Save, Folder };
struct TFileRequest {
    TFileDialogKind Kind = TFileDialogKind::Open;
    std::string Title, FileName, Filter, DefaultExt, InitialDir;
};

struct TPrintRequest {
    bool Setup = false; // printer set-up instead of the print dialog
    int Copies = 1;
    std::string PrinterName;
};

class TBackend {
public:
    virtual ~TBackend() = default;
    virtual void FormShown(TCustomForm& /*form*/) {}
    virtual void FormHidden(TCustomForm& /*form*/) {}
    // Runs the modal session of a shown form; returns once form.ModalDone() answers true.
    virtual void RunModal(TCustomForm& form) = 0;
    virtual TModalResult MessageDialog(const TMessageRequest& request) = 0;
    virtual bool InputQuery(TInputRequest& request) = 0;
    virtual bool FileDialog(TFileRequest& request) = 0;
    virtual bool PrintDialog(TPrintRequest& request) = 0;
    virtual void PopupMenu(TComponent& /*menu*/) {}
    virtual void SetClipboardText(const std::string& text) { clipboard_ = text; }
    virtual std::string ClipboardText() { return clipboard_; }
    virtual void CursorChanged(TCursor /*cursor*/) {}
    virtual void ProcessMessages() {}
    // Called from any thread once Application->QueueCall has queued a call: a back end with an event loop
    // arranges for Application->RunQueuedCalls on its own thread; the headless one waits for a pump.
    virtual void CallQueued() {}
    virtual void TimerChanged(TTimer& /*timer*/) {}

private:
    std::string clipboard_;
};

// The installed back end; without one every interaction raises EInvalidOperation naming it.
TBackend& Backend();
// Installs a back end (not owned); nullptr goes back to none. Answers the previous one.
TBackend* SetBackend(TBackend* backend);

// A failure of the scripted back end: never shown, never swallowed by the application's handler.
class EScriptFailure : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// User input. Each function acts as the person would and, like the message loop, hands an exception
// raised by the handlers to Application->HandleException; afterwards released forms are freed. A control
// the person cannot reach (hidden or disabled) raises EInvalidOperation at once.
namespace Input {
void Click(TControl& control);
void DblClick(TControl& control);
void Focus(TWinControl& control);
// Focuses the control, selects its text and types `text` over it, character by character.
void Type(TWinControl& control, const std::string& text);
// Types at the end of the text without selecting it.
void Append(TWinControl& control, const std::string& text);
// A key stroke to the focused control of the form.
void Key(TCustomForm& form, WORD key, TShiftState shift = {});
// Focuses the control, then the key stroke.
void Key(TWinControl& control, WORD key, TShiftState shift = {});
void Check(TCustomCheckBox& box, bool checked);
void Check(TRadioButton& button);
void Choose(TCustomComboBox& combo, const std::string& itemText);
void Choose(TCustomComboBox& combo, int itemIndex);
void Choose(TCustomListBox& list, int itemIndex);
void Choose(TCustomRadioGroup& group, int itemIndex);
void Choose(TDBLookupComboBox& combo, int listRow);
void SelectTab(TPageControl& pages, TTabSheet& sheet);
// As picking the item from its menu opened just now: a pop-up menu's OnPopup runs first.
void MenuClick(TMenuItem& item);
void Timer(TTimer& timer);
// Grids: row indexes count the rows the grid shows, from 0.
void ClickCell(TDBGrid& grid, int row, int column);
void TitleClick(TDBGrid& grid, int column);
// With Ctrl in `shift` a multi-select view adds the row to its selection (or takes it out); a plain click
// makes the row the selection alone.
void ClickCell(TcxGridTableView& view, int row, TcxGridColumn& column, TShiftState shift = {});
void DblClickCell(TcxGridTableView& view, int row, TcxGridColumn& column);
// The button of a button-edit cell: the row becomes current, then the column's button click runs.
void ClickCellButton(TcxGridTableView& view, int row, TcxGridColumn& column, int buttonIndex = 0);
// Runs `action` as an input event: exceptions to the application, then released forms freed.
void Run(TComponent* sender, const std::function<void()>& action);
} // namespace Input

} // namespace vcl
