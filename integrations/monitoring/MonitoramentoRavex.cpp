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

std::string SubstituiRavex(std::string url, const char* marca, const std::string& valor) {
    return rtl::StringReplace(url, marca, net::URLEncode(valor), {rtl::rfReplaceAll});
}

} // namespace

void W::openQuerys(const std::string& vProcesso) {
    if (layout() != "X")
        return;
    if (vProcesso == "EnviaPedidoRavex") {
        Q_Pedido->Close();
        Q_Pedido->ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
        Q_Pedido->ParamByName("sequencial_pedido").SetAsFloat(vSequencialPedido);
        Q_Pedido->Open();
        abreConsulta(*Q_ValidaClienteRavex, "codigo_cliente",
                     Q_Pedido->FieldByName("CODIGO_CLIENTE")->Value().AsInteger(0));
        vCodigoCliente = Q_ValidaClienteRavex->FieldByName("CODIGO_CLIENTE")->AsFloat();
        vSequencialTipoCliente = Q_ValidaClienteRavex->FieldByName("SEQUENCIAL_TIPO_CLIENTE")->AsFloat();
        return;
    }
    if (vProcesso != "MonitoramentoRavex")
        return;
    for (db::TQuery* q : {Q_ViagemFaturada, Q_Entregas, Q_NotasFiscais}) {
        q->Close();
        q->ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
        q->ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
        q->Open();
    }
}

void W::abreConsulta(db::TQuery& q, const char* parametro, const rtl::Variant& valor) {
    q.Close();
    q.ParamByName(parametro).SetValue(valor);
    q.Open();
}

bool W::enviaRavex(double AIdAPI, const std::string& ARecurso, const TEnvioRavex& e) {
    if (!e.progresso.empty())
        exibirLog(e.progresso, clBlack);
    abreRecurso(AIdAPI, ARecurso);
    guardaRecurso(AIdAPI, ARecurso, e.relatorio);
    if (e.antesDaChamada)
        e.antesDaChamada();
    try {
        std::string url = endereco();
        for (const auto& [marca, valor] : e.marcas)
            url = SubstituiRavex(url, marca.c_str(), valor);
        preparaChamada(e.metodo, url + net::URLEncode(e.sufixo));
        restRequest->AddBody(e.corpo);
        executa();
        if (!sucessoRavex()) {
            if (e.outra == TEnvioRavex::orFalso)
                return false;
            if (e.outra == TEnvioRavex::orVerdadeiro)
                return true;
            rtl::Abort();
        }
        vStatusCode = restResponse->StatusCode;
        const std::string id = getCamposJsonString(resposta(), e.membro);
        if (e.atualiza)
            atualiza(e.atualiza, id, e.chave);
        if (!e.sucesso.empty())
            exibirLog(e.sucesso, clGreen);
        GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, vStatusCode, e.chaveLog.value_or(id), e.corpo,
                           resposta(), e.identificador.value_or(id));
        return true;
    } catch (const rtl::Exception&) {
        relata(restResponse->StatusCode, e.relatorio, e.corpo, e.identificadorFalha);
        exibirLog(e.falha + resposta() + e.sufixoFalha, clRed);
        if (e.aborta)
            rtl::Abort();
        return false;
    }
}

