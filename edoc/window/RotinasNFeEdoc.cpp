// The window's own routines of the NF-e kind in the action row's table (send, resolve, status, e-mail,
// export, cancellation, voiding and mode), and the e-mail button with the load list's carrier e-mail and
// expedition files after it.
#include "edoc/window/C_eDoc.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

void TF_eDocBase::registrarRotina(OperacaoEdoc operacao, TipoDocumentoEdoc tipo,
                                  std::function<void()> rotina) {
    despachoEdoc_->registrarRotina(operacao, tipo, std::move(rotina));
}

// Each routine asks for the selection when it runs, not when it is registered, so it acts on the
// notes chosen at that moment. The routines hold `this`, so they must not run after the window is
// gone.
void TF_eDocBase::registrarRotinasNFe() {
    using O = OperacaoEdoc;
    using Tipo = TipoDocumentoEdoc;
    registrarRotina(O::Envia, Tipo::NFe, [this] { enviarNFeSelecionadas(*selecionarNFe()); });
    registrarRotina(O::Resolve, Tipo::NFe, [this] { abaNFe_->resolverNFeFacade(*selecionarNFe()); });
    registrarRotina(O::AtualizaStatus, Tipo::NFe, [this] { abaNFe_->consultarStatusServicoNFe(); });
    registrarRotina(O::ReenviaEmail, Tipo::NFe, [this] {
        // The selection is checked before the first question, so nobody confirms a resend that
        // can't go ahead.
        abaNFe_->verificaSelecaoReenviarEmail(*selecionarNFe(), false);
        if (MessageDlg(TextosEdocJanela::kReenviarEmail, mtConfirmation, mbYesNo) == mrYes) {
            RichProgresso->Lines->Clear();
            habilitaBotoes(false, false);
            abaNFe_->gerenciaReenvioemails(*selecionarNFe(), false);
        }
        // The bank slips have their own question, asked even after a No to the first, but only
        // when the company parameter is 1.
        if (Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
            Q_Parametros->FieldByName("ENVIAR_EMAIL_BOLETO")->Value().AsInteger(0) == 1 &&
            MessageDlg(TextosEdocJanela::kReenviarEmailBoletos, mtConfirmation, mbYesNo) == mrYes) {
            RichProgresso->Lines->Clear();
            habilitaBotoes(false, false);
            faturamento_->boletos().gerarBoletosNotas(*selecionarNFe(), opReenviar);
        }
    });
    registrarRotina(O::ExportaXml, Tipo::NFe, [this] { abaNFe_->exportarXmlNFeSelecionadas(); });
    registrarRotina(O::Cancela, Tipo::NFe, [this] { cancelamentoNFe_->cancelarNFeSelecionadas(); });
    registrarRotina(O::Inutiliza, Tipo::MDFe,
                    [] { MessageDlg(TextosEdocJanela::kFaltaDesenvolver, mtWarning, {mbOK}); });
    // The in-process window no longer voids CT-e numbers: the tax authority ended that service.
    registrarRotina(O::Inutiliza, Tipo::CTe, [this] {
        // The manager's kind is looked at on each run, not at registration.
        if (Nativo)
            MessageDlg(TextosEdocJanela::kInutilizacaoCTe, mtError, {mbOK});
        else
            auxiliaresEdoc_->abrirInutilizacaoCTe();
    });
    // The NFS-e tab shares this routine and is told apart by the 1.
    registrarRotina(O::Inutiliza, Tipo::NFe,
                    [this] { auxiliaresEdoc_->abrirInutilizacao(abaNFSeAtiva() ? 1 : 0); });
    // The timer is set only after the mode change returns; an exception there leaves it as it was.
    registrarRotina(O::AlteraModo, Tipo::NFe, [this] {
        abaNFe_->alterarModoEmissaoNFe(formaEmissaoSelecionada().descricao);
        modosEdoc_->HabilitarControleContingenciaEPEC(true);
    });
}

void TF_eDocBase::btnReenviaClick(rtl::TObject*) {
    // The common resend goes first. An exception in it, an Abort included, also holds back the
    // carrier's e-mail and the expedition files, which are sent only while the load list tab is
    // available.
    despachoEdoc_->reenviarEmailFacade();
    if (TabSheetRomaneio->TabVisible()) {
        faturamento_->transportadora().EnviarEmailTransportadora(*selecionarNFe());
        enviarArquivosExpedicao(*selecionarNFe());
    }
}
