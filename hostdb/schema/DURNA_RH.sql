-- Schema DURNA_RH: the employees' rights on payables.

-- VISUALIZAR_TITULO_PAGAR: 1 sees every payable title, 0 or empty only the titles the user created.
-- ALTERAR_DISTRIBUICAO: 1 may change the cost distribution of an approved title.
ALTER TABLE DURNA_RH.FUNCIONARIO ADD (
    VISUALIZAR_TITULO_PAGAR    NUMBER(1),
    ALTERAR_DISTRIBUICAO       NUMBER(1),
    PERMITE_EXCLUIR_OCORRENCIA NUMBER(1)
);
CREATE INDEX DURNA_RH.IX_FUNCIONARIO_USERNAME ON DURNA_RH.FUNCIONARIO (USERNAME);
