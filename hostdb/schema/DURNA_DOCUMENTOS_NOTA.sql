-- The commercial documents printed beside an invoice.
-- A return occurrence with OPCAO 'C' gives the customer a credit voucher of VALOR, printed with the
-- customer's next invoice until the occurrence's incoming note marks it used (VOUCHER_UTILIZADO 1).
ALTER TABLE DURNA_VEN.BOLETIM_OCORRENCIA_DEV ADD (
    OPCAO           CHAR(1),
    VALOR           NUMBER(15,2),
    DATA_OCORRENCIA DATE,
    MOTIVO          VARCHAR2(200)
);
ALTER TABLE DURNA_MAT.NOTA_ENTRADA ADD (
    VOUCHER_UTILIZADO NUMBER(1) DEFAULT 0
);
-- IMPRIME_CANHOTO_PENDENTE_FAT 1: an invoicing lists the customers' notes whose delivery receipt is still
-- missing CANHOTO_PENDENTE_DIAS days after issue.
ALTER TABLE DURNA_VEN.PARAMETROS ADD (
    IMPRIME_CANHOTO_PENDENTE_FAT NUMBER(1) DEFAULT 0,
    CANHOTO_PENDENTE_DIAS        NUMBER(4)
);
-- The pallets an outgoing note carries; the pallet voucher is printed for notes that carry any.
ALTER TABLE DURNA_MAT.NOTA_SAIDA ADD (
    QUANTIDADE_PALLET NUMBER(6)
);
