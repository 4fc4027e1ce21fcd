-- What the note form's payables and purchase-order checks read: the head
-- office of a supplier and of a note's supplier, the order's supplier, its
-- typed number (as the delivered rows show it), value and currency, and the
-- cost object of a title's company.
ALTER TABLE DURNA_MAT.FORNECEDOR ADD (
    CGC_MATRIZ VARCHAR2(18)
);
ALTER TABLE DURNA_MAT.NOTA_ENTRADA ADD (
    CGC_MATRIZ VARCHAR2(18)
);
ALTER TABLE DURNA_MAT.ORDEM_COMPRA ADD (
    CODIGO_FORNECEDOR NUMBER(10),
    NUMERO_ORDEM      VARCHAR2(20),
    VALOR_TOTAL       NUMBER(15,2),
    CODIGO_INDICE     NUMBER(5)
);
CREATE INDEX DURNA_MAT.IX_ORDEM_COMPRA_FORNECEDOR ON DURNA_MAT.ORDEM_COMPRA (CODIGO_FORNECEDOR);
ALTER TABLE DURNA_FIS.EMPRESA ADD (
    CODIGO_OBJETO_CUSTO NUMBER(10)
);

-- Keys of a title's cost rows.
CREATE SEQUENCE DURNA_FIN.SQ_CUSTO_TITULO_PAGAR START WITH 1 INCREMENT BY 1;
