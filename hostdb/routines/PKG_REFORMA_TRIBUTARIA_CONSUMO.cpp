// DURNA_FIS.PKG_REFORMA_TRIBUTARIA_CONSUMO: the IBS (state and municipal) and
// CBS of one item, and the check of the data the reform needs.
#include <array>
#include <cmath>

#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"

namespace hostdb {

using db::driver::Connection;
using db::driver::ParamMode;
using db::driver::Routine;
using db::driver::RoutineKind;
using rtl::Variant;

namespace {

constexpr const char* kSemUf = "UF de destino não informada para o cálculo do IBS/CBS!";
constexpr const char* kSemClassificacao = "Classificação fiscal não informada para o cálculo do IBS/CBS!";
constexpr const char* kSemAliquota =
    "Não há alíquota de IBS/CBS cadastrada para a classificação fiscal informada!";
constexpr const char* kModelo = "Modelo de documento não tributado pelo IBS/CBS: ";

// The 42 inputs of the table function, in their order.
constexpr std::array<const char*, 42> kEntradas = {"P_UF_DESTINO",
                                                   "P_ID_CIDADE",
                                                   "P_ID_CNAE",
                                                   "P_ID_CLASSIFICACAO_FISCAL",
                                                   "P_DATA_EMISSAO",
                                                   "P_ID_CCLASSTRIB_IBS_CBS_DEV",
                                                   "P_ID_ENTIDADE",
                                                   "P_CALCULA_BASE_IBS_CBS",
                                                   "P_BASE_CALCULO_IBS_CBS",
                                                   "P_VALOR_TOTAL_PRODUTO",
                                                   "P_VALOR_SERVICO",
                                                   "P_VALOR_FRETE",
                                                   "P_VALOR_SEGURO",
                                                   "P_VALOR_OUTRAS_DESPESAS",
                                                   "P_VALOR_IS",
                                                   "P_VALOR_IMPOSTO_IMP",
                                                   "P_VALOR_DESCONTO",
                                                   "P_VALOR_PIS",
                                                   "P_VALOR_COFINS",
                                                   "P_VALOR_ICMS",
                                                   "P_VALOR_ICMS_UF_DEST",
                                                   "P_VALOR_FCP",
                                                   "P_VALOR_FCP_UF_DEST",
                                                   "P_VALOR_ICMS_MONO",
                                                   "P_VALOR_ISSQN",
                                                   "P_CALCULA_VALOR_IBS_UF",
                                                   "P_VALOR_IBS_UF",
                                                   "P_CALCULA_VALOR_IBS_MUN",
                                                   "P_VALOR_IBS_MUN",
                                                   "P_REALIZA_VALIDACOES",
                                                   "P_MODELO_DOCUMENTO",
                                                   "P_ALIQUOTA_IBS_UF",
                                                   "P_ALIQUOTA_RED_IBS_UF",
                                                   "P_PERC_DIFERIMENTO_IBS_UF",
                                                   "P_ALIQUOTA_IBS_MUN",
                                                   "P_ALIQUOTA_RED_IBS_MUN",
                                                   "P_PERC_DIFERIMENTO_IBS_MUN",
                                                   "P_ALIQUOTA_EFETIVA_IBS",
                                                   "P_ALIQUOTA_CBS",
                                                   "P_ALIQUOTA_RED_CBS",
                                                   "P_PERC_DIFERIMENTO_CBS",
                                                   "P_ALIQUOTA_EFETIVA_CBS"};

const std::vector<std::string> kColunas = {"CST_IBS_CBS",
                                           "ID_CCLASSTRIB_IBS_CBS",
                                           "BASE_CALCULO_IBS_CBS",
                                           "ALIQUOTA_IBS_UF",
                                           "PERC_DIFERIMENTO_IBS_UF",
                                           "VALOR_DIFERIMENTO_IBS_UF",
                                           "VALOR_IBS_UF_DEVOLVIDO",
                                           "ALIQUOTA_REDUCAO_IBS_UF",
                                           "ALIQUOTA_EFETIVA_IBS_UF",
                                           "VALOR_IBS_UF",
                                           "ALIQUOTA_IBS_MUN",
                                           "PERC_DIFERIMENTO_IBS_MUN",
                                           "VALOR_DIFERIMENTO_IBS_MUN",
                                           "VALOR_IBS_MUN_DEVOLVIDO",
                                           "ALIQUOTA_REDUCAO_IBS_MUN",
                                           "ALIQUOTA_EFETIVA_IBS_MUN",
                                           "VALOR_IBS_MUN",
                                           "VALOR_IBS",
                                           "ALIQUOTA_CBS",
                                           "PERC_DIFERIMENTO_CBS",
                                           "VALOR_DIFERIMENTO_CBS",
                                           "VALOR_CBS_DEVOLVIDO",
                                           "ALIQUOTA_REDUCAO_CBS",
                                           "ALIQUOTA_EFETIVA_CBS",
                                           "VALOR_CBS",
                                           "ALIQUOTA_IBS_UF_GOV",
                                           "VALOR_IBS_UF_GOV",
                                           "ALIQUOTA_IBS_MUN_GOV",
                                           "VALOR_IBS_MUN_GOV",
                                           "ALIQUOTA_CBS_GOV",
                                           "VALOR_CBS_GOV"};

double Num(const Variant& v) {
    return v.AsFloat(0);
}

// The rate row of the classification, else the general one.
std::optional<std::vector<Variant>> Aliquotas(Connection& c, const Variant& classificacao) {
    return detail::FirstRow(
        c,
        "SELECT CST_IBS_CBS, ID_CCLASSTRIB_IBS_CBS, ALIQUOTA_IBS_UF, ALIQUOTA_IBS_MUN,"
        "       ALIQUOTA_CBS, ALIQUOTA_REDUCAO, PERC_DIFERIMENTO"
        "  FROM DURNA_FIS.ALIQUOTA_REFORMA_TRIBUTARIA"
        " WHERE ID_CLASSIFICACAO_FISCAL = :CLASSIFICACAO OR ID_CLASSIFICACAO_FISCAL IS NULL"
        " ORDER BY CASE WHEN ID_CLASSIFICACAO_FISCAL IS NULL THEN 1 ELSE 0 END",
        {{"CLASSIFICACAO", classificacao}});
}

void Valida(Connection& c, const Variant& uf, const Variant& classificacao) {
    if (uf.IsNull())
        db::driver::RaiseApplicationError(20001, kSemUf);
    if (classificacao.IsNull())
        db::driver::RaiseApplicationError(20002, kSemClassificacao);
    if (!Aliquotas(c, classificacao))
        db::driver::RaiseApplicationError(20003, kSemAliquota);
}

// One tax: the informed rate wins over the table's; the reduction and deferral likewise.
struct Tributo {
    double aliquota = 0, reducao = 0, diferimento = 0, efetiva = 0, valorDiferido = 0, valor = 0;
};

Tributo Calcula(double base, double tabela, double reducaoTabela, double diferimentoTabela, double informada,
                double reducaoInformada, double diferimentoInformado, double efetivaInformada, bool calcula,
                double valorInformado) {
    Tributo t;
    t.aliquota = informada > 0 ? informada : tabela;
    t.reducao = reducaoInformada > 0 ? reducaoInformada : reducaoTabela;
    t.diferimento = diferimentoInformado > 0 ? diferimentoInformado : diferimentoTabela;
    t.efetiva = efetivaInformada > 0 ? efetivaInformada : t.aliquota * (1 - t.reducao / 100.0);
    const double bruto = detail::Centavos(base * t.efetiva / 100.0);
    t.valorDiferido = detail::Centavos(bruto * t.diferimento / 100.0);
    t.valor = calcula ? bruto - t.valorDiferido : valorInformado;
    return t;
}

db::driver::TableRows CalculaImpostos(Connection& c, const std::vector<Variant>& a) {
    auto arg = [&](int i) -> const Variant& { return a.at(static_cast<size_t>(i)); };
    if (arg(29).AsInteger(0) == 1) {
        Valida(c, arg(0), arg(3));
        const std::string modelo = arg(30).AsString();
        if (modelo != "55" && modelo != "65" && modelo != "57" && modelo != "67" && modelo != "01" &&
            modelo != "06")
            db::driver::RaiseApplicationError(20004, std::string(kModelo) + modelo);
    }
    auto aliquotas = Aliquotas(c, arg(3));
    const std::vector<Variant> vazio(7, Variant());
    const std::vector<Variant>& r = aliquotas ? *aliquotas : vazio;

    double base = Num(arg(8));
    if (arg(7).AsInteger(0) == 1) {
        base = 0;
        for (int i = 9; i <= 15; ++i) // product, service, freight, insurance, other, IS, import tax
            base += Num(arg(i));
        for (int i = 16; i <= 24; ++i) // discount and the taxes that leave the base
            base -= Num(arg(i));
        base = detail::Centavos(std::max(base, 0.0));
    }
    const double reducao = Num(r[5]), diferimento = Num(r[6]);
    const Tributo uf = Calcula(base, Num(r[2]), reducao, diferimento, Num(arg(31)), Num(arg(32)),
                               Num(arg(33)), Num(arg(37)), arg(25).AsInteger(0) == 1, Num(arg(26)));
    const Tributo mun = Calcula(base, Num(r[3]), reducao, diferimento, Num(arg(34)), Num(arg(35)),
                                Num(arg(36)), Num(arg(37)), arg(27).AsInteger(0) == 1, Num(arg(28)));
    const Tributo cbs = Calcula(base, Num(r[4]), reducao, diferimento, Num(arg(38)), Num(arg(39)),
                                Num(arg(40)), Num(arg(41)), true, 0);
    db::driver::TableRows rows;
    rows.columns = kColunas;
    rows.rows.push_back({r[0],
                         r[1],
                         base,
                         uf.aliquota,
                         uf.diferimento,
                         uf.valorDiferido,
                         0.0,
                         uf.reducao,
                         uf.efetiva,
                         uf.valor,
                         mun.aliquota,
                         mun.diferimento,
                         mun.valorDiferido,
                         0.0,
                         mun.reducao,
                         mun.efetiva,
                         mun.valor,
                         uf.valor + mun.valor,
                         cbs.aliquota,
                         cbs.diferimento,
                         cbs.valorDiferido,
                         0.0,
                         cbs.reducao,
                         cbs.efetiva,
                         cbs.valor,
                         0.0,
                         0.0,
                         0.0,
                         0.0,
                         0.0,
                         0.0});
    return rows;
}

} // namespace

void RegisterPkgReformaTributaria(Connection& conn) {
    Routine calcula;
    calcula.name = "DURNA_FIS.PKG_REFORMA_TRIBUTARIA_CONSUMO.CALCULA_IMPOSTOS_REFORMA_TRIB";
    calcula.kind = RoutineKind::TableFunction;
    for (const char* p : kEntradas)
        calcula.params.push_back({p, ParamMode::In, false, {}});
    calcula.tableColumns = kColunas;
    calcula.table = CalculaImpostos;
    conn.RegisterRoutine(std::move(calcula));

    Routine valida;
    valida.name = "DURNA_FIS.PKG_REFORMA_TRIBUTARIA_CONSUMO.VALIDAR_REGRAS_REFORMA_TRIB";
    valida.kind = RoutineKind::Procedure;
    for (const char* p : {"P_UF_DESTINO", "P_ID_CIDADE", "P_ID_CNAE", "P_ID_CLASSIFICACAO_FISCAL",
                          "P_DATA_EMISSAO", "P_ID_ENTIDADE", "P_ITEM_DE_DEVOLUCAO"})
        valida.params.push_back({p, ParamMode::In, false, {}});
    valida.body = [](Connection& c, std::vector<Variant>& args) {
        Valida(c, args.at(0), args.at(3));
        return Variant();
    };
    conn.RegisterRoutine(std::move(valida));
}

} // namespace hostdb
