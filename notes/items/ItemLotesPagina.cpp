/*
 * Keeps the lot rows of a supply item in step with the item's quantity. The constructor hooks the
 * page to the grid, the page control and the lot queries, so most of the work runs from their
 * events. Entering the tab generates rows when there are none; leaving a grid column may post the
 * row, which passes VerificaLote before the post and the total check after it. Refusals end in
 * Abort, which also stops the code that asked for the post. Totals are read from the database
 * through Q_TotalLote, so a row counts only once it has been written there.
 */
#include "notes/items/ItemLotesPagina.h"

#include "frame/U_DURNA.h"
#include "notes/itemrules/ItemRetencaoLotes.h"
#include "notes/items/ContextoItemSuprimento.h"
#include "notes/items/ItemPageHelpers.h"
#include "notes/items/NotasEntradaDetalheItemSQL.h"
#include "notes/items/NotasEntradaDetalheItemTextos.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

using namespace vcl;
using namespace item_pages;
using rtl::Variant;

// The handlers are bound to this object's address, so the page must live as long as these
// components can fire events. Other code that assigns one of these events replaces the check made
// here.
TPaginaLotesItem::TPaginaLotesItem(rtl::TComponent* AOwner, TContextoItemSuprimento& ctx)
    : rtl::TComponent(AOwner), ctx_(ctx), c_(ctx.C()) {
    using P = TPaginaLotesItem;
    c_.PageControl1->OnChange = std::bind_front(&P::PageControl1Change, this);
    c_.b_ModificaLote->OnClick = std::bind_front(&P::b_ModificaLoteClick, this);
    c_.DBGrid2->OnColExit = std::bind_front(&P::DBGrid2ColExit, this);
    c_.Q_LoteValidade->BeforePost = std::bind_front(&P::Q_LoteValidadeBeforePost, this);
    c_.Q_LoteValidade->AfterPost = std::bind_front(&P::Q_LoteValidadeAfterPost, this);
    c_.Q_LoteValidade->AfterOpen = std::bind_front(&P::Q_LoteValidadeAfterOpen, this);
    c_.Q_TotalLote->AfterOpen = std::bind_front(&P::Q_TotalLoteAfterOpen, this);
}

void TPaginaLotesItem::MostraLotes() {
    // Cleared because the value belongs to the material of the item shown before;
    // PageControl1Change reads it again when the tab is entered.
    LoteValidadeCompra = 0;
    const bool lotes = LotesDoItem();
    c_.TabLoteValidade->TabVisible = lotes;
    if (lotes) {
        Reopen(c_.Q_LoteValidade, {{"SEQUENCIAL_ITEM_ENTRADA", ctx_.Campo("SEQUENCIAL_ITEM_ENTRADA")}});
        Reopen(c_.Q_TotalLote, {{"SEQUENCIAL_ITEM_ENTRADA", ctx_.Campo("SEQUENCIAL_ITEM_ENTRADA")}});
    }
    ClickAdiciona = false;
}

void TPaginaLotesItem::ConfereAoFechar() {
    if (!LotesDoItem())
        return;
    // The match must be exact in both directions: for a quantity of 100, lots adding up to 90 stop
    // the close just as 110 does.
    if (TotalLote(ctx_.Campo("SEQUENCIAL_ITEM_ENTRADA")) != ctx_.Numero("QUANTIDADE_UND")) {
        MessageDlg(TextosNotasEntradaDetalheItem::kLoteDivergente, mtError, {mbOK});
        ctx_.EditaItem();
        rtl::Abort();
    }
    if (IsEditing(c_.Q_LoteValidade))
        c_.Q_LoteValidade->Post();
    auto apaga = Consulta(NotasEntradaDetalheItemSQL::ApagaLotesVazios);
    apaga->ParamByName("item").SetValue(ctx_.Campo("SEQUENCIAL_ITEM_ENTRADA"));
    apaga->ExecSQL();
}

// Reopening the query is what computes the total, and it also refreshes what Q_TotalLote shows. A
// row still being typed in the grid is not included.
double TPaginaLotesItem::TotalLote(const Variant& sequencialItem) {
    Reopen(c_.Q_TotalLote, {{"SEQUENCIAL_ITEM_ENTRADA", sequencialItem}});
    return Zero(c_.Q_TotalLote->FieldByName("QUANTIDADE")->Value());
}

