-- Installments, receipts and the bank's statement histories: what the installment copy, the receipts and
-- the reconciliation histories read beside the title itself.

-- A title's cost rows keep their origin and history when an installment copies them.
ALTER TABLE DURNA_FIN.CUSTO_TITULO_PAGAR ADD (
    ORIGEM       VARCHAR2(1),
    ID_HISTORICO NUMBER(10)
);
CREATE SEQUENCE DURNA_FIN.SQ_CUSTO_TITULO_PAGAR START WITH 1000 INCREMENT BY 1;
