// NF-e cancellation of the manager over the document-manager server.
#include "edoc/cancel/U_CancelamentoNFe.h"
#include "edoc/cancel/U_eDocCancelamento.h"
#include "edoc/nfe/U_GravacaoNFe.h"
#include "edoc/nfe/U_NFeRotinas.h"
#include "edoc/window/U_eDoc.h"
#include "frame/U_DURNA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

using namespace vcl;
namespace TC = TextosCancelamentoNFe;

// The dialog hands its answer back through the callback, which writes it into this window's
// respostaCancelamento. The callback holds `this`, so the window must outlive the form;
// cancelarNotasSelecionadas frees the form.
TF_eDocCancelamento* TF_eDoc::criarDialogoCancelamento() {
    return NewForm<TF_eDocCancelamento>(
        this, Q_NFeSelecionada, Q_ParametrosVendas, TabSheetRomaneio->TabVisible(),
        [this](const std::string& justificativa, const std::string& motivo, int32_t reimprime,
               int32_t id_recepcao_produto, int32_t sequencial_pedido_destino, bool cancelamento_nota) {
            dadosCancelamento(justificativa, motivo, reimprime, id_recepcao_produto,
                              sequencial_pedido_destino, cancelamento_nota);
        });
}

// Replaces six fields of the answer together, so that none of them is left over from an earlier
// dialog. cancelamento_nota is the one gerenciaCancelamento tests before touching any note.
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

TRetornoManager TF_eDoc::validaRetornoCancelamento(const std::string& retorno, double id_nota,
                                                   const std::string& chave_acesso) {
    // The server's reply supplies only the message, kept in the member that cancelarNFe puts into
    // its outcome; the situation, protocol and date come from the query by access key below.
    mensagemCancelamento = mensagemRetornoCancelamento(retorno, ManagerAPI->delimitador);
    // Only the tax authority's own record of the note says whether it is cancelled.
    TRetornoManager r;
    abaNFeServidor_->consultarNFePorChave(chave_acesso, r, id_nota);
    return r;
}

// Cancels one note: the checks, the local cancellation, the request to the server and the query of
// the result. A note refused by notaCancelavel is left untouched, as its situation is changed only
// after that check.
void TF_eDoc::cancelarNFe(double id_nota_fiscal, const std::string& chave_acesso) {
    auto nota = notaCancelavel(id_nota_fiscal, false);
    if (!nota)
        return;
    setarSituacaoNFeProcessamento(id_nota_fiscal);
    mensagemCancelamento.clear();
    if (!respostaCancelamento.cancelamento_nota)
        return;
    exibirLog(TC::kConfigurando, clBlack);
    // The work is handed over as a callable that returns an outcome: whether the note is
    // cancelled, the message, and the closing step as a further callable, which is not run here.
    cancelarEmTransacao(
        *Q_NFeSelecionada->Database(), *Q_ParametrosVendas, id_nota_fiscal,
        [this](const std::string& t, TColor c) { exibirLog(t, c); },
        [&] {
            // The local cancellation comes before the request. If it throws, nothing has been sent
            // and the note is still valid at the tax authority; in the opposite order a local
            // error could follow a cancellation that cannot be taken back.
            cancelarNFeBanco(static_cast<int32_t>(id_nota_fiscal),
                             nota->FieldByName("DATA_CANCELAMENTO_NFE")->Value(), respostaCancelamento);
            // Each value encoded on its own, so that no typed text can add a field.
            rtl::TStringList campos;
            campos.Add(linhaFormulario("ChaveNota", nota->FieldByName("CHAVE_ACESSO")->AsString()));
            campos.Add(linhaFormulario("Justificativa", respostaCancelamento.justificativa));
            campos.Add(linhaFormulario("CNPJ", Q_Parametros->FieldByName("CNPJ")->AsString()));
            campos.Add(linhaFormulario("Grupo", Q_Parametros->FieldByName("EDOC_GRUPO")->AsString()));
            exibirLog(TC::kCarregando, clBlack);
            exibirLog(TC::kRecebendo, clBlack);
            const std::string resposta = ManagerAPI->Post("/ManagerAPIWeb/nfe/cancela", campos);
            // Stands before the reply is used, so that an exception raised here ends the attempt
            // without an outcome.
            ManagerAPI->validaException(resposta);
            const TRetornoManager resultado =
                validaRetornoCancelamento(resposta, id_nota_fiscal, chave_acesso);
            // Only situation "C" counts as cancelled. `resultado` is captured by copy because it
            // ends with this lambda, while the note and its id are captured by reference and live
            // in cancelarNFe, so the closing step must run before that method returns.
            return TDesfechoCancelamento{resultado.situacao == "C", mensagemCancelamento, [&, resultado] {
                                             abaNFeServidor_->setarSituacaoNFeCancelada(
                                                 id_nota_fiscal,
                                                 nota->FieldByName("CHAVE_ACESSO")->AsString(),
                                                 resultado.protocoloCancelamento, resultado.dataCancelamento);
                                             cancelarFaturamentoSupplierPay(id_nota_fiscal);
                                         }};
        });
}
