// The user's choice of printing through the document-manager server and of one of the printers the company
// offers, kept in the preferences: loaded on show, saved on close.
#include "edoc/print/ImpressaoEdocSQL.h"
#include "edoc/window/U_eDoc.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Textos.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"

using namespace vcl;

// Gives an empty name when the box is clear or the first item is chosen; a printer's name is
// returned only for a later position.
std::string TF_eDoc::impressoraEdocSelecionada() {
    if (CheckUtilizaImpressaoEdoc->Checked() && ComboBoxImpressoras->ItemIndex() != 0)
        return ComboBoxImpressoras->Text();
    return "";
}

void TF_eDoc::carregarPreferenciasImpressao() {
    ComboBoxImpressoras->Items->Clear();
    // The preference is read below only after the base class has done its own loading.
    TF_eDocBase::carregarPreferenciasImpressao();
    if (Q_UsuarioPreferencias->FieldByName("UTILIZA_IMPRESSAO_EDOC")->Value().AsInteger(0) != 0) {
        CheckUtilizaImpressaoEdoc->Checked = true;
    } else {
        CheckUtilizaImpressaoEdoc->Checked = false;
        ComboBoxImpressoras->Visible = false;
    }
}

// From "A;;B" with "B" saved the combo holds A and B and shows B, index 1. The saved name is
// trimmed like the items, or stray blanks would keep it from matching.
void TF_eDoc::carregarImpressorasEdoc(const std::string& lista, const std::string& salva) {
    ComboBoxImpressoras->Items->Clear();
    for (const std::string& parte : rtl::SplitString(lista, ";"))
        if (!rtl::Trim(parte).empty())
            ComboBoxImpressoras->Items->Add(rtl::Trim(parte));
    const int escolhida = ComboBoxImpressoras->Items->IndexOf(rtl::Trim(salva));
    // A saved printer no longer offered falls back to item 0; with an empty list the -1 is kept,
    // as there is no item to show.
    ComboBoxImpressoras->ItemIndex =
        escolhida >= 0 || ComboBoxImpressoras->Items->Count() == 0 ? escolhida : 0;
}

void TF_eDoc::CheckUtilizaImpressaoEdocClick(rtl::TObject*) {
    db::TQuery& pref = *Q_UsuarioPreferencias;
    if (!pref.Active())
        return;
    // The row is only put in edit here; the Post comes in gravarPreferenciasImpressao.
    pref.Edit();
    if (CheckUtilizaImpressaoEdoc->Checked()) {
        ComboBoxImpressoras->Visible = true;
        pref.FieldByName("UTILIZA_IMPRESSAO_EDOC")->SetAsInteger(1);
        // The printers offered come from the company parameters, so these are opened before the
        // list is filled. Without a parameter row the list is empty.
        abrirParametros();
        carregarImpressorasEdoc(Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                                    ? Q_Parametros->FieldByName("IMPRESSORAS_EDOC")->AsString()
                                    : std::string(),
                                pref.FieldByName("IMPRESSORA")->AsString());
    } else {
        ComboBoxImpressoras->Items->Clear();
        ComboBoxImpressoras->Visible = false;
        pref.FieldByName("UTILIZA_IMPRESSAO_EDOC")->SetAsInteger(0);
    }
}

void TF_eDoc::ComboBoxImpressorasCloseUp(rtl::TObject*) {
    if (!Q_UsuarioPreferencias->Active())
        return;
    // The chosen name waits in the edited row, like the tick, until the save.
    Q_UsuarioPreferencias->Edit();
    Q_UsuarioPreferencias->FieldByName("IMPRESSORA")->SetAsString(ComboBoxImpressoras->Text());
}

void TF_eDoc::gravarPreferenciasImpressao() {
    db::TQuery& pref = *Q_UsuarioPreferencias;
    // A user without an employee row has nowhere to keep a preference.
    if (!pref.Active() || preferenciasImpressao_->vIdEntidadeUsuario <= 0)
        return;
    pref.Edit();
    const bool marcado = CheckUtilizaImpressaoEdoc->Checked();
    pref.FieldByName("UTILIZA_IMPRESSAO_EDOC")->SetAsInteger(marcado ? 1 : 0);
    // Clearing the box also forgets the printer. With the box ticked but no text in the combo, the
    // printer already in the row is left alone.
    if (!marcado)
        pref.FieldByName("IMPRESSORA")->SetValue(rtl::Null);
    else if (!ComboBoxImpressoras->Text().empty())
        pref.FieldByName("IMPRESSORA")->SetAsString(ComboBoxImpressoras->Text());
    // The owner's id is written with each save, so the row posted belongs to this user.
    pref.FieldByName("ID_ENTIDADE")->SetAsFloat(preferenciasImpressao_->vIdEntidadeUsuario);
    pref.Post();
}

void TF_eDoc::FormCloseQuery(rtl::TObject*, bool& CanClose) {
    CanClose = true;
    // A failed save is reported as any error is; the window still closes.
    try {
        gravarPreferenciasImpressao();
    } catch (const std::exception&) {
        Application->HandleException(this);
    }
}
