/*
 * Moves boxes between an origin and a destination order, each reached through the local or the
 * remote link. Leaving an order edit locates the order and stores its link; leaving an item edit
 * then checks the item and opens that side's box query, so the order has to come first. The four
 * buttons go through mover to transferirCaixas, which writes the transfer in one transaction and
 * reopens both queries. A note cancellation can drive the same window, or undo a transfer without
 * showing it, and the flags it sets decide which questions, checks and locks apply.
 */
#include "edoc/cancel/U_ExportacaoProdutosExpedidos.h"

#include <algorithm>

#include "frame/C_PesquisaGlobal2.h"
#include "frame/CommonHelpers.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"

using namespace vcl;
namespace SqlTransferencia = ExportacaoProdutosExpedidosSQL;
namespace TT = TextosTransferencia;

TF_ExportacaoProdutosExpedidos* F_ExportacaoProdutosExpedidos = nullptr;

namespace {

constexpr const char* kLinkLocal = "LOCAL";
constexpr const char* kLinkRemoto = "REMOTO";

// Anything but "REMOTO" gives the local link, including the empty text that saidaPedido leaves
// while it looks for an order.
SqlTransferencia::Ligacao LigacaoDe(const std::string& link) {
    return link == kLinkRemoto ? SqlTransferencia::Ligacao::Remoto : SqlTransferencia::Ligacao::Local;
}

std::unique_ptr<db::TQuery> ConsultaTransferencia(const std::string& sql) {
    return NewQuery({sql});
}

// A product edit's value as the code the statements compare with; '0' for every item.
std::string CodigoDoProduto(const TNumEdit& edit) {
    // The cast drops the decimal part, so a value of 1234.0 becomes "1234".
    return rtl::IntToStr(static_cast<int64_t>(edit.Value()));
}

// Tells an empty edit from a typed 0. For an item the difference matters: 0 asks for every item,
// while an empty edit makes saidaItem return without opening anything.
bool SemTexto(const TNumEdit& edit) {
    return rtl::Trim(edit.Text()).empty();
}

} // namespace

TF_ExportacaoProdutosExpedidos::TF_ExportacaoProdutosExpedidos(rtl::TComponent* AOwner)
    : TF_Single_Form(AOwner) {
    // The components have to be read before the handlers are bound, because the bindings below
    // find them by name.
    ReadFormResource(*this, TF_ExportacaoProdutosExpedidos_Components::kResourceName,
                     TF_ExportacaoProdutosExpedidos_Components::Fields());
    using F = TF_ExportacaoProdutosExpedidos;
    BindHandlers(*this, {
                            {&F::OnShow, &F::FormShow},
                            {&F::OnClose, &F::FormClose},
                            {"nedtPedOrigem", &TNumEdit::OnExit, &F::nedtPedOrigemExit},
                            {"nedtPedOrigem", &TNumEdit::OnKeyDown, &F::nedtPedOrigemKeyDown},
                            {"nedtPedDestino", &TNumEdit::OnExit, &F::nedtPedDestinoExit},
                            {"nedtPedDestino", &TNumEdit::OnKeyDown, &F::nedtPedDestinoKeyDown},
                            {"Edt_ItemOrigem", &TNumEdit::OnExit, &F::Edt_ItemOrigemExit},
                            {"Edt_ItemOrigem", &TNumEdit::OnKeyDown, &F::Edt_ItemOrigemKeyDown},
                            {"Edt_ItemDestino", &TNumEdit::OnExit, &F::Edt_ItemDestinoExit},
                            {"Edt_ItemDestino", &TNumEdit::OnKeyDown, &F::Edt_ItemDestinoKeyDown},
                            {"btnPsqPedOrigem", &TSpeedButton::OnClick, &F::btnPsqPedOrigemClick},
                            {"btnPsqPedDestino", &TSpeedButton::OnClick, &F::btnPsqPedDestinoClick},
                            {"b_item_origem", &TSpeedButton::OnClick, &F::b_item_origemClick},
                            {"b_item_destino", &TSpeedButton::OnClick, &F::b_item_destinoClick},
                            {"btnOrigemDestino", &TButton::OnClick, &F::btnOrigemDestinoClick},
                            {"btnOrigemDestinoTodos", &TButton::OnClick, &F::btnOrigemDestinoTodosClick},
                            {"btnDestinoOrigem", &TButton::OnClick, &F::btnDestinoOrigemClick},
                            {"btnDestinoOrigemTodos", &TButton::OnClick, &F::btnDestinoOrigemTodosClick},
                            {"Q_Origem", &db::TQuery::AfterOpen, &F::Q_OrigemAfterOpen},
                            {"Q_Origem", &db::TQuery::AfterScroll, &F::Q_OrigemAfterScroll},
                            {"Q_Destino", &db::TQuery::AfterOpen, &F::Q_DestinoAfterOpen},
                            {"Q_Destino", &db::TQuery::AfterScroll, &F::Q_DestinoAfterScroll},
                        });
}

