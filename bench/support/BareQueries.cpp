/*
 * Measures a builder's queries without the driver's data-set layer. The constructor pairs each SQL
 * text's parameter names, taken from the driver, with a statement compiled on the same raw SQLite
 * handle. Run rebinds and steps that statement, reading unkeyed values from the owner's live
 * components, so both owner and connection must outlive this object.
 */
#include "bench/support/BareQueries.h"

#include <cstdio>
#include <cstdlib>

#include "platform/db/DBTables.h"
#include "platform/db/sqlite/Driver.h"
#include "platform/rtl/SysUtils.h"

namespace bench {

BareQueries::BareQueries(db::driver::Connection& conn, rtl::TComponent& owner,
                         const std::set<std::string>& skip)
    : owner_(owner) {
    sqlite3* raw = db::sqlite::RawHandle(conn);
    for (rtl::TComponent* c : owner.Components()) {
        auto* q = dynamic_cast<db::TSQLDataSet*>(c);
        if (!q || skip.count(q->Name()))
            continue;
        const std::string sql = q->SQL().Text();
        Bare b;
        b.nomes = conn.Prepare(sql)->ParamNames();
        // Run compares names exactly, so keys must arrive in upper case too.
        for (const std::string& n : b.nomes)
            b.params.push_back(rtl::UpperCase(n));
        const std::string texto = conn.TranslateSql(sql);
        if (sqlite3_prepare_v2(raw, texto.c_str(), -1, &b.st, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", q->Name().c_str(), sqlite3_errmsg(raw));
            std::exit(1);
        }
        // Copies the statement pointer; the map's entry is the one finalized.
        bare_[q->Name()] = b;
    }
}

BareQueries::~BareQueries() {
    for (auto& [nome, b] : bare_)
        sqlite3_finalize(b.st);
}

// A skipped or unknown name makes at() throw.
size_t BareQueries::Run(const std::string& nome, const std::vector<std::pair<std::string, double>>& chaves) {
    Bare& b = bare_.at(nome);
    auto* q = static_cast<db::TSQLDataSet*>(owner_.FindComponent(nome));
    // SQLite refuses new bindings on a stepped statement until it is reset.
    sqlite3_reset(b.st);
    for (size_t i = 0; i < b.params.size(); ++i) {
        const int ix = static_cast<int>(i + 1);
        bool chave = false;
        for (const auto& [p, v] : chaves)
            if (p == b.params[i]) {
                sqlite3_bind_double(b.st, ix, v);
                chave = true;
                break;
            }
        if (chave)
            continue;
        const rtl::Variant v = q->Params().FindParam(b.nomes[i])->Value();
        if (v.IsNull())
            sqlite3_bind_null(b.st, ix);
        else if (v.Type() == rtl::VarType::String)
            sqlite3_bind_text(b.st, ix, v.AsString().c_str(), -1, SQLITE_TRANSIENT);
        else
            sqlite3_bind_double(b.st, ix, v.AsFloat());
    }
    size_t bytes = 0;
    while (sqlite3_step(b.st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(b.st); ++c)
            bytes += static_cast<size_t>(sqlite3_column_bytes(b.st, c));
    return bytes;
}

} // namespace bench
