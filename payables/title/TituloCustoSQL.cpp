/*
 * Holds the SQL for a title's cost rows: reading, writing and totalling them, and checking and
 * listing the codes a row may use. The functions build their text from unificado: false links
 * codes to cost objects through EMPENHO_CONTA, true through CONTA_CONTABIL and its linked cost
 * objects. The flags also change which parameters the text contains, so the caller has to fill
 * those of the branch it asked for. The counting checks return one row, with N at 0 when nothing
 * matches.
 */
#include "payables/title/TituloCustoSQL.h"

namespace TituloCustoSQL {

namespace {

// The account belongs to the company or to a company of which it is a branch.
constexpr const char* kDaEmpresa =
    "   AND (CC.CODIGO_EMPRESA = :codigo_empresa\n"
    "        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM DURNA_FIS.FILIAL F\n"
    "                                  WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))\n";
// The cost object `coluna` is one the user's employee row grants.
std::string DoUsuario(const std::string& coluna) {
    // Begins with AND, so it can only follow an existing WHERE, and coluna must be a column of the
    // enclosing query. USER is the user of the database session, so the result depends on who is
    // connected. A null cost object never passes the IN.
    return "   AND " + coluna +
           " IN (SELECT OCF.CODIGO_OBJETO_CUSTO FROM DURNA_GER.OBJETO_CUSTO_FUNCIONARIO OCF\n"
           "       JOIN DURNA_RH.FUNCIONARIO FU ON FU.ID_FUNCIONARIO = OCF.ID_FUNCIONARIO\n"
           "      WHERE FU.USERNAME = USER)\n";
}

} // namespace

// The join to EMPENHO is inner, so a cost appears only when its code exists there; cost object and
// history are optional. The CASE keeps the description of a missing cost object null, where
// Oracle's concatenation alone would give empty parentheses.
const char* const Custos =
    R"(SELECT /*PRG #4044*/ C.SEQUENCIAL_TITULO_PAGAR, C.ID_CUSTO_TITULO_PAGAR, C.CODIGO_OBJETO_CUSTO, C.VALOR,
       C.CODIGO_EMPENHO, C.ORIGEM,
       CASE WHEN C.CODIGO_OBJETO_CUSTO IS NULL THEN NULL
            ELSE '(' || TRIM(C.CODIGO_OBJETO_CUSTO) || ') ' || TRIM(O.DESCRICAO) END DESCRICAO_OBJETO_CUSTO,
       '(' || TRIM(C.CODIGO_EMPENHO) || ') ' || TRIM(E.DESCRICAO) DESCRICAO_EMPENHO,
       C.OBSERVACAO, C.ID_HISTORICO, H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO
  FROM DURNA_FIN.CUSTO_TITULO_PAGAR C
  JOIN DURNA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO
  LEFT JOIN DURNA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO
  LEFT JOIN DURNA_FIS.HISTORICO H ON H.ID_HISTORICO = C.ID_HISTORICO
 WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY C.CODIGO_OBJETO_CUSTO)";

const char* const InsereCusto =
    R"(INSERT /*PRG #4044*/ INTO DURNA_FIN.CUSTO_TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO,
       CODIGO_EMPENHO, VALOR, ID_CUSTO_TITULO_PAGAR, OBSERVACAO, ID_HISTORICO)
VALUES (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, NVL(:VALOR, 0),
        :ID_CUSTO_TITULO_PAGAR, :OBSERVACAO, :ID_HISTORICO))";

// TUpdateSQL fills an OLD_ parameter with the field's value from before the edit, which is how the
// row is found. The key is left out of the SET list and so never changes.
const char* const AtualizaCusto = R"(UPDATE /*PRG #4044*/ DURNA_FIN.CUSTO_TITULO_PAGAR
   SET SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,
       CODIGO_EMPENHO = :CODIGO_EMPENHO, VALOR = NVL(:VALOR, 0), OBSERVACAO = :OBSERVACAO,
       ID_HISTORICO = :ID_HISTORICO
 WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR)";

const char* const ExcluiCusto = R"(DELETE /*PRG #4044*/ FROM DURNA_FIN.CUSTO_TITULO_PAGAR
 WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR)";

