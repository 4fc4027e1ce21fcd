-- What the e-document managers' tab operations read and write beyond the lists.

-- The order an outgoing note invoiced when it was issued for an order already invoiced elsewhere.
ALTER TABLE DURNA_MAT.NOTA_SAIDA ADD (
    SEQUENCIAL_PEDIDO_FATURADO NUMBER(10)
);

-- Retained ICMS-ST units an outgoing note consumed, given back when its invoicing is undone.
CREATE TABLE DURNA_VEN.CONTROLE_ICMSST_RETIDO (
    ID_CONTROLE_ICMSST_RETIDO NUMBER(10) NOT NULL,
    SEQUENCIAL_NOTA_SAIDA     NUMBER(10) NOT NULL,
    QUANTIDADE                NUMBER(15,4),
    CONSTRAINT PK_CONTROLE_ICMSST_RETIDO PRIMARY KEY (ID_CONTROLE_ICMSST_RETIDO)
);
CREATE INDEX DURNA_VEN.IX_CONTROLE_ICMSST_NOTA ON DURNA_VEN.CONTROLE_ICMSST_RETIDO (SEQUENCIAL_NOTA_SAIDA);

-- The company's mail account for the NF-e e-mails of the in-process manager; the password is a setting.
ALTER TABLE DURNA_NFE.PARAMETROS ADD (
    SERVIDOR_SMTP    VARCHAR2(100),
    EMAIL_REMETENTE  VARCHAR2(100),
    PORTA_SMTP       NUMBER(5),
    USUARIO_AUT_SMTP VARCHAR2(100),
    SENHA_EMAIL      VARCHAR2(100)
);

-- What each outgoing note consumed of a purchase note's item: the give-back of an undone invoicing
-- recomputes the units the other outgoing notes leave available.
ALTER TABLE DURNA_VEN.CONTROLE_ICMSST_RETIDO ADD (
    SEQUENCIAL_NOTA_ENTRADA NUMBER(10),
    CODIGO_MATERIAL         NUMBER(10),
    UNIDADES_UTILIZADAS     NUMBER(15,4),
    UNIDADES_DISPONIVEIS    NUMBER(15,4)
);

-- The document models and the receipts of the point of sale, as the receipt lookups read them.
CREATE TABLE DURNA_PDV.MODELO_DOCUMENTO_EFD (
    ID_MODELO_DOCUMENTO_EFD NUMBER(10) NOT NULL,
    CODIGO                  VARCHAR2(2) NOT NULL,
    DESCRICAO               VARCHAR2(100),
    CONSTRAINT PK_PDV_MODELO_DOCUMENTO_EFD PRIMARY KEY (ID_MODELO_DOCUMENTO_EFD)
);
CREATE TABLE DURNA_PDV.CUPOM (
    ID_CUPOM                NUMBER(12) NOT NULL,
    CODIGO_EMPRESA          NUMBER(4) NOT NULL,
    ID_MODELO_DOCUMENTO_EFD NUMBER(10),
    NUMERO_CUPOM            NUMBER(10),
    SITUACAO                CHAR(1),
    CONSTRAINT PK_PDV_CUPOM PRIMARY KEY (ID_CUPOM)
);

-- A return to suppliers: the outgoing note that returns (SEQUENCIAL_NOTA_SAIDA), the incoming notes it
-- returns and their returned items, which a regeneration of the outgoing NF-e builds again.
ALTER TABLE DURNA_MAT.NOTA_DEVOLUCAO ADD (
    SEQUENCIAL_NOTA_SAIDA NUMBER(10)
);
CREATE TABLE DURNA_MAT.ENTRADA_NOTA_DEVOLUCAO (
    ID_ENTRADA_NOTA_DEVOLUCAO NUMBER(10) NOT NULL,
    ID_NOTA_DEVOLUCAO         NUMBER(10) NOT NULL,
    SEQUENCIAL_NOTA_ENTRADA   NUMBER(10),
    CONSTRAINT PK_ENTRADA_NOTA_DEVOLUCAO PRIMARY KEY (ID_ENTRADA_NOTA_DEVOLUCAO)
);
CREATE TABLE DURNA_PEC.ITEM_NOTA_DEVOLUCAO (
    ID_ITEM_NOTA_DEVOLUCAO    NUMBER(10) NOT NULL,
    ID_ENTRADA_NOTA_DEVOLUCAO NUMBER(10) NOT NULL,
    QUANTIDADE                NUMBER(15,4) DEFAULT 0,
    CONSTRAINT PK_ITEM_NOTA_DEVOLUCAO PRIMARY KEY (ID_ITEM_NOTA_DEVOLUCAO)
);
