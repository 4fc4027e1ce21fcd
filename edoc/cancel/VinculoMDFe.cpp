/*
 * Looks up the manifests that list a CT-e or a note, reduces them to a yes or no, and on a yes can
 * warn the user and tell the caller to stop.
 */
#include "edoc/cancel/VinculoMDFe.h"

#include "edoc/cancel/CancelamentoSQL.h"
#include "frame/CommonHelpers.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

bool vinculadaMDFeAtivo(double id_cte, double id_nota_fiscal, std::string* descricao) {
    auto q = NewQuery({CancelamentoSQL::MDFeDocumentos});
    q->ParamByName("id_cte").SetAsFloat(id_cte);
    q->ParamByName("id_nota_fiscal").SetAsFloat(id_nota_fiscal);
    q->Open();
    // The first manifest listed, the newest, decides.
    if (q->IsEmpty())
        return false;
    const std::string s = q->FieldByName("SITUACAO_MDFE")->AsString();
    // A situation other than these two letters, even a blank one, counts as active and blocks the
    // cancellation.
    if (s == "D" || s == "C")
        return false;
    // Written only on a true result; on false the caller's string keeps its old content.
    if (descricao)
        *descricao = q->FieldByName("DESCRICAO_SITUACAO")->AsString();
    return true;
}

bool recusaPorMDFeAtivo(double id_cte, double id_nota_fiscal, const char* aviso) {
    std::string descricao;
    if (!vinculadaMDFeAtivo(id_cte, id_nota_fiscal, &descricao))
        return false;
    // No space is added before the quote, so the caller's text must end with its own.
    MessageDlg(std::string(aviso) + "\"" + descricao + "\"!", mtWarning, {mbOK});
    return true;
}
