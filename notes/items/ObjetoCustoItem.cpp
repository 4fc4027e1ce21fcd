/*
 * Wires the cost allocation tab of a supply item: it fetches the tab's components from the form
 * resource, gives them their statements and takes over the events of the two queries, the grid and
 * the box. Editing a row and checking it before it is stored are both delegated to the row dialog,
 * so the same object sees a row when it is opened and when it is posted. The dialog must exist
 * before a click or a post arrives, and it lives until Libera.
 */
#include "notes/items/ObjetoCustoItem.h"

#include "forms/notes/items/U_NotasEntradaDetalheItem.dfm.h"
#include "frame/U_DURNA.h"
#include "notes/NotaEntradaContrato.h"
#include "notes/items/ContextoItemSuprimento.h"
#include "notes/items/NotasEntradaDetalheItemSQL.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"

using namespace vcl;

TObjetoCustoItem::TObjetoCustoItem(rtl::TComponent* AOwner, TContextoItemSuprimento& ctx)
    : rtl::TComponent(AOwner), ctx_(ctx) {
    const auto& item = ctx.C();
    // The four pointers are null until this call fills them by component name, so it has to come
    // before the statements, the dialog's sources and the button's event below.
    BindResourceFields(ctx.Form(), TF_NotasEntradaDetalheItem_Components::kResourceName,
                       {{"UPD_Objeto_Custo_Empenho", UPD_Objeto_Custo_Empenho},
                        {"DS_Objeto_Custo_Empenho", DS_Objeto_Custo_Empenho},
                        {"DS_Total_Custo", DS_Total_Custo},
                        {"b_modify_obj_custo_empenho", b_modify_obj_custo_empenho}});
    UPD_Objeto_Custo_Empenho->ModifySQL().SetText(NotasEntradaDetalheItemSQL::ModificaObjetoCusto);
    UPD_Objeto_Custo_Empenho->InsertSQL().SetText(NotasEntradaDetalheItemSQL::InsereObjetoCusto);
    UPD_Objeto_Custo_Empenho->DeleteSQL().SetText(NotasEntradaDetalheItemSQL::ExcluiObjetoCusto);

    // The dialog is created on the form, while the unique_ptr here decides how long it is kept. It
    // gets the totals query as well as its source, because it reopens the totals itself.
    dialogo_ = CriaObjetoCustoDialogo(&ctx.Form());
    dialogo_->LigaFontes(DS_Objeto_Custo_Empenho, DS_Total_Custo, item.Q_Total_Custo);

    // The handlers keep a plain pointer to this object, so it must stay alive for as long as the
    // queries and controls can raise these events.
    item.Q_Objeto_Custo_Empenho->AfterOpen =
        std::bind_front(&TObjetoCustoItem::Q_Objeto_Custo_EmpenhoAfterOpen, this);
    item.Q_Objeto_Custo_Empenho->BeforePost =
        std::bind_front(&TObjetoCustoItem::Q_Objeto_Custo_EmpenhoBeforePost, this);
    item.Q_Total_Custo->AfterOpen = std::bind_front(&TObjetoCustoItem::Q_Total_CustoAfterOpen, this);
    b_modify_obj_custo_empenho->OnClick =
        std::bind_front(&TObjetoCustoItem::b_modify_obj_custo_empenhoClick, this);
    item.DBGrid1->OnDblClick = std::bind_front(&TObjetoCustoItem::DBGrid1DblClick, this);
    ctx.Controle<TMenuItem>("Modifica1").OnClick = std::bind_front(&TObjetoCustoItem::DBGrid1DblClick, this);
    item.CheckBox1->OnClick = std::bind_front(&TObjetoCustoItem::CheckBox1Click, this);
}

void TObjetoCustoItem::b_modify_obj_custo_empenhoClick(rtl::TObject*) {
    dialogo_->Altera(ctx_.Nota().Cabecalho(), ctx_.Item(), ctx_.C().Q_Objeto_Custo_Empenho);
}

// The double click and the pop-up entry reach the dialog also while the button is disabled: on an item
// without rows they start its first row.
void TObjetoCustoItem::DBGrid1DblClick(rtl::TObject* Sender) {
    b_modify_obj_custo_empenhoClick(Sender);
}

// Runs after each opening because the formats belong to the field objects of the open data set.
// The button follows the row count of that moment, so a row added later does not enable it until
// the query opens again.
void TObjetoCustoItem::Q_Objeto_Custo_EmpenhoAfterOpen(db::TDataSet* DataSet) {
    SetNumericFormat(DataSet, {"VALOR"}, ",0.00");
    SetNumericFormat(DataSet, {"QUANTIDADE_COMBUSTIVEL"}, "##,###,##0.00");
    SetNumericFormat(DataSet, {"KM_ATUAL"}, "##,###,##0");
    b_modify_obj_custo_empenho->Enabled = !DataSet->IsEmpty();
}

void TObjetoCustoItem::Q_Total_CustoAfterOpen(db::TDataSet* DataSet) {
    SetNumericFormat(DataSet, {"VALOR_DISTRIBUIDO"}, ",0.00");
    SetNumericFormat(DataSet, {"A_DISTRIBUIR"}, ",0.00");
}

// A refused row aborts inside the dialog's rules, and that exception leaves BeforePost, which
// stops the post and keeps the row in editing.
void TObjetoCustoItem::Q_Objeto_Custo_EmpenhoBeforePost(db::TDataSet* DataSet) {
    dialogo_->RegrasGravacao(*DataSet);
}

// The tab stays reachable while the note's category asks every item for its allocation, which the close
// checks; otherwise it follows the box.
void TObjetoCustoItem::CheckBox1Click(rtl::TObject*) {
    bool categoria = false;
    // A missing or closed header, or one without the category field, leaves categoria false, and
    // the tab then depends on the box alone. With the box unticked and a category flag of 1 the
    // tab still shows; with a flag of 0 it hides.
    if (db::TDataSet* nota = ctx_.Nota().Cabecalho(); nota && nota->Active())
        if (db::TField* f = nota->FindField("SEQUENCIAL_CATEGORIA_ENTRADA"))
            categoria = BuscaValor("DURNA_MAT.categoria_nota_entrada", "objeto_custo_item_nota_entrada",
                                   "sequencial_categoria_entrada", "", f->Value())
                            .AsInteger(0) != 0;
    ctx_.C().TabSheet2->TabVisible = ctx_.C().CheckBox1->Checked() || categoria;
}

// Leaves dialogo_ empty, while the click and BeforePost handlers use it without a test, so call
// this only when no more clicks or posts can come.
void TObjetoCustoItem::Libera() {
    dialogo_.reset();
}
