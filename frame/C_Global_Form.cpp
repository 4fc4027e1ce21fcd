/*
 * Loads the base dialog and decides what Enter does on the dialogs built on it. TrataEnter finds
 * the focused control's kind, takes the matching action from the caller's rule, and then moves the
 * focus, moves the grid column or leaves the key alone.
 */
#include "frame/C_Global_Form.h"

#include "platform/vcl/DBGrids.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/cxGrid.h"

using namespace vcl;

TF_Global_Form::TF_Global_Form(rtl::TComponent* AOwner) : TForm(AOwner) {
    ReadFormResource(*this, TF_Global_Form_Components::kResourceName, TF_Global_Form_Components::Fields());
}

void TF_Global_Form::B_SairClick(rtl::TObject*) {
    Close();
}

namespace {

void ProximaColuna(TDBGrid& grid) {
    const int count = grid.ColumnCount();
    if (count == 0)
        return;
    // With five columns, index 3 goes to 4 and index 4 wraps to 0.
    grid.SelectedIndex = grid.SelectedIndex() + 1 < count ? grid.SelectedIndex() + 1 : 0;
}

} // namespace

void TrataEnter(TCustomForm& form, char32_t& Key, const TRegraEnter& regra) {
    if (Key != U'\r')
        return;
    TWinControl* focused = form.ActiveControl();
    TAcaoEnter acao = regra.Outro;
    if (!focused)
        acao = regra.Nenhum;
    else if (dynamic_cast<TDBGrid*>(focused))
        acao = regra.Grade;
    else if (dynamic_cast<TCustomMemo*>(focused))
        acao = regra.Memo;
    else if (dynamic_cast<TcxGridSite*>(focused))
        acao = regra.CxGrid;

    switch (acao) {
    case TAcaoEnter::Deixa:
        return;
    case TAcaoEnter::ProximaColuna:
        if (auto* grid = dynamic_cast<TDBGrid*>(focused))
            ProximaColuna(*grid);
        return;
    case TAcaoEnter::ProximoControle:
        // Cleared before the focus moves, so the key is consumed even if SelectNext throws. That
        // error reaches the caller unless IgnoraErroFoco is set.
        Key = 0;
        if (regra.IgnoraErroFoco) {
            try {
                form.SelectNext(focused, true, true);
            } catch (const rtl::Exception&) {
            }
        } else {
            form.SelectNext(focused, true, true);
        }
        return;
    }
}
