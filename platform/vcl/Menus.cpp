#include "platform/vcl/Menus.h"

#include <algorithm>

#include "platform/vcl/ActnList.h"
#include "platform/vcl/Backend.h"
#include "platform/vcl/VclConsts.h"

namespace vcl {

TMenuItem::TMenuItem(TComponent* AOwner)
    : TVclComponent(AOwner), Caption(this, "Caption", ""), Enabled(this, "Enabled", true),
      Visible(this, "Visible", true), Checked(this, "Checked", false), AutoCheck(this, "AutoCheck", false),
      RadioItem(this, "RadioItem", false), GroupIndex(this, "GroupIndex", 0),
      ShortCut(this, "ShortCut", scNone), Hint(this, "Hint", ""), ImageIndex(this, "ImageIndex", -1),
      Action(this, "Action", nullptr) {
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
}

TMenuItem::~TMenuItem() {
    if (Action())
        Action()->RemoveClient(this);
    if (parent_)
        parent_->Remove(this);
    for (TMenuItem* i : items_)
        i->parent_ = nullptr;
}

const TPropTable& TMenuItem::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TVclComponent::StaticProperties());
        t.Add("Caption", &TMenuItem::Caption, TPropKind::Text, "")
            .Add("Enabled", &TMenuItem::Enabled, TPropKind::Boolean, true)
            .Add("Visible", &TMenuItem::Visible, TPropKind::Boolean, true)
            .Add("Checked", &TMenuItem::Checked, TPropKind::Boolean, false)
            .Add("AutoCheck", &TMenuItem::AutoCheck, TPropKind::Boolean, false)
            .Add("RadioItem", &TMenuItem::RadioItem, TPropKind::Boolean, false)
            .Add("GroupIndex", &TMenuItem::GroupIndex, TPropKind::Integer, 0)
            .Add("Hint", &TMenuItem::Hint, TPropKind::Text, "")
            .Add("ImageIndex", &TMenuItem::ImageIndex, TPropKind::Integer, -1);
        TPropInfo sc;
        sc.Name = "ShortCut";
        sc.Kind = TPropKind::ShortCut;
        sc.Default = rtl::Variant(0);
        sc.Get = [](const rtl::TComponent& c) {
            return rtl::Variant(static_cast<int>(dynamic_cast<const TMenuItem&>(c).ShortCut()));
        };
        sc.Set = [](rtl::TComponent& c, const rtl::Variant& v) {
            dynamic_cast<TMenuItem&>(c).ShortCut = static_cast<TShortCut>(v.AsInteger());
        };
        sc.Text = [](const rtl::TComponent& c) {
            return ShortCutToText(dynamic_cast<const TMenuItem&>(c).ShortCut());
        };
        t.Add(std::move(sc));
        return t;
    }();
    return table;
}

void TMenuItem::Add(TMenuItem* item) {
    Insert(Count(), item);
}

void TMenuItem::Insert(int index, TMenuItem* item) {
    if (!item || item == this)
        throw EInvalidOperation(std::string(consts::SInvalidMenuItem));
    if (item->parent_)
        item->parent_->Remove(item);
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
    NotifyStructure();
}

void TMenuItem::Remove(TMenuItem* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end())
        return;
    items_.erase(it);
    item->parent_ = nullptr;
    NotifyStructure();
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

TMenu* TMenuItem::GetParentMenu() const {
    const TMenuItem* i = this;
    while (i->parent_)
        i = i->parent_;
    return i->menu_;
}

void TMenuItem::Click() {
    if (AutoCheck)
        Checked = !Checked;
    if (OnClick)
        OnClick(this);
    else if (Action())
        Action()->Execute();
}

void TMenuItem::ActionChanged(const TAction& a) {
    Caption = a.Caption();
    Enabled = a.Enabled();
    Visible = a.Visible();
    Checked = a.Checked();
    ShortCut = a.ShortCut();
    Hint = a.Hint();
}

TMenuItem* TMenuItem::FindShortCut(TShortCut sc) {
    for (TMenuItem* i : items_) {
        if (i->ShortCut == sc)
            return i;
        if (TMenuItem* found = i->FindShortCut(sc))
            return found;
    }
    return nullptr;
}

void TMenuItem::Changed(const char* name) {
    std::string_view n = name;
    // A checked radio item unchecks the others of its group.
    if (n == "Checked" && Checked && RadioItem && parent_) {
        for (TMenuItem* i : parent_->items_)
            if (i != this && i->RadioItem && i->GroupIndex() == GroupIndex())
                i->Checked = false;
    }
}

TMenu::TMenu(TComponent* AOwner) : TVclComponent(AOwner), Items(new TMenuItem(this)) {
    Items->menu_ = this;
}

TMenu::~TMenu() {
    Items->menu_ = nullptr;
}

bool TMenu::IsShortCut(TShortCut sc) {
    if (sc == scNone)
        return false;
    TMenuItem* item = Items->FindShortCut(sc);
    if (!item)
        return false;
    // A disabled item or one under a disabled parent does not take the key.
    for (TMenuItem* i = item; i && i != Items; i = i->Parent())
        if (!i->Enabled)
            return false;
    item->Click();
    return true;
}

void TPopupMenu::DoPopup(TComponent* component) {
    PopupComponent = component;
    if (OnPopup)
        OnPopup(this);
}

void TPopupMenu::Popup(TComponent* component) {
    DoPopup(component);
    Backend().PopupMenu(*this);
}

TMenuItem* NewItem(TComponent* owner, TMenuItem* parent, const std::string& name, const std::string& caption,
                   TShortCut shortCut) {
    auto* item = new TMenuItem(owner);
    item->SetName(name);
    item->Caption = caption;
    item->ShortCut = shortCut;
    if (parent)
        parent->Add(item);
    return item;
}

TMenuItem* NewLine(TComponent* owner, TMenuItem* parent, const std::string& name) {
    return NewItem(owner, parent, name, "-");
}

} // namespace vcl
