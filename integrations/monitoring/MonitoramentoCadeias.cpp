// The chains behind the trip-monitoring window's buttons and the buttons' error handling.
#include "integrations/monitoring/MonitoramentoFormatos.h"
#include "integrations/monitoring/TextosMonitoramento.h"
#include "integrations/monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
namespace T = TextosMonitoramento;
namespace F = MonitoramentoFormatos;
using W = TF_IntegracaoMonitoramentoViagens;

// The second argument is ignored: the layout is read afresh and picks the branch. The returned
// text is empty on each path and executaBotao drops it, so an outcome shows only through vErro,
// the progress log and raised exceptions.
std::string W::OperacaoEnvia(double AIdAPI, const std::string&) {
    vViagemFaturada = false;
    vErro = false;
    const std::string l = layout();
    if (l != "A" && !ValidaParametrizacao(AIdAPI, l))
        return {};
    // A check that returns true but leaves vErro set skips the login, and the next test ends the
    // chain. That same test stops a login that returned true with vErro set.
    if (!vErro && !Autenticacao(AIdAPI, l == "A" ? "SMP" : "Authenticate"))
        return {};
    if (vErro)
        return {};
    // The release is asked for only once the loading is confirmed. A failed confirmation does not
    // come back as false: it aborts, and executaBotao's handler takes over.
    if (l == "P") {
        exibirLog(T::kIntegracaoMonitoramento, clBlack);
        if (ConfirmarCarregamento(AIdAPI, "confirmarCarregamento"))
            LiberarViagem(AIdAPI, "consultarliberacaoViagem");
    } else if (l == "T") {
        using Passo = bool (W::*)(double, const std::string&);
        // One step of the "T" send: the method, the resource name it is called with, and whether
        // it runs only for a manifest with a helper.
        struct Etapa {
            Passo passo;
            const char* recurso;
            bool soComAjudante;
        };
        // The array order is the order of execution: the lookups come first, then the trip is
        // inserted and last updated. The first step that answers false ends the chain.
        for (const Etapa& e : {Etapa{&W::BuscarVeiculoTrafegus, "BuscarVeiculo", false},
                               Etapa{&W::BuscarMotorista, "BuscarMotorista", false},
                               Etapa{&W::BuscarAjudante, "BuscarAjudante", true},
                               Etapa{&W::BuscarTransportador, "BuscarTransportador", false},
                               Etapa{&W::InserirViagem, "InserirViagem", false},
                               Etapa{&W::AtualizarViagem, "AtualizarViagem", false}}) {
            // Tested before each step, so a step that answers true but sets vErro still stops the
            // ones after it.
            if (vErro)
                break;
            // Anything but 1 skips the helper step alone; the continue lets the transporter and
            // trip steps go on.
            if (e.soComAjudante &&
                Q_BuscaAjudanteRomaneio->FieldByName("POSSUI_ENTREGADOR")->Value().AsInteger(0) != 1)
                continue;
            if (!(this->*e.passo)(AIdAPI, e.recurso))
                break;
        }
    } else if (l == "X") {
        enviaViagemRavex(AIdAPI);
    } else if (l == "A") {
        btnApisulEnviaClick(nullptr);
    }
    return {};
}

// The check for the REST layouts, then the login: "SMP" for the risk-management layout.
bool W::verificaEAutentica(double AIdAPI, const std::string& l) {
    if (l != "A" && !ValidaParametrizacao(AIdAPI, l))
        return false;
    return Autenticacao(AIdAPI, l == "A" ? "SMP" : "Authenticate");
}

// The resolve and the cancellation start clean and log in themselves: a failure left by an earlier chain
// neither ends them nor lets them run on an old login.
std::string W::OperacaoResolve(double AIdAPI, const std::string&) {
    // Cleared before anything else, because the flag belongs to the window and would still hold an
    // earlier click's failure.
    vErro = false;
    const std::string l = layout();
    if (!verificaEAutentica(AIdAPI, l))
        return {};
    if (l == "A") {
        btnApisulBuscaClick(nullptr);
        return {};
    }
    // Layout "X" stops here after its login; only "P" and "T" choose a step by the manifest's
    // monitoring status.
    if (l != "P" && l != "T")
        return {};
    const int status = rtl::StrToInt(Q_ValidaStatusRomaneio->FieldByName("STATUS_MONITORAMENTO")->AsString());
    // ConfirmarCarregamento records "1" and LiberarViagem "2". So 1 means the release still has to
    // be requested and 2 that it was requested and its outcome has to be asked for; any other
    // status makes no call.
    if (l == "P") {
        if (status == 1)
            LiberarViagem(AIdAPI, "liberarViagem");
        else if (status == 2)
            ConsultarLiberacaoViagem(AIdAPI, "consultaliberacaoViagem");
    } else if (status == 1) {
        AtualizarViagem(AIdAPI, "AtualizarViagem");
    }
    return {};
}

