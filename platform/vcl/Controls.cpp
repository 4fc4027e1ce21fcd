#include "platform/vcl/Controls.h"

#include <algorithm>
#include <cctype>

#include "platform/vcl/ActnList.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/VclConsts.h"

namespace vcl {

namespace {
std::vector<TObserver*>& Observers() {
    static std::vector<TObserver*> list;
    return list;
}

// Observers may unregister while being told; work on a copy.
template <class F> void Tell(F&& f) {
    auto copy = Observers();
    for (TObserver* o : copy)
        if (std::find(Observers().begin(), Observers().end(), o) != Observers().end())
            f(*o);
}
} // namespace

void AddObserver(TObserver* o) {
    if (std::find(Observers().begin(), Observers().end(), o) == Observers().end())
        Observers().push_back(o);
}
void RemoveObserver(TObserver* o) {
    std::erase(Observers(), o);
}

// ---- property tables

const TPropInfo* TPropTable::Find(std::string_view name) const {
    for (auto it = props_.rbegin(); it != props_.rend(); ++it)
        if (rtl::SameText(it->Name, name))
            return &*it;
    return base_ ? base_->Find(name) : nullptr;
}

std::vector<const TPropInfo*> TPropTable::All() const {
    std::vector<const TPropInfo*> out = base_ ? base_->All() : std::vector<const TPropInfo*>{};
    for (const auto& p : props_) {
        auto same = std::find_if(out.begin(), out.end(),
                                 [&](const TPropInfo* q) { return rtl::SameText(q->Name, p.Name); });
        if (same != out.end())
            *same = &p;
        else
            out.push_back(&p);
    }
    return out;
}

// ---- components

std::string ComponentLabel(const TComponent* c) {
    if (!c)
        return "(none)";
    if (c->Name().empty())
        return c->ClassName();
    return c->Name() + ": " + c->ClassName();
}

TVclComponent::TVclComponent(TComponent* AOwner) : TComponent(AOwner) {}

TVclComponent::~TVclComponent() {
    Tell([&](TObserver& o) { o.ComponentDestroying(*this); });
}

const TPropTable& TVclComponent::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t;
        TPropInfo name;
        name.Name = "Name";
        name.Kind = TPropKind::Text;
        name.Get = [](const rtl::TComponent& c) { return rtl::Variant(c.Name()); };
        name.Default = rtl::Variant("");
        t.Add(std::move(name));
        TPropInfo tag;
        tag.Name = "Tag";
        tag.Kind = TPropKind::Integer;
        tag.Get = [](const rtl::TComponent& c) { return rtl::Variant(static_cast<long long>(c.Tag)); };
        tag.Set = [](rtl::TComponent& c, const rtl::Variant& v) {
            c.Tag = static_cast<intptr_t>(v.AsInteger());
        };
        tag.Default = rtl::Variant(0);
        t.Add(std::move(tag));
        return t;
    }();
    return table;
}

void TVclComponent::PropertyChanged(const char* name) {
    Changed(name);
    Tell([&](TObserver& o) { o.PropertyChanged(*this, name); });
}

void TVclComponent::NotifyStructure() {
    Tell([&](TObserver& o) { o.StructureChanged(*this); });
}

rtl::Variant TVclComponent::GetProp(const std::string& name) const {
    const TPropInfo* p = PublishedProperties().Find(name);
    if (!p)
        throw EPropertyError(consts::Fmt(consts::SNoProperty, ComponentLabel(this), name));
    return p->Get(*this);
}

void TVclComponent::SetProp(const std::string& name, const rtl::Variant& value) {
    const TPropInfo* p = PublishedProperties().Find(name);
    if (!p)
        throw EPropertyError(consts::Fmt(consts::SNoProperty, ComponentLabel(this), name));
    if (!p->Set)
        throw EPropertyError(consts::Fmt(consts::SPropertyReadOnly, name, ComponentLabel(this)));
    p->Set(*this, value);
}

// ---- shortcuts