// A title of 100 with costs of 60 and 25 gives 85 distributed and 15 to distribute. Without cost
// rows the inner join leaves nothing to group, so there is no row at all.
const char* const TotalCusto =
    R"(SELECT /*PRG #4044*/ SUM(C.VALOR) VALOR_DISTRIBUIDO, T.VALOR - SUM(C.VALOR) A_DISTRIBUIR
  FROM DURNA_FIN.CUSTO_TITULO_PAGAR C
  JOIN DURNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR
 WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
 GROUP BY T.VALOR)";

// With no GROUP BY there is always one row; TOTAL is null, not 0, when the title has no costs.
const char* const SomaCustos = R"(SELECT /*PRG #4044*/ SUM(VALOR) TOTAL FROM DURNA_FIN.CUSTO_TITULO_PAGAR
 WHERE SEQUENCIAL_TITULO_PAGAR = :chave)";

// ALTERAR_DISTRIBUICAO has no NVL and can come back null. A user without a FUNCIONARIO record gets
// no row.
const char* const PermissaoDistribuicao =
    R"(SELECT /*PRG #4050*/ NVL(PERMITE_EXCLUIR_DISTRIB_FIN, 0) PERMITE_EXCLUIR_DISTRIB_FIN,
       ALTERAR_DISTRIBUICAO
  FROM DURNA_RH.FUNCIONARIO
 WHERE USERNAME = USER)";

// NVL covers only a null in an existing row: an unknown CODIGO_ESPECIE gives no row, not 0. The
// value has no alias, so it is simplest to read by position.
const char* const RateioObrigatorio =
    R"(SELECT /*PRG #4044*/ NVL(OBRIGATORIO_RATEIO_CUSTO_PAGAR, 0) FROM DURNA_FIN.ESPECIE_TITULO
 WHERE CODIGO_ESPECIE = :codigo_especie)";

const char* const TabelasRateio =
    R"(SELECT /*PRG #4044*/ ID_TABELA_RATEIO "Tabela", DESCRICAO "Descrição" FROM DURNA_GER.TABELA_RATEIO)";

const char* const AtualizaValorTitulo = R"(UPDATE /*PRG #4044*/ DURNA_FIN.TITULO_PAGAR SET VALOR = :VALOR
 WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR)";

const char* const GeraCusto = "BEGIN DURNA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR("
                              ":SEQUENCIAL_NOTA_ENTRADA, :SEQUENCIAL_TITULO_PAGAR, :DATA_VENCIMENTO); END;";

const char* const IncluiRateio = "begin DURNA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR("
                                 ":p_id_tabela_rateio, :p_sequencial_titulo_pagar); end;";

// N above 0 means the user reaches the code through at least one granted cost object. The first
// branch takes codigo_empenho and codigo_empresa, the unified one codigo_empenho alone.
std::string EmpenhoDoUsuario(bool unificado) {
    if (!unificado)
        return "SELECT /*PRG #4044*/ COUNT(*) N FROM DURNA_GER.EMPENHO_CONTA EC\n"
               " WHERE EC.CODIGO_EMPENHO = :codigo_empenho AND EC.CODIGO_EMPRESA = :codigo_empresa\n" +
               DoUsuario("EC.CODIGO_OBJETO_CUSTO");
    return "SELECT /*PRG #4044*/ COUNT(*) N FROM DURNA_GER.OBJETO_CUSTO O\n"
           "  LEFT JOIN DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.CODIGO_OBJETO_CUSTO = "
           "O.CODIGO_OBJETO_CUSTO\n"
           "  JOIN DURNA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL\n"
           "  JOIN DURNA_GER.EMPENHO E ON E.CODIGO_EMPENHO = CC.CONTA\n"
           " WHERE O.ATIVO = 1 AND E.CODIGO_EMPENHO = :codigo_empenho\n" +
           DoUsuario("O.CODIGO_OBJETO_CUSTO");
}

