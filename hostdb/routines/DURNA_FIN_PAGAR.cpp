// Routines of accounts payable: currency rates, a title's settled, open and updated amounts, its
// description, a supplier's situation, and what recording an occurrence changes on its title.

#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"
#include "platform/db/sqlite/DataMark.h"
#include "platform/db/sqlite/KeptStatement.h"
#include "platform/rtl/DateUtils.h"

namespace hostdb {

using db::driver::Connection;
using db::driver::ParamMode;
using db::driver::Routine;
using db::driver::RoutineKind;
using rtl::Variant;

namespace {

double Day(const Variant& date) {
    return date.IsNull() ? std::floor(rtl::Now()) : std::floor(date.AsFloat());
}

double Round2(double v) {
    return std::round(v * 100.0) / 100.0;
}

struct Titulo {
    bool found = false;
    Variant indice, vencimento, dataDesconto, baixa;
    double valor = 0, despesas = 0, abatimento = 0, multa = 0, mora = 0, desconto = 0;
    // Its payments up to the day asked for: the sum of those in its own currency (or all, for a title
    // without one), and how many are in another currency.
    double pagoNaMoeda = 0;
    long long outrasMoedas = 0;
};

// What the payables list asks several times on every row (a title, its amounts, the rates of the day),
// kept while the connection's data stays as it was when it was read.
struct Lembrado {
    db::sqlite::DataMark mark;
    bool valid = false;
    // The last title asked for, at a day.
    long long chave = 0;
    double dia = 0;
    bool temTitulo = false;
    std::optional<Titulo> titulo;
    std::optional<double> aberto, atualizado;
    // Its settled amount in a currency.
    std::optional<std::pair<long long, double>> liquidado;
    // Rates by currency and day.
    std::vector<std::tuple<long long, double, double>> taxas;
};

// Each thread's kept answers. The thread keeps a plain pointer: a thread-local object with a destructor
// would keep the module from being unloaded.
Lembrado& DestaThread() {
    static std::mutex guarda;
    static std::vector<std::unique_ptr<Lembrado>> todos;
    thread_local Lembrado* meu = nullptr;
    if (!meu) {
        std::lock_guard lock(guarda);
        meu = todos.emplace_back(std::make_unique<Lembrado>()).get();
    }
    return *meu;
}

// The kept answers of this thread, emptied when the connection or its data moved on.
Lembrado& Lembranca(Connection& c) {
    Lembrado& l = DestaThread();
    const db::sqlite::DataMark mark = db::sqlite::CurrentDataMark(c);
    if (!l.valid || !(l.mark == mark)) {
        l = Lembrado{};
        l.mark = mark;
        l.valid = true;
    }
    return l;
}

double RateRead(Connection& c, const Variant& indice, const Variant& data);

// The rate of a currency on a day: the newest quotation up to that day; the national currency, and a
// currency never quoted, count 1.
double Rate(Connection& c, const Variant& indice, const Variant& data) {
    if (indice.IsNull())
        return 1.0;
    constexpr size_t kTaxas = 64;
    Lembrado& l = Lembranca(c);
    const long long moeda = indice.AsInteger(0);
    const double dia = Day(data);
    for (const auto& [m, d, taxa] : l.taxas)
        if (m == moeda && d == dia)
            return taxa;
    const double taxa = RateRead(c, indice, data);
    if (l.taxas.size() >= kTaxas)
        l.taxas.clear();
    l.taxas.emplace_back(moeda, dia, taxa);
    return taxa;
}

// The statements below run on every row of the payables list: each is kept prepared on its connection.
constexpr const char* kFinPagarTaxa =
    "SELECT CASE WHEN :I = (SELECT MOEDA_NACIONAL FROM DURNA.CONFIG_DURNA) THEN 1"
    " ELSE NVL((SELECT VALOR FROM DURNA_FIN.COTACAO_INDICE WHERE CODIGO_INDICE = :I"
    " AND DATA <= :D ORDER BY DATA DESC FETCH FIRST 1 ROWS ONLY), 1) END FROM DUAL";
constexpr const char* kFinPagarTitulo =
    "SELECT T.CODIGO_INDICE, T.DATA_VENCIMENTO, T.DATA_DESCONTO, T.DATA_BAIXA, T.VALOR, T.DESPESAS,"
    " T.ABATIMENTO, T.MULTA, T.MORA_DIARIA, T.DESCONTO,"
    " (SELECT SUM(P.VALOR_LIQUIDO) FROM DURNA_FIN.PAGAMENTO_TITULO P"
    " WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND TRUNC(P.DATA) <= :D"
    " AND (T.CODIGO_INDICE IS NULL OR NVL(P.CODIGO_INDICE, 0) = T.CODIGO_INDICE)),"
    " (SELECT COUNT(*) FROM DURNA_FIN.PAGAMENTO_TITULO P"
    " WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND TRUNC(P.DATA) <= :D"
    " AND T.CODIGO_INDICE IS NOT NULL AND NVL(P.CODIGO_INDICE, 0) <> T.CODIGO_INDICE)"
    " FROM DURNA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :T";
constexpr const char* kFinPagarPagamentos =
    "SELECT CODIGO_INDICE, DATA, VALOR_LIQUIDO FROM DURNA_FIN.PAGAMENTO_TITULO"
    " WHERE SEQUENCIAL_TITULO_PAGAR = :T AND TRUNC(DATA) <= :D";

// One statement, as the list asks for several rates on every row.
double RateRead(Connection& c, const Variant& indice, const Variant& data) {
    db::sqlite::KeptStatement stmt(c, kFinPagarTaxa);
    stmt->Bind("I", indice);
    stmt->Bind("D", Variant::DateTime(Day(data)));
    return stmt->Step() ? stmt->Value(0).AsFloat(1.0) : 1.0;
}

// A title and the sums of its payments up to a day, read in one statement.
Titulo LeTitulo(Connection& c, const Variant& chave, const Variant& data) {
    Titulo t;
    db::sqlite::KeptStatement stmt(c, kFinPagarTitulo);
    stmt->Bind("T", chave);
    stmt->Bind("D", Variant::DateTime(Day(data)));
    if (!stmt->Step())
        return t;
    t.found = true;
    t.indice = stmt->Value(0);
    t.vencimento = stmt->Value(1);
    t.dataDesconto = stmt->Value(2);
    t.baixa = stmt->Value(3);
    t.valor = stmt->Value(4).AsFloat(0);
    t.despesas = stmt->Value(5).AsFloat(0);
    t.abatimento = stmt->Value(6).AsFloat(0);
    t.multa = stmt->Value(7).AsFloat(0);
    t.mora = stmt->Value(8).AsFloat(0);
    t.desconto = stmt->Value(9).AsFloat(0);
    t.pagoNaMoeda = stmt->Value(10).AsFloat(0);
    t.outrasMoedas = stmt->Value(11).AsInteger(0);
    return t;
}

// Net payments up to a day, each converted from its own currency into `indice` at its payment day.
double Liquidado(Connection& c, const Variant& chave, const Variant& data, const Variant& indice) {
    db::sqlite::KeptStatement stmt(c, kFinPagarPagamentos);
    stmt->Bind("T", chave);
    stmt->Bind("D", Variant::DateTime(Day(data)));
    double total = 0;
    while (stmt->Step()) {
        double valor = stmt->Value(2).AsFloat(0);
        Variant moeda = stmt->Value(0);
        if (!indice.IsNull() && moeda.AsInteger(0) != indice.AsInteger(0))
            valor = valor * Rate(c, moeda, stmt->Value(1)) / Rate(c, indice, stmt->Value(1));
        total += valor;
    }
    return total;
}

// What a title read with its payments owes: the payments in another currency are converted one by one.
double Aberto(Connection& c, const Titulo& t, const Variant& chave, const Variant& data) {
    if (!t.found || !t.baixa.IsNull())
        return 0;
    const double pago = t.outrasMoedas > 0 ? Liquidado(c, chave, data, t.indice) : t.pagoNaMoeda;
    double aberto = t.valor + t.despesas - t.abatimento - pago;
    return aberto > 0 ? Round2(aberto) : 0.0;
}

// The open amount at a day with the charges of a late title, or the discount up to its limit date.
double AtualizadoDe(const Titulo& t, double aberto, const Variant& data) {
    if (aberto <= 0)
        return 0;
    double dia = Day(data);
    if (!t.vencimento.IsNull() && dia > std::floor(t.vencimento.AsFloat()))
        aberto += t.multa + t.mora * (dia - std::floor(t.vencimento.AsFloat()));
    else if (t.desconto != 0 && !t.dataDesconto.IsNull() && dia <= std::floor(t.dataDesconto.AsFloat()))
        aberto -= t.desconto;
    return Round2(std::max(aberto, 0.0));
}

// The list's row asks for a title's open, updated and settled amounts several times: the title is read once
// for all of them while the connection's data stays as it was. No title has a null key.
Lembrado& TituloLembrado(Connection& c, const Variant& chave, const Variant& data) {
    Lembrado& l = Lembranca(c);
    const long long k = chave.AsInteger(0);
    const double dia = Day(data);
    if (!l.temTitulo || l.chave != k || l.dia != dia) {
        l.temTitulo = true;
        l.chave = k;
        l.dia = dia;
        l.titulo.reset();
        l.aberto.reset();
        l.atualizado.reset();
        l.liquidado.reset();
    }
    if (!l.titulo)
        l.titulo = LeTitulo(c, chave, data);
    return l;
}

double AbertoLembrado(Connection& c, const Variant& chave, const Variant& data) {
    if (chave.IsNull())
        return 0;
    Lembrado& l = TituloLembrado(c, chave, data);
    if (!l.aberto)
        l.aberto = Aberto(c, *l.titulo, chave, data);
    return *l.aberto;
}

double Atualizado(Connection& c, const Variant& chave, const Variant& data) {
    if (chave.IsNull())
        return 0;
    const double aberto = AbertoLembrado(c, chave, data);
    Lembrado& l = TituloLembrado(c, chave, data);
    if (!l.atualizado)
        l.atualizado = AtualizadoDe(*l.titulo, aberto, data);
    return *l.atualizado;
}

// Settled in `indice`, or in the title's own currency when no currency is given.
double LiquidadoLembrado(Connection& c, const Variant& chave, const Variant& data, const Variant& indice) {
    if (chave.IsNull())
        return 0;
    Lembrado& l = TituloLembrado(c, chave, data);
    const Variant moeda = indice.IsNull() ? l.titulo->indice : indice;
    if (moeda.IsNull())
        return Liquidado(c, chave, data, moeda);
    const long long m = moeda.AsInteger(0);
    if (!l.liquidado || l.liquidado->first != m)
        l.liquidado = std::make_pair(m, Liquidado(c, chave, data, moeda));
    return l.liquidado->second;
}

Routine Funcao(std::string name, std::vector<db::driver::RoutineParam> params, db::driver::RoutineBody body,
               std::string type = "NUMBER") {
    Routine r;
    r.name = std::move(name);
    r.kind = RoutineKind::Function;
    r.resultType = std::move(type);
    r.params = std::move(params);
    r.body = std::move(body);
    return r;
}

db::driver::RoutineParam In(const char* name) {
    return {name, ParamMode::In, false, {}};
}
db::driver::RoutineParam Optional(const char* name) {
    return {name, ParamMode::In, true, Variant()};
}

// Applies a stored occurrence to its title: abatements are summed into ABATIMENTO, a date complement
// (eight digits, day month year) moves the due date, a text complement replaces the title number ("U")
// or the bank's number ("R").
void AplicaOcorrencia(Connection& c, const Variant& id) {
    auto row =
        detail::FirstRow(c,
                         "SELECT H.SEQUENCIAL_TITULO_PAGAR, H.COMPLEMENTO, O.TIPO_COMPLEMENTO,"
                         " O.CAMPO_MODIFICACAO, O.TIPO_MODIFICACAO FROM DURNA_FIN.HISTORICO_OCORRENCIA H"
                         " JOIN DURNA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"
                         " WHERE H.ID_HISTORICO_OCORRENCIA = :ID AND O.ATUALIZA_TITULO = 1",
                         {{"ID", id}});
    if (!row)
        return;
    const Variant& titulo = (*row)[0];
    std::string complemento = (*row)[1].IsNull() ? "" : (*row)[1].AsString();
    std::string tipo = (*row)[2].IsNull() ? "" : (*row)[2].AsString();
    std::string campo = (*row)[3].IsNull() ? "" : (*row)[3].AsString();
    if (campo == "A" && tipo == "N") {
        c.Execute(
            "UPDATE DURNA_FIN.TITULO_PAGAR SET ABATIMENTO = (SELECT NVL(SUM(TO_NUMBER(H.COMPLEMENTO)), 0)"
            " FROM DURNA_FIN.HISTORICO_OCORRENCIA H JOIN DURNA_FIN.OCORRENCIA_PAGAR O"
            " ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR WHERE H.SEQUENCIAL_TITULO_PAGAR = :T"
            " AND O.TIPO_COMPLEMENTO = 'N' AND O.CAMPO_MODIFICACAO = 'A' AND O.TIPO_MODIFICACAO = 'A'"
            " AND O.ATUALIZA_TITULO = 1) WHERE SEQUENCIAL_TITULO_PAGAR = :T",
            {{"T", titulo}});
    } else if (tipo == "D" && campo == "V" && complemento.size() == 8) {
        c.Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = TO_DATE(:C, 'DDMMYYYY')"
                  " WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                  {{"T", titulo}, {"C", Variant(complemento)}});
    } else if (tipo == "C" && (campo == "U" || campo == "R")) {
        c.Execute(std::string("UPDATE DURNA_FIN.TITULO_PAGAR SET ") +
                      (campo == "U" ? "NUMERO_TITULO" : "NUMERO_TITULO_BANCO") +
                      " = :C WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                  {{"T", titulo}, {"C", Variant(complemento)}});
    }
}

} // namespace

void RegisterDurnaFinPagar(Connection& conn) {
    conn.RegisterRoutine(
        Funcao("DURNA_FIN.VALOR_INDICE", {In("P_INDICE"), Optional("P_DATA")},
               [](Connection& c, std::vector<Variant>& a) { return Variant(Rate(c, a.at(0), a.at(1))); }));
    conn.RegisterRoutine(Funcao("DURNA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO",
                                {In("P_TITULO"), Optional("P_DATA"), Optional("P_INDICE")},
                                [](Connection& c, std::vector<Variant>& a) {
                                    return Variant(Round2(LiquidadoLembrado(c, a.at(0), a.at(1), a.at(2))));
                                }));
    conn.RegisterRoutine(Funcao(
        "DURNA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO", {In("P_TITULO"), Optional("P_DATA")},
        [](Connection& c, std::vector<Variant>& a) { return Variant(AbertoLembrado(c, a.at(0), a.at(1))); }));
    conn.RegisterRoutine(Funcao(
        "DURNA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO", {In("P_TITULO"), Optional("P_DATA")},
        [](Connection& c, std::vector<Variant>& a) { return Variant(Atualizado(c, a.at(0), a.at(1))); }));
    conn.RegisterRoutine(Funcao("DURNA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO", {In("P_TITULO")},
                                [](Connection& c, std::vector<Variant>& a) {
                                    auto r = detail::FirstRow(c,
                                                              "SELECT NVL(SUM(VALOR_LIQUIDO), 0) FROM"
                                                              " DURNA_FIN.PAGAMENTO_TITULO WHERE"
                                                              " SEQUENCIAL_TITULO_PAGAR = :T",
                                                              {{"T", a.at(0)}});
                                    return Variant(Round2((*r)[0].AsFloat(0)));
                                }));
    // What a receipt sums for a title: its updated amount today.
    conn.RegisterRoutine(
        Funcao("DURNA_FIN.VALOR_LIQUIDO_PAGAR", {In("P_TITULO")}, [](Connection& c, std::vector<Variant>& a) {
            return Variant(Atualizado(c, a.at(0), Variant()));
        }));
    conn.RegisterRoutine(Funcao(
        "DURNA_FIN.DESCRICAO_TITULO", {In("P_TITULO")},
        [](Connection& c, std::vector<Variant>& a) {
            auto r = detail::FirstRow(
                c,
                "SELECT NVL(FV.RAZAO_SOCIAL, NVL(F.RAZAO_SOCIAL, L.RAZAO_SOCIAL))"
                " FROM DURNA_FIN.TITULO_PAGAR T"
                " LEFT JOIN DURNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
                " LEFT JOIN DURNA_MAT.FORNECEDOR FV ON FV.CODIGO_FORNECEDOR = T.CODIGO_FAVORECIDO"
                " LEFT JOIN DURNA_FIN.CLIENTE L ON L.CODIGO_CLIENTE = T.CODIGO_CLIENTE"
                " WHERE T.SEQUENCIAL_TITULO_PAGAR = :T",
                {{"T", a.at(0)}});
            return r ? (*r)[0] : Variant();
        },
        "VARCHAR2"));
    conn.RegisterRoutine(Funcao(
        "DURNA_MAT.SITUACAO_FORNECEDOR", {In("P_FORNECEDOR")},
        [](Connection& c, std::vector<Variant>& a) {
            auto r = detail::FirstRow(c,
                                      "SELECT CASE WHEN ATIVO = 0 THEN 'I' ELSE NVL(SITUACAO, 'A') END"
                                      " FROM DURNA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
                                      {{"F", a.at(0)}});
            return r ? (*r)[0] : Variant();
        },
        "VARCHAR2"));
}

// The database's insert trigger on the occurrence history: each stored occurrence changes its title inside
// the inserting statement.
void InstallOcorrenciaTrigger(Connection& conn) {
    conn.AddInsertHook("DURNA_FIN.HISTORICO_OCORRENCIA", "ID_HISTORICO_OCORRENCIA",
                       [](Connection& c, const Variant& id) { AplicaOcorrencia(c, id); });
}

} // namespace hostdb