namespace {
struct KeyName {
    WORD key;
    const char* name;
};
constexpr KeyName kKeyNames[] = {
    {VK_BACK, "BkSp"},  {VK_TAB, "Tab"},     {VK_ESCAPE, "Esc"}, {VK_RETURN, "Enter"}, {VK_SPACE, "Space"},
    {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"},   {VK_END, "End"},    {VK_HOME, "Home"},    {VK_LEFT, "Left"},
    {VK_UP, "Up"},      {VK_RIGHT, "Right"}, {VK_DOWN, "Down"},  {VK_INSERT, "Ins"},   {VK_DELETE, "Del"},
};
} // namespace

TShortCut ShortCut(WORD key, TShiftState shift) {
    if (key & 0xFF00)
        return scNone;
    TShortCut sc = key;
    if (shift.Contains(ssShift))
        sc |= scShift;
    if (shift.Contains(ssCtrl))
        sc |= scCtrl;
    if (shift.Contains(ssAlt))
        sc |= scAlt;
    return sc;
}

void ShortCutToKey(TShortCut sc, WORD& key, TShiftState& shift) {
    key = sc & 0xFF;
    shift = {};
    if (sc & scShift)
        shift.Include(ssShift);
    if (sc & scCtrl)
        shift.Include(ssCtrl);
    if (sc & scAlt)
        shift.Include(ssAlt);
}

static std::string KeyToText(WORD key) {
    for (const auto& k : kKeyNames)
        if (k.key == key)
            return k.name;
    if (key >= VK_F1 && key <= VK_F12)
        return "F" + std::to_string(key - VK_F1 + 1);
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return std::string(1, static_cast<char>(key));
    return "";
}

std::string ShortCutToText(TShortCut sc) {
    std::string name = KeyToText(sc & 0xFF);
    if (name.empty())
        return "";
    std::string prefix;
    if (sc & scShift)
        prefix += "Shift+";
    if (sc & scCtrl)
        prefix += "Ctrl+";
    if (sc & scAlt)
        prefix += "Alt+";
    return prefix + name;
}

TShortCut TextToShortCut(const std::string& text) {
    std::string rest = text;
    TShortCut mods = 0;
    for (;;) {
        if (rtl::SameText(rest.substr(0, 6), "Shift+")) {
            mods |= scShift;
            rest = rest.substr(6);
        } else if (rtl::SameText(rest.substr(0, 5), "Ctrl+")) {
            mods |= scCtrl;
            rest = rest.substr(5);
        } else if (rtl::SameText(rest.substr(0, 4), "Alt+")) {
            mods |= scAlt;
            rest = rest.substr(4);
        } else {
            break;
        }
    }
    if (rest.empty())
        return scNone;
    for (const auto& k : kKeyNames)
        if (rtl::SameText(rest, k.name))
            return mods | k.key;
    if (rtl::SameText(rest, "Insert"))
        return mods | VK_INSERT;
    if (rtl::SameText(rest, "Delete"))
        return mods | VK_DELETE;
    if (rtl::SameText(rest, "Escape"))
        return mods | VK_ESCAPE;
    if ((rest[0] == 'F' || rest[0] == 'f') && rest.size() > 1) {
        int64_t n = 0;
        if (rtl::TryStrToInt(rest.substr(1), n) && n >= 1 && n <= 12)
            return mods | static_cast<WORD>(VK_F1 + n - 1);
    }
    if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0])))
        return mods | static_cast<WORD>(std::toupper(static_cast<unsigned char>(rest[0])));
    return scNone;
}

// ---- TControl

