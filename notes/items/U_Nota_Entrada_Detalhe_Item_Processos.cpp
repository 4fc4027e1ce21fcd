/*
 * Keeps a grid of processes for one item and hands the sum of their amounts back to the caller.
 * EditItemProcesses builds the form from an item, a type and a company, shows it modally and then
 * adds up the rows still held by the query. Showing the form runs the query with those three
 * values, and a new row is stamped with the item and the type. The process itself comes from a
 * lookup, the amount is checked before the post, and each post or deletion is written at once in
 * its own transaction.
 */
#include "notes/items/U_Nota_Entrada_Detalhe_Item_Processos.h"

#include "notes/items/ItemProcessos.h"

#include "frame/U_DURNA.h"
#include "notes/NotaPesquisas.h"
#include "notes/items/ItemProcessosSQL.h"
#include "platform/db/TransactionGuard.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;
using rtl::Variant;

namespace {

// The row is written at once, in its own transaction, and the cache forgets it.
void GravaCache(db::TQuery& q) {
    db::TransactionGuard tx(*q.Connection());
    q.ApplyUpdates();
    tx.Commit();
    // CommitUpdates follows the database commit because it drops the pending changes; run earlier,
    // it would leave nothing to write again if the commit failed.
    q.CommitUpdates();
}

} // namespace

TF_Nota_Entrada_Detalhe_Item_Processos::TF_Nota_Entrada_Detalhe_Item_Processos(rtl::TComponent* AOwner,
                                                                               double pSequencialItemEntrada,
                                                                               const std::string& pTipo,
                                                                               double pCodigoEmpresa)
    : TF_Single_Form5(AOwner), FSequencialItemEntrada(pSequencialItemEntrada), FTipo(pTipo),
      FCodigoEmpresa(pCodigoEmpresa) {
    ReadFormResource(*this, TF_Nota_Entrada_Detalhe_Item_Processos_Components::kResourceName,
                     TF_Nota_Entrada_Detalhe_Item_Processos_Components::Fields());
    vcl::BindHandlers(*this, {
                                 {&TF_Nota_Entrada_Detalhe_Item_Processos::OnShow,
                                  &TF_Nota_Entrada_Detalhe_Item_Processos::FormShow},
                                 {"B_Sair", &vcl::TSpeedButton::OnClick,
                                  &TF_Nota_Entrada_Detalhe_Item_Processos::B_SairClick},
                                 {"b_add_obj_custo_empenho", &vcl::TSpeedButton::OnClick,
                                  &TF_Nota_Entrada_Detalhe_Item_Processos::b_add_obj_custo_empenhoClick},
                                 {"b_exc_obj_custo_empenho", &vcl::TSpeedButton::OnClick,
                                  &TF_Nota_Entrada_Detalhe_Item_Processos::b_exc_obj_custo_empenhoClick},
                                 {"qryItemProcesso", &db::TQuery::AfterOpen,
                                  &TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoAfterOpen},
                                 {"qryItemProcesso", &db::TQuery::AfterInsert,
                                  &TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoAfterInsert},
                                 {"qryItemProcesso", &db::TQuery::BeforePost,
                                  &TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoBeforePost},
                                 {"qryItemProcesso", &db::TQuery::AfterPost,
                                  &TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoAfterPost},
                                 {"qryItemProcesso", &db::TQuery::AfterDelete,
                                  &TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoAfterPost},
                             });
    grdProcessosItemEntradaDBTableView1Column1->Properties->OnButtonClick =
        std::bind_front(&TF_Nota_Entrada_Detalhe_Item_Processos::
                            grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick,
                        this);
}

