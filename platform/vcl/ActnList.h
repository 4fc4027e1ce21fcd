#pragma once
// Actions: a command with caption, enabled state and shortcut that menu items and buttons follow.
#include <string>
#include <vector>

#include "platform/vcl/Controls.h"

namespace vcl {

class TActionList;

class TAction : public TVclComponent {
public:
    explicit TAction(TComponent* AOwner);
    ~TAction() override;
    std::string ClassName() const override { return "TAction"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }

    Property<std::string> Caption;
    Property<bool> Enabled;
    Property<bool> Visible;
    Property<bool> Checked;
    Property<TShortCut> ShortCut;
    Property<std::string> Hint;
    Property<TActionList*> ActionList;
    TNotifyEvent OnExecute;
    TNotifyEvent OnUpdate;

    // OnUpdate, then OnExecute when enabled; true when it ran.
    bool Execute();
    void Update();

    void AddClient(TActionClient* c);
    void RemoveClient(TActionClient* c);

protected:
    void Changed(const char* name) override;

private:
    std::vector<TActionClient*> clients_;
};

class TActionList : public TVclComponent {
public:
    explicit TActionList(TComponent* AOwner);
    ~TActionList() override;
    std::string ClassName() const override { return "TActionList"; }
    int ActionCount() const { return static_cast<int>(actions_.size()); }
    TAction* Actions(int i) const { return actions_.at(static_cast<size_t>(i)); }
    // Executes the enabled action with this shortcut.
    bool IsShortCut(TShortCut sc);

private:
    friend class TAction;
    std::vector<TAction*> actions_;
};

} // namespace vcl
