#include "hostdb/DemoIntegracaoSoap.h"

#include "hostdb/DemoLinhas.h"
#include "hostdb/routines/Query.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

void FillDemoIntegracaoSoap(Connection& c) {
    auto proximoSoap = [&](const char* tabela, const char* coluna) {
        auto r = detail::FirstRow(c, std::string("SELECT NVL(MAX(") + coluna + "), 0) + 1 FROM " + tabela);
        return r ? (*r)[0].AsInteger(1) : 1;
    };
    constexpr int empresa = 2;
    // The company's city and sales region, and the services' settings.
    c.Execute(
        "UPDATE DURNA_FIS.EMPRESA SET CEP = '85800000', SIF = '1234', ENDERECO = 'Rod. BR 277', NUMERO = "
        "'km 5', CIDADE = 'Cascavel', UF = 'PR' WHERE CODIGO_EMPRESA = 2");
    const long long cidade = proximoSoap("DURNA_FIN.CIDADE", "ID_CIDADE");
    demo::InsereLinha(c, "DURNA_FIN.CIDADE",
                      {{"ID_CIDADE", cidade},
                       {"CODIGO", cidade},
                       {"NOME", "Cascavel"},
                       {"DESCRICAO", "Cascavel"},
                       {"UF", "PR"},
                       {"CODIGO_MUNICIPIO_IBGE", 4104808},
                       {"LATITUDE", "-24.95"},
                       {"LONGITUDE", "-53.45"}});
    if (!detail::FirstRow(c, "SELECT 1 FROM DURNA_FIN.CEP WHERE CEP = '85800000'"))
        demo::InsereLinha(c, "DURNA_FIN.CEP",
                          {{"CEP", "85800000"}, {"ID_CIDADE", cidade}, {"CODIGO_CIDADE", cidade}});
    else
        c.Execute("UPDATE DURNA_FIN.CEP SET CODIGO_CIDADE = :C WHERE CEP = '85800000'", {{"C", cidade}});
    demo::InsereLinha(c, "DURNA_FIN.REGIAO_VENDA", {{"SEQUENCIAL_REGIAO_VENDA", 93}, {"NOME", "Oeste"}});
    if (!detail::FirstRow(c, "SELECT 1 FROM DURNA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2"))
        demo::InsereLinha(c, "DURNA_VEN.PARAMETROS", {{"CODIGO_EMPRESA", empresa}});
    c.Execute(
        "UPDATE DURNA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'R', "
        "WEB_SERVICE_URL = 'http://127.0.0.1:8090/sivirafull/Service.asmx', WEB_SERVICE_USUARIO = 'demo', "
        "WEB_SERVICE_SENHA = 'demo-acesso', CODIGO_CANCELAMENTO = 'CANC01', TEMPERATURA_MINIMA = -18, "
        "TEMPERATURA_MAXIMA = -12, TIPO_MONITORAMENTO = 'REFRIGERADO', CNPJ_EMBARCADOR_APISULLOG = "
        "'11222333000181', INTEGRA_SAFE_TRACE = 1, URL_SAFE_TRACE = 'https://safetrace.invalid/ws', "
        "USUARIO_SAFE_TRACE = 'demo', SENHA_SAFE_TRACE = 'demo-acesso', DESTINATARIO_SAFE_TRACE = "
        "'qualidade@exemplo.com' WHERE CODIGO_EMPRESA = 2");

    // Carrier, tractor with its tracker, driver and operation type.
    const long long transportadora = proximoSoap("DURNA_VEN.TRANSPORTADORA", "SEQUENCIAL_TRANSPORTADORA");
    demo::InsereLinha(c, "DURNA_VEN.TRANSPORTADORA",
                      {{"SEQUENCIAL_TRANSPORTADORA", transportadora},
                       {"RAZAO_SOCIAL", "Transportes Oeste Ltda"},
                       {"CGC", "55666777000199"},
                       {"UF", "PR"},
                       {"UTILIZA_SISTEMA_MONITORAMENTO", 1}});
    demo::InsereLinha(c, "DURNA_FRO.TIPO_FROTA", {{"CODIGO_TIPO", 1}, {"DESCRICAO", "CAVALO MECANICO"}});
    const long long equipamento = proximoSoap("DURNA_FRO.EQUIPAMENTO", "ID_EQUIPAMENTO");
    demo::InsereLinha(c, "DURNA_FRO.EQUIPAMENTO",
                      {{"ID_EQUIPAMENTO", equipamento},
                       {"ID_BEM", 9301}, // no asset of the notes' cost lookups
                       {"CODIGO_EQUIPAMENTO", equipamento},
                       {"PLACA", "QWE4R56"},
                       {"CODIGO_TIPO", 1},
                       {"RASTREADOR", "RST-4410"},
                       {"ID_FABRICANTE", 14},
                       {"ID_TIPO_COMUNICACAO", 3}});
    demo::InsereLinha(c, "DURNA_VEN.TIPO_OPERACAO_TRANSP",
                      {{"ID_TIPO_OPERACAO_TRANSP", 1},
                       {"DESCRICAO", "Distribuição"},
                       {"CODIGO_INTEGRACAO_APISULLOG", "12"}});
    const long long entidade = proximoSoap("DURNA_VEN.ENTIDADE", "ID_ENTIDADE");
    const long long motorista = proximoSoap("DURNA_RH.FUNCIONARIO", "ID_FUNCIONARIO");
    demo::InsereLinha(c, "DURNA_VEN.ENTIDADE",
                      {{"ID_ENTIDADE", entidade},
                       {"CODIGO_ENTIDADE", entidade},
                       {"NOME", "Carlos Estrada"},
                       {"TIPO_ENTIDADE", "F"},
                       {"CPF_CNPJ", "11144477735"},
                       {"FONE", "45999990000"}});
    demo::InsereLinha(c, "DURNA_RH.FUNCIONARIO",
                      {{"ID_FUNCIONARIO", motorista},
                       {"CODIGO_FUNCIONARIO", motorista},
                       {"ID_ENTIDADE", entidade},
                       {"NOME", "Carlos Estrada"},
                       {"USERNAME", "SOAP" + std::to_string(motorista)}});
    demo::InsereLinha(c, "DURNA_PEC.PESAGEM", {{"ID_PESAGEM", 9301}, {"PESO_BRUTO", 15230.5}});

    // The customer, active for traceability, with a delivery place; a representative; a product.
    const long long cliente = proximoSoap("DURNA_FIN.CLIENTE", "CODIGO_CLIENTE");
    demo::InsereLinha(c, "DURNA_FIN.CLIENTE",
                      {{"CODIGO_CLIENTE", cliente},
                       {"RAZAO_SOCIAL", "Mercado Oeste Ltda"},
                       {"CGC", "22333444000155"},
                       {"ENDERECO", "Rua das Flores"},
                       {"NUMERO", "10"},
                       {"BAIRRO", "Centro"},
                       {"CIDADE", "Toledo"},
                       {"UF", "PR"},
                       {"CEP", "85900-000"},
                       {"ATIVO_SAFE_TRACE", 1}});
    const long long local = proximoSoap("DURNA_FIN.LOCAL_ENTREGA", "SEQUENCIAL_LOCAL_ENTREGA");
    demo::InsereLinha(c, "DURNA_FIN.LOCAL_ENTREGA",
                      {{"SEQUENCIAL_LOCAL_ENTREGA", local},
                       {"CODIGO_CLIENTE", cliente},
                       {"CODIGO_LOCAL", "LOJA2"},
                       {"ENDERECO", "Av. Brasil"},
                       {"NUMERO", "200"},
                       {"BAIRRO", "Jardim"},
                       {"CIDADE", "Toledo"},
                       {"UF", "PR"},
                       {"CEP", "85901-000"}});
    demo::InsereLinha(
        c, "DURNA_FIN.REPRESENTANTE",
        {{"CODIGO_REPRESENTANTE", 93}, {"RAZAO_SOCIAL", "Representante Oeste"}, {"FONE", "4533330000"}});
    const long long produto = proximoSoap("DURNA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO");
    demo::InsereLinha(c, "DURNA_VEN.PRODUTO",
                      {{"SEQUENCIAL_PRODUTO", produto},
                       {"CODIGO_PRODUTO", "9301"},
                       {"DESCRICAO", "Picanha resfriada"},
                       {"CODIGO_BARRA", "7891234567895"}});

    // The manifest, two orders (one to the place, one to the customer) and their invoiced notes.
    demo::InsereLinha(c, "DURNA_VEN.ROMANEIO",
                      {{"SEQUENCIAL_ROMANEIO", kDemoRomaneioSoap},
                       {"CODIGO_EMPRESA", empresa},
                       {"SITUACAO", "A"},
                       {"STATUS_MONITORAMENTO", "P"},
                       {"SEQUENCIAL_TRANSPORTADORA", transportadora},
                       {"SEQUENCIAL_REGIAO_VENDA", 93},
                       {"CODIGO_MOTORISTA", motorista},
                       {"CODIGO_VEICULO", equipamento},
                       {"PLACA_VEICULO", "QWE4R56"},
                       {"PLACA_CARRETA", "CAR-1A11"},
                       {"ID_PESAGEM", 9301},
                       {"ID_TIPO_OPERACAO_TRANSP", 1},
                       {"OBSERVACOES", "Carga refrigerada"},
                       {"DATA_SAIDA", Variant::DateTime(46090)},
                       {"HORARIO_SAIDA", Variant::DateTime(46090.25)}});
    long long pedido = proximoSoap("DURNA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO");
    auto notaRow =
        detail::FirstRow(c, "SELECT GREATEST(NVL(MAX(NOTA_SAIDA), 0), NVL(MAX(SEQUENCIAL_NOTA_SAIDA), 0)) + 1"
                            " FROM DURNA_MAT.NOTA_SAIDA");
    long long nota = notaRow ? (*notaRow)[0].AsInteger(1) : 1;
    const long long primeiroPedido = pedido;
    const long long item = proximoSoap("DURNA_VEN.ITEM_SAIDA_PRODUTO", "ID_ITEM_SAIDA_PRODUTO");
    // Each note is an authorised NF-e (ids of their own: later demos take fixed ones), so that the manager's
    // load-list tab lists the manifest.
    long long nfe = kDemoNFeSoap;
    struct NotaDemo {
        int pedido;
        double valor;
    };
    for (int i = 0; i < 2; ++i)
        demo::InsereLinha(c, "DURNA_VEN.PEDIDO",
                          {{"SEQUENCIAL_PEDIDO", pedido + i},
                           {"NUMERO_PEDIDO", pedido + i},
                           {"CODIGO_EMPRESA", empresa},
                           {"SEQUENCIAL_ROMANEIO", kDemoRomaneioSoap},
                           {"CODIGO_CLIENTE", cliente},
                           {"SEQUENCIAL_LOCAL_ENTREGA", i == 0 ? Variant(local) : Variant()},
                           {"ORDEM_CARREGAMENTO", 2 - i},
                           {"CODIGO_REPRESENTANTE", 93},
                           {"DATA_ENTREGA", Variant::DateTime(46091.4166666667)}});
    int n = 0;
    for (const NotaDemo& d : {NotaDemo{0, 100.04}, NotaDemo{0, 200.04}, NotaDemo{1, 300.04}}) {
        demo::InsereLinha(c, "DURNA_MAT.NOTA_SAIDA",
                          {{"SEQUENCIAL_NOTA_SAIDA", nota},
                           {"NOTA_SAIDA", nota},
                           {"CODIGO_EMPRESA", empresa},
                           {"SEQUENCIAL_PEDIDO", primeiroPedido + d.pedido},
                           {"CODIGO_CLIENTE", cliente},
                           {"SEQUENCIAL_ROMANEIO", kDemoRomaneioSoap},
                           {"SITUACAO", "I"},
                           {"SERIE", 1},
                           {"VALOR_TOTAL", d.valor},
                           {"PESO_BRUTO", 10.5},
                           {"PESO_LIQUIDO", 10},
                           {"ID_NOTA_FISCAL", nfe},
                           {"DATA_SAIDA", Variant::DateTime(46090)}});
        demo::InsereLinha(c, "DURNA_NFE.NOTA_FISCAL",
                          {{"ID_NOTA_FISCAL", nfe},
                           {"CODIGO_EMPRESA", empresa},
                           {"NUMERO", nota},
                           {"SERIE", 1},
                           {"SITUACAO", "A"},
                           {"VALOR_TOTAL", d.valor},
                           {"PESO_BRUTO", 10.5},
                           {"PESO_LIQUIDO", 10}});
        ++nfe;
        demo::InsereLinha(c, "DURNA_VEN.ITEM_SAIDA_PRODUTO",
                          {{"ID_ITEM_SAIDA_PRODUTO", item + n++},
                           {"SEQUENCIAL_NOTA_SAIDA", nota},
                           {"SEQUENCIAL_PRODUTO", produto},
                           {"QUANTIDADE", 1},
                           {"VALOR_UNITARIO", d.valor},
                           {"PESO", 10}});
        ++nota;
    }

    // Traceability of the first order: a box of a lot of production table 9301, deboned from a quarter of
    // a slaughtered carcass of a rural property.
    const long long itemPedido = proximoSoap("DURNA_VEN.ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO");
    const long long lotePedido = proximoSoap("DURNA_VEN.ITEM_PEDIDO_LOTE", "ID_ITEM_PEDIDO_LOTE");
    const long long lote = proximoSoap("DURNA_PCP.LOTE_ENTRADA", "ID_LOTE_ENTRADA");
    const long long itemTabela = proximoSoap("DURNA_PCP.ITEM_TABELA_PCP", "ID_ITEM_TABELA_PCP");
    demo::InsereLinha(c, "DURNA_VEN.ITEM_PEDIDO",
                      {{"SEQUENCIAL_ITEM_PEDIDO", itemPedido},
                       {"SEQUENCIAL_PEDIDO", primeiroPedido},
                       {"SEQUENCIAL_PRODUTO", produto}});
    demo::InsereLinha(
        c, "DURNA_VEN.ITEM_PEDIDO_LOTE",
        {{"ID_ITEM_PEDIDO_LOTE", lotePedido}, {"SEQUENCIAL_ITEM_PEDIDO", itemPedido}, {"PESO", 24.75}});
    demo::InsereLinha(c, "DURNA_PCP.FAMILIA", {{"ID_FAMILIA", 9301}, {"DESCRICAO", "Traseiro"}});
    demo::InsereLinha(c, "DURNA_PCP.TABELA_PCP", {{"ID_TABELA_PCP", 9301}, {"ID_FAMILIA", 9301}});
    demo::InsereLinha(c, "DURNA_PCP.ITEM_TABELA_PCP",
                      {{"ID_ITEM_TABELA_PCP", itemTabela}, {"ID_TABELA_PCP", 9301}});
    demo::InsereLinha(c, "DURNA_PCP.LOTE_ENTRADA",
                      {{"ID_LOTE_ENTRADA", lote},
                       {"ID_ITEM_PEDIDO_LOTE", lotePedido},
                       {"ID_ITEM_TABELA_PCP", itemTabela},
                       {"NUMERO_CAIXA", "CX-9301-01"},
                       {"DATA_PRODUCAO", Variant::DateTime(46085.34375)},
                       {"DATA_ABATE", Variant::DateTime(46083)},
                       {"CODIGO_SIF", "1234"},
                       {"ID_PALLET_EXPEDICAO", "PAL-7"}});
    demo::InsereLinha(c, "DURNA_PCP.LOTE_ENTRADA", {{"ID_LOTE_ENTRADA", lote + 1}, {"CODIGO_SIF", "1234"}});
    demo::InsereLinha(c, "DURNA_PCP.ORDEM_PRODUCAO", {{"ID_ORDEM_PRODUCAO", 9301}, {"ID_TABELA_PCP", 9301}});
    demo::InsereLinha(c, "DURNA_PEC.QUALIDADE_CARCACA",
                      {{"ID_QUALIDADE_CARCACA", 9301}, {"DESCRICAO", "Mediano"}});
    demo::InsereLinha(c, "DURNA_PEC.PROPRIEDADE_RURAL",
                      {{"ID_PROPRIEDADE_RURAL", 9301},
                       {"DESCRICAO", "Fazenda Boa Vista"},
                       {"CNPJ_PROPRIEDADE", "33.444.555/0001-66"},
                       {"CEP", "85800000"},
                       {"NIRF", "N-9301"},
                       {"NUMERO_CAR", "PR-CAR-9301"}});
    demo::InsereLinha(c, "DURNA_PEC.ORDEM_COMPRA_GADO",
                      {{"ID_ORDEM_COMPRA_GADO", 9301},
                       {"ID_ENTIDADE_PROPRIETARIO", entidade},
                       {"ID_PROPRIEDADE_RURAL", 9301}});
    demo::InsereLinha(c, "DURNA_PEC.LOTE_ABATE",
                      {{"ID_LOTE_ABATE", 9301},
                       {"DATA", Variant::DateTime(46083.2)},
                       {"SEQUENCIA", 3},
                       {"ID_ORDEM_COMPRA_GADO", 9301}});
    demo::InsereLinha(c, "DURNA_PEC.REGISTRO_ABATE",
                      {{"ID_REGISTRO_ABATE", 9301},
                       {"ID_LOTE_ABATE", 9301},
                       {"CODIGO_EMPRESA", empresa},
                       {"SEQUENCIA_ABATE", 17},
                       {"SEXO", "M"},
                       {"NUMERO_DENTES", 4},
                       {"ID_QUALIDADE_CARCACA", 9301}});
    demo::InsereLinha(c, "DURNA_PEC.CARCACA_PESAGEM",
                      {{"ID_REGISTRO_ABATE", 9301}, {"PESO1", 130.25}, {"PESO2", 128}});
    demo::InsereLinha(
        c, "DURNA_PCP.QUARTEIO",
        {{"ID_QUARTEIO", 9301}, {"ID_LOTE_ENTRADA", lote + 1}, {"ID_REGISTRO_ABATE", 9301}, {"BANDA", 1}});
    demo::InsereLinha(c, "DURNA_PEC.PESAGEM_DESOSSA",
                      {{"ID_PESAGEM_DESOSSA", 9301},
                       {"ID_ORDEM_PRODUCAO", 9301},
                       {"ID_LOTE_ENTRADA", lote + 1},
                       {"ID_REGISTRO_ABATE", 9301},
                       {"DATA_MOVIMENTO", Variant::DateTime(46084.5)}});
    demo::InsereLinha(c, "DURNA_PEC.RECEBIMENTO_GADO",
                      {{"ID_RECEBIMENTO_GADO", 9301}, {"ID_ORDEM_COMPRA_GADO", 9301}});
    demo::InsereLinha(c, "DURNA_PEC.GTA",
                      {{"ID_GTA", 9301}, {"ID_RECEBIMENTO_GADO", 9301}, {"NUMERO_GTA", "GTA-9301"}});
}

} // namespace hostdb
