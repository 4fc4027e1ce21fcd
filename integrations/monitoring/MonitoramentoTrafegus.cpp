// The Trafegus operations of the trip-monitoring window: vehicle, driver, assistant and carrier looked up
// and registered, the trip put into effect and cancelled.
#include <nlohmann/json.hpp>

#include <functional>

#include "integrations/monitoring/MonitoramentoFormatos.h"
#include "integrations/monitoring/MonitoramentoViagensSQL.h"
#include "integrations/monitoring/TextosMonitoramento.h"
#include "integrations/monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "platform/db/DBTables.h"
#include "platform/net/RESTClient.h"

using namespace vcl;
namespace SQL = MonitoramentoViagensSQL;
namespace T = TextosMonitoramento;
namespace F = MonitoramentoFormatos;
using W = TF_IntegracaoMonitoramentoViagens;

// What distinguishes one Trafegus lookup from another.
struct TBuscaTrafegus {
    const char* progresso;
    std::string sufixo; // the value appended to the address (percent-encoded)
    const char* naoEncontrado;
    TColor corNaoEncontrado;
    // Called when the answer brings no code. It gets the same API id and the resource name in the
    // next field, which it opens for itself.
    bool (W::*inclusao)(double, const std::string&);
    const char* recursoInclusao;
    bool resultadoDaInclusao; // the vehicle lookup answers what its insertion answered
    const char* encontrado;
    TColor corEncontrado;
    // Description of the operation in the log row; chave below is the key of the record the row is
    // about.
    std::string identificador;
    std::string chave;
    const char* erro;
    const char* relatorio;
    const char* jsonRelatorio;
    bool mensagem;    // writes vMsgRetorno
    bool logAntes;    // the assistant logs right after the status check, on both branches
    bool levantaNome; // a resource-name mismatch raises instead of aborting
    std::function<void(const std::string&)> guarda; // stores the found code
};

// What distinguishes one Trafegus insertion from another.
struct TEnvioTrafegus {
    const char* progresso;
    // Name of the array that wraps the record in the request body.
    const char* envelope;
    nlohmann::ordered_json objeto;
    // Member of the answer that decides the outcome: a value in it means the record was taken, and
    // that value is what guarda receives.
    const char* membroCodigo;
    const char* sucesso;
    std::string identificador;
    std::string chave;
    const char* erro;
    const char* relatorio;
    bool assistente; // no message, a log row right after the call
    bool logFalha;   // a missing code logs a row with status 999
    // May be empty, as for the carrier, whose code is not stored; enviaTrafegus tests it before
    // the call.
    std::function<void(const std::string&)> guarda;
};

namespace {

std::string TextoCampoTrafegus(db::TQuery& q, const char* coluna) {
    return q.FieldByName(coluna)->AsString();
}

} // namespace

// Needs Q_Romaneio already open on the manifest. A vehicle that is found has its provider code
// stored; one that is not goes through EnviarVeiculoTrafegus.
bool W::BuscarVeiculoTrafegus(double AIdAPI, const std::string& ARecurso) {
    const std::string placa = TextoCampoTrafegus(*Q_Romaneio, "PLACA_VEICULO");
    // Read into a local and captured by value, so the later update does not depend on where the
    // query stands once the call is over.
    const rtl::Variant equipamento = Q_Romaneio->FieldByName("CODIGO_VEICULO")->Value();
    // The values are matched to the fields by position, so a field added or moved in the struct
    // must be moved in the four lookups too. The three flags near the end are mensagem, logAntes
    // and levantaNome.
    TBuscaTrafegus b{"Buscando veículo",
                     placa,
                     "Veículo não encontrado, iniciando inclusão do veículo",
                     clBlack,
                     &W::EnviarVeiculoTrafegus,
                     "EnviarVeiculo",
                     true,
                     "Veículo encontrado, iniciando atualização do veículo",
                     clGreen,
                     "BuscarVeiculo Placa: " + placa,
                     romaneioTexto(),
                     "Atenção! Falha na Busca de Veículo - ",
                     "BuscarVeiculo",
                     "",
                     true,
                     false,
                     false,
                     [this, equipamento](const std::string& c) {
                         atualiza(SQL::AtualizaVeiculoTrafegus, c, equipamento);
                     }};
    return buscaTrafegus(AIdAPI, ARecurso, b);
}

