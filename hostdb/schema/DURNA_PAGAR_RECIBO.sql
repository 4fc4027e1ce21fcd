-- Payment receipts: the layout an installation prints, the settlement types a receipt counts as paid
-- (PAGAR = 1), and the creditor's address and phone the receipt shows.
ALTER TABLE DURNA.CONFIG_DURNA ADD (
    IMPRIME_RECIBO_PAGAR VARCHAR2(10)
);
ALTER TABLE DURNA_FIN.TIPO_BAIXA ADD (
    PAGAR NUMBER(1) DEFAULT 0
);
ALTER TABLE DURNA_MAT.FORNECEDOR ADD (
    ENDERECO VARCHAR2(60),
    FONE     VARCHAR2(20)
);
ALTER TABLE DURNA_FIN.CLIENTE ADD (
    ENDERECO VARCHAR2(60),
    FONE     VARCHAR2(20)
);
