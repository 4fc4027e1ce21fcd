// The route planner (Ravex) of the trip-monitoring window: planned routes imported as new manifests with
// their orders in loading order, and a route cancelled with its orders.
#include <nlohmann/json.hpp>

#include "frame/U_DataModule_Library.h"
#include "integrations/monitoring/MonitoramentoFormatos.h"
#include "integrations/monitoring/MonitoramentoViagensSQL.h"
#include "integrations/monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "platform/db/DBTables.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/DateUtils.h"

using namespace vcl;
namespace SQL = MonitoramentoViagensSQL;
namespace F = MonitoramentoFormatos;
using W = TF_IntegracaoMonitoramentoViagens;

namespace {

// A TColor keeps blue in its high byte and red in its low one, so 0xFF0000 is pure blue here, not
// red.
constexpr TColor kAzulRotas = static_cast<TColor>(0xFF0000);

// A statement of the route import on a query of its own, with its named values.
void ExecutaRotas(const char* sql, const std::map<std::string, rtl::Variant>& valores) {
    // No transaction is opened here. A caller whose statements must hold together opens the guard
    // around its calls, as obterRotas does for one route.
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : valores)
        q.ParamByName(nome).SetValue(valor);
    q.ExecSQL();
}

// The row itself is not read; its presence is the answer. What a hit means depends on the
// statement: for PedidoEmpresa it lets the order through, for the other two checks it refuses it.
bool ExisteRotas(const char* sql, double pedido, int empresa) {
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    q.ParamByName("pedido").SetAsFloat(pedido);
    q.ParamByName("codigo_empresa").SetAsInteger(empresa);
    q.Open();
    return !q.IsEmpty();
}

// The "data" array of a planner answer; empty when there is none.
nlohmann::json DadosRotas(const std::string& resposta) {
    // The false argument turns parse exceptions off, so text that is not JSON gives a discarded
    // value, tested next, instead of an exception.
    nlohmann::json j = nlohmann::json::parse(resposta, nullptr, false);
    // The tests run in this order because "data" may be looked up only once the value is known to
    // be an object. Whatever fails them is answered as an empty array, which the callers treat as
    // no routes or no items.
    if (j.is_discarded() || !j.is_object() || !j.contains("data") || !j["data"].is_array())
        return nlohmann::json::array();
    return j["data"];
}

// Takes a number written either way, 15 or "15". Another kind of value, null for example, goes to
// StrToFloat as its JSON text.
double NumeroRotas(const nlohmann::json& v) {
    if (v.is_number())
        return v.get<double>();
    return rtl::StrToFloat(v.is_string() ? v.get<std::string>() : v.dump());
}

} // namespace

// Both levels must agree: HTTP status 200 and a "success" member that reads true. The member
// arrives as text, hence the comparison with "true".
bool W::sucessoRavex() const {
    return restResponse->StatusCode == 200 && getCamposJsonString(resposta(), "success") == "true";
}

// As in the two checks below, true means the order must be left out, and the reason is already on
// the screen log.
bool W::ValidaPedidoEmpresa(const std::string&, int empresa, double pedido) {
    if (ExisteRotas(SQL::PedidoEmpresa, pedido, empresa))
        return false;
    exibirLog("Pedido não é da empresa corrente", clRed);
    return true;
}

// Here a row found is the refusal, the reverse of ValidaPedidoEmpresa, where the missing row is.
bool W::ValidaPedidoRomaneio(const std::string&, int empresa, double pedido) {
    if (!ExisteRotas(SQL::PedidoRomaneio, pedido, empresa))
        return false;
    exibirLog("Pedido já está vinculado a um romaneio", clRed);
    return true;
}

// The manifest number plays no part in the decision; it goes into the message alone.
bool W::ValidaPedidoCancelado(const std::string&, int empresa, double pedido, double romaneio) {
    if (!ExisteRotas(SQL::PedidoCancelado, pedido, empresa))
        return false;
    exibirLog(mensagemPedidoCancelado(pedido, romaneio), clRed);
    return true;
}

// Kept apart so that the screen log and the integration log row written by obterItensRota carry
// the same words.
std::string W::mensagemPedidoCancelado(double pedido, double romaneio) const {
    return "O Pedido " + F::NumeroTexto(pedido) + " está cancelado e não será vinculado ao Romaneio " +
           F::NumeroTexto(romaneio);
}