// The one lookup with levantaNome set: a resource configured under another name raises an error
// with its text before the provider is called.
bool W::BuscarMotorista(double AIdAPI, const std::string& ARecurso) {
    const rtl::Variant entidade = Q_Romaneio->FieldByName("ID_ENTIDADE_MOTORISTA")->Value();
    const std::string id = "BuscarMotorista Romaneio: " + romaneioTexto();
    TBuscaTrafegus b{
        "Buscando motorista",
        TextoCampoTrafegus(*Q_Romaneio, "CPF_CNPJ_MOTORISTA"),
        "Motorista não encontrado, iniciando inclusão do motorista",
        clBlack,
        &W::EnviarMotorista,
        "EnviarMotorista",
        false,
        "Motorista encontrado, iniciando atualização do motorista",
        clGreen,
        id,
        entidade.AsString(),
        "Atenção! Falha na Busca de Motorista - ",
        "BuscarMotorista",
        "",
        true,
        false,
        true,
        [this, entidade](const std::string& c) { atualiza(SQL::AtualizaMotoristaTrafegus, c, entidade); }};
    return buscaTrafegus(AIdAPI, ARecurso, b);
}

// Works on the current row of Q_BuscaAjudanteRomaneio, one assistant per call. It leaves
// vMsgRetorno alone and writes its log row whether or not the assistant is found.
bool W::BuscarAjudante(double AIdAPI, const std::string& ARecurso) {
    const rtl::Variant entidade = Q_BuscaAjudanteRomaneio->FieldByName("ID_ENTIDADE_ENTREGADOR")->Value();
    const std::string id = "BuscarAjudante Romaneio:" + romaneioTexto();
    TBuscaTrafegus b{"Buscando Ajudante",
                     TextoCampoTrafegus(*Q_BuscaAjudanteRomaneio, "CPF_CNPJ_ENTREGADOR"),
                     "Ajudante não encontrado, iniciando inclusão do ajudante",
                     clGreen,
                     &W::EnviarAjudante,
                     "EnviarAjudante",
                     false,
                     "Ajudante encontrado, iniciando atualização do ajudante",
                     clBlack,
                     id,
                     entidade.AsString(),
                     "Atenção! Falha na Busca do Ajudante - ",
                     "BuscarAjudante",
                     "{}",
                     false,
                     true,
                     false,
                     [this, entidade](const std::string&) {
                         // Reads the code again through membro and ignores the argument, which
                         // merely showed that a code exists. The driver's statement fits because
                         // both are keyed by entity id.
                         atualiza(SQL::AtualizaMotoristaTrafegus, membro("codigo"), entidade);
                     }};
    return buscaTrafegus(AIdAPI, ARecurso, b);
}