// Asks the same for one given cost object, so both branches also take codigo_objeto_custo. A null
// there matches nothing and N is 0.
std::string ObjetoDoUsuario(bool unificado) {
    if (!unificado)
        return "SELECT /*PRG #4044*/ COUNT(*) N FROM DURNA_GER.EMPENHO_CONTA EC\n"
               " WHERE EC.CODIGO_EMPENHO = :codigo_empenho AND EC.CODIGO_EMPRESA = :codigo_empresa\n"
               "   AND EC.CODIGO_OBJETO_CUSTO = :codigo_objeto_custo\n" +
               DoUsuario("EC.CODIGO_OBJETO_CUSTO");
    return "SELECT /*PRG #4044*/ COUNT(*) N FROM DURNA_GER.OBJETO_CUSTO O\n"
           "  JOIN DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.CODIGO_OBJETO_CUSTO = "
           "O.CODIGO_OBJETO_CUSTO\n"
           "  JOIN DURNA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL\n"
           " WHERE O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = :codigo_objeto_custo AND CC.CONTA = "
           ":codigo_empenho\n" +
           DoUsuario("O.CODIGO_OBJETO_CUSTO");
}

// Tests the pair itself, whatever the user is granted. A null cost object is looked up as 0, since
// a comparison with null would match no row. Only the first branch also requires the code to be
// active and of financial type 1.
std::string EmpenhoDoObjeto(bool unificado) {
    if (!unificado)
        return "SELECT /*PRG #4044*/ COUNT(*) N FROM DURNA_GER.EMPENHO_CONTA EC\n"
               "  JOIN DURNA_GER.EMPENHO E ON E.CODIGO_EMPENHO = EC.CODIGO_EMPENHO\n"
               " WHERE EC.CODIGO_EMPENHO = :codigo_empenho AND EC.CODIGO_EMPRESA = :codigo_empresa\n"
               "   AND EC.CODIGO_OBJETO_CUSTO = NVL(:codigo_objeto_custo, 0)\n"
               "   AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1";
    return "SELECT /*PRG #4044*/ COUNT(*) N FROM DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
           "  JOIN DURNA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL\n"
           " WHERE CO.CODIGO_OBJETO_CUSTO = NVL(:codigo_objeto_custo, 0) AND CC.CONTA = :codigo_empenho";
}

std::string ObjetoDoUsuarioNoEmpenho(bool unificado) {
    if (!unificado)
        return "SELECT /*PRG #4044*/ COUNT(*) N FROM DURNA_GER.OBJETO_CUSTO O\n"
               "  JOIN DURNA_GER.EMPENHO_CONTA EC ON EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
               " WHERE O.CODIGO_OBJETO_CUSTO = :codigo_objeto_custo AND EC.CODIGO_EMPRESA = :codigo_empresa\n"
               "   AND EC.CODIGO_EMPENHO = :codigo_empenho\n" +
               DoUsuario("O.CODIGO_OBJETO_CUSTO");
    return "SELECT /*PRG #4044*/ COUNT(*) N FROM DURNA_GER.OBJETO_CUSTO O\n"
           "  LEFT JOIN DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.CODIGO_OBJETO_CUSTO = "
           "O.CODIGO_OBJETO_CUSTO\n"
           "  LEFT JOIN DURNA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL\n"
           "   AND CC.CONTA = :codigo_empenho\n"
           " WHERE O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = :codigo_objeto_custo\n" +
           DoUsuario("O.CODIGO_OBJETO_CUSTO");
}

const char* const GrupoDespesa = R"(SELECT /*PRG #4044*/ COUNT(*) N FROM DURNA_GER.EMPENHO E
  JOIN DURNA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
 WHERE E.CODIGO_EMPENHO = :codigo_empenho AND G.TIPO IN ('D', 'I'))";

// TRUNC drops the time of day, so T is a whole number of days: issued on the 3rd at 18:00 and due
// on the 10th at midnight gives 7, not 6.25. A company without a PARAMETROS row gets no row.
const char* const DiasMinimos = R"(SELECT /*PRG #4044*/ NVL(DIAS_MINIMO_VENCIMENTO, 0) M,
       TRUNC(:data_vencimento) - TRUNC(:data_emissao) T
  FROM DURNA_FIN.PARAMETROS
 WHERE CODIGO_EMPRESA = :codigo_empresa)";

