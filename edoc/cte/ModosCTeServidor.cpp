// The CT-e forms of issue of the manager over the document-manager server: the mode list, the chosen form,
// the service status read from the server, a mode change on the server and the paralysed-service notice.
#include "edoc/ItensComboEdoc.h"
#include "edoc/TextosEdocJanela.h"
#include "edoc/cte/AbaCTeServidor.h"
#include "edoc/manager_api/RespostaManager.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Textos.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

// One form of issue as listed and coded. The position in the table below is also the index in the
// combo, which lerStatusServicoCTe sets by number and which alterarModoCTe compares with 1 for
// FS-DA. A change of order has to be made in those places too.
struct FormaCTeServidor {
    const char* descricao;
    int16_t codigo;
};

// By list position; the server names them without the hyphen.
constexpr FormaCTeServidor kFormas[] = {{"Normal", 1}, {"FS-DA", 5}, {"SVC-RS", 7}, {"SVC-SP", 8}};

// The text after `marca` (through its "=" and `alem` more characters) up to `fim`, or the rest.
std::string Trecho(const std::string& s, const std::string& marca, int alem, const std::string& fim) {
    return textoAntesDe(textoDepoisDe(s, marca, alem), fim);
}

} // namespace

void AbaCTeServidor::carregarModosCTe() {
    comboModo->Items->Clear();
    for (const FormaCTeServidor& f : kFormas)
        comboModo->Items->Add(f.descricao);
    // Starts on "Normal" until the server's status tells the real mode.
    comboModo->ItemIndex = 0;
    // Position 1, FS-DA, stays in the list but disabled when the permission is missing. Leaving it
    // out would shift the positions of the two SVC forms.
    desabilitarItemCombo(*comboModo, 1, !vPermiteContigenciaFSDA);
}

TFormaEmissao AbaCTeServidor::formaEmissaoSelecionadaCTe() const {
    // With nothing chosen the index is -1 and the answer is Normal, code 1; index 2 gives SVC-RS,
    // code 7. The limit 4 is the length of the table and has to grow with it.
    const int i = comboModo->ItemIndex();
    const FormaCTeServidor& f = i >= 0 && i < 4 ? kFormas[i] : kFormas[0];
    TFormaEmissao forma;
    forma.codigo = f.codigo;
    forma.descricao = f.descricao;
    return forma;
}

void AbaCTeServidor::consultarStatusServicoCTe() {
    // A disabled button means a query is under way or may not be repeated yet, so the call does
    // nothing.
    if (!btnAtualizaStatus->Enabled())
        return;
    try {
        btnAtualizaStatus->Enabled = false;
        exibirLog("Consultando Status do Serviço...", clBlack);
        const std::string resposta = ManagerAPI->Get("/ManagerAPIWeb/cte/status");
        // Tested before the general validation. With an expired certificate it returns with the
        // button disabled and the timer not started.
        if (verificarCertificadoVencido(resposta))
            return;
        ManagerAPI->validaException(resposta);
        lerStatusServicoCTe(resposta);
        // Clears the progress line after the answer has been read; on an error it stays in view.
        RichProgresso->Lines->Clear();
        TimerAtualizaStatus->Enabled = true;
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(e.what());
    }
}

