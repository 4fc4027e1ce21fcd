// A payable title's cost rows: DURNA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR replaces them by
// the entry note's distribution scaled to the title's value; DURNA_GER.PKG_TABELA_RATEIO_ITEM.
// INCLUIR_CUSTO_TITULO_PAGAR adds rows for what is still to distribute by an apportionment table's
// percentages. The last row takes the rounding rest. Both check everything before they write, so a refusal
// leaves the rows as they were. Also who may use an occurrence.
#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"

namespace hostdb {

using db::driver::Connection;
using detail::Centavos;
using rtl::Variant;

namespace {

// Writes a payable title's cost rows from either of two sources, an entry note's rows or an
// apportionment table, and tells whether the current user may use an occurrence. Both sources are
// read into the same list of weighted parts and written by one shared insert loop. They differ in
// the amount spread, the sum the weights are measured against, the origin mark, and whether the
// old rows are deleted first.
constexpr const char* kTituloDesconhecido = "Título a pagar não encontrado.";
constexpr const char* kNotaSemDistribuicao = "A nota de entrada não possui distribuição financeira.";

// The weight is an amount when it comes from a note and a percentage when it comes from a table;
// only its ratio to the sum passed along matters.
struct Parte {
    Variant empenho, objeto;
    double peso;
};

// The query must select commitment, cost object and weight in that order and name its one
// parameter :K. Its ORDER BY decides which part is last and so takes the rest.
std::vector<Parte> Partes(Connection& c, const std::string& sql, const Variant& chave) {
    std::vector<Parte> partes;
    auto st = c.Prepare(sql);
    st->Bind("K", chave);
    while (st->Step())
        partes.push_back({st->Value(0), st->Value(1), st->Value(2).AsFloat(0)});
    return partes;
}

// `total` spread over the parts by weight; the weights add up to `soma`.
void Insere(Connection& c, const Variant& titulo, const std::vector<Parte>& partes, double total, double soma,
            const char* origem) {
    double resto = total;
    for (size_t i = 0; i < partes.size(); ++i) {
        // The last part ignores its weight and takes the rest: 100 over three equal weights gives
        // 33.33, 33.33 and 33.34. With a sum of 0 the division is skipped, the earlier parts get 0
        // and the last one gets the whole total.
        const double valor = i + 1 == partes.size() ? Centavos(resto)
                                                    : Centavos(soma == 0 ? 0 : total * partes[i].peso / soma);
        resto -= valor;
        c.Execute("INSERT INTO DURNA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
                  " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ORIGEM)"
                  " VALUES (DURNA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :T, :E, :O, :V, :ORIGEM)",
                  {{"T", titulo},
                   {"E", partes[i].empenho},
                   {"O", partes[i].objeto},
                   {"V", valor},
                   {"ORIGEM", Variant(std::string(origem))}});
    }
}

// A null value counts as 0, but a missing title raises an error, which both callers rely on to
// stop before they write.
double ValorTitulo(Connection& c, const Variant& titulo) {
    auto row = detail::FirstRow(
        c, "SELECT NVL(VALOR, 0) FROM DURNA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
        {{"T", titulo}});
    if (!row)
        db::driver::RaiseApplicationError(20001, kTituloDesconhecido);
    return (*row)[0].AsFloat(0);
}

void GeraCustoTituloPagar(Connection& c, const Variant& nota, const Variant& titulo) {
    const double valor = ValorTitulo(c, titulo);
    const auto partes = Partes(c,
                               "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, NVL(VALOR, 0)"
                               " FROM DURNA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = :K"
                               " ORDER BY ID_NOTA_ENTRADA_CUSTO",
                               nota);
    if (partes.empty())
        db::driver::RaiseApplicationError(20001, kNotaSemDistribuicao);
    // The weights are the note's own amounts, so their sum is the base: note rows of 200 and 100
    // give a title of 150 the shares 100 and 50.
    double soma = 0;
    for (const Parte& p : partes)
        soma += p.peso;
    // Removes the title's rows of every origin, so a repeated call gives the same distribution
    // instead of doubling it.
    c.Execute("DELETE FROM DURNA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T", {{"T", titulo}});
    Insere(c, titulo, partes, valor, soma, "M");
}

void IncluirCustoTituloPagar(Connection& c, const Variant& tabela, const Variant& titulo) {
    const double valor = ValorTitulo(c, titulo);
    const auto partes = Partes(c,
                               "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL"
                               " FROM DURNA_GER.TABELA_RATEIO_ITEM WHERE ID_TABELA_RATEIO = :K"
                               " ORDER BY ID_TABELA_RATEIO_ITEM",
                               tabela);
    if (partes.empty())
        db::driver::RaiseApplicationError(20001, detail::kTabelaRateioDesconhecida);
    // SUM without grouping always returns a row, and NVL makes it 0 for a title without cost rows,
    // so the result can be read without a check.
    auto distribuido = detail::FirstRow(
        c, "SELECT NVL(SUM(VALOR), 0) FROM DURNA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
        {{"T", titulo}});
    // Only the undistributed part is spread: a title of 1000 with 400 already in its rows spreads
    // 600. The weights are percentages, hence the fixed base of 100.
    Insere(c, titulo, partes, Centavos(valor - (*distribuido)[0].AsFloat(0)), 100, "T");
}

} // namespace

void RegisterPkgCustoTitulo(Connection& conn) {
    conn.RegisterRoutine(
        detail::Procedure("DURNA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR",
                          {"P_SEQUENCIAL_NOTA_ENTRADA", "P_SEQUENCIAL_TITULO_PAGAR", "P_DATA_VENCIMENTO"},
                          [](Connection& c, std::vector<Variant>& a) {
                              GeraCustoTituloPagar(c, a.at(0), a.at(1));
                              return Variant();
                          }));
    conn.RegisterRoutine(detail::Procedure("DURNA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR",
                                           {"P_ID_TABELA_RATEIO", "P_SEQUENCIAL_TITULO_PAGAR"},
                                           [](Connection& c, std::vector<Variant>& a) {
                                               IncluirCustoTituloPagar(c, a.at(0), a.at(1));
                                               return Variant();
                                           }));
    conn.RegisterRoutine(detail::Function(
        "DURNA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO", {"P_ID_OCORRENCIA_PAGAR"}, "NUMBER",
        [](Connection& c, std::vector<Variant>& a) {
            // Counts the users listed for the occurrence and how many of them are the session's
            // database user.
            auto row = detail::FirstRow(c,
                                        "SELECT COUNT(*), SUM(CASE WHEN USUARIO = USER THEN 1 ELSE 0 END)"
                                        " FROM DURNA_FIN.OCORRENCIA_PAGAR_USUARIO"
                                        " WHERE ID_OCORRENCIA_PAGAR = :O",
                                        {{"O", a.at(0)}});
            // An occurrence with no users listed is open to everyone. The sum is null in that
            // case, but this test already decides the result; with users listed, only those get 1.
            const bool livre = (*row)[0].AsInteger(0) == 0;
            return Variant(int64_t{livre || (*row)[1].AsInteger(0) > 0 ? 1 : 0});
        }));
}

} // namespace hostdb
