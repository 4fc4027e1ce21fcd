-- The sanitary certificates and animal-product transit guides of outgoing invoices.

-- The certificate's defaults of a company: series, degrees and copies; INFORMAR_NUMERO_SIF 1 asks the
-- plant's inspection number; IMPRIME_DADOS_CERTIFICADO 1 prints the company's own data.
ALTER TABLE DURNA_VEN.PARAMETROS ADD (
    SERIE_CERTIFICADO         VARCHAR2(5),
    GRAUS_CERTIFICADO         VARCHAR2(10),
    VIAS_CERTIFICADO          NUMBER(2),
    INFORMAR_NUMERO_SIF       NUMBER(1) DEFAULT 0,
    IMPRIME_DADOS_CERTIFICADO NUMBER(1) DEFAULT 0
);

-- What a product shows on the certificate; COMESTIVEL 1 edible.
ALTER TABLE DURNA_VEN.PRODUTO ADD (
    DESCRICAO_CERTIFICADO VARCHAR2(120),
    ESPECIE_VOLUME        VARCHAR2(30),
    MARCA                 VARCHAR2(40),
    COMESTIVEL            NUMBER(1) DEFAULT 0
);

-- The items of a stand-alone outgoing invoice (service lines): an item may go to a customer of its own.
ALTER TABLE DURNA_MAT.ITEM_NOTA_SERVICO ADD (
    SEQUENCIAL_PRODUTO NUMBER(10),
    UNIDADE            VARCHAR2(6),
    PESO               NUMBER(15,3) DEFAULT 0,
    CODIGO_CLIENTE     NUMBER(10)
);

-- Which customer routine prints the guide and the certificate, and where the text printer writes.
ALTER TABLE DURNA.CONFIG_DURNA ADD (
    IMPRIME_GUIA_TRANSITO         VARCHAR2(60),
    IMPRIME_CERTIFICADO_INSPECAO  VARCHAR2(60),
    PORTA_IMPRESSORA_CERTIFICADO  VARCHAR2(260)
);
