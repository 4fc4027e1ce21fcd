// The managers' side of their auxiliary windows: the observations of the chosen note, trip CT-e or
// manifest, the pending-EPEC list and the number voidings, opened through what the auxiliary library
// registered.
#include "edoc/JanelasAuxiliares.h"
#include "edoc/window/C_eDoc.h"
#include "edoc/window/GerenciadorContingenciaEPEC.h"
#include "edoc/window/U_eDoc_Nativo.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

void TF_eDocBase::observacoes() {
    verificaSelecaoObservacoes(*selecionarNFe());
    db::TDataSet& selecao = *selecionarNFe();
    abrirObservacoes(selecao.FieldByName("ID_NOTA_FISCAL")->Value(), rtl::Variant(), rtl::Variant());
    mostrarObservacoes(selecao.FieldByName("SITUACAO")->AsString());
}

void TF_eDocBase::abrirObservacoes(const rtl::Variant& id_nota_fiscal, const rtl::Variant& id_cte,
                                   const rtl::Variant& id_mdfe) {
    Q_Observacoes->Close();
    Q_Observacoes->ParamByName("id_nota_fiscal").SetValue(id_nota_fiscal);
    Q_Observacoes->ParamByName("id_cte").SetValue(id_cte);
    Q_Observacoes->ParamByName("id_mdfe").SetValue(id_mdfe);
    Q_Observacoes->Open();
}

// The checks of the CT-e and MDF-e observations: a selection, all of it in typing.
static void VerificaSelecaoObservacaoDocumento(db::TDataSet& query, const char* situacao,
                                               const char* semDocumento, const char* foraDeDigitacao) {
    int linhas = 0;
    bool outra = false;
    for (query.First(); !query.Eof(); query.Next()) {
        ++linhas;
        outra = outra || query.FieldByName(situacao)->AsString() != "D";
    }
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

void TF_eDocBase::verificaSelecaoObservacoesViagem(db::TDataSet& query) {
    VerificaSelecaoObservacaoDocumento(query, "SITUACAO", TextosEdocJanela::kObservacaoSemCTe,
                                       TextosEdocJanela::kObservacaoCTeDigitacao);
}

void TF_eDocBase::btnObservacoesViagemClick(rtl::TObject*) {
    verificaSelecaoObservacoesViagem(*selecionarCTe());
    db::TDataSet& selecao = *selecionarCTe();
    selecao.First();
    abrirObservacoes(rtl::Variant(), selecao.FieldByName("ID_CTE")->Value(), rtl::Variant());
    // The editor is told the CT-e's own situation (always typing here).
    mostrarObservacoes(selecao.FieldByName("SITUACAO")->AsString());
}

void TF_eDocBase::verificaSelecaoObservacaoMDFe(db::TDataSet& query) {
    VerificaSelecaoObservacaoDocumento(query, "SITUACAO_MDFE", TextosEdocJanela::kObservacaoSemMDFe,
                                       TextosEdocJanela::kObservacaoMDFeDigitacao);
}

void TF_eDocBase::btnObservacaoMDFeClick(rtl::TObject*) {
    verificaSelecaoObservacaoMDFe(*abaMDFe_->selecionarMDFe());
    db::TDataSet& selecao = *abaMDFe_->selecionarMDFe();
    selecao.First();
    abrirObservacoes(rtl::Variant(), rtl::Variant(), selecao.FieldByName("ID_MDFE")->Value());
    // The editor keeps the manifest's row of Q_Observacoes, the only one it writes.
    mostrarObservacoes(selecao.FieldByName("SITUACAO_MDFE")->AsString());
}

void TF_eDocBase::mostrarObservacoes(const std::string& situacao) {
    const auto& abrir = registrada(JanelasAuxiliaresEdoc().Observacao);
    TObservacaoEdoc observacao;
    observacao.situacao = situacao;
    observacao.tipo =
        Q_Observacoes->IsEmpty() ? std::string() : Q_Observacoes->FieldByName("TIPO")->AsString();
    observacao.database = Q_Observacoes->Database();
    observacao.dsObservacoes = DS_Observacoes;
    observacao.telaEdoc = this;
    abrir(*this, observacao);
}

void TF_eDocBase::abrirContingenciaEPEC() {
    const auto& abrir = registrada(JanelasAuxiliaresEdoc().ContingenciaEPEC);
    // The list goes through the in-process window when there is one, else through the server window
    // that opens it.
    TF_eDocBase& janela = Nativo || !F_eDoc_Nativo ? *this : *F_eDoc_Nativo;
    GerenciadorContingenciaEPEC gerenciador(janela);
    // The company whose pending notes the alert counts.
    abrirParametros();
    abrir(*this, gerenciador,
          Q_Parametros->IsEmpty() ? empresaAtiva() : Q_Parametros->FieldByName("CODIGO_EMPRESA")->AsFloat());
}

void TF_eDocBase::abrirInutilizacao(double tipo) {
    const auto& abrir = registrada(JanelasAuxiliaresEdoc().Inutilizacao);
    // The NF-e of a company without the server are voided through the in-process window's component.
    auto* nativo = dynamic_cast<IGerenciadorInutilizacao*>(this);
    abrir(*this, tipo, nativo ? nativo : F_eDoc_Nativo);
}

void TF_eDocBase::abrirInutilizacaoCTe() {
    const auto& abrir = registrada(JanelasAuxiliaresEdoc().InutilizacaoCTe);
    abrir(*this, vEmitenteCTe);
}

void imprimirRomaneioCarregamento(TForm& dono, int codigo_empresa, const std::string& dt_ini,
                                  const std::string& dt_fim) {
    registrada(JanelasAuxiliaresEdoc().RomaneioCarregamento)(dono, codigo_empresa, dt_ini, dt_fim);
}
