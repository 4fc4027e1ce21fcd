-- The commercial documents of invoiced notes printed from the e-document managers: how a note is
-- charged ('CA' trade bills), the load list's distribution, the representatives whose commission picks a
-- duplicate layout, the configured duplicate layout and the company's default bank account.
ALTER TABLE DURNA_VEN.ROMANEIO ADD (
    DISTRIBUIR CHAR(1)
);
ALTER TABLE DURNA_VEN.PEDIDO ADD (
    TIPO_COBRANCA        VARCHAR2(2),
    CODIGO_REPRESENTANTE NUMBER(10)
);
ALTER TABLE DURNA_MAT.NOTA_SAIDA ADD (
    TIPO_COBRANCA VARCHAR2(2)
);
ALTER TABLE DURNA_FIN.TITULO_RECEBER ADD (
    TIPO_COBRANCA VARCHAR2(2)
);
CREATE TABLE DURNA_VEN.REPRESENTANTE (
    CODIGO_REPRESENTANTE NUMBER(10) NOT NULL,
    CODIGO_CLIENTE       NUMBER(10),
    COMPOSICAO_COMISSAO  CHAR(1),
    TIPO_COMISSAO        NUMBER(2),
    CONSTRAINT PK_REPRESENTANTE PRIMARY KEY (CODIGO_REPRESENTANTE)
);
ALTER TABLE DURNA.CONFIG_DURNA ADD (
    IMPRIME_DUPLICATA VARCHAR2(100)
);
-- The default account and how its slips leave: 'SM' printed here, 'PM', 'PA' or 'PG' through the slip
-- service; an account with a PlugBoleto id always goes to the service.
ALTER TABLE DURNA_FIN.PARAMETROS ADD (
    SEQ_CONTA_CORRENTE_DEFAULT NUMBER(10)
);
ALTER TABLE DURNA_FIN.CONTA_CORRENTE ADD (
    TIPO_REMESSA        VARCHAR2(2),
    ID_CONTA_PLUGBOLETO VARCHAR2(60)
);

-- The tributable unit of an NF-e item, sent to the server before printing when it differs.
ALTER TABLE DURNA_NFE.ITEM_NOTA ADD (
    UNIDADE_TRIBUTAVEL VARCHAR2(6)
);

-- Items bound to lots: an order item's entry account belongs to a product whose material has an EFD
-- item type.
CREATE TABLE DURNA_FIS.TIPO_ITEM_EFD (
    ID_TIPO_ITEM_EFD NUMBER(10) NOT NULL,
    CODIGO           VARCHAR2(2) NOT NULL,
    DESCRICAO        VARCHAR2(100),
    CONSTRAINT PK_TIPO_ITEM_EFD PRIMARY KEY (ID_TIPO_ITEM_EFD)
);
ALTER TABLE DURNA_MAT.MATERIAL ADD (
    ID_TIPO_ITEM_EFD NUMBER(10)
);
CREATE TABLE DURNA_VEN.CONTA_CORRENTE_PRODUTO (
    SEQ_CONTA_CORRENTE_ENTRADA NUMBER(10) NOT NULL,
    SEQUENCIAL_PRODUTO         NUMBER(10) NOT NULL,
    CONSTRAINT PK_CONTA_CORRENTE_PRODUTO PRIMARY KEY (SEQ_CONTA_CORRENTE_ENTRADA)
);
ALTER TABLE DURNA_VEN.ITEM_PEDIDO ADD (
    SEQ_CONTA_CORRENTE_ENTRADA NUMBER(10)
);

-- Return notes ('DE') of a company get their bank slips only when it says so.
ALTER TABLE DURNA_MAT.PARAMETRO_MATERIAIS ADD (
    DEVOLUCAO_ENTRADA_BOLETO NUMBER(1)
);

-- The document model of the load lists' commitment term.
ALTER TABLE DURNA_VEN.PARAMETROS ADD (
    ID_DOCUMENTO_TERMO_COMPROMISSO NUMBER(10)
);
