// The events of an authorised manifest in the in-process manager: its cancellation and its closing, both
// through the MDF-e component, each recorded only on the authority's answer.
#include "edoc/cancel/U_eDocCancelamento.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/mdfe/AbaMDFeNativo.h"
#include "edoc/mdfe/MDFeSQL.h"
#include "edoc/mdfe/TextosMDFe.h"
#include "edoc/mdfe/U_GravacaoMDFe.h"
#include "edoc/mdfe/U_RetornoMDFe.h"
#include "edoc/returns/U_RetornoSefaz.h"
#include "frame/CommonHelpers.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
namespace TM = TextosMDFe;

namespace {

// A transaction of the main database opened here when none is; rolled back unless committed.
class TransacaoMDFe {
public:
    // Cancels or closes one manifest through the component and keeps the local record in line with
    // the answer. Both methods accept only a manifest whose situation reads "A", and both wrap
    // their work in the guard class, which takes charge of a transaction only if none was already
    // open. The cancellation decides by the event's status code; the closing checks the answer,
    // commits, and then consults the manifest by key to learn the situation it records. Any
    // failure after the transaction starts is rolled back and thrown again as an rtl::Exception
    // with the same text.
    explicit TransacaoMDFe(db::TDatabase& banco) : banco_(banco), abriu_(!banco.InTransaction()) {
        if (abriu_)
            banco_.StartTransaction();
    }
    ~TransacaoMDFe() { desfaz(); }
    // Copying is barred because two guards over one transaction would both try to end it.
    TransacaoMDFe(const TransacaoMDFe&) = delete;
    TransacaoMDFe& operator=(const TransacaoMDFe&) = delete;
    // Does nothing when the transaction belongs to a caller, who then decides its end, or when
    // desfaz() has already closed it.
    void confirma() {
        if (abriu_ && banco_.InTransaction())
            banco_.Commit();
    }
    // Runs from the destructor too, so no exception may leave it. A second call finds no open
    // transaction and does nothing.
    void desfaz() {
        try {
            if (abriu_ && banco_.InTransaction())
                banco_.Rollback();
        } catch (...) {
        }
    }

private:
    db::TDatabase& banco_;
    bool abriu_;
};

} // namespace

void AbaMDFeNativo::cancelarMDFe(double id_mdfe) {
    auto m = abrirDoMDFe(MDFeSQL::CancelamentoMDFe, id_mdfe);
    if (m->IsEmpty() || m->FieldByName("SITUACAO_MDFE")->AsString() != "A") {
        MessageDlg(TM::kCancelarAutorizada, mtWarning, {mbOK});
        return;
    }
    // Set before the transaction below opens, so the rollback does not take it back; a refusal
    // therefore has to restore the situation explicitly.
    setarSituacaoMDFeProcessamento(id_mdfe);
    exibirLog("Configurando Cancelamento...", clBlack);
    TransacaoMDFe transacao(*m->Database());
    try {
        exibirLog("Carregando dados Cancelamento...", clBlack);
        exibirLog("Recebendo Retorno...", clBlack);
        const std::string justificativa = respostaCancelamento.justificativa;
        TRetornoManager evento = lerRetornoEventoCancelamento(spdMDFe->CancelarMDFe(
            m->FieldByName("CHAVE_ACESSO")->AsString(), m->FieldByName("PROTOCOLO")->AsString(),
            justificativa, m->FieldByName("DATA_HORA_EVENTO")->AsString(), 1,
            m->FieldByName("FUSO")->AsString()));
        // The MDF-e event carries its status in the event itself.
        if (evento.codigoRetorno.empty()) {
            // With an empty return code and an event situation of "135", the code becomes "135"
            // and passes the test below; left empty, it would be treated as a refusal.
            evento.codigoRetorno = evento.situacao;
            evento.descricaoRetorno = evento.descricaoSituacao;
        }
        if (rtl::Trim(evento.codigoRetorno) != "135") {
            // Refused: the authority still holds the manifest as authorised, so the list says so too.
            transacao.desfaz();
            restaurarSituacaoMDFeAutorizada(id_mdfe);
        }
        // Called for a refusal as well, after the rollback and the restore, with the refusing code
        // and description.
        validaRetornoCancelamentoMDFe(evento.protocoloCancelamento, evento.codigoRetorno,
                                      evento.descricaoRetorno, justificativa, id_mdfe,
                                      evento.dataCancelamento);
        transacao.confirma();
        exibirLog("", clGreen);
        exibirLog(evento.descricaoRetorno, clGreen);
    } catch (const std::exception& e) {
        transacao.desfaz();
        throw rtl::Exception(e.what());
    }
}

// The order is: post the event, check the answer, commit, consult, complete the consult from the
// event, record. The consult needs the key in its stored form, so it is read once and used for
// both calls.
void AbaMDFeNativo::encerrarMDFe(double id_mdfe) {
    auto m = abrirDoMDFe(MDFeSQL::EncerramentoMDFe, id_mdfe);
    if (m->IsEmpty() || m->FieldByName("SITUACAO_MDFE")->AsString() != "A") {
        MessageDlg(TM::kEncerrarAutorizada, mtWarning, {mbOK});
        return;
    }
    exibirLog("Configurando Encerramento...", clBlack);
    TransacaoMDFe transacao(*m->Database());
    try {
        exibirLog("Carregando dados Encerramento...", clBlack);
        exibirLog("Recebendo Retorno...", clBlack);
        const std::string chave = m->FieldByName("CHAVE_ACESSO")->AsString();
        const std::string resposta =
            spdMDFe->EncerrarMDFe(chave, m->FieldByName("NUMERO_PROTOCOLO")->AsString(),
                                  m->FieldByName("DATA_HORA_EVENTO")->AsString(), 1,
                                  m->FieldByName("DATA_ENCERRAMENTO_MDFE")->AsString(),
                                  m->FieldByName("EMITENTE_UF_CODIGO_IBGE")->AsString(),
                                  m->FieldByName("EMITENTE_MUNICIPIO_CODIGO")->AsString(),
                                  m->FieldByName("FUSO_HORARIO")->AsString(), "");
        ManagerAPI->validaException(resposta);
        exibirLog("Processando retorno...", clBlack);
        // Committed before the consult, so a failure from here on finds nothing of this
        // transaction to roll back.
        transacao.confirma();
        TRetornoManager consulta;
        consultarMDFePorChave(chave, consulta, id_mdfe);
        // The consult tells the situation; the closing's own protocol and time come with the event.
        if (consulta.protocoloEncerramento.empty() || consulta.dataEncerramento.empty()) {
            // A failure to read the event is swallowed: the closing has already been accepted, and
            // only its protocol or time would stay blank.
            try {
                const TRetornoManager evento = lerRetornoEventoCancelamento(resposta);
                // Only blanks are filled. If the consult brought the time but no protocol, the
                // protocol comes from the event and the consult's time stays. The shared event
                // reader returns them in its cancellation fields, hence the change of name.
                if (consulta.protocoloEncerramento.empty())
                    consulta.protocoloEncerramento = evento.protocoloCancelamento;
                if (consulta.dataEncerramento.empty())
                    consulta.dataEncerramento = evento.dataCancelamento;
            } catch (const std::exception&) {
            }
        }
        setarSituacaoMDFeEncerrado(consulta);
        exibirResultadoMDFe(consulta);
    } catch (const std::exception& e) {
        MessageDlg(TM::kErroEncerramento, mtError, {mbOK});
        transacao.desfaz();
        throw rtl::Exception(e.what());
    }
}
