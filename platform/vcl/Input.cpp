#include "platform/vcl/Backend.h"

#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclConsts.h"

namespace vcl::Input {

namespace {
// The innermost modal form: while one is open the person can reach nothing else.
TCustomForm* TopModal() {
    for (int i = Screen->FormCount() - 1; i >= 0; --i)
        if (Screen->Forms(i)->Modal())
            return Screen->Forms(i);
    return nullptr;
}

void RequireForm(TCustomForm* form, const TComponent& what) {
    if (!form || !form->Visible)
        throw EInvalidOperation(consts::Fmt(consts::SNotOnShownForm, ComponentLabel(&what)));
    TCustomForm* modal = TopModal();
    if (modal && modal != form)
        throw EInvalidOperation(
            consts::Fmt(consts::SBehindModal, ComponentLabel(&what), ComponentLabel(modal)));
}

void RequireReachable(const TControl& c) {
    RequireForm(GetParentForm(&c), c);
    if (!c.Showing())
        throw EInvalidOperation(consts::Fmt(consts::SNotVisible, ComponentLabel(&c)));
    if (!c.EnabledChain())
        throw EInvalidOperation(consts::Fmt(consts::SDisabled, ComponentLabel(&c)));
}

// The person's click or typing puts the focus into a focusable control first.
void FocusFirst(TControl& c) {
    if (auto* w = dynamic_cast<TWinControl*>(&c); w && w->CanFocus() && !w->Focused())
        GetParentForm(w)->FocusControl(w);
}
} // namespace

void Run(TComponent* sender, const std::function<void()>& action) {
    try {
        action();
    } catch (const EScriptFailure&) {
        throw;
    } catch (...) {
        Application->HandleException(sender);
    }
    Application->FreeReleased();
}

void Click(TControl& control) {
    RequireReachable(control);
    Run(&control, [&] {
        FocusFirst(control);
        if (auto* box = dynamic_cast<TCustomCheckBox*>(&control))
            box->Toggle();
        else if (auto* radio = dynamic_cast<TRadioButton*>(&control))
            radio->Checked = true;
        else
            control.Click();
    });
}

void DblClick(TControl& control) {
    RequireReachable(control);
    Run(&control, [&] {
        FocusFirst(control);
        control.DblClick();
    });
}

void Focus(TWinControl& control) {
    RequireReachable(control);
    Run(&control, [&] { control.SetFocus(); });
}

static void TypeChars(TWinControl& control, const std::string& text, bool replace) {
    RequireReachable(control);
    Run(&control, [&] {
        control.SetFocus();
        if (auto* e = dynamic_cast<TCustomEdit*>(&control)) {
            if (replace)
                e->SelectAll();
            else
                e->SelectNone();
        }
        TCustomForm* form = GetParentForm(&control);
        for (char32_t ch : rtl::Utf8ToCodePoints(text)) {
            if (ch == U'\n')
                form->KeyStroke(VK_RETURN, {});
            else
                form->KeyChar(ch);
        }
    });
}

void Type(TWinControl& control, const std::string& text) {
    TypeChars(control, text, true);
}
void Append(TWinControl& control, const std::string& text) {
    TypeChars(control, text, false);
}

void Key(TCustomForm& form, WORD key, TShiftState shift) {
    RequireForm(&form, form);
    Run(&form, [&] { form.KeyStroke(key, shift); });
}

void Key(TWinControl& control, WORD key, TShiftState shift) {
    RequireReachable(control);
    TCustomForm* form = GetParentForm(&control);
    Run(&control, [&] {
        control.SetFocus();
        form->KeyStroke(key, shift);
    });
}

void Check(TCustomCheckBox& box, bool checked) {
    RequireReachable(box);
    Run(&box, [&] {
        FocusFirst(box);
        for (int i = 0; i < 3 && box.Checked != checked; ++i)
            box.Toggle();
    });
}

void Check(TRadioButton& button) {
    RequireReachable(button);
    Run(&button, [&] {
        FocusFirst(button);
        button.Checked = true;
    });
}

void Choose(TCustomComboBox& combo, const std::string& itemText) {
    const int i = combo.Items->IndexOf(itemText);
    if (i < 0)
        throw EInvalidOperation(consts::Fmt(consts::SNotAnItem, itemText, ComponentLabel(&combo)));
    Choose(combo, i);
}

void Choose(TCustomComboBox& combo, int itemIndex) {
    RequireReachable(combo);
    if (combo.ReadOnly)
        throw EInvalidOperation(consts::Fmt(consts::SReadOnly, ComponentLabel(&combo)));
    Run(&combo, [&] {
        FocusFirst(combo);
        combo.Choose(itemIndex);
    });
}

void Choose(TCustomListBox& list, int itemIndex) {
    RequireReachable(list);
    Run(&list, [&] {
        FocusFirst(list);
        list.Choose(itemIndex);
    });
}

void Choose(TCustomRadioGroup& group, int itemIndex) {
    RequireReachable(group);
    // A disabled button takes no click.
    if (!group.ItemEnabled(itemIndex))
        throw EInvalidOperation("Item " + std::to_string(itemIndex) + " of " + ComponentLabel(&group) +
                                " is disabled");
    Run(&group, [&] {
        FocusFirst(group);
        group.Choose(itemIndex);
    });
}

void SelectTab(TPageControl& pages, TTabSheet& sheet) {
    RequireReachable(pages);
    if (!sheet.TabVisible)
        throw EInvalidOperation(consts::Fmt(consts::STabHidden, ComponentLabel(&sheet)));
    Run(&pages, [&] { pages.ChooseTab(&sheet); });
}

void MenuClick(TMenuItem& item) {
    for (TMenuItem* i = &item; i && i->Parent(); i = i->Parent()) {
        if (!i->Visible)
            throw EInvalidOperation(consts::Fmt(consts::SNotVisible, ComponentLabel(i)));
        if (!i->Enabled)
            throw EInvalidOperation(consts::Fmt(consts::SDisabled, ComponentLabel(i)));
    }
    Run(&item, [&] {
        if (auto* popup = dynamic_cast<TPopupMenu*>(item.GetParentMenu()))
            popup->DoPopup(popup->PopupComponent);
        item.Click();
    });
}

void Timer(TTimer& timer) {
    Run(&timer, [&] { timer.Tick(); });
}

} // namespace vcl::Input