namespace {
constexpr std::string_view kAlignNames[] = {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};
constexpr std::string_view kFontStyleNames[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
constexpr std::string_view kAnchorNames[] = {"akLeft", "akTop", "akRight", "akBottom"};

TPropInfo FontProp(const char* name, TPropKind kind, rtl::Variant def,
                   std::function<rtl::Variant(const TFont&)> get,
                   std::function<void(TFont&, const rtl::Variant&)> set) {
    TPropInfo p;
    p.Name = name;
    p.Kind = kind;
    p.Default = std::move(def);
    p.Get = [get](const rtl::TComponent& c) { return get(*dynamic_cast<const TControl&>(c).Font); };
    p.Set = [set](rtl::TComponent& c, const rtl::Variant& v) { set(*dynamic_cast<TControl&>(c).Font, v); };
    return p;
}

TPropInfo ComponentProp(const char* name, std::function<const TComponent*(const rtl::TComponent&)> get) {
    TPropInfo p;
    p.Name = name;
    p.Kind = TPropKind::Component;
    p.Get = [get](const rtl::TComponent& c) {
        const TComponent* v = get(c);
        return v ? rtl::Variant(v->Name()) : rtl::Variant();
    };
    return p;
}
} // namespace

TControl::TControl(TComponent* AOwner)
    : TVclComponent(AOwner), Parent(this, "Parent", nullptr), Left(this, "Left", 0), Top(this, "Top", 0),
      Width(this, "Width", 0), Height(this, "Height", 0), Align(this, "Align", alNone),
      Anchors(this, "Anchors", TAnchors{akLeft, akTop}), AutoSize(this, "AutoSize", false),
      Visible(this, "Visible", true), Enabled(this, "Enabled", true), Caption(this, "Caption", ""),
      Hint(this, "Hint", ""), ShowHint(this, "ShowHint", false), Color(this, "Color", clBtnFace),
      ParentColor(this, "ParentColor", false), ParentFont(this, "ParentFont", true),
      Cursor(this, "Cursor", crDefault), PopupMenu(this, "PopupMenu", nullptr),
      Action(this, "Action", nullptr), Font(std::make_unique<TFont>(this)) {
    Action.SetSetter([this](TAction* const& a) {
        if (Action())
            Action()->RemoveClient(this);
        Action.Store(a);
        actionWatch_.Watch(a);
        if (a) {
            a->AddClient(this);
            ActionChanged(*a);
        }
    });
    Parent.SetSetter([this](TWinControl* const& p) {
        if (p == Parent())
            return;
        if (p == this)
            throw EInvalidOperation(std::string(consts::SOwnParent));
        if (Parent())
            Parent()->RemoveControl(this);
        Parent.Store(p);
        if (p)
            p->InsertControl(this);
    });
}

TControl::~TControl() {
    if (Action())
        Action()->RemoveClient(this);
    if (Parent())
        Parent()->RemoveControl(this);
}

const TPropTable& TControl::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TVclComponent::StaticProperties());
        t.Add(ComponentProp("Parent", [](const rtl::TComponent& c) -> const TComponent* {
            return dynamic_cast<const TControl&>(c).Parent();
        }));
        t.Add("Left", &TControl::Left, TPropKind::Integer, 0)
            .Add("Top", &TControl::Top, TPropKind::Integer, 0)
            .Add("Width", &TControl::Width, TPropKind::Integer, 0)
            .Add("Height", &TControl::Height, TPropKind::Integer, 0)
            .Add("Align", &TControl::Align, TPropKind::Enum, 0, kAlignNames)
            .Add("Anchors", &TControl::Anchors, TPropKind::Set, 3, kAnchorNames)
            .Add("AutoSize", &TControl::AutoSize, TPropKind::Boolean, false)
            .Add("Visible", &TControl::Visible, TPropKind::Boolean, true)
            .Add("Enabled", &TControl::Enabled, TPropKind::Boolean, true)
            .Add("Caption", &TControl::Caption, TPropKind::Text, "")
            .Add("Hint", &TControl::Hint, TPropKind::Text, "")
            .Add("ShowHint", &TControl::ShowHint, TPropKind::Boolean, false)
            .Add("Color", &TControl::Color, TPropKind::Color, clBtnFace)
            .Add("ParentColor", &TControl::ParentColor, TPropKind::Boolean, false)
            .Add("ParentFont", &TControl::ParentFont, TPropKind::Boolean, true)
            .Add("Cursor", &TControl::Cursor, TPropKind::Integer, crDefault);
        TPropInfo popup = ComponentProp("PopupMenu", [](const rtl::TComponent& c) -> const TComponent* {
            return dynamic_cast<const TControl&>(c).PopupMenu();
        });
        popup.Read = ReferenceReader(&TControl::PopupMenu, "PopupMenu");
        t.Add(std::move(popup));
        t.Add(FontProp(
            "Font.Color", TPropKind::Color, clWindowText,
            [](const TFont& f) { return rtl::Variant(f.Color()); },
            [](TFont& f, const rtl::Variant& v) { f.Color = static_cast<TColor>(v.AsInteger()); }));
        t.Add(FontProp(
            "Font.Name", TPropKind::Text, "Tahoma", [](const TFont& f) { return rtl::Variant(f.Name()); },
            [](TFont& f, const rtl::Variant& v) { f.Name = v.AsString(); }));
        t.Add(FontProp(
            "Font.Size", TPropKind::Integer, 8, [](const TFont& f) { return rtl::Variant(f.Size()); },
            [](TFont& f, const rtl::Variant& v) { f.Size = static_cast<int>(v.AsInteger()); }));
        TPropInfo style = FontProp(
            "Font.Style", TPropKind::Set, 0,
            [](const TFont& f) { return rtl::Variant(static_cast<long long>(f.Style().Bits())); },
            [](TFont& f, const rtl::Variant& v) {
                f.Style = TFontStyles::FromBits(static_cast<uint32_t>(v.AsInteger()));
            });
        style.EnumNames = kFontStyleNames;
        t.Add(std::move(style));
        return t;
    }();
    return table;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

