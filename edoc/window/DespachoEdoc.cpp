// The dispatch of the action buttons by the kind of document of the tab showing: one table of routines per
// action and kind; an action whose kind has no routine in this build answers "not available" from here.
#include "edoc/window/C_eDoc.h"

#include <vector>

#include "frame/U_DURNA.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

using Tipo = TipoDocumentoEdoc;

// The order in which an action's dispatcher tests the tabs; NF-e when none holds.
std::vector<TipoDocumentoEdoc> OrdemDosTestes(OperacaoEdoc operacao) {
    switch (operacao) {
    case OperacaoEdoc::Preview:
        return {Tipo::CTe, Tipo::MDFe, Tipo::NFSe};
    case OperacaoEdoc::AlteraModo:
        return {Tipo::CTe, Tipo::MDFe};
    case OperacaoEdoc::Imprime:
    case OperacaoEdoc::ExportaXml:
    case OperacaoEdoc::Inutiliza:
        return {Tipo::MDFe, Tipo::CTe};
    default:
        return {Tipo::MDFe, Tipo::CTe, Tipo::NFSe};
    }
}

// An error of a facade's guard: into the log box in red (after an empty red line where the facade writes
// one). A silent abort and "not available" go on to the caller.
template <class F> void ComGuarda(TF_eDocBase& f, bool linhaVazia, F&& corpo) {
    try {
        corpo();
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const EFuncaoIndisponivel&) {
        throw;
    } catch (const std::exception& e) {
        if (linhaVazia)
            f.exibirLog("", clRed);
        f.exibirLog(e.what(), clRed);
    }
}

} // namespace

TipoDocumentoEdoc TF_eDocBase::tipoDocumentoDaOperacao(OperacaoEdoc operacao) const {
    for (TipoDocumentoEdoc tipo : OrdemDosTestes(operacao)) {
        const bool ativa = tipo == Tipo::CTe    ? abaCTeAtiva()
                           : tipo == Tipo::MDFe ? abaMDFeAtiva()
                                                : abaNFSeAtiva();
        if (ativa)
            return tipo;
    }
    return Tipo::NFe;
}

void TF_eDocBase::registrarRotina(OperacaoEdoc operacao, TipoDocumentoEdoc tipo,
                                  std::function<void()> rotina) {
    rotinas_[{operacao, tipo}] = std::move(rotina);
}

bool TF_eDocBase::possuiRotina(OperacaoEdoc operacao, TipoDocumentoEdoc tipo) const {
    return rotinas_.count({operacao, tipo}) > 0;
}

void TF_eDocBase::executarRotina(OperacaoEdoc operacao) {
    auto it = rotinas_.find({operacao, tipoDocumentoDaOperacao(operacao)});
    if (it == rotinas_.end())
        throw EFuncaoIndisponivel(TextosEdocJanela::kIndisponivel);
    it->second();
}

void TF_eDocBase::registrarRotinasNFe() {
    using O = OperacaoEdoc;
    registrarRotina(O::Envia, Tipo::NFe, [this] { enviarNFeSelecionadas(*selecionarNFe()); });
    registrarRotina(O::Resolve, Tipo::NFe, [this] { abaNFe_->resolverNFeFacade(*selecionarNFe()); });
    registrarRotina(O::AtualizaStatus, Tipo::NFe, [this] { abaNFe_->consultarStatusServicoNFe(); });
    registrarRotina(O::ReenviaEmail, Tipo::NFe, [this] {
        abaNFe_->verificaSelecaoReenviarEmail(*selecionarNFe(), false);
        if (MessageDlg(TextosEdocJanela::kReenviarEmail, mtConfirmation, mbYesNo) == mrYes) {
            RichProgresso->Lines->Clear();
            habilitaBotoes(false, false);
            abaNFe_->gerenciaReenvioemails(*selecionarNFe(), false);
        }
        if (Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
            Q_Parametros->FieldByName("ENVIAR_EMAIL_BOLETO")->Value().AsInteger(0) == 1 &&
            MessageDlg(TextosEdocJanela::kReenviarEmailBoletos, mtConfirmation, mbYesNo) == mrYes) {
            RichProgresso->Lines->Clear();
            habilitaBotoes(false, false);
            gerarBoletosNotas(*selecionarNFe(), opReenviar);
        }
    });
    registrarRotina(O::ExportaXml, Tipo::NFe, [this] {
        abaNFe_->verificaSelecaoExportaXml(*selecionarNFe());
        if (MessageDlg(TextosEdocJanela::kExportarXml, mtConfirmation, mbYesNo) != mrYes)
            return;
        habilitaBotoes(false, false);
        std::string pasta;
        if (!SelectDirectory("Selecione a pasta", "", pasta) || pasta.empty())
            return;
        RichProgresso->Lines->Clear();
        gerenciaExportacao(*selecionarNFe(), pasta);
        exibirLog("", clGreen);
        exibirLog(TextosEdocJanela::kXmlGerado + pasta, clGreen);
    });
    registrarRotina(O::Cancela, Tipo::NFe, [this] { cancelarNFeSelecionadas(); });
    registrarRotina(O::Inutiliza, Tipo::MDFe,
                    [] { MessageDlg(TextosEdocJanela::kFaltaDesenvolver, mtWarning, {mbOK}); });
    // The in-process window no longer voids CT-e numbers: the tax authority ended that service.
    registrarRotina(O::Inutiliza, Tipo::CTe, [this] {
        if (Nativo)
            MessageDlg(TextosEdocJanela::kInutilizacaoCTe, mtError, {mbOK});
        else
            abrirInutilizacaoCTe();
    });
    registrarRotina(O::Inutiliza, Tipo::NFe, [this] { abrirInutilizacao(abaNFSeAtiva() ? 1 : 0); });
    registrarRotina(O::AlteraModo, Tipo::NFe, [this] {
        abaNFe_->alterarModoEmissaoNFe(formaEmissaoSelecionada().descricao);
        HabilitarControleContingenciaEPEC(true);
    });
}

