// NF-e cancellation as both managers share it: the selection's checks, the cancel button's NF-e branch, the
// dialog and the loop over the selected notes.
#include "edoc/cancel/CancelamentoNFe.h"

#include "edoc/TextosEdocJanela.h"
#include "edoc/cancel/CancelamentoSQL.h"
#include "edoc/cancel/U_CancelamentoNFe.h"
#include "edoc/cancel/U_eDocCancelamento.h"
#include "edoc/cancel/VinculoMDFe.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

// The two flags are held as references into the context's state, not as copies, so
// verificaSelecaoCancelamento tests the value they have at that moment. The context must outlive
// this object.
CancelamentoNFe::CancelamentoNFe(IContextoCancelamentoEdoc& contexto)
    : AbaEdocBase(contexto), contexto_(contexto), vPossuiAbateApurado(contexto.Estado().vPossuiAbateApurado),
      vPossuiGuiaRecolhimentoICMS(contexto.Estado().vPossuiGuiaRecolhimentoICMS) {}

// The query comes back open on the note and belongs to the caller. Null means the user has already
// been told why, so the caller only has to leave.
std::unique_ptr<db::TQuery> CancelamentoNFe::notaCancelavel(double id_nota_fiscal, bool nativo) {
    auto nota = abrirNotaCancelamento(id_nota_fiscal, nativo);
    // The empty test comes first so that SITUACAO is read only from a row that exists; a note that
    // is not found gets the same warning as one that is not authorised.
    if (nota->IsEmpty() || nota->FieldByName("SITUACAO")->AsString() != "A") {
        MessageDlg(TextosCancelamentoNFe::kSomenteAutorizada, mtWarning, {mbOK});
        return nullptr;
    }
    if (recusaPorMDFeAtivo(0, id_nota_fiscal, TextosCancelamentoNFe::kMDFeAtivo))
        return nullptr;
    return nota;
}

// Each call opens a query of its own, and both the checks and the loop of gerenciaCancelamento
// call it per note: ten selected notes cost up to twenty of these.
bool CancelamentoNFe::VerificaBO(double id_nota_fiscal) {
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(CancelamentoSQL::OcorrenciaDevolucao);
    q.ParamByName("id_nota_fiscal").SetAsFloat(id_nota_fiscal);
    q.Open();
    return q.FieldByName("QTD")->Value().AsInteger(0) > 0;
}

// Walks the selection from the row the query is on to its end, gathering what it finds, and judges
// only afterwards. The refusals are tested in a fixed order and the first that applies ends the
// cancellation; returning normally means that the selection passed.
void CancelamentoNFe::verificaSelecaoCancelamento(db::TDataSet& query) {
    std::string naoAutorizadas;
    int contador = 0;
    int scan = 0;
    for (; !query.Eof(); query.Next()) {
        if (VerificaBO(query.FieldByName("ID_NOTA_FISCAL")->AsFloat())) {
            MessageDlg("Nota fiscal [" +
                           rtl::FormatFloat("00000000", query.FieldByName("NUMERO_DOCUMENTO")->AsFloat()) +
                           "] \rcontem Ocorrencia de Devolução não podendo ser cancelada!",
                       mtInformation, {mbOK});
            // A skipped note is neither counted nor checked further. When both of two selected
            // notes have an occurrence, contador stays 0 and the selection is refused below as if
            // nothing were selected.
            continue;
        }
        // The numbers are joined for a single message: notes 15 and 18 give "15,18".
        if (query.FieldByName("SITUACAO")->AsString() != "A")
            naoAutorizadas +=
                (naoAutorizadas.empty() ? "" : ",") + query.FieldByName("NUMERO_DOCUMENTO")->AsString();
        if (query.FieldByName("FORMA_EMISSAO")->Value().AsInteger(0) == 3)
            ++scan;
        ++contador;
    }
    // Abort raises EAbort, so recusa does not return and the tests below need no return of their
    // own.
    auto recusa = [](const std::string& texto) {
        MessageDlg(texto, mtWarning, {mbOK});
        rtl::Abort();
    };
    if (!naoAutorizadas.empty())
        recusa("Não é permitido o cancelamento da(s) nota(s) " + naoAutorizadas +
               TextosCancelamentoNFe::kSomenteAutorizadas);
    if (contador == 0)
        recusa(TextosEdocJanela::kSelecioneNota);
    // Notes with emission form 3 pass only while the form selected in the window is 3 as well; one
    // such note among ten is enough to refuse all ten.
    if (formaEmissaoSelecionada().codigo != 3 && scan > 0)
        recusa(TextosCancelamentoNFe::kModoSCAN);
    if (vPossuiAbateApurado)
        recusa(TextosCancelamentoNFe::kAbateFechado);
    if (vPossuiGuiaRecolhimentoICMS)
        recusa(TextosCancelamentoNFe::kGuiaRecolhimento);
}