// Gives the vehicle's code or does not return: an unknown plate is recorded as an inconsistency
// and the import is aborted. Callers need no test for a missing vehicle.
int W::BuscaVeiculoPlaca(const std::string& APlaca, int empresa, double romaneio) {
    // The lookup uses the plate without separators, while the inconsistency row below keeps it as
    // the planner sent it.
    const std::string placa = F::PlacaSemSeparadores(APlaca);
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(SQL::VeiculoPlaca);
    q.ParamByName("placa").SetAsString(placa);
    q.Open();
    if (!q.IsEmpty())
        return static_cast<int>(q.Fields()[0]->Value().AsInteger(0));
    // The inconsistency stays recorded although the import ends here.
    db::TransactionGuard tx(*DataModule_Library->Database1);
    ExecutaRotas(SQL::InsereInconsistencia, {{"id", Sequence("DURNA_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON")},
                                             {"sequencial_romaneio", romaneio},
                                             {"codigo_empresa", empresa},
                                             {"placa", APlaca}});
    // The commit has to come before Abort, which raises an exception and leaves the guard's scope.
    tx.Commit();
    exibirLog("Atenção! Veículo não cadastrado, verifique no console de integração", clRed);
    rtl::Abort();
}

// Asks the planner for the routes of a date window and turns each into a manifest. Per route it
// finds the vehicle, opens a transaction, inserts the return row and the manifest, and lets
// obterItensRota link the orders. The date pointer moves after the last route. Failures end in
// Abort, so the caller gets an exception and not false.
bool W::obterRotas(double AIdAPI, const std::string& ARecurso) {
    exibirLog("Localizando Rotas", clBlack);
    abreRecurso(AIdAPI, ARecurso);
    guardaRecurso(AIdAPI, ARecurso, "obterRotas", "{}");
    // The resource's id and address are taken now because obterItensRota opens another resource
    // inside the loop, and the pointer update at the end must still name this one.
    const double recursoId = Q_ParametrosIntegracao->FieldByName("ID_INTEGRACAO_RECURSO")->AsFloat();
    const std::string base = endereco();
    try {
        db::TQuery datas(nullptr);
        datas.SetDatabaseName("Data_Base");
        datas.SQL().SetText(SQL::DatasRecurso);
        datas.ParamByName("id").SetAsFloat(recursoId);
        datas.Open();
        rtl::TDateTime inicio = 0;
        // A pointer that does not parse as a date, an empty one for instance, sends an empty
        // pDataInicial and leaves the window without a start.
        const std::string inicial =
            rtl::TryStrToDateTime(datas.FieldByName("PONTEIRO_INTEGRACAO")->AsString(), inicio)
                ? F::DataIsoUtc(inicio)
                : std::string();
        // The parameters are joined straight to the configured address, which must therefore
        // already end where a query parameter can begin. Both dates are encoded because ISO times
        // contain colons.
        const std::string url = base + "pDataInicial=" + net::URLEncode(inicial) + "&pDataFinal=" +
                                net::URLEncode(F::DataIsoUtc(datas.FieldByName("AMANHA")->AsDateTime()));
        preparaChamada(net::TRESTRequestMethod::rmGET, url);
        restRequest->AddBody("{}");
        executa();
        const std::string chave = getCamposJsonString(resposta(), "id");
        if (!sucessoRavex()) {
            GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, restResponse->StatusCode, chave, "{}",
                               resposta(), "Rotas Pendente");
            // The refusal has its log row by now; the exception leads to the handler below, which
            // reports it and aborts.
            throw rtl::Exception(resposta());
        }
        vStatusCode = restResponse->StatusCode;
        // A copy is needed: the calls made by obterItensRota replace the current answer, and the
        // closing log row must hold the routes' own.
        const std::string respostaRotas = resposta();
        const nlohmann::json rotas = DadosRotas(respostaRotas);
        std::string resumo = "Roteirização id: " + vIdRota + " concluída...";
        if (rotas.empty()) {
            exibirLog("Nenhuma Roteirização Disponível...", clHighlight);
        } else {
            exibirLog("Rotas Localizadas", clBlack);
            for (const nlohmann::json& rota : rotas) {
                exibirLog("Iniciando Roteirização", clBlack);
                // The host keeps the default freight modality in a window of its own; none is known here.
                const std::string modalidade = "0";
                // The number is drawn before the vehicle lookup because an inconsistency row for
                // an unknown plate records it too. An aborted import therefore uses up a number.
                vSequencialRomaneio = Sequence("DURNA_VEN.SQ_ROMANEIO");
                const std::string texto = rota.dump();
                // The presence test matters: indexing a constant JSON object by a missing key is
                // undefined. A route without "veiculo" is read as an empty object instead.
                const std::string placa =
                    getCamposJsonString(rota.contains("veiculo") ? rota["veiculo"].dump() : "{}", "Placa");
                // The planner gives metres and the manifest keeps kilometres: 12500 becomes 12.5.
                // A missing or unreadable distance counts as 0.
                const double km =
                    rtl::StrToFloatDef(getCamposJsonString(texto, "distanciaAjustadaemMetros"), 0) / 1000.0;
                // This stays ahead of the route's transaction, since the lookup opens and commits
                // one of its own when the plate is unknown.
                const int veiculo = BuscaVeiculoPlaca(placa, vCodigoEmpresa, vSequencialRomaneio);
                // obterItensRota takes the route's id from this field for its address, so it must
                // be set before that call.
                vIdRota = getCamposJsonString(texto, "id");
                exibirLog("Rota " + vIdRota, kAzulRotas);
                // Each route's manifest, its return row and its linked orders stand or fall together.
                db::TransactionGuard tx(*DataModule_Library->Database1);
                // The return row's id ties the pieces together: the manifest and the order rows
                // both carry it, so its row is inserted first.
                const double retorno = Sequence("DURNA_VEN.SQ_RETORNO_ROTEIRIZADOR");
                ExecutaRotas(SQL::InsereRetornoRoteirizador,
                             {{"id", retorno}, {"codigo_empresa", vCodigoEmpresa}});
                ExecutaRotas(SQL::InsereRomaneioRota, {{"id_rota", vIdRota},
                                                       {"id_retorno", retorno},
                                                       {"sequencial_romaneio", vSequencialRomaneio},
                                                       {"codigo_empresa", vCodigoEmpresa},
                                                       {"modalidade", modalidade},
                                                       {"km", km},
                                                       {"veiculo", veiculo}});
                // Remembered for a later cancellation in this window: cancelaPlanejador puts this
                // id in the planner's address.
                vidRetornoRoteirizador = retorno;
                const bool itens = obterItensRota(AIdAPI, "obterItensRota", placa, retorno);
                // The commit also happens when obterItensRota answered false, so the manifest
                // stays with the orders that were accepted. A failed items call aborts before
                // reaching this line.
                tx.Commit();
                if (!itens)
                    return true;
                resumo = "Roteirização id: " + vIdRota + " concluída...";
                exibirLog(resumo, clGreen);
            }
            // Written once the loop has gone through all the routes, so an early return, an abort
            // or an empty answer leaves the old pointer. The text must stay readable by
            // TryStrToDateTime above, and "nn" stands for minutes.
            atualiza(SQL::AtualizaPonteiro, rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", rtl::Now()),
                     recursoId);
        }
        GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, vStatusCode,
                           getCamposJsonString(respostaRotas, "id"), "{}", respostaRotas, resumo);
        return true;
    } catch (const rtl::Exception&) {
        relata(restResponse->StatusCode, "obterRotas", "{}", "Atualização de Rotas Pendente");
        exibirLog("Atenção! Falha na Atualização de Rotas", clRed);
        rtl::Abort();
    }
}

