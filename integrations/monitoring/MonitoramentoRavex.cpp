// The Ravex invoiced trip of the trip-monitoring window: the trip, its deliveries, invoices and invoice
// items sent with the ids Ravex gives them kept, the trip and deliveries looked up, the trip cancelled.
#include <nlohmann/json.hpp>

#include "frame/U_DURNA.h"
#include "frame/U_DataModule_Library.h"
#include "integrations/monitoring/EnvioRavex.h"
#include "integrations/monitoring/MonitoramentoFormatos.h"
#include "integrations/monitoring/MonitoramentoRavexSQL.h"
#include "integrations/monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "platform/db/DBTables.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/DateUtils.h"

using namespace vcl;
namespace RSQL = MonitoramentoRavexSQL;
namespace F = MonitoramentoFormatos;
using W = TF_IntegracaoMonitoramentoViagens;
using Json = nlohmann::ordered_json;

namespace {

// Replaces each occurrence of the marker. The value is encoded so that a slash or blank in an id
// cannot change the path; an address without the marker comes back as it was.
std::string SubstituiRavex(std::string url, const char* marca, const std::string& valor) {
    return rtl::StringReplace(url, marca, net::URLEncode(valor), {rtl::rfReplaceAll});
}

// A send of the invoiced trip: the answered id stored under `chave`, a green line, a log row with this key
// and identifier; a failure names the step (`etapa`) in its red line and its report.
TEnvioRavex envioFaturado(const char* relatorio, std::string corpo, const char* atualiza, double chave,
                          const char* sucesso, std::string chaveLog, const char* identificador,
                          const std::string& etapa) {
    TEnvioRavex e;
    e.relatorio = relatorio;
    e.corpo = std::move(corpo);
    e.atualiza = atualiza;
    e.chave = chave;
    e.sucesso = sucesso;
    // The log key is set even when it is an empty text, so enviaRavex uses it as given and does
    // not put the answered id in its place.
    e.chaveLog = std::move(chaveLog);
    e.identificador = identificador;
    // With etapa "Envio de Entrega" the red line starts "Atenção! Falha no Envio de Entrega - "
    // and the report's identifier is "Envio de Entrega Pendente".
    e.falha = "Atenção! Falha no " + etapa + " - ";
    e.sufixoFalha = ", verique no console de integração";
    e.identificadorFalha = etapa + " Pendente";
    return e;
}

} // namespace

// Reopens the datasets of one Ravex process with the window's current keys. Another layout or an
// unknown process name leaves everything as it was, without an error.
void W::openQuerys(const std::string& vProcesso) {
    if (layout() != "X")
        return;
    if (vProcesso == "EnviaPedidoRavex") {
        Q_Pedido->Close();
        Q_Pedido->ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
        Q_Pedido->ParamByName("sequencial_pedido").SetAsFloat(vSequencialPedido);
        Q_Pedido->Open();
        // The order has to be open first, because its client code is the parameter of this query.
        // The client row then sets the window's client fields.
        abreConsulta(*Q_ValidaClienteRavex, "codigo_cliente",
                     Q_Pedido->FieldByName("CODIGO_CLIENTE")->Value().AsInteger(0));
        vCodigoCliente = Q_ValidaClienteRavex->FieldByName("CODIGO_CLIENTE")->AsFloat();
        vSequencialTipoCliente = Q_ValidaClienteRavex->FieldByName("SEQUENCIAL_TIPO_CLIENTE")->AsFloat();
        return;
    }
    if (vProcesso != "MonitoramentoRavex")
        return;
    // The three are closed and opened again together, so that ids stored by earlier sends become
    // readable. Each cursor starts over, so a caller cannot count on its former row.
    for (db::TQuery* q : {Q_ViagemFaturada, Q_Entregas, Q_NotasFiscais}) {
        q->Close();
        q->ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
        q->ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
        q->Open();
    }
}

// The query is closed before the parameter changes because the new value takes effect only when it
// is opened again.
void W::abreConsulta(db::TQuery& q, const char* parametro, const rtl::Variant& valor) {
    q.Close();
    q.ParamByName(parametro).SetValue(valor);
    q.Open();
}

