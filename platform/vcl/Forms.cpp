#include "platform/vcl/Forms.h"

#include <algorithm>

#include "platform/serial/CPort.h"
#include "platform/vcl/ActnList.h"
#include "platform/vcl/Backend.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Layout.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclConsts.h"

namespace vcl {

namespace {
constexpr std::string_view kPositionNames[] = {"poDesigned",        "poDefault",        "poDefaultPosOnly",
                                               "poDefaultSizeOnly", "poScreenCenter",   "poDesktopCenter",
                                               "poMainFormCenter",  "poOwnerFormCenter"};
constexpr std::string_view kBorderNames[] = {"bsNone",   "bsSingle",     "bsSizeable",
                                             "bsDialog", "bsToolWindow", "bsSizeToolWin"};
constexpr std::string_view kBorderIconNames[] = {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"};
constexpr std::string_view kWindowStateNames[] = {"wsNormal", "wsMinimized", "wsMaximized"};

// Runs OnDestroy of the forms and data modules a component owns, while they are still whole.
void DestroyingOwned(TComponent* owner) {
    // A form's OnDestroy may free another form of the same owner (a window freeing its child windows).
    const std::vector<TComponent*> owned = owner->Components();
    for (TComponent* c : owned) {
        const auto& now = owner->Components();
        if (std::find(now.begin(), now.end(), c) == now.end())
            continue;
        if (auto* f = dynamic_cast<TCustomForm*>(c))
            f->BeforeDestruction();
        else if (auto* d = dynamic_cast<TDataModule*>(c))
            d->BeforeDestruction();
    }
}

// Made by StartUp and freed by ShutDown, never at load.
std::unique_ptr<TApplication>& OwnedApplication() {
    static std::unique_ptr<TApplication> application;
    return application;
}
std::unique_ptr<TScreen>& OwnedScreen() {
    static std::unique_ptr<TScreen> screen;
    return screen;
}
} // namespace

TApplication* Application = nullptr;
TScreen* Screen = nullptr;

void StartUp() {
    if (OwnedApplication())
        return;
    OwnedScreen() = std::make_unique<TScreen>();
    Screen = OwnedScreen().get();
    OwnedApplication() = std::make_unique<TApplication>();
    Application = OwnedApplication().get();
    // What a serial port's reading thread reads reaches its handlers on this thread.
    serial::SetEventQueue(
        [app = Application](std::function<void()> call) { app->QueueCall(std::move(call)); });
}

void ShutDown() {
    if (!OwnedApplication())
        return;
    OwnedApplication()->DestroyForms();
    serial::SetEventQueue({});
    OwnedApplication().reset();
    Application = nullptr;
    OwnedScreen().reset();
    Screen = nullptr;
}

// ---- TCustomForm

TCustomForm::TCustomForm(TComponent* AOwner)
    : TWinControl(AOwner), ActiveControl(this, "ActiveControl", nullptr),
      KeyPreview(this, "KeyPreview", false), Position(this, "Position", poDesigned),
      BorderStyle(this, "BorderStyle", bsSizeable),
      BorderIcons(this, "BorderIcons", TBorderIcons{biSystemMenu, biMinimize, biMaximize}),
      WindowState(this, "WindowState", wsNormal), ModalResult(this, "ModalResult", mrNone),
      Menu(this, "Menu", nullptr) {
    Visible.Store(false);
    Width = 640;
    Height = 480;
    ActiveControl.SetSetter([this](TWinControl* const& c) {
        if (c && (c == this || GetParentForm(c) != this || (Visible && !c->CanFocus())))
            throw EInvalidOperation(consts::Fmt(consts::SCannotFocus, ComponentLabel(c)));
        FocusControl(c);
    });
}

TCustomForm::~TCustomForm() {
    if (Screen)
        std::erase(Screen->forms_, this);
    ActiveControl.Store(nullptr);
    entered_ = nullptr;
    DestroyingOwned(this);
}

const TPropTable& TCustomForm::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TWinControl::StaticProperties());
        TPropInfo ac;
        ac.Name = "ActiveControl";
        ac.Kind = TPropKind::Component;
        ac.Get = [](const rtl::TComponent& c) {
            auto* a = dynamic_cast<const TCustomForm&>(c).ActiveControl();
            return a ? rtl::Variant(a->Name()) : rtl::Variant();
        };
        ac.Read = ReferenceReader(&TCustomForm::ActiveControl, "ActiveControl");
        t.Add(std::move(ac));
        t.Add("KeyPreview", &TCustomForm::KeyPreview, TPropKind::Boolean, false)
            .Add("Position", &TCustomForm::Position, TPropKind::Enum, 0, kPositionNames)
            .Add("BorderStyle", &TCustomForm::BorderStyle, TPropKind::Enum, 2, kBorderNames)
            .Add("BorderIcons", &TCustomForm::BorderIcons, TPropKind::Set, 7, kBorderIconNames)
            .Add("WindowState", &TCustomForm::WindowState, TPropKind::Enum, 0, kWindowStateNames)
            .Add("ModalResult", &TCustomForm::ModalResult, TPropKind::Integer, 0);
        return t;
    }();
    return table;
}