// Does not return: Abort raises EAbort after the box is closed. Callers use it as a guard and go
// on without a return after it, so an erro that came back would let refused input through.
void TF_ExportacaoProdutosExpedidos::erro(const std::string& texto) {
    MessageDlg(texto, mtError, {mbOK});
    rtl::Abort();
}

// Either flag set to 1 is enough. An order that is not found, or whose flags are null, counts as
// not composite.
bool TF_ExportacaoProdutosExpedidos::composto(double pedido, Ligacao ligacao) {
    auto q = ConsultaTransferencia(SqlTransferencia::Q_Verifica_Composto(ligacao));
    q->ParamByName("sequencial_pedido").SetAsFloat(pedido);
    q->Open();
    return !q->IsEmpty() && (q->FieldByName("ROMANEIO_COMPOSICAO")->Value().AsInteger(0) == 1 ||
                             q->FieldByName("COMPOSICAO_VIRTUAL")->Value().AsInteger(0) == 1);
}

// Here the mere presence of a row is the answer; no field of it is read.
bool TF_ExportacaoProdutosExpedidos::similar(double pedido, Ligacao ligacao) {
    auto q = ConsultaTransferencia(SqlTransferencia::Q_Verifica_Similar(ligacao));
    q->ParamByName("sequencial_pedido").SetAsFloat(pedido);
    q->Open();
    return !q->IsEmpty();
}

// Entry point for a cancellation. Both orders must be nonzero, otherwise nothing changes, not even
// the flags. The flags and edits are filled before ShowModal because FormShow reads them to choose
// between the automatic and the manual transfer.
void TF_ExportacaoProdutosExpedidos::SetarPedidoOrigemDestino(double AOrigem, double ADestino) {
    if (AOrigem == 0 || ADestino == 0)
        return;
    executandoCancelamentoNFe = true;
    vSimilarComposicao = false;
    nedtPedOrigem->SetValue(AOrigem);
    Edt_ItemOrigem->SetValue(0);
    nedtPedDestino->SetValue(ADestino);
    Edt_ItemDestino->SetValue(0);
    // Composite and similar orders need their items paired by hand, so either answer turns the
    // automatic transfer off.
    vSimilarComposicao = composto(AOrigem, Ligacao::Local) || similar(AOrigem, Ligacao::Local);
    // An undo works without showing the window; DesfazerTransferenciaPedidoOrigemDestino calls
    // FormShow itself once this returns.
    if (!vDesfazerTransferenciaPedido)
        ShowModal();
}

void TF_ExportacaoProdutosExpedidos::FormShow(rtl::TObject*) {
    // The buttons start disabled and are switched on by the AfterOpen events once both box queries
    // are open.
    btnOrigemDestino->Enabled = false;
    btnOrigemDestinoTodos->Enabled = false;
    btnDestinoOrigem->Enabled = false;
    btnDestinoOrigemTodos->Enabled = false;
    // An order filled in beforehand goes through the same check as a typed one and is then locked.
    // If the check refuses it, EAbort leaves here before the lock.
    if (nedtPedOrigem->Value() != 0) {
        nedtPedOrigemExit(nedtPedOrigem);
        nedtPedOrigem->Enabled = false;
    }
    if (nedtPedDestino->Value() != 0) {
        nedtPedDestinoExit(nedtPedDestino);
        nedtPedDestino->Enabled = false;
    }
    // Ordinary use ends here, and so does an undo, which must not send the boxes forward again.
    if (!executandoCancelamentoNFe || vDesfazerTransferenciaPedido)
        return;
    if (!vSimilarComposicao) {
        // Simple orders: every box goes at once, without a question.
        Edt_ItemOrigem->Enabled = true;
        // The item edit holds 0 at this point, so this opens the boxes of all items of the origin,
        // the list that the transfer below selects from.
        Edt_ItemOrigemExit(Edt_ItemOrigem);
        btnOrigemDestinoTodos->Enabled = true;
        // An origin without boxes would make transferirCaixas stop with an error, so the transfer
        // is skipped.
        if (Q_Origem->Active() && !Q_Origem->IsEmpty())
            btnOrigemDestinoTodosClick(btnOrigemDestinoTodos);
        Edt_ItemDestino->Enabled = true;
        Edt_ItemDestinoExit(Edt_ItemDestino);
    }
    // After an automatic transfer there is nothing left to choose and the controls are locked.
    // With composite or similar orders they stay usable for pairing item by item, though the order
    // searches below are disabled in both cases because the orders are given.
    const bool manual = vSimilarComposicao;
    for (TControl* c : std::initializer_list<TControl*>{
             nedtPedOrigem, Edt_ItemOrigem, nedtPedDestino, Edt_ItemDestino, pnlOrigem, pnlBotoes, pnlDestino,
             btnDestinoOrigemTodos, btnDestinoOrigem, btnOrigemDestinoTodos, b_item_origem, b_item_destino})
        c->Enabled = manual;
    btnPsqPedOrigem->Enabled = false;
    btnPsqPedDestino->Enabled = false;
}