// Links the orders of the route in vIdRota to the manifest in vSequencialRomaneio, inside the
// transaction obterRotas opened. False means at least one order was refused for its company or for
// being on a manifest already; a cancelled order does not count.
bool W::obterItensRota(double AIdAPI, const std::string& ARecurso, const std::string& APlaca,
                       double idRetornoRoterizador) {
    exibirLog("Localizando Ítens Rotas...", clBlack);
    abreRecurso(AIdAPI, ARecurso);
    guardaRecurso(AIdAPI, ARecurso, "obterItensRotas", "{}");
    const std::string url =
        rtl::StringReplace(endereco(), ":id_rota", net::URLEncode(vIdRota), {rtl::rfReplaceAll});
    try {
        preparaChamada(net::TRESTRequestMethod::rmGET, url);
        restRequest->AddBody("{}");
        executa();
        if (!sucessoRavex())
            throw rtl::Exception(resposta());
        vStatusCode = restResponse->StatusCode;
        const std::string respostaItens = resposta();
        const std::string chave = getCamposJsonString(respostaItens, "id");
        const nlohmann::json itens = DadosRotas(respostaItens);
        // The count covers the skipped orders too. With i as the position in the answer, leaving
        // an order out does not change the loading number of the others.
        const int n = static_cast<int>(itens.size());
        bool resultado = true;
        for (int i = 0; i < n; ++i) {
            const nlohmann::json& item = itens[i];
            // at() raises when a member is missing, so an item without its order number or
            // sequence is not skipped quietly.
            const double pedido = NumeroRotas(item.at("pedido").at("numero"));
            const double sequencia = NumeroRotas(item.at("sequencia"));
            // The log rows written for the items share the whole answer and its key; the
            // identifier alone tells the outcomes apart.
            auto loga = [&](const std::string& identificador) {
                GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, vStatusCode, chave, "{}", respostaItens,
                                   identificador);
            };
            // A refused or cancelled order is left out; the route keeps its other orders.
            if (ValidaPedidoEmpresa(APlaca, vCodigoEmpresa, pedido) ||
                ValidaPedidoRomaneio(APlaca, vCodigoEmpresa, pedido)) {
                resultado = false;
                loga("Atualização de Ítens Rotas Pendente");
                continue;
            }
            if (ValidaPedidoCancelado(APlaca, vCodigoEmpresa, pedido, vSequencialRomaneio)) {
                // Logged under the cancellation text, without touching the result: the import goes
                // on to the next route.
                loga(mensagemPedidoCancelado(pedido, vSequencialRomaneio));
                continue;
            }
            // This row keeps the sequence number the planner sent, while the link below uses a
            // loading order worked out from the item's position in the array.
            ExecutaRotas(SQL::InsereRetornoPedido,
                         {{"id", Sequence("DURNA_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO")},
                          {"id_retorno", idRetornoRoterizador},
                          {"codigo_empresa", vCodigoEmpresa},
                          {"placa", APlaca},
                          {"sequencia", sequencia},
                          {"sequencial_pedido", pedido}});
            ExecutaRotas(SQL::VinculaPedidoRomaneio, {{"sequencial_romaneio", vSequencialRomaneio},
                                                      {"ordem", F::OrdemCarregamento(n, i)},
                                                      {"sequencial_pedido", pedido}});
            loga("Atualização de Ítens Rotas Concluído");
        }
        return resultado;
    } catch (const rtl::Exception&) {
        exibirLog("Atenção! Falha na Atualização de Ítens Rotas - " + resposta() +
                      ", verifique no console de integração",
                  clRed);
        rtl::Abort();
    }
}

