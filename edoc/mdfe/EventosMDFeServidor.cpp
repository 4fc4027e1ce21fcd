// The events of an authorised manifest through the document-manager server: its cancellation and its
// closing (the driver inclusion is both managers'). Each value of an event goes encoded on its own, so that a
// justification or a name cannot add a field; the manifest's situation changes only on the server's
// answer.
#include "edoc/U_GravacaoNFe.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/mdfe/AbaMDFeServidor.h"
#include "edoc/mdfe/MDFeSQL.h"
#include "edoc/mdfe/TextosMDFe.h"
#include "edoc/mdfe/U_GravacaoMDFe.h"
#include "frame/CommonHelpers.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
namespace TM = TextosMDFe;

// Posts the cancellation or the closing as a list of form fields and records the outcome from the
// text that comes back. A cancellation's answer is split into protocol, code and message, and the
// manifest is updated in the same transaction, committed only if the code was accepted. A
// closing's answer is only checked for an error; the situation then comes from a consult by key
// made after the commit. The dialog's reply must already be in respostaCancelamento when a
// cancellation starts.
void AbaMDFeServidor::cancelarMDFe(double id_mdfe) {
    auto m = abrirDoMDFe(MDFeSQL::CancelamentoMDFe, id_mdfe);
    if (m->IsEmpty() || m->FieldByName("SITUACAO_MDFE")->AsString() != "A") {
        MessageDlg(TM::kCancelarAutorizada, mtWarning, {mbOK});
        return;
    }
    // Cleared before the early return below, so a declined cancellation does not leave the
    // previous one's message behind.
    mensagemCancelamentoMDFe.clear();
    if (!respostaCancelamento.cancelamento_nota)
        return;
    exibirLog("Configurando Cancelamento...", clBlack);
    // The manifest stays authorised until the answer: a refused cancellation leaves nothing to resolve.
    db::TransactionGuard transacao(*m->Database());
    try {
        rtl::TStringList campos;
        campos.Add(linhaFormulario("ChaveNota", chaveParaURL(m->FieldByName("CHAVE_ACESSO")->AsString())));
        campos.Add(linhaFormulario("Justificativa", respostaCancelamento.justificativa));
        campos.Add(linhaFormulario("DHEvento", m->FieldByName("DATA_HORA_EVENTO")->AsString()));
        exibirLog("Carregando dados Cancelamento...", clBlack);
        exibirLog("Recebendo Retorno...", clBlack);
        const std::string resposta = ManagerAPI->Post("/ManagerAPIWeb/mdfe/cancela", campos);
        ManagerAPI->validaException(resposta);
        // Throws on a refusal, which skips the commit that follows.
        validaRetornoCancelamentoMDFe(resposta, id_mdfe);
        transacao.Commit();
    } catch (const rtl::EAbort&) {
        // Passed on unchanged: the next handler would replace it with an rtl::Exception, and
        // callers that treat an abort apart would no longer recognise it.
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(e.what());
    }
}

// The answer is read by position: protocol, code, then message. Missing parts become empty text,
// so an empty or short answer has no accepted code and ends in the exception.
std::string AbaMDFeServidor::validaRetornoCancelamentoMDFe(const std::string& retorno, double id_mdfe) {
    const std::vector<std::string> partes = ManagerAPI->separarCampos(retorno);
    const std::string protocolo = partes.empty() ? std::string() : partes[0];
    const std::string codigo = partes.size() > 1 ? rtl::Trim(partes[1]) : std::string();
    std::string mensagem;
    // The message may itself contain the delimiter, so the parts from the third on are joined
    // again with it: four parts p, 135, a, b give the message a, delimiter, b.
    for (size_t i = 2; i < partes.size(); ++i)
        mensagem += (i > 2 ? ManagerAPI->delimitador : std::string()) + partes[i];
    // Stored before the code is tested, so the text is available after a refusal too.
    mensagemCancelamentoMDFe = mensagem;
    if (codigo != "135")
        throw rtl::Exception(mensagem);
    auto q = NewQuery({MDFeSQL::CancelamentoServidor});
    q->ParamByName("protocolo").SetAsString(protocolo);
    q->ParamByName("justificativa").SetAsString(respostaCancelamento.justificativa);
    q->ParamByName("id_mdfe").SetAsFloat(id_mdfe);
    q->ExecSQL();
    exibirLog("", clGreen);
    exibirLog(mensagem, clGreen);
    return codigo;
}

// Unlike the cancellation, the answer here does not give the new situation: the consult at the end
// does, and setarSituacaoMDFeEncerrado records what it returned.
void AbaMDFeServidor::encerrarMDFe(double id_mdfe) {
    auto m = abrirDoMDFe(MDFeSQL::EncerramentoMDFe, id_mdfe);
    if (m->IsEmpty() || m->FieldByName("SITUACAO_MDFE")->AsString() != "A") {
        MessageDlg(TM::kEncerrarAutorizada, mtWarning, {mbOK});
        return;
    }
    exibirLog("Configurando Encerramento...", clBlack);
    db::TransactionGuard transacao(*m->Database());
    try {
        const std::string chave = chaveParaURL(m->FieldByName("CHAVE_ACESSO")->AsString());
        rtl::TStringList campos;
        campos.Add(linhaFormulario("ChaveNota", chave));
        campos.Add(linhaFormulario("DHEvento", m->FieldByName("DATA_HORA_EVENTO")->AsString()));
        campos.Add(linhaFormulario("NumProtocolo", m->FieldByName("NUMERO_PROTOCOLO")->AsString()));
        // Fixed, whereas the driver inclusion takes its sequence from a query, since a manifest
        // can receive several drivers.
        campos.Add(linhaFormulario("SequenciaEvento", "1"));
        campos.Add(linhaFormulario("DataEncerramento", m->FieldByName("DATA_ENCERRAMENTO_MDFE")->AsString()));
        campos.Add(
            linhaFormulario("CodUfEncerramento", m->FieldByName("EMITENTE_UF_CODIGO_IBGE")->AsString()));
        campos.Add(linhaFormulario("CodMunicipioEncerramento",
                                   m->FieldByName("EMITENTE_MUNICIPIO_CODIGO")->AsString()));
        exibirLog("Carregando dados Encerramento...", clBlack);
        exibirLog("Recebendo Retorno...", clBlack);
        const std::string resposta = ManagerAPI->Post("/ManagerAPIWeb/mdfe/encerra", campos);
        ManagerAPI->validaException(resposta);
        exibirLog(resposta, clRed);
        exibirLog("Processando retorno...", clBlack);
        // The commit comes before the consult, so an error in the consult or in the recording is
        // still reported as a closing error, but after this transaction has ended.
        transacao.Commit();
        TRetornoManager consulta;
        consultarMDFe(chave, consulta, id_mdfe);
        setarSituacaoMDFeEncerrado(consulta);
        exibirResultadoMDFe(consulta);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MessageDlg(TM::kErroEncerramento, mtError, {mbOK});
        throw rtl::Exception(e.what());
    }
}