// Each layout has its own cancellation. "P" reverts whatever the status is, while "T" makes its
// call only for status 1 or 2. The steps' results are not looked at, since they report on the log
// themselves.
std::string W::OperacaoCancela(double AIdAPI, const std::string&) {
    vErro = false;
    const std::string l = layout();
    if (!verificaEAutentica(AIdAPI, l))
        return {};
    if (l == "P") {
        ReverterLiberacaoViagem(AIdAPI, "reverterliberacaoViagem");
    } else if (l == "T") {
        const int status =
            rtl::StrToInt(Q_ValidaStatusRomaneio->FieldByName("STATUS_MONITORAMENTO")->AsString());
        if (status == 1 || status == 2)
            CancelarViagem(AIdAPI, "cancelarViagem");
    } else if (l == "X") {
        cancelarViagemFaturada(AIdAPI, "cancelarViagemFaturada");
    } else if (l == "A") {
        btnApisulCancelaClick(nullptr);
    }
    return {};
}

// There is no "A" case here, unlike verificaEAutentica: the check always runs and the login is
// always "Authenticate". The && order keeps a failed check from logging in.
std::string W::OperacaoRoteirizadorRetorno(double AIdAPI, const std::string&) {
    vErro = false;
    if (ValidaParametrizacao(AIdAPI, layout()) && Autenticacao(AIdAPI, "Authenticate"))
        obterRotas(AIdAPI, "obterRotas");
    return {};
}

std::string W::OperacaoRoteirizadorCancelaRotas(double AIdAPI, const std::string&) {
    vErro = false;
    if (ValidaParametrizacao(AIdAPI, layout()) && Autenticacao(AIdAPI, "Authenticate"))
        cancelarRota(AIdAPI, "cancelarRota");
    return {};
}

// Common entry of the buttons. The text fields are emptied first so that the log row
// trataErroBotao writes carries only what this click produced. Aborts raised inside a chain end
// here too, as ordinary exceptions.
void W::executaBotao(const std::string& acao, std::string (W::*cadeia)(double, const std::string&)) {
    actionButton = acao;
    vRecurso.clear();
    vJsonEnvio.clear();
    vJsonRetorno.clear();
    vIdentificador.clear();
    try {
        (this->*cadeia)(vIdApi, layout());
    } catch (const rtl::Exception& E) {
        // The button's text chooses the error style, so "Envia" and "Envia Carga" must stay the
        // same here and in the click handlers; a changed text would fall to eeOutro.
        trataErroBotao(E, acao == "Envia" ? eeEnvia : acao == "Envia Carga" ? eeEnviaCarga : eeOutro);
    }
}

// Shows and logs the exception that ended a button's chain. The send styles may replace its text
// according to the last HTTP status; the other buttons keep it as raised.
void W::trataErroBotao(const rtl::Exception& E, TEstiloErro estilo) {
    vJsonRetorno = E.Message;
    const bool abortado = rtl::SameText(E.Message, T::kAbortado);
    if (estilo != eeOutro) {
        // The cargo send keeps a 404's own message.
        const int s = restResponse->StatusCode;
        // The status is tested before the abort: an abort after a 401 still shows the credentials
        // message, while an abort after a 500 leaves the text empty. A 404 gives the URL message
        // for eeEnvia only.
        if (s == 400 || s == 401 || s == 403 || (s == 404 && estilo == eeEnvia))
            vJsonRetorno = F::MensagemStatusCode(s);
        else if (abortado)
            vJsonRetorno.clear();
        exibirLog(vJsonRetorno, clRed);
    } else {
        exibirLog(vJsonRetorno, clBlack);
    }
    // "Envia" logs under vRecurso. The other buttons take the name from the registry row that is
    // open, and fall back to vRecurso when that query is closed or empty.
    const std::string recurso =
        estilo != eeEnvia && Q_ParametrosIntegracao->Active() && !Q_ParametrosIntegracao->IsEmpty()
            ? Q_ParametrosIntegracao->FieldByName("NOME_RECURSO")->AsString()
            : vRecurso;
    GravaLogIntegracao(recurso, opInclusao, vIdApi, vStatusCode, romaneioTexto(), vJsonEnvio, vJsonRetorno,
                       vIdentificador);
}

void W::btn_EnviaClick(rtl::TObject*) {
    executaBotao("Envia", &W::OperacaoEnvia);
}

void W::btnCorrigeClick(rtl::TObject*) {
    executaBotao("Resolve", &W::OperacaoResolve);
}

// Any answer but Yes returns before executaBotao, so the previous action's fields and error flag
// stay as they were.
void W::btnCancelaClick(rtl::TObject*) {
    if (MessageDlg(T::kConfirmaCancelamento, mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    executaBotao("Cancela", &W::OperacaoCancela);
}

void W::btnEnviaCargaClick(rtl::TObject*) {
    executaBotao("Envia Carga", &W::OperacaoEnviaCarga);
}

void W::btnEnviaPedidosClick(rtl::TObject*) {
    executaBotao("Envia Pedido", &W::OperacaoEnviaPedido);
}

void W::btnProcessaRetornoClick(rtl::TObject*) {
    executaBotao("Processa Retorno", &W::OperacaoRoteirizadorRetorno);
}

void W::btnCancelaRotaClick(rtl::TObject*) {
    executaBotao("Cancela Rota", &W::OperacaoRoteirizadorCancelaRotas);
}