// Works out vFinalizadaTransferencia by querying the origin again instead of trusting what was
// clicked. It stays false outside a cancellation or without an origin order.
void TF_ExportacaoProdutosExpedidos::FormClose(rtl::TObject*, TCloseAction&) {
    vFinalizadaTransferencia = false;
    const double pedido = nedtPedOrigem->Value();
    if (!executandoCancelamentoNFe || pedido <= 0)
        return;
    try {
        if (vSimilarComposicao) {
            // Item by item: finished when no item of the origin has a box left.
            auto produtos =
                ConsultaTransferencia(SqlTransferencia::ProdutosDoPedido(LigacaoDe(link_PedidoOrigem)));
            produtos->ParamByName("sequencial_pedido").SetAsFloat(pedido);
            produtos->Open();
            // Starts false for an order without products, which therefore does not count as
            // finished. The loop stops at the first product that still has boxes: with products
            // 10, 20 and 30 and one box left in 20, product 30 is not looked at and the result is
            // false.
            bool vazio = !produtos->IsEmpty();
            for (; !produtos->Eof() && vazio; produtos->Next()) {
                // Reuses the edit and its exit handler, so Q_Origem ends up holding this product's
                // boxes, ready for the IsEmpty test.
                Edt_ItemOrigem->Text = produtos->FieldByName("CODIGO_PRODUTO")->AsString();
                Edt_ItemOrigemExit(Edt_ItemOrigem);
                vazio = Q_Origem->Active() && Q_Origem->IsEmpty();
            }
            vFinalizadaTransferencia = vazio;
        } else {
            // Item 0 covers all items, so one opening of Q_Origem answers for the whole order.
            Edt_ItemOrigem->SetValue(0);
            Edt_ItemOrigemExit(Edt_ItemOrigem);
            vFinalizadaTransferencia = Q_Origem->Active() && Q_Origem->IsEmpty();
        }
    } catch (const rtl::EAbort&) {
        vFinalizadaTransferencia = false; // an item the origin no longer has: not finished
    }
}

// Takes the boxes back from the destination to the origin without showing the window. True also
// covers the case of a zero order, where there is nothing to undo; false means boxes of a
// composite or similar order are still in the destination.
bool TF_ExportacaoProdutosExpedidos::DesfazerTransferenciaPedidoOrigemDestino(double AOrigem,
                                                                              double ADestino) {
    if (AOrigem == 0 || ADestino == 0)
        return true;
    // Has to be set before the call below, which would otherwise show the window and wait for the
    // user.
    vDesfazerTransferenciaPedido = true;
    executandoCancelamentoNFe = true;
    vSimilarComposicao = false;
    SetarPedidoOrigemDestino(AOrigem, ADestino);
    // An earlier FormShow may have left these edits disabled, so they are opened again before
    // being refilled.
    for (TNumEdit* e : {nedtPedOrigem, Edt_ItemOrigem, nedtPedDestino, Edt_ItemDestino})
        e->Enabled = true;
    nedtPedOrigem->SetValue(AOrigem);
    Edt_ItemOrigem->SetValue(0);
    nedtPedDestino->SetValue(ADestino);
    Edt_ItemDestino->SetValue(0);
    // Called by hand because no window is shown. It runs the checks that locate both orders and
    // set their links, then returns before the automatic transfer.
    FormShow(this);
    // The items of such orders were paired by hand and are not sent back automatically. The count
    // only tells whether the user has already emptied the destination.
    if (vSimilarComposicao) {
        auto q = ConsultaTransferencia(SqlTransferencia::CaixasDoPedido(LigacaoDe(link_PedidoDestino)));
        q->ParamByName("sequencial_pedido").SetAsFloat(ADestino);
        q->Open();
        if (q->FieldByName("QTD")->Value().AsInteger(0) > 0) {
            MessageDlg(TT::kRestaramNoDestino, mtError, {mbOK});
            return false;
        }
        return true;
    }
    // Both lists are opened for all items, since the way back reads the destination's boxes. If
    // that list is empty, transferirCaixas returns quietly because an undo is running.
    Edt_ItemOrigemExit(Edt_ItemOrigem);
    Edt_ItemDestinoExit(Edt_ItemDestino);
    btnDestinoOrigemTodos->Enabled = true;
    btnDestinoOrigemTodosClick(btnDestinoOrigemTodos);
    return true;
}

// An invoiced order, "F", may be an origin only while a cancellation drives the window, as its
// boxes are then leaving a note being cancelled. A destination in "F" or "C" is refused in either
// mode.
bool TF_ExportacaoProdutosExpedidos::pedidoAceito(const std::string& situacao, bool ladoOrigem) const {
    if (ladoOrigem)
        return situacao != "F" || executandoCancelamentoNFe;
    return situacao != "F" && situacao != "C";
}

