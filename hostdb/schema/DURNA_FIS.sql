-- Schema DURNA_FIS: companies and the fiscal and accounting tables.

CREATE TABLE DURNA_FIS.PAIS (
    ID_PAIS     NUMBER(10) NOT NULL,
    CODIGO_PAIS NUMBER(5) NOT NULL,
    NOME        VARCHAR2(60) NOT NULL,
    SIGLA       VARCHAR2(3),
    CONSTRAINT PK_PAIS PRIMARY KEY (ID_PAIS),
    CONSTRAINT UK_PAIS_CODIGO UNIQUE (CODIGO_PAIS)
);

CREATE TABLE DURNA_FIS.EMPRESA (
    CODIGO_EMPRESA                 NUMBER(4) NOT NULL,
    RAZAO_SOCIAL                   VARCHAR2(60) NOT NULL,
    NOME_FANTASIA                  VARCHAR2(60),
    TIPO_PESSOA                    CHAR(1) DEFAULT 'J',
    CGC                            VARCHAR2(18),
    INSCRICAO_ESTADUAL             VARCHAR2(20),
    INSCRICAO_MUNICIPAL            VARCHAR2(20),
    ENDERECO                       VARCHAR2(60),
    NUMERO                         VARCHAR2(10),
    COMPLEMENTO                    VARCHAR2(40),
    BAIRRO                         VARCHAR2(40),
    CEP                            VARCHAR2(9),
    CIDADE                         VARCHAR2(40),
    UF                             CHAR(2),
    ID_PAIS                        NUMBER(10),
    FONE                           VARCHAR2(20),
    FAX                            VARCHAR2(20),
    EMAIL                          VARCHAR2(100),
    MAIL_FATURAMENTO_SAIDA         VARCHAR2(100),
    RAMO_ATIVIDADE                 VARCHAR2(60),
    LOGOTIPO                       BLOB,
    CODIGO_INDICE                  NUMBER(5),
    ID_ENTIDADE                    NUMBER(10),
    CODIGO_ENTIDADE                NUMBER(10),
    SIF                            VARCHAR2(10),
    REGIMETRIBUTARIO               NUMBER(1),
    INCIDENCIA_TRIB_PIS_COFINS     NUMBER(1),
    DEDUZ_ICMS_PIS                 NUMBER(1),
    DEDUZ_ICMS_COFINS              NUMBER(1),
    DEDUZ_FECP_BASE_PIS            NUMBER(1),
    DEDUZ_FECP_BASE_COFINS         NUMBER(1),
    INCIDE_CUSTO_MEDIO             NUMBER(1),
    INTEGRA_SAFE_TRACE             NUMBER(1),
    ATIVA                          NUMBER(1) DEFAULT 1 NOT NULL,
    CONSTRAINT PK_EMPRESA PRIMARY KEY (CODIGO_EMPRESA),
    CONSTRAINT FK_EMPRESA_PAIS FOREIGN KEY (ID_PAIS) REFERENCES DURNA_FIS.PAIS (ID_PAIS)
);

-- Branches of a head company, COLIGADA = 1 for an affiliate that is not a branch.
CREATE TABLE DURNA_FIS.FILIAL (
    CODIGO_EMPRESA        NUMBER(4) NOT NULL,
    CODIGO_EMPRESA_FILIAL NUMBER(4) NOT NULL,
    COLIGADA              NUMBER(1) DEFAULT 0 NOT NULL,
    CONSTRAINT PK_FILIAL PRIMARY KEY (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL)
);

-- Inconsistencies the accounting integration found, listed and cleared by the module.
CREATE TABLE DURNA_FIS.INCONSISTENCIA_CONTABILIZACAO (
    ID_INCONSISTENCIA_CONTABILIZACAO NUMBER(10) NOT NULL,
    CODIGO_EMPRESA                   NUMBER(4),
    DATA                             DATE,
    CHAVE                            VARCHAR2(100),
    ESPECIE                          VARCHAR2(30),
    DOCUMENTO                        VARCHAR2(60),
    DESCRICAO_ERRO                   VARCHAR2(4000),
    USUARIO                          VARCHAR2(30),
    CONSTRAINT PK_INCONSISTENCIA_CONTABILIZACAO PRIMARY KEY (ID_INCONSISTENCIA_CONTABILIZACAO)
);
CREATE SEQUENCE DURNA_FIS.SQ_INCONSISTENCIA_CONTABILIZACAO START WITH 1 INCREMENT BY 1;