// Shows the dialog, then takes the notes one by one. It needs dialogoCancelamento already set and
// the answer's flag already cleared, both of which cancelarNotasSelecionadas does before calling
// it.
void CancelamentoNFe::gerenciaCancelamento(db::TDataSet& query, const CancelamentoDaNota& cancelarNota) {
    // The sales parameters are reopened for the current company, closed first so that the new
    // parameter takes effect. Without an open company row they stay as they were, and utilizaNFe
    // below allows for their being closed or empty.
    if (Q_Parametros && Q_Parametros->Active() && !Q_Parametros->IsEmpty()) {
        Q_ParametrosVendas->Close();
        Q_ParametrosVendas->ParamByName("codigo_empresa")
            .SetValue(Q_Parametros->FieldByName("CODIGO_EMPRESA")->Value());
        Q_ParametrosVendas->Open();
    }
    dialogoCancelamento->MemoJustificativaCancelamento->Lines->Clear();
    dialogoCancelamento->ShowModal();
    if (!respostaCancelamento.cancelamento_nota)
        return;
    // Closed or empty parameters count the same as UTILIZA_NFE = 0: each remaining note then goes
    // to cancelarNotaImpressa and the callback is not used.
    const bool utilizaNFe = Q_ParametrosVendas->Active() && !Q_ParametrosVendas->IsEmpty() &&
                            Q_ParametrosVendas->FieldByName("UTILIZA_NFE")->Value().AsInteger(0) != 0;
    for (query.First(); !query.Eof(); query.Next()) {
        if (VerificaBO(query.FieldByName("ID_NOTA_FISCAL")->AsFloat()))
            continue; // reported by the checks: a note with a return occurrence is never cancelled
        if (!utilizaNFe) {
            cancelarNotaImpressa(query.FieldByName("ID_NOTA_FISCAL")->AsFloat());
            continue;
        }
        // With the documents grid each note takes its own reception and destination order.
        const CancellationAnswer geral = respostaCancelamento;
        // Puts the common answer back when the note is done, also when cancelarNota throws, so
        // that one note's reception and destination order do not pass to the next. `geral` is
        // declared before the guard because the guard reads it while being destroyed.
        rtl::ScopeExit volta([this, &geral] { respostaCancelamento = geral; });
        if (dialogoCancelamento->vVariosDocumentosComLeitor) {
            respostaCancelamento.id_recepcao_produto =
                static_cast<int32_t>(query.FieldByName("ID_RECEPCAO_PRODUTO")->Value().AsInteger(0));
            respostaCancelamento.sequencial_pedido_destino =
                static_cast<int32_t>(query.FieldByName("SEQUENCIAL_PEDIDO_DESTINO")->Value().AsInteger(0));
        }
        cancelarNota(query);
    }
    restaurarSelecao(query);
}

