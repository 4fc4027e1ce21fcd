// The managers' side of their auxiliary windows: the observations of the chosen note, the pending-EPEC
// list and the number voidings, opened through what the auxiliary library registered.
#include "edoc/JanelasAuxiliares.h"
#include "edoc/window/C_eDoc.h"
#include "edoc/window/U_eDoc_Nativo.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace TextosAuxiliaresEdoc {
inline constexpr const char* kSemGerenciadorNativo =
    "Os Documentos em Contingência EPEC são transmitidos pelo Gerenciador e-Doc dos componentes fiscais, "
    "que não está aberto para esta empresa.";
} // namespace TextosAuxiliaresEdoc

void TF_eDocBase::observacoes() {
    verificaSelecaoObservacoes(*selecionarNFe());
    db::TDataSet& selecao = *selecionarNFe();
    Q_Observacoes->Close();
    Q_Observacoes->ParamByName("id_nota_fiscal").SetValue(selecao.FieldByName("ID_NOTA_FISCAL")->Value());
    Q_Observacoes->ParamByName("id_cte").SetValue(rtl::Variant());
    Q_Observacoes->Open();
    mostrarObservacoes(selecao.FieldByName("SITUACAO")->AsString());
}

void TF_eDocBase::mostrarObservacoes(const std::string& situacao) {
    const auto& abrir = JanelasAuxiliaresEdoc().Observacao;
    if (!abrir) {
        naoDisponivel(nullptr);
        return;
    }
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
    const auto& abrir = JanelasAuxiliaresEdoc().ContingenciaEPEC;
    if (!abrir) {
        naoDisponivel(nullptr);
        return;
    }
    // The server window has no component of its own: the list needs the in-process window.
    auto* nativo = dynamic_cast<IGerenciadorContingenciaEPEC*>(this);
    if (!nativo)
        nativo = F_eDoc_Nativo;
    if (!nativo) {
        MessageDlg(TextosAuxiliaresEdoc::kSemGerenciadorNativo, mtWarning, {mbOK});
        rtl::Abort();
    }
    // The company whose pending notes the alert counts.
    abrirParametros();
    abrir(*this, *nativo,
          Q_Parametros->IsEmpty() ? empresaAtiva() : Q_Parametros->FieldByName("CODIGO_EMPRESA")->AsFloat());
}

void TF_eDocBase::abrirInutilizacao(double tipo) {
    const auto& abrir = JanelasAuxiliaresEdoc().Inutilizacao;
    if (!abrir) {
        naoDisponivel(nullptr);
        return;
    }
    // The NF-e of a company without the server are voided through the in-process window's component.
    auto* nativo = dynamic_cast<IGerenciadorInutilizacao*>(this);
    abrir(*this, tipo, nativo ? nativo : F_eDoc_Nativo);
}

void TF_eDocBase::abrirInutilizacaoCTe() {
    const auto& abrir = JanelasAuxiliaresEdoc().InutilizacaoCTe;
    if (!abrir) {
        naoDisponivel(nullptr);
        return;
    }
    abrir(*this, vEmitenteCTe);
}

db::TDataSet& TF_eDoc_Nativo::reabrirNFeSelecionada() {
    Q_NFeSelecionada->Close();
    Q_NFeSelecionada->Open();
    return *Q_NFeSelecionada;
}

TProgressoGerenciador TF_eDoc_Nativo::progresso() const {
    TProgressoGerenciador p;
    p.texto = RichProgresso->Lines->Text();
    p.cor = RichProgresso->SelAttributes->Color;
    p.estilo = RichProgresso->SelAttributes->Style;
    return p;
}

void imprimirRomaneioCarregamento(TForm& dono, int codigo_empresa, const std::string& dt_ini,
                                  const std::string& dt_fim) {
    const auto& abrir = JanelasAuxiliaresEdoc().RomaneioCarregamento;
    if (!abrir) {
        MessageDlg(TextosEdocJanela::kIndisponivel, mtInformation, {mbOK});
        return;
    }
    abrir(dono, codigo_empresa, dt_ini, dt_fim);
}
