// The Ravex order send of the trip-monitoring window: for each chosen order its client's type, the city and
// state of its delivery place or client, the client as a reference point, the products, the order and its
// items, each sent once with the id Ravex gives it kept.
#include <nlohmann/json.hpp>

#include "integrations/monitoring/EnvioRavex.h"
#include "integrations/monitoring/MonitoramentoFormatos.h"
#include "integrations/monitoring/MonitoramentoRavexSQL.h"
#include "integrations/monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "platform/db/DBTables.h"

using namespace vcl;
namespace RSQL = MonitoramentoRavexSQL;
namespace F = MonitoramentoFormatos;
using W = TF_IntegracaoMonitoramentoViagens;
using JsonPedido = nlohmann::ordered_json;

namespace {

constexpr const char* kVerifiqueConsolePedido = ", verifique no console de integração";

bool NuloPedido(const db::TQuery& q, const char* coluna) {
    return q.FieldByName(coluna)->IsNull();
}

// A date as Ravex reads it; a missing date goes as null.
JsonPedido DataPedido(const db::TQuery& q, const char* coluna) {
    // The check comes first because a null field would otherwise be converted and sent as if it
    // held a real date.
    if (NuloPedido(q, coluna))
        return nullptr;
    return F::DataIsoUtc(q.FieldByName(coluna)->AsDateTime());
}

} // namespace

// Sends the client's type by its description and stores the answered id under
// vSequencialTipoCliente. enviaPedidoRavex calls it only while the type has no Ravex id.
bool W::enviarGrupoReferencia(double AIdAPI, const std::string& ARecurso) {
    TEnvioRavex e;
    e.progresso = "Enviando Tipo de Cliente...";
    e.relatorio = "enviarGrupoReferencia";
    // Both pairs of braces matter: the inner one is a name and its value, so the library builds an
    // object. With a single pair it would build an array of two strings.
    e.corpo = JsonPedido{{"nome", RavexTexto(*Q_ValidaClienteRavex, "DESCRICAO_TIPO_CLIENTE")}}.dump();
    e.atualiza = RSQL::AtualizaTipoCliente;
    e.chave = vSequencialTipoCliente;
    e.sucesso = "Tipo de Cliente enviado com sucesso...";
    e.identificador = "Confirmação de Envio do Grupo de Referência Concluído";
    // The key is the type's id as read before the send: none.
    e.chaveLog = RavexTexto(*Q_ValidaClienteRavex, "TIPO_CLIENTE_INTEGRACAO_RAVEX");
    e.outra = TEnvioRavex::orVerdadeiro;
    e.falha = "Atenção! Falha no Envio do Grupo de Referência - ";
    e.sufixoFalha = kVerifiqueConsolePedido;
    e.identificadorFalha = "Envio de Grupo de Referência Pendente";
    e.aborta = true;
    return enviaRavex(AIdAPI, ARecurso, e);
}

bool W::ObterEstado(double AIdAPI, const std::string& ARecurso) {
    return obtemLocalidade(AIdAPI, ARecurso, true);
}

bool W::ObterCidade(double AIdAPI, const std::string& ARecurso) {
    return obtemLocalidade(AIdAPI, ARecurso, false);
}

