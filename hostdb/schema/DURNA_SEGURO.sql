-- Cargo insurance: the insurers with their endorsement web-service access, the endorsement state of the
-- CT-e's insurance rows and of the trip orders' insurance, and the endorsement numbers of the MDF-e.

-- UTILIZA_WEB_SERVICE 1: CT-e are endorsed through the insurer's service (CODIGO_ATM and the user and
-- password of that service); BO_ENVIAR_AVERBACAO_PENDENTE 1: pending endorsements of cancelled CT-e are
-- sent again for NUMERO_DIA_ENVIO days after the CT-e's issue.
CREATE TABLE DURNA_FIS.SEGURADORA (
    ID_SEGURADORA                NUMBER(10) NOT NULL,
    NOME                         VARCHAR2(60) NOT NULL,
    CNPJ                         VARCHAR2(18),
    UTILIZA_WEB_SERVICE          NUMBER(1) DEFAULT 0,
    CODIGO_ATM                   VARCHAR2(20),
    USUARIO_WEB_SERVICE          VARCHAR2(60),
    SENHA_WEB_SERVICE            VARCHAR2(60),
    BO_ENVIAR_AVERBACAO_PENDENTE NUMBER(1) DEFAULT 0,
    NUMERO_DIA_ENVIO             NUMBER(4) DEFAULT 0,
    CONSTRAINT PK_SEGURADORA PRIMARY KEY (ID_SEGURADORA)
);

-- RESPONSAVEL_SEGURO 4: the CT-e's issuer insures the cargo and endorses it (the TX2 keeps RESPONSAVEL).
ALTER TABLE DURNA_FIS.CTE_SEGURO ADD (
    ID_SEGURADORA            NUMBER(10),
    RESPONSAVEL_SEGURO       NUMBER(1),
    ORIGEM_AVERBACAO         CHAR(1),
    XML_RETORNO_AVERBACAO    CLOB,
    XML_RETORNO_CANCELAMENTO CLOB,
    NUMERO_AVERBACAO         VARCHAR2(40),
    USUARIO_AVERBACAO        VARCHAR2(30),
    DATA_AVERBACAO           DATE,
    USUARIO_CANCELAMENTO     VARCHAR2(30),
    DATA_CANCELAMENTO        DATE
);

-- The insurance of a trip order, by insurer.
CREATE TABLE DURNA_FIS.CTE_VIAGEM_PEDIDO_SEGURO (
    ID_CTE_VIAGEM_PEDIDO_SEGURO NUMBER(10) NOT NULL,
    ID_CTE_VIAGEM_PEDIDO        NUMBER(10) NOT NULL,
    ID_SEGURADORA               NUMBER(10),
    NUMERO_APOLICE              VARCHAR2(20),
    NUMERO_AVERBACAO            VARCHAR2(40),
    CONSTRAINT PK_CTE_VIAGEM_PEDIDO_SEGURO PRIMARY KEY (ID_CTE_VIAGEM_PEDIDO_SEGURO)
);

-- The manifests' own endorsement rows (the demo's among them) take the ids below.
CREATE SEQUENCE DURNA_FIS.SQ_MDFE_SEGURO_AVERBACAO START WITH 1001 INCREMENT BY 1;
