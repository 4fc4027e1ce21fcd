// DURNA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_RATEIO_ITENS: spreads a note's discount over its supply items in
// proportion to their totals (the last item takes the rounding rest) and recomputes the taxed summary rows
// of each operation on the discounted totals. Hand-made item taxes are lost, as the note form warns.
#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"

namespace hostdb {

using db::driver::Connection;
using db::driver::ParamMode;
using db::driver::Routine;
using db::driver::RoutineKind;
using detail::Centavos;
using rtl::Variant;

namespace {

constexpr const char* kDescontoMaior = "Desconto maior que o total dos itens da nota.";

// The note's discount is read first, then all its items, and only then are shares written, because
// each share needs the full total. With no items, a discount above half a cent is refused;
// otherwise the loop does nothing and the summary rows are still recomputed.
void GeraRateioItens(Connection& c, const Variant& nota) {
    const auto cabecalho = detail::FirstRow(
        c, "SELECT NVL(DESCONTOS, 0) FROM DURNA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQ",
        {{"SEQ", nota}});
    // An unknown note ends the routine before anything is written.
    if (!cabecalho)
        return;
    const double desconto = cabecalho->at(0).AsFloat(0);
    std::vector<std::pair<Variant, double>> itens;
    double total = 0;
    {
        // The order decides which item is last and so takes the rounding rest; a fixed order makes
        // a repeated run give the same split.
        auto st = c.Prepare("SELECT SEQUENCIAL_ITEM_ENTRADA, NVL(VALOR_TOTAL, 0) FROM DURNA_MAT.ITEM_ENTRADA"
                            " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQ ORDER BY SEQUENCIAL_ITEM_ENTRADA");
        st->Bind("SEQ", nota);
        while (st->Step()) {
            itens.emplace_back(st->Value(0), st->Value(1).AsFloat(0));
            total += itens.back().second;
        }
    }
    // Half a cent of tolerance keeps noise from summing doubles from refusing a discount equal to
    // the total.
    if (desconto > total + 0.005)
        db::driver::RaiseApplicationError(20001, kDescontoMaior);
    double resto = desconto;
    for (size_t i = 0; i < itens.size(); ++i) {
        // Three items of 10.00 and a discount of 10.00 give 3.33, 3.33 and, from what is left,
        // 3.34, so the shares add up to the discount. A zero total gives 0 instead of dividing by
        // zero.
        const double parte = i + 1 == itens.size()
                                 ? Centavos(resto)
                                 : Centavos(total > 0 ? desconto * itens[i].second / total : 0);
        resto -= parte;
        c.Execute("UPDATE DURNA_MAT.ITEM_ENTRADA SET VALOR_DESCONTO = :D, TRIBUTACAO_ALTERADA_MANUAL = 0"
                  " WHERE SEQUENCIAL_ITEM_ENTRADA = :I",
                  {{"D", parte}, {"I", itens[i].first}});
    }
    // The taxed rows of ICMS, IPI, PIS and COFINS follow the discounted totals of their operation.
    c.Execute("UPDATE DURNA_MAT.TRIBUTACAO_ENTRADA T"
              "   SET BASE_CALCULO = (SELECT NVL(SUM(NVL(I.VALOR_TOTAL, 0) - NVL(I.VALOR_DESCONTO, 0)), 0)"
              "                         FROM DURNA_MAT.ITEM_ENTRADA I"
              "                        WHERE I.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA"
              "                          AND I.CODIGO_NATUREZA_OPERACAO = T.CODIGO_NATUREZA_OPERACAO)"
              " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQ AND T.CODIGO_TIPO_IMPOSTO IN (1, 2, 3, 4)"
              "   AND T.CODIGO_TIPO_TRIBUTACAO = 1",
              {{"SEQ", nota}});
    // This must run after the base is stored: in one UPDATE, the expression would still read the
    // old BASE_CALCULO. A base of 90.00 at 18 gives 16.20, and a null rate gives 0.
    c.Execute("UPDATE DURNA_MAT.TRIBUTACAO_ENTRADA"
              "   SET IMPOSTO_CREDITADO = ROUND(BASE_CALCULO * NVL(ALIQUOTA, 0) / 100, 2)"
              " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQ AND CODIGO_TIPO_IMPOSTO IN (1, 2, 3, 4)"
              "   AND CODIGO_TIPO_TRIBUTACAO = 1",
              {{"SEQ", nota}});
}

} // namespace

void RegisterRateioItens(Connection& conn) {
    Routine r;
    r.name = "DURNA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_RATEIO_ITENS";
    r.kind = RoutineKind::Procedure;
    r.params.push_back({"P_SEQUENCIAL_NOTA_ENTRADA", ParamMode::In, false, {}});
    // A procedure has no result, so the body answers an empty Variant.
    r.body = [](Connection& c, std::vector<Variant>& args) {
        GeraRateioItens(c, args.at(0));
        return Variant();
    };
    conn.RegisterRoutine(std::move(r));
}

} // namespace hostdb