// The state and the city are looked up in the flag style: a step that failed before skips the call.
bool W::obtemLocalidade(double AIdAPI, const std::string& ARecurso, bool estado) {
    const std::string nome = estado ? "ObterEstado" : "ObterCidade";
    if (estado)
        exibirLog("Buscando Estado...", clBlack);
    // Remembered before the next two steps, because the test below must tell an error that was
    // already there from one raised by them. If vErro was set on entry and the resource was kept,
    // the result is true and the call is skipped; if it was raised here, the result is false and
    // the order stops.
    const bool erroAnterior = vErro;
    abreRecurso(AIdAPI, ARecurso);
    const bool guarda = guardaRecursoFlag(AIdAPI, ARecurso, estado ? "ObterEstado" : "obterCidade");
    if (vErro)
        return erroAnterior && guarda;
    // Logged after the flag test, unlike the state's message, so a skipped city search shows
    // nothing in the log.
    if (!estado)
        exibirLog("Buscando Cidade...", clBlack);
    const db::TQuery& p = *Q_Pedido;
    // The delivery place's row when the place carries the state, else the client's.
    const bool local =
        RavexTexto(p, "IDENTIFICAUF") == "localEntrega" && !NuloPedido(p, "SEQUENCIAL_LOCAL_ENTREGA");
    try {
        // The address is a template with named marks; each value is encoded before it replaces its
        // mark, so spaces and accents in a city name do not break the URL.
        std::string url = endereco();
        auto troca = [&url](const char* marca, const std::string& valor) {
            url = rtl::StringReplace(url, marca, net::URLEncode(valor), {rtl::rfReplaceAll});
        };
        if (estado) {
            troca(":sigla", RavexTexto(p, "UF"));
            troca(":pais", "Brasil");
        } else {
            // Comes from the open Q_Pedido row, which is why enviaPedidoRavex reopens its queries
            // between the state's lookup and the city's.
            troca(":estadoId", RavexTexto(p, "ID_UF_RAVEX"));
            troca(":nome", RavexTexto(p, "CIDADE"));
        }
        preparaChamada(net::TRESTRequestMethod::rmGET, url);
        restRequest->AddBody("{}");
        executa();
        // Not finding the place is no error: true is returned, nothing is stored and vErro stays
        // as it was. The missing city id is caught later, if the client itself has to be sent.
        if (!sucessoRavex()) {
            exibirLog(estado ? "Estado não encontrada" : "Cidade não encontrada", clHighlight);
            return true;
        }
        vStatusCode = restResponse->StatusCode;
        // The statement and the key below must follow the same choice. A state found for a
        // delivery place uses AtualizaUfLocal with SEQUENCIAL_LOCAL_ENTREGA; one found for the
        // client uses AtualizaUfCliente with CODIGO_CLIENTE. Mixing them would look for one
        // table's key in the other's rows.
        const char* sql = estado ? (local ? RSQL::AtualizaUfLocal : RSQL::AtualizaUfCliente)
                                 : (local ? RSQL::AtualizaCidadeLocal : RSQL::AtualizaCidadeCliente);
        atualiza(sql, getCamposJsonString(resposta(), "id"),
                 local ? p.FieldByName("SEQUENCIAL_LOCAL_ENTREGA")->Value()
                       : p.FieldByName("CODIGO_CLIENTE")->Value());
        exibirLog(estado ? "Estado encontrado com sucesso..." : "Cidade encontrado com sucesso...", clGreen);
        GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, vStatusCode, RavexTexto(p, "SEQUENCIAL_PEDIDO"),
                           "{}", resposta(), nome);
        return true;
    } catch (const rtl::Exception&) {
        relata(restResponse->StatusCode, estado ? "ObterEstado" : "obterCidade", "{}",
               "Localiza " + nome + " Pendente");
        exibirLog("Atenção! Falha no " + nome + " - " + resposta() + kVerifiqueConsolePedido, clRed);
        // Here a failure raises the flag and returns false instead of aborting; later lookups then
        // see vErro and skip their calls.
        vErro = true;
        return false;
    }
}

// Asks Ravex whether it already knows the client, by CODIGO_CLIENTE, before a new reference point
// is created. True means the question was answered, and vExistePontoReferencia holds the answer; a
// failed call aborts.
bool W::validarPontoReferencia(double AIdAPI, const std::string& ARecurso) {
    // Lowered first, so that the result for the previous order's client cannot be taken for this
    // one's.
    vExistePontoReferencia = false;
    exibirLog("Alterando Ponto de Referência...", clBlack);
    abreRecurso(AIdAPI, ARecurso);
    guardaRecurso(AIdAPI, ARecurso, "AlterarPontoReferencia");
    try {
        preparaChamada(net::TRESTRequestMethod::rmGET,
                       endereco() + net::URLEncode(RavexTexto(*Q_Pedido, "CODIGO_CLIENTE")));
        restRequest->AddBody("{}");
        executa();
        // Unlike in the state and city lookups, an unsuccessful answer is a failure here. The
        // abort is raised inside the try so that the handler below reports it before ending the
        // chain.
        if (!sucessoRavex())
            rtl::Abort();
        // A successful answer whose data is null means Ravex has no such client. The flag stays
        // down, and enviaPedidoRavex goes on to enviarPontoReferencia.
        if (getCamposJsonString(resposta(), "data") == "null")
            return true;
        vStatusCode = restResponse->StatusCode;
        vExistePontoReferencia = true;
        const std::string id = getCamposJsonString(resposta(), "id");
        // The id found is stored with the same statement and key that enviarPontoReferencia uses,
        // so a client found and a client created end up recorded alike.
        atualiza(RSQL::AtualizaCliente, id, vCodigoCliente);
        exibirLog("Ponto de Referência validado com sucesso...", clGreen);
        GravaLogIntegracao(ARecurso, opInclusao, AIdAPI, vStatusCode, id, "{}", resposta(),
                           "Update de Ponto de Referência Concluído");
        return true;
    } catch (const rtl::Exception&) {
        relata(restResponse->StatusCode, "ValidarPontoReferencia", "{}", romaneioTexto());
        exibirLog("Atenção! Falha na Validação do Ponto de Referência - " + resposta(), clRed);
        rtl::Abort();
    }
}