void W::abreItensNota() {
    Q_ItensNotasFiscais->Close();
    Q_ItensNotasFiscais->ParamByName("id_nota_fiscal").SetAsFloat(vSequencialNota);
    Q_ItensNotasFiscais->ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
    Q_ItensNotasFiscais->ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
    Q_ItensNotasFiscais->Open();
}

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
        vErro = true;
        return false;
    }
}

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
    exibirLog("Enviando Viagem Faturada", clBlack);
    abreRecurso(AIdAPI, ARecurso);
    if (!guardaRecursoFlag(AIdAPI, ARecurso, "enviarViagemFaturada"))
        return false;
    const db::TQuery& v = *Q_ViagemFaturada;
    const rtl::TDateTime agora = DataHoraServidor();
    Json corpo;
    corpo["identificador"] = RavexTexto(v, "IDENTIFICADOR");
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
    for (const auto& [membro, coluna] :
         {std::pair{"origemId", "ORIGEMID"}, std::pair{"destinoId", "DESTINOID"},
          std::pair{"tabelaFreteId", "TABELAFRETEID"}, std::pair{"motoristaId", "MOTORISTAID"},
          std::pair{"embarcadorId", "ID_EMBARCADOR_RAVEX"}, std::pair{"unidadeId", "UNIDADEID"},
          std::pair{"cooperativaId", "COOPERATIVAID"}, std::pair{"transportadoraId", "TRANSPORTADORAID"},
          std::pair{"veiculoId", "VEICULOID"}, std::pair{"viagemPlanejadaId", "VIAGEMPLANEJADAID"},
          std::pair{"projetoId", "PROJETOID"}})
        corpo[membro] = RavexTexto(v, coluna);
    const std::string enviado = corpo.dump();
    try {
        preparaChamada(net::TRESTRequestMethod::rmPOST, endereco());
        restRequest->AddBody(enviado);
        executa();
        if (!sucessoRavex()) {
            exibirLog(resposta(), clRed);
            vErro = true;
            return true;
        }
        vStatusCode = restResponse->StatusCode;
        atualiza(RSQL::AtualizaViagem, getCamposJsonString(resposta(), "data"), vSequencialRomaneio);
        exibirLog("Viagem Faturada enviada com sucesso", clGreen);
        GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, vStatusCode, "", enviado, resposta(),
                           "Confirmação de Envio de Viagem Faturada Concluído");
        return true;
    } catch (const rtl::Exception&) {
        relata(restResponse->StatusCode, "enviarViagemFaturada", enviado,
               "Envio de Viagem Faturada Pendente");
        exibirLog("Atenção! Falha no Envio de Viagem Faturada - " + resposta() +
                      ", verique no console de integração",
                  clRed);
        vErro = true;
        return false;
    }
}

bool W::enviarEntrega(double AIdAPI, const std::string& ARecurso) {
    abreRecurso(AIdAPI, ARecurso);
    if (!guardaRecursoFlag(AIdAPI, ARecurso, "enviarEntrega"))
        return false;
    const db::TQuery& e = *Q_Entregas;
    Json corpo;
    corpo["sequencia"] = RavexTexto(e, "SEQUENCIA");
    corpo["quantidadeEstimadaNotasFiscais"] = RavexTexto(e, "QUANTIDADEESTIMADANOTASFISCAIS");
    corpo["latitude"] = RavexTexto(e, "LATITUDE");
    corpo["longitude"] = RavexTexto(e, "LONGITUDE");
    corpo["dataEstimadaInicioEntrega"] = nullptr;
    corpo["dataEstimadaFimEntrega"] = nullptr;
    corpo["pesoBruto"] = RavexDecimal(e, "PESO_BRUTO");
    corpo["pesoLiquido"] = RavexDecimal(e, "PESO_LIQUIDO");
    corpo["cubagem"] = 0;
    corpo["tipoCliente"] = RavexTexto(e, "TIPOCLIENTE");
    corpo["cidade"] = RavexTexto(e, "CIDADE");
    corpo["bairro"] = RavexTexto(e, "BAIRRO");
    corpo["pontoReferenciaId"] = RavexTexto(e, "PONTOREFERENCIAID");
    corpo["agendamentoDataHora"] = nullptr;
    const std::string enviado = corpo.dump();
    try {
        preparaChamada(net::TRESTRequestMethod::rmPOST,
                       SubstituiRavex(endereco(), ":id_viagem_monitoramento",
                                      RavexTexto(*Q_ViagemFaturada, "ID_MONITORAMENTO")));
        restRequest->AddBody(enviado);
        executa();
        if (!sucessoRavex()) {
            exibirLog(resposta(), clRed);
            vErro = true;
            return true;
        }
        vStatusCode = restResponse->StatusCode;
        atualiza(RSQL::AtualizaEntrega, getCamposJsonString(resposta(), "data"), vSequencialPedido);
        exibirLog("Entrega enviada com sucesso", clGreen);
        GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, vStatusCode, F::NumeroTexto(vSequencialPedido),
                           enviado, resposta(), "Confirmação de Envio de Entrega Concluído");
        return true;
    } catch (const rtl::Exception&) {
        relata(restResponse->StatusCode, "enviarEntrega", enviado, "Envio de Entrega Pendente");
        exibirLog("Atenção! Falha no Envio de Entrega - " + resposta() + ", verique no console de integração",
                  clRed);
        vErro = true;
        return false;
    }
}