// Tries the local link first, then the remote one. A local order in a refused situation does not
// end the search, so the remote one may still be accepted. onde and cliente are written only on
// success.
bool TF_ExportacaoProdutosExpedidos::localizarPedido(double pedido, bool ladoOrigem, Ligacao& onde,
                                                     std::string& cliente) const {
    for (Ligacao l : {Ligacao::Local, Ligacao::Remoto}) {
        auto q = ConsultaTransferencia(SqlTransferencia::Pedido(l));
        q->ParamByName("sequencial_pedido").SetAsFloat(pedido);
        q->Open();
        if (!q->IsEmpty() && pedidoAceito(q->FieldByName("SITUACAO")->AsString(), ladoOrigem)) {
            onde = l;
            cliente = q->FieldByName("RAZAO_SOCIAL")->AsString();
            return true;
        }
    }
    return false;
}

// Handles three cases: a new number is looked up, an empty or zero edit resets the label to "-",
// and an unchanged number keeps what was found before. The old number is stored at the very end,
// so a refused order is looked up again at the next exit.
void TF_ExportacaoProdutosExpedidos::saidaPedido(Lado lado) {
    const double pedido = lado.pedido->Value();
    if (!SemTexto(*lado.pedido) && pedido != 0 && pedido != *lado.pedidoAntigo) {
        // The boxes and the link of the previous order go first; a failed search must not leave
        // them standing beside the new number.
        lado.caixas->Close();
        lado.link->clear();
        Ligacao onde = Ligacao::Local;
        std::string cliente;
        if (!localizarPedido(pedido, lado.origem, onde, cliente)) {
            lado.rotuloPedido->Caption = "";
            // The focus stays in the edit: the exit is refused.
            erro(lado.origem ? TT::kPedidoOrigemInexistente : TT::kPedidoDestinoInexistente);
        }
        lado.rotuloPedido->Caption = cliente;
        *lado.link = onde == Ligacao::Remoto ? kLinkRemoto : kLinkLocal;
    } else if (SemTexto(*lado.pedido) || pedido == 0) {
        lado.rotuloPedido->Caption = "-";
    }
    // Checked only from the destination side, and after the lookup. Two zero orders are not
    // treated as equal.
    if (!lado.origem && pedido != 0 && pedido == nedtPedOrigem->Value())
        erro(TT::kPedidosIguais);
    *lado.pedidoAntigo = pedido;
}

// The statement depends on the link, so the query is closed and given its text again before the
// parameters are bound. Opening it fires AfterOpen, which works out the buttons anew.
void TF_ExportacaoProdutosExpedidos::abrirCaixas(Lado lado, Ligacao ligacao) {
    lado.caixas->Close();
    lado.caixas->SQL().SetText(SqlTransferencia::Caixas(ligacao));
    lado.caixas->ParamByName("sequencial_pedido").SetAsFloat(lado.pedido->Value());
    lado.caixas->ParamByName("codigo_produto").SetAsString(CodigoDoProduto(*lado.item));
    lado.caixas->Open();
}

// Checks the item against the order and then opens that side's boxes. Without an order or with an
// empty item edit it does nothing, so tabbing through a blank form raises no error.
void TF_ExportacaoProdutosExpedidos::saidaItem(Lado lado) {
    const double pedido = lado.pedido->Value();
    if (pedido <= 0 || SemTexto(*lado.item))
        return;
    const std::string codigo = CodigoDoProduto(*lado.item);
    Ligacao onde = Ligacao::Local;
    // Declared outside the loop because the description and the item sequence are read from the
    // row it holds after the loop has stopped.
    std::unique_ptr<db::TQuery> q;
    bool achou = false;
    for (Ligacao l : {Ligacao::Local, Ligacao::Remoto}) {
        q = ConsultaTransferencia(SqlTransferencia::ItemPedido(l));
        q->ParamByName("sequencial_pedido").SetAsFloat(pedido);
        q->ParamByName("codigo_produto").SetAsString(codigo);
        q->Open();
        // A local destination order without items still takes every box.
        achou = !q->IsEmpty() ||
                (l == Ligacao::Local && !lado.origem && codigo == "0" && *lado.link == kLinkLocal);
        if (achou) {
            onde = l;
            break;
        }
    }
    if (!achou) {
        lado.rotuloItem->Caption = "";
        erro(TT::kItemInexistente);
    }
    // A single item stores its sequence, which later becomes the target item when boxes are moved
    // to this side; for code 0 the sequence is 0 instead.
    if (codigo != "0") {
        lado.rotuloItem->Caption = q->FieldByName("DESCRICAO")->AsString();
        *lado.seqItemPedido = q->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat();
    } else {
        // All items at once is refused for a composite or similar origin, whose items have to be
        // transferred one by one.
        if (lado.origem && composto(pedido, onde)) {
            lado.rotuloItem->Caption = "";
            erro(TT::kItemComposto);
        }
        if (lado.origem && similar(pedido, onde)) {
            lado.rotuloItem->Caption = "";
            erro(TT::kItemSimilar);
        }
        lado.rotuloItem->Caption = "<Todos>";
        *lado.seqItemPedido = 0;
    }
    // Uses the link where the item was found.
    abrirCaixas(lado, onde);
    // The handler is also called from code, during FormClose or an undo, so focus moves on only
    // when the window is showing and the edit can take it.
    if (lado.origem && Showing() && nedtPedDestino->CanFocus() && !Edt_ItemOrigem->Focused())
        nedtPedDestino->SetFocus();
}