// Opens the trip query itself, unlike the other three lookups, which read a query that is already
// open.
bool W::BuscarTransportador(double AIdAPI, const std::string& ARecurso) {
    // Closed first so that the new parameters take effect on reopening. The query stays open
    // afterwards because EnviarTransportador reads the carrier's data from it.
    Q_InserirViagemTrafegus->Close();
    Q_InserirViagemTrafegus->ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
    Q_InserirViagemTrafegus->ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
    Q_InserirViagemTrafegus->Open();
    const std::string documento = TextoCampoTrafegus(*Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
    // With no store function, finding the carrier just confirms that the provider knows it;
    // nothing is written back.
    TBuscaTrafegus b{"Buscando Transportador",
                     documento,
                     "Transportador não encontrado, iniciando inclusão do transportador",
                     clGreen,
                     &W::EnviarTransportador,
                     "EnviarTransportador",
                     false,
                     "Transportador encontrado",
                     clGreen,
                     "BuscarTransportador Romaneio: " + romaneioTexto(),
                     documento,
                     "Atenção! Falha na Busca do Transportador - ",
                     "BuscarTransportador",
                     "{}",
                     true,
                     false,
                     false,
                     nullptr};
    return buscaTrafegus(AIdAPI, ARecurso, b);
}

// Common path of the four lookups: open the resource, ask by the key in the address, then either
// store the code found or hand over to the insertion. The descriptor carries the differences, so a
// change here affects the vehicle, driver, assistant and carrier alike.
bool W::buscaTrafegus(double AIdAPI, const std::string& ARecurso, const TBuscaTrafegus& b) {
    exibirLog(b.progresso, clBlack);
    abreRecurso(AIdAPI, ARecurso);
    // The name is compared with the upper-case form of ARecurso, so it must be configured in
    // capitals. This happens outside the try block: the error goes straight to the caller without
    // the handler's report.
    if (b.levantaNome && !Q_ParametrosIntegracao->IsEmpty() &&
        Q_ParametrosIntegracao->FieldByName("NOME_RECURSO")->AsString() != rtl::UpperCase(ARecurso))
        throw rtl::Exception(T::kRecurso + ARecurso + T::kNaoParametrizadoNaApi + F::NumeroTexto(AIdAPI) +
                             T::kVerifiqueConsole);
    guardaRecurso(AIdAPI, ARecurso, b.relatorio, b.jsonRelatorio);
    // Encoding keeps a value with reserved characters in one piece; a slash in a document number,
    // for example, would otherwise split the path.
    const std::string url = endereco() + net::URLEncode(b.sufixo);
    try {
        preparaChamada(net::TRESTRequestMethod::rmGET, url);
        restRequest->AddBody("{}");
        if (b.mensagem)
            vMsgRetorno.clear();
        executa();
        // Checked before the body is read, because an error answer without a code would otherwise
        // look like a record that was not found.
        ValidaStatusCode(restResponse->StatusCode);
        if (b.logAntes)
            GravaLogIntegracao(ARecurso, opConsulta, AIdAPI, restResponse->StatusCode, b.chave, url,
                               resposta(), b.identificador);
        // An empty code is the sign of "not found". It is a normal result that leads to the
        // insertion, not an error.
        const std::string codigo = getCamposJsonString(resposta(), "codigo");
        if (codigo.empty()) {
            exibirLog(b.naoEncontrado, b.corNaoEncontrado);
            const bool incluido = (this->*b.inclusao)(AIdAPI, b.recursoInclusao);
            // The vehicle passes on what its insertion returned; the other three answer true once
            // the insertion comes back without an exception.
            return b.resultadoDaInclusao ? incluido : true;
        }
        exibirLog(b.encontrado, b.corEncontrado);
        if (b.mensagem)
            vMsgRetorno = "Sucesso";
        // Reached when a code was found. Without logAntes, a record not found gets no lookup row,
        // and its trace comes from the insertion.
        if (!b.logAntes)
            GravaLogIntegracao(ARecurso, opConsulta, AIdAPI, restResponse->StatusCode, b.chave, url,
                               resposta(), b.identificador);
        if (b.guarda)
            b.guarda(codigo);
        return true;
    } catch (const rtl::Exception&) {
        relata(restResponse->StatusCode, b.relatorio, b.jsonRelatorio, b.identificador);
        if (b.mensagem)
            vMsgRetorno = "Falha";
        exibirLog(b.erro + resposta(), clRed);
        // The original exception goes on to the caller with its type and text, where the
        // insertions and updates end in Abort instead.
        throw;
    }
}

// Also reached from the lookup when the plate is unknown. It stores the new code with the lookup's
// own statement, so it lands in the same place either way.
bool W::EnviarVeiculoTrafegus(double AIdAPI, const std::string& ARecurso) {
    const std::string placa = TextoCampoTrafegus(*Q_Romaneio, "PLACA_VEICULO");
    const rtl::Variant equipamento = Q_Romaneio->FieldByName("CODIGO_VEICULO")->Value();
    // Both flags are false: the vehicle writes vMsgRetorno, and a refusal leaves no log row for
    // it.
    TEnvioTrafegus e{"Enviando veículo",
                     "veiculo",
                     {{"placa", placa}, {"tipo_veiculo", TextoCampoTrafegus(*Q_Romaneio, "TIPO_RODADO")}},
                     "codigo_veiculo",
                     "Veículo enviado com sucesso!",
                     "EnviarVeiculo Placa: " + placa,
                     romaneioTexto(),
                     "Atenção! Falha no Envio de Veículo - ",
                     "EnviarVeiculo",
                     false,
                     false,
                     [this, equipamento](const std::string& c) {
                         atualiza(SQL::AtualizaVeiculoTrafegus, c, equipamento);
                     }};
    return enviaTrafegus(AIdAPI, ARecurso, e);
}

// Differs from the vehicle in logFalha: a driver the provider refuses leaves a row with status
// 999.
bool W::EnviarMotorista(double AIdAPI, const std::string& ARecurso) {
    const rtl::Variant entidade = Q_Romaneio->FieldByName("ID_ENTIDADE_MOTORISTA")->Value();
    TEnvioTrafegus e{
        "Enviando Motorista",
        "motorista",
        {{"cpf_motorista", TextoCampoTrafegus(*Q_Romaneio, "CPF_CNPJ_MOTORISTA")},
         {"nome", TextoCampoTrafegus(*Q_Romaneio, "NOME")}},
        "codigo_motorista",
        "Motorista enviado com sucesso!",
        "EnviarMotorista Romaneio: " + romaneioTexto(),
        entidade.AsString(),
        "Atenção! Falha no Envio do Motorista - ",
        "EnviarMotorista",
        false,
        true,
        [this, entidade](const std::string& c) { atualiza(SQL::AtualizaMotoristaTrafegus, c, entidade); }};
    return enviaTrafegus(AIdAPI, ARecurso, e);
}

// Takes the assistant from the query row that BuscarAjudante used. With both flags set, a refusal
// leaves two rows: one with the real status right after the call and one with 999.
bool W::EnviarAjudante(double AIdAPI, const std::string& ARecurso) {
    const rtl::Variant entidade = Q_BuscaAjudanteRomaneio->FieldByName("ID_ENTIDADE_ENTREGADOR")->Value();
    TEnvioTrafegus e{
        "Enviando ajudante",
        "ajudante",
        {{"cpf_ajudante", TextoCampoTrafegus(*Q_BuscaAjudanteRomaneio, "CPF_CNPJ_ENTREGADOR")},
         {"nome", TextoCampoTrafegus(*Q_BuscaAjudanteRomaneio, "ENTREGADOR_NOME")}},
        "codigo_embarcador",
        "Ajudante enviado com sucesso!",
        "EnviarAjudante Romaneio: " + romaneioTexto(),
        entidade.AsString(),
        "Atenção! Falha no Envio do Ajudante - ",
        "EnviarAjudante",
        true,
        true,
        [this, entidade](const std::string& c) { atualiza(SQL::AtualizaMotoristaTrafegus, c, entidade); }};
    return enviaTrafegus(AIdAPI, ARecurso, e);
}

// Relies on BuscarTransportador having opened Q_InserirViagemTrafegus for this manifest; it does
// not open the query itself.
bool W::EnviarTransportador(double AIdAPI, const std::string& ARecurso) {
    const std::string documento = TextoCampoTrafegus(*Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
    const std::string razao = TextoCampoTrafegus(*Q_InserirViagemTrafegus, "RAZAO_SOCIAL");
    // The carrier is sent with the fixed person type "pjur", and its registered name fills both
    // name members.
    TEnvioTrafegus e{"Enviando Transportador",
                     "transportador",
                     {{"documento_transportador", documento},
                      {"tipo_pessoa", "pjur"},
                      {"nome", razao},
                      {"razao_social", razao}},
                     "codigo_transportador",
                     "Transportador enviado com sucesso!",
                     "EnviarTransportador Romaneio: " + romaneioTexto(),
                     documento,
                     "Atenção! Falha no Envio do Transportador - ",
                     "EnviarTransportador",
                     false,
                     true,
                     nullptr};
    return enviaTrafegus(AIdAPI, ARecurso, e);
}

// Common path of the four insertions: build the body, post it, and judge the result by the code
// member of the answer. A refusal is not an exception: it sets vErro and still returns true, so
// callers must look at vErro to know whether the record was taken.
bool W::enviaTrafegus(double AIdAPI, const std::string& ARecurso, const TEnvioTrafegus& e) {
    exibirLog(e.progresso, clBlack);
    abreRecurso(AIdAPI, ARecurso);
    guardaRecurso(AIdAPI, ARecurso, e.relatorio);
    // The provider takes each record as the only element of a named array, members in this order.
    nlohmann::ordered_json corpo;
    // For plate ABC1234 and type 1 the body is
    // {"veiculo":[{"placa":"ABC1234","tipo_veiculo":"1"}]}. The explicit array call keeps the
    // brackets even around a single record.
    corpo[e.envelope] = nlohmann::ordered_json::array({e.objeto});
    const std::string enviado = corpo.dump();
    // Declared outside the try block because the handler shows it. It stays empty when the failure
    // comes before an answer was read.
    std::string erro;
    try {
        preparaChamada(net::TRESTRequestMethod::rmPOST, endereco());
        restRequest->AddBody(enviado);
        // Cleared before the call so that the verdict of an earlier operation cannot be taken for
        // this one's.
        if (!e.assistente)
            vMsgRetorno.clear();
        executa();
        // The assistant's error is read as a single value; for the others it is a list, which
        // ListaJson turns into text.
        erro = e.assistente ? getCamposJsonString(resposta(), "error") : F::ListaJson(resposta(), "error");
        if (e.assistente)
            GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, restResponse->StatusCode, e.chave, enviado,
                               resposta(), e.identificador);
        // The HTTP status is not tested here: an answer without the expected member counts as
        // refused, whatever its status.
        const std::string codigo = getCamposJsonString(resposta(), e.membroCodigo);
        if (!codigo.empty()) {
            if (e.guarda)
                e.guarda(codigo);
            if (!e.assistente) {
                vMsgRetorno = "Sucesso";
                GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, restResponse->StatusCode, e.chave, enviado,
                                   resposta(), e.identificador);
            }
            exibirLog(e.sucesso, clGreen);
            return true;
        }
        exibirLog("Falha! " + erro, clRed);
        // A record the provider did not take stops the chain, the assistant's too: the trip would go
        // without it.
        vErro = true;
        if (!e.assistente)
            vMsgRetorno = "Falha";
        // 999 takes the place of the real status so that the row stands out as a refusal even when
        // the call itself went through.
        if (e.logFalha)
            GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, 999, e.chave, enviado, resposta(),
                               e.identificador);
        return true;
    } catch (const rtl::EAbort&) {
        // Caught ahead of the general handler so that a silent abort from inside passes on
        // unchanged, without a second report as a failed send.
        throw;
    } catch (const rtl::Exception&) {
        // The body is logged as it was sent, which is why it was turned into text before the try
        // block.
        relata(restResponse->StatusCode, e.relatorio, enviado, e.identificador);
        if (!e.assistente)
            vMsgRetorno = "Falha";
        exibirLog(e.erro + erro, clRed);
        rtl::Abort();
    }
}

