#pragma once
// The control model: components with published properties, controls with geometry and alignment,
// windowed controls with children, tab order, focus and keys.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/Properties.h"

namespace vcl {

using rtl::TComponent;
using rtl::TObject;
using WORD = uint16_t;

enum TShiftStateKind { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateKind>;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
// The character of a key press; 0 after a handler swallowed it.
using TKeyPressEvent = std::function<void(TObject* Sender, char32_t& Key)>;

constexpr WORD VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
               VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36,
               VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46,
               VK_F1 = 112, VK_F2 = 113, VK_F3 = 114, VK_F4 = 115, VK_F5 = 116, VK_F6 = 117, VK_F7 = 118,
               VK_F8 = 119, VK_F9 = 120, VK_F10 = 121, VK_F11 = 122, VK_F12 = 123;

// A shortcut packs a key with its shift state, as menu items store it.
using TShortCut = WORD;
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000, scNone = 0;
TShortCut ShortCut(WORD key, TShiftState shift);
void ShortCutToKey(TShortCut sc, WORD& key, TShiftState& shift);
std::string ShortCutToText(TShortCut sc);          // "Ctrl+S", "Ins", "Alt+Enter", "F9"
TShortCut TextToShortCut(const std::string& text); // 0 for an unknown text

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;

using TCursor = int;
constexpr TCursor crDefault = 0, crArrow = -2, crCross = -3, crIBeam = -4, crHourGlass = -11, crNo = -12,
                  crSQLWait = -17, crHandPoint = -21;

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                       mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrClose = 11;

using rtl::EInvalidOperation;

class TVclComponent;
class TControl;
// Order of siblings aligned to the same side: the one nearer that side goes first.
bool AlignPrecedes(TAlign kind, const TControl* a, const TControl* b);
class TWinControl;
class TCustomForm;
class TPopupMenu;
class TAction;

// A component that follows an action's caption, enabled state, … (menu items, buttons).
class TActionClient {
public:
    virtual void ActionChanged(const TAction& action) = 0;

protected:
    ~TActionClient() = default;
};

// Watches the model: the back end that draws it registers one.
class TObserver {
public:
    virtual ~TObserver() = default;
    virtual void PropertyChanged(TVclComponent& /*c*/, const char* /*name*/) {}
    // A control's children, a menu's items or a grid's rows changed.
    virtual void StructureChanged(TVclComponent& /*c*/) {}
    // Told from the component's destructor: only its address may be used.
    virtual void ComponentDestroying(TVclComponent& /*c*/) {}
};
void AddObserver(TObserver* o);
void RemoveObserver(TObserver* o);

// Base of every component of this layer: a platform component whose published properties notify.
class TVclComponent : public TComponent, public TPropertyHost {
public:
    explicit TVclComponent(TComponent* AOwner);
    ~TVclComponent() override;

    static const TPropTable& StaticProperties();
    virtual const TPropTable& PublishedProperties() const { return StaticProperties(); }

    void PropertyChanged(const char* name) override;
    // What the text dump adds below the component's line (grid rows, pages, …).
    virtual std::vector<std::string> DumpExtra() const { return {}; }
    // Reads or writes a published property by name (raises EPropertyError for an unknown name).
    rtl::Variant GetProp(const std::string& name) const;
    void SetProp(const std::string& name, const rtl::Variant& value);

protected:
    // Side effects of a change, run before the observers hear of it.
    virtual void Changed(const char* /*name*/) {}
    void NotifyStructure();
};

class EPropertyError : public rtl::Exception {
public:
    using rtl::Exception::Exception;
    const char* ClassName() const override { return "EPropertyError"; }
};

// "Name: Class", or "Class" for an unnamed component: how messages and the dump name a component.
std::string ComponentLabel(const TComponent* c);

class TControl : public TVclComponent, public TActionClient {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;
    std::string ClassName() const override { return "TControl"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }

