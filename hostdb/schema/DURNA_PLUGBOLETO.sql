-- The slip service: one log row per call, and which accounts and species charge through it.
-- Every call to the slip service with what was sent and answered.
CREATE TABLE DURNA_FIN.HISTORICO_PLUGBOLETO (
    ID_HISTORICO_PLUGBOLETO   NUMBER(10) NOT NULL,
    SEQUENCIAL_TITULO_RECEBER NUMBER(10),
    JSON_ENVIO                CLOB,
    JSON_RETORNO              CLOB,
    RESULTADO                 VARCHAR2(20),
    MENSAGEM                  VARCHAR2(4000),
    USUARIO                   VARCHAR2(30),
    DATA                      DATE,
    CONSTRAINT PK_HISTORICO_PLUGBOLETO PRIMARY KEY (ID_HISTORICO_PLUGBOLETO)
);
CREATE SEQUENCE DURNA_FIN.SQ_HISTORICO_PLUGBOLETO START WITH 1 INCREMENT BY 1;
CREATE INDEX DURNA_FIN.IX_HISTORICO_PLUGBOLETO ON DURNA_FIN.HISTORICO_PLUGBOLETO (SEQUENCIAL_TITULO_RECEBER);

-- 'P': the slips of the account and species go through the slip service.
ALTER TABLE DURNA_FIN.PARAMETROS_COBRANCA ADD (
    TIPO_COBRANCA_CONTA CHAR(1)
);
-- A load list carried by another counts under that master list.
ALTER TABLE DURNA_VEN.ROMANEIO ADD (
    SEQUENCIAL_ROMANEIO_MESTRE NUMBER(10)
);
