/*
 * Fills the database with what company 1 needs for trip monitoring. The integration registry and
 * the company's parameters come first, then the people, carrier and truck, then the manifest that
 * holds their ids, and last the orders. The registry, manifest and Ravex order use fixed ids from
 * the header; resources take theirs from a sequence, while people, carrier, invoices and the two
 * manifest orders take the next free number of their table. All of it runs on the caller's
 * connection, so later steps can read the rows that earlier ones wrote, and no commit is issued
 * here.
 */
#include "hostdb/DemoMonitoramento.h"

#include <tuple>

#include "hostdb/DemoLinhas.h"
#include "hostdb/routines/Query.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

// Expects the demo's base rows to be there already: the parameters row of company 1, the truck
// found by its plate and at least one client. The UPDATE statements below only change existing
// rows, so without that parameters row the registry would be filled but company 1 would not point
// to it.
void FillDemoMonitoramento(Connection& c) {
    // Gives the next free number of a column: with a highest value of 57 it answers 58, and NVL
    // turns the null maximum of an empty table into 0, so numbering starts at 1. It reserves
    // nothing, so a second call before an insert gives the same number. Table and column names are
    // joined into the SQL text because they can't be bound, so pass literals.
    auto proximo = [&](const char* tabela, const char* coluna) {
        auto r = detail::FirstRow(c, std::string("SELECT NVL(MAX(") + coluna + "), 0) + 1 FROM " + tabela);
        return r ? (*r)[0].AsInteger(1) : 1;
    };
    // The registry: PathFind with its JSON login, Trafegus with basic authentication.
    struct Api {
        int id;
        const char* nome;
        const char* caminho;
        // Null where the API has no domain; the insert then writes a database null. Of the four
        // rows only PathFind's has one.
        const char* dominio;
    };
    for (const Api& a : {Api{kDemoApiPathFind, "PathFind Monitoramento", "/pathfind", "OP1"},
                         Api{kDemoApiTrafegus, "Trafegus Monitoramento", "/trafegus", nullptr},
                         Api{kDemoApiRavex, "Ravex Roteirizador", "/ravex", nullptr},
                         Api{kDemoApiApisul, "ApisulLog SMP", "/apisul", nullptr}})
        demo::InsereLinha(c, "DURNA_MAT.INTEGRACAO_API",
                          {{"ID_INTEGRACAO_API", a.id},
                           {"NOME", a.nome},
                           {"URL", std::string("http://127.0.0.1:8089") + a.caminho},
                           {"DOMINIO", a.dominio ? Variant(a.dominio) : Variant()},
                           {"USUARIO", "demo"},
                           {"SENHA", "demo-acesso"}});
    // Resource ids from their sequence, as the registry's other rows take them.
    auto recurso = [&] {
        // Each call consumes a sequence value, so it is made once for each resource row, inside
        // that row's insert.
        return detail::FirstValue(c, "SELECT DURNA_MAT.SQ_INTEGRACAO_RECURSO.NEXTVAL FROM DUAL");
    };
    // Each resource is found by its API id and name, and its path goes into the STORED_PROCEDURE
    // column. Segments that start with a colon, such as :idRoute, are stored literally, as part of
    // a bound value, and are not SQL parameters here. Trailing slashes and the "?" of "/rotas?"
    // belong to the stored text. The names consultarliberacaoViagem and consultaliberacaoViagem
    // differ by one letter and have different paths, so neither row is a duplicate.
    for (auto [api, nome, caminho] :
         {std::tuple{kDemoApiPathFind, "Authenticate", "/login"},
          std::tuple{kDemoApiPathFind, "confirmarCarregamento", "/carregamento"},
          std::tuple{kDemoApiPathFind, "consultarliberacaoViagem", "/rota/:idRoute/liberar"},
          std::tuple{kDemoApiPathFind, "liberarViagem", "/rota/:idRoute/liberar"},
          std::tuple{kDemoApiPathFind, "consultaliberacaoViagem", "/rota/:idRoute/liberacao"},
          std::tuple{kDemoApiPathFind, "reverterliberacaoViagem", "/rota/:idRoute/reverter"},
          std::tuple{kDemoApiTrafegus, "Authenticate", "/"},
          std::tuple{kDemoApiTrafegus, "BuscarVeiculo", "/veiculo/"},
          std::tuple{kDemoApiTrafegus, "EnviarVeiculo", "/veiculo"},
          std::tuple{kDemoApiTrafegus, "BuscarMotorista", "/motorista/"},
          std::tuple{kDemoApiTrafegus, "EnviarMotorista", "/motorista"},
          std::tuple{kDemoApiTrafegus, "BuscarAjudante", "/ajudante/"},
          std::tuple{kDemoApiTrafegus, "EnviarAjudante", "/ajudante"},
          std::tuple{kDemoApiTrafegus, "BuscarTransportador", "/transportador/"},
          std::tuple{kDemoApiTrafegus, "EnviarTransportador", "/transportador"},
          std::tuple{kDemoApiTrafegus, "InserirViagem", "/viagem"},
          std::tuple{kDemoApiTrafegus, "AtualizarViagem", "/viagem/:id_viagem/status"},
          std::tuple{kDemoApiTrafegus, "cancelarViagem", "/viagem/:id_viagem/status"},
          std::tuple{kDemoApiRavex, "Authenticate", "/token"},
          std::tuple{kDemoApiRavex, "obterRotas", "/rotas?"},
          std::tuple{kDemoApiRavex, "obterItensRota", "/rotas/:id_rota/itens"},
          std::tuple{kDemoApiRavex, "cancelarRota", "/rotas/:roteiro_integracao_ravex/cancelar"},
          std::tuple{kDemoApiRavex, "cancelarPedido", "/pedidos/:roteiro_integracao_ravex/cancelar"},
          std::tuple{kDemoApiRavex, "localizarViagemFaturadaIdentificador", "/viagens/identificador/"},
          std::tuple{kDemoApiRavex, "enviarViagemFaturada", "/viagens"},
          std::tuple{kDemoApiRavex, "localizarEntrega",
                     "/viagens/:id_viagem_monitoramento/entregas/:id_integracao_ravex_pedido"},
          std::tuple{kDemoApiRavex, "enviarEntregas", "/viagens/:id_viagem_monitoramento/entregas"},
          std::tuple{kDemoApiRavex, "enviarNotasFiscais",
                     "/viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas"},
          std::tuple{kDemoApiRavex, "enviarItensNotasFiscais",
                     "/viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas/"
                     ":id_integracao_monitoramento_nota/itens"},
          std::tuple{kDemoApiRavex, "cancelarViagemFaturada", "/viagens/:id_viagem_monitoramento/cancelar"},
          std::tuple{kDemoApiRavex, "enviarGrupoReferencia", "/grupos-referencia"},
          std::tuple{kDemoApiRavex, "obterEstado", "/estados/:pais/:sigla"},
          std::tuple{kDemoApiRavex, "obterCidade", "/cidades/:estadoId/:nome"},
          std::tuple{kDemoApiRavex, "validarPontoReferencia", "/pontos-referencia/codigo/"},
          std::tuple{kDemoApiRavex, "enviarPontoReferencia", "/pontos-referencia"},
          std::tuple{kDemoApiRavex, "enviarProdutos", "/produtos"},
          std::tuple{kDemoApiRavex, "enviarPedido", "/pedidos"},
          std::tuple{kDemoApiRavex, "enviarItensPedido", "/pedidos/:id_pedido/itens"},
          std::tuple{kDemoApiRavex, "enviarTipoVeiculo", "/tipos-veiculo"},
          std::tuple{kDemoApiRavex, "enviarVeiculo", "/veiculos"},
          std::tuple{kDemoApiRavex, "alterarVeiculo", "/veiculos/"},
          std::tuple{kDemoApiRavex, "localizarTransportadora", "/transportadoras/documento/"},
          std::tuple{kDemoApiApisul, "SMP", "/"}})
        demo::InsereLinha(c, "DURNA_MAT.INTEGRACAO_RECURSO",
                          {{"ID_INTEGRACAO_RECURSO", recurso()},
                           {"ID_INTEGRACAO_API", api},
                           {"NOME_RECURSO", nome},
                           {"STORED_PROCEDURE", caminho}});
    // The risk-management service's token is the registry row's.
    c.Execute("UPDATE DURNA_MAT.INTEGRACAO_API SET TOKEN = '8812' WHERE ID_INTEGRACAO_API = :A",
              {{"A", kDemoApiApisul}});
    // Ties the company to the registry rows above through the same constants, so an API id changed
    // in the header stays consistent in both tables.
    c.Execute(
        "UPDATE DURNA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'T', ID_API_CARGA_PATHFIND = :P,"
        " ID_API_CARGA_TRAFEGUS = :T, ID_API_RAVEX = :X, CODIGO_PGR_PADRAO = '77', "
        "CNPJ_EMBARCADOR_TRAFEGUS = '11222333000181', ID_API_APISUL = :A,"
        " CNPJ_EMBARCADOR_APISULLOG = '11222333000181'"
        " WHERE CODIGO_EMPRESA = 1",
        {{"P", kDemoApiPathFind}, {"T", kDemoApiTrafegus}, {"X", kDemoApiRavex}, {"A", kDemoApiApisul}});

    // The people: driver and assistant (employees with entities) and the carrier.
    long long entidade = proximo("DURNA_VEN.ENTIDADE", "ID_ENTIDADE");
    // Both counters are read once, before the loop inserts anything, and are then advanced in
    // memory.
    long long funcionario = proximo("DURNA_RH.FUNCIONARIO", "ID_FUNCIONARIO");
    // The two ids are fixed before the loop because the manifest needs them afterwards, as its
    // driver and its assistant. With a highest employee id of 20, the driver is 21 and the
    // assistant 22.
    const long long motorista = funcionario, ajudante = funcionario + 1;
    for (auto [id, nome, cpf] : {std::tuple{motorista, "Joao Motorista", "12345678909"},
                                 std::tuple{ajudante, "Pedro Ajudante", "98765432100"}}) {
        // The entity goes in before the employee that refers to it, and both carry the same name.
        demo::InsereLinha(c, "DURNA_VEN.ENTIDADE",
                          {{"ID_ENTIDADE", entidade},
                           {"CODIGO_ENTIDADE", entidade},
                           {"NOME", nome},
                           {"TIPO_PESSOA", "F"},
                           {"CPF_CNPJ", cpf}});
        // The user name is built from the employee id, which keeps it different for the two
        // people: id 21 gives MONIT21.
        demo::InsereLinha(c, "DURNA_RH.FUNCIONARIO",
                          {{"ID_FUNCIONARIO", id},
                           {"CODIGO_FUNCIONARIO", id},
                           {"ID_ENTIDADE", entidade},
                           {"NOME", nome},
                           {"USERNAME", std::string("MONIT") + std::to_string(id)}});
        // Moves to the second person's entity; without it both employees would claim the same
        // entity id.
        ++entidade;
    }
    // Kept in a constant because the manifest below refers to the carrier by this number.
    const long long transportadora = proximo("DURNA_VEN.TRANSPORTADORA", "SEQUENCIAL_TRANSPORTADORA");
    demo::InsereLinha(c, "DURNA_VEN.TRANSPORTADORA",
                      {{"SEQUENCIAL_TRANSPORTADORA", transportadora},
                       {"RAZAO_SOCIAL", "Transportes Rodovia Ltda"},
                       {"CGC", "45997418000153"},
                       {"UF", "SP"}});
    // The vehicle is the demo's active truck, with what monitoring reads of it.
    const auto truck =
        detail::FirstRow(c, "SELECT ID_EQUIPAMENTO FROM DURNA_FRO.EQUIPAMENTO WHERE PLACA = 'ABC1D23'");
    // The id found here is used twice, for the update that completes the truck and for the
    // manifest's vehicle. When no truck has that plate, both fall back to id 1.
    const long long equipamento = truck ? (*truck)[0].AsInteger(1) : 1;
    // Its fleet type and owner, as the Ravex cargo send takes them.
    demo::InsereLinha(c, "DURNA_FRO.TIPO_FROTA",
                      {{"CODIGO_TIPO", kDemoTipoFrotaMonitoramento},
                       {"DESCRICAO", "TRUCK"},
                       {"CAPACIDADE_M3", 45},
                       {"CAPACIDADE_KG", 14000}});
    // The owner repeats the name and registration number of the carrier inserted above, so the
    // truck belongs to the company that carries the load. Change the two rows together.
    demo::InsereLinha(c, "DURNA_FRO.PROPRIETARIO",
                      {{"CODIGO_PROPRIETARIO", kDemoProprietarioMonitoramento},
                       {"DESCRICAO", "Transportes Rodovia Ltda"},
                       {"CNPJ_CPF", "45997418000153"}});
    // CODIGO_EQUIPAMENTO is made equal to ID_EQUIPAMENTO, so the manifest's CODIGO_VEICULO, which
    // is filled with the id, matches the truck by either column. The fleet type and owner have to
    // be inserted first, as their codes are written here.
    c.Execute(
        "UPDATE DURNA_FRO.EQUIPAMENTO SET CODIGO_EQUIPAMENTO = ID_EQUIPAMENTO, NUMERO_PLACA = PLACA,"
        " UF_PLACA = 'SP', TIPO_RODADO = '03', CODIGO_TIPO = :T, CODIGO_PROPRIETARIO = :P, TARA_KG = 7200"
        " WHERE ID_EQUIPAMENTO = :E",
        {{"E", equipamento}, {"T", kDemoTipoFrotaMonitoramento}, {"P", kDemoProprietarioMonitoramento}});

    // Written after the people, carrier and truck because it stores their ids, and before the two
    // orders, which point back to it by its fixed number.
    demo::InsereLinha(c, "DURNA_VEN.ROMANEIO",
                      {{"SEQUENCIAL_ROMANEIO", kDemoRomaneioMonitoramento},
                       {"CODIGO_EMPRESA", 1},
                       {"SITUACAO", "A"},
                       {"STATUS_MONITORAMENTO", "0"},
                       {"CODIGO_VEICULO", equipamento},
                       {"CODIGO_MOTORISTA", motorista},
                       {"CODIGO_ENTREGADOR", ajudante},
                       {"SEQUENCIAL_TRANSPORTADORA", transportadora},
                       {"PLACA_VEICULO", "ABC1D23"}});
    // Two orders to the demo's first client, each with an invoice; both on PathFind route R-77.
    const auto cliente = detail::FirstRow(c, "SELECT MIN(CODIGO_CLIENTE) FROM DURNA_FIN.CLIENTE");
    // Kept as a Variant so that the code passes unchanged into the orders, the invoices and the
    // client update further down, which must all name the same client.
    const Variant codigoCliente = cliente ? (*cliente)[0] : Variant(1);
    long long pedido = proximo("DURNA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO");
    // The next number goes into both NOTA_SAIDA and SEQUENCIAL_NOTA_SAIDA, so it must lie above
    // the maximum of each: with 300 and 512 it is 513. The inner NVL calls matter because Oracle's
    // GREATEST answers null as soon as one argument is null.
    auto notaRow =
        detail::FirstRow(c, "SELECT GREATEST(NVL(MAX(NOTA_SAIDA), 0), NVL(MAX(SEQUENCIAL_NOTA_SAIDA), 0)) + 1"
                            " FROM DURNA_MAT.NOTA_SAIDA");
    long long nota = notaRow ? (*notaRow)[0].AsInteger(1) : 1;
    // Each invoice is an authorised NF-e with one item.
    long long nfe = proximo("DURNA_NFE.NOTA_FISCAL", "ID_NOTA_FISCAL");
    long long item = proximo("DURNA_NFE.ITEM_NOTA", "ID_ITEM_NOTA");
    // Loading position within the manifest: POI-1 gets 1 and POI-2 gets 2.
    int ordem = 1;
    // Each pass writes one chain: an order on the manifest, its outgoing invoice, the NF-e and the
    // NF-e's item. The orders share a route and differ in their point of delivery and loading
    // position.
    for (const char* poi : {"POI-1", "POI-2"}) {
        demo::InsereLinha(c, "DURNA_VEN.PEDIDO",
                          {{"SEQUENCIAL_PEDIDO", pedido},
                           {"NUMERO_PEDIDO", pedido},
                           {"CODIGO_EMPRESA", 1},
                           {"SEQUENCIAL_ROMANEIO", kDemoRomaneioMonitoramento},
                           {"CODIGO_CLIENTE", codigoCliente},
                           {"ORDEM_CARREGAMENTO", ordem++},
                           {"ROTA_MONITORAMENTO_ID", "R-77"},
                           {"ROTA_MONITORAMENTO_POI", poi}});
        // Already holds the id of the NF-e that the next insert creates; the nfe counter links the
        // two rows, so it must not move between them.
        demo::InsereLinha(c, "DURNA_MAT.NOTA_SAIDA",
                          {{"SEQUENCIAL_NOTA_SAIDA", nota},
                           {"NOTA_SAIDA", nota},
                           {"CODIGO_EMPRESA", 1},
                           {"SEQUENCIAL_PEDIDO", pedido},
                           {"CODIGO_CLIENTE", codigoCliente},
                           {"VALOR_TOTAL", 617.25},
                           {"UF", "SP"},
                           {"UF_DEST", "SP"},
                           {"ID_NOTA_FISCAL", nfe},
                           {"PESO_BRUTO", 1200.5},
                           {"PESO_LIQUIDO", 1180},
                           {"QUANTIDADE_VOLUMES", 40}});
        // The value, weights and volumes repeat those of the outgoing invoice, so the two records
        // agree; change them in both places. The number is derived from the id, for example 70015
        // for id 15.
        demo::InsereLinha(c, "DURNA_NFE.NOTA_FISCAL",
                          {{"ID_NOTA_FISCAL", nfe},
                           {"CODIGO_EMPRESA", 1},
                           {"NUMERO", 70000 + nfe},
                           {"SERIE", 1},
                           {"SITUACAO", "A"},
                           {"VALOR_TOTAL", 617.25},
                           {"PESO_BRUTO", 1200.5},
                           {"PESO_LIQUIDO", 1180},
                           {"QTD_VOLUMES", 40}});
        // The quantity, 1180 KG, is the net weight stated on the invoice and the NF-e.
        demo::InsereLinha(c, "DURNA_NFE.ITEM_NOTA",
                          {{"ID_ITEM_NOTA", item},
                           {"ID_NOTA_FISCAL", nfe},
                           {"SEQUENCIA", 1},
                           {"CODIGO_PRODUTO", "MON-1"},
                           {"DESCRICAO", "Carga monitorada"},
                           {"UNIDADE", "KG"},
                           {"QUANTIDADE", 1180},
                           {"VALOR_UNITARIO", 0.5231}});
        // All four counters advance together, since their tables were read only once, before the
        // loop. One left behind would repeat an id in the second pass.
        ++nfe;
        ++item;
        ++pedido;
        ++nota;
    }

    // An order for the Ravex order send: the first client, of a client type, with two products.
    demo::InsereLinha(c, "DURNA_FIN.TIPO_CLIENTE",
                      {{"SEQUENCIAL_TIPO_CLIENTE", kDemoTipoClienteMonitoramento}, {"DESCRICAO", "Varejo"}});
    // This is the client of the two manifest orders as well, so the type and contact show there
    // too. NVL keeps coordinates that the client already has and fills only missing ones.
    c.Execute("UPDATE DURNA_FIN.CLIENTE SET SEQUENCIAL_TIPO_CLIENTE = :T, CONTATO = 'Compras',"
              " LATITUDE = NVL(LATITUDE, '-23.5505'), LONGITUDE = NVL(LONGITUDE, '-46.6333')"
              " WHERE CODIGO_CLIENTE = :C",
              {{"T", kDemoTipoClienteMonitoramento}, {"C", codigoCliente}});
    struct Produto {
        // Serves as the product's id and also as the id of its order item.
        int sequencial;
        const char* codigo;
        const char* descricao;
        const char* unidade;
        double quantidade, preco;
    };
    // The first product has the same number as the order, 67001, and the second 67002. They don't
    // clash because orders, products and items are separate tables.
    const Produto produtos[] = {{kDemoPedidoRavex, "RVX-1", "Corte bovino resfriado", "KG", 150.5, 32.9},
                                {kDemoPedidoRavex + 1, "RVX-2", "Caixa de miudos", "UN", 12, 48}};
    // This order names no manifest, unlike the two above. Its high fixed id is written after the
    // next order number was read, so it does not push up the numbering of those two. The remark
    // contains a line break and reaches the reader as two lines.
    demo::InsereLinha(c, "DURNA_VEN.PEDIDO",
                      {{"SEQUENCIAL_PEDIDO", kDemoPedidoRavex},
                       {"NUMERO_PEDIDO", kDemoPedidoRavex},
                       {"CODIGO_EMPRESA", 1},
                       {"CODIGO_CLIENTE", codigoCliente},
                       {"SITUACAO", "A"},
                       {"DATA_EMISSAO", Variant::DateTime(46006.0)},
                       {"DATA_ENTREGA", Variant::DateTime(46008.0)},
                       {"OBSERVACAO", "Entregar pela manha.\r\nDoca 3"}});
    for (const Produto& p : produtos) {
        // The unit decides the rest: RVX-2, sold by "UN", gets type "U", weights of 5.5 and 5.0
        // and an average of 5.25, while RVX-1, in KG, gets "K", weights of 1.0 and a null average.
        // The unit is wrapped in std::string because comparing two char pointers would compare
        // addresses, not text.
        demo::InsereLinha(
            c, "DURNA_VEN.PRODUTO",
            {{"SEQUENCIAL_PRODUTO", p.sequencial},
             {"CODIGO_PRODUTO", p.codigo},
             {"DESCRICAO", p.descricao},
             {"DESCRICAO_FATURAMENTO", p.descricao},
             {"UNIDADE_MEDIDA", p.unidade},
             {"UNIDADE_MEDIDA_INDEA", p.unidade},
             {"TIPO_UNIDADE_MEDIDA", std::string(p.unidade) == "UN" ? "U" : "K"},
             {"PESO_BRUTO", std::string(p.unidade) == "UN" ? 5.5 : 1.0},
             {"PESO_LIQUIDO", std::string(p.unidade) == "UN" ? 5.0 : 1.0},
             {"PESO_MEDIO_ESTOQUE", std::string(p.unidade) == "UN" ? Variant(5.25) : Variant()}});
        // The product is inserted first because the item refers to it. No line total is stored;
        // for RVX-1 it works out as 150.5 x 32.9 = 4951.45.
        demo::InsereLinha(c, "DURNA_VEN.ITEM_PEDIDO",
                          {{"SEQUENCIAL_ITEM_PEDIDO", p.sequencial},
                           {"SEQUENCIAL_PEDIDO", kDemoPedidoRavex},
                           {"SEQUENCIAL_PRODUTO", p.sequencial},
                           {"QUANTIDADE", p.quantidade},
                           {"VALOR_UNITARIO", p.preco}});
    }
}

} // namespace hostdb
