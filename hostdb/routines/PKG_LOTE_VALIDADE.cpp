// DURNA_MAT.PKG_LOTE_VALIDADE.GERA_LOTE_VALIDADE (the lots of a note item, one per product of its
// material), DURNA_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA (the main and additional
// social-security retentions of an item) and DURNA.VERIFICA_BLOQUEIO (whether a record is blocked).
#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"
#include "platform/rtl/Math.h"

namespace hostdb {

using db::driver::Connection;
using db::driver::ParamMode;
using db::driver::Routine;
using db::driver::RoutineKind;
using rtl::Variant;

namespace {

double Numero(const Variant& v) {
    return v.IsNull() ? 0 : v.AsFloat();
}

// The first product takes the item's stock quantity, every other one starts at 0 for the user to share.
void GeraLoteValidade(Connection& c, const Variant& item, const Variant& material) {
    const auto quantidade = detail::FirstRow(
        c, "SELECT NVL(QUANTIDADE_UND, 0) FROM DURNA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = :I",
        {{"I", item}});
    std::vector<Variant> produtos;
    {
        auto st = c.Prepare("SELECT SEQUENCIAL_PRODUTO FROM DURNA_VEN.PRODUTO WHERE CODIGO_MATERIAL = :M"
                            " ORDER BY SEQUENCIAL_PRODUTO");
        st->Bind("M", material);
        while (st->Step())
            produtos.push_back(st->Value(0));
    }
    for (size_t i = 0; i < produtos.size(); ++i)
        c.Execute(
            "INSERT INTO DURNA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA,"
            " SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (DURNA_MAT.SQ_LOTE_VALIDADE.NEXTVAL, :I, :P, :Q)",
            {{"I", item}, {"P", produtos[i]}, {"Q", i == 0 && quantidade ? (*quantidade)[0] : Variant(0)}});
}

} // namespace

double RetencaoPrevidencia(double base, double aliquota) {
    return detail::ArredondaBanco(base * aliquota / 100);
}

void RegisterPkgLoteValidade(Connection& conn) {
    conn.RegisterRoutine(detail::Procedure("DURNA_MAT.PKG_LOTE_VALIDADE.GERA_LOTE_VALIDADE",
                                           {"P_SEQUENCIAL_ITEM_ENTRADA", "P_CODIGO_MATERIAL"},
                                           [](Connection& c, std::vector<Variant>& a) {
                                               GeraLoteValidade(c, a.at(0), a.at(1));
                                               return Variant();
                                           }));

    Routine previdencia;
    previdencia.name = "DURNA_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA";
    previdencia.kind = RoutineKind::Procedure;
    for (const char* nome :
         {"P_PREV_BASE_CALCULO", "P_PREV_ALIQUOTA", "P_VALOR_PRINCIPAL", "P_PREV_BASE_15_ANOS",
          "P_PREV_ALIQUOTA_15_ANOS", "P_PREV_BASE_20_ANOS", "P_PREV_ALIQUOTA_20_ANOS", "P_PREV_BASE_25_ANOS",
          "P_PREV_ALIQUOTA_25_ANOS", "P_VALOR_ADICIONAL"}) {
        const std::string n = nome;
        const bool valor = n == "P_VALOR_PRINCIPAL" || n == "P_VALOR_ADICIONAL";
        previdencia.params.push_back({n, valor ? ParamMode::InOut : ParamMode::In, false, {}});
    }
    previdencia.body = [](Connection&, std::vector<Variant>& a) {
        a.at(2) = Variant(RetencaoPrevidencia(Numero(a.at(0)), Numero(a.at(1))));
        a.at(9) = Variant(detail::ArredondaBanco(Numero(a.at(3)) * Numero(a.at(4)) / 100 +
                                                 Numero(a.at(5)) * Numero(a.at(6)) / 100 +
                                                 Numero(a.at(7)) * Numero(a.at(8)) / 100));
        return Variant();
    };
    conn.RegisterRoutine(std::move(previdencia));

    // "B" blocked, "L" free; only materials ("M") are blocked here.
    conn.RegisterRoutine(detail::Function(
        "DURNA.VERIFICA_BLOQUEIO", {"P_CODIGO", "P_TIPO"}, "VARCHAR2",
        [](Connection& c, std::vector<Variant>& a) {
            if (a.at(1).IsNull() || a.at(1).AsString() != "M")
                return Variant("L");
            const auto m = detail::FirstRow(
                c, "SELECT NVL(BLOQUEADO, 0) FROM DURNA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :M",
                {{"M", a.at(0)}});
            return Variant(m && (*m)[0].AsInteger(0) == 1 ? "B" : "L");
        }));
}

} // namespace hostdb