void TF_eDocBase::enviarFacade() {
    executarRotina(OperacaoEdoc::Envia);
}

void TF_eDocBase::resolverFacade() {
    executarRotina(OperacaoEdoc::Resolve);
}

void TF_eDocBase::atualizarStatusFacade() {
    if (ValorConfig("CODIGO_PAIS_EMPRESA").AsInteger(0) == 5860)
        return;
    ComGuarda(*this, false, [this] { executarRotina(OperacaoEdoc::AtualizaStatus); });
}

void TF_eDocBase::reenviarEmailFacade() {
    rtl::ScopeExit habilita([this] { habilitaBotoes(true, false); });
    ComGuarda(*this, true, [this] { executarRotina(OperacaoEdoc::ReenviaEmail); });
}

void TF_eDocBase::exportarXmlFacade() {
    if (notaImportada()) {
        documentoImportado_->operarDocumentoImportado("Exportar");
        return;
    }
    rtl::ScopeExit habilita([this] { habilitaBotoes(true, false); });
    ComGuarda(*this, true, [this] { executarRotina(OperacaoEdoc::ExportaXml); });
}

void TF_eDocBase::imprimeFacade() {
    if (notaImportada()) {
        documentoImportado_->operarDocumentoImportado("Imprimir");
        return;
    }
    rtl::ScopeExit habilita([this] { habilitaBotoes(true, false); });
    executarRotina(OperacaoEdoc::Imprime);
}

void TF_eDocBase::previewFacade() {
    if (notaImportada()) {
        documentoImportado_->operarDocumentoImportado("Visualizar");
        return;
    }
    ComGuarda(*this, false, [this] { executarRotina(OperacaoEdoc::Preview); });
}

void TF_eDocBase::cancelarFacade() {
    rtl::ScopeExit habilita([this] { habilitaBotoes(true, false); });
    executarRotina(OperacaoEdoc::Cancela);
}

void TF_eDocBase::inutilizarFacade() {
    executarRotina(OperacaoEdoc::Inutiliza);
}

void TF_eDocBase::alterarModoFacade() {
    executarRotina(OperacaoEdoc::AlteraModo);
}

void TF_eDocBase::btnReenviaClick(rtl::TObject*) {
    reenviarEmailFacade();
    if (TabSheetRomaneio->TabVisible()) {
        EnviarEmailTransportadora(*selecionarNFe());
        enviarArquivosExpedicao(*selecionarNFe());
    }
}

void TF_eDocBase::btnExportaClick(rtl::TObject*) {
    exportarXmlFacade();
}

void TF_eDocBase::btnInutilizaClick(rtl::TObject*) {
    RichProgresso->Lines->Clear();
    inutilizarFacade();
}

void TF_eDocBase::btnPreviewClick(rtl::TObject*) {
    previewFacade();
}

void TF_eDocBase::btnImprimeClick(rtl::TObject*) {
    imprimeFacade();
}

void TF_eDocBase::btnObservacoesCompraGadoClick(rtl::TObject*) {
    observacoesEdoc_->observacoes();
}
