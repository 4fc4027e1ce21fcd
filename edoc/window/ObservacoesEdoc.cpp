// The observations of the chosen note, trip CT-e or manifest, in the editor the auxiliary library
// registered.
#include "edoc/window/ObservacoesEdoc.h"

#include <utility>

#include "edoc/JanelasAuxiliares.h"
#include "edoc/TextosEdocJanela.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

ObservacoesEdoc::ObservacoesEdoc(IContextoAbaEdoc& contexto, IImplementsEdoc& tela,
                                 std::function<db::TDataSet*()> selecionarMDFe)
    : AbaEdoc(contexto), tela_(tela), selecionarMDFe_(std::move(selecionarMDFe)) {}

void ObservacoesEdoc::observacoes() {
    // A refused selection leaves by Abort inside the check, so the lines below run only for an
    // accepted one. The check also puts the cursor back on the first row.
    verificaSelecaoObservacoes(*selecionarNFe());
    db::TDataSet& selecao = *selecionarNFe();
    abrirObservacoes(selecao.FieldByName("ID_NOTA_FISCAL")->Value(), rtl::Variant(), rtl::Variant());
    mostrarObservacoes(selecao.FieldByName("SITUACAO")->AsString());
}

void ObservacoesEdoc::abrirObservacoes(const rtl::Variant& id_nota_fiscal, const rtl::Variant& id_cte,
                                       const rtl::Variant& id_mdfe) {
    // The query is closed before its parameters change, so that Open runs it again for the new
    // document instead of keeping the old rows.
    Q_Observacoes->Close();
    Q_Observacoes->ParamByName("id_nota_fiscal").SetValue(id_nota_fiscal);
    Q_Observacoes->ParamByName("id_cte").SetValue(id_cte);
    Q_Observacoes->ParamByName("id_mdfe").SetValue(id_mdfe);
    Q_Observacoes->Open();
}

// The checks of the CT-e and MDF-e observations: a selection, all of it in typing.
static void VerificaSelecaoObservacaoDocumento(db::TDataSet& query, const char* situacao,
                                               const char* semDocumento, const char* foraDeDigitacao) {
    // Walks the whole selection before judging it: one row outside situation "D" refuses all of
    // it, even if the first row is in typing. An empty selection has its own message and is tested
    // first.
    int linhas = 0;
    bool outra = false;
    for (query.First(); !query.Eof(); query.Next()) {
        ++linhas;
        outra = outra || query.FieldByName(situacao)->AsString() != "D";
    }
    // The loop leaves the cursor at the end; the callers read their document from the first row.
    query.First();
    if (linhas == 0) {
        MessageDlg(semDocumento, mtWarning, {mbOK});
        rtl::Abort();
    }
    if (outra) {
        MessageDlg(foraDeDigitacao, mtWarning, {mbOK});
        rtl::Abort();
    }
}

void ObservacoesEdoc::verificaSelecaoObservacoesViagem(db::TDataSet& query) {
    VerificaSelecaoObservacaoDocumento(query, "SITUACAO", TextosEdocJanela::kObservacaoSemCTe,
                                       TextosEdocJanela::kObservacaoCTeDigitacao);
}

void ObservacoesEdoc::btnObservacoesViagemClick(rtl::TObject*) {
    // The selection is checked as a whole, but only its first row is opened. The CT-e id goes in
    // the second place and the other two stay null.
    verificaSelecaoObservacoesViagem(*tela_.selecionarCTe());
    db::TDataSet& selecao = *tela_.selecionarCTe();
    selecao.First();
    abrirObservacoes(rtl::Variant(), selecao.FieldByName("ID_CTE")->Value(), rtl::Variant());
    // The editor is told the CT-e's own situation (always typing here).
    mostrarObservacoes(selecao.FieldByName("SITUACAO")->AsString());
}

void ObservacoesEdoc::verificaSelecaoObservacaoMDFe(db::TDataSet& query) {
    VerificaSelecaoObservacaoDocumento(query, "SITUACAO_MDFE", TextosEdocJanela::kObservacaoSemMDFe,
                                       TextosEdocJanela::kObservacaoMDFeDigitacao);
}

void ObservacoesEdoc::btnObservacaoMDFeClick(rtl::TObject*) {
    // Same path as the CT-e button, with the id in the third place. The selection comes from the
    // function given to the constructor.
    verificaSelecaoObservacaoMDFe(*selecionarMDFe_());
    db::TDataSet& selecao = *selecionarMDFe_();
    selecao.First();
    abrirObservacoes(rtl::Variant(), rtl::Variant(), selecao.FieldByName("ID_MDFE")->Value());
    // The editor keeps the manifest's row of Q_Observacoes, the only one it writes.
    mostrarObservacoes(selecao.FieldByName("SITUACAO_MDFE")->AsString());
}

void ObservacoesEdoc::mostrarObservacoes(const std::string& situacao) {
    const auto& abrir = registrada(JanelasAuxiliaresEdoc().Observacao);
    TObservacaoEdoc observacao;
    observacao.situacao = situacao;
    // Without a row there is no type to read, so the editor gets an empty one.
    observacao.tipo =
        Q_Observacoes->IsEmpty() ? std::string() : Q_Observacoes->FieldByName("TIPO")->AsString();
    observacao.database = Q_Observacoes->Database();
    observacao.dsObservacoes = DS_Observacoes;
    // The editor receives pointers to the window's own data source and manager, not copies, so
    // both must outlive its use of them.
    observacao.telaEdoc = &tela_;
    abrir(contexto_.Janela(), observacao);
}

// Unlike the CT-e and MDF-e check, this one counts cancelled notes apart: rows "D" and "C" give
// one outside typing and one cancelled, which passes. Rows outside typing with no "C" among them
// are refused.
void ObservacoesEdoc::verificaSelecaoObservacoes(db::TDataSet& query) {
    int linhas = 0, foraDeDigitacao = 0, canceladas = 0;
    for (query.First(); !query.Eof(); query.Next()) {
        ++linhas;
        const std::string situacao = query.FieldByName("SITUACAO")->AsString();
        // Each comparison adds 1 when true, so a "C" row raises both counters.
        foraDeDigitacao += situacao != "D";
        canceladas += situacao == "C";
    }
    query.First();
    if (linhas == 0) {
        MessageDlg(TextosEdocJanela::kObservacaoSemNota, mtWarning, {mbOK});
        rtl::Abort();
    }
    if (foraDeDigitacao > 0 && canceladas == 0) {
        MessageDlg(TextosEdocJanela::kObservacaoDigitacao, mtWarning, {mbOK});
        rtl::Abort();
    }
}
