#pragma once
// Forms, data modules, the application object and the screen.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/vcl/Controls.h"

namespace vcl {

class TMainMenu;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum TWindowState { wsNormal, wsMinimized, wsMaximized };

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// Forms are created through CreateForm (or NewForm), so that OnCreate runs once the most derived
// constructor has bound the handlers, and freed with Free()/Release(), so that OnDestroy runs while the
// whole form still exists.
class TCustomForm : public TWinControl {
public:
    explicit TCustomForm(TComponent* AOwner);
    ~TCustomForm() override;
    std::string ClassName() const override { return "TForm"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }

    // Assigning focuses the control (running exit and enter) once the form is shown; nullptr takes the
    // focus away from every control.
    Property<TWinControl*> ActiveControl;
    Property<bool> KeyPreview;
    Property<TPosition> Position;
    Property<TFormBorderStyle> BorderStyle;
    Property<TBorderIcons> BorderIcons;
    Property<TWindowState> WindowState;
    // Setting it during a modal session asks the form to close; the session ends once the close is allowed.
    Property<TModalResult> ModalResult;
    Property<TMainMenu*> Menu;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnDestroy;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    void Show();
    void Hide();
    TModalResult ShowModal();
    void Close();
    // OnCloseQuery's verdict.
    virtual bool CloseQuery();
    // Frees the form once the current event is done.
    void Release();
    // Runs OnDestroy and frees the form now.
    void Free();

    bool Modal() const { return modal_; }
    bool Active() const { return active_; }
    // The back end's modal loop asks this after every event: true once ModalResult is set and the form
    // agreed to close (OnCloseQuery, OnClose); a refusal clears ModalResult and the session goes on.
    bool ModalDone();

    // Focus change with the exit of the old control and the enter of the new one; a handler that raises
    // leaves the focus where it was.
    void FocusControl(TWinControl* control);
    // A key stroke as the person gives it to the focused control: shortcuts, key-down handlers, dialog
    // keys (Tab, the default and cancel buttons), then the character.
    void KeyStroke(WORD key, TShiftState shift);
    // A typed character: the key-press handlers, then the control's default.
    void KeyChar(char32_t ch);
    // Pop-up menus of the focused control and its parents, the main menu, the form's action lists.
    bool IsShortCut(WORD key, TShiftState shift);

    // The platform's construction steps; CreateForm and Free call them.
    void AfterConstruction();
    void BeforeDestruction();
    bool Created() const { return created_; }

protected:
    void Changed(const char* name) override;
    virtual void Activate();
    virtual void Deactivate();

private:
    TCloseAction DoClose(TCloseAction initial);
    // Centred forms get their place when shown, as the platform computes it.
    void PlaceOnScreen();
    bool modal_ = false;
    bool created_ = false;
    bool destroyed_ = false;
    bool active_ = false;
    bool freeAfterModal_ = false;
    TWinControl* entered_ = nullptr; // the control whose OnEnter ran for the current focus
    rtl::TFreeWatch menuWatch_{[this] { Menu.Store(nullptr); }};
};

class TForm : public TCustomForm {
public:
    using TCustomForm::TCustomForm;
    std::string ClassName() const override { return "TForm"; }
};

// A container of non-visual components (queries, …) with creation and destruction handlers.
class TDataModule : public TVclComponent {
public:
    explicit TDataModule(TComponent* AOwner);
    ~TDataModule() override;
    std::string ClassName() const override { return "TDataModule"; }
    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    void AfterConstruction();
    void BeforeDestruction();
    void Free();

private:
    bool created_ = false;
    bool destroyed_ = false;
};

// Messages of Application->MessageBox.
constexpr int MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
              MB_RETRYCANCEL = 0x5, MB_ICONHAND = 0x10, MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10,
              MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30,
              MB_ICONASTERISK = 0x40, MB_ICONINFORMATION = 0x40, MB_DEFBUTTON1 = 0x0, MB_DEFBUTTON2 = 0x100,
              MB_DEFBUTTON3 = 0x200;
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

using TExceptionEvent = std::function<void(TObject* Sender, const rtl::Exception& E)>;

class TApplication : public TVclComponent {
public:
    TApplication();
    ~TApplication() override;
    std::string ClassName() const override { return "TApplication"; }

    std::string Title = "Notas Entrada";
    intptr_t Handle = 1;
    TCustomForm* MainForm = nullptr;
    bool Terminated = false;
    // Every exception that reaches the application, except EAbort.
    TExceptionEvent OnException;