// Builds the client's reference point from the open Q_Pedido row. That row must be fresh, because
// the ids of the client's type and of the city were stored by earlier steps of the same order.
bool W::enviarPontoReferencia(double AIdAPI, const std::string& ARecurso) {
    const db::TQuery& p = *Q_Pedido;
    JsonPedido corpo;
    corpo["codigo"] = RavexTexto(p, "CODIGO_CLIENTE");
    corpo["tipoPessoa"] = "F";
    corpo["cnPjCpf"] = RavexTexto(p, "CGC");
    corpo["numeroIdentificacao"] = RavexTexto(p, "INSCRICAO_ESTADUAL");
    corpo["nome"] = RavexTexto(p, "RAZAO_SOCIAL");
    // The cut to 20 characters comes after SomenteDigitos, so it counts that function's output and
    // not the field as typed. Copy counts from 1, and a shorter number is kept whole.
    corpo["telefone"] = rtl::Copy(F::SomenteDigitos(RavexTexto(p, "TELEFONE")), 1, 20);
    corpo["email"] = RavexTexto(p, "E_MAIL");
    corpo["contato"] = RavexTexto(p, "CONTATO");
    corpo["endereco"] = RavexTexto(p, "ENDERECO");
    corpo["complemento"] = "";
    corpo["bairro"] = RavexTexto(p, "BAIRRO");
    corpo["cep"] = rtl::Copy(F::SomenteDigitos(RavexTexto(p, "CEP")), 1, 10);
    corpo["latitude"] = RavexTexto(p, "LATITUDE");
    corpo["longitude"] = RavexTexto(p, "LONGITUDE");
    corpo["grupoReferenciaId"] = RavexTexto(p, "GRUPOREFERENCIAID");
    corpo["cidadeId"] = RavexTexto(p, "ID_CIDADE_RAVEX");
    TEnvioRavex e;
    e.progresso = "Enviando Ponto de Referencia...";
    e.relatorio = "enviarPontoReferencia";
    e.corpo = corpo.dump();
    // This is where a city that Ravex did not find stops the order, since obtemLocalidade reports
    // that case as true. The check reads Q_Pedido when it runs, not when it is assigned here.
    e.antesDaChamada = [this] {
        if (!Q_Pedido->FieldByName("ID_CIDADE_RAVEX")->IsNull())
            return;
        exibirLog("cidadeId não encontrada, verifique se a cidade informada do cliente possui cadastro na "
                  "plataforma Ravex e envie novamente.",
                  clRed);
        rtl::Abort();
    };
    e.atualiza = RSQL::AtualizaCliente;
    e.chave = vCodigoCliente;
    e.sucesso = "Ponto de Referência enviado com sucesso...";
    e.identificador = "Envio de Ponto de Referência Concluído";
    e.falha = "Atenção! Falha no Envio do Ponto de Referência - ";
    e.sufixoFalha = kVerifiqueConsolePedido;
    e.identificadorFalha = "Envio de Ponto de Referência Pendente";
    e.aborta = true;
    return enviaRavex(AIdAPI, ARecurso, e);
}

