// What the payment receipts call: a creditor's selected titles (key 0 of DURNA.CLAUSULA_IN) as one text
// each of numbers, emission and due dates and observations, and the document formats.

#include <set>
#include <string>

#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

// `mask` has a 9 for each digit; a document of another length stays as stored.
Variant Formata(const Variant& v, const std::string& mask) {
    const std::string d = SoNumero(v).AsString();
    size_t n = 0;
    for (char c : mask)
        n += c == '9';
    if (d.size() != n)
        return v;
    std::string out;
    size_t i = 0;
    for (char c : mask)
        out += c == '9' ? d[i++] : c;
    return Variant(out);
}

// The creditor of a title is its client when it has one, else its supplier.
constexpr const char* kTitulosDoCredor =
    " FROM DURNA_FIN.TITULO_PAGAR T"
    " WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT C.NUMERO FROM DURNA.CLAUSULA_IN C WHERE C.CHAVE = 0)"
    " AND NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = :F";

// One column of the creditor's selected titles joined by `separador`, in key order; repeated values once.
Variant Concatena(Connection& c, const std::string& coluna, const Variant& credor, const char* separador) {
    auto stmt = c.Prepare("SELECT " + coluna + kTitulosDoCredor + " ORDER BY T.SEQUENCIAL_TITULO_PAGAR");
    stmt->Bind("F", credor);
    std::set<std::string> vistos;
    std::string out;
    while (stmt->Step()) {
        Variant v = stmt->Value(0);
        if (v.IsNull() || v.AsString().empty() || !vistos.insert(v.AsString()).second)
            continue;
        out += (out.empty() ? "" : separador) + v.AsString();
    }
    return out.empty() ? Variant() : Variant(out);
}

void Concatenacao(Connection& conn, const char* nome, std::string coluna, const char* separador) {
    conn.RegisterRoutine(detail::Function(std::string("DURNA_FIN.PKG_TITULO_PAGAR.") + nome,
                                          {"P_FORNECEDOR", "P_DATA"}, "VARCHAR2",
                                          [coluna, separador](Connection& c, std::vector<Variant>& a) {
                                              return Concatena(c, coluna, a.at(0), separador);
                                          }));
}

} // namespace

void RegisterPkgTituloPagarRecibo(Connection& conn) {
    Concatenacao(conn, "CONCATENA_NUMERO_TITULO", "T.NUMERO_TITULO", ", ");
    Concatenacao(conn, "CONCATENA_DATA_EMISSAO", "TO_CHAR(T.DATA_EMISSAO, 'DD/MM/YYYY')", ", ");
    Concatenacao(conn, "CONCATENA_DATA_VENCIMENTO", "TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY')", ", ");
    Concatenacao(conn, "CONCATENA_OBS_TITULO_RECIBO", "T.OBSERVACAO", "; ");
    conn.RegisterRoutine(detail::Function(
        "DURNA.FORMATA_CNPJ", {"P_CNPJ"}, "VARCHAR2",
        [](Connection&, std::vector<Variant>& a) { return Formata(a.at(0), "99.999.999/9999-99"); }));
    conn.RegisterRoutine(detail::Function(
        "DURNA.FORMATA_CPF", {"P_CPF"}, "VARCHAR2",
        [](Connection&, std::vector<Variant>& a) { return Formata(a.at(0), "999.999.999-99"); }));
    // State registrations have a layout per state; the receipts show them as registered.
    conn.RegisterRoutine(detail::Function("DURNA.FORMATA_RG_INSCRICAO",
                                          {"P_INSCRICAO", "P_TIPO_PESSOA", "P_UF"}, "VARCHAR2",
                                          [](Connection&, std::vector<Variant>& a) { return a.at(0); }));
}

} // namespace hostdb
