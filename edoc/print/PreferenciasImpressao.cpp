// The user's print preferences that both managers keep in DURNA.USUARIO_PREFERENCIAS.
#include "edoc/print/PreferenciasImpressao.h"

#include "edoc/print/ImpressaoEdocSQL.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"

namespace IES = ImpressaoEdocSQL;

PreferenciasImpressao::PreferenciasImpressao(IContextoAbaEdoc& contexto) : AbaEdoc(contexto) {
    Q_UsuarioPreferencias->SQL().SetText(IES::UsuarioPreferencias);
    UPD_UsuarioPreferencias->ModifySQL().SetText(IES::ModificaPreferencias);
    UPD_UsuarioPreferencias->InsertSQL().SetText(IES::InserePreferencias);
}

void PreferenciasImpressao::carregarPreferenciasImpressao() {
    auto entidade = NewQuery({IES::EntidadeUsuario});
    entidade->Open();
    vIdEntidadeUsuario = entidade->Fields()[0]->Value().AsFloat(0);
    // Closing first makes the reopened query run with the entity bound below. vIdEntidadeUsuario
    // has to be set before Edit, because an insert begun there copies it into the new row.
    Q_UsuarioPreferencias->Close();
    Q_UsuarioPreferencias->ParamByName("id_entidade").SetAsFloat(vIdEntidadeUsuario);
    Q_UsuarioPreferencias->Open();
    Q_UsuarioPreferencias->Edit(); // no row: a pending insert with its new key
}

void PreferenciasImpressao::Q_UsuarioPreferenciasAfterInsert(db::TDataSet* DataSet) {
    // The key is drawn when the insert begins, not when it is posted, so an insert that is
    // abandoned can leave a gap in the sequence.
    DataSet->FieldByName("ID_USUARIO_PREFERENCIAS")
        ->SetValue(ProximoSequencial("DURNA.SQ_USUARIO_PREFERENCIAS"));
    DataSet->FieldByName("ID_ENTIDADE")->SetAsFloat(vIdEntidadeUsuario);
}

void PreferenciasImpressao::Q_UsuarioPreferenciasAfterPost(db::TDataSet*) {
    // Post alone leaves the change in the cached updates; this sends it to the database through
    // the statements set in the constructor.
    Q_UsuarioPreferencias->Database()->ApplyUpdates({Q_UsuarioPreferencias});
}
