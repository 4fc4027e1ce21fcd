#pragma once
// The empty base dialog of the first family: a white tool-bar panel on top.
#include <string>

#include "forms/frame/C_Global_Form.dfm.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"

class TF_Global_Form : public vcl::TForm, public TF_Global_Form_Components {
public:
    explicit TF_Global_Form(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Global_Form"; }

    // Descendants bind it to their own exit button.
    void B_SairClick(rtl::TObject* Sender);
};

// What Enter does on a base dialog, by the kind of control that has the focus.
enum class TAcaoEnter {
    ProximoControle, // swallow the key and move to the next control in tab order
    ProximaColuna,   // the grid selects its next column, wrapping; the key goes on
    Deixa            // the control receives the key
};
struct TRegraEnter {
    TAcaoEnter Grade;  // data-aware grid
    TAcaoEnter Memo;   // memo
    TAcaoEnter CxGrid; // DevExpress grid site
    TAcaoEnter Outro;  // any other control
    TAcaoEnter Nenhum; // nothing focused
    bool IgnoraErroFoco = false;
};
// The key-press handler of the base dialogs (the form previews every key).
void TrataEnter(vcl::TCustomForm& form, char32_t& Key, const TRegraEnter& regra);