// Asks the provider to put the trip into effect and, when it agrees, records status "2" locally.
// The outcome is in vMsgRetorno: the method returns true for a refusal too.
bool W::AtualizarViagem(double AIdAPI, const std::string& ARecurso) {
    exibirLog("Efetivando Viagem", clBlack);
    abreRecurso(AIdAPI, ARecurso);
    // The manifest is loaded before the address is built, since the trip's provider id comes from
    // its row.
    CarregaDadosRomaneio(vCodigoEmpresa, vSequencialRomaneio);
    guardaRecurso(AIdAPI, ARecurso, "AtualizarViagem");
    const std::string url = rtl::StringReplace(
        endereco(), ":id_viagem", net::URLEncode(TextoCampoTrafegus(*Q_Romaneio, "ID_VIAGEM_TRAFEGUS")),
        {rtl::rfReplaceAll});
    try {
        preparaChamada(net::TRESTRequestMethod::rmPUT, url);
        restRequest->AddBody(" {\"status_viagem\": {\"id_novo_status\": 1}}");
        vMsgRetorno.clear();
        executa();
        // 201 is the one status taken as success. Another one shows the provider's answer in red
        // and leaves the local status untouched.
        if (restResponse->StatusCode == 201) {
            atualizaStatus("2");
            exibirLog("Viagem Efetivada com sucesso!", clGreen);
            vMsgRetorno = "Sucesso";
        } else {
            exibirLog(resposta(), clRed);
            vMsgRetorno = "Falha";
        }
        // Placed after the branch so that accepted and refused requests both leave a row with
        // their real status.
        GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, restResponse->StatusCode, romaneioTexto(), "{}",
                           resposta(), "Efetivando viagem");
        return true;
    } catch (const rtl::Exception&) {
        relata(restResponse->StatusCode, "efetivarviagem", "{}", "Efetivando viagem Pendente");
        vMsgRetorno = "Falha";
        exibirLog("Atenção! Falha na efetivação da viagem - " + resposta(), clRed);
        rtl::Abort();
    }
}

