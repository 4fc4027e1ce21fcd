#include "payables/ReciboSQL.h"

#include "platform/rtl/SysUtils.h"

namespace ReciboSQL {

namespace {

constexpr const char* kSelecionados = "SELECT C.NUMERO FROM DURNA.CLAUSULA_IN C WHERE C.CHAVE = 0";

// Creditors of both kinds with their address and bank data.
constexpr const char* kCredores =
    "(SELECT 'F' TIPO_CREDOR, F.CODIGO_FORNECEDOR CODIGO, F.RAZAO_SOCIAL, F.TIPO_PESSOA, F.ENDERECO, F.UF,\n"
    "        F.CIDADE, F.CGC, F.FONE, F.CODIGO_BANCO, NVL2(F.CODIGO_AGENCIA, F.CODIGO_AGENCIA || '-' || "
    "F.DIGITO_AGENCIA, NULL)\n"
    "        AGENCIA, NVL2(F.CONTA_CORRENTE_FORNECEDOR, F.CONTA_CORRENTE_FORNECEDOR || '-' ||\n"
    "        F.DIGITO_CONTA_CORRENTE, NULL) CONTA\n"
    "   FROM DURNA_MAT.FORNECEDOR F\n"
    " UNION ALL\n"
    " SELECT 'C', L.CODIGO_CLIENTE, L.RAZAO_SOCIAL, L.TIPO_PESSOA, L.ENDERECO, L.UF, L.CIDADE, L.CGC, "
    "L.FONE,\n"
    "        NULL, NULL, NULL\n"
    "   FROM DURNA_FIN.CLIENTE L)";

// Payments that settle a title: settlement types marked payable of the kinds B, C and D, from the title's
// own payments and from invoice payments.
constexpr const char* kTiposPagaveis = "TB.PAGAR = 1 AND TB.TIPO IN ('B', 'C', 'D')";
std::string PagamentosPagaveis() {
    return std::string("(SELECT PT.SEQUENCIAL_TITULO_PAGAR, PT.DATA\n"
                       "   FROM DURNA_FIN.PAGAMENTO_TITULO PT\n"
                       "   JOIN DURNA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = PT.CODIGO_TIPO_BAIXA\n"
                       "  WHERE ") +
           kTiposPagaveis +
           "\n UNION ALL\n"
           " SELECT PF.SEQUENCIAL_TITULO_PAGAR, PF.DATA\n"
           "   FROM DURNA_FIN.PAGAMENTO_FATURA PF\n"
           "   JOIN DURNA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = PF.CODIGO_TIPO_BAIXA\n"
           "  WHERE " +
           kTiposPagaveis + ")";
}

// A selected title of the creditor `credor` (a parameter or a column).
std::string TituloDoCredor(const std::string& alias, const std::string& credor) {
    return alias + ".SEQUENCIAL_TITULO_PAGAR IN (" + kSelecionados + ")\n   AND NVL(" + alias +
           ".CODIGO_CLIENTE, " + alias + ".CODIGO_FORNECEDOR) = " + credor;
}

// The selected titles of permitted companies with creditor, company and the charges and deductions due.
std::string Titulos() {
    return "(SELECT B.*,\n"
           "        B.MULTA_DEVIDA + B.MORA_DEVIDA + NVL(B.VALOR_JUROS, 0) ACRESCIMOS,\n"
           "        B.DESCONTO_DEVIDO + NVL(B.ABATIMENTO, 0) + B.DESCONTO_DIARIO_DEVIDO DESCONTOS\n"
           "   FROM (SELECT T.*, C.TIPO_PESSOA TIPO_PESSOA_CREDOR, C.RAZAO_SOCIAL RAZAO_SOCIAL_CREDOR,\n"
           "                C.ENDERECO ENDERECO_CREDOR, C.UF UF_CREDOR, C.CIDADE CIDADE_CREDOR, C.CGC "
           "CNPJ_CREDOR,\n"
           "                C.FONE FONE_CREDOR, C.CODIGO_BANCO BANCO_CREDOR, C.AGENCIA AGENCIA_CREDOR,\n"
           "                C.CONTA CONTA_CREDOR, C.CODIGO CODIGO_CREDOR,\n"
           "                DECODE(C.TIPO_PESSOA, 'J', DURNA.FORMATA_CNPJ(C.CGC), DURNA.FORMATA_CPF(C.CGC)) "
           "CGC_CREDOR,\n"
           "                P.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, P.CIDADE CIDADE_EMPRESA,\n"
           "                CASE WHEN TRUNC(SYSDATE) > TRUNC(T.DATA_VENCIMENTO_ORIGINAL) THEN NVL(T.MULTA, "
           "0)\n"
           "                     ELSE 0 END MULTA_DEVIDA,\n"
           "                GREATEST(TRUNC(SYSDATE) - TRUNC(T.DATA_VENCIMENTO_ORIGINAL), 0) * "
           "NVL(T.MORA_DIARIA, 0)\n"
           "                  MORA_DEVIDA,\n"
           "                CASE WHEN T.VALOR <> DURNA_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR)\n"
           "                     THEN GREATEST(TRUNC(NVL(T.DATA_BAIXA, SYSDATE)) - TRUNC(T.DATA_VENCIMENTO), "
           "0)\n"
           "                          * NVL(T.DESCONTO, 0)\n"
           "                     ELSE 0 END DESCONTO_DEVIDO,\n"
           "                NVL(T.DESCONTO_DIARIO, 0)\n"
           "                  * GREATEST(TRUNC(T.DATA_VENCIMENTO_ORIGINAL) - TRUNC(SYSDATE), 0) "
           "DESCONTO_DIARIO_DEVIDO,\n"
           "                GREATEST(TRUNC(NVL(T.DATA_BAIXA, SYSDATE)) - TRUNC(T.DATA_VENCIMENTO), 0) DIAS\n"
           "           FROM DURNA_FIN.V_TITULO_PAGAR T\n"
           "           JOIN DURNA_FIS.EMPRESA P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
           "           JOIN " +
           std::string(kCredores) +
           " C\n"
           "             ON C.TIPO_CREDOR = CASE WHEN T.CODIGO_CLIENTE IS NULL THEN 'F' ELSE 'C' END\n"
           "            AND C.CODIGO = NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR)\n"
           "          WHERE T.SEQUENCIAL_TITULO_PAGAR IN (" +
           kSelecionados +
           ")\n"
           "            AND T.CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA FROM DURNA.EMPRESAS_PERMITIDAS E)) "
           "B)";
}

// Each payment line of a title: payments, invoice payments, reversals (negative) and the value occurrences.
constexpr const char* kFontes =
    "(SELECT PT.SEQUENCIAL_TITULO_PAGAR, PT.DATA, TB.DESCRICAO TIPO,\n"
    "        NVL2(M.SEQUENCIAL_MOVIMENTO, '(' || M.ESPECIE || ') ' || M.DOCUMENTO, NULL) DOCUMENTO,\n"
    "        PT.VALOR_LIQUIDO VALOR\n"
    "   FROM DURNA_FIN.PAGAMENTO_TITULO PT\n"
    "   LEFT JOIN DURNA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = PT.CODIGO_TIPO_BAIXA\n"
    "   LEFT JOIN DURNA_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO = PT.SEQUENCIAL_MOVIMENTO\n"
    " UNION ALL\n"
    " SELECT PF.SEQUENCIAL_TITULO_PAGAR, PF.DATA, TB.DESCRICAO,\n"
    "        '(' || PF.CODIGO_ESPECIE || ') ' || PF.NUMERO_TITULO, PF.VALOR_LIQUIDO\n"
    "   FROM DURNA_FIN.PAGAMENTO_FATURA PF\n"
    "   LEFT JOIN DURNA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = PF.CODIGO_TIPO_BAIXA\n"
    " UNION ALL\n"
    " SELECT ET.SEQUENCIAL_TITULO_PAGAR, E.DATA, 'Estorno',\n"
    "        NVL2(M.SEQUENCIAL_MOVIMENTO, '(' || M.ESPECIE || ') ' || M.DOCUMENTO, NULL), -ET.VALOR\n"
    "   FROM DURNA_FIN.ESTORNO_PAGAMENTO E\n"
    "   JOIN DURNA_FIN.ESTORNO_PAGAMENTO_TITULO ET ON ET.ID_ESTORNO_PAGAMENTO = E.ID_ESTORNO_PAGAMENTO\n"
    "   LEFT JOIN DURNA_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO = E.ID_MOVIMENTO_GERADO\n"
    " UNION ALL\n"
    " SELECT H.SEQUENCIAL_TITULO_PAGAR, H.DATA, O.DESCRICAO, NULL, TO_NUMBER(H.COMPLEMENTO)\n"
    "   FROM DURNA_FIN.HISTORICO_OCORRENCIA H\n"
    "   JOIN DURNA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
    "  WHERE O.COMPLEMENTO = 1 AND O.TIPO_COMPLEMENTO = 'N' AND O.ATUALIZA_TITULO = 1\n"
    "    AND O.CAMPO_MODIFICACAO = 'A')";

std::string PagamentosDoCredor(const std::string& colunas, const std::string& fim) {
    return "SELECT /*PRG #4043*/ " + colunas + "\n  FROM " + kFontes +
           " X\n  JOIN DURNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = X.SEQUENCIAL_TITULO_PAGAR\n "
           "WHERE " +
           TituloDoCredor("T", ":codigo_fornecedor") +
           "\n   -- the amounts of electronic-payment transactions are not kept here\n"
           "   AND :lista_valor_liquidado = 'N'" +
           fim;
}

} // namespace

std::string DataPorExtenso(const std::string& expr) {
    const auto& nomes = rtl::FormatSettings().LongMonthNames;
    std::string meses;
    for (int m = 0; m < 12; ++m) {
        char numero[3];
        std::snprintf(numero, sizeof numero, "%02d", m + 1);
        meses += std::string(" WHEN '") + numero + "' THEN '" + nomes[static_cast<size_t>(m)] + "'";
    }
    return "TO_CHAR(" + expr + ", 'DD') || ' de ' || CASE TO_CHAR(" + expr + ", 'MM')" + meses +
           " END || ' de ' || TO_CHAR(" + expr + ", 'YYYY')";
}

std::string Empresa(bool formatados) {
    std::string sql = "SELECT /*PRG #4043*/ E.CODIGO_EMPRESA, E.RAZAO_SOCIAL, E.UF,\n"
                      "       E.ENDERECO || ', ' || E.NUMERO \"Filial\",\n"
                      "       E.CIDADE || '-' || E.CEP \"Endereço\",\n"
                      "       E.CIDADE, E.CIDADE || ' - ' || E.UF CIDADE_UF, E.FONE FAX, E.CGC,\n"
                      "       E.INSCRICAO_ESTADUAL";
    if (formatados)
        sql += ",\n       DECODE(E.TIPO_PESSOA, 'J', DURNA.FORMATA_CNPJ(E.CGC), DURNA.FORMATA_CPF(E.CGC))"
               " CGC_FORMATADO,\n"
               "       DURNA.FORMATA_RG_INSCRICAO(E.INSCRICAO_ESTADUAL, E.TIPO_PESSOA, E.UF)"
               " INSCRICAO_ESTADUAL_FORMATADO";
    return sql + "\n  FROM DURNA_FIS.EMPRESA E\n WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

std::string Recibo() {
    const char* credor = "R.CODIGO_CREDOR";
    auto concatena = [credor](const char* f, const char* coluna) {
        return std::string("       DURNA_FIN.PKG_TITULO_PAGAR.") + f + "(" + credor + ", :data) " + coluna +
               ",\n";
    };
    return "SELECT /*PRG #4043*/ " + DataPorExtenso("NVL(:data, SYSDATE)") +
           " ATUAL_EMISSAO,\n"
           "       R.CODIGO_EMPRESA, SUM(DURNA_FIN.VALOR_LIQUIDO_PAGAR(R.SEQUENCIAL_TITULO_PAGAR)) "
           "VALOR_LIQUIDO,\n"
           "       R.TIPO_PESSOA_CREDOR TIPO_PESSOA, R.CODIGO_CREDOR CODIGO_FORNECEDOR,\n"
           "       R.RAZAO_SOCIAL_CREDOR RAZAO_SOCIAL_FORNECEDOR, R.ENDERECO_CREDOR ENDERECO_FORNECEDOR,\n"
           "       R.UF_CREDOR UF, R.CIDADE_CREDOR CIDADE_FORNECEDOR, R.CNPJ_CREDOR CNPJ, R.FONE_CREDOR "
           "FONE,\n"
           "       R.BANCO_CREDOR CODIGO_BANCO, R.AGENCIA_CREDOR CODIGO_AGENCIA,\n"
           "       R.CONTA_CREDOR CONTA_CORRENTE_FORNECEDOR, R.RAZAO_SOCIAL_EMPRESA, R.CIDADE_EMPRESA,\n"
           "       R.CGC_CREDOR CGC, SUM(R.ACRESCIMOS) ACRESCIMOS, SUM(R.DESCONTOS) DESCONTOS,\n" +
           concatena("CONCATENA_NUMERO_TITULO", "NUMERO_TITULO") +
           concatena("CONCATENA_DATA_EMISSAO", "EMISSAO") +
           concatena("CONCATENA_DATA_VENCIMENTO", "VENCIMENTO") +
           concatena("CONCATENA_OBS_TITULO_RECIBO", "OBSERVACAO") +
           "       SUM(R.VALOR) VALOR_TOTAL,\n"
           "       (SELECT SUM(T2.VALOR) FROM DURNA_FIN.TITULO_PAGAR T2 WHERE " +
           TituloDoCredor("T2", "R.CODIGO_CREDOR") +
           ") VALOR_TITULO,\n"
           "       R.BAIXA_LIQUIDADA, 0 SEQUENCIAL_TITULO_PAGAR\n"
           "  FROM (SELECT Q.*, CASE WHEN Q.DATA_BAIXA IS NULL THEN 0 ELSE 1 END BAIXA_LIQUIDADA FROM " +
           Titulos() +
           " Q) R\n"
           " WHERE :LISTA_VALOR_LIQUIDADO = 'N'\n"
           // Layouts C and D receipt the payments of one day; a title paid by invoice that day counts too.
           "   AND (NVL((SELECT CD.IMPRIME_RECIBO_PAGAR FROM DURNA.CONFIG_DURNA CD), ' ')\n"
           "          NOT IN ('LAYOUT_C', 'LAYOUT_D')\n"
           "        OR EXISTS (SELECT 1 FROM " +
           PagamentosPagaveis() +
           " P\n"
           "                    WHERE P.SEQUENCIAL_TITULO_PAGAR = R.SEQUENCIAL_TITULO_PAGAR\n"
           "                      AND TRUNC(P.DATA) = :data))\n"
           " GROUP BY R.CODIGO_EMPRESA, R.TIPO_PESSOA_CREDOR, R.CODIGO_CREDOR, R.RAZAO_SOCIAL_CREDOR,\n"
           "          R.ENDERECO_CREDOR, R.UF_CREDOR, R.CIDADE_CREDOR, R.CNPJ_CREDOR, R.FONE_CREDOR,\n"
           "          R.BANCO_CREDOR, R.AGENCIA_CREDOR, R.CONTA_CREDOR, R.RAZAO_SOCIAL_EMPRESA,\n"
           "          R.CIDADE_EMPRESA, R.CGC_CREDOR, R.BAIXA_LIQUIDADA\n"
           " ORDER BY R.RAZAO_SOCIAL_CREDOR, R.CODIGO_CREDOR, R.CODIGO_EMPRESA, R.BAIXA_LIQUIDADA";
}

std::string ReciboLayoutA() {
    // Each charge and the discount run from the due date to the settlement (or today), and only while the
    // title's value is not what it nets: a title settled for its value on its due date carries none.
    auto devido = [](const char* taxa, const char* coluna) {
        return std::string("R.DIAS_DEVIDOS * NVL(R.") + taxa + ", 0) " + coluna;
    };
    return "SELECT /*PRG #4043*/ R.VALOR, R.NUMERO_TITULO, " + devido("MORA_DIARIA", "MORA_DIARIA") +
           ",\n       " + devido("VALOR_JUROS", "VALOR_JUROS") + ", " + devido("MULTA", "MULTA") +
           ",\n       " + devido("DESCONTO", "DESCONTO") +
           ", R.ABATIMENTO, R.DESCONTO_DIARIO, R.DIAS, R.DATA_VENCIMENTO, R.VALOR_LIQUIDO_TITULO "
           "VALOR_LIQUIDO,\n"
           "       R.TIPO_PESSOA_CREDOR TIPO_PESSOA, R.RAZAO_SOCIAL_CREDOR RAZAO_SOCIAL, R.ENDERECO_CREDOR "
           "ENDERECO,\n"
           "       R.UF_CREDOR UF, R.CIDADE_CREDOR CIDADE, R.CNPJ_CREDOR CNPJ, R.FONE_CREDOR FONE,\n"
           "       R.BANCO_CREDOR CODIGO_BANCO, R.AGENCIA_CREDOR CODIGO_AGENCIA,\n"
           "       R.CONTA_CREDOR CONTA_CORRENTE_FORNECEDOR, R.RAZAO_SOCIAL_EMPRESA, R.CIDADE_EMPRESA,\n"
           "       UPPER(R.CIDADE_EMPRESA) || ', ' || " +
           DataPorExtenso("R.DATA_VENCIMENTO") +
           " DATA_VENCIMENTO_DESC,\n"
           "       'Recebemos de ' || UPPER(R.RAZAO_SOCIAL_EMPRESA) RECEBEMOS_DE, R.CGC_CREDOR CGC,\n"
           "       R.DIAS_DEVIDOS * (NVL(R.MORA_DIARIA, 0) + NVL(R.VALOR_JUROS, 0) + NVL(R.MULTA, 0)) "
           "ACRESCIMOS,\n"
           "       R.DIAS_DEVIDOS * NVL(R.DESCONTO, 0) + NVL(R.ABATIMENTO, 0) + NVL(R.DESCONTO_DIARIO, 0) "
           "DESCONTOS,\n"
           "       R.SEQUENCIAL_TITULO_PAGAR\n"
           "  FROM (SELECT L.*, CASE WHEN L.VALOR <> L.VALOR_LIQUIDO_TITULO THEN L.DIAS ELSE 0 END "
           "DIAS_DEVIDOS\n"
           // The net value: what settled the title, or what it is worth today while open.
           "          FROM (SELECT T.*, CASE WHEN T.DATA_BAIXA IS NULL\n"
           "                       THEN DURNA_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR)\n"
           "                       ELSE DURNA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(T.SEQUENCIAL_TITULO_PAGAR) END "
           "VALOR_LIQUIDO_TITULO\n"
           "                  FROM " +
           Titulos() + " T) L) R\n ORDER BY R.SEQUENCIAL_TITULO_PAGAR";
}

std::string Pagamento() {
    return PagamentosDoCredor("SUM(X.VALOR) VALOR_PAGO", "");
}

std::string FormaPagamento() {
    return PagamentosDoCredor("'Tipo: ' || RPAD(NVL(X.TIPO, ' '), 30) TIPO,\n"
                              "       'Documento: ' || RPAD(NVL(X.DOCUMENTO, ' '), 35) DOCUMENTO,\n"
                              "       'Data: ' || TO_CHAR(X.DATA, 'DD/MM/YYYY') DATA,\n"
                              "       'Valor : ' || TO_CHAR(X.VALOR, 'FM99G999G990D00') VALOR",
                              "\n ORDER BY X.DATA, X.SEQUENCIAL_TITULO_PAGAR");
}

std::string HistoricoPagamento() {
    return "SELECT /*PRG #4044*/ H.DATA_PAGAMENTO, H.DATA_BAIXA, SUM(H.VALOR) OVER () TOTAL_VALOR_LIQUIDO,\n"
           "       H.QTD_BAIXAS,\n"
           "       H.TIPO || CASE WHEN H.CODIGO_TIPO_BAIXA = '29' AND H.FATURA = 0 THEN ''\n"
           "                      ELSE ' Nº ' || H.DOCUMENTO END\n"
           "              || ' do Banco ' || H.CODIGO_BANCO || ' - ' || H.NOME_BANCO\n"
           "              || CASE WHEN H.FATURA = 1 OR H.QTD_BAIXAS > 1\n"
           "                      THEN ' no valor de ' || H.CIFRA || TO_CHAR(H.VALOR, 'FM99G999G990D00') "
           "END\n"
           "         DESCRICAO,\n"
           "       H.SEQUENCIAL_TITULO_PAGAR, 'Título No. ' || H.NUMERO_TITULO || ': ' NUMERO_TITULO, "
           "H.OBSERVACAO\n"
           "  FROM (SELECT X.*,\n"
           "               (SELECT COUNT(1) FROM " +
           PagamentosPagaveis() +
           " Q\n"
           "                 WHERE Q.SEQUENCIAL_TITULO_PAGAR = X.SEQUENCIAL_TITULO_PAGAR) QTD_BAIXAS\n"
           "          FROM (SELECT PT.SEQUENCIAL_TITULO_PAGAR, TRUNC(PT.DATA) DATA_PAGAMENTO, T.DATA_BAIXA,\n"
           "                       PT.VALOR_LIQUIDO VALOR, TB.DESCRICAO TIPO, PT.CODIGO_TIPO_BAIXA,\n"
           "                       M.DOCUMENTO, NVL(B.CODIGO_BANCO, 0) CODIGO_BANCO, B.NOME NOME_BANCO,\n"
           "                       I.CIFRA, T.NUMERO_TITULO, PT.OBSERVACAO, 0 FATURA\n"
           "                  FROM DURNA_FIN.PAGAMENTO_TITULO PT\n"
           "                  JOIN DURNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = "
           "PT.SEQUENCIAL_TITULO_PAGAR\n"
           "                  JOIN DURNA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = PT.CODIGO_TIPO_BAIXA\n"
           "                  LEFT JOIN DURNA_FIN.MOVIMENTO_BANCARIO M\n"
           "                    ON M.SEQUENCIAL_MOVIMENTO = PT.SEQUENCIAL_MOVIMENTO\n"
           "                  LEFT JOIN DURNA_FIN.CONTA_CORRENTE CC ON CC.ID_CONTA_CORRENTE = "
           "M.ID_CONTA_CORRENTE\n"
           "                  LEFT JOIN DURNA_FIN.AGENCIA A ON A.ID_AGENCIA = CC.ID_AGENCIA\n"
           "                  LEFT JOIN DURNA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO\n"
           "                  LEFT JOIN DURNA_FIN.INDICE I ON I.CODIGO_INDICE = PT.CODIGO_INDICE\n"
           "                 WHERE " +
           kTiposPagaveis + " AND TRUNC(PT.DATA) = :Data\n                   AND " +
           TituloDoCredor("T", ":codigo_fornecedor") +
           "\n"
           "                UNION ALL\n"
           "                SELECT PF.SEQUENCIAL_TITULO_PAGAR, TRUNC(PF.DATA), T.DATA_BAIXA, "
           "PF.VALOR_LIQUIDO,\n"
           "                       TB.DESCRICAO, PF.CODIGO_TIPO_BAIXA, PF.NUMERO_TITULO, 0, '', I.CIFRA,\n"
           "                       T.NUMERO_TITULO, PF.OBSERVACAO, 1\n"
           "                  FROM DURNA_FIN.PAGAMENTO_FATURA PF\n"
           "                  JOIN DURNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = "
           "PF.SEQUENCIAL_TITULO_PAGAR\n"
           "                  JOIN DURNA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = PF.CODIGO_TIPO_BAIXA\n"
           "                  LEFT JOIN DURNA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
           "                 WHERE " +
           kTiposPagaveis + " AND TRUNC(PF.DATA) = :Data\n                   AND " +
           TituloDoCredor("T", ":codigo_fornecedor") +
           ") X) H\n"
           " ORDER BY H.SEQUENCIAL_TITULO_PAGAR, H.FATURA, H.DATA_PAGAMENTO";
}

std::string UltimoPagamento() {
    return "SELECT /*PRG #4043*/ MAX(P.DATA) DATA FROM " + PagamentosPagaveis() +
           " P WHERE P.SEQUENCIAL_TITULO_PAGAR = :CHAVE";
}

} // namespace ReciboSQL

namespace {

std::string ListaParametros(size_t chaves) {
    std::string lista;
    for (size_t i = 0; i < chaves; ++i)
        lista += (i ? ", :chave" : ":chave") + std::to_string(i);
    return lista;
}

} // namespace

std::string SolicitacaoChequeSQL(size_t chaves) {
    return "SELECT /*PRG #4043*/ V.*,\n"
           "       V.MORA_DIARIA * TRUNC(SYSDATE - V.DATA_VENCIMENTO) VALOR_MORA,\n"
           "       V.VALOR * V.DESCONTO / 100 VALOR_DESCONTO\n"
           "  FROM DURNA_FIN.V_TITULO_PAGAR V\n"
           " WHERE V.SEQUENCIAL_TITULO_PAGAR IN (" +
           ListaParametros(chaves) +
           ")\n"
           " ORDER BY V.SEQUENCIAL_TITULO_PAGAR";
}

std::string MarcaPedidoChequeSQL(size_t chaves) {
    return "UPDATE /*PRG #4043*/ DURNA_FIN.TITULO_PAGAR SET PEDIDO_CHEQUE = 1\n"
           " WHERE SEQUENCIAL_TITULO_PAGAR IN (" +
           ListaParametros(chaves) + ")";
}