// MIN always yields one row, and the -1 tells a code with no minimum apart from one whose minimum
// is 0. If several rows match, the smallest wins.
const char* const DiasMinimosEmpenho =
    R"(SELECT /*PRG #4044*/ NVL(MIN(E.DIAS_MINIMO_VENCIMENTO), -1) M FROM DURNA_FIN.PARAMETROS_EMPENHO E
 WHERE E.CODIGO_EMPENHO = :codigo_empenho
   AND E.ID_PARAMETRO IN (SELECT P.ID_PARAMETRO FROM DURNA_FIN.PARAMETROS P
                           WHERE P.CODIGO_EMPRESA = :codigo_empresa))";

const char* const ObjetoDaConta = R"(SELECT /*PRG #1754*/ COUNT(*) N FROM DURNA_GER.OBJETO_CUSTO O
  JOIN DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
 WHERE O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = :codigo_objeto_custo
   AND CO.CODIGO_CONTA_CONTABIL = :codigo_conta_contabil)";

// The account must belong to the company, or to one of which it is a branch, and POSSUI_FILHOS
// must give 0 for it. The company test repeats the rule of kDaEmpresa, as ContaContabil does, so a
// change to it has to reach all three places.
const char* const EmpenhoContaValida = "SELECT /*PRG #4044*/ COUNT(*) N FROM DURNA_GER.EMPENHO E\n"
                                       "  JOIN DURNA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = "
                                       "E.CODIGO_GRUPO_EMPENHO\n"
                                       "  JOIN DURNA_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO\n"
                                       " WHERE E.CODIGO_EMPENHO = :codigo_empenho AND E.ATIVO = 1\n"
                                       "   AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')\n"
                                       "   AND (CC.CODIGO_EMPRESA = :codigo_empresa\n"
                                       "        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM "
                                       "DURNA_FIS.FILIAL F\n"
                                       "                                  WHERE F.CODIGO_EMPRESA_FILIAL = "
                                       ":codigo_empresa))\n"
                                       "   AND DURNA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_"
                                       "CONTABIL) = 0";

const char* const NotaDoTitulo = R"(SELECT /*PRG #4044*/ ORIGEM, DATA_ENTRADA FROM DURNA_MAT.NOTA_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :nota)";

// codigo_objeto_custo is filled only when the account has exactly one cost object. Linked to 10
// alone it gives 10; linked to 10 and 20 it gives null, with possui_objeto_custo at 2.
const char* const ContaContabil =
    R"(SELECT /*PRG #4046*/ CC.CONTA codigo_empenho, CC.POSSUI_CENTRO_CUSTO possui_centro_custo,
       (SELECT COUNT(*) FROM DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
         WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) possui_objeto_custo,
       CASE WHEN (SELECT COUNT(*) FROM DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
                   WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) = 1
            THEN (SELECT MIN(CO.CODIGO_OBJETO_CUSTO) FROM DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
                   WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) END codigo_objeto_custo,
       CC.CODIGO_CONTA_CONTABIL codigo_conta_contabil, CC.CONTA conta, O.DESCRICAO descricao
  FROM DURNA_FIS.CONTA_CONTABIL CC
  LEFT JOIN DURNA_GER.OBJETO_CUSTO O
    ON O.CODIGO_OBJETO_CUSTO = (SELECT MIN(CO.CODIGO_OBJETO_CUSTO) FROM DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
                                  WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL)
 WHERE CC.CONTA = :codigo_empenho
   AND (CC.CODIGO_EMPRESA = :codigo_empresa
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM DURNA_FIS.FILIAL F
                                  WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa)))";

// DISTINCT is needed because a code joins once per linked row: three cost objects in EMPENHO_CONTA
// would list it three times. Both branches take codigo_empresa, and porCodigo adds codigo_empenho.
// The second column's name follows unificado, so code that reads it by name has to do the same.
std::string Empenhos(bool unificado, bool porCodigo) {
    std::string s = "SELECT /*PRG #4046*/ DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO ";
    s += unificado ? "\"Conta Contábil\"\n" : "\"Código Empenho\"\n";
    s += "  FROM DURNA_GER.EMPENHO E\n"
         "  JOIN DURNA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n";
    s += unificado ? "  JOIN DURNA_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO\n"
                   : "  JOIN DURNA_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO\n";
    s += " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')\n";
    if (unificado)
        s += std::string(kDaEmpresa) +
             "   AND DURNA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n";
    else
        s += "   AND EC.CODIGO_EMPRESA = :codigo_empresa\n" + DoUsuario("EC.CODIGO_OBJETO_CUSTO");
    if (porCodigo)
        s += "   AND E.CODIGO_EMPENHO = :codigo_empenho\n";
    return s;
}