// Follows AtualizarViagem with new status 2 and local status "3", but reports differently:
// vMsgRetorno is not written, and an exception gives false instead of an abort. Callers of the two
// methods cannot share one way of handling errors.
bool W::CancelarViagem(double AIdAPI, const std::string& ARecurso) {
    exibirLog("CancelarViagem", clBlack);
    abreRecurso(AIdAPI, ARecurso);
    CarregaDadosRomaneio(vCodigoEmpresa, vSequencialRomaneio);
    guardaRecurso(AIdAPI, ARecurso, "CancelarViagem");
    const std::string url = rtl::StringReplace(
        endereco(), ":id_viagem", net::URLEncode(TextoCampoTrafegus(*Q_Romaneio, "ID_VIAGEM_TRAFEGUS")),
        {rtl::rfReplaceAll});
    try {
        preparaChamada(net::TRESTRequestMethod::rmPUT, url);
        restRequest->AddBody(" {\"status_viagem\":{\"id_novo_status\":2}}");
        executa();
        // A refusal shows the answer and ends here with true, so neither the local status nor the
        // integration log changes.
        if (restResponse->StatusCode != 201) {
            exibirLog(resposta(), clRed);
            return true;
        }
        vStatusCode = restResponse->StatusCode;
        // The local status follows the provider's confirmation, so the manifest is not marked as
        // cancelled while the trip still runs there.
        atualizaStatus("3");
        exibirLog("Viagem Cancelada com sucesso!", clGreen);
        GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, restResponse->StatusCode, romaneioTexto(), "{}",
                           resposta(), "Cancelamento viagem");
        return true;
    } catch (const rtl::Exception&) {
        exibirLog("Atenção! Falha no cancelamento da viagem - " + resposta() +
                      ", verique no console de integração",
                  clRed);
        // No Abort here: the caller gets control back and decides whether to go on.
        return false;
    }
}