bool TControl::Showing() const {
    const TControl* c = this;
    while (c) {
        if (!c->Visible)
            return false;
        if (!c->Parent())
            return dynamic_cast<const TCustomForm*>(c) != nullptr;
        c = c->Parent();
    }
    return false;
}

bool TControl::EnabledChain() const {
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Enabled)
            return false;
    return true;
}

void TControl::Click() {
    if (OnClick)
        OnClick(this);
    else if (Action())
        Action()->Execute();
}

void TControl::ActionChanged(const TAction& a) {
    Caption = a.Caption();
    Enabled = a.Enabled();
    Visible = a.Visible();
    Hint = a.Hint();
}

void TControl::DblClick() {
    if (OnDblClick)
        OnDblClick(this);
}

void TControl::AdjustSize() {}

void TControl::Changed(const char* name) {
    std::string_view n = name;
    if (n == "Left" || n == "Top" || n == "Width" || n == "Height" || n == "Visible" || n == "Align") {
        if (Parent() && !Parent()->aligning_) {
            Parent()->Realign();
        }
    } else if (n == "Caption" || n == "Font.Size" || n == "AutoSize") {
        if (AutoSize)
            AdjustSize();
    } else if (n == "PopupMenu") {
        popupWatch_.Watch(PopupMenu());
    }
}

// ---- TWinControl

TWinControl::TWinControl(TComponent* AOwner)
    : TControl(AOwner), TabOrder(this, "TabOrder", -1), TabStop(this, "TabStop", false) {
    TabOrder.SetSetter([this](const int& order) {
        TWinControl* p = Parent();
        if (!p) {
            TabOrder.Store(order);
            return;
        }
        auto& list = p->tabList_;
        std::erase(list, this);
        size_t pos = order < 0 ? list.size() : std::min(static_cast<size_t>(order), list.size());
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(pos), this);
        for (size_t i = 0; i < list.size(); ++i)
            list[i]->TabOrder.Store(static_cast<int>(i));
    });
}

TWinControl::~TWinControl() {
    if (TCustomForm* f = GetParentForm(this); f && f != this && f->ActiveControl() == this)
        f->ActiveControl.Store(nullptr);
    // It leaves its parent's lists while still a windowed control, so that the tab list loses it too (the
    // control's own destructor leaves the rest).
    if (TWinControl* p = Parent())
        p->RemoveControl(this);
    // Children stay with their owner; they only lose their parent.
    auto children = controls_;
    for (TControl* c : children) {
        c->Parent.Store(nullptr);
        RemoveControl(c);
    }
}

const TPropTable& TWinControl::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TControl::StaticProperties());
        t.Add("TabOrder", &TWinControl::TabOrder, TPropKind::Integer, -1)
            .Add("TabStop", &TWinControl::TabStop, TPropKind::Boolean, false);
        return t;
    }();
    return table;
}

bool TWinControl::ContainsControl(const TControl* c) const {
    for (; c; c = c->Parent())
        if (c->Parent() == this)
            return true;
    return false;
}

void TWinControl::InsertControl(TControl* c) {
    controls_.push_back(c);
    if (auto* w = dynamic_cast<TWinControl*>(c)) {
        tabList_.push_back(w);
        w->TabOrder.Store(static_cast<int>(tabList_.size() - 1));
    }
    Realign();
    NotifyStructure();
}

void TWinControl::RemoveControl(TControl* c) {
    std::erase(controls_, c);
    if (auto* w = dynamic_cast<TWinControl*>(c)) {
        std::erase(tabList_, w);
        for (size_t i = 0; i < tabList_.size(); ++i)
            tabList_[i]->TabOrder.Store(static_cast<int>(i));
    }
    if (!Destroying())
        Realign();
    NotifyStructure();
}

bool TWinControl::CanFocus() const {
    TCustomForm* form = GetParentForm(this);
    if (!form)
        return false;
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible || !c->Enabled)
            return false;
    return true;
}

bool TWinControl::Focused() const {
    TCustomForm* form = GetParentForm(this);
    return form && form->ActiveControl() == this;
}

