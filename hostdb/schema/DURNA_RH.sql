-- Schema DURNA_RH: the employees behind the database users, with their rights on payables.

-- VISUALIZAR_TITULO_PAGAR: 1 sees every payable title, 0 or empty only the titles the user created.
-- ALTERAR_DISTRIBUICAO: 1 may change the cost distribution of an approved title.
CREATE TABLE DURNA_RH.FUNCIONARIO (
    ID_FUNCIONARIO             NUMBER(10) NOT NULL,
    NOME                       VARCHAR2(60) NOT NULL,
    USERNAME                   VARCHAR2(30),
    VISUALIZAR_TITULO_PAGAR    NUMBER(1),
    ALTERAR_DISTRIBUICAO       NUMBER(1),
    PERMITE_EXCLUIR_OCORRENCIA NUMBER(1),
    CONSTRAINT PK_FUNCIONARIO PRIMARY KEY (ID_FUNCIONARIO)
);
CREATE INDEX DURNA_RH.IX_FUNCIONARIO_USERNAME ON DURNA_RH.FUNCIONARIO (USERNAME);