void TF_ExportacaoProdutosExpedidos::nedtPedOrigemExit(rtl::TObject*) {
    saidaPedido(origem());
}

void TF_ExportacaoProdutosExpedidos::nedtPedDestinoExit(rtl::TObject*) {
    saidaPedido(destino());
}

void TF_ExportacaoProdutosExpedidos::Edt_ItemOrigemExit(rtl::TObject*) {
    saidaItem(origem());
}

void TF_ExportacaoProdutosExpedidos::Edt_ItemDestinoExit(rtl::TObject*) {
    saidaItem(destino());
}

void TF_ExportacaoProdutosExpedidos::pesquisarPedido(Lado lado) {
    if (lado.pedido->CanFocus())
        lado.pedido->SetFocus();
    // The search window is created on first use and then shared by the order and item searches.
    if (!F_PesquisaGlobal2)
        Application->CreateForm(F_PesquisaGlobal2);
    // During a cancellation the origin search lists invoiced orders, the ones pedidoAceito lets
    // through only in that mode.
    const char* sql = !lado.origem                ? SqlTransferencia::PesquisaPedidosDestino
                      : executandoCancelamentoNFe ? SqlTransferencia::PesquisaPedidosOrigemFaturados
                                                  : SqlTransferencia::PesquisaPedidosOrigem;
    const rtl::Variant v = F_PesquisaGlobal2->Open(sql, 1, 1, 4, pgWordSearch);
    // A null or empty answer means nothing was chosen, and the edit keeps its number.
    if (v.IsNull() || v.AsString().empty())
        return;
    lado.pedido->Text = v.AsString();
    // Run directly, so the chosen order is checked and its link set at once instead of waiting for
    // the edit to lose focus.
    saidaPedido(lado);
}

// The statement follows the link stored for this side, so the order must have been located first;
// with an empty link the local items are searched.
void TF_ExportacaoProdutosExpedidos::pesquisarItem(Lado lado) {
    if (lado.item->CanFocus())
        lado.item->SetFocus();
    if (!F_PesquisaGlobal2)
        Application->CreateForm(F_PesquisaGlobal2);
    // The order is a bound value of the search, never part of its text.
    const rtl::Variant v =
        F_PesquisaGlobal2->Open(SqlTransferencia::PesquisaItens(LigacaoDe(*lado.link)), 1, 1, 4, pgWordSearch,
                                {{"sequencial_pedido", lado.pedido->Value()}});
    if (v.IsNull() || v.AsString().empty())
        return;
    lado.item->Text = v.AsString();
    saidaItem(lado);
}

void TF_ExportacaoProdutosExpedidos::btnPsqPedOrigemClick(rtl::TObject*) {
    pesquisarPedido(origem());
}

void TF_ExportacaoProdutosExpedidos::btnPsqPedDestinoClick(rtl::TObject*) {
    pesquisarPedido(destino());
}

void TF_ExportacaoProdutosExpedidos::b_item_origemClick(rtl::TObject*) {
    pesquisarItem(origem());
}

void TF_ExportacaoProdutosExpedidos::b_item_destinoClick(rtl::TObject*) {
    pesquisarItem(destino());
}

namespace {
// F3 in an edit acts as its search button. Testing Enabled keeps the lock that FormShow puts on
// the order searches during a cancellation, which the key would otherwise get round.
void PressionaComF3(WORD& Key, TSpeedButton& botao) {
    if (Key == VK_F3 && botao.Enabled())
        botao.Click();
}
} // namespace

void TF_ExportacaoProdutosExpedidos::nedtPedOrigemKeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    PressionaComF3(Key, *btnPsqPedOrigem);
}

void TF_ExportacaoProdutosExpedidos::nedtPedDestinoKeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    PressionaComF3(Key, *btnPsqPedDestino);
}

void TF_ExportacaoProdutosExpedidos::Edt_ItemOrigemKeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    PressionaComF3(Key, *b_item_origem);
}

void TF_ExportacaoProdutosExpedidos::Edt_ItemDestinoKeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    PressionaComF3(Key, *b_item_destino);
}