// Carries out one send as described by e. True means it was accepted, or refused in a way the
// caller tolerates; false means the caller should stop. With aborta set, a failure raises instead
// of answering false. Since true can also stand for a refusal, callers that depend on the outcome
// test vErro as well.
bool W::enviaRavex(double AIdAPI, const std::string& ARecurso, const TEnvioRavex& e) {
    if (!e.progresso.empty())
        exibirLog(e.progresso, clBlack);
    abreRecurso(AIdAPI, ARecurso);
    // The two guards differ in how they stop: the result of guardaRecurso is not looked at here,
    // while a false from guardaRecursoFlag ends the send before any call and without the failure
    // path.
    if (!e.guardaFlag)
        guardaRecurso(AIdAPI, ARecurso, e.relatorio);
    else if (!guardaRecursoFlag(AIdAPI, ARecurso, e.relatorio))
        return false;
    // Runs outside the try, so an exception or abort raised in it goes straight to the caller,
    // with no failure report and no red line.
    if (e.antesDaChamada)
        e.antesDaChamada();
    try {
        std::string url = endereco();
        for (const auto& [marca, valor] : e.marcas)
            url = SubstituiRavex(url, marca.c_str(), valor);
        // The suffix is encoded as a whole and added after the markers are replaced, so text in it
        // that looks like a marker is not touched.
        preparaChamada(e.metodo, url + net::URLEncode(e.sufixo));
        restRequest->AddBody(e.corpo);
        executa();
        if (!sucessoRavex()) {
            // These three styles return before the failure report is written and before any id is
            // stored. Only orLinha shows the answer and may set vErro.
            if (e.outra == TEnvioRavex::orFalso)
                return false;
            if (e.outra == TEnvioRavex::orVerdadeiro)
                return true;
            if (e.outra == TEnvioRavex::orLinha) {
                exibirLog(resposta(), clRed);
                // The flag is only ever raised, so a send that does not mark errors cannot clear
                // the failure of an earlier one.
                vErro = vErro || e.marcaErro;
                return true;
            }
            // Caught by the handler below: for orErro the abort is just the way to the failure
            // path, and it leaves the method only when aborta is set.
            rtl::Abort();
        }
        vStatusCode = restResponse->StatusCode;
        // Ravex answers with the id it gave the record, by default in "data". It is stored before
        // the success line and the log row, so a failed update is not announced as a success.
        const std::string id = getCamposJsonString(resposta(), e.membro);
        if (e.atualiza)
            atualiza(e.atualiza, id, e.chave);
        if (!e.sucesso.empty())
            exibirLog(e.sucesso, clGreen);
        // Key and identifier fall back to the answered id independently. A delivery send sets
        // both, so its row carries the order number and a fixed text instead.
        GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, vStatusCode, e.chaveLog.value_or(id), e.corpo,
                           resposta(), e.identificador.value_or(id));
        // By now the id is stored and the success row written; a failure in this hook adds the
        // failure report and makes the send answer false, but does not undo them.
        if (e.depoisDoSucesso)
            e.depoisDoSucesso();
        return true;
    } catch (const rtl::Exception&) {
        // Report, red line and flag come before the abort, since nothing after it would run. The
        // answer shown is that of the window's last response.
        relata(restResponse->StatusCode, e.relatorio, e.corpo, e.identificadorFalha);
        exibirLog(e.falha + resposta() + e.sufixoFalha, clRed);
        vErro = vErro || e.marcaErro;
        if (e.aborta)
            rtl::Abort();
        return false;
    }
}

// Lists the items of the note in vSequencialNota, so that field must be set before the call.
void W::abreItensNota() {
    Q_ItensNotasFiscais->Close();
    Q_ItensNotasFiscais->ParamByName("id_nota_fiscal").SetAsFloat(vSequencialNota);
    Q_ItensNotasFiscais->ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
    Q_ItensNotasFiscais->ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
    Q_ItensNotasFiscais->Open();
}