bool W::enviarNotasFiscais(double AIdAPI, const std::string& ARecurso) {
    abreRecurso(AIdAPI, ARecurso);
    guardaRecurso(AIdAPI, ARecurso, "enviarNotasFiscais");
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
    const std::string enviado = corpo.dump();
    try {
        std::string url =
            SubstituiRavex(endereco(), ":id_viagem_monitoramento", RavexTexto(n, "ID_VIAGEM_MONITORAMENTO"));
        url = SubstituiRavex(url, ":id_entrega_monitoramento",
                             RavexTexto(*Q_Entregas, "ID_ENTREGA_MONITORAMENTO"));
        preparaChamada(net::TRESTRequestMethod::rmPOST, url);
        restRequest->AddBody(enviado);
        executa();
        if (!sucessoRavex())
            rtl::Abort();
        vStatusCode = restResponse->StatusCode;
        atualiza(RSQL::AtualizaNota, getCamposJsonString(resposta(), "data"), vSequencialNota);
        exibirLog("Nota Fiscal enviada com sucesso", clGreen);
        GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, vStatusCode, F::NumeroTexto(vSequencialNota),
                           enviado, resposta(), "Confirmação de Envio de Nota Fiscal Concluído");
        openQuerys("MonitoramentoRavex");
        abreItensNota();
        exibirLog("Enviando Itens da Nota Fiscal", clBlack);
        enviaItensPendentes(AIdAPI);
        return true;
    } catch (const rtl::Exception&) {
        relata(restResponse->StatusCode, "enviarNotasFiscais", enviado, "Envio de Notas Fiscais Pendente");
        exibirLog("Atenção! Falha no Envio de Notas Fiscais - " + resposta() +
                      ", verique no console de integração",
                  clRed);
        return false;
    }
}

bool W::enviaItensPendentes(double AIdAPI) {
    db::TQuery& itens = *Q_ItensNotasFiscais;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const std::string item = RavexTexto(itens, "ID_ITEM_NOTA");
        if (!itens.FieldByName("ID_INTEGRACAO_MONITORAMENTO")->IsNull()) {
            exibirLog("Item Nota Fiscal: " + item + " já está integrado com Ravex", clHighlight);
            continue;
        }
        vSequencialItemNota = itens.FieldByName("ID_ITEM_NOTA")->AsFloat();
        exibirLog("Item Nota Fiscal: " + item, clBlack);
        if (!enviarItensNotasFiscais(AIdAPI, "enviarItensNotasFiscais"))
            return false;
    }
    return true;
}

bool W::enviarItensNotasFiscais(double AIdAPI, const std::string& ARecurso) {
    abreRecurso(AIdAPI, ARecurso);
    guardaRecurso(AIdAPI, ARecurso, "enviarItensNotasFiscais");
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
    const std::string enviado = corpo.dump();
    try {
        std::string url = SubstituiRavex(endereco(), ":id_viagem_monitoramento",
                                         RavexTexto(*Q_NotasFiscais, "ID_VIAGEM_MONITORAMENTO"));
        url = SubstituiRavex(url, ":id_entrega_monitoramento",
                             RavexTexto(*Q_Entregas, "ID_ENTREGA_MONITORAMENTO"));
        url = SubstituiRavex(url, ":id_integracao_monitoramento_nota",
                             RavexTexto(*Q_NotasFiscais, "ID_MONITORAMENTO_NOTA"));
        preparaChamada(net::TRESTRequestMethod::rmPOST, url);
        restRequest->AddBody(enviado);
        executa();
        if (!sucessoRavex()) {
            exibirLog(resposta(), clRed);
            return true;
        }
        vStatusCode = restResponse->StatusCode;
        atualiza(RSQL::AtualizaItemNota, getCamposJsonString(resposta(), "data"), vSequencialItemNota);
        exibirLog("Itens da Nota Fiscal enviado com sucesso...", clGreen);
        GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, vStatusCode, F::NumeroTexto(vSequencialItemNota),
                           enviado, resposta(), "Envio Itens da Nota Fiscal Concluído");
        return true;
    } catch (const rtl::Exception&) {
        relata(restResponse->StatusCode, "enviarItensNotasFiscais", enviado,
               "Envio de Itens da Nota Fiscal Pendente");
        exibirLog("Atenção! Falha no Envio de Itens da Nota Fiscal - " + resposta() +
                      ", verique no console de integração",
                  clRed);
        return false;
    }
}