// All the conditions must hold: the item is marked "S", the note is not a transfer and its
// situation is neither "C" nor "R". An item marked "S" on a note with TRANSFERENCIA 1 has no lots
// whatever its situation.
bool TPaginaLotesItem::LotesDoItem() {
    const std::string situacao = ctx_.CampoNota("SITUACAO").AsString();
    return ctx_.Campo("UTILIZA_LOTE_VALIDADE").AsString() == "S" &&
           ctx_.CampoNota("TRANSFERENCIA").AsInteger(0) == 0 && situacao != "C" && situacao != "R";
}

void TPaginaLotesItem::PageControl1Change(rtl::TObject*) {
    if (c_.PageControl1->ActivePage() != c_.TabLoteValidade)
        return;
    const Variant item = ctx_.Campo("SEQUENCIAL_ITEM_ENTRADA");
    if (LotesDoItem()) {
        c_.DBGrid2->Enabled = true;
        Reopen(c_.Q_LoteValidade, {{"SEQUENCIAL_ITEM_ENTRADA", item}});
        // Generation runs only when the item has no rows, so coming back to the tab does not
        // create them twice. Both queries are reopened afterwards because they were read before
        // the new rows existed.
        if (c_.Q_LoteValidade->IsEmpty()) {
            GeraLotes();
            Reopen(c_.Q_LoteValidade, {{"SEQUENCIAL_ITEM_ENTRADA", item}});
            Reopen(c_.Q_TotalLote, {{"SEQUENCIAL_ITEM_ENTRADA", item}});
            if (!c_.Q_LoteValidade->IsEmpty()) {
                if (c_.DBGrid2->CanFocus())
                    c_.DBGrid2->SetFocus();
                c_.DBGrid2->SelectedIndex = 0;
            }
        }
    }
    auto familia = Consulta(NotasEntradaDetalheItemSQL::LoteValidadeCompra);
    familia->ParamByName("material").SetValue(ctx_.Campo("CODIGO_MATERIAL"));
    familia->Open();
    LoteValidadeCompra = Inteiro(*familia, "LOTE_VALIDADE_COMPRA");
    // Columns 7 and 8 show only for the value 1. The same value tells DBGrid2ColExit which column
    // is the last, so it has to be read before the user moves through the grid.
    for (int c : {7, 8})
        c_.DBGrid2->Columns(c)->Visible = LoteValidadeCompra == 1;
}

// The block commits by itself: it runs only while no transaction of this connection is open, so that it
// commits the lots and nothing of the form's.
void TPaginaLotesItem::GeraLotes() {
    db::TCustomConnection* conexao = c_.Q_LoteValidade->Connection();
    if (conexao && conexao->InTransaction())
        throw rtl::Exception(TextosLotes::kTransacaoAberta);
    auto gera = Consulta(NotasEntradaDetalheItemSQL::GeraLoteValidade);
    gera->ParamByName("sequencial_item").SetValue(ctx_.Campo("SEQUENCIAL_ITEM_ENTRADA"));
    gera->ParamByName("codigo_material").SetValue(ctx_.Campo("CODIGO_MATERIAL"));
    gera->ExecSQL();
}

void TPaginaLotesItem::b_ModificaLoteClick(rtl::TObject*) {
    ClickAdiciona = false;
    c_.Q_LoteValidade->Edit();
}

// Posts the row as the user moves through the grid. On the last column a complete row is posted
// and the selection wraps to the first column; on columns 4 and 5 the row is posted early if its
// required values are already there.
void TPaginaLotesItem::DBGrid2ColExit(rtl::TObject*) {
    // Selecting a column from here runs this exit again; that one passes.
    if (movendoLote_)
        return;
    if (c_.Q_LoteValidade->IsEmpty())
        rtl::Abort();
    const int coluna = c_.DBGrid2->SelectedIndex();
    if (coluna == UltimaColunaLote(LoteValidadeCompra)) {
        if (c_.Q_LoteValidade->FieldByName("CODIGO_PRODUTO")->IsNull()) {
            c_.Q_LoteValidade->Delete();
            rtl::Abort();
        }
        // The post comes before the move: if BeforePost or AfterPost refuses the row, its Abort
        // leaves this method and the selection does not wrap.
        if (c_.Q_LoteValidade->State() == db::dsEdit)
            c_.Q_LoteValidade->Post();
        movendoLote_ = true;
        // The guard resets the flag even though the method leaves through Abort; otherwise later
        // column exits would be ignored.
        rtl::ScopeExit fim([this] { movendoLote_ = false; });
        c_.DBGrid2->SelectedIndex = 0;
        // The selection stays on the first column, not where the person was going.
        rtl::Abort();
    }
    // All three values are tested so that a half-filled row is not refused while it is still being
    // typed: with date and quantity but no factory lot number, the row just stays in edit.
    if ((coluna == 4 || coluna == 5) && c_.Q_LoteValidade->State() == db::dsEdit &&
        !c_.Q_LoteValidade->FieldByName("DATA_VALIDADE")->IsNull() &&
        !c_.Q_LoteValidade->FieldByName("QUANTIDADE")->IsNull() &&
        !c_.Q_LoteValidade->FieldByName("NUMERO_LOTE_FABRICA")->IsNull())
        c_.Q_LoteValidade->Post();
}