// Looks the trip up by its own identifier, which is appended to the resource's address. The result
// is informative: whether the trip is sent is decided in enviaViagemRavex by the id stored on it.
bool W::localizarViagemFaturadaIdentificador(double AIdApi, const std::string& ARecurso) {
    exibirLog("Localizando Viagem Faturada", clBlack);
    abreRecurso(AIdApi, ARecurso);
    // A resource that is not registered gives no address to call.
    if (!guardaRecursoFlag(AIdApi, ARecurso, "localizarViagemFaturadaIdentificador"))
        return false;
    const std::string identificador = RavexTexto(*Q_ViagemFaturada, "IDENTIFICADOR");
    try {
        preparaChamada(net::TRESTRequestMethod::rmGET, endereco() + net::URLEncode(identificador));
        restRequest->AddBody("{}");
        executa();
        // Not finding the trip is normal before its first send, so the answer is true and the
        // chain goes on.
        if (!sucessoRavex()) {
            exibirLog("Viagem Faturada não encontrada", clHighlight);
            return true;
        }
        vStatusCode = restResponse->StatusCode;
        exibirLog("Viagem Faturada encontrada", clGreen);
        GravaLogIntegracao(ARecurso, opInclusao, AIdApi, vStatusCode, identificador, "{}", resposta(),
                           "Localiza Viagem Faturada");
        return true;
    } catch (const rtl::Exception&) {
        exibirLog("Atenção! Falha no Localiza Viagem Faturada - " + resposta() +
                      ", verifique no console de integração",
                  clRed);
        // A failed call, unlike a trip that was not found, marks the window and answers false,
        // which ends the send.
        vErro = true;
        return false;
    }
}

// Looks up the delivery in the current row of Q_Entregas under the current trip. Found or not, it
// answers true; false comes only from the resource guard. There is no try here, so a failed call
// passes through enviaViagemRavex to the button's error handling.
bool W::localizarEntrega(double AIdApi, const std::string& ARecurso) {
    abreRecurso(AIdApi, ARecurso);
    if (!guardaRecursoFlag(AIdApi, ARecurso, "localizarEntrega"))
        return false;
    std::string url = SubstituiRavex(endereco(), ":id_viagem_monitoramento",
                                     RavexTexto(*Q_ViagemFaturada, "ID_MONITORAMENTO"));
    url = SubstituiRavex(url, ":id_integracao_ravex_pedido", RavexTexto(*Q_Entregas, "PONTOREFERENCIAID"));
    preparaChamada(net::TRESTRequestMethod::rmGET, url);
    restRequest->AddBody("{}");
    executa();
    if (!sucessoRavex()) {
        exibirLog("Entrega não encontrada", clHighlight);
        return true;
    }
    vStatusCode = restResponse->StatusCode;
    exibirLog("Entrega encontrada", clGreen);
    GravaLogIntegracao(ARecurso, opInclusao, AIdApi, vStatusCode,
                       RavexTexto(*Q_ViagemFaturada, "IDENTIFICADOR"), "{}", resposta(), "Localiza Entrega");
    return true;
}

bool W::enviarViagemFaturada(double AIdAPI, const std::string& ARecurso) {
    const db::TQuery& v = *Q_ViagemFaturada;
    const rtl::TDateTime agora = DataHoraServidor();
    Json corpo;
    corpo["identificador"] = RavexTexto(v, "IDENTIFICADOR");
    // The trip is estimated to last one day from the server's clock: a start of
    // 2024-03-05T10:20:30.000Z gets an end of 2024-03-06T10:20:30.000Z.
    corpo["estimativaInicio"] = F::DataIsoUtc(agora);
    corpo["estimativaFim"] = F::DataIsoUtc(rtl::IncDay(agora, 1));
    corpo["temperaturaMinima"] = RavexTexto(v, "TEMPERATURAMINIMA");
    corpo["temperaturaMaxima"] = RavexTexto(v, "TEMPERATURAMAXIMA");
    corpo["produto"] = "";
    corpo["observacoes"] = "";
    corpo["tipo"] = RavexTexto(v, "TIPO");
    corpo["pesoBrutoTotal"] = RavexDecimal(v, "PESOBRUTOTOTAL");
    corpo["pesoLiquidoTotal"] = RavexDecimal(v, "PESOLIQUIDOTOTAL");
    corpo["valor"] = RavexDecimal(v, "VALOR");
    corpo["numeroOrdemCarregamento"] = "";
    corpo["kmEstimado"] = RavexTexto(v, "KMESTIMADO");
    corpo["quantidadeCaixas"] = RavexTexto(v, "QUANTIDADECAIXAS");
    corpo["possuiOrdemEspecial"] = false;
    corpo["divisaoEmpresarial"] = RavexTexto(v, "DIVISAOEMPRESARIAL");
    corpo["computarIndicador"] = true;
    // Pairs each member with its column, because the two names do not always match: embarcadorId
    // comes from ID_EMBARCADOR_RAVEX.
    for (const auto& [membro, coluna] :
         {std::pair{"origemId", "ORIGEMID"}, std::pair{"destinoId", "DESTINOID"},
          std::pair{"tabelaFreteId", "TABELAFRETEID"}, std::pair{"motoristaId", "MOTORISTAID"},
          std::pair{"embarcadorId", "ID_EMBARCADOR_RAVEX"}, std::pair{"unidadeId", "UNIDADEID"},
          std::pair{"cooperativaId", "COOPERATIVAID"}, std::pair{"transportadoraId", "TRANSPORTADORAID"},
          std::pair{"veiculoId", "VEICULOID"}, std::pair{"viagemPlanejadaId", "VIAGEMPLANEJADAID"},
          std::pair{"projetoId", "PROJETOID"}})
        corpo[membro] = RavexTexto(v, coluna);
    TEnvioRavex e =
        envioFaturado("enviarViagemFaturada", corpo.dump(), RSQL::AtualizaViagem, vSequencialRomaneio,
                      "Viagem Faturada enviada com sucesso", "",
                      "Confirmação de Envio de Viagem Faturada Concluído", "Envio de Viagem Faturada");
    e.progresso = "Enviando Viagem Faturada";
    e.guardaFlag = true;
    // A refused trip is shown in red and still answers true; marcaErro is what tells
    // enviaViagemRavex to stop before the deliveries.
    e.outra = TEnvioRavex::orLinha;
    e.marcaErro = true;
    return enviaRavex(AIdAPI, ARecurso, e);
}

