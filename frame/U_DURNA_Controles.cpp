#include "frame/U_DURNA_Controles.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/ToolEdit.h"

namespace {

bool IsOneOf(const vcl::TControl* c, std::initializer_list<const char*> names) {
    const std::string n = c->ClassName();
    return std::any_of(names.begin(), names.end(), [&](const char* x) { return n == x; });
}

// Sets a published property when the control's kind has it (grid-kit editors publish theirs alike).
void SetIfPublished(vcl::TControl* c, const char* name, const rtl::Variant& value) {
    if (c->PublishedProperties().Find(name))
        c->SetProp(name, value);
}

bool IsGridKitEditor(const vcl::TControl* c) {
    return IsOneOf(c, {"TcxDateEdit", "TcxDBDateEdit", "TcxDBCalcEdit", "TcxDBMemo"});
}

void SetColour(vcl::TControl* c, vcl::TColor colour) {
    // grid-kit editors take the colour through their style
    if (IsGridKitEditor(c) && c->PublishedProperties().Find("Style.Color"))
        c->SetProp("Style.Color", rtl::Variant(static_cast<int64_t>(colour)));
    else
        c->Color = colour;
}

void SetEnabled(vcl::TControl* c, bool on) {
    c->Enabled = on;
}

// Classes matched with their descendants, others by class name (kit controls).
bool IsButtonLike(const vcl::TControl* c) {
    return dynamic_cast<const vcl::TButton*>(c) || dynamic_cast<const vcl::TSpeedButton*>(c) ||
           dynamic_cast<const vcl::TCustomRadioGroup*>(c) || dynamic_cast<const vcl::TCustomCheckBox*>(c) ||
           IsOneOf(c, {"TcxRadioGroup"});
}

} // namespace

void EnableField(vcl::TControl* c, bool enabled, vcl::TColor editable) {
    c->Enabled = enabled;
    c->Color = enabled ? editable : kCorSomenteLeitura;
}

void HabilitaEdicaoControle(vcl::TControl* Controle, int Editavel) {
    if (!Controle ||
        !IsOneOf(Controle, {"TEdit", "TDBEdit", "TMemo", "TDBMemo", "TDBLookupComboBox", "TDBDateEdit",
                            "TDBComboBox", "TcxDateEdit", "TcxDBDateEdit", "TcxDBCalcEdit", "TcxDBMemo"}))
        return;
    const bool cxMemo = IsOneOf(Controle, {"TcxDBMemo"});
    auto* win = dynamic_cast<vcl::TWinControl*>(Controle);
    if (Editavel != 0) {
        if (!cxMemo)
            Controle->Enabled = true;
        SetIfPublished(Controle, "ReadOnly", false);
        if (win && !cxMemo)
            win->TabStop = true;
        SetColour(Controle, kCorEditavel);
    } else {
        SetIfPublished(Controle, "ReadOnly", true);
        if (win && !IsOneOf(Controle, {"TMemo", "TDBMemo"}))
            win->TabStop = false;
        SetColour(Controle, kCorSomenteLeitura);
    }
}

void HabilitaControle(vcl::TControl* Controle, bool Editavel) {
    HabilitaEdicaoControle(Controle, Editavel ? 1 : 0);
}

void HabilitaEdicaoControles(vcl::TWinControl* Container, bool Editavel) {
    if (!Container)
        return;
    for (int i = 0; i < Container->ControlCount(); ++i) {
        vcl::TControl* c = Container->Controls(i);
        if (auto* w = dynamic_cast<vcl::TWinControl*>(c); w && w->ControlCount() > 0)
            HabilitaEdicaoControles(w, Editavel);
        if (dynamic_cast<vcl::TEdit*>(c) || dynamic_cast<vcl::TDBEdit*>(c))
            SetIfPublished(c, "ReadOnly", !Editavel);
        else if (dynamic_cast<vcl::TCustomEdit*>(c))
            SetEnabled(c, Editavel);
        else if (IsButtonLike(c) || dynamic_cast<vcl::TDBLookupComboBox*>(c) ||
                 IsOneOf(c, {"TcxDBRadioGroup", "TcxDateEdit", "TcxDBDateEdit", "TcxDBCurrencyEdit",
                             "TcxGrid", "TcxDBCheckBox", "TcxSpinEdit", "TcxDBSpinEdit"}))
            SetEnabled(c, Editavel);
    }
}

void HabilitaEdicaoContainer(vcl::TWinControl* Container, int Editavel) {
    if (!Container)
        return;
    for (int i = 0; i < Container->ControlCount(); ++i) {
        vcl::TControl* c = Container->Controls(i);
        auto* w = dynamic_cast<vcl::TWinControl*>(c);
        if (w && w->ControlCount() > 1) {
            // a kit editor holds a single inner control and counts as one field
            HabilitaEdicaoContainer(w, Editavel);
            continue;
        }
        if (dynamic_cast<vcl::TCustomEdit*>(c))
            HabilitaEdicaoControle(c, Editavel);
        else if (IsOneOf(c, {"TcxDBRadioGroup"}))
            SetIfPublished(c, "ReadOnly", Editavel == 0);
        else if (IsButtonLike(c))
            SetEnabled(c, Editavel == 1);
        else if (dynamic_cast<vcl::TDBLookupComboBox*>(c) || dynamic_cast<vcl::TDBComboBox*>(c) ||
                 IsOneOf(c, {"TcxDateEdit", "TcxDBDateEdit", "TcxDBCalcEdit"}))
            HabilitaEdicaoControle(c, Editavel);
    }
}

void FocaControle(vcl::TWinControl* Controle) {
    if (!Controle)
        return;
    vcl::TCustomForm* form = vcl::GetParentForm(Controle);
    std::vector<vcl::TWinControl*> chain;
    for (vcl::TWinControl* c = Controle; c && c != form; c = c->Parent())
        chain.push_back(c);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (auto* sheet = dynamic_cast<vcl::TTabSheet*>(*it); sheet && sheet->PageControl())
            sheet->PageControl()->ActivePage = sheet;
        if ((*it)->CanFocus())
            (*it)->SetFocus();
    }
}
