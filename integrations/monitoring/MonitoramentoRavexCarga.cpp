// The Ravex cargo send of the trip-monitoring window: the vehicle's fleet type, its owner looked up as the
// carrier, and the vehicle itself, each sent once with the id Ravex gives it kept; and the vehicle update.
#include <nlohmann/json.hpp>

#include "integrations/monitoring/EnvioRavex.h"
#include "integrations/monitoring/MonitoramentoFormatos.h"
#include "integrations/monitoring/MonitoramentoRavexSQL.h"
#include "integrations/monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "platform/db/DBTables.h"

using namespace vcl;
namespace RSQL = MonitoramentoRavexSQL;
using W = TF_IntegracaoMonitoramentoViagens;
using JsonCarga = nlohmann::ordered_json;

namespace {

// Begins with a comma because it is joined straight onto the text of Ravex's answer in a failure
// message.
constexpr const char* kVerifiqueConsoleCarga = ", verifique no console de integração";

// The vehicle's send or update: the id Ravex answers is kept on the equipment; a failure ends the chain.
TEnvioRavex envioVeiculoRavex(const db::TQuery& v, const char* falha, const char* pendente) {
    // Only what the send and the update have in common is set here. The caller still fills in the
    // progress text, the report name and the body, and the update also sets its method and suffix.
    TEnvioRavex e;
    e.atualiza = RSQL::AtualizaEquipamento;
    e.chave = v.FieldByName("CODIGO_EQUIPAMENTO")->Value();
    e.sucesso = "Veículo enviado com sucesso...";
    e.chaveLog = RavexTexto(v, "CODIGO_EQUIPAMENTO");
    e.falha = falha;
    e.sufixoFalha = kVerifiqueConsoleCarga;
    e.identificadorFalha = pendente;
    e.aborta = true;
    return e;
}

} // namespace

// Opens a query for the vehicle in hand. The window's own code wins; only when it is 0 is the
// vehicle of the open, non-empty Q_Romaneio taken. With code 0 and a row whose CODIGO_VEICULO is
// 57, the query opens for 57; with no such row it opens for 0.
void W::abreVeiculo(db::TQuery& q) {
    double equipamento = vCodigoEquipamento;
    if (equipamento == 0 && Q_Romaneio->Active() && !Q_Romaneio->IsEmpty())
        equipamento = Q_Romaneio->FieldByName("CODIGO_VEICULO")->AsFloat();
    abreConsulta(q, "codigo_equipamento", equipamento);
}

// Reads the current row of Q_TipoVeiculo, so that query must be open on the vehicle. The id Ravex
// answers is stored under CODIGO_TIPO, which lets OperacaoEnviaCarga skip this send for the next
// vehicle of the same type.
bool W::enviarTipoVeiculo(double AIdAPI, const std::string& ARecurso) {
    const db::TQuery& t = *Q_TipoVeiculo;
    TEnvioRavex e;
    e.progresso = "Enviando Tipo Veículo...";
    e.relatorio = "enviarTipoVeiculo";
    // An ordered_json keeps the keys in the order written here, where the library's plain json
    // would sort them by name.
    e.corpo = JsonCarga{
        {"nome", RavexTexto(t, "NOME")},
        {"peso", RavexTexto(t, "PESO")},
        {"cubagem", RavexTexto(t, "CUBAGEM")},
        {"tara", RavexTexto(t, "TARA")},
        {"descricao", ""},
        {"ehCavalo",
         false}}.dump();
    e.atualiza = RSQL::AtualizaTipoFrota;
    e.chave = t.FieldByName("CODIGO_TIPO")->Value();
    e.sucesso = "Tipo Veículo enviado com sucesso...";
    e.identificador = "Envio de Tipo Veículo Concluído";
    e.chaveLog = RavexTexto(t, "CODIGO_TIPO");
    e.falha = "Atenção! Falha no Envio do Tipo Veículo - ";
    e.sufixoFalha = kVerifiqueConsoleCarga;
    e.identificadorFalha = "Envio de Tipo Veículo Pendente";
    e.aborta = true;
    return enviaRavex(AIdAPI, ARecurso, e);
}

// Q_Veiculo must have been opened after the type was sent and the carrier looked up, since both of
// their Ravex ids go into the body from its row.
bool W::enviarVeiculoRavex(double AIdAPI, const std::string& ARecurso) {
    const db::TQuery& v = *Q_Veiculo;
    TEnvioRavex e =
        envioVeiculoRavex(v, "Atenção! Falha no Envio do Veículo - ", "Envio de Veículo Pendente");
    e.progresso = "Enviando Veículo";
    e.relatorio = "enviarVeiculo";
    e.corpo = JsonCarga{
        {"transportadoraId", RavexTexto(v, "TRANSPORTADORID")},
        {"tipoVeiculoId", RavexTexto(v, "TIPOVEICULOID")},
        {"frota", RavexTexto(v, "FROTA")},
        {"placa", RavexTexto(v, "PLACA")},
        {"peso", RavexDecimal(v, "PESO")},
        {"cubagem", RavexTexto(v, "CUBAGEM")},
        {"tara", RavexDecimal(v, "TARA")},
        {"eixos", RavexTexto(v, "TIPO_RODADO")},
        {"spot", false},
        {"estrangeiro",
         false}}.dump();
    return enviaRavex(AIdAPI, ARecurso, e);
}