// Sends the current row of Q_Entregas. vSequencialPedido must already hold that row's order,
// because the answered id is stored under it and the log row carries it.
bool W::enviarEntrega(double AIdAPI, const std::string& ARecurso) {
    const db::TQuery& en = *Q_Entregas;
    Json corpo;
    corpo["sequencia"] = RavexTexto(en, "SEQUENCIA");
    corpo["quantidadeEstimadaNotasFiscais"] = RavexTexto(en, "QUANTIDADEESTIMADANOTASFISCAIS");
    corpo["latitude"] = RavexTexto(en, "LATITUDE");
    corpo["longitude"] = RavexTexto(en, "LONGITUDE");
    corpo["dataEstimadaInicioEntrega"] = nullptr;
    corpo["dataEstimadaFimEntrega"] = nullptr;
    corpo["pesoBruto"] = RavexDecimal(en, "PESO_BRUTO");
    corpo["pesoLiquido"] = RavexDecimal(en, "PESO_LIQUIDO");
    corpo["cubagem"] = 0;
    corpo["tipoCliente"] = RavexTexto(en, "TIPOCLIENTE");
    corpo["cidade"] = RavexTexto(en, "CIDADE");
    corpo["bairro"] = RavexTexto(en, "BAIRRO");
    corpo["pontoReferenciaId"] = RavexTexto(en, "PONTOREFERENCIAID");
    corpo["agendamentoDataHora"] = nullptr;
    TEnvioRavex e = envioFaturado("enviarEntrega", corpo.dump(), RSQL::AtualizaEntrega, vSequencialPedido,
                                  "Entrega enviada com sucesso", F::NumeroTexto(vSequencialPedido),
                                  "Confirmação de Envio de Entrega Concluído", "Envio de Entrega");
    // The trip's id is part of the address, so the trip must have been sent and Q_ViagemFaturada
    // reopened before this point.
    e.marcas = {{":id_viagem_monitoramento", RavexTexto(*Q_ViagemFaturada, "ID_MONITORAMENTO")}};
    e.guardaFlag = true;
    e.outra = TEnvioRavex::orLinha;
    // As with the trip, a refusal answers true and sets vErro, which keeps the invoices from being
    // sent.
    e.marcaErro = true;
    return enviaRavex(AIdAPI, ARecurso, e);
}

