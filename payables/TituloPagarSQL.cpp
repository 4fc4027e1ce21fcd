#include "payables/TituloPagarSQL.h"

namespace TituloPagarSQL {

namespace {

// One optional block on one line: the operator rewrite of the search works line by line.
std::string Bloco(const std::string& nome, const std::string& condicao) {
    std::string inativa;
    for (size_t i = 0; i < condicao.size(); ++i) {
        inativa += condicao[i];
        if (condicao[i] == ':' && (i + 1 >= condicao.size() || condicao[i + 1] != ':') &&
            (i == 0 || condicao[i - 1] != ':'))
            inativa += ':';
    }
    return "   /*" + nome + "(R) " + inativa + " " + nome + "(R)*/\n";
}

// The blocks every branch carries; the outer query adds those of OV's columns.
std::string BlocosComuns() {
    std::string s;
    s += Bloco("CRITERIO-A", "AND T.DATA_BAIXA IS NULL");
    s += Bloco("CRITERIO-B", "AND T.DATA_VENCIMENTO >= :HOJE");
    s += Bloco("CRITERIO-C", "AND T.DATA_VENCIMENTO < :HOJE");
    s += Bloco("CRITERIO-D", "AND T.DATA_BAIXA > TO_DATE('01/01/1500', 'DD/MM/YYYY')");
    s += Bloco("CRITERIO-F", "AND (T.DATA_VENCIMENTO >= :HOJE OR T.DATA_BAIXA IS NOT NULL)");
    s += Bloco("CRITERIO-U", "AND T.USUARIO_CRIACAO = :USUARIO");
    s += Bloco("CRITERIO-U2",
               "AND EXISTS (SELECT 1 FROM DURNA_FIN.ESPECIE_TITULO_USUARIO EU WHERE"
               " EU.ID_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND EU.USUARIO = UPPER(:USUARIO))");
    s += Bloco("CRITERIO-E", "AND T.CODIGO_EMPRESA = :EMPRESA");
    s += Bloco("CRITERIO-R",
               "AND T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM DURNA_FIN.ITEM_PAGAMENTO_ELETRONICO IPE"
               " WHERE IPE.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND IPE.RETORNO IS NULL)");
    s += Bloco("CRITERIO-00", "AND T.NUMERO_TITULO = :NUMERO_TITULO");
    s += Bloco("CRITERIO-01", "AND T.SEQUENCIAL_TITULO_PAGAR = :CHAVE");
    s += Bloco("CRITERIO-02", "AND E.CODIGO_ESPECIE = :CODIGO_ESPECIE");
    s += Bloco("CRITERIO-03", "AND T.NUMERO_TITULO_BANCO = :NUMERO_TITULO_BANCO");
    s += Bloco("CRITERIO-04", "AND F.RAZAO_SOCIAL = :FAVORECIDO");
    s += Bloco("CRITERIO-05", "AND F.NOME_FANTASIA = :NOME_FANTASIA");
    s += Bloco("CRITERIO-06", "AND T.DATA_EMISSAO = :DATA_EMISSAO");
    s += Bloco("CRITERIO-07", "AND T.DATA_VENCIMENTO = :DATA_VENCIMENTO");
    s += Bloco("CRITERIO-08", "AND T.DATA_BAIXA = :DATA_BAIXA");
    s += Bloco("CRITERIO-09", "AND T.VALOR = :VALOR");
    s += Bloco("CRITERIO-10", "AND T.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR");
    return s;
}

const char* const kPermitidas = "(SELECT EP.CODIGO_EMPRESA FROM DURNA.EMPRESAS_PERMITIDAS EP)";

// One branch of OV: the sales orders of the titles linked to the note directly (no due-date rows) or
// through the note's due dates.
std::string RamoOV(bool vencimentos) {
    std::string s;
    s += "      SELECT DISTINCT T.SEQUENCIAL_TITULO_PAGAR, OVE.ID_ORDEM_VENDA, "
         "OVE.NUMERO_REFERENCIA_FRIGORIFICO,\n";
    s += "             OVE.NUMERO_REFERENCIA_CLIENTE\n";
    s += "        FROM DURNA_FIN.TITULO_PAGAR T\n";
    if (vencimentos) {
        s += "        JOIN DURNA_MAT.VENCIMENTOS_NOTA VN ON VN.SEQUENCIAL_TITULO_PAGAR = "
             "T.SEQUENCIAL_TITULO_PAGAR\n";
        s += "        JOIN DURNA_MAT.NOTA_ENTRADA_INVOICE NEI ON NEI.SEQUENCIAL_NOTA_ENTRADA = "
             "VN.SEQUENCIAL_NOTA_ENTRADA\n";
    } else {
        s += "        JOIN DURNA_MAT.NOTA_ENTRADA_INVOICE NEI ON NEI.SEQUENCIAL_NOTA_ENTRADA = "
             "T.SEQUENCIAL_NOTA_ENTRADA\n";
    }
    s += "        JOIN DURNA_VEN.INVOICE INV ON INV.ID_INVOICE = NEI.ID_INVOICE\n";
    s += "        JOIN DURNA_VEN.ORDEM_VENDA OVE ON OVE.ID_ORDEM_VENDA = INV.ID_ORDEM_VENDA\n";
    s += "        LEFT JOIN DURNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = "
         "T.SEQUENCIAL_ESPECIE_TITULO\n";
    s += "        LEFT JOIN DURNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n";
    s += std::string("       WHERE T.CODIGO_EMPRESA IN ") + kPermitidas + "\n";
    if (!vencimentos)
        s += "         AND NOT EXISTS (SELECT 1 FROM DURNA_MAT.VENCIMENTOS_NOTA VN\n"
             "                          WHERE VN.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n";
    s += BlocosComuns();
    return s;
}

// The rate that turns a foreign title's value into the national currency: the exchange contract's for a
// contract title that has one, else today's.
const char* const kCambio = "CASE WHEN T.ORIGEM = 'T' AND CC.VALOR_CAMBIO IS NOT NULL THEN CC.VALOR_CAMBIO"
                            " ELSE DURNA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE) END";
const char* const kEstrangeira = "T.CODIGO_INDICE <> (SELECT CD.MOEDA_NACIONAL FROM DURNA.CONFIG_DURNA CD)";
const char* const kLiquidado =
    "ROUND(DURNA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE), 2)";

// The one value of a payment column over the title's payments, or the word for several.
std::string Pagamentos(const std::string& valor, const std::string& diversos, const std::string& alias) {
    return "       (SELECT CASE WHEN COUNT(DISTINCT " + valor + ") > 1 THEN '" + diversos + "'\n" +
           "               ELSE NVL(TO_CHAR(MAX(" + valor + ")), '0') END\n" +
           "          FROM DURNA_FIN.PAGAMENTO_TITULO PT\n" +
           "          LEFT JOIN DURNA_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO = "
           "PT.SEQUENCIAL_MOVIMENTO\n" +
           "          LEFT JOIN DURNA_FIN.CONTA_CORRENTE CCO ON CCO.ID_CONTA_CORRENTE = "
           "MB.ID_CONTA_CORRENTE\n" +
           "          LEFT JOIN DURNA_FIN.AGENCIA AG ON AG.ID_AGENCIA = CCO.ID_AGENCIA\n" +
           "         WHERE PT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) " + alias + ",\n";
}

// User and time of the newest approval row of a type.
std::string Aprovacao(const std::string& tipo, const std::string& usuario, const std::string& data) {
    std::string newest = "(SELECT MAX(A2.DATA) FROM DURNA_FIN.TITULO_PAGAR_APROVACAO A2"
                         " WHERE A2.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A2.TIPO = '" +
                         tipo + "')";
    return "       (SELECT MAX(A.USUARIO) FROM DURNA_FIN.TITULO_PAGAR_APROVACAO A WHERE "
           "A.SEQUENCIAL_TITULO_PAGAR ="
           " T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = '" +
           tipo + "' AND A.DATA = " + newest + ") " + usuario + ",\n" + "       TO_CHAR(" + newest +
           ", 'DD/MM/YYYY HH24:MI:SS') " + data + ",\n";
}

std::string Contagem(const std::string& tipo, const std::string& alias) {
    return "       (SELECT COUNT(*) FROM DURNA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR ="
           " T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = '" +
           tipo + "') " + alias + ",\n";
}

std::string Texto() {
    std::string s;
    s += "SELECT /*PRG #4043*/ T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_OBJETO_CUSTO, T.CODIGO_EMPENHO, "
         "T.CODIGO_FORNECEDOR,\n";
    s += "       T.DATA_EMISSAO, T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO, T.VALOR, T.NUMERO_TITULO, "
         "T.MULTA,\n";
    s += "       T.MORA_DIARIA, T.DESCONTO, T.DATA_DESCONTO, T.DATA_BAIXA, T.VALOR_PAGO, "
         "T.SEQUENCIAL_ESPECIE_TITULO,\n";
    s += "       T.ORIGEM, T.JUSTIFICATIVA, T.USUARIO_BAIXA, T.ABATIMENTO, T.DESPESAS, T.CODIGO_EMPRESA,\n";
    s += "       T.CODIGO_INDICE, T.NUMERO_TITULO_BANCO, T.CODIGO_TIPO_BAIXA, T.NUMERO_RECNO_DATAFLEX,\n";
    s += "       T.CODIGO_USUARIO, T.CODIGO_BANCO, T.DESCONTO_DIARIO, T.SEQUENCIAL_NOTA_ENTRADA, "
         "T.JUROS_MULTA,\n";
    s += "       T.JUROS_MORA, T.FINALIDADE_CHEQUE, T.OBSERVACAO, T.FINALIDADE_TITULO, "
         "T.CODIGO_REPRESENTANTE,\n";
    s +=
        "       T.CODIGO_CLIENTE, T.PEDIDO_CHEQUE, T.CODIGO_BANCO_FORNECEDOR, T.CODIGO_AGENCIA_FORNECEDOR,\n";
    s += "       T.DIGITO_AGENCIA_FORNECEDOR, T.CONTA_CORRENTE_FORNECEDOR, T.DIGITO_CONTA_FORNECEDOR, "
         "T.NOSSO_NUMERO,\n";
    s += "       T.ANO_NOSSO_NUMERO, T.STATUS_PAGFOR, T.DATA_BAIXA_PAGFOR, T.CARTEIRA, T.VALOR_DOCUMENTO,\n";
    s += "       T.FATOR_VENCIMENTO, T.MODALIDADE_PAGAMENTO, T.CAMPO_LIVRE, T.FINALIDADE_DOC, "
         "T.DIGITO_CODIGO_BARRA,\n";
    s += "       T.TIPO_DOCUMENTO, T.USUARIO_APROVACAO_PAGTO, T.DATA_APROVACAO_PAGTO, T.INSTRUCAO, "
         "T.ID_CONTRATO,\n";
    s += "       T.VALOR_JUROS, T.SITUACAO_APROVACAO, T.DOCUMENTO, T.USUARIO_CRIACAO, "
         "T.CODIGO_EMPRESA_LOCAL,\n";
    s +=
        "       T.TIPO_CONTA, T.USUARIO_REDIRECIONAMENTO, T.DATA_INTEGRACAO, T.DATA_ENVIO, T.DATA_CRIACAO,\n";
    s += "       T.RAZAO_SOCIAL_FAVORECIDO, T.TIPO_PESSOA_FAVORECIDO, T.CNPJ_CPF_FAVORECIDO, "
         "T.VALOR_CARTEIRA,\n";
    s += "       T.EXCLUIR_FLUXO_CAIXA, T.DATA_REDIRECIONAMENTO, T.TAXA_BOLETO, T.TIPO_DESCONTO,\n";
    s += "       T.DATA_FECHAMENTO_CAMBIO, T.VALOR_FECHAMENTO_CAMBIO, T.COMPRA_GADO_APROVADA, "
         "T.ID_INTEGRACAO_CONTABIL,\n";
    s += "       T.ID_BOLETIM_OCORRENCIA_DEV, T.ID_BOLETIM_OCORRENCIA_GNRE, "
         "T.SEQUENCIAL_TRIBUTACAO_ENTRADA,\n";
    s += "       T.CODIGO_FAVORECIDO, T.ID_CTE_VIAGEM, T.TITULO_ICMS_FRETE, T.ID_ADIANTAMENTO_FORNECEDOR,\n";
    s += "       T.PAGAMENTO_ANTECIPADO_LIBERADO, T.SEQUENCIAL_ROMANEIO,\n";
    s += std::string("       CASE WHEN ") + kEstrangeira + " THEN T.VALOR * " + kCambio + "\n";
    s += "            ELSE T.VALOR END VALOR_TITULO,\n";
    s += "       E.CODIGO_ESPECIE, F.RAZAO_SOCIAL FAVORECIDO, I.MASCARA, I.CIFRA, I.DESCRICAO "
         "DESCRICAO_INDICE,\n";
    s += "       TO_CHAR(:HOJE, 'DD/MM/YYYY') || ' - ' ||\n";
    s += "       TO_CHAR(DURNA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE), 'FM9990D000') COTACAO_DIA,\n";
    s += "       DURNA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) "
         "VALOR_LIQUIDO,\n";
    s += std::string("       CASE WHEN ") + kEstrangeira + "\n";
    s += std::string("            THEN (T.VALOR - ") + kLiquidado +
         ") * DURNA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)\n";
    s += "            ELSE DURNA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) END "
         "VALOR_ATUALIZADO,\n";
    s += std::string("       CASE WHEN ") + kEstrangeira + " THEN T.VALOR - " + kLiquidado + "\n";
    s += "            ELSE DURNA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) /\n";
    s += "                 DURNA_FIN.VALOR_INDICE((SELECT CD.MOEDA_ESTRANGEIRA1 FROM DURNA.CONFIG_DURNA CD), "
         ":HOJE)\n";
    s += "       END VALOR_ATUALIZADO_DOLAR,\n";
    s += std::string("       ") + kLiquidado + " VALOR_LIQUIDO_DOLAR,\n";
    s += "       DURNA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) VALOR_ABERTO,\n";
    s += "       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN L.CGC ELSE F.CGC END CGC_FORNECEDOR,\n";
    s += "       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN L.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END "
         "RAZAO_SOCIAL_FORNECEDOR,\n";
    s += "       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN L.TIPO_PESSOA ELSE F.TIPO_PESSOA END "
         "TIPO_PESSOA_FORNECEDOR,\n";
    s += "       NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) CODIGO_CLIENTE_FORNECEDOR,\n";
    s += Aprovacao("V", "USUARIO_VISTO", "DATA_VISTO");
    s += Aprovacao("A", "USUARIO_APROVACAO", "DATA_APROVACAO");
    s += "       F.CODIGO_BANCO CODIGO_BANCO_F, F.CODIGO_AGENCIA CODIGO_AGENCIA_F, F.DIGITO_AGENCIA "
         "DIGITO_AGENCIA_F,\n";
    s += "       F.CONTA_CORRENTE_FORNECEDOR CONTA_CORRENTE_F, F.DIGITO_CONTA_CORRENTE "
         "DIGITO_CONTA_CORRENTE_F,\n";
    s += "       F.NOME_FANTASIA NOME_FANTASIA_FORNECEDOR, FAVORECIDO.RAZAO_SOCIAL RAZAO_FAVORECIDO,\n";
    s += "       P.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, LC.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL,\n";
    s += "       E.DESCRICAO DESCRICAO_ESPECIE_TITULO, B.NOME NOME_BANCO,\n";
    s += "       DECODE(T.SITUACAO_APROVACAO, 'N', 'Pendente', 'V', 'Vistado', 'A', 'Aprovado', 'R', 'Não "
         "Aprovado')"
         " SITUACAO,\n";
    s += "       CASE WHEN T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM "
         "DURNA_FIN.ITEM_PAGAMENTO_ELETRONICO IPE\n";
    s += "                  WHERE IPE.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND IPE.RETORNO IS "
         "NULL)\n";
    s += "            THEN 1 ELSE 0 END RETORNO,\n";
    s += Contagem("A", "EXISTE_APROVACAO");
    s += Contagem("V", "EXISTE_VISTO");
    s += "       TO_CHAR(T.DATA_REDIRECIONAMENTO, 'DD/MM/YYYY HH24:MI:SS') DATA_HORA_REDIRECIONAMENTO,\n";
    s += "       DECODE(T.TIPO_DESCONTO, 'P', '%', 'V', '$') DESC_TIPO_DESCONTO,\n";
    s += "       (SELECT CASE WHEN COUNT(DISTINCT M.DESCRICAO_MODALIDADE) > 1 THEN 'DIVERSAS'\n";
    s += "               ELSE MAX(M.DESCRICAO_MODALIDADE) END\n";
    s += "          FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE M\n";
    s += "         WHERE M.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) "
         "DESCRICAO_MODALIDADE_PAGAMENTO,\n";
    s += Pagamentos("AG.CODIGO_BANCO", "DIVERSOS", "CODIGO_BANCO_PAGAMENTO");
    s += Pagamentos("AG.CODIGO_AGENCIA", "DIVERSAS", "CODIGO_AGENCIA_PAGAMENTO");
    s += Pagamentos("CCO.NUMERO_CONTA", "DIVERSAS", "NUMERO_CONTA_PAGAMENTO");
    s += Pagamentos("'(' || MB.ESPECIE || ') ' || MB.DOCUMENTO", "DIVERSOS", "DOCUMENTO_PAGAMENTO");
    s += "       (SELECT COUNT(*) FROM DURNA_FIN.CONTRATO_CAMBIO X\n";
    s += "         WHERE X.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) CONTRATO_CAMBIO,\n";
    s += std::string("       ") + kCambio + " VALOR_CAMBIO,\n";
    s += "       DURNA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE) COTACAO_HOJE,\n";
    s += "       T.VALOR VALOR_TOTAL,\n";
    s += "       :ABERTO P_ABERTO, :VENCIDO P_VENCIDO, :LIQUIDADO P_LIQUIDADO, :CHAVE P_CHAVE, :HOJE "
         "P_HOJE,\n";
    s += "       :USUARIO USUARIO, :EMPRESA P_EMPRESA, :NUMERO_TITULO P_NUMERO_TITULO,\n";
    s += "       :CODIGO_ESPECIE P_CODIGO_ESPECIE, :NUMERO_TITULO_BANCO P_NUMERO_TITULO_BANCO,\n";
    s += "       :FAVORECIDO P_FAVORECIDO, :NOME_FANTASIA P_NOME_FANTASIA, :DATA_EMISSAO P_DATA_EMISSAO,\n";
    s += "       :DATA_VENCIMENTO P_DATA_VENCIMENTO, :DATA_BAIXA P_DATA_BAIXA, :VALOR P_VALOR,\n";
    s += "       :RETORNO_PAGFOR P_RETORNO_PAGFOR, :NUMERO_ORDEM_VENDA P_NUMERO_ORDEM_VENDA,\n";
    s += "       :NUMERO_REFERENCIA_FRIGORIFICO P_NUMERO_REF_FRIGORIFICO,\n";
    s += "       :NUMERO_REFERENCIA_CLIENTE P_NUMERO_REFERENCIA_CLIENTE,\n";
    s += "       OV.NUMERO_ORDEM_VENDA, OV.NUMERO_REFERENCIA_FRIGORIFICO, OV.NUMERO_REFERENCIA_CLIENTE,\n";
    s += "       NVL(CCE.CNPJ_CPF, NVL(F_FAV_CCE.CGC, FAVORECIDO.CGC)) CGC_FAVORECIDO,\n";
    s += "       FAVORECIDO.CODIGO_BANCO || '-' || BFAV.NOME BANCO_FAV,\n";
    s += "       FAVORECIDO.CODIGO_AGENCIA || '-' || FAVORECIDO.DIGITO_AGENCIA CODIGO_AGENCIA_FAV,\n";
    s += "       FAVORECIDO.CONTA_CORRENTE_FORNECEDOR || '-' || FAVORECIDO.DIGITO_CONTA_CORRENTE "
         "CONTA_CORRENTE_FAV,\n";
    s += "       NVL(CCE.TIPO_PESSOA, NVL(F_FAV_CCE.TIPO_PESSOA, FAVORECIDO.TIPO_PESSOA)) "
         "TIPO_PESSOA_FAVORECIDO_CCE,\n";
    s += "       NVL(CCE.CODIGO_BANCO, NVL(F_FAV_CCE.CODIGO_BANCO, FAVORECIDO.CODIGO_BANCO)) "
         "CODIGO_BANCO_FAVORECIDO_CCE,\n";
    s += "       NVL(CCE.CONTA_CORRENTE, NVL(F_FAV_CCE.CONTA_CORRENTE_FORNECEDOR, "
         "FAVORECIDO.CONTA_CORRENTE_FORNECEDOR))"
         " CONTA_FAVORECIDO_CCE,\n";
    s +=
        "       NVL(CCE.DIGITO_CONTA, NVL(F_FAV_CCE.DIGITO_CONTA_CORRENTE, FAVORECIDO.DIGITO_CONTA_CORRENTE))"
        " DIGITO_CONTA_FAVORECIDO_CCE,\n";
    s += "       NVL(CCE.CODIGO_AGENCIA, NVL(F_FAV_CCE.CODIGO_AGENCIA, FAVORECIDO.CODIGO_AGENCIA)) "
         "AGENCIA_FAVORECIDO_CCE,\n";
    s += "       NVL(CCE.DIGITO_AGENCIA, NVL(F_FAV_CCE.DIGITO_AGENCIA, FAVORECIDO.DIGITO_AGENCIA)) "
         "DIGITO_AGENCIA_CCE,\n";
    s += "       T.OBSERVACAO_PAGFOR, T.ID_CONTA_CORRENTE_ENTIDADE, T.ID_CONTRATO_CAMBIO, T.ID_ORDEM_VENDA\n";
    s += "  FROM DURNA_FIN.TITULO_PAGAR T\n";
    s += "  JOIN DURNA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n";
    s += "  JOIN DURNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n";
    s += "  LEFT JOIN DURNA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO\n";
    s += "  LEFT JOIN DURNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n";
    s +=
        "  LEFT JOIN DURNA_MAT.FORNECEDOR FAVORECIDO ON FAVORECIDO.CODIGO_FORNECEDOR = T.CODIGO_FAVORECIDO\n";
    s += "  LEFT JOIN DURNA_FIN.CLIENTE L ON L.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n";
    s += "  JOIN DURNA_FIS.EMPRESA P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n";
    s += "  JOIN DURNA_FIS.EMPRESA LC ON LC.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL\n";
    s += "  LEFT JOIN DURNA_FIN.CONTRATO_CAMBIO CC ON CC.ID_CONTRATO_CAMBIO = T.ID_CONTRATO_CAMBIO\n";
    s += "  LEFT JOIN DURNA_FIN.CONTA_CORRENTE_ENTIDADE CCE\n";
    s += "         ON CCE.ID_CONTA_CORRENTE_ENTIDADE = T.ID_CONTA_CORRENTE_ENTIDADE\n";
    s += "  LEFT JOIN DURNA_MAT.FORNECEDOR F_FAV_CCE ON F_FAV_CCE.CODIGO_FORNECEDOR =\n";
    s += "         (SELECT MIN(FE.CODIGO_FORNECEDOR) FROM DURNA_MAT.FORNECEDOR FE\n";
    s += "           WHERE FE.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO)\n";
    s += "  LEFT JOIN DURNA_FIN.BANCO BFAV ON BFAV.CODIGO_BANCO = FAVORECIDO.CODIGO_BANCO\n";
    s += "  LEFT JOIN (SELECT X.SEQUENCIAL_TITULO_PAGAR,\n";
    s += "                    SUBSTR(LISTAGG(X.ID_ORDEM_VENDA, ', ') WITHIN GROUP (ORDER BY "
         "X.ID_ORDEM_VENDA), 1, 100)"
         " NUMERO_ORDEM_VENDA,\n";
    s += "                    SUBSTR(LISTAGG(X.NUMERO_REFERENCIA_FRIGORIFICO, ', ') WITHIN GROUP (ORDER BY"
         " X.ID_ORDEM_VENDA), 1, 4000) NUMERO_REFERENCIA_FRIGORIFICO,\n";
    s += "                    SUBSTR(LISTAGG(X.NUMERO_REFERENCIA_CLIENTE, ', ') WITHIN GROUP (ORDER BY"
         " X.ID_ORDEM_VENDA), 1, 100) NUMERO_REFERENCIA_CLIENTE\n";
    s += "               FROM (\n";
    s += RamoOV(false);
    s += "      UNION\n";
    s += RamoOV(true);
    s += "                    ) X\n";
    s += "              GROUP BY X.SEQUENCIAL_TITULO_PAGAR) OV ON OV.SEQUENCIAL_TITULO_PAGAR = "
         "T.SEQUENCIAL_TITULO_PAGAR\n";
    s += std::string(" WHERE T.CODIGO_EMPRESA IN ") + kPermitidas + "\n";
    s += std::string("   AND T.CODIGO_EMPRESA_LOCAL IN ") + kPermitidas + "\n";
    s += BlocosComuns();
    s += Bloco("CRITERIO-11", "AND OV.NUMERO_ORDEM_VENDA = :NUMERO_ORDEM_VENDA");
    s += Bloco("CRITERIO-12", "AND OV.NUMERO_REFERENCIA_FRIGORIFICO = :NUMERO_REFERENCIA_FRIGORIFICO");
    s += Bloco("CRITERIO-13", "AND OV.NUMERO_REFERENCIA_CLIENTE = :NUMERO_REFERENCIA_CLIENTE");
    return s;
}

// The columns UpdateSQL1 writes, in order; the update leaves out the key and those set once at creation.
const char* const kColunas[] = {"SEQUENCIAL_TITULO_PAGAR",
                                "CODIGO_EMPENHO",
                                "CODIGO_FORNECEDOR",
                                "DATA_EMISSAO",
                                "DATA_VENCIMENTO_ORIGINAL",
                                "DATA_VENCIMENTO",
                                "VALOR",
                                "NUMERO_TITULO",
                                "MULTA",
                                "MORA_DIARIA",
                                "DESCONTO",
                                "DATA_DESCONTO",
                                "SEQUENCIAL_ESPECIE_TITULO",
                                "ORIGEM",
                                "ABATIMENTO",
                                "DESPESAS",
                                "CODIGO_EMPRESA",
                                "CODIGO_INDICE",
                                "NUMERO_TITULO_BANCO",
                                "CODIGO_OBJETO_CUSTO",
                                "CODIGO_BANCO",
                                "DESCONTO_DIARIO",
                                "JUROS_MULTA",
                                "JUROS_MORA",
                                "CODIGO_USUARIO",
                                "ID_CONTRATO",
                                "VALOR_JUROS",
                                "OBSERVACAO",
                                "USUARIO_CRIACAO",
                                "CODIGO_EMPRESA_LOCAL",
                                "MODALIDADE_PAGAMENTO",
                                "CAMPO_LIVRE",
                                "CODIGO_BANCO_FORNECEDOR",
                                "CODIGO_AGENCIA_FORNECEDOR",
                                "DIGITO_AGENCIA_FORNECEDOR",
                                "CONTA_CORRENTE_FORNECEDOR",
                                "DIGITO_CONTA_FORNECEDOR",
                                "TIPO_DOCUMENTO",
                                "FINALIDADE_DOC",
                                "TIPO_CONTA",
                                "INSTRUCAO",
                                "CARTEIRA",
                                "FATOR_VENCIMENTO",
                                "DIGITO_CODIGO_BARRA",
                                "NOSSO_NUMERO",
                                "RAZAO_SOCIAL_FAVORECIDO",
                                "TIPO_PESSOA_FAVORECIDO",
                                "CNPJ_CPF_FAVORECIDO",
                                "VALOR_DOCUMENTO",
                                "VALOR_CARTEIRA",
                                "DOCUMENTO",
                                "TAXA_BOLETO",
                                "TIPO_DESCONTO",
                                "SEQUENCIAL_NOTA_ENTRADA",
                                "DATA_FECHAMENTO_CAMBIO",
                                "VALOR_FECHAMENTO_CAMBIO",
                                "COMPRA_GADO_APROVADA",
                                "ID_BOLETIM_OCORRENCIA_DEV",
                                "ID_BOLETIM_OCORRENCIA_GNRE",
                                "SEQUENCIAL_TRIBUTACAO_ENTRADA",
                                "CODIGO_FAVORECIDO",
                                "ID_CTE_VIAGEM",
                                "ID_ADIANTAMENTO_FORNECEDOR",
                                "SEQUENCIAL_ROMANEIO",
                                "OBSERVACAO_PAGFOR",
                                "ID_CONTA_CORRENTE_ENTIDADE",
                                "ID_CONTRATO_CAMBIO",
                                "ID_ORDEM_VENDA"};

bool NaAtualizacao(const std::string& c) {
    return c != "SEQUENCIAL_TITULO_PAGAR" && c != "CODIGO_USUARIO" && c != "SEQUENCIAL_NOTA_ENTRADA" &&
           c != "ID_ADIANTAMENTO_FORNECEDOR" && c != "SEQUENCIAL_ROMANEIO";
}

// The value written for a column: dates to the day, empty charges as 0, an empty bank number as ".".
std::string Valor(const std::string& c, bool insere) {
    const std::string p = ":" + c;
    if (c == "DATA_EMISSAO" || c == "DATA_VENCIMENTO_ORIGINAL" || c == "DATA_VENCIMENTO" ||
        c == "DATA_DESCONTO")
        return "TRUNC(" + p + ")";
    if (c == "MULTA" || c == "MORA_DIARIA" || c == "ABATIMENTO" || c == "DESPESAS" ||
        c == "DESCONTO_DIARIO" || c == "JUROS_MULTA" || c == "JUROS_MORA" || c == "VALOR_JUROS" ||
        (insere && c == "VALOR_DOCUMENTO") || (!insere && c == "VALOR_FECHAMENTO_CAMBIO"))
        return "NVL(" + p + ", 0)";
    if (c == "NUMERO_TITULO_BANCO")
        return "NVL(" + p + ", '.')";
    return p;
}

std::string Insere() {
    std::string colunas, valores;
    for (const char* c : kColunas) {
        colunas += std::string(colunas.empty() ? "" : ",\n    ") + c;
        valores += std::string(valores.empty() ? "" : ",\n    ") + Valor(c, true);
    }
    return "INSERT /*PRG #4043*/ INTO DURNA_FIN.TITULO_PAGAR (\n    " + colunas + ")\nVALUES (\n    " +
           valores + ")";
}

std::string Atualiza() {
    std::string sets;
    for (const char* c : kColunas)
        if (NaAtualizacao(c))
            sets += std::string(sets.empty() ? "" : ",\n       ") + c + " = " + Valor(c, false);
    return "UPDATE /*PRG #4043*/ DURNA_FIN.TITULO_PAGAR\n   SET " + sets +
           "\n WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR";
}

} // namespace

const std::string& TituloPagar() {
    static const std::string s = Texto();
    return s;
}

const std::vector<std::string>& Blocos() {
    static const std::vector<std::string> b = {
        "CRITERIO-00", "CRITERIO-01", "CRITERIO-02", "CRITERIO-03", "CRITERIO-04", "CRITERIO-05",
        "CRITERIO-06", "CRITERIO-07", "CRITERIO-08", "CRITERIO-09", "CRITERIO-10", "CRITERIO-11",
        "CRITERIO-12", "CRITERIO-13", "CRITERIO-A",  "CRITERIO-B",  "CRITERIO-C",  "CRITERIO-D",
        "CRITERIO-E",  "CRITERIO-U",  "CRITERIO-U2", "CRITERIO-R",  "CRITERIO-F"};
    return b;
}

const std::string& InsereTitulo() {
    static const std::string s = Insere();
    return s;
}

const std::string& AtualizaTitulo() {
    static const std::string s = Atualiza();
    return s;
}

const std::string& ExcluiTitulo() {
    static const std::string s = "DELETE /*PRG #4043*/ FROM DURNA_FIN.TITULO_PAGAR\n"
                                 " WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR";
    return s;
}

const std::string& Empresas() {
    static const std::string s =
        "SELECT /*PRG #4043*/ CODIGO_EMPRESA, RAZAO_SOCIAL FROM (\n"
        "  SELECT E.CODIGO_EMPRESA,\n"
        "         '(' || TO_CHAR(E.CODIGO_EMPRESA, 'FM09') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL\n"
        "    FROM DURNA_FIS.EMPRESA E\n"
        "   WHERE DURNA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
        "  UNION ALL\n"
        "  SELECT 0, '<Todas>' FROM DUAL)\n"
        " ORDER BY RAZAO_SOCIAL";
    return s;
}

const std::string& BloqueiaAlteracaoTitulo() {
    static const std::string s = "SELECT /*PRG #4043*/ ALTERA_TITULO_PAGAR FROM DURNA_FIN.PARAMETROS\n"
                                 " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";
    return s;
}

const std::string& Ocorrencias() {
    static const std::string s =
        "SELECT /*PRG #4043*/ NVL(SUM(TO_NUMBER(H.COMPLEMENTO)), 0) ABATIMENTO\n"
        "  FROM DURNA_FIN.HISTORICO_OCORRENCIA H\n"
        "  JOIN DURNA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
        " WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
        "   AND O.TIPO_COMPLEMENTO = 'N' AND O.CAMPO_MODIFICACAO = 'A' AND O.TIPO_MODIFICACAO = 'A'\n"
        "   AND O.ATUALIZA_TITULO = 1";
    return s;
}

const std::string& ValidaEmpresa() {
    static const std::string s = "SELECT /*PRG #4043*/ CODIGO_EMPRESA FROM DURNA.EMPRESAS_PERMITIDAS\n"
                                 " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";
    return s;
}

const std::string& EspeciePadrao() {
    static const std::string s =
        "SELECT /*PRG #4043*/ SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE FROM (\n"
        " SELECT 1 ORDEM, E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE FROM DURNA_FIN.ESPECIE_TITULO E\n"
        "  WHERE E.CODIGO_ESPECIE = 'DUP'\n"
        " UNION ALL\n"
        " SELECT 2, E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE FROM DURNA_FIN.ESPECIE_TITULO E\n"
        "  WHERE E.CODIGO_ESPECIE = 'TIT'\n"
        " UNION ALL\n"
        " SELECT 3, E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE FROM DURNA_FIN.ESPECIE_TITULO E\n"
        "  WHERE E.CODIGO_ESPECIE NOT IN ('DUP', 'TIT')) X\n"
        " WHERE EXISTS (SELECT 1 FROM DURNA_FIN.ESPECIE_TITULO_USUARIO U\n"
        "                WHERE U.ID_ESPECIE_TITULO = X.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = :USUARIO)\n"
        " ORDER BY ORDEM, CODIGO_ESPECIE";
    return s;
}

const std::string& DescricaoTitulo() {
    static const std::string s = "SELECT DURNA_FIN.DESCRICAO_TITULO(:T) FROM DUAL";
    return s;
}

const std::string& MatriculaDaEmpresa() {
    static const std::string s = "SELECT /*PRG #4043*/ COUNT(*) FROM DURNA_ACAD.MATRICULA M\n"
                                 "  JOIN DURNA_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE\n"
                                 "  JOIN DURNA_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO\n"
                                 " WHERE M.ID_MATRICULA = :MATRICULA AND C.CODIGO_EMPRESA = :EMPRESA\n"
                                 "   AND M.ID_PESSOA_CONTRATANTE IS NOT NULL";
    return s;
}

const std::string& SituacaoFornecedor() {
    static const std::string s = "SELECT /*PRG #4043*/ SITUACAO, ID_ENTIDADE FROM DURNA_MAT.FORNECEDOR\n"
                                 " WHERE CODIGO_FORNECEDOR = :F";
    return s;
}

const std::string& ContratoDoFornecedor() {
    static const std::string s =
        "SELECT /*PRG #4043*/ COUNT(*) FROM DURNA_FIN.CONTRATO C\n"
        "  JOIN DURNA_FIN.TIPO_CONTRATO T ON T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO\n"
        " WHERE C.ID_CONTRATO = :CONTRATO AND T.TIPO IN ('FO', 'DP', 'CG')\n"
        "   AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = :FORNECEDOR)";
    return s;
}

const std::string& EspecieDoUsuario() {
    static const std::string s = "SELECT /*PRG #4043*/ COUNT(*) FROM DURNA_FIN.ESPECIE_TITULO_USUARIO\n"
                                 " WHERE ID_ESPECIE_TITULO = :ESPECIE AND USUARIO = :USUARIO";
    return s;
}

const std::string& ContaDoFavorecido() {
    static const std::string s =
        "SELECT /*PRG #4043*/ MIN(CCE.ID_CONTA_CORRENTE_ENTIDADE) FROM "
        "DURNA_FIN.CONTA_CORRENTE_ENTIDADE CCE\n"
        " WHERE CCE.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM DURNA_MAT.FORNECEDOR F\n"
        "                           WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR)\n"
        "   AND CCE.ID_ENTIDADE_FAVORECIDO = (SELECT F.ID_ENTIDADE FROM DURNA_MAT.FORNECEDOR F\n"
        "                                      WHERE F.CODIGO_FORNECEDOR = :FAVORECIDO)";
    return s;
}

const std::string& TituloAprovado() {
    static const std::string s = "SELECT /*PRG #4043*/ COUNT(*) FROM DURNA_FIN.TITULO_PAGAR T\n"
                                 "  JOIN DURNA_FIN.ESPECIE_TITULO E\n"
                                 "    ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
                                 " WHERE T.SEQUENCIAL_TITULO_PAGAR = :T AND T.SITUACAO_APROVACAO = 'A'\n"
                                 "   AND E.NECESSITA_APROVACAO = 1";
    return s;
}

const std::string& SituacaoGravada() {
    static const std::string s =
        "SELECT /*PRG #4043*/ SITUACAO_APROVACAO, DATA_VENCIMENTO,\n"
        "       DECODE(SITUACAO_APROVACAO, 'N', 'Pendente', 'V', 'Vistado', 'A', 'Aprovado',\n"
        "              'R', 'Não Aprovado') SITUACAO\n"
        "  FROM DURNA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T";
    return s;
}

const std::string& Aprovacoes() {
    static const std::string s = "SELECT /*PRG #4043*/ COUNT(*) FROM DURNA_FIN.TITULO_PAGAR_APROVACAO\n"
                                 " WHERE SEQUENCIAL_TITULO_PAGAR = :T AND TIPO = :TIPO";
    return s;
}

const std::string& RegistraLog() {
    static const std::string s = "BEGIN\n"
                                 "  INSERT INTO DURNA.LOG_DURNA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
                                 "    VALUES (USER, SYSDATE, :form, :action, :log);\n"
                                 "  COMMIT;\n"
                                 "END;";
    return s;
}

} // namespace TituloPagarSQL