bool W::alterarVeiculoRavex(double AIdAPI, const std::string& ARecurso) {
    const db::TQuery& v = *Q_Veiculo;
    TEnvioRavex e = envioVeiculoRavex(v, "Atenção! Falha na Atualização do Veículo - ",
                                      "Atualização de Veículo Pendente");
    e.progresso = "Enviando Atualização Veículo...";
    e.relatorio = "alterarVeiculo";
    // An update is a PUT that names the vehicle by its Ravex id, so it needs a vehicle whose
    // ID_INTEGRACAO_RAVEX is already filled.
    e.metodo = net::TRESTRequestMethod::rmPUT;
    e.sufixo = RavexTexto(v, "ID_INTEGRACAO_RAVEX");
    e.corpo = JsonCarga{
        {"tipoVeiculoId", RavexTexto(v, "TIPOVEICULOID")},
        {"frota", RavexTexto(v, "FROTA")},
        {"peso", RavexTexto(v, "PESO")},
        {"cubagem", RavexTexto(v, "CUBAGEM")},
        {"tara", RavexTexto(v, "TARA")},
        {"spot",
         true}}.dump();
    return enviaRavex(AIdAPI, ARecurso, e);
}

// Needs both queries open: the owner's document comes from Q_TipoVeiculo, while the row to update
// is found by CODIGO_PROPRIETARIO in Q_Veiculo. The outcome is left in vExisteTransportadora; the
// return value only says that the chain may go on.
bool W::localizarTransportadora(double AIdAPI, const std::string& ARecurso) {
    exibirLog("Localizando Transportadora...", clBlack);
    abreRecurso(AIdAPI, ARecurso);
    guardaRecurso(AIdAPI, ARecurso, "localizarTransportadora");
    try {
        preparaChamada(net::TRESTRequestMethod::rmGET,
                       endereco() + net::URLEncode(RavexTexto(*Q_TipoVeiculo, "CNPJ_CPF")));
        restRequest->AddBody("{}");
        executa();
        // An unsuccessful answer counts as "carrier not found", not as a failure: the flag goes
        // down and true is returned, so the vehicle is still sent.
        if (!sucessoRavex()) {
            vExisteTransportadora = false;
            return true;
        }
        vStatusCode = restResponse->StatusCode;
        vExisteTransportadora = true;
        const std::string id = getCamposJsonString(resposta(), "id");
        atualiza(RSQL::AtualizaProprietario, id, Q_Veiculo->FieldByName("CODIGO_PROPRIETARIO")->Value());
        exibirLog("Atualização Transportadora enviado com sucesso...", clGreen);
        GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, vStatusCode,
                           RavexTexto(*Q_Veiculo, "CODIGO_PROPRIETARIO"), "{}", resposta(), id);
        return true;
    } catch (const rtl::Exception&) {
        relata(restResponse->StatusCode, "localizarTransportadora", "{}",
               "Consulta de Transportadora Pendente");
        exibirLog("Atenção! Falha na Consulta da Transportadora - " + resposta() + kVerifiqueConsoleCarga,
                  clRed);
        // Abort leaves by an exception, so this path returns no value and OperacaoEnviaCarga stops
        // before the vehicle is sent.
        rtl::Abort();
    }
}

// The vehicle goes once its type is known, whatever the carrier lookup found, and with the carrier's id
// when Ravex knows its owner.
std::string W::OperacaoEnviaCarga(double AIdAPI, const std::string& AIntegracao) {
    if (!ValidaParametrizacao(AIdAPI, AIntegracao) || !Autenticacao(AIdAPI, "Authenticate"))
        return {};
    abreVeiculo(*Q_TipoVeiculo);
    // A type that already has a Ravex id is not sent again.
    if (Q_TipoVeiculo->FieldByName("ID_INTEGRACAO_RAVEX")->IsNull() &&
        !enviarTipoVeiculo(AIdAPI, "enviarTipoVeiculo"))
        return {};
    // Opened only now, so that the row is read after the type's new id has been stored.
    abreVeiculo(*Q_Veiculo);
    vExisteTransportadora = false;
    if (!Q_TipoVeiculo->FieldByName("CNPJ_CPF")->IsNull()) {
        if (!localizarTransportadora(AIdAPI, "localizarTransportadora"))
            return {};
        // The lookup has just written the carrier's id to the database, and the open row still
        // shows the old value. Without this second opening the vehicle would go without its
        // carrier.
        if (vExisteTransportadora)
            abreVeiculo(*Q_Veiculo);
        else
            exibirLog("Transportadora não localizada", clHighlight);
    }
    // A filled EQUIPAMENTOID means the vehicle was sent before, and it is left alone.
    if (Q_Veiculo->FieldByName("EQUIPAMENTOID")->IsNull())
        enviarVeiculoRavex(AIdAPI, "enviarVeiculo");
    return {};
}