    Property<TWinControl*> Parent;
    Property<int> Left, Top, Width, Height;
    Property<TAlign> Align;
    Property<TAnchors> Anchors;
    Property<bool> AutoSize;
    Property<bool> Visible;
    Property<bool> Enabled;
    Property<std::string> Caption;
    Property<std::string> Hint;
    Property<bool> ShowHint;
    Property<TColor> Color;
    Property<bool> ParentColor;
    Property<bool> ParentFont;
    Property<TCursor> Cursor;
    Property<TPopupMenu*> PopupMenu;
    Property<TAction*> Action;
    const std::unique_ptr<TFont> Font;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return TRect{Left(), Top(), Left() + Width(), Top() + Height()}; }
    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }
    void Show() { Visible = true; }
    void Hide() { Visible = false; }
    // Visible with every parent up to a visible form.
    bool Showing() const;
    // Enabled with every parent.
    bool EnabledChain() const;
    // OnClick, or the action's OnExecute when no OnClick is bound.
    virtual void Click();
    virtual void DblClick();
    void ActionChanged(const TAction& action) override;
    // What the dump and the back end show as the control's text: Caption or, for edits, Text.
    virtual std::string DisplayText() const { return Caption(); }

protected:
    void Changed(const char* name) override;
    virtual void AdjustSize(); // AutoSize: size from the caption
    friend class TWinControl;

private:
    rtl::TFreeWatch actionWatch_{[this] { Action.Store(nullptr); }};
    rtl::TFreeWatch popupWatch_{[this] { PopupMenu.Store(nullptr); }};
};

class TGraphicControl : public TControl {
public:
    using TControl::TControl;
    std::string ClassName() const override { return "TGraphicControl"; }
};

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;
    std::string ClassName() const override { return "TWinControl"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }

    Property<int> TabOrder;
    Property<bool> TabStop;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int i) const { return controls_.at(static_cast<size_t>(i)); }
    bool ContainsControl(const TControl* c) const;

    virtual bool CanFocus() const;
    bool Focused() const;
    // Raises EInvalidOperation when the control cannot take the focus; runs the exit of the control that
    // loses it and the enter of this one.
    void SetFocus();
    // Moves the focus to the next (or previous) control in tab order inside this control, wrapping.
    void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);
    TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop) const;
    // Windowed descendants in tab order, depth first.
    std::vector<TWinControl*> TabOrderList() const;
    // Lays the aligned children out again (the platform does this whenever sizes change).
    void Realign();

    // Focus transitions; a data-aware control writes its field before the exit handler.
    virtual void DoEnter();
    virtual void DoExit();
    // Key handling once the handlers had their turn: edits take characters, grids move, …
    virtual void DefaultKeyDown(WORD& /*key*/, TShiftState /*shift*/) {}
    virtual void DefaultKeyPress(char32_t& /*key*/) {}
    // Whether the control takes Enter/Tab itself instead of the form's dialog keys.
    virtual bool WantsReturn() const { return false; }

protected:
    void Changed(const char* name) override;

private:
    friend class TControl;
    void InsertControl(TControl* c);
    void RemoveControl(TControl* c);
    void ApplyAnchors(int dw, int dh);
    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabList_;
    bool aligning_ = false;
    int oldWidth_ = 0, oldHeight_ = 0;
};

// The form a control sits on (nullptr when it has none).
TCustomForm* GetParentForm(const TControl* c);

// A component created at run time, beside those of the form's resource: owned by the form, named, and
// (for controls) placed on their parent.
template <class T> T* NewComponent(TComponent* owner, const std::string& name) {
    T* c = rtl::NewOwned<T>(owner);
    c->SetName(name);
    return c;
}
template <class T> T* NewControl(TComponent* owner, const std::string& name, TWinControl* parent) {
    T* c = NewComponent<T>(owner, name);
    c->Parent = parent;
    return c;
}

} // namespace vcl
