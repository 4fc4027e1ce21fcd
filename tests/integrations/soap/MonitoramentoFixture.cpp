#include "tests/integrations/soap/MonitoramentoFixture.h"

void MonitoramentoFixture::Exec(const std::string& sql) {
    Db().Execute(sql);
}

std::string MonitoramentoFixture::Texto(const std::string& sql) {
    const rtl::Variant v = Value(sql);
    // NULL is turned into a visible marker, so an expectation can tell it from an empty text.
    return v.IsNull() ? "<null>" : v.AsString();
}

void MonitoramentoFixture::SetUp() {
    // The base has to run first, because the statements below need its database.
    FrameDbFixture::SetUp();
    servico = std::make_unique<standin::MonitoramentoStandIn>();
    servico->AnswerEveryOperation();
    AddCompany(1, "Frigorifico Teste", "11222333000181");
    Exec("UPDATE DURNA_FIS.EMPRESA SET CEP = '85800000' WHERE CODIGO_EMPRESA = 1");
    Exec("INSERT INTO DURNA_FIN.CIDADE (ID_CIDADE, NOME, UF, CODIGO, CODIGO_MUNICIPIO_IBGE) "
         "VALUES (10, 'Cascavel', 'PR', 10, 4104808)");
    Exec("INSERT INTO DURNA_FIN.CEP (CEP, ID_CIDADE, CODIGO_CIDADE) VALUES ('85800000', 10, 10)");
    Exec("INSERT INTO DURNA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (3, 'Oeste')");
    Exec("INSERT INTO DURNA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_MONITORAMENTO_VIAGEM, LAYOUT_INTEGRACAO, "
         "WEB_SERVICE_URL, WEB_SERVICE_USUARIO, WEB_SERVICE_SENHA, CODIGO_CANCELAMENTO, TEMPERATURA_MINIMA, "
         "TEMPERATURA_MAXIMA, TIPO_MONITORAMENTO) VALUES (1, 1, 'R', '" +
         servico->Url("/sivirafull/Service.asmx") + "', '" + kUsuario + "', '" + kSenha +
         "', 'CANC01', -18, -12, 'REFRIGERADO')");
    // The manifest names its driver by CODIGO_FUNCIONARIO 77; ID_ENTIDADE 501 leads on to the row
    // that holds his phone.
    Exec("INSERT INTO DURNA_RH.FUNCIONARIO (ID_FUNCIONARIO, CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) "
         "VALUES (1, 77, 'Joao Motorista', 501)");
    Exec("INSERT INTO DURNA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FONE) VALUES (501, 501, "
         "'Joao Motorista', '45999990000')");
    Exec("INSERT INTO DURNA_PEC.PESAGEM (ID_PESAGEM, PESO_BRUTO) VALUES (12, 15230.5)");
    // Points at the rows inserted above: weighing 12, sales region 3 and driver 77.
    Exec("INSERT INTO DURNA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA, "
         "SEQUENCIAL_REGIAO_VENDA, CODIGO_MOTORISTA, PLACA_VEICULO, ID_PESAGEM, STATUS_MONITORAMENTO) "
         "VALUES (900, 1, 44, 3, 77, 'ABC1D23', 12, 'P')");
    Exec("INSERT INTO DURNA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, FONE, E_MAIL) "
         "VALUES (8, 'Representante Oito', '4533330000', 'rep@exemplo.com')");
    Exec(
        "INSERT INTO DURNA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, ENDERECO, NUMERO, BAIRRO, CIDADE, "
        "LATITUDE, LONGITUDE) VALUES (21, 'Mercado Um', '22333444000155', 'Rua A', '10', 'Centro', 'Toledo', "
        "-24.7, -53.7)");
    Exec("INSERT INTO DURNA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, CODIGO_LOCAL, "
         "ENDERECO, "
         "NUMERO, BAIRRO, CIDADE) VALUES (31, 21, 'LOJA2', 'Av. B', '200', 'Jardim', 'Toledo')");
    // Two orders to the delivery place (three notes) and one of the same customer without a place.
    Exec("INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
         "SEQUENCIAL_ROMANEIO, SEQUENCIAL_LOCAL_ENTREGA, ORDEM_CARREGAMENTO, CODIGO_REPRESENTANTE, "
         "DATA_ENTREGA) "
         "VALUES (101, 101, 1, 21, 900, 31, 2, 8, TO_DATE('2026-03-10 10:00:00', 'YYYY-MM-DD HH24:MI:SS'))");
    // Shares delivery place 31 and loading order 2 with order 101, but has no delivery date.
    Exec("INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
         "SEQUENCIAL_ROMANEIO, SEQUENCIAL_LOCAL_ENTREGA, ORDEM_CARREGAMENTO, CODIGO_REPRESENTANTE) "
         "VALUES (102, 102, 1, 21, 900, 31, 2, 8)");
    Exec(
        "INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
        "SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO, CODIGO_REPRESENTANTE) VALUES (103, 103, 1, 21, 900, 1, 8)");
    Exec("INSERT INTO DURNA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE_MEDIDA) "
         "VALUES (61, '6100', 'Picanha resfriada', 'KG')");
    Exec("INSERT INTO DURNA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('KG', "
         "'Quilograma')");
    // The cents add up over the notes of the delivery place: 100.04 + 200.04 + 300.04 = 600.12,
    // whereas rounding the notes to one decimal before adding would give 600.0.
    Nota(1001, 101, 100.04);
    Nota(1002, 101, 200.04);
    Nota(1003, 102, 300.04);
    Nota(1004, 103, 50.0);
}

// Serves as key and note number at once through :S. Company 1 and manifest 900 are fixed, so the
// order passed should be one of that manifest.
void MonitoramentoFixture::Nota(int sequencial, int pedido, double valor, int itens) {
    Db().Execute(
        "INSERT INTO DURNA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
        "SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, SITUACAO, SERIE, VALOR_TOTAL, PESO_BRUTO, PESO_LIQUIDO, "
        "DATA_SAIDA) VALUES (:S, :S, 1, :P, 900, 'I', 1, :V, 10.5, 10, TO_DATE('2026-03-09', "
        "'YYYY-MM-DD'))",
        {{"S", rtl::Variant(sequencial)}, {"P", rtl::Variant(pedido)}, {"V", rtl::Variant(valor)}});
    // Item keys are built from the note's key: the first item of note 1001 gets 1001001. They stay
    // unique across notes up to 999 items per note; with itens = 0 the note has none.
    for (int i = 1; i <= itens; ++i)
        Db().Execute(
            "INSERT INTO DURNA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
            "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) VALUES (:I, :S, 61, 1, 10.5, 1.25)",
            {{"I", rtl::Variant(sequencial * 1000 + i)}, {"S", rtl::Variant(sequencial)}});
}

void MonitoramentoFixture::TearDown() {
    servico.reset();
    FrameDbFixture::TearDown();
}