void TCustomForm::AfterConstruction() {
    if (created_)
        return;
    created_ = true;
    if (OnCreate)
        OnCreate(this);
}

void TCustomForm::BeforeDestruction() {
    if (destroyed_)
        return;
    destroyed_ = true;
    if (Screen)
        std::erase(Screen->forms_, this);
    if (OnDestroy)
        OnDestroy(this);
    DestroyingOwned(this);
}

void TCustomForm::Free() {
    BeforeDestruction();
    delete this;
}

void TCustomForm::Release() {
    if (Application)
        Application->ScheduleRelease(this);
}

void TCustomForm::Show() {
    Visible = true;
    if (!active_)
        Activate();
}

void TCustomForm::Hide() {
    Visible = false;
}

void TCustomForm::Changed(const char* name) {
    TWinControl::Changed(name);
    std::string_view n = name;
    if (n == "Visible") {
        if (Visible) {
            PlaceOnScreen();
            PlaceUnplacedControlsOf(*this);
            if (Screen &&
                std::find(Screen->forms_.begin(), Screen->forms_.end(), this) == Screen->forms_.end())
                Screen->forms_.push_back(this);
            if (OnShow)
                OnShow(this);
            if (Visible)
                Backend().FormShown(*this);
        } else {
            if (active_)
                Deactivate();
            entered_ = nullptr;
            if (Screen)
                std::erase(Screen->forms_, this);
            if (OnHide)
                OnHide(this);
            Backend().FormHidden(*this);
        }
    } else if (n == "Menu") {
        menuWatch_.Watch(Menu());
    }
}

void TCustomForm::PlaceOnScreen() {
    if (!Screen)
        return;
    int areaLeft = 0, areaTop = 0, areaWidth = Screen->Width, areaHeight = Screen->Height;
    const TCustomForm* owner = dynamic_cast<const TCustomForm*>(Owner());
    if (Position == poMainFormCenter && Application && Application->MainForm && Application->MainForm != this)
        owner = Application->MainForm;
    const bool centred = Position == poScreenCenter || Position == poDesktopCenter ||
                         Position == poOwnerFormCenter || Position == poMainFormCenter;
    if (!centred)
        return;
    if ((Position == poOwnerFormCenter || Position == poMainFormCenter) && owner && owner->Visible) {
        areaLeft = owner->Left();
        areaTop = owner->Top();
        areaWidth = owner->Width();
        areaHeight = owner->Height();
    }
    Left = std::max(0, areaLeft + (areaWidth - Width()) / 2);
    Top = std::max(0, areaTop + (areaHeight - Height()) / 2);
}

void TCustomForm::Activate() {
    active_ = true;
    if (Screen) {
        std::erase(Screen->forms_, this);
        Screen->forms_.push_back(this);
    }
    if (OnActivate)
        OnActivate(this);
    if (!Visible)
        return;
    // The first focus of a shown form: the chosen control, else the first in tab order.
    TWinControl* want = ActiveControl();
    if (want && want == entered_)
        return;
    if (!want || !want->CanFocus())
        want = FindNextControl(nullptr, true, true);
    if (!want)
        return;
    ActiveControl.Store(want);
    entered_ = want;
    want->DoEnter();
}