void TF_Nota_Entrada_Detalhe_Item_Processos::FormShow(rtl::TObject*) {
    qryItemProcesso->Close();
    qryItemProcesso->ParamByName("sequencial_item_entrada").SetAsFloat(FSequencialItemEntrada);
    qryItemProcesso->ParamByName("codigo_empresa").SetAsFloat(FCodigoEmpresa);
    qryItemProcesso->ParamByName("tipo").SetAsString(FTipo);
    qryItemProcesso->Open();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::B_SairClick(rtl::TObject* Sender) {
    // An untouched row is not posted. The post comes before the inherited exit, so when the amount
    // check aborts, that exit is not reached.
    if (IsEditing(qryItemProcesso) && qryItemProcesso->Modified())
        qryItemProcesso->Post();
    TF_Single_Form5::B_SairClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Processos::b_add_obj_custo_empenhoClick(rtl::TObject* Sender) {
    if (IsEditing(qryItemProcesso))
        qryItemProcesso->Post();
    qryItemProcesso->Append();
    // The new row goes straight to the lookup; leaving that without a choice cancels the
    // insertion, so no blank row stays behind.
    grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick(Sender, 0);
}

void TF_Nota_Entrada_Detalhe_Item_Processos::b_exc_obj_custo_empenhoClick(rtl::TObject*) {
    if (qryItemProcesso->IsEmpty())
        return;
    // The deletion fires the same handler as a post, so the row leaves the database at once, with
    // no question asked here.
    qryItemProcesso->Delete();
    if (grdProcessosItemEntrada->Site()->CanFocus())
        grdProcessosItemEntrada->Site()->SetFocus();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick(
    rtl::TObject*, int) {
    const Variant escolha = PesquisaGlobal5(ItemProcessosSQL::PesquisaProcesso, 1, 2, 1);
    if (escolha.IsNull()) {
        // Cancel drops the whole pending edit of the row, so an amount typed but not yet posted is
        // lost along with it.
        if (IsEditing(qryItemProcesso))
            qryItemProcesso->Cancel();
        return;
    }
    if (!IsEditing(qryItemProcesso))
        qryItemProcesso->Edit();
    qryItemProcesso->FieldByName("id_reinf_processo_suspensao")->SetValue(escolha);
    auto q = NewQuery({ItemProcessosSQL::ProcessoEscolhido});
    q->ParamByName("id_reinf_processo_suspensao").SetValue(escolha);
    q->Open();
    // The process columns of the grid are copied from the chosen record. If it is not found they
    // become null, and with a null numero_processo the amount check lets the row pass.
    for (const char* campo : {"numero_processo", "descricao_tipo_processo", "codigo_suspensao",
                              "descricao_indicativo_suspensao", "data_decisao"})
        qryItemProcesso->FieldByName(campo)->SetValue(q->IsEmpty() ? Variant()
                                                                   : q->FieldByName(campo)->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoAfterOpen(db::TDataSet* DataSet) {
    // The mask takes up to twenty digits, and its "0" section keeps the dots out of the stored
    // value.
    DataSet->FieldByName("numero_processo")->SetEditMask("9999999\\.99\\.9999\\.9\\.99\\.9999;0;_");
}

void TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoAfterInsert(db::TDataSet* DataSet) {
    DataSet->FieldByName("id_item_entrada_processo")
        ->SetAsFloat(ProximoSequencial("DURNA_MAT.SQ_ITEM_ENTRADA_PROCESSO"));
    DataSet->FieldByName("sequencial_item_entrada")->SetAsFloat(FSequencialItemEntrada);
    DataSet->FieldByName("tipo")->SetAsString(FTipo);
}

void TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoBeforePost(db::TDataSet* DataSet) {
    const Variant valor = DataSet->FieldByName("valor")->Value();
    // With a process chosen, a null, zero or negative amount is refused: 0 aborts the post, 0.01
    // passes. A row without a process number is let through whatever its amount.
    if ((valor.IsNull() || valor.AsFloat() <= 0) && !DataSet->FieldByName("numero_processo")->IsNull()) {
        MessageDlg(TextosItemProcessos::kValorNaoInformado, mtError, {mbOK});
        rtl::Abort();
    }
}

void TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoAfterPost(db::TDataSet*) {
    GravaCache(*qryItemProcesso);
}

double TF_Nota_Entrada_Detalhe_Item_Processos::valorTotalDosProcessos() {
    double total = 0;
    for (qryItemProcesso->First(); !qryItemProcesso->Eof(); qryItemProcesso->Next()) {
        // A null amount adds nothing: rows of 100, null and 50 give 150.
        const Variant v = qryItemProcesso->FieldByName("valor")->Value();
        total += v.IsNull() ? 0 : v.AsFloat();
    }
    return total;
}

double EditItemProcesses(rtl::TComponent* owner, double sequencialItemEntrada, const std::string& tipo,
                         double codigoEmpresa) {
    TFormRef<TF_Nota_Entrada_Detalhe_Item_Processos> processos =
        MakeForm<TF_Nota_Entrada_Detalhe_Item_Processos>(owner, sequencialItemEntrada, tipo, codigoEmpresa);
    processos->ShowModal();
    // The total is read while the form object is still alive, since the rows live in its query; it
    // is returned however the user left the form.
    return processos->valorTotalDosProcessos();
}