// What distinguishes one Trafegus update from another.
struct TAtualizacaoTrafegus {
    const char* progresso;
    bool repeteProgresso; // the line comes again after a 200
    // Key joined to the address, different for each kind: the plate for the vehicle, the
    // provider's id for the driver, the CPF for the assistant.
    std::string sufixo;
    // Sent as a bare object, without the named array that the insertions use.
    nlohmann::ordered_json corpo;
    const char* membroCodigo;
    bool membroTopo; // the answer's top-level member, else the lookup
    std::string identificador;
    std::string chave;
    const char* erro; // before the answer in the red line; empty: the answer alone
    const char* relatorio;
    // Must be set: atualizaTrafegus calls it without a test, and an empty std::function would
    // throw.
    std::function<void(const std::string&)> guarda;
};

// The plate serves three times: as the key in the address, as a member of the body and as the
// identifier in the log row.
bool W::AtualizarVeiculo(double AIdAPI, const std::string& ARecurso) {
    const std::string placa = TextoCampoTrafegus(*Q_Romaneio, "PLACA_VEICULO");
    const rtl::Variant equipamento = Q_Romaneio->FieldByName("CODIGO_VEICULO")->Value();
    TAtualizacaoTrafegus a{
        "Atualizando veículo",
        true,
        placa,
        {{"placa", placa}, {"tipo_veiculo", TextoCampoTrafegus(*Q_Romaneio, "TIPO_RODADO")}},
        "codigo",
        false,
        placa,
        romaneioTexto(),
        "",
        "AtualizarVeiculo",
        [this, equipamento](const std::string& c) {
            atualiza(SQL::AtualizaVeiculoTrafegus, c, equipamento);
        }};
    return atualizaTrafegus(AIdAPI, ARecurso, a);
}

