-- What the e-document manager window reads besides the documents.

-- Sales parameters: NF-e in use, FS-DA allowed (null: allowed), trip monitoring and the traceability
-- integration.
ALTER TABLE DURNA_VEN.PARAMETROS ADD (
    UTILIZA_NFE                   NUMBER(1) DEFAULT 1,
    PERMITE_CONTIGENCIA_FSDA      NUMBER(1),
    UTILIZA_MONITORAMENTO_VIAGEM  NUMBER(1) DEFAULT 0,
    INTEGRA_SAFE_TRACE            NUMBER(1) DEFAULT 0,
    LAYOUT_INTEGRACAO             CHAR(1)
);
-- Received notes imported from the tax authority's distribution service.
ALTER TABLE DURNA_MAT.NOTA_ENTRADA ADD (
    IMPORTADA NUMBER(1) DEFAULT 0
);
