// DURNA_MAT.PKG_ITEM_ENTRADA (the DIFAL base and value of a supply item) and
// the unit conversions of materials and products: the purchase unit of a
// material in a note, its purchase factor and the converted quantities.
#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"
#include "platform/rtl/Math.h"

namespace hostdb {

using db::driver::Connection;
using db::driver::ParamMode;
using db::driver::Routine;
using db::driver::RoutineKind;
using rtl::Variant;

using detail::Function;

namespace {

double Numero(const Variant& v) {
    return v.IsNull() ? 0 : v.AsFloat();
}

// How many units of the material's own unit one unit of `unidade` holds; 1 for its own unit or an unknown
// one.
double Fator(Connection& c, const Variant& material, const Variant& unidade, bool equivalentes) {
    if (unidade.IsNull())
        return 1;
    if (equivalentes) {
        auto eq = detail::FirstRow(c,
                                   "SELECT FATOR FROM DURNA_MAT.UNIDADE_EQUIVALENTE"
                                   " WHERE CODIGO_MATERIAL = :M AND CODIGO_UNIDADE_MEDIDA = :U",
                                   {{"M", material}, {"U", unidade}});
        if (eq && !(*eq)[0].IsNull())
            return (*eq)[0].AsFloat();
    }
    auto cv = detail::FirstRow(c,
                               "SELECT FATOR_CONVERSAO FROM DURNA_MAT.CONVERSAO_UNIDADE"
                               " WHERE CODIGO_MATERIAL = :M AND UNIDADE_MEDIDA_CONVERSAO = :U",
                               {{"M", material}, {"U", unidade}});
    return cv && !(*cv)[0].IsNull() ? (*cv)[0].AsFloat() : 1;
}

// The unit may be left out: the quantity is then in the material's own unit.
Routine ComUnidadeOpcional(Routine r) {
    r.params.back().hasDefault = true;
    return r;
}

Variant Convertida(Connection& c, const Variant& material, const Variant& quantidade,
                   const Variant& unidade) {
    if (quantidade.IsNull())
        return Variant();
    return Variant(quantidade.AsFloat() * Fator(c, material, unidade, true));
}

} // namespace

double CalculaBaseDifal(const std::string& forma, double valorMercadoria, double diferencial,
                        double aliquotaOrigem, double aliquotaInterna, int liberaBase, double baseInformada) {
    if (liberaBase == 1)
        return baseInformada;
    if (diferencial <= 0)
        return 0;
    // Double base: the origin's ICMS taken out and the destination's put in ("por dentro").
    if (forma == "D" && aliquotaInterna > 0 && aliquotaInterna < 100)
        return detail::ArredondaBanco((valorMercadoria - valorMercadoria * aliquotaOrigem / 100) /
                                      (1 - aliquotaInterna / 100));
    return valorMercadoria;
}

double CalculaValorDifal(const std::string& forma, double valorMercadoria, double base, double diferencial,
                         double aliquotaInterna, double aliquotaOrigem) {
    if (diferencial <= 0 || base <= 0)
        return 0;
    if (forma == "D") {
        const double valor =
            detail::ArredondaBanco(base * aliquotaInterna / 100 - valorMercadoria * aliquotaOrigem / 100);
        return valor > 0 ? valor : 0;
    }
    return detail::ArredondaBanco(base * diferencial / 100);
}

void RegisterPkgItemEntrada(Connection& conn) {
    conn.RegisterRoutine(Function(
        "DURNA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA",
        {"P_FORMA_CALCULO_DIFAL", "P_VALOR_MERCADORIA", "P_DIFERENCIAL_ALIQUOTA", "P_ALIQUOTA_ESTADO_ORIGEM",
         "P_ALIQUOTA_ICMS_INTERNO", "P_LIBERA_BASE_DIF_ALIQUOTA", "P_BASE_DIFERENCIAL_ALIQUOTA"},
        "NUMBER", [](Connection&, std::vector<Variant>& a) {
            return Variant(CalculaBaseDifal(a.at(0).IsNull() ? "U" : a.at(0).AsString(), Numero(a.at(1)),
                                            Numero(a.at(2)), Numero(a.at(3)), Numero(a.at(4)),
                                            static_cast<int>(a.at(5).AsInteger(0)), Numero(a.at(6))));
        }));
    conn.RegisterRoutine(
        Function("DURNA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA",
                 {"P_FORMA_CALCULO_DIFAL", "P_VALOR_MERCADORIA", "P_BASE_DIFERENCIAL_ALIQUOTA",
                  "P_DIFERENCIAL_ALIQUOTA", "P_ALIQUOTA_ICMS_INTERNO", "P_ALIQUOTA_ESTADO_ORIGEM"},
                 "NUMBER", [](Connection&, std::vector<Variant>& a) {
                     return Variant(CalculaValorDifal(a.at(0).IsNull() ? "U" : a.at(0).AsString(),
                                                      Numero(a.at(1)), Numero(a.at(2)), Numero(a.at(3)),
                                                      Numero(a.at(4)), Numero(a.at(5))));
                 }));

    // The unit the note's item of the material was bought in, else the material's own.
    conn.RegisterRoutine(
        Function("DURNA_MAT.F_UNIDADE_COMPRA", {"SEQUENCIAL_NOTA_ENTRADA#", "CODIGO_MATERIAL#"}, "VARCHAR2",
                 [](Connection& c, std::vector<Variant>& a) {
                     auto item = detail::FirstRow(c,
                                                  "SELECT CODIGO_UNIDADE_MEDIDA"
                                                  "  FROM DURNA_MAT.ITEM_ENTRADA"
                                                  " WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
                                                  "   AND CODIGO_MATERIAL = :M"
                                                  "   AND CODIGO_UNIDADE_MEDIDA IS NOT NULL"
                                                  " ORDER BY SEQUENCIAL_ITEM_ENTRADA",
                                                  {{"N", a.at(0)}, {"M", a.at(1)}});
                     if (item)
                         return (*item)[0];
                     auto material = detail::FirstRow(c,
                                                      "SELECT UNIDADE_MEDIDA FROM DURNA_MAT.MATERIAL"
                                                      " WHERE CODIGO_MATERIAL = :M",
                                                      {{"M", a.at(1)}});
                     return material ? (*material)[0] : Variant();
                 }));
    conn.RegisterRoutine(Function(
        "DURNA_MAT.F_FATOR_CONVERSAO_COMPRA", {"P_CODIGO_MATERIAL", "P_UNIDADE"}, "NUMBER",
        [](Connection& c, std::vector<Variant>& a) { return Variant(Fator(c, a.at(0), a.at(1), false)); }));
    // The quantity in the given unit, in the material's (or the product's material's) own unit.
    conn.RegisterRoutine(ComUnidadeOpcional(Function(
        "DURNA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA",
        {"P_CODIGO_MATERIAL", "P_QUANTIDADE", "P_UNIDADE"}, "NUMBER",
        [](Connection& c, std::vector<Variant>& a) { return Convertida(c, a.at(0), a.at(1), a.at(2)); })));
    conn.RegisterRoutine(ComUnidadeOpcional(
        Function("DURNA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA",
                 {"P_SEQUENCIAL_PRODUTO", "P_QUANTIDADE", "P_UNIDADE"}, "NUMBER",
                 [](Connection& c, std::vector<Variant>& a) {
                     auto p = detail::FirstRow(c,
                                               "SELECT CODIGO_MATERIAL FROM DURNA_VEN.PRODUTO"
                                               " WHERE SEQUENCIAL_PRODUTO = :P",
                                               {{"P", a.at(0)}});
                     return Convertida(c, p ? (*p)[0] : Variant(), a.at(1), a.at(2));
                 })));
}

} // namespace hostdb