// The body comes from the current row of Q_ItemPedido but the key comes from vSequencialProduto,
// so the caller must set that member from the same row before calling.
bool W::enviarProdutos(double AIdAPI, const std::string& ARecurso) {
    const db::TQuery& i = *Q_ItemPedido;
    const std::string produto = F::NumeroTexto(vSequencialProduto);
    TEnvioRavex e;
    e.progresso = "Enviando Produto: " + produto;
    e.relatorio = "enviarProdutos";
    e.corpo = JsonPedido{{"codigo", RavexTexto(i, "CODIGO_PRODUTO")},
                         {"descricao", RavexTexto(i, "DESCRICAO")},
                         {"unidade", RavexTexto(i, "UNIDADE_MEDIDA_INDEA")},
                         {"pesoLiquido", RavexTexto(i, "PESO_LIQUIDO")},
                         {"pesoBruto", RavexTexto(i, "PESO_BRUTO")}}
                  .dump();
    e.atualiza = RSQL::AtualizaProduto;
    e.chave = vSequencialProduto;
    e.sucesso = "Produto: " + produto + " enviado com sucesso!";
    e.identificador = "Envio de Produto Concluído";
    e.chaveLog = produto;
    e.falha = "Atenção! Falha no Envio do Produto - ";
    e.sufixoFalha = kVerifiqueConsolePedido;
    e.identificadorFalha = "Envio de Produto Pendente";
    return enviaRavex(AIdAPI, ARecurso, e);
}

bool W::enviarPedido(double AIdAPI, const std::string& ARecurso) {
    // Both queries are opened for the order with product code "0", where enviarItensPedido passes
    // a real code. Q_Peso gives the order's weights and Q_Peso_Alt its value.
    for (db::TQuery* q : {Q_Peso, Q_Peso_Alt}) {
        q->Close();
        q->ParamByName("codigo_produto").SetAsString("0");
        q->ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
        q->ParamByName("sequencial_pedido").SetAsFloat(vSequencialPedido);
        q->Open();
    }
    // The order's weights are taken from the last row of Q_Peso, while the value below comes from
    // the row on which Q_Peso_Alt opens.
    Q_Peso->Last();
    const db::TQuery& p = *Q_Pedido;
    JsonPedido corpo;
    corpo["numero"] = RavexTexto(p, "SEQUENCIAL_PEDIDO");
    // A missing delivery or issue date is sent as a JSON null, not as an empty text.
    corpo["estimativaEntrega"] = DataPedido(p, "DATA_ENTREGA");
    corpo["dataPedido"] = DataPedido(p, "DATA_EMISSAO");
    corpo["pesoBruto"] = F::DuasCasas(Q_Peso->FieldByName("PESO_BRUTO")->AsFloat());
    corpo["pesoLiquido"] = F::DuasCasas(Q_Peso->FieldByName("PESO_LIQUIDO")->AsFloat());
    corpo["valorPedido"] = F::DuasCasas(Q_Peso_Alt->FieldByName("VALOR_TOTAL_GERAL")->AsFloat());
    corpo["observacoes"] = RavexTexto(p, "OBSERVACAO_RAVEX");
    corpo["unidadeId"] = RavexTexto(*Q_Parametros, "ID_EMPRESA_RAVEX");
    // The reference point's id is stored by the client step, so Q_Pedido has to be reopened after
    // that step and before this method.
    corpo["pontoReferenciaId"] = RavexTexto(p, "PONTOREFERENCIAID");
    TEnvioRavex e;
    e.progresso = "Enviando Pedido";
    e.relatorio = "enviarPedido";
    e.corpo = corpo.dump();
    e.atualiza = RSQL::AtualizaPedido;
    e.chave = vSequencialPedido;
    e.identificador = "Confirmação de Envio do Pedido Concluído";
    e.falha = "Atenção! Falha no Envio do Pedido - ";
    e.sufixoFalha = ", verique no console de integração";
    e.identificadorFalha = "Envio de Pedido Pendente";
    return enviaRavex(AIdAPI, ARecurso, e);
}

