#pragma once
// Main and pop-up menus, their items and shortcut dispatch.
#include <string>
#include <vector>

#include "platform/vcl/Controls.h"

namespace vcl {

class TMenu;

class TMenuItem : public TVclComponent, public TActionClient {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;
    std::string ClassName() const override { return "TMenuItem"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }

    Property<std::string> Caption; // "-" is a separator
    Property<bool> Enabled;
    Property<bool> Visible;
    Property<bool> Checked;
    Property<bool> AutoCheck;
    Property<bool> RadioItem;
    Property<int> GroupIndex;
    Property<TShortCut> ShortCut;
    Property<std::string> Hint;
    Property<int> ImageIndex;
    Property<TAction*> Action;
    TNotifyEvent OnClick;

    // Sub-items (the platform's Items[i]).
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int i) const { return items_.at(static_cast<size_t>(i)); }
    TMenuItem* operator[](int i) const { return Items(i); }
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);
    int IndexOf(const TMenuItem* item) const;
    TMenuItem* Parent() const { return parent_; }
    TMenu* GetParentMenu() const;
    bool IsLine() const { return Caption() == "-"; }

    // Runs the item as a click would: AutoCheck, then OnClick or the action.
    virtual void Click();
    void ActionChanged(const TAction& action) override;

    // The first item of this subtree with the shortcut.
    TMenuItem* FindShortCut(TShortCut sc);

protected:
    void Changed(const char* name) override;

private:
    friend class TMenu;
    rtl::TFreeWatch actionWatch_{[this] { Action.Store(nullptr); }};
    std::vector<TMenuItem*> items_;
    TMenuItem* parent_ = nullptr;
    TMenu* menu_ = nullptr; // set on the root item
};

class TMenu : public TVclComponent {
public:
    explicit TMenu(TComponent* AOwner);
    ~TMenu() override;
    std::string ClassName() const override { return "TMenu"; }
    // The root item; its sub-items are the menu's entries.
    TMenuItem* const Items;
    // Clicks the enabled item with this shortcut; false when none takes it.
    bool IsShortCut(TShortCut sc);
};

class TMainMenu : public TMenu {
public:
    using TMenu::TMenu;
    std::string ClassName() const override { return "TMainMenu"; }
};

class TPopupMenu : public TMenu {
public:
    using TMenu::TMenu;
    std::string ClassName() const override { return "TPopupMenu"; }
    TNotifyEvent OnPopup;
    TComponent* PopupComponent = nullptr;
    // Opens the menu over `component`: OnPopup, then the back end shows its items.
    void Popup(TComponent* component);
    // OnPopup only (the back end already shows the menu, or a test picks an item).
    void DoPopup(TComponent* component);
};

// Creates an item owned by `owner` and adds it under `parent` (a menu's Items or another item).
TMenuItem* NewItem(TComponent* owner, TMenuItem* parent, const std::string& name, const std::string& caption,
                   TShortCut shortCut = scNone);
TMenuItem* NewLine(TComponent* owner, TMenuItem* parent, const std::string& name);

} // namespace vcl
