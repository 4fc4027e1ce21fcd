/*
 * Assembles the SQL that validates and looks up the commitment, cost object and asset of an
 * allocation row. The `unificado` flag chooses the source: the chart of accounts with its tied
 * cost objects, or the EMPENHO_CONTA links. The tests select a constant 1, so the answer is
 * whether a row comes back, not its value. Fragments from CustoContabil are appended as further
 * conditions, so the text before them must already have opened its WHERE.
 */
#include "notes/items/ItemObjetoCustoDetalheSQL.h"

#include "notes/CustoContabil.h"

namespace ItemObjetoCustoDetalheSQL {

namespace {

// The user may use some cost object, when the account ties none.
std::string AlgumConcedido() {
    // USER is the Oracle login of the session, so the grant is found only when that login equals
    // the employee's username.
    return "EXISTS (SELECT 1 FROM DURNA_GER.OBJETO_CUSTO_FUNCIONARIO ocf\n"
           "          JOIN DURNA_RH.FUNCIONARIO fu ON fu.id_funcionario = ocf.id_funcionario\n"
           "         WHERE fu.username = USER)";
}

} // namespace

// Unified chart: the commitment is a leaf account of the company reachable from a cost object granted to
// the user, through the account's cost objects when it lists some.
std::string EmpenhoDoUsuario(bool unificado) {
    namespace C = CustoContabil;
    // With separate charts one EMPENHO_CONTA row must carry the commitment, the company and a
    // granted object all at once.
    if (!unificado)
        return "SELECT /*PRG# 6776*/ 1 FROM DURNA_GER.EMPENHO_CONTA ec\n"
               " WHERE ec.codigo_empenho = :codigo_empenho AND ec.codigo_empresa = :codigo_empresa\n" +
               C::ObjetoConcedido("ec.codigo_objeto_custo");
    // The outer parentheses keep the OR inside the company and leaf conditions; without them the
    // second branch would bypass both. For an account tied to objects 10 and 20 and a user granted
    // only 30, the first EXISTS finds nothing and the NOT EXISTS fails, so no row returns. If the
    // account tied no object, the same grant of 30 would be enough.
    return "SELECT /*PRG# 6776*/ 1 FROM DURNA_FIS.CONTA_CONTABIL cc\n"
           " WHERE cc.conta = :codigo_empenho\n" +
           C::DaEmpresa() + C::Folha() +
           "   AND (EXISTS (SELECT 1 FROM DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO co\n"
           "                 WHERE co.codigo_conta_contabil = cc.codigo_conta_contabil\n" +
           C::ObjetoConcedido("co.codigo_objeto_custo") +
           "               )\n"
           "        OR (NOT EXISTS (SELECT 1 FROM DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO co\n"
           "                         WHERE co.codigo_conta_contabil = cc.codigo_conta_contabil)\n"
           "            AND " +
           AlgumConcedido() + "))";
}

// Unified, an active granted object and a leaf account of the company for the commitment; separate, a
// granted object linked to the commitment and the company whose derived account exists.
std::string ObjetoPrimeiroTeste(bool unificado) {
    namespace C = CustoContabil;
    std::string s = "SELECT /*PRG# 6776*/ 1 FROM DURNA_GER.OBJETO_CUSTO o\n";
    // The account join does not mention the object: it only demands that a suitable account exists
    // beside an active, granted object. Whether the two are tied is left to ObjetoSegundoTeste.
    if (unificado)
        return s +
               "  JOIN DURNA_FIS.CONTA_CONTABIL cc ON cc.conta = :codigo_empenho\n"
               " WHERE o.codigo_objeto_custo = :codigo_objeto_custo AND o.ativo = 1\n" +
               C::DaEmpresa() + C::Folha() + C::ObjetoConcedido("o.codigo_objeto_custo");
    // PROCURA_CONTA_EMPENHO derives the account from commitment, company and object. The inner
    // join drops the row when no account matches the result, which makes this test stricter than
    // the separate branch of ObjetoSegundoTeste.
    return s +
           "  JOIN DURNA_GER.EMPENHO_CONTA ec ON ec.codigo_objeto_custo = o.codigo_objeto_custo\n"
           "  JOIN DURNA_FIS.CONTA_CONTABIL cc\n"
           "    ON cc.conta = DURNA_FIN.PROCURA_CONTA_EMPENHO(:codigo_empenho, :codigo_empresa,"
           " o.codigo_objeto_custo)\n"
           " WHERE o.codigo_objeto_custo = :codigo_objeto_custo\n"
           "   AND ec.codigo_empenho = :codigo_empenho AND ec.codigo_empresa = :codigo_empresa\n" +
           C::ObjetoConcedido("o.codigo_objeto_custo");
}

// Unified, a granted object tied to the commitment's leaf account, or any granted one when the account
// ties none; separate, a granted object linked to the commitment and the company.
std::string ObjetoSegundoTeste(bool unificado) {
    namespace C = CustoContabil;
    // No cost-object table is in the FROM, so the grant is tested on the bind itself. With an
    // account tied to 10 and 20, object 10 passes if granted, and 30 fails both halves of the OR
    // even when granted.
    if (unificado)
        return "SELECT /*PRG# 6776*/ 1 FROM DURNA_FIS.CONTA_CONTABIL cc\n"
               " WHERE cc.conta = :codigo_empenho\n" +
               C::DaEmpresa() + C::Folha() + C::ObjetoConcedido(":codigo_objeto_custo") +
               "   AND (EXISTS (SELECT 1 FROM DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO co\n"
               "                 WHERE co.codigo_conta_contabil = cc.codigo_conta_contabil\n"
               "                   AND co.codigo_objeto_custo = :codigo_objeto_custo)\n"
               "        OR NOT EXISTS (SELECT 1 FROM DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO co\n"
               "                        WHERE co.codigo_conta_contabil = cc.codigo_conta_contabil))";
    return "SELECT /*PRG# 6776*/ 1 FROM DURNA_GER.EMPENHO_CONTA ec\n"
           " WHERE ec.codigo_objeto_custo = :codigo_objeto_custo\n"
           "   AND ec.codigo_empenho = :codigo_empenho AND ec.codigo_empresa = :codigo_empresa\n" +
           C::ObjetoConcedido("ec.codigo_objeto_custo");
}

// Neither company nor grant is checked here or in ObjetoCadastrado; existence of the code is
// enough.
const char* const EmpenhoCadastrado =
    "SELECT /*PRG# 6776*/ 1 FROM DURNA_GER.EMPENHO WHERE codigo_empenho = :codigo_empenho";
const char* const ObjetoCadastrado = "SELECT /*PRG# 6776*/ 1 FROM DURNA_GER.OBJETO_CUSTO"
                                     " WHERE codigo_objeto_custo = :codigo_objeto_custo";
const char* const SituacaoEmpenho =
    "SELECT /*PRG# 6776*/ ativo, tipo_empenho_financeiro FROM DURNA_GER.EMPENHO"
    " WHERE codigo_empenho = :codigo_empenho";

// Fleet equipment brings its own flag and industrial objects a fixed 'A'. An asset that is both,
// with its equipment inactive, yields two rows, and the ORDER BY puts the 'A' row first. The
// company matches as itself, as head, as branch or as sister branch: with head 1 and branches 2
// and 3, binding 2 accepts 2 by equality, 1 through its head and 3 through the shared head.
const char* const BemDoGrupo =
    "SELECT /*PRG# 6776*/ b.id_bem, b.descricao, x.ativo_inativo\n"
    "  FROM DURNA_FIS.BEM b\n"
    "  JOIN (SELECT e.id_bem, e.ativo_inativo FROM DURNA_FRO.EQUIPAMENTO e\n"
    "        UNION\n"
    "        SELECT oi.id_bem, 'A' FROM DURNA_MAN.OBJETO_INDUSTRIA oi) x ON x.id_bem = b.id_bem\n"
    " WHERE b.codigo_bem = :codigo_bem\n"
    "   AND (b.codigo_empresa = :codigo_empresa\n"
    "        OR b.codigo_empresa IN (SELECT f.codigo_empresa_filial FROM DURNA_FIS.FILIAL f\n"
    "                                 WHERE f.codigo_empresa = :codigo_empresa)\n"
    "        OR b.codigo_empresa IN (SELECT f.codigo_empresa FROM DURNA_FIS.FILIAL f\n"
    "                                 WHERE f.codigo_empresa_filial = :codigo_empresa)\n"
    "        OR b.codigo_empresa IN (SELECT f2.codigo_empresa_filial FROM DURNA_FIS.FILIAL f\n"
    "                                  JOIN DURNA_FIS.FILIAL f2 ON f2.codigo_empresa = f.codigo_empresa\n"
    "                                 WHERE f.codigo_empresa_filial = :codigo_empresa))\n"
    " ORDER BY CASE x.ativo_inativo WHEN 'A' THEN 0 ELSE 1 END";

// Group and family must both equal the company's parameters; a null in either one matches nothing.
const char* const MaterialCombustivel =
    "SELECT /*PRG# 6776*/ 1 FROM DURNA_MAT.MATERIAL m\n"
    "  JOIN DURNA_FRO.PARAMETRO_EMPRESA p\n"
    "    ON p.codigo_grupo_combustivel = m.codigo_grupo\n"
    "   AND p.codigo_familia_combustivel = m.codigo_familia\n"
    " WHERE m.codigo_material = :material AND p.codigo_empresa = :empresa";

// A tail, not a statement: it needs a query before it with an open WHERE and the cost object
// aliased o.
const char* const FiltroPesquisaObjeto = "   AND o.descricao LIKE :WordSearch\n ORDER BY o.descricao";

std::string PesquisaEmpenho(bool unificado) {
    namespace C = CustoContabil;
    std::string sql;
    // Commitments join accounts by account number, so one commitment could repeat when several
    // accounts share it; DISTINCT collapses those rows.
    if (unificado)
        sql = "SELECT /*PRG# 6776*/ DISTINCT e.descricao \"Descrição\", e.codigo_empenho \"Conta Contábil\"\n"
              "  FROM DURNA_GER.EMPENHO e\n"
              "  JOIN DURNA_GER.GRUPO_EMPENHO g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho\n"
              "  JOIN DURNA_FIS.CONTA_CONTABIL cc ON cc.conta = e.codigo_empenho\n"
              " WHERE g.tipo IN ('D', 'I')\n" +
              C::DaEmpresa() + C::Folha();
    else
        sql = C::Empenhos(false, false);
    // Both branches must end inside a WHERE and expose the alias e for this shared tail to fit.
    // The description is uppercased but the bind is not, so the search text has to arrive in
    // capitals. ORDER BY 1 sorts on the first selected column.
    return sql + "   AND UPPER(e.descricao) LIKE :WordSearch\n ORDER BY 1";
}

// The NULL fills the plate column for industrial objects, since both halves of a UNION need the
// same number of columns. The filter must be repeated in each half, while the positional ORDER BY
// sorts the combined result. LIKE tests the whole description, although only 40 characters are
// shown.
const char* const PesquisaBem = "SELECT /*PRG# 6776*/ SUBSTR(b.descricao, 1, 40) \"Descrição\","
                                " b.codigo_bem \"Código\", e.placa \"Placa\"\n"
                                "  FROM DURNA_FIS.BEM b\n"
                                "  JOIN DURNA_FRO.EQUIPAMENTO e ON e.id_bem = b.id_bem\n"
                                " WHERE e.ativo_inativo = 'A' AND b.descricao LIKE :WordSearch\n"
                                "UNION\n"
                                "SELECT SUBSTR(b.descricao, 1, 40), b.codigo_bem, NULL\n"
                                "  FROM DURNA_FIS.BEM b\n"
                                "  JOIN DURNA_MAN.OBJETO_INDUSTRIA oi ON oi.id_bem = b.id_bem\n"
                                " WHERE b.descricao LIKE :WordSearch\n"
                                " ORDER BY 1";

} // namespace ItemObjetoCustoDetalheSQL
