#include "notes/NotasEntradaSQL.h"

namespace NotasEntradaSQL {

namespace {

// The select list of a branch of the search.
std::string Colunas(bool devolucao) {
    std::string s;
    s += "  SELECT N.*,\n";

    s += "         CASE WHEN N.DATA_BAIXA_DIVERGENCIA IS NOT NULL THEN 'FECHADA'\n";
    s += "              WHEN N.SITUACAO = 'A' THEN 'ABERTA'\n";
    s += "              WHEN N.SITUACAO = 'C' THEN 'CANCELADA'\n";
    s += "              WHEN N.SITUACAO = 'R' THEN 'DENEGADA'\n";
    s += "              WHEN N.SITUACAO = 'D' THEN 'DIVERGÊNCIAS'\n";
    s += "              WHEN N.SITUACAO = 'V' THEN 'ADVERTÊNCIAS'\n";
    s += "              ELSE 'FECHADA' END DESCRICAO_SITUACAO,\n";
    s += "         CLI.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n";
    s += "         CLI.CGC CGC_CLIENTE,\n";
    s += "         CASE WHEN EXISTS (SELECT 1 FROM DURNA_MAT.HISTORICO_ALTERACAO_NF_ENTRADA H\n";
    s += "                            WHERE H.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n";
    s += "              THEN 1 ELSE 0 END HISTORICO,\n";
    if (!devolucao)
        s += "         CASE WHEN CIDPR.UF IS NOT NULL THEN CIDPR.UF\n"
             "              WHEN N.CGC_FORNECEDOR IS NULL THEN CLI.UF\n"
             "              ELSE N.UF_FORNECEDOR END UF_CLIENTE_FORNECEDOR,\n";
    else
        s += "         CASE WHEN N.CGC_FORNECEDOR IS NULL THEN CLI.UF\n"
             "              ELSE N.UF_FORNECEDOR END UF_CLIENTE_FORNECEDOR,\n";
    s += "         CASE WHEN N.CGC_FORNECEDOR IS NULL THEN N.CODIGO_CLIENTE\n";
    s += "              ELSE N.CODIGO_FORNECEDOR END CODIGO_CLIENTE_FORNECEDOR,\n";
    s += "         CASE WHEN N.CGC_FORNECEDOR IS NULL THEN CLI.RAZAO_SOCIAL\n";
    s += "              ELSE N.RAZAO_SOCIAL_FORNECEDOR END NOME_CLIENTE_FORNECEDOR,\n";
    s += "         (SELECT COUNT(*) FROM DURNA_MAT.ENTRADA_TRANSFERENCIA ET\n";
    s += "           WHERE ET.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) TRANSFERENCIA,\n";
    s += "         CASE WHEN EXISTS (SELECT 1 FROM DURNA_PEC.ITEM_ESPECIE_NOTA IEN\n";
    s += "                            WHERE IEN.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n";
    s += "              THEN 1 ELSE 0 END AUTOMATICA,\n";
    s += "         IND.DESCRICAO DESCRICAO_INDICE,\n";
    s += "         FORN.ID_ENTIDADE,\n";
    s += "         PR.DESCRICAO PROPRIEDADE_RURAL,\n";
    s += "         TRA.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,\n";
    s += "         EST.NOME DESCRICAO_UF,\n";
    s += "         N.USUARIO_BAIXA_AJUSTE || ' - ' || TO_CHAR(N.DATA_BAIXA_AJUSTE, 'DD/MM/YYYY') AJUSTE,\n";
    if (!devolucao)
        s += "         CAST(NULL AS VARCHAR2(10)) DESC_ORIGEM,\n"
             "         0 ID_DEVOLUCAO_CLIENTE,\n";
    else
        s += "         'DEVOLUCAO' DESC_ORIGEM,\n"
             "         DC.ID_DEVOLUCAO_CLIENTE,\n";
    s += "         NVL(CLI.BENEFICIO_PIS_COFINS, 0) BENEFICIO_PIS_COFINS,\n";
    s += "         CLI.SUFRAMA,\n";
    s += "         CLI.DATA_VALIDADE_SUFRAMA,\n";
    s += "         EMP.INCIDE_IPI,\n";
    s += "         MT.CODIGO CODIGO_MODALIDADE_TRANSPORTE,\n";
    s += "         MT.DESCRICAO DESCRICAO_MODALIDADE_TRANSP,\n";
    s += "         MT.UTILIZA_PLACA,\n";
    s += "         CAT.IMPRIME_NOTA_DEVOLUCAO IMPRIME_NOTA,\n";
    s += "         NVL(MD.CODIGO, MDC.CODIGO) CODIGO_MODELO_DOCUMENTO,\n";
    s += "         MD.DESCRICAO DESCRICAO_MODELO_DOCUMENTO,\n";
    s += "         CT.NUMERO_TIMBRADO,\n";
    s += "         CT.DATA_VALIDADE,\n";
    s += "         TL.DESCRICAO DESC_TIPO_LIGACAO,\n";
    s += "         GT.DESCRICAO DESC_GRUPO_TENSAO,\n";
    s += "         CO.NOME CID_ORIG_DESC,\n";
    s += "         CD.NOME CID_DEST_DESC,\n";
    s += "         NVL(FORN.FORMA_CALCULO_DIFAL, 'U') FORMA_CALCULO_DIFAL,\n";
    s += "         NVL(CAT.SOLICITAR_BOLETIM_OCORRENCIA, 0) SOLICITAR_BOLETIM_OCORRENCIA,\n";
    s += "         NVL(FORN.LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0) LIMINAR_EXCLUIR_ICMS_BASE_PIS,\n";
    s += "         NVL(EMP.DEDUZ_ICMS_PIS, 0) DEDUZ_ICMS_PIS,\n";
    s += "         NVL(EMP.DEDUZ_ICMS_COFINS, 0) DEDUZ_ICMS_COFINS,\n";
    s += "         NVL(EMP.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS,\n";
    s += "         NVL(EMP.DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS,\n";
    s += "         CASE WHEN CAT.DEVOLUCAO = 1 THEN\n";
    s += "                   CASE WHEN ECLI.SIMPLES_NACIONAL = 1 THEN 2\n";
    s += "                        WHEN CLI.CONSUMIDOR_FINAL = 1 THEN 1\n";
    s += "                        ELSE 0 END\n";
    s += "              WHEN EFOR.SIMPLES_NACIONAL = 1 THEN 2\n";
    s += "              ELSE 0 END ENQUADRAMENTO,\n";
    s += "         NVL(FORN.NATUREZA_ESTABELECIMENTO, 0) NATUREZA_ESTABELECIMENTO,\n";
    s += "         NVL(EMP.EXIGE_BENEFICIO_FISCAL_ICMS, 0) EXIGE_BENEFICIO_FISCAL_ICMS,\n";
    s += "         CLI.ORGAO_PUBLICO\n";
    return s;
}

// The joins and the filter of a branch of the search. The search gives one row per note: every outer join
// looks up at most one row and a note has at most one customer return, so the lean branch leaves the outer
// joins out and asks for the return only as a condition, which lets the engine start from the returns.
std::string From(bool devolucao, bool enxuto) {
    std::string s;
    s += "    FROM DURNA_MAT.V_NOTA_ENTRADA N\n";
    if (devolucao && !enxuto)
        s += "    JOIN DURNA_VEN.DEVOLUCAO_CLIENTE DC ON DC.SEQUENCIAL_NOTA_ENTRADA = "
             "N.SEQUENCIAL_NOTA_ENTRADA\n";
    s += "    JOIN DURNA_FIN.INDICE IND ON IND.CODIGO_INDICE = N.CODIGO_INDICE\n";
    s += "    JOIN DURNA_MAT.CATEGORIA_NOTA_ENTRADA CAT\n";
    s += "      ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n";
    s += "    JOIN DURNA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n";
    if (!enxuto) {
        s += "    LEFT JOIN DURNA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n";
        s += "    LEFT JOIN DURNA_VEN.ENTIDADE ECLI ON ECLI.ID_ENTIDADE = CLI.ID_ENTIDADE\n";
        s += "    LEFT JOIN DURNA_MAT.FORNECEDOR FORN ON FORN.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n";
        s += "    LEFT JOIN DURNA_VEN.ENTIDADE EFOR ON EFOR.ID_ENTIDADE = FORN.ID_ENTIDADE\n";
        s += "    LEFT JOIN DURNA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = "
             "N.ID_PROPRIEDADE_RURAL\n";
        if (!devolucao) {
            s += "    LEFT JOIN DURNA_FIN.CEP CEPPR ON CEPPR.CEP = PR.CEP\n";
            s += "    LEFT JOIN DURNA_FIN.CIDADE CIDPR ON CIDPR.ID_CIDADE = CEPPR.ID_CIDADE\n";
        }
        s += "    LEFT JOIN DURNA_VEN.TRANSPORTADORA TRA ON TRA.SEQUENCIAL_TRANSPORTADORA = "
             "N.SEQUENCIAL_TRANSPORTADORA\n";
        s += "    LEFT JOIN DURNA_MAT.ESTADO EST ON EST.UF = N.UF\n";
        s += "    LEFT JOIN DURNA_MAT.MODALIDADE_TRANSPORTE MT ON MT.ID_MODALIDADE_TRANSPORTE = "
             "N.ID_MODALIDADE_TRANSPORTE\n";
        s += "    LEFT JOIN DURNA_FIS.MODELO_DOCUMENTO_EFD MD ON MD.ID_MODELO_DOCUMENTO_EFD = "
             "N.ID_MODELO_DOCUMENTO_EFD\n";
        s += "    LEFT JOIN DURNA_FIS.MODELO_DOCUMENTO_EFD MDC ON MDC.ID_MODELO_DOCUMENTO_EFD = "
             "CAT.ID_MODELO_DOCUMENTO_EFD\n";
        s += "    LEFT JOIN DURNA_FIS.CONTROLE_TIMBRADO CT ON CT.ID_CONTROLE_TIMBRADO = "
             "N.ID_CONTROLE_TIMBRADO\n";
        s += "    LEFT JOIN DURNA_FIS.V_TIPO_LIGACAO TL ON TL.CODIGO = N.CODIGO_TIPO_LIGACAO\n";
        s += "    LEFT JOIN DURNA_FIS.V_GRUPO_TENSAO GT ON GT.CODIGO = N.CODIGO_GRUPO_TENSAO\n";
        s += "    LEFT JOIN DURNA_FIN.CIDADE CO ON CO.ID_CIDADE = N.ORIGEM_FRETE\n";
        s += "    LEFT JOIN DURNA_FIN.CIDADE CD ON CD.ID_CIDADE = N.DESTINO_FRETE\n";
    }
    s += "   WHERE (N.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)\n";
    s += "     AND N.DATA_LIVRO BETWEEN :DATA_INICIAL AND :DATA_FINAL\n";
    s += "     AND N.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM DURNA.EMPRESAS_PERMITIDAS EP)\n";
    s += "     AND (N.SEQUENCIAL_NOTA_ENTRADA = :CHAVE OR :CHAVE = 0)\n";
    s += "     AND (CAT.UTILIZA_PERMISSAO_USUARIO = 0\n";
    s += "          OR (CAT.UTILIZA_PERMISSAO_USUARIO = 1\n";
    s += "              AND EXISTS (SELECT 1 FROM DURNA_MAT.CATEGORIA_ENTRADA_USUARIO CEU\n";
    s += "                           WHERE CEU.SEQUENCIAL_CATEGORIA_ENTRADA = "
         "CAT.SEQUENCIAL_CATEGORIA_ENTRADA\n";
    s += "                             AND CEU.USUARIO = USER)))\n";
    if (!devolucao) {
        s += "     AND NOT EXISTS (SELECT 1 FROM DURNA_VEN.DEVOLUCAO_CLIENTE DV\n";
        s += "                      WHERE DV.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n";
        s += "     AND N.ORIGEM IN ('M', 'D', 'R', 'F', 'E', 'A')\n";
        s += "     AND N.SITUACAO IN ('F', 'D', 'C', 'R')\n";
    } else {
        s += "     AND N.ORIGEM IN ('M', 'D', 'R', 'F')\n";
        if (enxuto)
            s += "     AND N.SEQUENCIAL_NOTA_ENTRADA IN (SELECT DC.SEQUENCIAL_NOTA_ENTRADA\n"
                 "                                         FROM DURNA_VEN.DEVOLUCAO_CLIENTE DC)\n";
    }
    return s;
}

// One branch of the search; the ordinary notes (devolucao false) and the customer returns differ only in the
// return join, the origins and situations, the state rule and the two return columns. Lean, the branch
// gives only what the footer's aggregate and the situation filter read, over the same rows.
std::string Ramo(bool devolucao, bool enxuto) {
    std::string s;
    if (enxuto)
        s += "  SELECT N.VALOR_TOTAL, N.SITUACAO, N.DATA_BAIXA_DIVERGENCIA\n";
    else
        s += Colunas(devolucao);
    s += From(devolucao, enxuto);
    return s;
}

// The columns the search computes over its branches' rows.
std::string Calculadas() {
    std::string s;
    s += "SELECT X.*,\n";
    s += "       NFE.SITUACAO SITUACAO_NFE,\n";
    s += "       NVL((SELECT COUNT(*) FROM DURNA_NFE.NOTA_FISCAL_CCE CCE\n";
    s += "             WHERE CCE.ID_NOTA_FISCAL = X.ID_NOTA_FISCAL), 0) CCE,\n";
    s += "       SUBSTR(CASE WHEN NVL(NFE.EMITENTE, 1) = 0\n";
    s += "                   THEN DURNA_NFE.DESCRICAO_SITUACAO(NFE.SITUACAO, 'NF')\n";
    s += "                   ELSE DURNA_NFE.DESCRICAO_SITUACAO(X.SITUACAO, 'NE') END, 1, 255) "
         "DESC_SITUACAO,\n";
    s += "       CASE WHEN NVL(NFE.EMITENTE, 1) = 0\n";
    s += "            THEN SUBSTR(DURNA_NFE.DESCRICAO_FORMA_EMISSAO(NVL(NFE.FORMA_EMISSAO, 1)), 1, 255)\n";
    s += "       END DESC_FORMA_EMISSAO,\n";
    s += "       NFE.USUARIO_CRIACAO || ' ' || TO_CHAR(NFE.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI') CRIACAO,\n";
    s += "       NVL(NFE.EMITENTE, 1) EMITENTE,\n";
    s += "       0 SELECAO\n";
    return s;
}

// The search without its outermost select list; lean, its rows hold only the branches' lean columns.
std::string Corpo(bool enxuto = false) {
    std::string s;
    s += " FROM (\n";
    if (enxuto)
        s += "SELECT X.*\n";
    else
        s += Calculadas();
    s += "  FROM (\n";
    s += Ramo(false, enxuto);
    s += "  UNION ALL\n";
    s += Ramo(true, enxuto);
    s += "       ) X\n";
    if (!enxuto) // the NF-e row only feeds computed columns
        s += "  LEFT JOIN DURNA_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = X.ID_NOTA_FISCAL\n";
    s += " WHERE ((:CANCELADA = 'S' AND X.SITUACAO = 'C')\n";
    s += "        OR (:DENEGADA = 'S' AND X.SITUACAO = 'R')\n";
    s += "        OR (:FECHADA = 'S' AND (X.SITUACAO = 'F' OR X.DATA_BAIXA_DIVERGENCIA IS NOT NULL)))\n";
    s += "   AND X.SITUACAO NOT IN ('A', 'D', 'V')\n";
    s += ")";
    return s;
}

} // namespace

const std::string& PesquisaNotas() {
    static const std::string sql = "/*PRG# 6773*/\nSELECT *" + Corpo();
    return sql;
}

const std::string& PesquisaGrid() {
    static const std::string sql = [] {
        std::string cols;
        for (const char* c : kCamposGrid)
            cols += std::string(cols.empty() ? "" : ", ") + c;
        return "/*PRG# 6773*/\nSELECT " + cols + Corpo();
    }();
    return sql;
}

std::string TotaisRodape(const std::string& pesquisa) {
    const std::string agregado =
        "/*PRG# 6773*/\nSELECT COUNT(*) QUANTIDADE, NVL(SUM(VALOR_TOTAL), 0) VALOR_TOTAL";
    // The grid's own search counts over the lean rows of the same joins and filter; a search the person
    // filtered further is counted over its own rows.
    const std::string texto =
        pesquisa.substr(0, pesquisa.find_last_not_of("\r\n") + 1); // as a TStrings gives it
    if (texto == PesquisaGrid())
        return agregado + Corpo(true);
    return agregado + " FROM (\n" + pesquisa + "\n) T";
}

const std::string& AtualizaNota() {
    static const std::string sql =
        "/*PRG# 6773*/ UPDATE DURNA_MAT.NOTA_ENTRADA SET\n"
        "  CODIGO_EMPRESA = :CODIGO_EMPRESA, NOTA_ENTRADA = :NOTA_ENTRADA, SERIE = :SERIE, ESPECIE = "
        ":ESPECIE,\n"
        "  DATA_EMISSAO = :DATA_EMISSAO, DATA_ENTRADA = :DATA_ENTRADA,\n"
        "  USUARIO_BAIXA_DIVERGENCIA = :USUARIO_BAIXA_DIVERGENCIA, DATA_BAIXA_DIVERGENCIA = "
        ":DATA_BAIXA_DIVERGENCIA,\n"
        "  JUSTIFICATIVA_BAIXA_DIVERGEN = :JUSTIFICATIVA_BAIXA_DIVERGEN,\n"
        "  DESPESAS_ACESSORIAS = NVL(:DESPESAS_ACESSORIAS, 0), VALOR_TOTAL = NVL(:VALOR_TOTAL, 0),\n"
        "  DESCONTOS = NVL(:DESCONTOS, 0), TOTAL_PRODUTOS = NVL(:TOTAL_PRODUTOS, 0), VALOR_IPI = "
        "NVL(:VALOR_IPI, 0),\n"
        "  FRETE = NVL(:FRETE, 0), SUBSTITUICAO_ICMS = NVL(:SUBSTITUICAO_ICMS, 0),\n"
        "  VALOR_SERVICO = NVL(:VALOR_SERVICO, 0),\n"
        "  NOTA_SAIDA = :NOTA_SAIDA, ORIGEM = :ORIGEM, SITUACAO = :SITUACAO, CONFERIDA = NVL(:CONFERIDA, "
        "'N'),\n"
        "  CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO,\n"
        "  SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA, DOCUMENTO = :DOCUMENTO,\n"
        "  CODIGO_CLIENTE = DECODE(:CODIGO_CLIENTE, 0, NULL, :CODIGO_CLIENTE),\n"
        "  SEQUENCIAL_TRANSPORTADORA = DECODE(ORIGEM, 'D', SEQUENCIAL_TRANSPORTADORA, "
        ":SEQUENCIAL_TRANSPORTADORA),\n"
        "  CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR, NUMERO_COMPLEMENTO = :NUMERO_COMPLEMENTO,\n"
        "  CODIGO_INDICE = :CODIGO_INDICE, ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL,\n"
        "  ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO,\n"
        "  ESPECIE_VOLUMES = :ESPECIE_VOLUMES, PLACA_VEICULO = :PLACA_VEICULO, PESO_BRUTO = :PESO_BRUTO,\n"
        "  PESO_LIQUIDO = :PESO_LIQUIDO, UF = :UF, UF_DESTINO = :UF_DESTINO, UF_PLACA = :UF_PLACA,\n"
        "  TIPO_FRETE = :TIPO_FRETE,\n"
        "  DATA_BAIXA_AJUSTE = :DATA_BAIXA_AJUSTE, USUARIO_BAIXA_AJUSTE = :USUARIO_BAIXA_AJUSTE,\n"
        "  CHAVE_ACESSO_NFE = :CHAVE_ACESSO_NFE, ID_MODALIDADE_TRANSPORTE = :ID_MODALIDADE_TRANSPORTE,\n"
        "  ID_MODELO_DOCUMENTO_EFD = :ID_MODELO_DOCUMENTO_EFD,\n"
        "  OBSERVACAO_MANUAL_LIVRO = :OBSERVACAO_MANUAL_LIVRO, ID_CONTROLE_TIMBRADO = "
        ":ID_CONTROLE_TIMBRADO,\n"
        "  FORMA_PAGAMENTO = :FORMA_PAGAMENTO, CODIGO_TIPO_LIGACAO = :CODIGO_TIPO_LIGACAO,\n"
        "  CODIGO_GRUPO_TENSAO = :CODIGO_GRUPO_TENSAO, ORIGEM_FRETE = :ORIGEM_FRETE, DESTINO_FRETE = "
        ":DESTINO_FRETE,\n"
        "  BASE_CALCULO_IBS_CBS = :BASE_CALCULO_IBS_CBS, VALOR_DIFERIMENTO_IBS_UF = "
        ":VALOR_DIFERIMENTO_IBS_UF,\n"
        "  VALOR_IBS_UF_DEVOLVIDO = :VALOR_IBS_UF_DEVOLVIDO, VALOR_TOTAL_IBS_UF = :VALOR_TOTAL_IBS_UF,\n"
        "  VALOR_DIFERIMENTO_IBS_MUN = :VALOR_DIFERIMENTO_IBS_MUN, VALOR_IBS_MUN_DEVOLVIDO = "
        ":VALOR_IBS_MUN_DEVOLVIDO,\n"
        "  VALOR_TOTAL_IBS_MUN = :VALOR_TOTAL_IBS_MUN, VALOR_TOTAL_IBS = :VALOR_TOTAL_IBS,\n"
        "  VALOR_TOTAL_PRESUMIDO_IBS = :VALOR_TOTAL_PRESUMIDO_IBS,\n"
        "  VALOR_TOTAL_PRESUMIDO_IBS_SUS = :VALOR_TOTAL_PRESUMIDO_IBS_SUS,\n"
        "  VALOR_DIFERIMENTO_CBS = :VALOR_DIFERIMENTO_CBS, VALOR_CBS_DEVOLVIDO = :VALOR_CBS_DEVOLVIDO,\n"
        "  VALOR_TOTAL_CBS = :VALOR_TOTAL_CBS, VALOR_TOTAL_PRESUMIDO_CBS = :VALOR_TOTAL_PRESUMIDO_CBS,\n"
        "  VALOR_TOTAL_PRESUMIDO_CBS_SUS = :VALOR_TOTAL_PRESUMIDO_CBS_SUS\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA";
    return sql;
}

const std::string& Observacoes() {
    static const std::string sql =
        "/*PRG# 6773*/ SELECT SEQUENCIAL_NOTA_ENTRADA, OBSERVACOES, OBSERVACOES_ADICIONAIS\n"
        "  FROM DURNA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA";
    return sql;
}

const std::string& Empresas() {
    static const std::string sql =
        "/*PRG# 6773*/ SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL "
        "RAZAO_SOCIAL,"
        " CGC\n"
        "  FROM DURNA_FIS.EMPRESA WHERE DURNA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1\n"
        " UNION\n"
        "SELECT 0, '<Todas>', NULL FROM DUAL\n"
        " ORDER BY 2";
    return sql;
}

const std::string& Categoria() {
    static const std::string sql =
        "/*PRG# 6773*/ SELECT ATUALIZA_ESTOQUE_ENTRADA FROM DURNA_MAT.CATEGORIA_NOTA_ENTRADA"
        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA";
    return sql;
}

const std::string& NotaEntradaParametro() {
    static const std::string sql =
        "/*PRG# 6773*/ SELECT MASCARA_NUMERO_DOCUMENTO FROM DURNA_MAT.NOTA_ENTRADA_PARAMETROS"
        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";
    return sql;
}

const std::string& Configuracao() {
    static const std::string sql = "/*PRG# 6773*/ SELECT CODIGO_PAIS_EMPRESA FROM DURNA.CONFIG_DURNA";
    return sql;
}

const std::string& ParametrosNFe() {
    static const std::string sql =
        "/*PRG# 6773*/ SELECT * FROM DURNA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";
    return sql;
}

const std::string& ContaHistorico() {
    static const std::string sql =
        "/*PRG# 6773*/ SELECT COUNT(*) QTDE FROM DURNA_MAT.HISTORICO_ALTERACAO_NF_ENTRADA"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA";
    return sql;
}

const std::string& ArquivoNFe() {
    static const std::string sql =
        "/*PRG# 6773*/ SELECT ARQUIVO_NFE FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL";
    return sql;
}

} // namespace NotasEntradaSQL
