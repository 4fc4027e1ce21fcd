-- Slip numbering of an account: its check digit, the last slip number used when the bank keeps the
-- numbering per account, the range the bank assigned, and when to warn that the range runs out.
ALTER TABLE DURNA_FIN.CONTA_CORRENTE ADD (
    DIGITO               VARCHAR2(2),
    NUMERO_BOLETO        NUMBER(15),
    NOSSO_NUMERO_INI     NUMBER(15),
    NOSSO_NUMERO_FIM     NUMBER(15),
    FLAG_MENSAGEM        NUMBER(1) DEFAULT 0,
    QUANTIDADE_RESTA_MSG NUMBER(10)
);

-- The fingerprint of an account's slip settings: who recorded it and when, in which layout.
ALTER TABLE DURNA_FIN.HOMOLOGACAO_BOLETO ADD (
    DATA_CHAVE_BOLETO    DATE,
    USUARIO_CHAVE_BOLETO VARCHAR2(30),
    VERSAO_CHAVE_BOLETO  NUMBER(2)
);

-- The settings of a title's slip that changed since the account was homologated.
CREATE TABLE DURNA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO (
    SEQUENCIAL_CONTA_CORRENTE NUMBER(10) NOT NULL,
    ID_ESPECIE_COBRANCA       NUMBER(10) NOT NULL,
    SEQUENCIAL_TITULO_RECEBER NUMBER(10) NOT NULL,
    CAMPO_ALTERADO            VARCHAR2(100),
    VALOR_ANTIGO              VARCHAR2(4000),
    VALOR_NOVO                VARCHAR2(4000)
);

-- One row per fingerprint recorded.
CREATE TABLE DURNA_FIN.HISTORICO_HOMOLOGACAO (
    ID_HISTORICO_HOMOLOGACAO  NUMBER(10) NOT NULL,
    SEQUENCIAL_CONTA_CORRENTE NUMBER(10),
    ID_ESPECIE_COBRANCA       NUMBER(10),
    TIPO                      CHAR(1),
    SEQUENCIAL_TITULO_RECEBER NUMBER(10),
    USUARIO                   VARCHAR2(30),
    DATA                      DATE,
    CONSTRAINT PK_HISTORICO_HOMOLOGACAO PRIMARY KEY (ID_HISTORICO_HOMOLOGACAO)
);
CREATE SEQUENCE DURNA_FIN.SQ_HISTORICO_HOMOLOGACAO START WITH 1 INCREMENT BY 1;
