// The NF-e emission modes of each manager's NF-e tab: a mode applied to the server or to the component, and
// the complete send of EPEC notes.
#include <cstdint>
#include <memory>
#include <utility>

#include "edoc/TextosEdocJanela.h"
#include "edoc/U_GravacaoNFe.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/nfe/AbaNFeNativo.h"
#include "edoc/nfe/AbaNFeServidor.h"
#include "edoc/returns/U_RetornoSefaz.h"
#include "frame/U_DURNA.h"
#include "platform/fiscal/spdComponentes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

// The name the server knows a mode by.
std::string ModoDoServidor(const std::string& modo) {
    // Only the hyphenated names are rewritten, and the match is case-sensitive: "SVC-AN" becomes
    // "SVCAN", while "EPEC" passes through as it is.
    if (modo == "FS-DA")
        return "FSDA";
    if (modo == "SVC-AN")
        return "SVCAN";
    if (modo == "SVC-RS")
        return "SVCRS";
    return modo;
}

void AvisoModoAlterado(const std::string& modo, bool contingencia) {
    if (contingencia)
        MessageDlg(std::string(TextosEdocJanela::kModoAlteradoContingencia) + modo + "\r" +
                       TextosEdocJanela::kInformeMotivoModo,
                   mtInformation, {mbOK});
    else
        MessageDlg(TextosEdocJanela::kModoAlterado + modo, mtInformation, {mbOK});
}

} // namespace

// Asks the server for the mode and only then brings the tab into line. The reply is checked before
// lembrarModoAplicado, so when a check throws, the remembered mode is still the earlier one and
// the handler can put the combo back to it.
void AbaNFeServidor::alterarModoEmissaoNFe(const std::string& modo) {
    try {
        const std::string nome = ModoDoServidor(modo);
        RichProgresso->Lines->Clear();
        exibirLog("Solicitando alteração de modo ...", clBlack);
        const std::string retorno = ManagerAPI->Get("/ManagerAPIWeb/nfe/modo", "?Modo=" + nome);
        exibirLog("recuperando retorno ...", clBlack);
        ManagerAPI->validaException(retorno);
        validarModo(retorno);
        lembrarModoAplicado();
        Registra_Log_Retorno(Name(), "alterarModoEmissaoNFe", "Modo de Emissão alterado para " + nome);
        const bool contingencia = rtl::UpperCase(nome) != "NORMAL";
        GroupBoxMotivoContingencia->Visible = contingencia;
        AvisoModoAlterado(nome, contingencia);
    } catch (const rtl::EAbort&) {
        // An abort is a silent cancel, so it passes on without the error dialog below.
        throw;
    } catch (const std::exception& e) {
        MessageDlg(std::string(TextosEdocJanela::kErroModo) + "\r" + e.what(), mtError, {mbOK});
        // The server's actual mode again; a failure of that query stays in the log.
        comboModo->ItemIndex = indiceModoAplicado();
        // This query runs inside a handler, so it needs its own try; otherwise its failure would
        // leave the method in place of the error already shown.
        try {
            consultarStatusServicoNFe();
        } catch (const std::exception& erro) {
            exibirLog(erro.what(), clRed);
        }
    }
}

// Sets the mode on the in-process component, with no server reply to check. Names are compared in
// upper case, so "Normal" and "NORMAL" take the same branch.
void AbaNFeNativo::alterarModoEmissaoNFe(const std::string& modo) {
    try {
        const std::string nome = rtl::UpperCase(modo);
        if (nome == "NORMAL") {
            spdNFe->ModoOperacao = fiscal::moNormal;
            // Normal emission has no contingency reason, so the earlier choice is cleared and
            // cannot be picked up by a later contingency.
            ComboBoxMotivoContingencia->ItemIndex = -1;
        } else if (nome == "EPEC") {
            spdNFe->ModoOperacao = fiscal::moEPEC;
        } else if (nome == "SVC-AN") {
            spdNFe->ModoOperacao = fiscal::moSVCAN;
        } else if (nome == "SVC-RS") {
            spdNFe->ModoOperacao = fiscal::moSVCRS;
        }
        // Read back from the component rather than from the name, so the reason box follows the
        // mode really in force: "SVC-RS" gives moSVCRS and shows it, "Normal" hides it.
        const bool contingencia = spdNFe->ModoOperacao != fiscal::moNormal;
        GroupBoxMotivoContingencia->Visible = contingencia;
        lembrarModoAplicado();
        Registra_Log_Retorno(Name(), "alterarModoEmissaoNFe", "Modo de Emissão alterado para " + modo);
        AvisoModoAlterado(contingencia ? modo : std::string("Normal"), contingencia);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MessageDlg(std::string(TextosEdocJanela::kErroModo) + "\r" + e.what(), mtError, {mbOK});
        comboModo->ItemIndex = indiceModoAplicado();
    }
}

// Sends the stored XML of the notes as one lot, then consults its receipt once and records each
// protocol. The walk starts at the dataset's current row, so the caller must hand it over
// positioned on the first note.
void AbaNFeNativo::enviar_nfeEpec_completo(db::TDataSet& q_notas) {
    try {
        std::string lote;
        int quantidade = 0;
        for (; !q_notas.Eof(); q_notas.Next()) {
            lote += q_notas.FieldByName("ARQUIVO_NFE")->AsString();
            ++quantidade;
        }
        const std::string resposta = spdNFe->EnviarNF("1", lote);
        const TRetornoManager envio = lerRetornoEnvio(resposta);
        ManagerAPI->validaException(resposta);
        exibirLog("Processando retorno...", clBlack);
        // Only 103, lot received, leads to a receipt consult; after another code the notes keep
        // the situation they had.
        if (envio.situacao != "103")
            return;
        const TRetornoRecibo recibo = lerRetornoRecibo(spdNFe->ConsultarRecibo(envio.recibo), quantidade);
        for (TRetornoManager prot : recibo.protNFe) {
            // Locate also moves the dataset to the protocol's note, and the id and XML read below
            // depend on that. Protocols without a key or for a note outside the lot are passed
            // over.
            if (prot.chaveAcesso.empty() || !q_notas.Locate("CHAVE_ACESSO", prot.chaveAcesso))
                continue;
            const double id = q_notas.FieldByName("ID_NOTA_FISCAL")->AsFloat();
            if (!envio.recibo.empty())
                gravarNumeroRecibo(id, envio.recibo);
            // The loop variable is a copy so that the note's stored XML can be attached before the
            // reply is interpreted.
            prot.XML = std::make_shared<rtl::TStringList>();
            prot.XML->SetText(q_notas.FieldByName("ARQUIVO_NFE")->AsString());
            TRetornoManager retorno;
            interpretarRetornoNFe(id, prot, retorno, true, formaEmissaoSelecionada().descricao);
            gravarSituacaoNFe(retorno, true);
            exibirLogRetorno(retorno, "NFe");
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(e.what());
    }
}