bool W::cancelarViagemFaturada(double AIdAPI, const std::string& ARecurso) {
    exibirLog("Cancelando Viagem Faturada", clBlack);
    abreRecurso(AIdAPI, ARecurso);
    openQuerys("MonitoramentoRavex");
    guardaRecurso(AIdAPI, ARecurso, "cancelarViagemFaturada");
    const std::string enviado = Json{{"motivoId", 20020}}.dump();
    try {
        preparaChamada(net::TRESTRequestMethod::rmPUT,
                       SubstituiRavex(endereco(), ":id_viagem_monitoramento",
                                      RavexTexto(*Q_ViagemFaturada, "ID_MONITORAMENTO")));
        restRequest->AddBody(enviado);
        executa();
        if (!sucessoRavex()) {
            if (getCamposJsonString(resposta(), "success") == "false")
                exibirLog(resposta(), clRed);
            return true;
        }
        vStatusCode = restResponse->StatusCode;
        // The trip's ids go together, so that the next send sends the whole trip again.
        db::TransactionGuard tx(*DataModule_Library->Database1);
        atualiza(RSQL::AtualizaViagem, "", vSequencialRomaneio);
        for (Q_Entregas->First(); !Q_Entregas->Eof(); Q_Entregas->Next()) {
            vSequencialPedido = Q_Entregas->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
            atualiza(RSQL::AtualizaEntrega, "", vSequencialPedido);
        }
        for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
            vSequencialNota = Q_NotasFiscais->FieldByName("ID_NOTA_FISCAL")->AsFloat();
            atualiza(RSQL::AtualizaNota, "", vSequencialNota);
            abreItensNota();
            for (Q_ItensNotasFiscais->First(); !Q_ItensNotasFiscais->Eof(); Q_ItensNotasFiscais->Next()) {
                vSequencialItemNota = Q_ItensNotasFiscais->FieldByName("ID_ITEM_NOTA")->AsFloat();
                atualiza(RSQL::AtualizaItemNota, "", vSequencialItemNota);
            }
        }
        tx.Commit();
        exibirLog("Viagem Faturada cancelada com sucesso", clGreen);
        GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, vStatusCode, "", enviado, resposta(),
                           "Cancelamento Viagem Faturada Concluído");
        return true;
    } catch (const rtl::Exception&) {
        exibirLog("Atenção! Falha no Cancelamento da Viagem Faturada - " + resposta() +
                      ", verique no console de integração",
                  clRed);
        return false;
    }
}

void W::enviaViagemRavex(double AIdAPI) {
    Q_ViagemFaturada->Close();
    Q_ViagemFaturada->ParamByName("sequencial_romaneio").SetAsFloat(vSequencialRomaneio);
    Q_ViagemFaturada->ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
    Q_ViagemFaturada->Open();
    if (!localizarViagemFaturadaIdentificador(AIdAPI, "localizarViagemFaturadaIdentificador"))
        return;
    if (RavexTexto(*Q_ViagemFaturada, "ID_MONITORAMENTO") == "0") {
        if (!enviarViagemFaturada(AIdAPI, "enviarViagemFaturada"))
            return;
    } else {
        exibirLog("Viagem já está integrado com Ravex", clHighlight);
    }
    if (vErro)
        return;
    openQuerys("MonitoramentoRavex");
    for (Q_Entregas->First(); !Q_Entregas->Eof(); Q_Entregas->Next()) {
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
    if (vErro)
        return;
    openQuerys("MonitoramentoRavex");
    exibirLog("Enviando Notas Fiscais", clBlack);
    for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
        const std::string nota = "Nota Fiscal Documento: " + RavexTexto(*Q_NotasFiscais, "NUMERO") +
                                 " Série: " + RavexTexto(*Q_NotasFiscais, "SERIE");
        vSequencialNota = Q_NotasFiscais->FieldByName("ID_NOTA_FISCAL")->AsFloat();
        if (Q_NotasFiscais->FieldByName("ID_MONITORAMENTO_NOTA")->IsNull()) {
            exibirLog(nota, clBlack);
            if (!enviarNotasFiscais(AIdAPI, "enviarNotasFiscais"))
                return;
            continue;
        }
        exibirLog(nota + " já está integrado com Ravex", clHighlight);
        abreItensNota();
        exibirLog("Verificando Itens Pendentes de Nota Fiscal Integrada", clBlack);
        if (!enviaItensPendentes(AIdAPI))
            return;
    }
    exibirLog("Notas Fiscal Concluída", clGreen);
}
