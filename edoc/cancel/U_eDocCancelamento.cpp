/*
 * Asks why selected invoices are being cancelled and hands the answer to the caller through a
 * callback. The selection dataset is shared with the caller: FormShow clears its answer columns
 * and filters it, and the filter comes off again before the dialog goes. One invoice with reader
 * items is answered in the edits, several in the grid, and either way a new billing names a
 * destination order whose boxes are moved by the transfer window. Until vConfirma is set, changing
 * the answer or closing asks that window to move the boxes back, and a refusal keeps the dialog as
 * it was. The second class reuses all of this but answers through a notification that receives the
 * dialog itself.
 */
#include "edoc/cancel/U_eDocCancelamento.h"

#include <memory>

#include "edoc/U_GerenciadorEdoc.h"
#include "edoc/cancel/CancelamentoSQL.h"
#include "edoc/cancel/ExportacaoProdutosExpedidosSQL.h"
#include "edoc/cancel/U_ExportacaoProdutosExpedidos.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/CommonHelpers.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"

using namespace vcl;

namespace {

namespace T = TextosCancelamento;

// The query comes back closed and without an owner, so the unique_ptr alone frees it. The caller
// sets the parameters and then opens it.
std::unique_ptr<db::TQuery> ConsultaCancelamento(const char* sql) {
    auto q = std::make_unique<db::TQuery>(nullptr);
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

void Aviso(const std::string& texto) {
    MessageDlg(texto, mtWarning, {mbOK});
}

// Characters, not bytes: the justification is typed text.
size_t Caracteres(const std::string& texto) {
    // In UTF-8 the continuation bytes have the form 10xxxxxx, so leaving them out counts each
    // character once: "não" takes 4 bytes and gives 3.
    size_t n = 0;
    for (unsigned char c : texto)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// Null becomes 0, which the checks here read as "not filled in".
int32_t Inteiro(const rtl::Variant& v) {
    return v.IsNull() ? 0 : static_cast<int32_t>(v.AsInteger(0));
}

} // namespace

TF_eDocCancelamento::TF_eDocCancelamento(rtl::TComponent* AOwner, db::TDataSet* selecao,
                                         db::TDataSet* parametrosVendas, bool tabRomaneioVisible)
    : TF_Single_Form5(AOwner), selecao_(selecao), parametrosVendas_(parametrosVendas),
      tabRomaneioVisible_(tabRomaneioVisible) {
    // The components have to be read from the form resource before handlers and grid events are
    // attached to them below.
    ReadFormResource(*this, TF_eDocCancelamento_Components::kResourceName,
                     TF_eDocCancelamento_Components::Fields());
    using F = TF_eDocCancelamento;
    BindHandlers(
        *this,
        {
            {&F::OnShow, &F::FormShow},
            {&F::OnClose, &F::FormClose},
            // the toolbar's first button confirms, the second leaves
            {"B_Sair", &TSpeedButton::OnClick, &F::SpeedButton3Click},
            {"SpeedButton3", &TSpeedButton::OnClick, &F::B_SairClick},
            {"Sair1", &TMenuItem::OnClick, &F::B_SairClick},
            {"rdbDesistenciaVenda", &TRadioButton::OnClick, &F::rdbDesistenciaVendaClick},
            {"rdbNovoFaturamento", &TRadioButton::OnClick, &F::rdbNovoFaturamentoClick},
            {"edtRecepcaoFisica", &TEdit::OnExit, &F::edtRecepcaoFisicaExit},
            {"edtRecepcaoFisica", &TEdit::OnKeyDown, &F::edtRecepcaoFisicaKeyDown},
            {"edtPedidoDestino", &TEdit::OnExit, &F::edtPedidoDestinoExit},
            {"edtPedidoDestino", &TEdit::OnKeyDown, &F::edtPedidoDestinoKeyDown},
            {"spBtnPesquisaRecepFisica", &TSpeedButton::OnClick, &F::spBtnPesquisaRecepFisicaClick},
            {"spBtnPesquisaPedidoDestino", &TSpeedButton::OnClick, &F::spBtnPesquisaPedidoDestinoClick},
            {"btnTranferenciaExpedicao", &TButton::OnClick, &F::btnTranferenciaExpedicaoClick},
        });
    dtsDocumentosComLeitor->SetDataSet(selecao_);
    dtsDocumentosComLeitor->OnDataChange = [this](rtl::TObject* s, db::TField* f) {
        dtsDocumentosComLeitorDataChange(s, f);
    };
    cxGrid2Level1NotasFat->OnEditKeyDown = std::bind_front(&F::cxGrid2Level1NotasFatEditKeyDown, this);
    cxGrid2Level1NotasFatRecepcaoFisica->Properties->OnButtonClick =
        std::bind_front(&F::cxGrid2Level1NotasFatRecepcaoFisicaPropertiesButtonClick, this);
    cxGrid2Level1NotasFatPedidoDestino->Properties->OnButtonClick =
        std::bind_front(&F::cxGrid2Level1NotasFatPedidoDestinoPropertiesButtonClick, this);
    cxGrid2Level1NotasFatbotaoTranferenciaExpedicao->Properties->OnButtonClick =
        std::bind_front(&F::cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick, this);
}

// Delegates to the constructor above and then keeps the callback. A dialog built without one still
// works, because responder tests resposta_ before calling it.
TF_eDocCancelamento::TF_eDocCancelamento(rtl::TComponent* AOwner, db::TDataSet* selecao,
                                         db::TDataSet* parametrosVendas, bool tabRomaneioVisible,
                                         TRespostaCancelamento resposta)
    : TF_eDocCancelamento(AOwner, selecao, parametrosVendas, tabRomaneioVisible) {
    resposta_ = std::move(resposta);
}

// Blank text and text that is no number both give 0, so callers treat a mistyped entry like an
// empty one and get no conversion error.
int32_t TF_eDocCancelamento::numero(const TEdit& edit) {
    const std::string t = rtl::Trim(edit.Text());
    if (t.empty())
        return 0;
    try {
        return static_cast<int32_t>(rtl::StrToInt(t));
    } catch (const rtl::EConvertError&) {
        return 0;
    }
}

// Can be called repeatedly, and is: confirming, leaving, closing and destroying all go through it.
// Filtering is switched off before the handler is dropped.
void TF_eDocCancelamento::desfiltrarSelecao() {
    if (!selecao_)
        return;
    selecao_->SetFiltered(false);
    selecao_->OnFilterRecord = nullptr;
}

// The order counts. The two passes over the selection set the flag and the count that
// configurarPaineis reads, ajustarCamposMotivo then needs the parameters loaded there, and
// ajustarTransferencia looks at the panel visibility they leave behind.
void TF_eDocCancelamento::FormShow(rtl::TObject*) {
    oldPedido = 0;
    newPedido = 0;
    edtRecepcaoFisica->Text = "";
    edtPedidoDestino->Text = "";
    ckbRealizaTransferencia->Checked = false;
    verificarItensLeitor();
    limparDadosDocumentos();
    configurarPaineis();
    ajustarCamposMotivo();
    if (selecao_ && selecao_->Active()) {
        // The filter goes on only after the passes above, so those also reach the rows it hides.
        // From here on, loops over the selection meet just the documents with at least one reader
        // item.
        desfiltrarSelecao();
        selecao_->OnFilterRecord = [](db::TDataSet* ds, bool& aceita) {
            aceita = ds->FieldByName("QTD_ITENS_LEITOR")->Value().AsInteger(0) >= 1;
        };
        selecao_->SetFiltered(true);
    }
    ajustarTransferencia();
}

// Stops at the first row with a reader item, which is enough for the flag. An inactive or empty
// selection leaves it false.
void TF_eDocCancelamento::verificarItensLeitor() {
    vExistePedidoItensLeitor = false;
    if (!selecao_ || !selecao_->Active())
        return;
    for (selecao_->First(); !selecao_->Eof(); selecao_->Next()) {
        vExistePedidoItensLeitor = selecao_->FieldByName("QTD_ITENS_LEITOR")->Value().AsInteger(0) > 0;
        if (vExistePedidoItensLeitor)
            break;
    }
}

// Wipes the reception and destination answers a previous showing may have left in the shared rows,
// and in the same pass counts the rows with reader items. That count decides between the single
// edits and the grid.
void TF_eDocCancelamento::limparDadosDocumentos() {
    vQtdNfeSelecComLeitor = 0;
    if (!selecao_ || !selecao_->Active())
        return;
    for (selecao_->First(); !selecao_->Eof(); selecao_->Next()) {
        selecao_->Edit();
        selecao_->FieldByName("ID_RECEPCAO_PRODUTO")->Clear();
        selecao_->FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->Clear();
        selecao_->Post();
        if (selecao_->FieldByName("QTD_ITENS_LEITOR")->Value().AsInteger(0) > 0)
            ++vQtdNfeSelecComLeitor;
    }
    selecao_->First();
}

// Loads the company's cancellation parameters and sets the panels before a reason is considered;
// ajustarCamposMotivo refines them afterwards. The flags are reset first, so an inactive selection
// ends with all of them false and the panels hidden.
void TF_eDocCancelamento::configurarPaineis() {
    vNotaFaturamento = false;
    vExigeRecepcaoFisicaDesistencia = false;
    vRecepcaoAutomatica = false;
    vVariosDocumentosComLeitor = false;
    if (!selecao_ || !selecao_->Active()) {
        pnlMotivoCancelamento->Visible = false;
        pnlRecepcaoFisica->Visible = false;
        pnlPedidoDestino->Visible = false;
        pnlDocumentosItensLeitor->Visible = false;
        return;
    }
    // The company is taken from the current row, the first one after limparDadosDocumentos, and
    // its parameters serve for the whole selection. If the query finds nothing, both parameters
    // count as off.
    auto q = ConsultaCancelamento(CancelamentoSQL::ParametrosCancelamento);
    q->ParamByName("codigo_empresa").SetValue(selecao_->FieldByName("CODIGO_EMPRESA")->Value());
    q->Open();
    vNotaFaturamento = tabRomaneioVisible_;
    vExigeRecepcaoFisicaDesistencia =
        !q->IsEmpty() && q->FieldByName("EXIGE_RECEPCAO_CANCELAMENTO")->Value().AsInteger(0) == 1;
    vRecepcaoAutomatica = !q->IsEmpty() && q->FieldByName("REALIZA_RECEPCAO_AUTO")->Value().AsInteger(0) == 1;

    // With reception required, one document with reader items shows the reception and destination
    // edits, while three of them hide those and show the documents panel instead.
    const bool umaNota = vExistePedidoItensLeitor && vQtdNfeSelecComLeitor == 1;
    const bool recepcao = vExigeRecepcaoFisicaDesistencia && umaNota;
    pnlRecepcaoFisica->Visible = recepcao;
    pnlRecepcaoFisica->Enabled = recepcao;
    edtRecepcaoFisica->Enabled = recepcao;
    spBtnPesquisaRecepFisica->Enabled = edtRecepcaoFisica->Enabled();
    pnlPedidoDestino->Visible = umaNota;
    pnlMotivoCancelamento->Visible = vExistePedidoItensLeitor;
    pnlDocumentosItensLeitor->Visible = vExigeRecepcaoFisicaDesistencia && vQtdNfeSelecComLeitor > 1;
    vVariosDocumentosComLeitor = pnlDocumentosItensLeitor->Visible();
    // Comes last so that it overrides what was decided above: without the packing-list tab the
    // dialog asks only for the justification.
    if (!vNotaFaturamento) {
        pnlMotivoCancelamento->Visible = false;
        pnlRecepcaoFisica->Visible = false;
        pnlPedidoDestino->Visible = false;
        pnlDocumentosItensLeitor->Visible = false;
    }
}

// Starts with both edits and their search buttons disabled, then enables what the chosen reason
// needs. With no reason chosen they stay disabled.
void TF_eDocCancelamento::ajustarCamposMotivo() {
    edtRecepcaoFisica->Enabled = false;
    spBtnPesquisaRecepFisica->Enabled = false;
    edtPedidoDestino->Enabled = false;
    spBtnPesquisaPedidoDestino->Enabled = false;
    if (!vNotaFaturamento || !vExistePedidoItensLeitor)
        return;
    const bool desistencia = rdbDesistenciaVenda->Checked();
    const bool novo = rdbNovoFaturamento->Checked();
    // One document: picking a reason also empties the other reason's edit, so lerRespostas and the
    // checks cannot pick up an answer that no longer applies.
    if (vQtdNfeSelecComLeitor == 1) {
        if (desistencia) {
            if (!edtPedidoDestino->Text().empty())
                edtPedidoDestino->Text = "";
            ckbRealizaTransferencia->Checked = false;
            pnlRecepcaoFisica->Visible = true;
            edtRecepcaoFisica->Enabled = vExigeRecepcaoFisicaDesistencia;
            spBtnPesquisaRecepFisica->Enabled = vExigeRecepcaoFisicaDesistencia;
        } else if (novo) {
            if (!edtRecepcaoFisica->Text().empty())
                edtRecepcaoFisica->Text = "";
            edtPedidoDestino->Enabled = true;
            spBtnPesquisaPedidoDestino->Enabled = true;
        }
        return;
    }
    // Two or more documents from here on: none was handled by the early return and one by the
    // branch above.
    const bool varios = vQtdNfeSelecComLeitor > 1;
    pnlDocumentosItensLeitor->Visible =
        (desistencia && (vExigeRecepcaoFisicaDesistencia || vRecepcaoAutomatica) && varios) ||
        (novo && varios);
    cxGrid2Level1NotasFatRecepcaoFisica->Visible = desistencia;
    // With automatic reception the column is shown for a withdrawal but cannot be typed into.
    cxGrid2Level1NotasFatRecepcaoFisica->Options->Editing = !vRecepcaoAutomatica;
    cxGrid2Level1NotasFatPedidoDestino->Visible = novo;
    // Replaces the visibility set above in two cases. Automatic reception follows the group box
    // whatever the reason; with neither automatic nor required reception, the panel is left to new
    // billing. Required reception without the automatic one keeps the first result.
    if (vRecepcaoAutomatica)
        pnlDocumentosItensLeitor->Visible = grpBoxVariasNotasSelecionadas->Visible();
    else if (!vExigeRecepcaoFisicaDesistencia)
        pnlDocumentosItensLeitor->Visible = novo && grpBoxVariasNotasSelecionadas->Visible();
}

// Offers the transfer in one place only: the button and its tick box beside the edits, or the two
// grid columns when the documents panel is showing. It reads that panel's visibility, so it must
// run after ajustarCamposMotivo.
void TF_eDocCancelamento::ajustarTransferencia() {
    const bool novo = rdbNovoFaturamento->Checked();
    const bool documentos = pnlDocumentosItensLeitor->Visible();
    btnTranferenciaExpedicao->Visible = !documentos && novo;
    pnlRealizouTransferencia->Visible = !documentos && novo;
    cxGrid2Level1NotasFatTransferencia->Visible = documentos && novo;
    cxGrid2Level1NotasFatbotaoTranferenciaExpedicao->Visible = documentos && novo;
}

void TF_eDocCancelamento::rdbDesistenciaVendaClick(rtl::TObject*) {
    // The move back has to come before ajustarCamposMotivo, which disables the destination edit:
    // desfazerTransferencias skips the single-document case when that edit cannot take the focus.
    // On failure the radio returns to new billing and Abort leaves the fields as they were.
    if (!desfazerTransferencias()) {
        rdbNovoFaturamento->Checked = true;
        rtl::Abort();
    }
    ajustarCamposMotivo();
    ajustarTransferencia();
}

void TF_eDocCancelamento::rdbNovoFaturamentoClick(rtl::TObject*) {
    ajustarCamposMotivo();
    ajustarTransferencia();
}

// Copies the controls into the answer fields; the answer of the reason not chosen becomes 0. With
// no radio checked the reason still reads "N", so confirming tests the radios themselves first.
// vPedidoDestino is also the order a later move back starts from.
void TF_eDocCancelamento::lerRespostas() {
    const bool desistencia = rdbDesistenciaVenda->Checked();
    vMotivoCancelamento = desistencia ? "D" : "N";
    vRecepcaoFisica = desistencia ? numero(*edtRecepcaoFisica) : 0;
    vPedidoDestino = rdbNovoFaturamento->Checked() ? numero(*edtPedidoDestino) : 0;
}

void TF_eDocCancelamento::validaJustificativa(const std::string& justificativa) {
    // Fifteen characters pass and fourteen do not, counted as typed with spaces: "cancelamento ok"
    // is exactly 15. Abort ends the confirmation after the message.
    if (Caracteres(justificativa) < 15) {
        MessageDlg(T::kJustificativa, mtError, {mbOK});
        rtl::Abort();
    }
}

// Takes the reception id from the edit, or from the current row in grid mode or when the edit is
// blank. An id of 0 passes, since whether a reception is mandatory is decided on confirming. One
// that the query does not find closed for this company and invoice ends in a warning and Abort.
void TF_eDocCancelamento::ValidarRecepcaoFisica() {
    int32_t id = 0;
    if (!grade() && !rtl::Trim(edtRecepcaoFisica->Text()).empty())
        id = numero(*edtRecepcaoFisica);
    else if (selecao_ && selecao_->Active() && !selecao_->IsEmpty())
        id = Inteiro(selecao_->FieldByName("ID_RECEPCAO_PRODUTO")->Value());
    if (id == 0)
        return;
    auto q = ConsultaCancelamento(CancelamentoSQL::RecepcaoEncerrada);
    q->ParamByName("id_recepcao_produto").SetAsInteger(id);
    q->ParamByName("codigo_empresa").SetValue(selecao_->FieldByName("CODIGO_EMPRESA")->Value());
    q->ParamByName("sequencial_nota").SetValue(selecao_->FieldByName("SEQUENCIAL_NOTA")->Value());
    q->Open();
    if (q->FieldByName("QTD")->Value().AsInteger(0) > 0)
        return;
    if (grade())
        Aviso("Documento Nº " + selecao_->FieldByName("NUMERO_DOCUMENTO")->AsString() +
              ", não será possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por "
              "favor, verifique!");
    else
        Aviso(T::kRecepcaoNaoEncerrada);
    rtl::Abort();
}

bool TF_eDocCancelamento::ValidaPedido(double vOrigem, double vDestino, double vOldDestino) {
    if (vOrigem == vDestino) {
        Aviso(T::kMesmoPedido);
        return false;
    }
    // The order accepted before is not queried again, so leaving the edit unchanged costs nothing
    // and cannot turn into a refusal.
    if (vDestino == vOldDestino)
        return true;
    auto q = ConsultaCancelamento(CancelamentoSQL::PedidoDestino);
    q->ParamByName("sequencial_pedido").SetAsFloat(vDestino);
    q->ParamByName("codigo_empresa").SetValue(selecao_->FieldByName("CODIGO_EMPRESA")->Value());
    q->Open();
    if (q->FieldByName("EXPEDIDO_PEDIDO_ATUAL")->Value().AsInteger(0) > 0) {
        Aviso(T::kPedidoJaExpedido);
        return false;
    }
    return true;
}

// Does not return: after the warning it empties the refused value and aborts, so callers need no
// return after it. The edit is cleared if it is usable and filled, otherwise the current row's
// field, which stays in edit state without a post.
void TF_eDocCancelamento::recusarPedidoDestino(const std::string& mensagem) {
    Aviso(mensagem);
    if (edtPedidoDestino->Visible() && edtPedidoDestino->CanFocus() && !edtPedidoDestino->Text().empty()) {
        edtPedidoDestino->Text = "";
        ckbRealizaTransferencia->Checked = false;
    } else if (selecao_ && selecao_->Active() &&
               !selecao_->FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->IsNull()) {
        if (selecao_->State() != db::dsEdit)
            selecao_->Edit();
        selecao_->FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->Clear();
    }
    rtl::Abort();
}

// Checks the destination typed in the edit or held by the current row: it must be found for the
// company, have no shipment that rules it out, and contain no similar or composed items. Returning
// normally means accepted or nothing to check; each refusal leaves through Abort.
void TF_eDocCancelamento::ValidaPedidoDestino() {
    if (!selecao_ || !selecao_->Active())
        return;
    int32_t destino = 0;
    if (!grade() && !rtl::Trim(edtPedidoDestino->Text()).empty())
        destino = numero(*edtPedidoDestino);
    else if (!selecao_->IsEmpty())
        destino = Inteiro(selecao_->FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->Value());
    const bool novo = rdbNovoFaturamento->Visible() && rdbNovoFaturamento->Checked();
    // A destination whose transfer is already marked as finished is not checked again. The mark is
    // the tick box for a single document and the row's FINALIZADA_TRANFERENCIA_PEDIDO in the grid.
    const bool feita =
        novo && ((pnlRealizouTransferencia->Visible() && ckbRealizaTransferencia->Checked()) ||
                 (pnlDocumentosItensLeitor->Visible() && !selecao_->IsEmpty() &&
                  selecao_->FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO")->Value().AsInteger(0) > 0));
    if (destino == 0 || feita)
        return;
    auto q = ConsultaCancelamento(CancelamentoSQL::PedidoDestino);
    q->ParamByName("sequencial_pedido").SetAsInteger(destino);
    q->ParamByName("codigo_empresa").SetValue(selecao_->FieldByName("CODIGO_EMPRESA")->Value());
    q->Open();
    if (q->FieldByName("TOTAL")->Value().AsInteger(0) == 0) {
        Aviso(T::kPedidoInvalido);
        rtl::Abort();
    }
    // Both shipment counts matter only while EXPEDIDO is 1. The first refusal aborts, so the
    // second test runs only when the first did not apply.
    const bool expedido = q->FieldByName("EXPEDIDO")->Value().AsInteger(0) == 1;
    if (expedido && q->FieldByName("EXPEDIDO_PEDIDO")->Value().AsInteger(0) > 0)
        recusarPedidoDestino(T::kRomaneioExpedido);
    if (expedido && q->FieldByName("EXPEDIDO_PEDIDO_ATUAL")->Value().AsInteger(0) > 0)
        recusarPedidoDestino(T::kPossuiExpedicao);
    namespace X = ExportacaoProdutosExpedidosSQL;
    // For similar items a single row is enough to refuse. For composed ones below, the row must
    // also have one of its two flags at 1. Neither refusal clears the destination, unlike
    // recusarPedidoDestino.
    auto similar = NewQuery({X::Q_Verifica_Similar(X::Ligacao::Local)});
    similar->ParamByName("sequencial_pedido").SetAsInteger(destino);
    similar->Open();
    if (!similar->IsEmpty()) {
        Aviso(T::kComposicaoSimilar);
        rtl::Abort();
    }
    auto composicao = NewQuery({X::Q_Verifica_Composto(X::Ligacao::Local)});
    composicao->ParamByName("sequencial_pedido").SetAsInteger(destino);
    composicao->Open();
    if (!composicao->IsEmpty() &&
        (composicao->FieldByName("ROMANEIO_COMPOSICAO")->Value().AsInteger(0) == 1 ||
         composicao->FieldByName("COMPOSICAO_VIRTUAL")->Value().AsInteger(0) == 1)) {
        Aviso(T::kComposicao);
        rtl::Abort();
    }
}

void TF_eDocCancelamento::edtRecepcaoFisicaExit(rtl::TObject*) {
    ValidarRecepcaoFisica();
}

// Compares the order typed now with the one accepted before. With 100 accepted and 200 typed, the
// boxes sent to 100 are moved back first; if that fails, the edit shows 100 again. Blanking the
// edit counts as a change too, to 0. When ValidaPedidoDestino aborts, nothing below runs and
// oldPedido keeps its value.
void TF_eDocCancelamento::edtPedidoDestinoExit(rtl::TObject*) {
    ValidaPedidoDestino();
    newPedido = numero(*edtPedidoDestino);
    if (newPedido > 0 &&
        !ValidaPedido(selecao_->FieldByName("SEQUENCIAL_PEDIDO")->Value().AsFloat(0), newPedido, oldPedido))
        newPedido = oldPedido;
    // desfazerTransferencias works from vPedidoDestino, still the order of the last lerRespostas,
    // and not from the text just typed. That is why the move back reaches the former destination.
    if (oldPedido > 0 && oldPedido != newPedido && !desfazerTransferencias()) {
        edtPedidoDestino->Text = rtl::IntToStr(static_cast<int64_t>(oldPedido));
        newPedido = oldPedido;
    }
    oldPedido = newPedido;
}

void TF_eDocCancelamento::edtRecepcaoFisicaKeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (Key == VK_F3 && spBtnPesquisaRecepFisica->Enabled())
        spBtnPesquisaRecepFisica->Click();
}

void TF_eDocCancelamento::edtPedidoDestinoKeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (Key == VK_F3 && spBtnPesquisaPedidoDestino->Enabled())
        spBtnPesquisaPedidoDestino->Click();
}

std::string TF_eDocCancelamento::sqlPesquisaRecepcaoFisica() const {
    return CancelamentoSQL::PesquisaRecepcaoFisica;
}

std::string TF_eDocCancelamento::sqlPesquisaPedidoDestino() const {
    return CancelamentoSQL::PesquisaPedidoDestino;
}

// Creates the shared search window on first use and passes the current row's company and invoice
// as the named values for the query, so the selection must be on the document being answered.
rtl::Variant TF_eDocCancelamento::abrirPesquisa(const std::string& sql, int campo) {
    if (!F_PesquisaGlobal5)
        Application->CreateForm(F_PesquisaGlobal5);
    TValoresNomeados valores = {{"codigo_empresa", selecao_->FieldByName("CODIGO_EMPRESA")->Value()},
                                {"sequencial_nota", selecao_->FieldByName("SEQUENCIAL_NOTA")->Value()}};
    return F_PesquisaGlobal5->Open(sql, 1, campo, 3, pgWordSearch, "", valores);
}

void TF_eDocCancelamento::pesquisar(TEdit& edit, const std::string& sql, int campo,
                                    void (TF_eDocCancelamento::*saida)(rtl::TObject*)) {
    if (edit.CanFocus())
        edit.SetFocus();
    const rtl::Variant v = abrirPesquisa(sql, campo);
    // A null or empty result means nothing was chosen: the edit keeps its text and no check runs.
    if (v.IsNull() || v.AsString().empty())
        return;
    // Assigning the text does not fire OnExit, so the exit handler is called directly afterwards
    // and a picked value goes through the same checks as a typed one.
    edit.Text = v.AsString();
    (this->*saida)(&edit);
}

void TF_eDocCancelamento::spBtnPesquisaRecepFisicaClick(rtl::TObject*) {
    pesquisar(*edtRecepcaoFisica, sqlPesquisaRecepcaoFisica(), 1,
              &TF_eDocCancelamento::edtRecepcaoFisicaExit);
}

void TF_eDocCancelamento::spBtnPesquisaPedidoDestinoClick(rtl::TObject*) {
    pesquisar(*edtPedidoDestino, sqlPesquisaPedidoDestino(), 2, &TF_eDocCancelamento::edtPedidoDestinoExit);
}

// The transfer window is shown modally inside SetarPedidoOrigemDestino, so its flag is read once
// the user has finished there. The flag is copied into the return value before libera is
// destroyed.
bool TF_eDocCancelamento::transferirExpedicao(double origem, double destino) {
    TGlobalFormRef libera(F_ExportacaoProdutosExpedidos);
    CreateForm<TF_ExportacaoProdutosExpedidos>(this, F_ExportacaoProdutosExpedidos);
    F_ExportacaoProdutosExpedidos->SetarPedidoOrigemDestino(origem, destino);
    return F_ExportacaoProdutosExpedidos->vFinalizadaTransferencia;
}

void TF_eDocCancelamento::btnTranferenciaExpedicaoClick(rtl::TObject*) {
    // Brings vPedidoDestino up to date from the edit; a blank or unreadable order gives 0 and the
    // click does nothing.
    lerRespostas();
    if (vPedidoDestino < 1 || !selecao_ || !selecao_->Active())
        return;
    ckbRealizaTransferencia->Checked =
        transferirExpedicao(selecao_->FieldByName("SEQUENCIAL_PEDIDO")->Value().AsFloat(0), vPedidoDestino);
    // Recorded even when boxes were left behind, so that a different order typed later is seen as
    // a change and triggers the move back.
    oldPedido = vPedidoDestino;
    if (ckbRealizaTransferencia->Checked())
        MessageDlg(T::kTransferenciaConcluida, mtInformation, {mbOK});
    else
        Aviso(T::kRestaramItens);
}

void TF_eDocCancelamento::cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick(rtl::TObject*,
                                                                                               int) {
    if (!selecao_ || !selecao_->Active() || selecao_->IsEmpty())
        return;
    // The row's own destination is used here rather than the edit, and a row without one does
    // nothing.
    vPedidoDestino = rdbNovoFaturamento->Checked()
                         ? Inteiro(selecao_->FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->Value())
                         : 0;
    if (vPedidoDestino <= 0)
        return;
    const bool finalizada =
        transferirExpedicao(selecao_->FieldByName("SEQUENCIAL_PEDIDO")->Value().AsFloat(0), vPedidoDestino);
    // Remembers, per invoice, which order the boxes were sent to, finished or not. The row's field
    // can be overwritten afterwards, and this is how the grid's key handler still knows the former
    // destination.
    destinosTransferidos_[selecao_->FieldByName("ID_NOTA_FISCAL")->AsFloat()] = vPedidoDestino;
    if (finalizada)
        MessageDlg(T::kTransferenciaConcluida, mtInformation, {mbOK});
    if (selecao_->State() != db::dsEdit)
        selecao_->Edit();
    selecao_->FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO")->SetValue(rtl::Variant(finalizada ? 1 : 0));
    selecao_->Post();
}

void TF_eDocCancelamento::pesquisarNaGrade(const std::string& sql, const char* campo) {
    if (!selecao_ || !selecao_->Active() || selecao_->IsEmpty())
        return;
    const rtl::Variant v = abrirPesquisa(sql, 1);
    if (v.IsNull() || v.AsString().empty())
        return;
    // The picked value is written to the row but not posted here; pressing Enter in the column
    // posts it and runs the destination checks.
    if (selecao_->State() != db::dsEdit)
        selecao_->Edit();
    selecao_->FieldByName(campo)->SetValue(v);
}

void TF_eDocCancelamento::cxGrid2Level1NotasFatRecepcaoFisicaPropertiesButtonClick(rtl::TObject*, int) {
    pesquisarNaGrade(sqlPesquisaRecepcaoFisica(), "ID_RECEPCAO_PRODUTO");
}

void TF_eDocCancelamento::cxGrid2Level1NotasFatPedidoDestinoPropertiesButtonClick(rtl::TObject*, int) {
    pesquisarNaGrade(sqlPesquisaPedidoDestino(), "SEQUENCIAL_PEDIDO_DESTINO");
}

// Acts only on Enter in the column that belongs to the chosen reason. It settles a replaced
// destination, posts the row, validates it and moves on to the next document in the same column.
void TF_eDocCancelamento::cxGrid2Level1NotasFatEditKeyDown(TcxGridTableView* Sender, TcxGridColumn* AItem,
                                                           rtl::TObject*, WORD& Key, TShiftState) {
    if (Key != VK_RETURN || !selecao_ || !selecao_->Active() || selecao_->IsEmpty())
        return;
    const bool desistencia = rdbDesistenciaVenda->Checked();
    TcxGridColumn* coluna =
        desistencia ? cxGrid2Level1NotasFatRecepcaoFisica : cxGrid2Level1NotasFatPedidoDestino;
    if (AItem != coluna)
        return;
    if (!desistencia) {
        // A destination replaced after its transfer: the boxes come back from the former one first.
        const double nota = selecao_->FieldByName("ID_NOTA_FISCAL")->AsFloat();
        db::TField* destino = selecao_->FieldByName("SEQUENCIAL_PEDIDO_DESTINO");
        const int32_t novo = Inteiro(destino->Value());
        const auto anterior = destinosTransferidos_.find(nota);
        // If the invoice's boxes went to 500 and the row now says 600, they are first moved back
        // from 500. On success the record is erased and the row marked unfinished; on failure 500
        // is written back, so the row keeps naming the order that holds the boxes.
        if (anterior != destinosTransferidos_.end() && anterior->second > 0 && anterior->second != novo) {
            if (desfazerTransferenciaPedido(selecao_->FieldByName("SEQUENCIAL_PEDIDO")->Value().AsFloat(0),
                                            anterior->second)) {
                destinosTransferidos_.erase(anterior);
                if (selecao_->State() != db::dsEdit)
                    selecao_->Edit();
                selecao_->FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO")->SetValue(rtl::Variant(0));
            } else {
                if (selecao_->State() != db::dsEdit)
                    selecao_->Edit();
                destino->SetValue(rtl::Variant(anterior->second));
            }
        }
    }
    if (selecao_->State() == db::dsEdit)
        selecao_->Post();
    // A refusal aborts here, so the cursor stays on the offending row instead of moving on.
    ValidaPedidoDestino();
    if (selecao_->State() == db::dsEdit)
        selecao_->Post();
    selecao_->Next();
    Sender->Controller->FocusedColumn = coluna;
    // Clears the key so that the grid does not handle the same Enter again.
    Key = 0;
}

// Fires on row moves as well as edits, hence the conditions: the reception is checked only in grid
// mode, for a withdrawal and while the dialog is showing.
void TF_eDocCancelamento::dtsDocumentosComLeitorDataChange(rtl::TObject*, db::TField*) {
    if (grade() && rdbDesistenciaVenda->Checked() && Visible())
        ValidarRecepcaoFisica();
}

// Returns true also when there is nothing to undo, so callers can read false as "the boxes are
// still at the destination". Once vConfirma is set the transfer is part of the answer and must
// stay.
bool TF_eDocCancelamento::desfazerTransferenciaPedido(double origem, double destino) {
    if (!vNotaFaturamento || !selecao_ || !selecao_->Active() || vConfirma || origem <= 0 || destino <= 0)
        return true;
    TGlobalFormRef libera(F_ExportacaoProdutosExpedidos);
    CreateForm<TF_ExportacaoProdutosExpedidos>(this, F_ExportacaoProdutosExpedidos);
    try {
        return F_ExportacaoProdutosExpedidos->DesfazerTransferenciaPedidoOrigemDestino(origem, destino);
    } catch (const rtl::EAbort&) {
        return false; // a check refused the move back and said why
    } catch (const std::exception& e) {
        // Nothing moved back (the move rolled back): the dialog keeps its transfer and says why.
        MessageDlg(e.what(), mtError, {mbOK});
        return false;
    }
}

// Single mode moves back from vPedidoDestino; grid mode goes through the rows. False tells the
// caller to keep the current answer or stay open.
bool TF_eDocCancelamento::desfazerTransferencias() {
    if (!vNotaFaturamento || !selecao_ || !selecao_->Active() || vConfirma)
        return true;
    if (!grade()) {
        if (edtPedidoDestino->CanFocus() && vPedidoDestino > 0)
            return desfazerTransferenciaPedido(selecao_->FieldByName("SEQUENCIAL_PEDIDO")->Value().AsFloat(0),
                                               vPedidoDestino);
        return true;
    }
    bool ok = true;
    // Rows are picked by their destination and not by the finished mark, because an unfinished
    // transfer has the mark at 0 and may still have moved boxes. The first failure ends the loop:
    // if the second of three fails, the first is already back and marked 0, and the third is not
    // attempted.
    for (selecao_->First(); !selecao_->Eof() && ok; selecao_->Next()) {
        const int32_t destino = rdbNovoFaturamento->Checked()
                                    ? Inteiro(selecao_->FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->Value())
                                    : 0;
        if (destino <= 0)
            continue;
        ok = desfazerTransferenciaPedido(selecao_->FieldByName("SEQUENCIAL_PEDIDO")->Value().AsFloat(0),
                                         destino);
        if (ok) {
            selecao_->Edit();
            selecao_->FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO")->SetValue(rtl::Variant(0));
            selecao_->Post();
        }
    }
    return ok;
}

// In single mode the tick box decides; with the documents panel showing, one row not marked 1 is
// enough to fail. With neither panel showing there is nothing to verify and the result is true. An
// error while reading counts as unfinished. It gives the warning itself, so the caller only
// aborts.
bool TF_eDocCancelamento::transferenciaConcluida() {
    bool concluida = true;
    try {
        if (pnlRealizouTransferencia->Visible() && vNotaFaturamento) {
            concluida = ckbRealizaTransferencia->Checked();
        } else if (pnlDocumentosItensLeitor->Visible() && selecao_ && selecao_->Active()) {
            for (selecao_->First(); !selecao_->Eof(); selecao_->Next())
                if (selecao_->FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO")->Value().AsInteger(0) != 1)
                    concluida = false;
        }
    } catch (const std::exception&) {
        concluida = false;
    }
    if (!concluida)
        Aviso(T::kRestaramItensOK);
    return concluida;
}

// Confirms in a fixed sequence: the checks, each ending in Abort, then the answer, then the close.
// Until the answer goes out, an abort leaves the dialog open with its transfers in place.
void TF_eDocCancelamento::SpeedButton3Click(rtl::TObject*) {
    validaJustificativa(MemoJustificativaCancelamento->Text());
    if (vNotaFaturamento) {
        const bool desistencia = rdbDesistenciaVenda->Checked();
        const bool novo = rdbNovoFaturamento->Checked();
        if (!desistencia && !novo) {
            Aviso(T::kInformeMotivo);
            rtl::Abort();
        }
        if (grade()) {
            // Abort inside the loop leaves the cursor on the document named in the warning, ready
            // to be filled in.
            for (selecao_->First(); !selecao_->Eof(); selecao_->Next()) {
                const std::string doc = selecao_->FieldByName("NUMERO_DOCUMENTO")->AsString();
                if (desistencia && vExigeRecepcaoFisicaDesistencia &&
                    Inteiro(selecao_->FieldByName("ID_RECEPCAO_PRODUTO")->Value()) == 0) {
                    Aviso("ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma "
                          "Recepção "
                          "Física encerrada para Documento Nº " +
                          doc + ",\r e a mesma se encontra sem preenchimento! Por favor, verifique!");
                    rtl::Abort();
                }
                if (novo && Inteiro(selecao_->FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->Value()) == 0) {
                    Aviso("ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de "
                          "Destino para Documento Nº " +
                          doc + ",\r e o mesmo se encontra sem preenchimento! Por favor, verifique!");
                    rtl::Abort();
                }
            }
        } else if (desistencia && vExistePedidoItensLeitor && vExigeRecepcaoFisicaDesistencia &&
                   rtl::Trim(edtRecepcaoFisica->Text()).empty()) {
            Aviso(T::kRecepcaoObrigatoria);
            if (edtRecepcaoFisica->CanFocus())
                edtRecepcaoFisica->SetFocus();
            rtl::Abort();
        } else if (novo && rtl::Trim(edtPedidoDestino->Text()).empty()) {
            Aviso(T::kPedidoObrigatorio);
            if (edtPedidoDestino->CanFocus())
                edtPedidoDestino->SetFocus();
            rtl::Abort();
        }
        if (!transferenciaConcluida())
            rtl::Abort();
    }
    // The filter comes off before the callback runs, so the caller finds its whole selection there
    // and not just the documents with reader items.
    desfiltrarSelecao();
    // Must precede responder, which passes imprime on: with UTILIZA_NFE at 1 no printing is
    // requested.
    if (parametrosVendas_ && parametrosVendas_->Active() && !parametrosVendas_->IsEmpty() &&
        parametrosVendas_->FieldByName("UTILIZA_NFE")->Value().AsInteger(0) == 1)
        imprime = 0;
    lerRespostas();
    responder(true);
    // Has to be set before Close, or FormClose would move the boxes back. Coming after responder,
    // it stays false if the callback throws, and closing then still undoes the transfer.
    vConfirma = true;
    Close();
}

void TF_eDocCancelamento::B_SairClick(rtl::TObject*) {
    lerRespostas();
    responder(false);
    desfiltrarSelecao();
    Close();
}

// Leaving unconfirmed first moves the boxes back. If that fails, caNone keeps the dialog open, so
// the user does not walk away from boxes sitting in the other order.
void TF_eDocCancelamento::FormClose(rtl::TObject*, TCloseAction& Action) {
    if (!vConfirma && !desfazerTransferencias()) {
        Action = caNone;
        return;
    }
    desfiltrarSelecao(); // however the dialog goes, the manager gets its whole selection back
}

void TF_eDocCancelamento::responder(bool confirmado) {
    if (resposta_)
        resposta_(MemoJustificativaCancelamento->Text(), vMotivoCancelamento, confirmado ? imprime : 0,
                  vRecepcaoFisica, vPedidoDestino, confirmado);
}

// The base constructor has already read its own form and bound its handlers; this one adds what
// the derived resource brings and hooks OnDestroy, where an unconfirmed dialog gives its answer.
TF_eDocNFeCancelamento::TF_eDocNFeCancelamento(rtl::TComponent* AOwner, db::TDataSet* Q_NFeSelecionada,
                                               db::TDataSet* Q_ParametrosVendas, bool pTabRomaneioVisible,
                                               TNotificacao pProcedure)
    : TF_eDocCancelamento(AOwner, Q_NFeSelecionada, Q_ParametrosVendas, pTabRomaneioVisible),
      vQ_NFeSelecionada(Q_NFeSelecionada), vQ_ParametrosVendas(Q_ParametrosVendas),
      vTabRomaneioVisible(pTabRomaneioVisible), procedure_(std::move(pProcedure)) {
    ReadFormResource(*this, TF_eDocNFeCancelamento_Components::kResourceName,
                     TF_eDocNFeCancelamento_Components::Fields());
    BindHandlers(*this, {{&TF_eDocNFeCancelamento::OnDestroy, &TF_eDocNFeCancelamento::FormDestroy}});
}

void TF_eDocNFeCancelamento::responder(bool confirmado) {
    // Leaving answers when the dialog goes (FormDestroy).
    if (!confirmado)
        return;
    // The results are stored before the notification, because the receiver gets only the dialog
    // and reads them from its fields. SpeedButton3Click has already run lerRespostas for the
    // others.
    vReimprime = imprime;
    vCancelar = true;
    if (procedure_)
        procedure_(this);
}

// A confirmed dialog has answered in responder and must not answer twice. Otherwise the receiver
// is told here, with vCancelar false and no reprint. lerRespostas reads the edits, so this has to
// run while the controls still exist.
void TF_eDocNFeCancelamento::FormDestroy(rtl::TObject*) {
    if (vConfirma)
        return;
    desfiltrarSelecao();
    lerRespostas();
    vReimprime = 0;
    vCancelar = false;
    if (procedure_)
        procedure_(this);
}