// Both queries must be open for either direction, but only the side giving boxes needs rows. With
// 5 boxes in the origin and an open, empty destination, the two forward buttons are enabled and
// the two backward ones are not.
void TF_ExportacaoProdutosExpedidos::habilitarBotoesTransferencia() {
    const bool origemAberta = Q_Origem->Active();
    const bool destinoAberto = Q_Destino->Active();
    const bool idaPossivel = origemAberta && !Q_Origem->IsEmpty() && destinoAberto;
    const bool voltaPossivel = destinoAberto && !Q_Destino->IsEmpty() && origemAberta;
    btnOrigemDestino->Enabled = idaPossivel;
    btnOrigemDestinoTodos->Enabled = idaPossivel;
    btnDestinoOrigem->Enabled = voltaPossivel;
    btnDestinoOrigemTodos->Enabled = voltaPossivel;
}

void TF_ExportacaoProdutosExpedidos::Q_OrigemAfterOpen(db::TDataSet*) {
    habilitarBotoesTransferencia();
}

void TF_ExportacaoProdutosExpedidos::Q_OrigemAfterScroll(db::TDataSet*) {
    habilitarBotoesTransferencia();
}

void TF_ExportacaoProdutosExpedidos::Q_DestinoAfterOpen(db::TDataSet*) {
    habilitarBotoesTransferencia();
}

void TF_ExportacaoProdutosExpedidos::Q_DestinoAfterScroll(db::TDataSet*) {
    habilitarBotoesTransferencia();
}

