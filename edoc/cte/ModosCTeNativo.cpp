// The in-process manager's CT-e service status, its CT-e mode combo and the change of the CT-e component's
// mode, the number voiding of CT-e through its component.
#include "edoc/TextosEdocJanela.h"
#include "edoc/cte/AbaCTeNativo.h"
#include "edoc/cte/U_ModosCTe.h"
#include "edoc/returns/U_RetornoSefaz.h"
#include "frame/U_DURNA.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

// Hands the combo to the shared function, with the state taken from the component and the
// permission for FS-DA. The leading `::` is needed: without it the name would find this method
// itself.
void AbaCTeNativo::carregarModosCTe() {
    ::carregarModosCTe(*comboModo, *Label22, spdCTe->UF, vPermiteContigenciaFSDA);
}

void AbaCTeNativo::consultarStatusServicoCTe() {
    // The button also serves as the lock: while it is disabled, a further call returns without
    // asking again.
    if (!btnAtualizaStatus->Enabled())
        return;
    try {
        btnAtualizaStatus->Enabled = false;
        exibirLog("Consultando Status do Serviço...", clBlack);
        // The timer starts after this has come back without an error, so a failed query does not
        // start it.
        statusServicoCTe();
        // With an expired certificate the button stays disabled.
        if (!(DataHoraServidor() > spdCTe->VencimentoCertificado))
            TimerAtualizaStatus->Enabled = true;
    } catch (const std::exception& e) {
        throw rtl::Exception(e.what());
    }
}

TFormaEmissao AbaCTeNativo::formaEmissaoSelecionadaCTe() const {
    TFormaEmissao forma;
    ::formaEmissaoSelecionadaCTe(*comboModo, forma);
    return forma;
}

void AbaCTeNativo::alterarModoEmissaoCTe(const std::string& descricao) {
    try {
        // Starts from the component's present mode. If the description is not recognised, neither
        // the component nor the reason is touched.
        fiscal::TModoOperacao modo = spdCTe->ModoOperacao;
        if (modoOperacaoCTe(descricao, modo)) {
            // Going back to normal also clears the chosen reason, so it does not carry over into a
            // later contingency.
            spdCTe->ModoOperacao = modo;
            if (modo == fiscal::moNormal)
                ComboBoxMotivoContingencia->ItemIndex = -1;
        }
        // Read back from the component and not from the description, so the reason box and the
        // message follow the mode that is really set.
        const bool contingencia = spdCTe->ModoOperacao != fiscal::moNormal;
        GroupBoxMotivoContingencia->Visible = contingencia;
        if (contingencia)
            MessageDlg(std::string(TextosEdocJanela::kModoAlteradoContingencia) + descricao + "\r" +
                           TextosEdocJanela::kInformeMotivoModo,
                       mtInformation, {mbOK});
        else
            MessageDlg(std::string(TextosEdocJanela::kModoAlterado) + "Normal", mtInformation, {mbOK});
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The failure is shown here and goes no further; the caller sees a normal return.
        MessageDlg(std::string(TextosEdocJanela::kErroModo) + "\r" + e.what(), mtError, {mbOK});
    }
}

void AbaCTeNativo::prcInutilizarCTe(rtl::TObject*, const std::string& aAno, const std::string& aCNPJCPF,
                                    const std::string& aModelo, const std::string& aSerie,
                                    const std::string& aNFIni, const std::string& aNFFin,
                                    const std::string& aJustificativa, TRetornoManager& pRetorno) {
    // The parsed answer replaces the whole of `pRetorno`, so nothing of an earlier one is left in
    // it. Errors of the component or the parsing reach the caller, and `pRetorno` then keeps what
    // it had.
    pRetorno = lerRetornoInutilizacao(
        spdCTe->InutilizarCT(aAno, aCNPJCPF, aModelo, aSerie, aNFIni, aNFFin, aJustificativa));
}