// The driver is addressed by ID_MOTORISTA_TRAFEGUS, so Q_Romaneio must already hold the provider's
// id; the CPF goes in the body alone.
bool W::AtualizarMotorista(double AIdAPI, const std::string& ARecurso) {
    const rtl::Variant entidade = Q_Romaneio->FieldByName("ID_ENTIDADE_MOTORISTA")->Value();
    TAtualizacaoTrafegus a{
        "Atualizando motorista",
        true,
        TextoCampoTrafegus(*Q_Romaneio, "ID_MOTORISTA_TRAFEGUS"),
        {{"cpf_motorista", TextoCampoTrafegus(*Q_Romaneio, "CPF_CNPJ_MOTORISTA")},
         {"nome", TextoCampoTrafegus(*Q_Romaneio, "NOME")}},
        "codigo",
        true,
        romaneioTexto(),
        entidade.AsString(),
        "Atenção! Falha na Atualização do Motorista - ",
        "AtualizarMotorista",
        [this, entidade](const std::string& c) { atualiza(SQL::AtualizaMotoristaTrafegus, c, entidade); }};
    return atualizaTrafegus(AIdAPI, ARecurso, a);
}

// Uses the current assistant row, like BuscarAjudante. The provider's code is read from
// "codigo_embarcador", where the other two updates read "codigo".
bool W::AtualizarAjudante(double AIdAPI, const std::string& ARecurso) {
    const rtl::Variant entidade = Q_BuscaAjudanteRomaneio->FieldByName("ID_ENTIDADE_ENTREGADOR")->Value();
    const std::string cpf = TextoCampoTrafegus(*Q_BuscaAjudanteRomaneio, "CPF_CNPJ_ENTREGADOR");
    TAtualizacaoTrafegus a{
        "Atualizando judante",
        false,
        cpf,
        {{"cpf_ajudante", cpf}, {"nome", TextoCampoTrafegus(*Q_BuscaAjudanteRomaneio, "ENTREGADOR_NOME")}},
        "codigo_embarcador",
        true,
        romaneioTexto(),
        entidade.AsString(),
        "Atenção! Falha na Atualização do Ajudante - ",
        "AtualizarAjudante",
        [this, entidade](const std::string& c) { atualiza(SQL::AtualizaMotoristaTrafegus, c, entidade); }};
    return atualizaTrafegus(AIdAPI, ARecurso, a);
}

// Common path of the three updates: send the changed record by PUT, store the code from the answer
// again and log the change. It returns true or aborts, so false does not occur.
bool W::atualizaTrafegus(double AIdAPI, const std::string& ARecurso, const TAtualizacaoTrafegus& a) {
    exibirLog(a.progresso, clBlack);
    abreRecurso(AIdAPI, ARecurso);
    guardaRecurso(AIdAPI, ARecurso, a.relatorio);
    const std::string enviado = a.corpo.dump();
    try {
        preparaChamada(net::TRESTRequestMethod::rmPUT, endereco() + net::URLEncode(a.sufixo));
        restRequest->AddBody(enviado);
        executa();
        // With another status the method ends quietly: nothing is stored and no log row is
        // written, yet the answer is still true.
        if (restResponse->StatusCode != 200)
            return true;
        if (a.repeteProgresso)
            exibirLog(a.progresso, clBlack);
        // membroTopo chooses where the code is looked for: membro reads the top level for the
        // driver and assistant, while the vehicle's goes through getCamposJsonString.
        a.guarda(a.membroTopo ? membro(a.membroCodigo) : getCamposJsonString(resposta(), a.membroCodigo));
        GravaLogIntegracao(ARecurso, opAlteracao, AIdAPI, restResponse->StatusCode, a.chave, enviado,
                           resposta(), a.identificador);
        return true;
    } catch (const rtl::Exception&) {
        // The report carries the manifest number as its identifier, even for the vehicle, whose
        // success row carries the plate.
        relata(restResponse->StatusCode, a.relatorio, enviado, romaneioTexto());
        // The vehicle has an empty prefix, so its red line is the provider's answer alone.
        exibirLog(a.erro + resposta(), clRed);
        rtl::Abort();
    }
}