void TF_ExportacaoProdutosExpedidos::mover(bool volta, bool todos) {
    // 0 stands for a selection, 1 for all boxes forward and 2 for all boxes back. It is set before
    // the question, so it changes even when the user answers no.
    nTodos = !todos ? 0 : volta ? 2 : 1;
    // While a cancellation drives the window nothing is asked before moving every box.
    if ((!todos || !executandoCancelamentoNFe) &&
        Application->MessageBox(todos ? TT::kTransferirTodas : TT::kTransferirSelecionadas, TT::kTitulo,
                                MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Going back swaps grids, orders and links together. The target item is taken from the
    // receiving side, hence nSeqItemPedidoOrigem here and nSeqItemPedidoDestino below.
    if (volta)
        transferirCaixas(*cxGridDestinoDBTableView1, *cxGridOrigemDBTableView1, nedtPedDestino->Value(),
                         nedtPedOrigem->Value(), nSeqItemPedidoOrigem, link_PedidoDestino, link_PedidoOrigem,
                         todos);
    else
        transferirCaixas(*cxGridOrigemDBTableView1, *cxGridDestinoDBTableView1, nedtPedOrigem->Value(),
                         nedtPedDestino->Value(), nSeqItemPedidoDestino, link_PedidoOrigem,
                         link_PedidoDestino, todos);
}

void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoClick(rtl::TObject*) {
    mover(false, false);
}

void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoTodosClick(rtl::TObject*) {
    mover(false, true);
}

void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemClick(rtl::TObject*) {
    mover(true, false);
}

void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemTodosClick(rtl::TObject*) {
    mover(true, true);
}

// Turns the selected grid records into boxes, each with the item of the target order that will
// receive it. It only reads, so it can run before the transaction starts.
std::vector<TF_ExportacaoProdutosExpedidos::Caixa>
TF_ExportacaoProdutosExpedidos::caixasEscolhidas(TcxGridTableView& grade, double pedidoDestino,
                                                 double itemDestino, Ligacao destino) {
    db::TDataSet& ds = *grade.DataController->DataSource()->DataSet();
    TcxGridColumn* id = grade.GetColumnByFieldName("ID_ITEM_PEDIDO_LOTE");
    std::vector<Caixa> caixas;
    std::vector<double> ids;
    // The ids are copied out first because Locate below moves the dataset's cursor, and the walk
    // should not depend on the selection while that happens.
    for (int i = 0; i < grade.Controller->SelectedRecordCount(); ++i)
        ids.push_back(
            grade.DataController->Values(grade.Controller->SelectedRecordIndex(i), id->Index()).AsFloat(0));
    // Opened on the target's link, since the item that receives the box belongs to that order.
    auto alvo = ConsultaTransferencia(SqlTransferencia::Q_Item_Pedido_Destino(destino));
    for (double idCaixa : ids) {
        // A box that is no longer in the dataset is left out of the result.
        if (!ds.Locate("ID_ITEM_PEDIDO_LOTE", rtl::Variant(idCaixa), {}))
            continue;
        alvo->Close();
        alvo->ParamByName("sequencial_produto_expedido")
            .SetValue(ds.FieldByName("PRODUTO_EXPEDIDO")->Value());
        alvo->ParamByName("sequencial_pedido").SetAsFloat(pedidoDestino);
        alvo->ParamByName("sequencial_item_pedido").SetAsFloat(itemDestino);
        alvo->Open();
        // A target of 0 marks a box whose product has no matching item in the target order;
        // transferirCaixas reports it instead of moving it.
        caixas.push_back({idCaixa, ds.FieldByName("NUMERO_CAIXA")->AsString(),
                          ds.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat(),
                          ds.FieldByName("PRODUTO")->AsString(),
                          alvo->IsEmpty() ? 0.0 : alvo->Fields()[0]->AsFloat()});
    }
    return caixas;
}

// Checks the input, reads both orders again, matches the boxes and only then writes. Each refusal
// goes through erro before the transaction is opened, so a refused transfer changes no data. The
// parameters origem and destino are the giving and receiving grids, which in a move back are the
// reverse of the window's sides.
void TF_ExportacaoProdutosExpedidos::transferirCaixas(TcxGridTableView& origem, TcxGridTableView& destino,
                                                      double pedidoOrigem, double pedidoDestino,
                                                      double itemDestino, const std::string& linkOrigem,
                                                      const std::string& linkDestino, bool todos) {
    // An undo may find nothing to bring back, which is a normal end for it and not an error.
    if (origem.DataController->RecordCount() == 0) {
        if (vDesfazerTransferenciaPedido)
            return;
        erro(TT::kNenhumRegistro);
    }
    // A chosen origin item must be paired with a chosen destination item; 0 in the origin edit
    // stands for all items and needs no pair.
    if (Edt_ItemOrigem->Value() != 0 && Edt_ItemDestino->Value() == 0)
        erro(TT::kSelecioneItemDestino);
    // Moving all boxes is the same as moving a full selection, so the rest of the method reads
    // only selected records.
    if (todos)
        origem.Controller->SelectAll();
    if (origem.Controller->SelectedRecordCount() == 0)
        erro(TT::kSelecioneEtiquetas);
    if (pedidoOrigem == 0)
        erro(TT::kSemPedidoOrigem);
    if (pedidoDestino == 0)
        erro(TT::kSemPedidoDestino);
    const Ligacao de = LigacaoDe(linkOrigem);
    const Ligacao para = LigacaoDe(linkDestino);
    {
        auto q = ConsultaTransferencia(SqlTransferencia::Pedido(de));
        q->ParamByName("sequencial_pedido").SetAsFloat(pedidoOrigem);
        q->Open();
        if (!conduzido() && q->FieldByName("SITUACAO")->AsString() == "F")
            erro(TT::kPedidoFaturado);
    }
    // The target order is read again where it lives, so that nothing is written for an order that has
    // gone (invoiced or cancelled since it was chosen).
    const bool paraDestino = &destino == cxGridDestinoDBTableView1;
    {
        auto q = ConsultaTransferencia(SqlTransferencia::Pedido(para));
        q->ParamByName("sequencial_pedido").SetAsFloat(pedidoDestino);
        q->Open();
        // The direction decides the rule. In a move back the receiving order is the window's
        // origin, so during a cancellation it may be invoiced and is still accepted.
        if (q->IsEmpty() || !pedidoAceito(q->FieldByName("SITUACAO")->AsString(), !paraDestino))
            erro(paraDestino ? TT::kPedidoDestinoInexistente : TT::kPedidoOrigemInexistente);
    }
    db::TDataSet& caixasOrigem = *origem.DataController->DataSource()->DataSet();
    caixasOrigem.DisableControls();
    // Runs on every way out, after the try block has ended, so the lists are read again once the
    // transaction is over. The this-> is needed because the grid parameters hide the methods of
    // the same name.
    rtl::ScopeExit depois([&] {
        caixasOrigem.EnableControls();
        reabrir(this->origem());
        reabrir(this->destino());
    });
    // Every box is matched with its target item before anything is written.
    const std::vector<Caixa> caixas = caixasEscolhidas(origem, pedidoDestino, itemDestino, para);

    std::string naoMovidos;
    std::string anterior;
    try {
        db::TransactionGuard tx(*Q_Origem->Database());
        auto categoria = ConsultaTransferencia(SqlTransferencia::CategoriaPedido);
        categoria->ParamByName("sequencial_pedido").SetAsFloat(pedidoOrigem);
        categoria->Open();
        // A missing category or a null flag counts as no, and no consistency rows are deleted.
        const bool consistencia =
            !categoria->IsEmpty() &&
            categoria->FieldByName("GERA_CONSISTENCIA_ENTRADA")->Value().AsInteger(0) == 1;
        auto move = ConsultaTransferencia(SqlTransferencia::MoverCaixa(de, para));
        std::vector<double> itensOrigem, itensDestino;
        // Pointers into caixas, which is const and not resized, so they stay valid until the
        // label-control step below.
        std::vector<const Caixa*> movidas;
        for (const Caixa& c : caixas) {
            // Only boxes with a matched target item move; the others just add their product to the
            // message.
            if (c.destino > 0) {
                move->ParamByName("id_item_pedido_lote").SetAsFloat(c.id);
                move->ParamByName("seq_item_pedido_destino").SetAsFloat(c.destino);
                move->ExecSQL();
                itensOrigem.push_back(c.seqItemPedido);
                itensDestino.push_back(c.destino);
                movidas.push_back(&c);
            } else if (c.produto != anterior) {
                // Boxes of one product in a row are named once: unmatched boxes of A, A and B give
                // "\rA\rB".
                naoMovidos += "\r" + c.produto;
            }
            anterior = c.produto;
            if (consistencia) {
                auto exclui = ConsultaTransferencia(SqlTransferencia::ExcluiConsistencia);
                exclui->ParamByName("sequencial_pedido").SetAsFloat(pedidoOrigem);
                exclui->ParamByName("numero_caixa").SetAsString(c.numero);
                exclui->ExecSQL();
            }
        }
        // Several boxes often share an item, and each item should be updated once: {7, 5, 7}
        // becomes {5, 7}. The vector is taken by value because sorting it would otherwise reorder
        // the caller's list.
        auto unicos = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            v.erase(std::unique(v.begin(), v.end()), v.end());
            return v;
        };
        if (!movidas.empty()) {
            if (!conduzido() && de == Ligacao::Local) {
                auto atualiza =
                    ConsultaTransferencia(SqlTransferencia::AtualizaItemPedido(Ligacao::Local, false));
                for (double item : unicos(itensOrigem)) {
                    atualiza->ParamByName("sequencial_item_pedido").SetAsFloat(item);
                    atualiza->ExecSQL();
                }
            }
            // The receiving items are updated in either direction, on the link where their order
            // was found.
            auto expedido = ConsultaTransferencia(SqlTransferencia::AtualizaItemPedido(para, true));
            for (double item : unicos(itensDestino)) {
                expedido->ParamByName("sequencial_item_pedido").SetAsFloat(item);
                expedido->ExecSQL();
            }
        }
        // Every box that moved carries its label-control row; a box moved back takes its row away.
        for (const Caixa* c : movidas)
            if (!removerControleEtiqueta(c->numero, pedidoOrigem, pedidoDestino)) {
                auto controle = ConsultaTransferencia(SqlTransferencia::InsereControleEtiqueta);
                controle->ParamByName("numero_caixa").SetAsString(c->numero);
                controle->ParamByName("sequencial_pedido_origem").SetAsFloat(pedidoOrigem);
                controle->ParamByName("sequencial_pedido_destino").SetAsFloat(pedidoDestino);
                controle->ParamByName("data_transferencia").SetValue(rtl::Variant::DateTime(rtl::Now()));
                controle->ExecSQL();
            }
        // Comes last, so an exception in any statement above leaves the block before anything is
        // committed.
        tx.Commit();
    } catch (const rtl::EAbort&) {
        // Passed on untouched so that it stays a silent abort; the handler below would turn it
        // into an ordinary error with a message.
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(e.what());
    }
    // Reached after the commit: the matched boxes have moved and only the rest are listed.
    // substr(1) drops the leading "\r".
    if (!naoMovidos.empty())
        MessageDlg(TT::kNaoTransferidos + naoMovidos.substr(1), mtInformation, {mbOK});
}

// Looks at the latest control row of the box. After a move from order 100 to 200, going back from
// 200 to 100 finds that row, deletes it and returns true, so the caller inserts none. Going on
// from 200 to 300 does not match, returns false and gets a new row.
bool TF_ExportacaoProdutosExpedidos::removerControleEtiqueta(const std::string& caixa, double pedidoOrigem,
                                                             double pedidoDestino) {
    auto q = ConsultaTransferencia(SqlTransferencia::UltimoControleEtiqueta);
    q->ParamByName("numero_caixa").SetAsString(caixa);
    q->Open();
    if (q->IsEmpty())
        return false;
    const double o = q->FieldByName("SEQUENCIAL_PEDIDO_ORIGEM")->AsFloat();
    const double d = q->FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->AsFloat();
    // The two orders are compared in both directions, because the row keeps the orders as they
    // stood when it was written.
    if (!((o == pedidoOrigem && d == pedidoDestino) || (o == pedidoDestino && d == pedidoOrigem)))
        return false;
    auto exclui = ConsultaTransferencia(SqlTransferencia::ExcluiControleEtiqueta);
    exclui->ParamByName("id_controle_etiqueta").SetValue(q->FieldByName("ID_CONTROLE_ETIQUETA")->Value());
    exclui->ExecSQL();
    return true;
}

void TF_ExportacaoProdutosExpedidos::reabrir(Lado lado) {
    // A side whose boxes have not been opened yet may have no statement, as happens to the
    // destination in the automatic transfer, and opening it would fail.
    if (lado.caixas->SQL().Text().empty())
        return;
    // Closing and opening runs the statement again with the parameters already bound, and
    // AfterOpen then brings the buttons up to date.
    lado.caixas->Close();
    lado.caixas->Open();
}
