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
