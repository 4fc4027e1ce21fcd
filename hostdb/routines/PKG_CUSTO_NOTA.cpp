// DURNA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_NOTA_ENTRADA_CUSTO: a note's distribution rows from an
// apportionment table, in place of the rows typed on the note (the last line takes the rounding rest);
// DURNA_VEN.PKG_DEVOLUCAO_CLIENTE.ATUALIZAR_NOTA: a customer-return note's value from its products, freight
// and the return's insurance; DURNA_FIN.PROCURA_CONTA_EMPENHO: the ledger account (its CONTA) a commitment
// books to for a company and cost object.
#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"

namespace hostdb {

using db::driver::Connection;
using detail::Centavos;
using rtl::Variant;

namespace {

// Spreads an entry note's total over cost rows, recomputes a customer-return note's total, and
// looks up a ledger account. The apportionment reads the note and the whole table into memory
// first, then replaces the note's rows one by one, carrying the undistributed rest from line to
// line. The return's update is a single statement whose row count tells whether the note exists.
// The registration at the end only unpacks the arguments by position, so the parameter names there
// must stay in the order the bodies read them.
constexpr const char* kNotaDesconhecida = "Nota de entrada não encontrada.";
constexpr const char* kDevolucaoDesconhecida = "Devolução de cliente não encontrada.";

void IncluirNotaEntradaCusto(Connection& c, const Variant& tabela, const Variant& nota) {
    const auto cabecalho =
        detail::FirstRow(c,
                         "SELECT NVL(VALOR_TOTAL, 0), CODIGO_EMPRESA FROM DURNA_MAT.NOTA_ENTRADA"
                         " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                         {{"N", nota}});
    // The header is read through the pointer right below, so this check must come first.
    if (!cabecalho)
        db::driver::RaiseApplicationError(20001, kNotaDesconhecida);
    const double total = cabecalho->at(0).AsFloat(0);
    struct Linha {
        Variant empenho, objeto;
        double percentual;
    };
    std::vector<Linha> linhas;
    {
        // The order fixes which line comes last and so takes the rest. The enclosing block ends
        // the query's scope before the deletes and inserts start.
        auto st = c.Prepare(
            "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL FROM DURNA_GER.TABELA_RATEIO_ITEM"
            " WHERE ID_TABELA_RATEIO = :T ORDER BY ID_TABELA_RATEIO_ITEM");
        st->Bind("T", tabela);
        while (st->Step())
            linhas.push_back({st->Value(0), st->Value(1), st->Value(2).AsFloat(0)});
    }
    // An unknown or empty table is refused here, before the delete, so the note keeps its present
    // rows.
    if (linhas.empty())
        db::driver::RaiseApplicationError(20001, detail::kTabelaRateioDesconhecida);
    // Rows with another origin than M or T stay. The new ones are written as T, so a second run
    // replaces them rather than adding to them.
    c.Execute("DELETE FROM DURNA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND ORIGEM IN "
              "('M', 'T')",
              {{"N", nota}});
    double resto = total;
    for (size_t i = 0; i < linhas.size(); ++i) {
        // The last line's own percentage is not used; it gets what the others left, so the rows
        // add up to the note's total. A total of 100 over three lines of 33.33 percent gives
        // 33.33, 33.33 and 33.34.
        const double valor =
            i + 1 == linhas.size() ? Centavos(resto) : Centavos(total * linhas[i].percentual / 100);
        resto -= valor;
        // MIN without grouping returns one row even when nothing matches, so a commitment with no
        // account for the company is written with a null account, and one with several gets the
        // lowest code.
        const auto conta = detail::FirstRow(c,
                                            "SELECT MIN(CODIGO_CONTA_CONTABIL) FROM DURNA_GER.EMPENHO_CONTA"
                                            " WHERE CODIGO_EMPENHO = :E AND CODIGO_EMPRESA = :EMP",
                                            {{"E", linhas[i].empenho}, {"EMP", cabecalho->at(1)}});
        c.Execute("INSERT INTO DURNA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA,"
                  " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL, VALOR, ORIGEM)"
                  " VALUES (DURNA_MAT.SQ_NOTA_ENTRADA_CUSTO.NEXTVAL, :N, :E, :O, :C, :V, 'T')",
                  {{"N", nota},
                   {"E", linhas[i].empenho},
                   {"O", linhas[i].objeto},
                   {"C", conta ? conta->at(0) : Variant()},
                   {"V", valor}});
    }
}

void AtualizarNota(Connection& c, const Variant& devolucao, const Variant& nota) {
    // Without this check an unknown return would pass unnoticed: the subquery below would find
    // nothing and count the insurance as 0.
    if (!detail::FirstRow(c, "SELECT 1 FROM DURNA_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = :D",
                          {{"D", devolucao}}))
        db::driver::RaiseApplicationError(20001, kDevolucaoDesconhecida);
    // Each term has its own NVL because a single null would make the whole sum null in Oracle.
    // Products 100, freight 20, insurance 5 and discounts 10 give 115.
    const int64_t n =
        c.Execute("UPDATE DURNA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = NVL(TOTAL_PRODUTOS, 0) + NVL(FRETE, 0)"
                  "   + NVL((SELECT VALOR_SEGURO FROM DURNA_VEN.DEVOLUCAO_CLIENTE"
                  "           WHERE ID_DEVOLUCAO_CLIENTE = :D), 0) - NVL(DESCONTOS, 0)"
                  " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                  {{"D", devolucao}, {"N", nota}});
    // No row updated means the note does not exist.
    if (n == 0)
        db::driver::RaiseApplicationError(20001, kNotaDesconhecida);
}

} // namespace

void RegisterPkgCustoNota(Connection& conn) {
    conn.RegisterRoutine(detail::Procedure("DURNA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_NOTA_ENTRADA_CUSTO",
                                           {"P_ID_TABELA_RATEIO", "P_SEQUENCIAL_NOTA_ENTRADA"},
                                           [](Connection& c, std::vector<Variant>& a) {
                                               IncluirNotaEntradaCusto(c, a.at(0), a.at(1));
                                               return Variant();
                                           }));
    conn.RegisterRoutine(detail::Procedure("DURNA_VEN.PKG_DEVOLUCAO_CLIENTE.ATUALIZAR_NOTA",
                                           {"P_ID_DEVOLUCAO_CLIENTE", "P_SEQUENCIAL_NOTA_ENTRADA"},
                                           [](Connection& c, std::vector<Variant>& a) {
                                               AtualizarNota(c, a.at(0), a.at(1));
                                               return Variant();
                                           }));
    conn.RegisterRoutine(detail::Function(
        "DURNA_FIN.PROCURA_CONTA_EMPENHO", {"P_CODIGO_EMPENHO", "P_CODIGO_EMPRESA", "P_CODIGO_OBJETO_CUSTO"},
        "VARCHAR2", [](Connection& c, std::vector<Variant>& a) {
            // When several mappings fit the commitment, company and cost object, the one with the
            // lowest ID_EMPENHO_CONTA wins. The result is the account's CONTA, not its key.
            auto row = detail::FirstRow(c,
                                        "SELECT CC.CONTA FROM DURNA_GER.EMPENHO_CONTA EC"
                                        "  JOIN DURNA_FIS.CONTA_CONTABIL CC"
                                        "    ON CC.CODIGO_CONTA_CONTABIL = EC.CODIGO_CONTA_CONTABIL"
                                        " WHERE EC.CODIGO_EMPENHO = :E AND EC.CODIGO_EMPRESA = :EMP"
                                        "   AND EC.CODIGO_OBJETO_CUSTO = :O"
                                        " ORDER BY EC.ID_EMPENHO_CONTA",
                                        {{"E", a.at(0)}, {"EMP", a.at(1)}, {"O", a.at(2)}});
            // No mapping gives null, not an error, so the caller has to handle a missing account.
            return row ? (*row)[0] : Variant();
        }));
}

} // namespace hostdb