bool W::enviarItensPedido(double AIdAPI, const std::string& ARecurso) {
    const db::TQuery& i = *Q_ItemPedido;
    // Q_Peso is shared with enviarPedido and was last opened for the whole order or for another
    // item. It is reopened for this product, or the item would carry the wrong weights.
    Q_Peso->Close();
    Q_Peso->ParamByName("codigo_produto").SetAsString(RavexTexto(i, "CODIGO_PRODUTO"));
    Q_Peso->ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
    Q_Peso->ParamByName("sequencial_pedido").SetAsFloat(vSequencialPedido);
    Q_Peso->Open();
    const std::string item = F::NumeroTexto(vSequencialItemPedido);
    TEnvioRavex e;
    e.progresso = "Enviando Item: " + item;
    e.relatorio = "enviarItensPedido";
    // The order's Ravex id is read from the item's own row, so Q_ItemPedido must have been
    // reopened after the order was sent.
    e.marcas = {{":id_pedido", RavexTexto(i, "PED_INTEGRACAO_RAVEX")}};
    e.corpo = JsonPedido{{"quantidade", RavexDecimal(i, "QUANTIDADE")},
                         {"valorUnitario", RavexDecimal(i, "VALOR_UNITARIO")},
                         {"produtoId", RavexTexto(i, "PROD_INTEGRACAO_RAVEX")},
                         {"pesoBruto", F::DuasCasas(Q_Peso->FieldByName("PESO_BRUTO")->AsFloat())},
                         {"pesoLiquido", F::DuasCasas(Q_Peso->FieldByName("PESO_LIQUIDO")->AsFloat())}}
                  .dump();
    e.atualiza = RSQL::AtualizaItemPedido;
    // As with the products, the key is a member that the caller sets from the current row before
    // each call.
    e.chave = vSequencialItemPedido;
    e.sucesso = "Itens do Pedido: " + item + " enviado com sucesso...";
    e.identificador = "Confirmação de Envio de Itens do Pedido Concluído";
    e.chaveLog = item;
    e.outra = TEnvioRavex::orFalso;
    e.falha = "Atenção! Falha no Envio de Itens do Pedido - ";
    e.sufixoFalha = kVerifiqueConsolePedido;
    e.identificadorFalha = "Envio de Itens do Pedido Pendente";
    return enviaRavex(AIdAPI, ARecurso, e);
}

// Sends the chosen orders one by one and stops at the first that fails. With orders 10, 11 and 12
// and a failure in 11, order 10 stays integrated and 12 is not tried. The returned text is empty
// in either case; the outcome is seen in the log.
std::string W::OperacaoEnviaPedido(double AIdAPI, const std::string& AIntegracao) {
    if (!ValidaParametrizacao(AIdAPI, AIntegracao) || !Autenticacao(AIdAPI, "Authenticate"))
        return {};
    db::TQuery pedidos(nullptr);
    pedidos.SetDatabaseName("Data_Base");
    pedidos.SQL().SetText(RSQL::PedidosSelecionados);
    pedidos.Open();
    for (; !pedidos.Eof(); pedidos.Next()) {
        // Set before the call because enviaPedidoRavex and the sends under it take the order from
        // this member, not from an argument.
        vSequencialPedido = pedidos.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
        if (!enviaPedidoRavex(AIdAPI))
            break;
    }
    return {};
}

