#include "platform/vcl/ActnList.h"

#include <algorithm>

#include "platform/vcl/Menus.h"

namespace vcl {

TAction::TAction(TComponent* AOwner)
    : TVclComponent(AOwner), Caption(this, "Caption", ""), Enabled(this, "Enabled", true),
      Visible(this, "Visible", true), Checked(this, "Checked", false), ShortCut(this, "ShortCut", scNone),
      Hint(this, "Hint", ""), ActionList(this, "ActionList", nullptr) {
    ActionList.SetSetter([this](TActionList* const& list) {
        if (ActionList())
            std::erase(ActionList()->actions_, this);
        ActionList.Store(list);
        if (list)
            list->actions_.push_back(this);
    });
}

TAction::~TAction() {
    if (ActionList())
        std::erase(ActionList()->actions_, this);
    auto clients = clients_;
    for (TActionClient* c : clients) {
        if (auto* item = dynamic_cast<TMenuItem*>(c))
            item->Action.Store(nullptr);
        else if (auto* ctl = dynamic_cast<TControl*>(c))
            ctl->Action.Store(nullptr);
    }
}

const TPropTable& TAction::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TVclComponent::StaticProperties());
        t.Add("Caption", &TAction::Caption, TPropKind::Text, "")
            .Add("Enabled", &TAction::Enabled, TPropKind::Boolean, true)
            .Add("Visible", &TAction::Visible, TPropKind::Boolean, true)
            .Add("Checked", &TAction::Checked, TPropKind::Boolean, false)
            .Add("Hint", &TAction::Hint, TPropKind::Text, "");
        return t;
    }();
    return table;
}

void TAction::Update() {
    if (OnUpdate)
        OnUpdate(this);
}

bool TAction::Execute() {
    Update();
    if (!Enabled)
        return false;
    if (OnExecute)
        OnExecute(this);
    return true;
}

void TAction::AddClient(TActionClient* c) {
    if (std::find(clients_.begin(), clients_.end(), c) == clients_.end())
        clients_.push_back(c);
}
void TAction::RemoveClient(TActionClient* c) {
    std::erase(clients_, c);
}

void TAction::Changed(const char* name) {
    std::string_view n = name;
    if (n == "ActionList")
        return;
    auto clients = clients_;
    for (TActionClient* c : clients)
        c->ActionChanged(*this);
}

TActionList::TActionList(TComponent* AOwner) : TVclComponent(AOwner) {}

TActionList::~TActionList() {
    for (TAction* a : actions_)
        a->ActionList.Store(nullptr);
}

bool TActionList::IsShortCut(TShortCut sc) {
    if (sc == scNone)
        return false;
    for (TAction* a : actions_) {
        if (a->ShortCut == sc) {
            a->Update();
            if (!a->Enabled)
                return false;
            a->Execute();
            return true;
        }
    }
    return false;
}

} // namespace vcl
