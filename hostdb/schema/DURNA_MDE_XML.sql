-- The XML of received documents that the tax authority's distribution service handed over, by access
-- key, with the name of the archive it came in.
CREATE TABLE DURNA_FIS.MDE_XMLNFE (
    CHAVE            VARCHAR2(44) NOT NULL,
    ARQUIVO_ZIP_NOME VARCHAR2(100),
    ARQUIVO_XML      CLOB,
    CONSTRAINT PK_MDE_XMLNFE PRIMARY KEY (CHAVE)
);