void TWinControl::SetFocus() {
    TCustomForm* form = GetParentForm(this);
    if (form == this) {
        form->FocusControl(nullptr);
        return;
    }
    if (!CanFocus())
        throw EInvalidOperation(consts::Fmt(consts::SCannotFocus, ComponentLabel(this)));
    form->FocusControl(this);
}

std::vector<TWinControl*> TWinControl::TabOrderList() const {
    std::vector<TWinControl*> out;
    for (TWinControl* w : tabList_) {
        out.push_back(w);
        auto inner = w->TabOrderList();
        out.insert(out.end(), inner.begin(), inner.end());
    }
    return out;
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop) const {
    auto list = TabOrderList();
    if (list.empty())
        return nullptr;
    const auto n = static_cast<std::ptrdiff_t>(list.size());
    auto it = std::find(list.begin(), list.end(), current);
    std::ptrdiff_t start = it == list.end() ? (goForward ? n - 1 : 0) : it - list.begin();
    std::ptrdiff_t i = start;
    for (std::ptrdiff_t step = 0; step < n; ++step) {
        i = goForward ? (i + 1) % n : (i - 1 + n) % n;
        TWinControl* c = list[static_cast<size_t>(i)];
        if (c == current)
            break;
        if ((!checkTabStop || c->TabStop) && c->CanFocus())
            return c;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
    if (TWinControl* next = FindNextControl(current, goForward, checkTabStop))
        next->SetFocus();
}

void TWinControl::DoEnter() {
    if (OnEnter)
        OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit)
        OnExit(this);
}

void TWinControl::ApplyAnchors(int dw, int dh) {
    for (TControl* c : controls_) {
        if (c->Align != alNone)
            continue;
        TAnchors a = c->Anchors;
        if (dw != 0 && a.Contains(akRight)) {
            if (a.Contains(akLeft))
                c->Width = std::max(0, c->Width() + dw);
            else
                c->Left = c->Left() + dw;
        }
        if (dh != 0 && a.Contains(akBottom)) {
            if (a.Contains(akTop))
                c->Height = std::max(0, c->Height() + dh);
            else
                c->Top = c->Top() + dh;
        }
    }
}

void TWinControl::Realign() {
    if (aligning_)
        return;
    aligning_ = true;
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{aligning_};
    if (Width() != oldWidth_ || Height() != oldHeight_) {
        if (oldWidth_ != 0 || oldHeight_ != 0)
            ApplyAnchors(Width() - oldWidth_, Height() - oldHeight_);
        oldWidth_ = Width();
        oldHeight_ = Height();
    }
    int left = 0, top = 0, right = Width(), bottom = Height();
    for (TAlign kind : {alTop, alBottom, alLeft, alRight, alClient}) {
        std::vector<TControl*> group;
        for (TControl* c : controls_)
            if (c->Visible && c->Align == kind)
                group.push_back(c);
        std::stable_sort(group.begin(), group.end(),
                         [kind](TControl* a, TControl* b) { return AlignPrecedes(kind, a, b); });
        for (TControl* c : group) {
            const int w = std::max(0, right - left), h = std::max(0, bottom - top);
            switch (kind) {
            case alTop:
                c->SetBounds(left, top, w, c->Height());
                top += c->Height();
                break;
            case alBottom:
                c->SetBounds(left, bottom - c->Height(), w, c->Height());
                bottom -= c->Height();
                break;
            case alLeft:
                c->SetBounds(left, top, c->Width(), h);
                left += c->Width();
                break;
            case alRight:
                c->SetBounds(right - c->Width(), top, c->Width(), h);
                right -= c->Width();
                break;
            default:
                c->SetBounds(left, top, w, h);
                break;
            }
        }
    }
}

void TWinControl::Changed(const char* name) {
    TControl::Changed(name);
    std::string_view n = name;
    if (n == "Width" || n == "Height")
        Realign();
}

TCustomForm* GetParentForm(const TControl* c) {
    while (c && c->Parent())
        c = c->Parent();
    return const_cast<TCustomForm*>(dynamic_cast<const TCustomForm*>(c));
}

bool AlignPrecedes(TAlign kind, const TControl* a, const TControl* b) {
    switch (kind) {
    case alTop:
        return a->Top() < b->Top();
    case alBottom:
        return a->Top() + a->Height() > b->Top() + b->Height();
    case alLeft:
        return a->Left() < b->Left();
    case alRight:
        return a->Left() + a->Width() > b->Left() + b->Width();
    default:
        return false;
    }
}

} // namespace vcl
