-- E-document foundation: the document-manager connection of each company,
-- the NF-e columns the managers write, the note items and the tables the
-- NF-e TX2 tag queries read.

-- The document-manager server of the company. EDOC_SENHA is the server
-- user's password, a setting that reaches only the request cookie;
-- CSRT_RESP_TECNICO is the technical responsible's CSRT code, used only for
-- the hash of the NF-e and never shown.
ALTER TABLE DURNA_NFE.PARAMETROS ADD (
    EDOC_HOST                  VARCHAR2(200),
    EDOC_PORTA                 NUMBER(5),
    EDOC_GRUPO                 VARCHAR2(60),
    EDOC_USUARIO               VARCHAR2(60),
    EDOC_SENHA                 VARCHAR2(100),
    EDOC_DELIMITADOR           VARCHAR2(5),
    EDOC_SERIE_SCAN            VARCHAR2(3),
    EDOC_MOTIVOS_CONTINGENCIA  VARCHAR2(2000),
    IMPRESSORAS_EDOC           VARCHAR2(2000),
    VERSAO_CTE_MODAL           VARCHAR2(10),
    QTD_DIAS_NOTIFICACAO       NUMBER(4),
    IDENTIFICACAO_AMBIENTE_NFE NUMBER(1),
    ID_CSRT_RESP_TECNICO       VARCHAR2(3),
    CSRT_RESP_TECNICO          VARCHAR2(100),
    ENVIA_HASH_RESP_TECNICO    NUMBER(1) DEFAULT 0,
    ATIVA_CONTROLE_EPEC        NUMBER(1) DEFAULT 0,
    CONTROLE_EPEC_INTERVALO    NUMBER(4),
    VERSAO_XML                 VARCHAR2(10)
);
ALTER TABLE DURNA_NFE.PARAMETROS DROP COLUMN SERVIDOR_MANAGER;

CREATE TABLE DURNA_FIN.PARAMETROS (
    CODIGO_EMPRESA      NUMBER(4) NOT NULL,
    ENVIAR_EMAIL_BOLETO NUMBER(1) DEFAULT 0,
    CONSTRAINT PK_PARAMETROS_FIN PRIMARY KEY (CODIGO_EMPRESA)
);

ALTER TABLE DURNA_NFE.NOTA_FISCAL RENAME COLUMN PROTOCOLO TO NUMERO_PROTOCOLO;
ALTER TABLE DURNA_NFE.NOTA_FISCAL RENAME COLUMN RECIBO TO NUMERO_RECIBO;