// Starts from the active cost objects granted to the user and narrows them. Without unificado,
// codigo_empenho and codigo_empresa are always needed and porConta has no effect. With it,
// porConta asks for codigo_conta_contabil and codigo_empenho, and leaving it out lists the objects
// of any account. porCodigo adds codigo_objeto_custo in both cases.
std::string ObjetosCusto(bool unificado, bool porConta, bool porCodigo) {
    std::string s = "SELECT /*PRG #4046*/ O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\"\n"
                    "  FROM DURNA_GER.OBJETO_CUSTO O\n WHERE O.ATIVO = 1\n" +
                    DoUsuario("O.CODIGO_OBJETO_CUSTO");
    if (unificado && porConta)
        s += "   AND O.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO\n"
             "          FROM DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
             "          JOIN DURNA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = "
             "CO.CODIGO_CONTA_CONTABIL\n"
             "         WHERE CO.CODIGO_CONTA_CONTABIL = :codigo_conta_contabil AND CC.CONTA = "
             ":codigo_empenho)\n";
    if (!unificado)
        s +=
            "   AND O.CODIGO_OBJETO_CUSTO IN (SELECT EC.CODIGO_OBJETO_CUSTO FROM DURNA_GER.EMPENHO_CONTA EC\n"
            "         WHERE EC.CODIGO_EMPENHO = :codigo_empenho AND EC.CODIGO_EMPRESA = :codigo_empresa)\n";
    if (porCodigo)
        s += "   AND O.CODIGO_OBJETO_CUSTO = :codigo_objeto_custo\n";
    return s;
}

// PROCURA_CONTA_EMPENHO resolves the account; if it returns null the comparison matches nothing
// and the result is empty.
const char* const ContaDoEmpenho = R"(SELECT /*PRG #4046*/ CC.CONTA || ' - ' || CC.DESCRICAO CONTA
  FROM DURNA_FIS.CONTA_CONTABIL CC
 WHERE CC.CONTA = DURNA_FIN.PROCURA_CONTA_EMPENHO(:codigo_empenho, :codigo_empresa, :codigo_objeto_custo)
 ORDER BY CC.CODIGO_CONTA_CONTABIL)";

// Starts from the stored links instead of the bare parameters. With a null cost object the NVL
// compares the column with itself, so each link of the code and company that has a cost object
// qualifies, the lowest ID_EMPENHO_CONTA first. With 10 given, only links to 10 remain.
const char* const ContaPeloVinculo = R"(SELECT /*PRG #4046*/ CC.CONTA || ' - ' || CC.DESCRICAO CONTA
  FROM DURNA_GER.EMPENHO_CONTA EC
  JOIN DURNA_FIS.CONTA_CONTABIL CC
    ON CC.CONTA = DURNA_FIN.PROCURA_CONTA_EMPENHO(EC.CODIGO_EMPENHO, EC.CODIGO_EMPRESA, EC.CODIGO_OBJETO_CUSTO)
 WHERE EC.CODIGO_EMPENHO = :codigo_empenho AND EC.CODIGO_EMPRESA = :codigo_empresa
   AND EC.CODIGO_OBJETO_CUSTO = NVL(:codigo_objeto_custo, EC.CODIGO_OBJETO_CUSTO)
 ORDER BY EC.ID_EMPENHO_CONTA)";

const char* const Historicos =
    R"(SELECT /*PRG #6101*/ CODIGO_HISTORICO "Código", DESCRICAO "Descrição" FROM DURNA_FIS.HISTORICO
 ORDER BY DESCRICAO)";

// The name is compared with its case as written, and there is no row when the parameter is not
// registered.
const char* const VisualizaHistorico = R"(SELECT /*PRG #6101*/ VALOR_N FROM DURNA_FIS.PARAMETRO_CONTABIL
 WHERE NOME = 'p$_visualiza_historico_titulo_pagar')";

} // namespace TituloCustoSQL
