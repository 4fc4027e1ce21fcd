-- Outside-service integrations: what the reclassification webhook reads of receptions and products, and
-- the card payment links of sales orders with their card-transaction history.

-- A reception of goods names the incoming note it came with (number, series, the supplier's entity).
ALTER TABLE DURNA_VEN.RECEPCAO_PRODUTO ADD (
    NUMERO_NOTA NUMBER(10),
    SERIE_NOTA  VARCHAR2(3),
    ID_ENTIDADE NUMBER(10)
);
ALTER TABLE DURNA_VEN.ITEM_RECEPCAO_PRODUTO ADD (
    PESO                NUMBER(15,4),
    CODIGO_ALMOXARIFADO NUMBER(6)
);

-- APURACAO_QUANTIDADE_EXPEDIDA 1: the shipped quantity counts, not one per item. TIPO_UNIDADE_MEDIDA 'U':
-- sold by the unit, weighed by its average or net weight.
ALTER TABLE DURNA_VEN.PRODUTO ADD (
    DESCRICAO                    VARCHAR2(120),
    APURACAO_QUANTIDADE_EXPEDIDA NUMBER(1) DEFAULT 0,
    TIPO_UNIDADE_MEDIDA          CHAR(1),
    PESO_MEDIO_ESTOQUE           NUMBER(15,4),
    PESO_LIQUIDO                 NUMBER(15,4),
    CODIGO_UNIDADE_PESO          VARCHAR2(6),
    CODIGO_UNIDADE_MEDIDA        VARCHAR2(6)
);

ALTER TABLE DURNA_VEN.ITEM_PEDIDO ADD (
    QUANTIDADE_PESO NUMBER(15,4),
    VALOR_UNITARIO  NUMBER(15,6),
    EMBALAGEM       CHAR(1)
);

-- Payment conditions and their installments; TIPO_PAGAMENTO 'D' picks the installments by the day of the
-- month of the order's issue (EMISSAO_INICIAL to EMISSAO_FINAL).
CREATE TABLE DURNA_VEN.CONDICAO_PAGAMENTO (
    CODIGO_CONDICAO_PAGAMENTO NUMBER(6) NOT NULL,
    DESCRICAO                 VARCHAR2(60),
    TIPO_PAGAMENTO            CHAR(1),
    CONSTRAINT PK_CONDICAO_PAGAMENTO PRIMARY KEY (CODIGO_CONDICAO_PAGAMENTO)
);
CREATE TABLE DURNA_VEN.PARCELA_CONDICAO (
    ID_PARCELA_CONDICAO       NUMBER(10) NOT NULL,
    CODIGO_CONDICAO_PAGAMENTO NUMBER(6) NOT NULL,
    DIAS                      NUMBER(4),
    EMISSAO_INICIAL           NUMBER(2),
    EMISSAO_FINAL             NUMBER(2),
    CONSTRAINT PK_PARCELA_CONDICAO PRIMARY KEY (ID_PARCELA_CONDICAO)
);

-- The order's card payment link: its id and address at the checkout service, the checkout's order number
-- and the card situation ("P" awaiting payment, "A" authorised or paid, "R" denied, "C" cancelled).
ALTER TABLE DURNA_VEN.PEDIDO ADD (
    CODIGO_CONDICAO_PAGAMENTO NUMBER(6),
    DATA_ENTREGA              DATE,
    DATA_ALTERACAO            DATE,
    ID_LINK                   VARCHAR2(100),
    URL_LINK                  VARCHAR2(500),
    ORDER_NUMBER_LINK         VARCHAR2(100),
    CARTAO_SITUACAO           CHAR(1)
);

-- TIPO_INTEGRACAO_API 1: the species is charged through the card checkout of the registry API
-- ID_INTEGRACAO_API.
ALTER TABLE DURNA_FIN.ESPECIE_COBRANCA ADD (
    TIPO_INTEGRACAO_API        NUMBER(2),
    ID_INTEGRACAO_API          NUMBER(10),
    PREC_ACRESC_PRE_AUTORIZADO NUMBER(9,4),
    ID_AUTO_TEXTO_INTEGRACAO   NUMBER(10)
);

-- One row per recorded card event of an order; VALOR in reais.
CREATE TABLE DURNA_VEN.HISTORICO_TRANSACAO_CARTAO (
    ID_HISTORICO_TRANSACAO_CARTAO NUMBER(12) NOT NULL,
    SEQUENCIAL_PEDIDO             NUMBER(10) NOT NULL,
    OPERACAO                      CHAR(1),
    DATA                          DATE,
    DATA_EVENTO                   DATE,
    VIGENCIA_AUTORIZACAO          DATE,
    VALOR                         NUMBER(15,2),
    STATUS                        NUMBER(2),
    LINK_PREAUTORIZACAO           VARCHAR2(500),
    BANDEIRA                      VARCHAR2(30),
    CODIGO_AUTORIZACAO            VARCHAR2(30),
    CONSTRAINT PK_HISTORICO_TRANSACAO_CARTAO PRIMARY KEY (ID_HISTORICO_TRANSACAO_CARTAO)
);
CREATE SEQUENCE DURNA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO START WITH 1 INCREMENT BY 1;
CREATE INDEX DURNA_VEN.IX_HISTORICO_CARTAO_PEDIDO ON DURNA_VEN.HISTORICO_TRANSACAO_CARTAO (SEQUENCIAL_PEDIDO);

-- Production planning as the reclassification webhook reads it: a planning table (OPERACAO 'C' closed),
-- its production orders and items, the entry lots of its products, and the deboning weighings of an order.
CREATE TABLE DURNA_PCP.TABELA_PCP (
    ID_TABELA_PCP  NUMBER(10) NOT NULL,
    CODIGO_EMPRESA NUMBER(4),
    DATA_CRIACAO   DATE,
    OPERACAO       CHAR(1),
    CONSTRAINT PK_TABELA_PCP PRIMARY KEY (ID_TABELA_PCP)
);
CREATE TABLE DURNA_PCP.ORDEM_PRODUCAO (
    ID_ORDEM_PRODUCAO  NUMBER(10) NOT NULL,
    ID_TABELA_PCP      NUMBER(10),
    SEQUENCIAL_PRODUTO NUMBER(10),
    CONSTRAINT PK_ORDEM_PRODUCAO PRIMARY KEY (ID_ORDEM_PRODUCAO)
);
ALTER TABLE DURNA_PCP.ITEM_TABELA_PCP ADD (
    ID_TABELA_PCP      NUMBER(10),
    SEQUENCIAL_PRODUTO NUMBER(10)
);
ALTER TABLE DURNA_PCP.LOTE_ENTRADA ADD (
    ID_TABELA_PCP       NUMBER(10),
    SEQUENCIAL_PRODUTO  NUMBER(10),
    PESO                NUMBER(15,4),
    CODIGO_ALMOXARIFADO NUMBER(6)
);
CREATE TABLE DURNA_PEC.PESAGEM_DESOSSA (
    ID_PESAGEM_DESOSSA NUMBER(10) NOT NULL,
    ID_ORDEM_PRODUCAO  NUMBER(10),
    PESO               NUMBER(15,4),
    CONSTRAINT PK_PESAGEM_DESOSSA PRIMARY KEY (ID_PESAGEM_DESOSSA)
);
-- A stock movement's document, direction ('S' out) and quantities, its weighing and movement type
-- (CLASSIFICACAO 'R' reclassification).
ALTER TABLE DURNA_VEN.CONTA_CORRENTE_PRODUTO ADD (
    DOCUMENTO                NUMBER(12),
    OPERACAO                 CHAR(1),
    QUANTIDADE               NUMBER(15,4),
    QUANTIDADE2              NUMBER(15,4),
    ID_PESAGEM_DESOSSA       NUMBER(10),
    CODIGO_TIPO_MOVIMENTACAO NUMBER(6)
);
ALTER TABLE DURNA_MAT.TIPO_MOVIMENTACAO ADD (
    CLASSIFICACAO CHAR(1)
);
ALTER TABLE DURNA_VEN.COMPOSICAO ADD (
    CODIGO_ALMOXARIFADO NUMBER(6)
);
ALTER TABLE DURNA_VEN.PRODUTO ADD (
    CODIGO_ALMOXARIFADO NUMBER(6)
);