void TPaginaLotesItem::Q_LoteValidadeBeforePost(db::TDataSet* DataSet) {
    const auto recusa = VerificaLote(
        DataSet->FieldByName("QUANTIDADE")->Value(), DataSet->FieldByName("DATA_VALIDADE")->Value(),
        DataSet->FieldByName("NUMERO_LOTE_FABRICA")->Value(),
        DataSet->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value(), DataHoraServidor(), ClickAdiciona);
    if (!recusa)
        return;
    MessageDlg(recusa->mensagem, mtError, {mbOK});
    if (recusa->coluna >= 0 && c_.DBGrid2->SelectedIndex() != recusa->coluna) {
        // The exit handler is detached while the column changes, since DBGrid2ColExit could
        // otherwise post the same row again from inside its own post. The guard puts it back on
        // every way out.
        const TNotifyEvent saida = c_.DBGrid2->OnColExit;
        c_.DBGrid2->OnColExit = nullptr;
        rtl::ScopeExit religa([&] { c_.DBGrid2->OnColExit = saida; });
        c_.DBGrid2->SelectedIndex = recusa->coluna;
    }
    // Abort cancels the post, so the row stays in edit with the typed values. A negative coluna
    // means the refusal names no column and the selection stays put.
    rtl::Abort();
}

// The row is written and the total checked in one transaction: a total above the item's quantity undoes
// the write and leaves the row in edit with what was typed.
void TPaginaLotesItem::Q_LoteValidadeAfterPost(db::TDataSet* DataSet) {
    if (DataSet->FieldByName("CODIGO_PRODUTO")->IsNull()) {
        DataSet->Delete();
        rtl::Abort();
    }
    const Variant item = ctx_.Campo("SEQUENCIAL_ITEM_ENTRADA");
    bool excede = false;
    {
        db::TransactionGuard tx(*c_.Q_LoteValidade->Connection());
        // The write must precede TotalLote, which sees only the database. With a quantity of 100,
        // lots of 60 and 40 are committed, while 60 and 50 give 110 and the guard rolls the write
        // back.
        c_.Q_LoteValidade->ApplyUpdates();
        excede = ctx_.Numero("QUANTIDADE_UND") < TotalLote(item);
        if (!excede)
            tx.Commit();
    }
    if (!excede) {
        // The cached changes are dropped only after the database commit. On the refused path they
        // stay pending, so the corrected row can be applied again.
        c_.Q_LoteValidade->CommitUpdates();
        return;
    }
    // Q_TotalLote was last opened inside the undone transaction and still holds the refused sum;
    // this reads the stored one again.
    TotalLote(item);
    MessageDlg(TextosLotes::kLoteMaior, mtError, {mbOK});
    c_.Q_LoteValidade->Edit();
    rtl::Abort();
}

void TPaginaLotesItem::Q_LoteValidadeAfterOpen(db::TDataSet* DataSet) {
    c_.b_ModificaLote->Enabled = !DataSet->IsEmpty();
}

void TPaginaLotesItem::Q_TotalLoteAfterOpen(db::TDataSet* DataSet) {
    // The cast skips the format when the field is not numeric. A total of 1234.5 shows a thousands
    // separator and three decimals.
    if (auto* f = dynamic_cast<db::TNumericField*>(DataSet->FieldByName("QUANTIDADE")))
        f->SetDisplayFormat("###,###,##0.000");
}