    // Called inside a catch block: routes the exception being handled. EAbort is dropped; an error of the
    // scripted back end is never swallowed.
    void HandleException(TObject* Sender);
    // The default handler: the message in an error box.
    void ShowException(const rtl::Exception& E);
    int MessageBox(const std::string& Text, const std::string& Caption, int Flags = MB_OK);
    // Also runs the calls queued from other threads.
    void ProcessMessages();
    void Terminate() { Terminated = true; }
    // Hands a call from any thread to the user-interface thread: it runs there as an input event, in the
    // order queued, when the messages are processed next (the Qt back end asks for that at once; a headless
    // test pumps them with ProcessMessages).
    void QueueCall(std::function<void()> call);
    // Runs the calls queued so far; answers how many ran.
    int RunQueuedCalls();

    template <class F, class... A> F* CreateForm(F*& reference, A&&... args);

    // Frees the forms that asked for Release.
    void FreeReleased();
    void ScheduleRelease(TCustomForm* form);
    // Frees every form and data module the application owns (end of a test, unload of the module).
    void DestroyForms();

protected:
    void Notification(TComponent* component, rtl::TOperation operation) override;

private:
    std::vector<TCustomForm*> released_;
    std::mutex queuedMutex_;
    std::deque<std::function<void()>> queued_;
};

extern TApplication* Application;

class TScreen : public TVclComponent {
public:
    TScreen();
    std::string ClassName() const override { return "TScreen"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }

    Property<TCursor> Cursor;
    int Width = 1366;
    int Height = 768;
    // The form that last became active, and its focused control.
    TCustomForm* ActiveForm() const;
    TWinControl* ActiveControl() const;
    int FormCount() const;
    TCustomForm* Forms(int i) const;

protected:
    void Changed(const char* name) override;

private:
    friend class TCustomForm;
    std::vector<TCustomForm*> forms_; // shown forms, the active one last
};

extern TScreen* Screen;

// Creates Screen and Application (StartUp) and frees them with their forms
// (ShutDown); both are idempotent.
void StartUp();
void ShutDown();

// Shows the hourglass (or another cursor) for a scope and puts the previous one back, also on error.
class TCursorGuard {
public:
    explicit TCursorGuard(TCursor c = crHourGlass);
    ~TCursorGuard();
    TCursorGuard(const TCursorGuard&) = delete;
    TCursorGuard& operator=(const TCursorGuard&) = delete;

private:
    TCursor saved_;
};

// Creates a form of kind F owned by `owner`, sets `reference` and then runs its creation handler, so
// that what OnCreate creates can already read the reference.
template <class F, class... A> F* CreateForm(TComponent* owner, F*& reference, A&&... args) {
    F* form = rtl::NewOwned<F>(owner, std::forward<A>(args)...);
    reference = form;
    form->AfterConstruction();
    return form;
}

// A form or data module without a global reference.
template <class F, class... A> F* NewForm(TComponent* owner, A&&... args) {
    F* form = rtl::NewOwned<F>(owner, std::forward<A>(args)...);
    form->AfterConstruction();
    return form;
}

template <class F, class... A> F* TApplication::CreateForm(F*& reference, A&&... args) {
    return vcl::CreateForm<F>(this, reference, std::forward<A>(args)...);
}

// Frees a form or data module through Free and clears the reference.
template <class F> void FreeAndNil(F*& p) {
    F* q = p;
    p = nullptr;
    if (q)
        q->Free();
}

// Owns a form for a scope and frees it through Free (its OnDestroy runs) when the scope ends, also after
// an error: the platform's `try … finally Form.Free; end`.
struct TFreeForm {
    template <class F> void operator()(F* form) const { form->Free(); }
};
template <class F> using TFormRef = std::unique_ptr<F, TFreeForm>;
template <class F, class... A> TFormRef<F> MakeForm(TComponent* owner, A&&... args) {
    return TFormRef<F>(NewForm<F>(owner, std::forward<A>(args)...));
}

// A global form reference (F_X) that the scope fills: at the end of the scope the form is freed and the
// reference cleared (FreeAndNil), also after an error.
template <class F> class TGlobalFormRef {
public:
    explicit TGlobalFormRef(F*& reference) : reference_(reference) {}
    ~TGlobalFormRef() { FreeAndNil(reference_); }
    TGlobalFormRef(const TGlobalFormRef&) = delete;
    TGlobalFormRef& operator=(const TGlobalFormRef&) = delete;

private:
    F*& reference_;
};

// An interface reference that releases what implements it: a form through Free (its OnDestroy runs),
// anything else by delete. `edoc.reset()` is the platform's `edoc := nil`.
struct TReleaseInterface {
    template <class I> void operator()(I* p) const {
        if (auto* f = dynamic_cast<TCustomForm*>(p))
            f->Free();
        else if (auto* d = dynamic_cast<TDataModule*>(p))
            d->Free();
        else
            delete p;
    }
};
template <class I> using TInterfaceRef = std::unique_ptr<I, TReleaseInterface>;

} // namespace vcl