void TCustomForm::Deactivate() {
    active_ = false;
    if (OnDeactivate)
        OnDeactivate(this);
}

void TCustomForm::FocusControl(TWinControl* control) {
    if (control == ActiveControl() && (control == entered_ || !Visible))
        return;
    if (!Visible) {
        ActiveControl.Store(control);
        return;
    }
    TWinControl* old = entered_ ? entered_ : nullptr;
    if (old && old != control) {
        // While its exit runs the old control is being left: a focus change the exit makes is not a
        // second exit of it, and wins over this one.
        entered_ = nullptr;
        try {
            old->DoExit();
        } catch (...) {
            if (!entered_)
                entered_ = old; // a raise keeps the focus on the old control
            throw;
        }
        if (entered_)
            return;
    }
    ActiveControl.Store(control);
    entered_ = control;
    if (control)
        control->DoEnter();
}

bool TCustomForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

TCloseAction TCustomForm::DoClose(TCloseAction initial) {
    TCloseAction action = initial;
    if (OnClose)
        OnClose(this, action);
    return action;
}

void TCustomForm::Close() {
    if (modal_) {
        // A result chosen before the close stays the result of the session.
        if (ModalResult == mrNone)
            ModalResult = mrCancel;
        return;
    }
    if (!CloseQuery())
        return;
    TCloseAction action = DoClose(caHide);
    switch (action) {
    case caNone:
        break;
    case caHide:
        Hide();
        break;
    case caMinimize:
        WindowState = wsMinimized;
        break;
    case caFree:
        Hide();
        Release();
        break;
    }
}

bool TCustomForm::ModalDone() {
    if (!modal_)
        return true;
    if (ModalResult == mrNone)
        return false;
    TCloseAction action = caNone;
    if (CloseQuery())
        action = DoClose(caHide);
    if (action == caNone) {
        ModalResult.Store(mrNone);
        return false;
    }
    if (action == caFree)
        freeAfterModal_ = true;
    return true;
}

TModalResult TCustomForm::ShowModal() {
    if (Visible || modal_)
        throw EInvalidOperation(consts::Fmt(consts::SModalVisible, ComponentLabel(this)));
    AfterConstruction();
    ModalResult.Store(mrNone);
    freeAfterModal_ = false;
    modal_ = true;
    try {
        Show();
        Backend().RunModal(*this);
    } catch (...) {
        modal_ = false;
        Visible.Store(false);
        entered_ = nullptr;
        active_ = false;
        if (Screen)
            std::erase(Screen->forms_, this);
        Backend().FormHidden(*this);
        throw;
    }
    modal_ = false;
    Hide();
    TModalResult result = ModalResult;
    if (freeAfterModal_)
        Release();
    return result;
}

static bool IsDialogButton(TControl* c, bool enter) {
    auto* b = dynamic_cast<TButton*>(c);
    return b && (enter ? b->Default() : b->Cancel()) && b->Showing() && b->EnabledChain();
}

static TButton* FindDialogButton(TWinControl* root, bool enter) {
    for (int i = 0; i < root->ControlCount(); ++i) {
        TControl* c = root->Controls(i);
        if (IsDialogButton(c, enter))
            return static_cast<TButton*>(c);
        if (auto* w = dynamic_cast<TWinControl*>(c))
            if (TButton* b = FindDialogButton(w, enter))
                return b;
    }
    return nullptr;
}

bool TCustomForm::IsShortCut(WORD key, TShiftState shift) {
    TShortCut sc = ShortCut(key, shift);
    if (sc == scNone)
        return false;
    for (TControl* c = ActiveControl() ? static_cast<TControl*>(ActiveControl()) : this; c; c = c->Parent())
        if (c->PopupMenu() && c->PopupMenu()->IsShortCut(sc))
            return true;
    if (Menu() && Menu()->IsShortCut(sc))
        return true;
    for (TComponent* c : Components())
        if (auto* list = dynamic_cast<TActionList*>(c))
            if (list->IsShortCut(sc))
                return true;
    return false;
}

