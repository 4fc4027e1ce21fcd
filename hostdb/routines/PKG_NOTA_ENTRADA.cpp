// DURNA_MAT.ATUALIZA_NOTA_ENTRADA and DURNA_MAT.PKG_NOTA_ENTRADA: what the
// database derives from a saved note header, the session's supply-note flag
// and the check of a note's taxes; with the small routines the note form's
// rules call in other schemas.
#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"

namespace hostdb {

using db::driver::Connection;
using db::driver::ParamMode;
using db::driver::Routine;
using db::driver::RoutineKind;
using rtl::Variant;

using detail::Procedure;

namespace {

// The package's functions answer numbers.
Routine Function(const std::string& name, std::vector<std::string> params, db::driver::RoutineBody body) {
    return detail::Function(name, std::move(params), "NUMBER", std::move(body));
}

} // namespace

bool NotaSuprimento(const Connection& conn) {
    return conn.SessionValue(kSessionNotaSuprimento).AsInteger(0) == 1;
}

void RegisterPkgNotaEntrada(Connection& conn) {
    // The book date of an incoming note follows its entry date as stored.
    conn.RegisterRoutine(Procedure("DURNA_MAT.ATUALIZA_NOTA_ENTRADA", {"P_SEQUENCIAL_NOTA"},
                                   [](Connection& c, std::vector<Variant>& args) {
                                       c.Execute("UPDATE DURNA_MAT.NOTA_ENTRADA SET DATA_LIVRO = DATA_ENTRADA"
                                                 " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQ"
                                                 "   AND DATA_ENTRADA IS NOT NULL",
                                                 {{"SEQ", args.at(0)}});
                                       return Variant();
                                   }));

    conn.RegisterRoutine(Procedure("DURNA_MAT.PKG_NOTA_ENTRADA.SET_NOTA_SUPRIMENTO", {"P_NOTA_SUPRIMENTO"},
                                   [](Connection& c, std::vector<Variant>& args) {
                                       c.SetSessionValue(kSessionNotaSuprimento,
                                                         Variant(args.at(0).AsInteger(0) == 1 ? 1 : 0));
                                       return Variant();
                                   }));
    conn.RegisterRoutine(
        Function("DURNA_MAT.PKG_NOTA_ENTRADA.GET_NOTA_SUPRIMENTO", {},
                 [](Connection& c, std::vector<Variant>&) { return Variant(NotaSuprimento(c) ? 1 : 0); }));

    // A note's tax rows must not credit more than their base allows.
    conn.RegisterRoutine(
        Procedure("DURNA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA_IMPOSTO", {"P_SEQUENCIAL_NOTA"},
                  [](Connection& c, std::vector<Variant>& args) {
                      auto row = detail::FirstRow(c,
                                                  "SELECT COUNT(*) FROM DURNA_MAT.TRIBUTACAO_ENTRADA"
                                                  " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQ"
                                                  "   AND NVL(IMPOSTO_CREDITADO, 0) > NVL(BASE_CALCULO, 0)"
                                                  "   AND NVL(BASE_CALCULO, 0) > 0",
                                                  {{"SEQ", args.at(0)}});
                      if (row && (*row)[0].AsInteger(0) > 0)
                          db::driver::RaiseApplicationError(
                              20001, "Imposto creditado maior que a base de cálculo na nota de entrada!");
                      return Variant();
                  }));

    // 1 when the ledger account has accounts below it.
    conn.RegisterRoutine(Function("DURNA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS", {"P_CODIGO_CONTA_CONTABIL"},
                                  [](Connection& c, std::vector<Variant>& args) {
                                      auto row =
                                          detail::FirstRow(c,
                                                           "SELECT COUNT(*) FROM DURNA_FIS.CONTA_CONTABIL"
                                                           " WHERE CODIGO_CONTA_SUPERIOR = :CONTA",
                                                           {{"CONTA", args.at(0)}});
                                      return Variant(row && (*row)[0].AsInteger(0) > 0 ? 1 : 0);
                                  }));

    // 1 when the product is a single-phase fuel (by its own flag, or by an
    // ANP code that has single-phase rates).
    conn.RegisterRoutine(
        Function("DURNA_VEN.PKG_PRODUTO_ORIGEM_COMBUSTIVEL.PRODUTO_TRIBUTACAO_MONOFASICA",
                 {"P_SEQUENCIAL_PRODUTO", "P_TIPO"}, [](Connection& c, std::vector<Variant>& args) {
                     auto row = detail::FirstRow(
                         c,
                         "SELECT CASE WHEN NVL(P.TRIBUTACAO_MONOFASICA, 0) = 1 THEN 1"
                         "            WHEN EXISTS (SELECT 1 FROM DURNA_FIS.COMBUSTIVEIS_TRIB_MONOFASIC C"
                         "                          WHERE C.CODIGO_PRODUTO_ANP = P.CODIGO_PRODUTO_ANP) THEN 1"
                         "            ELSE 0 END"
                         "  FROM DURNA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = :PRODUTO",
                         {{"PRODUTO", args.at(0)}});
                     return row ? (*row)[0] : Variant(0);
                 }));

    // 1 when the title's due date was released for the user.
    conn.RegisterRoutine(Function(
        "DURNA_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR",
        {"P_CODIGO_EMPRESA", "P_CODIGO_FORNECEDOR", "P_NUMERO_TITULO", "P_USUARIO_LIBERADO",
         "P_DATA_VENCIMENTO"},
        [](Connection& c, std::vector<Variant>& args) {
            auto row = detail::FirstRow(c,
                                        "SELECT COUNT(*) FROM DURNA_FIN.LIBERACAO_VENCIMENTO_PAGAR"
                                        " WHERE CODIGO_EMPRESA = :EMPRESA AND CODIGO_FORNECEDOR = :FORNECEDOR"
                                        "   AND NUMERO_TITULO = :TITULO AND UPPER(USUARIO_LIBERADO) = "
                                        "UPPER(:USUARIO)"
                                        "   AND TRUNC(DATA_VENCIMENTO) = TRUNC(:VENCIMENTO)",
                                        {{"EMPRESA", args.at(0)},
                                         {"FORNECEDOR", args.at(1)},
                                         {"TITULO", args.at(2)},
                                         {"USUARIO", args.at(3)},
                                         {"VENCIMENTO", args.at(4)}});
            return Variant(row && (*row)[0].AsInteger(0) > 0 ? 1 : 0);
        }));
}

} // namespace hostdb
