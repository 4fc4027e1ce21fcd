-- Events the tax authority registered for an NF-e (cancellation, correction letters, …) as the event
-- query stores them, and what that window shows of the NF-e.

-- HANDLE_EDOC: the document manager's handle of the event; empty for events read through the fiscal
-- component. XML holds the XML text.
CREATE TABLE DURNA_NFE.NOTA_FISCAL_EVENTOS (
    ID_NOTA_FISCAL_EVENTOS NUMBER(12) NOT NULL,
    ID_NOTA_FISCAL         NUMBER(10) NOT NULL,
    HANDLE_EDOC            NUMBER(15),
    DATA_HORA              DATE,
    TIPO                   VARCHAR2(100),
    PROTOCOLO              VARCHAR2(20),
    SITUACAO               VARCHAR2(5),
    MOTIVO                 VARCHAR2(500),
    XML                    BLOB,
    CONSTRAINT PK_NOTA_FISCAL_EVENTOS PRIMARY KEY (ID_NOTA_FISCAL_EVENTOS)
);
CREATE SEQUENCE DURNA_NFE.SQ_NOTA_FISCAL_EVENTOS START WITH 1 INCREMENT BY 1;
CREATE INDEX DURNA_NFE.IX_NOTA_FISCAL_EVENTOS_NF ON DURNA_NFE.NOTA_FISCAL_EVENTOS (ID_NOTA_FISCAL);

-- The cancellation, the recipient's name and the totals as the window shows them; LINHA_DIGITAVEL is the
-- typed line of the note's bank slip, when it has one.
ALTER TABLE DURNA_NFE.NOTA_FISCAL ADD (
    SEQUENCIAL_NOTA               NUMBER(10),
    NUMERO_DOCUMENTO              NUMBER(10),
    NOME_DEST                     VARCHAR2(60),
    VALOR_TOTAL                   NUMBER(15,2),
    NUMERO_PROTOCOLO_CANCELAMENTO VARCHAR2(20),
    DATA_CANCELAMENTO             DATE,
    USUARIO_CANCELAMENTO          VARCHAR2(30),
    LINHA_DIGITAVEL               VARCHAR2(60)
);

-- The server the event query asks for a note's events. XML_SENHA is the server user's password, a setting
-- that reaches only the request cookie.
ALTER TABLE DURNA_NFE.PARAMETROS ADD (
    XML_HOST    VARCHAR2(200),
    XML_PORTA   NUMBER(5),
    XML_GRUPO   VARCHAR2(60),
    XML_USUARIO VARCHAR2(60),
    XML_SENHA   VARCHAR2(100)
);