// Sends the current row of Q_NotasFiscais and then its items. It keeps the default orErro, so a
// refused note takes the failure path and answers false, which ends the chain without setting
// vErro.
bool W::enviarNotasFiscais(double AIdAPI, const std::string& ARecurso) {
    const db::TQuery& n = *Q_NotasFiscais;
    Json corpo;
    corpo["sequencia"] = RavexTexto(n, "SEQUENCIA");
    corpo["numero"] = RavexTexto(n, "NUMERO");
    corpo["serie"] = RavexTexto(n, "SERIE");
    corpo["tipoOperacao"] = RavexTexto(n, "TIPOOCORRENCIA");
    corpo["estimativaInicio"] = nullptr;
    corpo["estimativaFim"] = nullptr;
    corpo["pesoBruto"] = RavexDecimal(n, "PESOBRUTO");
    corpo["pesoLiquido"] = RavexDecimal(n, "PESOLIQUIDO");
    corpo["cubagem"] = 0;
    corpo["valor"] = RavexDecimal(n, "VALOR");
    corpo["quantidadeCaixas"] = RavexDecimal(n, "QUANTIDADECAIXAS");
    corpo["observacoes"] = nullptr;
    corpo["numeroOrdem"] = nullptr;
    corpo["ordemEspecial"] = false;
    // The three CT-e members go together: without a number they are left out of the body
    // altogether, not sent as null.
    if (!n.FieldByName("NUMEROCTE")->IsNull()) {
        corpo["numeroCte"] = RavexTexto(n, "NUMEROCTE");
        corpo["dataEmissaoCte"] = F::DataIsoUtc(n.FieldByName("DATAEMISSAOCTE")->AsDateTime());
        corpo["valorCte"] = RavexDecimal(n, "VALORCTE");
    }
    corpo["remetenteId"] = RavexTexto(n, "REMETENDEID");
    corpo["quantidadeEstimadaItens"] = RavexDecimal(n, "QUANTIDADEESTIMADAITENS");
    corpo["gerenteId"] = 0;
    corpo["supervisorId"] = 0;
    corpo["vendedorId"] = 0;
    corpo["numeroPedido"] = RavexTexto(n, "NUMEROPEDIDO");
    TEnvioRavex e = envioFaturado("enviarNotasFiscais", corpo.dump(), RSQL::AtualizaNota, vSequencialNota,
                                  "Nota Fiscal enviada com sucesso", F::NumeroTexto(vSequencialNota),
                                  "Confirmação de Envio de Nota Fiscal Concluído", "Envio de Notas Fiscais");
    e.marcas = {{":id_viagem_monitoramento", RavexTexto(n, "ID_VIAGEM_MONITORAMENTO")},
                {":id_entrega_monitoramento", RavexTexto(*Q_Entregas, "ID_ENTREGA_MONITORAMENTO")}};
    // Runs inside the send's own try, after the note's id is stored, so an exception while opening
    // or sending the items is reported as a failure of the note.
    e.depoisDoSucesso = [this, AIdAPI] {
        openQuerys("MonitoramentoRavex");
        abreItensNota();
        exibirLog("Enviando Itens da Nota Fiscal", clBlack);
        enviaItensPendentes(AIdAPI);
    };
    return enviaRavex(AIdAPI, ARecurso, e);
}

// Sends the items of the open note that have no Ravex id yet, so running it again does not send an
// item twice. It starts from the first row wherever the cursor was, and stops at the first send
// that answers false.
bool W::enviaItensPendentes(double AIdAPI) {
    db::TQuery& itens = *Q_ItensNotasFiscais;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const std::string item = RavexTexto(itens, "ID_ITEM_NOTA");
        if (!itens.FieldByName("ID_INTEGRACAO_MONITORAMENTO")->IsNull()) {
            exibirLog("Item Nota Fiscal: " + item + " já está integrado com Ravex", clHighlight);
            continue;
        }
        // Set before the call, because the send stores the answered id under this key and logs it.
        vSequencialItemNota = itens.FieldByName("ID_ITEM_NOTA")->AsFloat();
        exibirLog("Item Nota Fiscal: " + item, clBlack);
        if (!enviarItensNotasFiscais(AIdAPI, "enviarItensNotasFiscais"))
            return false;
    }
    return true;
}