static char32_t CharOfKey(WORD key, TShiftState shift) {
    if (shift.Contains(ssCtrl) || shift.Contains(ssAlt))
        return 0;
    switch (key) {
    case VK_RETURN:
        return U'\r';
    case VK_ESCAPE:
        return 27;
    case VK_BACK:
        return 8;
    case VK_SPACE:
        return U' ';
    default:
        break;
    }
    if (key >= 'A' && key <= 'Z')
        return shift.Contains(ssShift) ? key : key + 32;
    if (key >= '0' && key <= '9')
        return key;
    return 0;
}

void TCustomForm::KeyStroke(WORD key, TShiftState shift) {
    if (IsShortCut(key, shift))
        return;
    TWinControl* target = ActiveControl() ? ActiveControl() : this;
    if (key == VK_TAB && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt)) {
        SelectNext(target == this ? nullptr : target, !shift.Contains(ssShift), true);
        return;
    }
    WORD k = key;
    if (KeyPreview && OnKeyDown)
        OnKeyDown(this, k, shift);
    if (k == 0)
        return;
    if (target != this && target->OnKeyDown)
        target->OnKeyDown(target, k, shift);
    if (k == 0)
        return;
    target->DefaultKeyDown(k, shift);
    if (k == 0)
        return;
    if ((k == VK_RETURN || k == VK_ESCAPE) && !target->WantsReturn()) {
        const bool enter = k == VK_RETURN;
        if (!(enter && dynamic_cast<TButton*>(target)))
            if (TButton* b = FindDialogButton(this, enter)) {
                b->Click();
                return;
            }
    }
    if (char32_t ch = CharOfKey(k, shift))
        KeyChar(ch);
}

void TCustomForm::KeyChar(char32_t ch) {
    TWinControl* target = ActiveControl() ? ActiveControl() : this;
    if (KeyPreview && OnKeyPress)
        OnKeyPress(this, ch);
    if (ch == 0)
        return;
    if (target != this && target->OnKeyPress)
        target->OnKeyPress(target, ch);
    if (ch == 0)
        return;
    target->DefaultKeyPress(ch);
}

// ---- TDataModule

TDataModule::TDataModule(TComponent* AOwner) : TVclComponent(AOwner) {}

TDataModule::~TDataModule() {
    DestroyingOwned(this);
}

void TDataModule::AfterConstruction() {
    if (created_)
        return;
    created_ = true;
    if (OnCreate)
        OnCreate(this);
}

void TDataModule::BeforeDestruction() {
    if (destroyed_)
        return;
    destroyed_ = true;
    if (OnDestroy)
        OnDestroy(this);
    DestroyingOwned(this);
}

void TDataModule::Free() {
    BeforeDestruction();
    delete this;
}

// ---- TApplication

TApplication::TApplication() : TVclComponent(nullptr) {}

TApplication::~TApplication() {
    DestroyForms();
}

void TApplication::DestroyForms() {
    released_.clear();
    DestroyingOwned(this);
    DestroyComponents();
    MainForm = nullptr;
}

void TApplication::HandleException(TObject* Sender) {
    try {
        throw;
    } catch (const EScriptFailure&) {
        throw;
    } catch (const rtl::EAbort&) {
        // The silent abort ends the operation without a word.
    } catch (const rtl::Exception& e) {
        if (OnException)
            OnException(Sender, e);
        else
            ShowException(e);
    } catch (const std::exception& e) {
        rtl::Exception wrapped(e.what());
        if (OnException)
            OnException(Sender, wrapped);
        else
            ShowException(wrapped);
    }
}

void TApplication::ShowException(const rtl::Exception& E) {
    std::string msg = E.Message;
    if (!msg.empty() && msg.back() != '.')
        msg += '.';
    MessageBox(msg, Title, MB_OK | MB_ICONSTOP);
}

