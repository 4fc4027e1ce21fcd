// The cancellation dialog of each manager, which the cancellations of every tab open, and how each reads the
// dialog's answer.
#include "edoc/cancel/U_eDocCancelamento.h"
#include "edoc/window/U_eDoc.h"
#include "edoc/window/U_eDoc_Nativo.h"
#include "frame/U_DURNA.h"
#include "platform/vcl/Forms.h"

using namespace vcl;

TF_eDocCancelamento* TF_eDoc::criarDialogoCancelamento() {
    return NewForm<TF_eDocCancelamento>(
        this, Q_NFeSelecionada, Q_ParametrosVendas, TabSheetRomaneio->TabVisible(),
        [this](const std::string& justificativa, const std::string& motivo, int32_t reimprime,
               int32_t id_recepcao_produto, int32_t sequencial_pedido_destino, bool cancelamento_nota) {
            dadosCancelamento(justificativa, motivo, reimprime, id_recepcao_produto,
                              sequencial_pedido_destino, cancelamento_nota);
        });
}

void TF_eDoc::dadosCancelamento(const std::string& justificativa, const std::string& motivo,
                                int32_t reimprime, int32_t id_recepcao_produto,
                                int32_t sequencial_pedido_destino, bool cancelamento_nota) {
    respostaCancelamento.justificativa = justificativa;
    respostaCancelamento.motivo = motivo;
    respostaCancelamento.reimprime = reimprime;
    respostaCancelamento.id_recepcao_produto = id_recepcao_produto;
    respostaCancelamento.sequencial_pedido_destino = sequencial_pedido_destino;
    respostaCancelamento.cancelamento_nota = cancelamento_nota;
}

TF_eDocCancelamento* TF_eDoc_Nativo::criarDialogoCancelamento() {
    return NewForm<TF_eDocNFeCancelamento>(
        this, Q_NFeSelecionada, Q_ParametrosVendas, TabSheetRomaneio->TabVisible(),
        TF_eDocNFeCancelamento::TNotificacao([this](rtl::TObject* s) { InformacoesDoCancelamento(s); }));
}

void TF_eDoc_Nativo::InformacoesDoCancelamento(rtl::TObject* sender) {
    if (!dynamic_cast<TForm*>(sender))
        return;
    auto* f = dynamic_cast<TF_eDocNFeCancelamento*>(sender);
    if (!f)
        throw rtl::EInvalidCast("Invalid class typecast");
    respostaCancelamento.justificativa = f->MemoJustificativaCancelamento->Text();
    respostaCancelamento.reimprime = f->vReimprime;
    respostaCancelamento.cancelamento_nota = f->vCancelar;
    respostaCancelamento.motivo = f->vMotivoCancelamento;
    respostaCancelamento.id_recepcao_produto = f->vRecepcaoFisica;
    respostaCancelamento.sequencial_pedido_destino = f->vPedidoDestino;
}