bool W::enviarItensNotasFiscais(double AIdAPI, const std::string& ARecurso) {
    const db::TQuery& i = *Q_ItensNotasFiscais;
    Json corpo;
    corpo["sequencia"] = RavexTexto(i, "SEQUENCIA");
    corpo["referenciaItem"] = RavexTexto(i, "REFERENCIAITEM");
    corpo["descricaoItem"] = RavexTexto(i, "DESCRICAOITEM");
    corpo["unidade"] = RavexTexto(i, "UNIDADE");
    corpo["valorUnitario"] = RavexDecimal(i, "VALORUNITARIO");
    corpo["quantidade"] = RavexDecimal(i, "QUANTIDADE");
    corpo["pesoBruto"] = RavexDecimal(i, "PESOBRUTO");
    corpo["pesoLiquido"] = RavexDecimal(i, "PESOLIQUIDO");
    corpo["prioridade"] = RavexTexto(i, "PRIORIDADE");
    corpo["validoAte"] = nullptr;
    corpo["dataFabricacao"] = nullptr;
    corpo["produtoId"] = RavexTexto(i, "PRODUTOID");
    TEnvioRavex e =
        envioFaturado("enviarItensNotasFiscais", corpo.dump(), RSQL::AtualizaItemNota, vSequencialItemNota,
                      "Itens da Nota Fiscal enviado com sucesso...", F::NumeroTexto(vSequencialItemNota),
                      "Envio Itens da Nota Fiscal Concluído", "Envio de Itens da Nota Fiscal");
    e.marcas = {{":id_viagem_monitoramento", RavexTexto(*Q_NotasFiscais, "ID_VIAGEM_MONITORAMENTO")},
                {":id_entrega_monitoramento", RavexTexto(*Q_Entregas, "ID_ENTREGA_MONITORAMENTO")},
                {":id_integracao_monitoramento_nota", RavexTexto(*Q_NotasFiscais, "ID_MONITORAMENTO_NOTA")}};
    // A refused item is shown in red and answers true without setting vErro, so the remaining
    // items are still tried. No id is stored for it, and a later send finds it pending again.
    e.outra = TEnvioRavex::orLinha;
    return enviaRavex(AIdAPI, ARecurso, e);
}

// Cancels the trip at Ravex first and clears the stored ids only after a success answer, so a
// refusal leaves the local records as they were.
bool W::cancelarViagemFaturada(double AIdAPI, const std::string& ARecurso) {
    exibirLog("Cancelando Viagem Faturada", clBlack);
    abreRecurso(AIdAPI, ARecurso);
    // Opened before the call: the address needs the trip's id, and the deliveries and notes are
    // walked afterwards to clear theirs.
    openQuerys("MonitoramentoRavex");
    guardaRecurso(AIdAPI, ARecurso, "cancelarViagemFaturada");
    const std::string enviado = Json{{"motivoId", 20020}}.dump();
    try {
        preparaChamada(net::TRESTRequestMethod::rmPUT,
                       SubstituiRavex(endereco(), ":id_viagem_monitoramento",
                                      RavexTexto(*Q_ViagemFaturada, "ID_MONITORAMENTO")));
        restRequest->AddBody(enviado);
        executa();
        // The answer is shown only when its "success" member reads "false"; either way the method
        // returns true and changes nothing.
        if (!sucessoRavex()) {
            if (getCamposJsonString(resposta(), "success") == "false")
                exibirLog(resposta(), clRed);
            return true;
        }
        vStatusCode = restResponse->StatusCode;
        // The trip's ids go together, so that the next send sends the whole trip again.
        db::TransactionGuard tx(*DataModule_Library->Database1);
        // An exception in any of these updates leaves the block without reaching Commit, although
        // Ravex has already cancelled the trip by then.
        atualiza(RSQL::AtualizaViagem, "", vSequencialRomaneio);
        for (Q_Entregas->First(); !Q_Entregas->Eof(); Q_Entregas->Next()) {
            vSequencialPedido = Q_Entregas->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
            atualiza(RSQL::AtualizaEntrega, "", vSequencialPedido);
        }
        for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
            // Set before abreItensNota, which uses it to choose the note whose items are cleared.
            vSequencialNota = Q_NotasFiscais->FieldByName("ID_NOTA_FISCAL")->AsFloat();
            atualiza(RSQL::AtualizaNota, "", vSequencialNota);
            abreItensNota();
            for (Q_ItensNotasFiscais->First(); !Q_ItensNotasFiscais->Eof(); Q_ItensNotasFiscais->Next()) {
                vSequencialItemNota = Q_ItensNotasFiscais->FieldByName("ID_ITEM_NOTA")->AsFloat();
                atualiza(RSQL::AtualizaItemNota, "", vSequencialItemNota);
            }
        }
        // The success line and the log row follow the commit, so they are not written for updates
        // that were not kept.
        tx.Commit();
        exibirLog("Viagem Faturada cancelada com sucesso", clGreen);
        GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, vStatusCode, "", enviado, resposta(),
                           "Cancelamento Viagem Faturada Concluído");
        return true;
    } catch (const rtl::Exception&) {
        // A failure is shown here and answered with false; vErro is left alone and no failure
        // report is written.
        exibirLog("Atenção! Falha no Cancelamento da Viagem Faturada - " + resposta() +
                      ", verique no console de integração",
                  clRed);
        return false;
    }
}