int TApplication::MessageBox(const std::string& Text, const std::string& Caption, int Flags) {
    TMessageRequest r;
    r.Text = Text;
    r.Title = Caption;
    switch (Flags & 0xF0) {
    case MB_ICONSTOP:
        r.Kind = mtError;
        break;
    case MB_ICONQUESTION:
        r.Kind = mtConfirmation;
        break;
    case MB_ICONWARNING:
        r.Kind = mtWarning;
        break;
    case MB_ICONINFORMATION:
        r.Kind = mtInformation;
        break;
    default:
        r.Kind = mtCustom;
        break;
    }
    std::vector<TMsgDlgBtn> order;
    switch (Flags & 0x0F) {
    case MB_OKCANCEL:
        order = {mbOK, mbCancel};
        break;
    case MB_ABORTRETRYIGNORE:
        order = {mbAbort, mbRetry, mbIgnore};
        break;
    case MB_YESNOCANCEL:
        order = {mbYes, mbNo, mbCancel};
        break;
    case MB_YESNO:
        order = {mbYes, mbNo};
        break;
    case MB_RETRYCANCEL:
        order = {mbRetry, mbCancel};
        break;
    default:
        order = {mbOK};
        break;
    }
    r.Buttons = {};
    for (auto b : order)
        r.Buttons.Include(b);
    const size_t def = (Flags & MB_DEFBUTTON3) ? 2 : (Flags & MB_DEFBUTTON2) ? 1 : 0;
    r.DefaultResult = ButtonResult(order[std::min(def, order.size() - 1)]);
    return Backend().MessageDialog(r);
}

void TApplication::ProcessMessages() {
    Backend().ProcessMessages();
    RunQueuedCalls();
    FreeReleased();
}

void TApplication::QueueCall(std::function<void()> call) {
    {
        std::lock_guard lock(queuedMutex_);
        queued_.push_back(std::move(call));
    }
    Backend().CallQueued();
}

int TApplication::RunQueuedCalls() {
    std::deque<std::function<void()>> calls;
    {
        std::lock_guard lock(queuedMutex_);
        calls.swap(queued_);
    }
    for (auto& call : calls)
        Input::Run(this, call);
    return static_cast<int>(calls.size());
}

void TApplication::ScheduleRelease(TCustomForm* form) {
    if (std::find(released_.begin(), released_.end(), form) == released_.end()) {
        released_.push_back(form);
        form->FreeNotification(this);
    }
}

void TApplication::FreeReleased() {
    // A form still in its modal session waits until the session is over.
    for (;;) {
        auto it =
            std::find_if(released_.begin(), released_.end(), [](TCustomForm* f) { return !f->Modal(); });
        if (it == released_.end())
            return;
        TCustomForm* f = *it;
        released_.erase(it);
        f->RemoveFreeNotification(this);
        f->Free();
    }
}

void TApplication::Notification(TComponent* component, rtl::TOperation operation) {
    TVclComponent::Notification(component, operation);
    if (operation == rtl::opRemove) {
        std::erase_if(released_, [&](TCustomForm* f) { return static_cast<TComponent*>(f) == component; });
        if (MainForm && static_cast<TComponent*>(MainForm) == component)
            MainForm = nullptr;
    }
}

// ---- TScreen

TScreen::TScreen() : TVclComponent(nullptr), Cursor(this, "Cursor", crDefault) {}

const TPropTable& TScreen::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TVclComponent::StaticProperties());
        t.Add("Cursor", &TScreen::Cursor, TPropKind::Integer, crDefault);
        return t;
    }();
    return table;
}

void TScreen::Changed(const char* name) {
    if (std::string_view(name) == "Cursor")
        Backend().CursorChanged(Cursor);
}

TCustomForm* TScreen::ActiveForm() const {
    return forms_.empty() ? nullptr : forms_.back();
}

TWinControl* TScreen::ActiveControl() const {
    TCustomForm* f = ActiveForm();
    return f ? f->ActiveControl() : nullptr;
}

int TScreen::FormCount() const {
    return static_cast<int>(forms_.size());
}
TCustomForm* TScreen::Forms(int i) const {
    return forms_.at(static_cast<size_t>(i));
}

TCursorGuard::TCursorGuard(TCursor c) : saved_(Screen->Cursor) {
    Screen->Cursor = c;
}
TCursorGuard::~TCursorGuard() {
    Screen->Cursor = saved_;
}

} // namespace vcl