// Cuts the answer up by its markers, each part running up to the next marker. The order AMBIENTE,
// MODOATUAL and SCAN, NORMAL, [Estatística] in the answer is therefore relied upon.
void AbaCTeServidor::lerStatusServicoCTe(const std::string& resposta) {
    lblAmbiente->Caption = textoStatus(Trecho(resposta, "AMBIENTE=", 0, "MODOATUAL"));
    const std::string atual = Trecho(resposta, "MODOATUAL=", 0, "\n");
    // The mode is looked for in the first ten characters, so a mode named later in the line does
    // not count.
    const std::string inicio = rtl::UpperCase(rtl::Copy(atual, 1, 10));
    std::string modo;
    // The cut is as long as the name found, which drops what follows it. "svcrs - ativo" contains
    // SVCRS, is cut to five characters and raised to "SVCRS", and selects position 2.
    if (Contains(inicio, "NORMAL"))
        modo = rtl::Copy(atual, 1, 6);
    else if (Contains(inicio, "FSDA"))
        modo = rtl::Copy(atual, 1, 4);
    else if (Contains(inicio, "SVCRS") || Contains(inicio, "SVCSP"))
        modo = rtl::Copy(atual, 1, 5);
    // The server may write the mode in any case.
    modo = rtl::UpperCase(rtl::Trim(modo));
    // A mode that is not recognised leaves the combo where it was.
    if (modo == "NORMAL")
        comboModo->ItemIndex = 0;
    else if (modo == "FSDA")
        comboModo->ItemIndex = 1;
    else if (modo == "SVCRS")
        comboModo->ItemIndex = 2;
    else if (modo == "SVCSP")
        comboModo->ItemIndex = 3;
    // The reason of contingency is asked for with FS-DA, position 1; the two SVC forms do not show
    // the box.
    GroupBoxMotivoContingencia->Visible = comboModo->ItemIndex() == 1;
    lblScan->Caption = textoStatus(Trecho(resposta, "SCAN=", 4, "NORMAL="));
    lblSefaz->Caption = textoStatus(Trecho(resposta, "NORMAL=", 4, "[Estatística]"));
}

void AbaCTeServidor::alterarModoCTe(const std::string& descricao) {
    try {
        RichProgresso->Lines->Clear();
        exibirLog("Solicitando alteração de modo ...", clBlack);
        // The server's names have no hyphen: "SVC-RS" is sent as "SVCRS" and "FS-DA" as "FSDA".
        const std::string modo = rtl::Trim(rtl::StringReplace(descricao, "-", "", {rtl::rfReplaceAll}));
        const std::string resposta = ManagerAPI->Get("/ManagerAPIWeb/cte/modo", "?Modo=" + CodificaURL(modo));
        exibirLog("recuperando retorno ...", clBlack);
        // Both checks come before the screen changes, so an answer that they reject by throwing
        // leaves the reason box as it was.
        ManagerAPI->validaException(resposta);
        validarModo(resposta);
        // Except with FS-DA chosen, the status is read again, and that sets the combo to the mode
        // the server reports.
        if (comboModo->ItemIndex() != 1)
            consultarStatusServicoCTe();
        // Comes after the status query, which sets the reason box too, so the requested mode has
        // the last word on whether it shows.
        if (rtl::UpperCase(descricao) != "FS-DA") {
            GroupBoxMotivoContingencia->Visible = false;
            MessageDlg(std::string(TextosEdocJanela::kModoAlterado) + descricao, mtInformation, {mbOK});
        } else {
            GroupBoxMotivoContingencia->Visible = true;
            MessageDlg(std::string(TextosEdocJanela::kModoAlteradoContingencia) + descricao + "\r" +
                           TextosEdocJanela::kInformeMotivoModo,
                       mtInformation, {mbOK});
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MessageDlg(std::string(TextosEdocJanela::kErroModo) + "\r" + e.what(), mtError, {mbOK});
    }
}

// Needs both the word and a code. The word is matched in either case, and 108 is tested before
// 109. "Servico paralisado 109" logs the notice without a forecast and returns true; a 108 without
// the word returns false and logs nothing.
bool AbaCTeServidor::verificarParalisacaoSefaz(const std::string& status) {
    const bool paralisado = Contains(rtl::UpperCase(status), "PARALISADO");
    if (paralisado && Contains(status, "108")) {
        exibirLog(TextosEdocServidor::kParalisadoMomentaneamente, clRed);
        return true;
    }
    if (paralisado && Contains(status, "109")) {
        exibirLog(TextosEdocServidor::kParalisadoSemPrevisao, clRed);
        return true;
    }
    return false;
}