// Sends the whole invoiced trip in order: trip, deliveries, notes, items. The order matters
// because the addresses of the later sends contain ids Ravex gave to the earlier ones. Records
// that already have an id are not sent again, so pressing the button after a failure takes up the
// work where it stopped.
void W::enviaViagemRavex(double AIdAPI) {
    Q_ViagemFaturada->Close();
    Q_ViagemFaturada->ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
    Q_ViagemFaturada->ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
    Q_ViagemFaturada->Open();
    if (!localizarViagemFaturadaIdentificador(AIdAPI, "localizarViagemFaturadaIdentificador"))
        return;
    // A trip not yet sent is recognized by the text "0", whereas deliveries, notes and items are
    // recognized by a null id.
    if (RavexTexto(*Q_ViagemFaturada, "ID_MONITORAMENTO") == "0") {
        if (!enviarViagemFaturada(AIdAPI, "enviarViagemFaturada"))
            return;
    } else {
        exibirLog("Viagem já está integrado com Ravex", clHighlight);
    }
    // Needed besides the returned value, because a refused trip answers true and only sets vErro;
    // without this test deliveries would be sent for a trip that has no id.
    if (vErro)
        return;
    // Opens the deliveries and notes, and reads the trip again so that an id stored a moment ago
    // is there for the delivery addresses.
    openQuerys("MonitoramentoRavex");
    for (Q_Entregas->First(); !Q_Entregas->Eof(); Q_Entregas->Next()) {
        // Set before the send, which takes the order from this field and not from the row.
        vSequencialPedido = Q_Entregas->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
        const std::string pedido = F::NumeroTexto(vSequencialPedido);
        exibirLog("Localizando Entrega: " + pedido, clBlack);
        if (!localizarEntrega(AIdAPI, "localizarEntrega"))
            return;
        exibirLog("Enviando Entrega", clBlack);
        if (Q_Entregas->FieldByName("ID_ENTREGA_MONITORAMENTO")->IsNull() && !vErro) {
            exibirLog("Entrega do pedido: " + pedido, clBlack);
            if (!enviarEntrega(AIdAPI, "enviarEntregas"))
                return;
        } else {
            exibirLog(vSequencialPedido == 0
                          ? std::string("Entrega já está integrado com Ravex")
                          : "Entrega do pedido: " + pedido + " já está integrado com Ravex",
                      clHighlight);
        }
    }
    // A refused delivery sets vErro but does not leave the loop, so this is where the notes are
    // held back.
    if (vErro)
        return;
    // Reopened once more because the note addresses contain the delivery ids that the loop above
    // has just stored.
    openQuerys("MonitoramentoRavex");
    exibirLog("Enviando Notas Fiscais", clBlack);
    for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
        const std::string nota = "Nota Fiscal Documento: " + RavexTexto(*Q_NotasFiscais, "NUMERO") +
                                 " Série: " + RavexTexto(*Q_NotasFiscais, "SERIE");
        // Both branches depend on it: the send stores the note's id under this key, and
        // abreItensNota selects the items by it.
        vSequencialNota = Q_NotasFiscais->FieldByName("ID_NOTA_FISCAL")->AsFloat();
        if (Q_NotasFiscais->FieldByName("ID_MONITORAMENTO_NOTA")->IsNull()) {
            exibirLog(nota, clBlack);
            if (!enviarNotasFiscais(AIdAPI, "enviarNotasFiscais"))
                return;
            continue;
        }
        exibirLog(nota + " já está integrado com Ravex", clHighlight);
        // A note can have its id while some items have none, for instance after a refused item, so
        // its items are checked even though the note itself is not sent again.
        abreItensNota();
        exibirLog("Verificando Itens Pendentes de Nota Fiscal Integrada", clBlack);
        if (!enviaItensPendentes(AIdAPI))
            return;
    }
    exibirLog("Notas Fiscal Concluída", clGreen);
}