// Takes one order through its steps, each needing ids stored by the ones before: client type,
// state, city, client, products, order, items. A step whose id is already filled is skipped, so an
// order that stopped halfway resumes where it stopped. Queries are reopened between steps because
// an open row does not show an id just written.
bool W::enviaPedidoRavex(double AIdAPI) {
    const std::string pedido = F::NumeroTexto(vSequencialPedido);
    exibirLog("Integrando Pedido " + pedido + "...", clBlack);
    openQuerys("EnviaPedidoRavex");
    if (NuloPedido(*Q_ValidaClienteRavex, "TIPO_CLIENTE_INTEGRACAO_RAVEX") &&
        !enviarGrupoReferencia(AIdAPI, "enviarGrupoReferencia"))
        return false;
    // Reopened so that Q_Pedido shows the id of the client's type if it was sent just above.
    openQuerys("EnviaPedidoRavex");
    if (NuloPedido(*Q_Pedido, "ID_CIDADE_RAVEX")) {
        // The state matters only as a way to the city: when the city's id is known, neither is
        // looked up.
        if (NuloPedido(*Q_Pedido, "ID_UF_RAVEX")) {
            if (!ObterEstado(AIdAPI, "obterEstado"))
                return false;
            // The city is looked up under the state just found.
            openQuerys("EnviaPedidoRavex");
        }
        // Tested again because the row may have been reopened since the first test.
        if (NuloPedido(*Q_Pedido, "ID_CIDADE_RAVEX") && !ObterCidade(AIdAPI, "obterCidade"))
            return false;
    } else {
        exibirLog("Cidade e Estado já parametrizados...", clBlack);
    }
    if (NuloPedido(*Q_ValidaClienteRavex, "CLIENTE_INTEGRACAO_RAVEX")) {
        // The city's id may have been stored a moment ago, and both the client's body and the
        // check before its call read it from Q_Pedido.
        openQuerys("EnviaPedidoRavex");
        if (!validarPontoReferencia(AIdAPI, "validarPontoReferencia"))
            return false;
        // The client is created only when the question above found none, which keeps Ravex from
        // getting it twice.
        if (!vExistePontoReferencia && !enviarPontoReferencia(AIdAPI, "enviarPontoReferencia"))
            return false;
    }
    // Used twice, before the products and again before the items, since the item rows also carry
    // the Ravex ids of the product and of the order.
    auto abreItens = [this] {
        Q_ItemPedido->Close();
        Q_ItemPedido->ParamByName("codigo_empresa").SetAsInteger(vCodigoEmpresa);
        Q_ItemPedido->ParamByName("sequencial_pedido").SetAsFloat(vSequencialPedido);
        Q_ItemPedido->Open();
    };
    abreItens();
    // All products go before the order and its items, because each item names its product by the
    // Ravex id.
    for (Q_ItemPedido->First(); !Q_ItemPedido->Eof(); Q_ItemPedido->Next()) {
        vSequencialProduto = Q_ItemPedido->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat();
        if (NuloPedido(*Q_ItemPedido, "PROD_INTEGRACAO_RAVEX") && !enviarProdutos(AIdAPI, "enviarProdutos"))
            return false;
    }
    // Gives the order's body the reference point id stored by the client step.
    openQuerys("EnviaPedidoRavex");
    if (NuloPedido(*Q_Pedido, "PED_INTEGRACAO_RAVEX") && !enviarPedido(AIdAPI, "enviarPedido"))
        return false;
    // Without this second opening the items would be sent with the product and order ids as they
    // stood before those sends.
    abreItens();
    int passados = 0;
    for (Q_ItemPedido->First(); !Q_ItemPedido->Eof(); Q_ItemPedido->Next()) {
        vSequencialItemPedido = Q_ItemPedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat();
        if (NuloPedido(*Q_ItemPedido, "ITEM_INTEGRACAO_RAVEX") &&
            !enviarItensPedido(AIdAPI, "enviarItensPedido"))
            return false;
        // Counts items sent now and items that already had an id; a failed one has returned before
        // reaching this line. With three items, one of them sent earlier, the count ends at 3.
        ++passados;
    }
    // The order is recorded as integrated only when the items passed match the total the query
    // reports. Otherwise neither the record nor the success message is written, yet the method
    // still returns true and the next order follows.
    if (passados == Q_ItemPedido->FieldByName("TOTAL_REGISTRO")->Value().AsInteger(0)) {
        abreConsulta(*Q_PedidoIntegracao, "sequencial_pedido", vSequencialPedido);
        // Three cases: no integration record, so one is inserted; a record in another situation,
        // which is moved to "E"; a record already at "E", which is left untouched.
        if (Q_PedidoIntegracao->IsEmpty()) {
            db::TQuery q(nullptr);
            q.SetDatabaseName("Data_Base");
            q.SQL().SetText(RSQL::InserePedidoIntegracao);
            q.ParamByName("id_pedido_integracao").SetAsFloat(Sequence("DURNA_VEN.SQ_PEDIDO_INTEGRACAO"));
            q.ParamByName("sequencial_pedido").SetAsFloat(vSequencialPedido);
            q.ExecSQL();
        } else if (RavexTexto(*Q_PedidoIntegracao, "SITUACAO_INTEGRACAO") != "E") {
            atualiza(RSQL::ConcluiPedidoIntegracao, "E",
                     Q_PedidoIntegracao->FieldByName("ID_PEDIDO_INTEGRACAO")->Value());
        }
        exibirLog("Pedido " + pedido + " integrado com sucesso...", clGreen);
    }
    exibirLog("....................................", clBlack);
    return true;
}