void CancelamentoNFe::cancelarNFeSelecionadas(int32_t imprime, const char* pergunta) {
    cancelarNotasSelecionadas([this] { return selecionarNFe(); },
                              [this](db::TDataSet& nota) {
                                  cancelarNFe(nota.FieldByName("ID_NOTA_FISCAL")->AsFloat(),
                                              nota.FieldByName("CHAVE_ACESSO")->AsString());
                              },
                              imprime, pergunta,
                              [this] {
                                  if (utilizaSistemaMonitoramento)
                                      cancelarIntegracaoViagemMonitoramento();
                                  // This callback also runs after a dialog that was dismissed,
                                  // hence the test of the answer before the group is shown.
                                  if (respostaCancelamento.cancelamento_nota && TabSheetNFe->TabVisible())
                                      GroupCancelamento->Visible = true;
                              });
}

// Asks `selecionar` for the notes anew at each stage: for the checks, for the loop and, after an
// error, to restore the ticks. It therefore has to return a usable dataset every time, not null.
void CancelamentoNFe::cancelarNotasSelecionadas(const std::function<db::TDataSet*()>& selecionar,
                                                const CancelamentoDaNota& cancelarNota, int32_t imprime,
                                                const char* pergunta, const std::function<void()>& depois) {
    try {
        verificaSelecaoCancelamento(*selecionar());
        if (MessageDlg(pergunta ? pergunta : TextosCancelamentoNFe::kConfirmaCancelamento, mtConfirmation,
                       mbYesNo) != mrYes)
            return;
        TF_eDocCancelamento* dialogo = criarDialogoCancelamento();
        dialogoCancelamento = dialogo;
        dialogo->imprime = imprime;
        // The member is cleared before the form is freed, so it does not point to a dead form. The
        // guard also runs when an exception leaves the block, which means the dialog is already
        // gone when the handlers below run.
        rtl::ScopeExit libera([this, dialogo] {
            dialogoCancelamento = nullptr;
            dialogo->Free();
        });
        RichProgresso->Lines->Clear();
        // Without this reset the confirmation of an earlier cancellation would still stand if the
        // dialog were closed without an answer.
        respostaCancelamento.justificativa.clear();
        respostaCancelamento.cancelamento_nota = false;
        habilitaBotoes(false, false);
        gerenciaCancelamento(*selecionar(), cancelarNota);
        if (depois)
            depois();
    } catch (const rtl::EAbort&) {
        // These two pass on to the caller and stand before the general handler, which would
        // otherwise write them to the log as errors. The refusals of verificaSelecaoCancelamento
        // arrive here with their message already shown.
        throw;
    } catch (const EFuncaoIndisponivel&) {
        throw;
    } catch (const std::exception& e) {
        restaurarSelecao(*selecionar());
        exibirLog("", clRed);
        exibirLog(e.what(), clRed);
    }
}

// Takes the first column of the first row; the 0 for an entry note without an order is a value
// callers have to tell apart from a real order.
double CancelamentoNFe::ordemCompraDaNota(const rtl::Variant& sequencialNota) {
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(CancelamentoSQL::OrdemCompraDaNota);
    q.ParamByName("sequencial_nota").SetValue(sequencialNota);
    q.Open();
    return q.IsEmpty() ? 0 : q.Fields()[0]->AsFloat();
}

// The count is read without an empty test, unlike in ordemCompraDaNota, so the statement has to
// return a row even when no slip matches.
bool CancelamentoNFe::possuiGuiaRecolhimentoICMS(double ordemCompra, double empresa) {
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(CancelamentoSQL::GuiaRecolhimentoICMS);
    q.ParamByName("id_ordem_compra").SetAsFloat(ordemCompra);
    q.ParamByName("codigo_empresa").SetAsFloat(empresa);
    q.Open();
    return q.Fields()[0]->Value().AsInteger(0) > 0;
}

// Relies, like possuiGuiaRecolhimentoICMS, on a statement that always gives one row with a count
// in its first column.
bool CancelamentoNFe::possuiAbateApuradoOrdemCompra(int32_t ordemCompra) {
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(CancelamentoSQL::AbateApurado);
    q.ParamByName("id_ordem_compra").SetAsFloat(ordemCompra);
    q.Open();
    return q.Fields()[0]->Value().AsInteger(0) > 0;
}
