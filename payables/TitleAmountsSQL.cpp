#include "payables/TitleAmountsSQL.h"

#include "platform/rtl/SysUtils.h"

namespace TitleAmountsSQL {

namespace {

constexpr const char* kFiltro = "/*FILTRO*/";

// Columns of an invoice-payment branch (2 and 3) of the payment history.
std::string Fatura(const std::string& tabela, const std::string& situacao, const std::string& origem,
                   const std::string& condicao) {
    return "SELECT 0 ESTORNO, '" + situacao +
           "' SITUACAO, PF.DATA, PF.DATA_CRIACAO, PF.CODIGO_TIPO_BAIXA,\n"
           "       (SELECT I.CIFRA FROM DURNA_FIN.INDICE I, DURNA.CONFIG_DURNA C WHERE I.CODIGO_INDICE =\n"
           "         CASE WHEN T.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1 THEN C.MOEDA_ESTRANGEIRA1 ELSE "
           "C.MOEDA_NACIONAL "
           "END) CIFRA,\n"
           "       0 BANCO, 0 AGENCIA, '0' CONTA,\n"
           "       NVL((SELECT '(DEV-NF: ' || ND.NUMERO_NOTA_SAIDA || ')' FROM "
           "DURNA_MAT.NOTA_DEVOLUCAO_ABATIMENTO NA\n"
           "              JOIN DURNA_MAT.NOTA_DEVOLUCAO ND ON ND.ID_NOTA_DEVOLUCAO = NA.ID_NOTA_DEVOLUCAO\n"
           "             WHERE NA.ID_PAGAMENTO_FATURA = PF." +
           (tabela == "DURNA_GER.PAGAMENTO_FATURA_WF" ? std::string("ID_PAGAMENTO_FATURA_WF")
                                                      : std::string("ID_PAGAMENTO_FATURA")) +
           " FETCH FIRST 1 ROWS ONLY),\n"
           "           '(' || PF.CODIGO_ESPECIE || ') ' || PF.NUMERO_TITULO) DOCUMENTO,\n"
           "       NVL(PF.ACRESCIMO, 0) ACRESCIMOS, NVL(PF.DESCONTO, 0) DESCONTOS, PF.VALOR_LIQUIDO, "
           "PF.VALOR_BRUTO,\n"
           "       T.DESCONTO_DIARIO, '' CONCILIADO, CAST(NULL AS NUMBER) VALOR_COTACAO, PF.OBSERVACAO,\n"
           "       PF.USUARIO_CRIACAO USUARIO, " +
           origem + " descricao_origem_lancamento\n  FROM " + tabela +
           " PF\n  JOIN DURNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR\n"
           " WHERE PF.SEQUENCIAL_TITULO_PAGAR = :sequencial" +
           condicao;
}

// A reversal branch (4 and 5): the reversed or the generated movement.
std::string Estorno(int flag, const std::string& movimento) {
    return "SELECT " + std::to_string(flag) + " ESTORNO, 'Aprovado' SITUACAO, " +
           (flag == 0 ? "MB.DATA" : "E.DATA") + " DATA, " +
           (flag == 0 ? "MB.DATA_CRIACAO" : "E.DATA_CRIACAO") +
           " DATA_CRIACAO, CAST(NULL AS VARCHAR2(5)) CODIGO_TIPO_BAIXA,\n"
           "       (SELECT I.CIFRA FROM DURNA_FIN.INDICE I, DURNA.CONFIG_DURNA C WHERE I.CODIGO_INDICE = "
           "C.MOEDA_NACIONAL) CIFRA,\n"
           "       NVL(A.CODIGO_BANCO, 0) BANCO, NVL(A.CODIGO_AGENCIA, 0) AGENCIA, NVL(C.NUMERO_CONTA, '0') "
           "CONTA,\n"
           "       '(' || MB.ESPECIE || ') ' || MB.DOCUMENTO DOCUMENTO, 0 ACRESCIMOS, 0 DESCONTOS,\n"
           "       ET.VALOR VALOR_LIQUIDO, ET.VALOR VALOR_BRUTO, T.DESCONTO_DIARIO,\n"
           "       DECODE(MB.SITUACAO, 'C', '*', '') CONCILIADO, CAST(NULL AS NUMBER) VALOR_COTACAO,\n"
           "       CAST(NULL AS VARCHAR2(200)) OBSERVACAO, " +
           (flag == 0 ? "MB.USUARIO_CRIACAO" : "E.USUARIO_CRIACAO") +
           " USUARIO, 'Pagar' descricao_origem_lancamento\n"
           "  FROM DURNA_FIN.ESTORNO_PAGAMENTO E\n"
           "  JOIN DURNA_FIN.ESTORNO_PAGAMENTO_TITULO ET ON ET.ID_ESTORNO_PAGAMENTO = "
           "E.ID_ESTORNO_PAGAMENTO\n"
           "  JOIN DURNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = ET.SEQUENCIAL_TITULO_PAGAR\n"
           "  LEFT JOIN DURNA_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO = E." +
           movimento +
           "\n  LEFT JOIN DURNA_FIN.CONTA_CORRENTE C ON C.ID_CONTA_CORRENTE = MB.ID_CONTA_CORRENTE\n"
           "  LEFT JOIN DURNA_FIN.AGENCIA A ON A.ID_AGENCIA = C.ID_AGENCIA\n"
           " WHERE ET.SEQUENCIAL_TITULO_PAGAR = :sequencial";
}

} // namespace

const std::string& ValorAtualizado() {
    static const std::string sql = "SELECT /*PRG #4044*/ DURNA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO("
                                   ":sequencial_titulo_pagar, TRUNC(SYSDATE)) valor_atualizado FROM DUAL";
    return sql;
}

const std::string& Cotacao() {
    static const std::string sql =
        "SELECT /*PRG #4044*/ DECODE(:ORIGEM, 'T', :VALOR, DURNA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE)) "
        "VALOR_CAMBIO,\n       DURNA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE) COTACAO_HOJE\n  FROM DUAL";
    return sql;
}

namespace {

// The currency of the title's n-th payment in a currency other than the national one, by movement order.
std::string MoedaInternacional(int n, const std::string& coluna) {
    return "(SELECT " + coluna +
           " FROM (SELECT P.MOEDA_PAGAMENTO, ROW_NUMBER() OVER (ORDER BY P.SEQUENCIAL_MOVIMENTO) N\n"
           "                 FROM DURNA_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = "
           ":sequencial_titulo_pagar\n"
           "                  AND P.MOEDA_PAGAMENTO <> C.MOEDA_NACIONAL) X\n"
           "         LEFT JOIN DURNA_FIN.INDICE I ON I.CODIGO_INDICE = X.MOEDA_PAGAMENTO WHERE X.N = " +
           std::to_string(n) + ")";
}

} // namespace

const std::string& ConfigDurna() {
    static const std::string sql =
        "SELECT /*PRG #4044*/ C.CONTA_MOEDA_INTERNACIONAL,\n       " +
        MoedaInternacional(1, "X.MOEDA_PAGAMENTO") + " MOEDA_INTERNACIONAL1,\n       " +
        MoedaInternacional(2, "X.MOEDA_PAGAMENTO") + " MOEDA_INTERNACIONAL2\n  FROM DURNA.CONFIG_DURNA C";
    return sql;
}

const std::string& CifrasResumo() {
    static const std::string sql =
        "SELECT /*PRG #4044*/ (SELECT I.CIFRA FROM DURNA_FIN.INDICE I WHERE I.CODIGO_INDICE = "
        "C.MOEDA_NACIONAL)"
        " cifra_nacional,\n"
        "       (SELECT I.CIFRA FROM DURNA_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1)"
        " cifra_estrangeira1,\n"
        "       C.CONTA_MOEDA_INTERNACIONAL,\n       " +
        MoedaInternacional(1, "I.CIFRA") + " cifra_internacional1,\n       " +
        MoedaInternacional(2, "I.CIFRA") + " cifra_internacional2\n  FROM DURNA.CONFIG_DURNA C";
    return sql;
}

const std::string& CotacaoDia() {
    static const std::string sql = "SELECT /*PRG #4044*/ TO_CHAR(TRUNC(SYSDATE), 'DD/MM/YYYY') || ' - ' ||"
                                   " TO_CHAR(DURNA_FIN.VALOR_INDICE(:CODIGO_INDICE, TRUNC(SYSDATE)), "
                                   "'FM9990D000') COTACAO_DIA FROM DUAL";
    return sql;
}

const std::string& Baixa() {
    static const std::string sql =
        "SELECT /*PRG #4044*/ B.*,\n"
        "       (SELECT CASE WHEN T.CODIGO_INDICE <> C.MOEDA_NACIONAL THEN\n"
        "                 ROUND(T.VALOR - "
        "DURNA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE,"
        " T.CODIGO_INDICE), 2)\n"
        "                 * DURNA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)\n"
        "               ELSE DURNA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) END\n"
        "          FROM DURNA_FIN.TITULO_PAGAR T, DURNA.CONFIG_DURNA C WHERE T.SEQUENCIAL_TITULO_PAGAR = "
        ":sequencial)"
        " VALOR_ABERTO,\n"
        "       SUM(CASE WHEN B.SITUACAO = 'Aprovado' THEN B.VALOR_LIQUIDO ELSE 0 END) OVER () "
        "VALOR_LIQUIDADO\n"
        "  FROM (\n"
        "SELECT 0 ESTORNO, 'Aprovado' SITUACAO, pagamento_titulo.DATA, pagamento_titulo.DATA_CRIACAO,"
        " pagamento_titulo.CODIGO_TIPO_BAIXA,\n"
        "       I.CIFRA, NVL(A.CODIGO_BANCO, 0) BANCO, NVL(A.CODIGO_AGENCIA, 0) AGENCIA,"
        " NVL(C.NUMERO_CONTA, '0') CONTA,\n"
        "       '(' || MB.ESPECIE || ') ' || MB.DOCUMENTO DOCUMENTO,\n"
        "       NVL(pagamento_titulo.ACRESCIMO1, 0) + NVL(pagamento_titulo.ACRESCIMO2, 0) ACRESCIMOS,\n"
        "       NVL(pagamento_titulo.DESCONTO1, 0) + NVL(pagamento_titulo.DESCONTO2, 0) DESCONTOS,\n"
        "       pagamento_titulo.VALOR_LIQUIDO, pagamento_titulo.VALOR_BRUTO, T.DESCONTO_DIARIO,\n"
        "       DECODE(MB.SITUACAO, 'C', '*', '') CONCILIADO, pagamento_titulo.VALOR_COTACAO,"
        " pagamento_titulo.OBSERVACAO,\n"
        "       pagamento_titulo.USUARIO_CRIACAO USUARIO, 'Pagar' descricao_origem_lancamento\n"
        "  FROM DURNA_FIN.PAGAMENTO_TITULO pagamento_titulo\n"
        "  JOIN DURNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = "
        "pagamento_titulo.SEQUENCIAL_TITULO_PAGAR\n"
        "  LEFT JOIN DURNA_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO = "
        "pagamento_titulo.SEQUENCIAL_MOVIMENTO\n"
        "  LEFT JOIN DURNA_FIN.CONTA_CORRENTE C ON C.ID_CONTA_CORRENTE = MB.ID_CONTA_CORRENTE\n"
        "  LEFT JOIN DURNA_FIN.AGENCIA A ON A.ID_AGENCIA = C.ID_AGENCIA\n"
        "  LEFT JOIN DURNA_FIN.INDICE I ON I.CODIGO_INDICE = pagamento_titulo.MOEDA_PAGAMENTO\n"
        " WHERE pagamento_titulo.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
        "   " +
        std::string(kFiltro) + "\nUNION ALL\n" +
        Fatura("DURNA_FIN.PAGAMENTO_FATURA", "Aprovado",
               "DECODE(PF.ORIGEM_LANCAMENTO, 'LTR', 'Receber', 'Pagar')", "") +
        "\nUNION ALL\n" +
        Fatura("DURNA_GER.PAGAMENTO_FATURA_WF", "Aguardando Aprovação", "'Pagar'", " AND PF.SITUACAO = 'P'") +
        "\nUNION ALL\n" + Estorno(0, "ID_MOVIMENTO_ESTORNADO") + "\nUNION ALL\n" +
        Estorno(1, "ID_MOVIMENTO_GERADO") + "\n) B\n ORDER BY B.DATA, B.DATA_CRIACAO";
    return sql;
}

std::string BaixaSemModalidade(const std::string& sqlBaixa) {
    return rtl::StringReplace(sqlBaixa, kFiltro, "AND pagamento_titulo.id_titulo_pagar_modalidade is null",
                              {rtl::rfReplaceAll});
}

const std::string& Resumo() {
    // Payments count in their own currency; invoice payments in the title's, national unless the title is in
    // the first foreign currency.
    static const std::string sql =
        "SELECT /*PRG #4044*/ C.CONTA_MOEDA_INTERNACIONAL,\n"
        "       NVL(SUM(CASE WHEN P.MOEDA = C.MOEDA_NACIONAL THEN P.VALOR_LIQUIDO END), 0) "
        "VALOR_LIQUIDADO_N,\n"
        "       NVL(SUM(CASE WHEN P.MOEDA = CASE WHEN NVL(C.CONTA_MOEDA_INTERNACIONAL, 0) = 0\n"
        "                    THEN DECODE(NVL(C.MOEDA_ESTRANGEIRA1, 0), 0, :moeda_internacional1, "
        "C.MOEDA_ESTRANGEIRA1)\n"
        "                    ELSE :moeda_internacional1 END THEN P.VALOR_LIQUIDO END), 0) "
        "VALOR_LIQUIDADO1_E,\n"
        "       NVL(SUM(CASE WHEN P.MOEDA = CASE WHEN NVL(C.CONTA_MOEDA_INTERNACIONAL, 0) = 0\n"
        "                    THEN DECODE(NVL(C.MOEDA_ESTRANGEIRA2, 0), 0, :moeda_internacional2, "
        "C.MOEDA_ESTRANGEIRA2)\n"
        "                    ELSE :moeda_internacional2 END THEN P.VALOR_LIQUIDO END), 0) "
        "VALOR_LIQUIDADO2_E\n"
        "  FROM DURNA.CONFIG_DURNA C,\n"
        "       (SELECT PT.MOEDA_PAGAMENTO MOEDA, PT.VALOR_LIQUIDO FROM DURNA_FIN.PAGAMENTO_TITULO PT\n"
        "         WHERE PT.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
        "        UNION ALL\n"
        "        SELECT CASE WHEN T.CODIGO_INDICE = C2.MOEDA_ESTRANGEIRA1 THEN T.CODIGO_INDICE ELSE "
        "C2.MOEDA_NACIONAL "
        "END,\n"
        "               PF.VALOR_LIQUIDO\n"
        "          FROM DURNA_FIN.PAGAMENTO_FATURA PF\n"
        "          JOIN DURNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR\n"
        "          CROSS JOIN DURNA.CONFIG_DURNA C2\n"
        "         WHERE PF.SEQUENCIAL_TITULO_PAGAR = :sequencial) P\n"
        " GROUP BY C.CONTA_MOEDA_INTERNACIONAL";
    return sql;
}

namespace {

// The note columns every branch of the title's notes shows.
std::string ColunasNota(const std::string& pago, const std::string& adiantamento, const std::string& ordem) {
    return "SELECT N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,\n"
           "       CN.SEQUENCIAL_CATEGORIA_ENTRADA || ' - ' || CN.DESCRICAO DESC_CATEGORIA, N.VALOR_TOTAL,\n "
           "      " +
           pago + " VALOR_PAGO, " + adiantamento + " ADIANTAMENTO, " + ordem +
           " ORDEM_COMPRA, N.SEQUENCIAL_NOTA_ENTRADA\n"
           "  FROM DURNA_MAT.NOTA_ENTRADA N\n"
           "  LEFT JOIN DURNA_MAT.CATEGORIA_NOTA_ENTRADA CN"
           " ON CN.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n";
}

const char* const kOrdens =
    "SUBSTR(DURNA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(N.SEQUENCIAL_NOTA_ENTRADA), 1, 250)";
const char* const kNaoPecuaria = "NOT EXISTS (SELECT 1 FROM DURNA_PEC.ACERTO_FORMA_PAGAMENTO AF"
                                 " WHERE AF.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR)";

} // namespace

const std::string& NotaEntrada() {
    static const std::string sql =
        "SELECT /*PRG #4044*/ X.* FROM (\n" +
        ColunasNota("N.VALOR_TOTAL",
                    "CASE WHEN T.ORIGEM = 'A' AND NOT EXISTS (SELECT 1 FROM DURNA_MAT.VENCIMENTOS_NOTA V2"
                    " WHERE V2.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) THEN T.VALOR ELSE 0 END",
                    kOrdens) +
        "  JOIN DURNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
        " WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
        "   AND NOT EXISTS (SELECT 1 FROM DURNA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA ="
        " N.SEQUENCIAL_NOTA_ENTRADA)\n   AND " +
        kNaoPecuaria + "\nUNION ALL\n" +
        ColunasNota(
            "VN.VALOR_PAGO",
            "NVL((SELECT SUM(V3.VALOR_PAGO) FROM DURNA_MAT.VENCIMENTOS_NOTA V3 JOIN DURNA_FIN.TITULO_PAGAR TA"
            " ON TA.SEQUENCIAL_TITULO_PAGAR = V3.SEQUENCIAL_TITULO_PAGAR WHERE V3.SEQUENCIAL_NOTA_ENTRADA ="
            " N.SEQUENCIAL_NOTA_ENTRADA AND TA.ORIGEM = 'A'), 0)",
            kOrdens) +
        "  JOIN DURNA_MAT.VENCIMENTOS_NOTA VN ON VN.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
        " WHERE VN.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND " +
        kNaoPecuaria + "\nUNION ALL\n" +
        ColunasNota("N.VALOR_TOTAL", "A.VALOR_ADIANTAMENTO",
                    "A.ID_ORDEM_COMPRA_GADO || ' - ' || TO_CHAR(A.DATA, 'DD/MM/YYYY')") +
        "  JOIN DURNA_PEC.ACERTO_NOTA_FISCAL AN ON AN.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
        "  JOIN DURNA_PEC.ACERTO A ON A.ID_ACERTO = AN.ID_ACERTO\n"
        "  JOIN DURNA_PEC.ACERTO_FORMA_PAGAMENTO AF ON AF.ID_ACERTO = A.ID_ACERTO\n"
        " WHERE AF.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR) X";
    return sql;
}

const std::string& TipoBaixa() {
    static const std::string sql =
        "SELECT /*PRG #4044*/ PA.SEQUENCIAL_TITULO_PAGAR CHAVE, T.NUMERO_TITULO, F.RAZAO_SOCIAL, "
        "T.DATA_BAIXA,"
        " PA.VALOR_PAGO\n"
        "  FROM DURNA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA\n"
        "  JOIN DURNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PA.SEQUENCIAL_TITULO_PAGAR\n"
        "  LEFT JOIN DURNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
        " WHERE PA.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE";
    return sql;
}

// Each source is a row of the advance (CHAVE) with what it compensated and reimbursed; all but the
// settlements count only for an advance with a commitment's cost row that is not a trip advance.
const std::string& Total() {
    static const std::string sql =
        "SELECT /*PRG #4044*/ T.VALOR VALOR_ADIANTAMENTO, NVL(SUM(X.COMPENSADO), 0) T_COMPENSADO,\n"
        "       NVL(SUM(X.RESARCIDO), 0) T_RESARCIDO,\n"
        "       T.VALOR - NVL(SUM(X.COMPENSADO), 0) - NVL(SUM(X.RESARCIDO), 0) SALDO\n"
        "  FROM DURNA_FIN.TITULO_PAGAR T\n"
        "  LEFT JOIN (SELECT AF.SEQUENCIAL_TITULO_PAGAR CHAVE, 0 COMPENSADO,\n"
        "                    TR.VALOR - "
        "DURNA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER,\n"
        "                                                                        TRUNC(SYSDATE)) RESARCIDO,\n"
        "                    0 LIVRE\n"
        "               FROM DURNA_FIN.ADIANTAMENTO_FORNECEDOR AF\n"
        "               JOIN DURNA_FIN.ADIANTAMENTO_RESARCIMENTO AR\n"
        "                 ON AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR\n"
        "               JOIN DURNA_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = "
        "AR.SEQUENCIAL_TITULO_RECEBER\n"
        "              WHERE AF.SEQUENCIAL_TITULO_PAGAR = :CHAVE\n"
        "             UNION ALL\n"
        "             SELECT V.SEQUENCIAL_TITULO_PAGAR, NVL(V.VALOR_PAGO, 0), 0, 0\n"
        "               FROM DURNA_MAT.VENCIMENTOS_NOTA V\n"
        "              WHERE V.SEQUENCIAL_TITULO_PAGAR = :CHAVE\n"
        "             UNION ALL\n"
        "             SELECT H.SEQUENCIAL_TITULO_PAGAR,\n"
        "                    A.VALOR - NVL((SELECT SUM(V.VALOR_PAGO) FROM DURNA_MAT.VENCIMENTOS_NOTA V\n"
        "                                    WHERE V.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR), "
        "0),\n"
        "                    0, 0\n"
        "               FROM DURNA_FIN.HISTORICO_OCORRENCIA H\n"
        "               JOIN DURNA_FIN.TITULO_PAGAR A ON A.SEQUENCIAL_TITULO_PAGAR = "
        "H.SEQUENCIAL_TITULO_PAGAR\n"
        "               JOIN DURNA_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = A.CODIGO_EMPRESA\n"
        "                AND P.OCORRENCIA_ADIANTAMENTO = H.ID_OCORRENCIA_PAGAR\n"
        "              WHERE H.SEQUENCIAL_TITULO_PAGAR = :CHAVE\n"
        "             UNION ALL\n"
        "             SELECT A.SEQUENCIAL_TITULO_PAGAR, LEAST(NVL(N.VALOR_TOTAL, 0), A.VALOR), 0, 0\n"
        "               FROM DURNA_FIN.TITULO_PAGAR A\n"
        "               JOIN DURNA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = "
        "A.SEQUENCIAL_NOTA_ENTRADA\n"
        "              WHERE A.SEQUENCIAL_TITULO_PAGAR = :CHAVE\n"
        "                AND NOT EXISTS (SELECT 1 FROM DURNA_MAT.VENCIMENTOS_NOTA V\n"
        "                                 WHERE V.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR)\n"
        "             UNION ALL\n"
        "             SELECT PA.SEQUENCIAL_TITULO_ADIANTAMENTO, NVL(PA.VALOR_PAGO, 0), 0, 1\n"
        "               FROM DURNA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA\n"
        "              WHERE PA.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE) X\n"
        "    ON X.CHAVE = T.SEQUENCIAL_TITULO_PAGAR\n"
        "   AND (X.LIVRE = 1\n"
        "        OR (EXISTS (SELECT 1 FROM DURNA_FIN.CUSTO_TITULO_PAGAR C\n"
        "                      JOIN DURNA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO\n"
        "                     WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
        "            AND NOT EXISTS (SELECT 1 FROM DURNA_VEN.ADIANTAMENTO_VIAGEM AV\n"
        "                             WHERE AV.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)))\n"
        " WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE\n"
        "   AND T.ORIGEM = 'A'\n"
        "   AND NVL(T.SITUACAO_APROVACAO, 'N') <> 'R'\n"
        " GROUP BY T.VALOR";
    return sql;
}

const std::string& TitulosAdiantamento() {
    static const std::string sql =
        "SELECT /*PRG #4044*/ A.SEQUENCIAL_TITULO_PAGAR CHAVE, A.NUMERO_TITULO, A.VALOR, A.DATA_BAIXA,"
        " A.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, PA.VALOR_PAGO,\n"
        "       SUM(PA.VALOR_PAGO) OVER () TOTAL_PAGO\n"
        "  FROM DURNA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA\n"
        "  JOIN DURNA_FIN.TITULO_PAGAR A ON A.SEQUENCIAL_TITULO_PAGAR = PA.SEQUENCIAL_TITULO_ADIANTAMENTO\n"
        "  LEFT JOIN DURNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR\n"
        " WHERE PA.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar";
    return sql;
}

const std::string& Conversao() {
    static const std::string sql =
        "SELECT /*PRG #4044*/ NVL(MIN(SEQUENCIAL_CONVERSAO), 0) SEQUENCIAL_CONVERSAO FROM "
        "DURNA_FIN.ITEM_CONVERSAO_PAGAR\n"
        " WHERE SEQUENCIAL_TITULO_ORIGEM = :sequencial_titulo_pagar OR SEQUENCIAL_TITULO_DESTINO = "
        ":sequencial_titulo_pagar";
    return sql;
}

namespace {

std::string ConversaoTitulos(const char* lado, const char* valor, bool distintos) {
    return std::string("SELECT /*PRG #4044*/ ") + (distintos ? "DISTINCT " : "") +
           "T.SEQUENCIAL_TITULO_PAGAR CHAVE, F.RAZAO_SOCIAL, T.DATA_EMISSAO, T.DATA_VENCIMENTO, " + valor +
           " VALOR,\n       T.CODIGO_EMPRESA_LOCAL, T.CODIGO_EMPRESA, T.NUMERO_TITULO, "
           "CV.SEQUENCIAL_CONVERSAO,"
           " CV.DATA, CV.VALOR VALOR_CONVERSAO, E.CODIGO_ESPECIE\n"
           "  FROM DURNA_FIN.TITULO_PAGAR T\n"
           "  JOIN DURNA_FIN.ITEM_CONVERSAO_PAGAR IC ON IC." +
           lado +
           " = T.SEQUENCIAL_TITULO_PAGAR\n"
           "  JOIN DURNA_FIN.CONVERSAO_TITULO_PAGAR CV ON CV.SEQUENCIAL_CONVERSAO = IC.SEQUENCIAL_CONVERSAO\n"
           "   AND CV.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
           "  LEFT JOIN DURNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = "
           "T.SEQUENCIAL_ESPECIE_TITULO\n"
           "  LEFT JOIN DURNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
           " WHERE IC.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO";
}

} // namespace

const std::string& ConversaoOrigem() {
    static const std::string sql = ConversaoTitulos("SEQUENCIAL_TITULO_ORIGEM", "IC.VALOR", false);
    return sql;
}

const std::string& ConversaoDestino() {
    static const std::string sql = ConversaoTitulos("SEQUENCIAL_TITULO_DESTINO", "T.VALOR", true);
    return sql;
}

} // namespace TitleAmountsSQL