// Does two things: returns the manifest's vehicle code and, as a side effect, fills
// vidRetornoRoteirizador. With no row it returns 0 and leaves that id as it was.
int W::veiculoRetorno() {
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(SQL::RetornoRomaneio);
    q.ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
    q.Open();
    if (q.IsEmpty())
        return 0;
    // The planner return recorded with the manifest, unless this window imported one.
    if (vidRetornoRoteirizador == 0)
        vidRetornoRoteirizador = q.FieldByName("ID_RETORNO_ROTEIRIZADOR")->AsFloat();
    return static_cast<int>(q.FieldByName("CODIGO_VEICULO")->Value().AsInteger(0));
}

// Serves both cancellations; relatorio names the report and also picks the branch. For
// "cancelarRota" the planner cancels the route first and the orders follow through a nested call.
bool W::cancelaPlanejador(double AIdAPI, const std::string& ARecurso, const char* progresso,
                          const char* relatorio) {
    exibirLog(progresso, clBlack);
    abreRecurso(AIdAPI, ARecurso);
    guardaRecurso(AIdAPI, ARecurso, relatorio, "{}");
    // Must run before the address is built, because veiculoRetorno loads the return id placed in
    // it.
    const std::string chave = std::to_string(veiculoRetorno());
    const std::string url = rtl::StringReplace(endereco(), ":roteiro_integracao_ravex",
                                               F::NumeroTexto(vidRetornoRoteirizador), {rtl::rfReplaceAll});
    try {
        preparaChamada(net::TRESTRequestMethod::rmPUT, url);
        restRequest->AddBody("{}");
        executa();
        if (!sucessoRavex())
            throw rtl::Exception(resposta());
        vStatusCode = restResponse->StatusCode;
        // Copied because the nested order cancellation replaces the current answer before the log
        // row below is written.
        const std::string respostaRota = resposta();
        // Converted to std::string so that the texts are compared; two plain character pointers
        // would compare by address.
        const bool rota = std::string(relatorio) == "cancelarRota";
        if (rota && !cancelarPedido(AIdAPI, "cancelarPedido"))
            return true;
        // The success line belongs to the order step, so a full cancellation shows it once, after
        // both calls went through.
        if (!rota)
            exibirLog("Roteirização Cancelada com sucesso...", clGreen);
        GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, vStatusCode, chave, "{}", respostaRota,
                           getCamposJsonString(respostaRota, "data"));
        return true;
    } catch (const rtl::Exception&) {
        relata(restResponse->StatusCode, relatorio, "{}", "Cancelamento da Roteirização Pendente");
        exibirLog("Atenção! Falha no Cancelamento da Roteirização - " + resposta() +
                      ", verifique no console de integração",
                  clRed);
        rtl::Abort();
    }
}

bool W::cancelarRota(double AIdAPI, const std::string& ARecurso) {
    return cancelaPlanejador(AIdAPI, ARecurso, "Cancelando Rota...", "cancelarRota");
}

// Runs alone or as the second half of cancelarRota. It does not lead back to the route branch, so
// the nesting ends after one level.
bool W::cancelarPedido(double AIdAPI, const std::string& ARecurso) {
    return cancelaPlanejador(AIdAPI, ARecurso, "Cancelando Pedidos...", "cancelarPedido");
}
