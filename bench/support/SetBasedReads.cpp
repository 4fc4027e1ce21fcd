/*
 * Prepares statements on the connection's SQLite handle and keeps them in two lists, reads and
 * writes. Read and Write only prepare and store, so they come before Run, which goes through the
 * reads and then the writes and totals the bytes of the reads alone. An error in preparing or
 * stepping prints SQLite's message and ends the process.
 */
#include "bench/support/SetBasedReads.h"

#include <cstdio>
#include <cstdlib>

#include "platform/db/sqlite/Driver.h"
#include "platform/db/sqlite/Values.h"

namespace bench {

namespace {

// Every column of every row; a limit that stops short would flatter the builder.
size_t Step(sqlite3_stmt* st) {
    // Going back to the first row lets the same read run again in every round.
    sqlite3_reset(st);
    size_t bytes = 0;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        for (int c = 0, n = sqlite3_column_count(st); c < n; ++c)
            bytes += static_cast<size_t>(sqlite3_column_bytes(st, c));
    if (rc != SQLITE_DONE) {
        std::fprintf(stderr, "%s\n%s\n", sqlite3_errmsg(sqlite3_db_handle(st)), sqlite3_sql(st));
        std::exit(1);
    }
    return bytes;
}

} // namespace

SetBasedReads::SetBasedReads(db::driver::Connection& conn) : conn_(conn) {}

// The statements belong to this object, and the connection must still be open when they are
// finalised.
SetBasedReads::~SetBasedReads() {
    for (sqlite3_stmt* st : reads_)
        sqlite3_finalize(st);
    for (auto& [st, _] : writes_)
        sqlite3_finalize(st);
}

// The caller owns the result and must put it in reads_ or writes_, where the destructor finds it.
sqlite3_stmt* SetBasedReads::Prepare(const std::string& oracleSql) {
    const std::string text = conn_.TranslateSql(oracleSql);
    sqlite3* raw = db::sqlite::RawHandle(conn_);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(raw, text.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n%s\n", sqlite3_errmsg(raw), oracleSql.c_str());
        std::exit(1);
    }
    return st;
}

void SetBasedReads::Read(const std::string& oracleSql) {
    reads_.push_back(Prepare(oracleSql));
}

void SetBasedReads::Write(const std::string& oracleSql, std::vector<std::vector<rtl::Variant>> runs) {
    writes_.emplace_back(Prepare(oracleSql), std::move(runs));
}

size_t SetBasedReads::Run() {
    size_t bytes = 0;
    for (sqlite3_stmt* st : reads_)
        bytes += Step(st);
    for (auto& [st, runs] : writes_)
        for (const auto& values : runs) {
            for (size_t i = 0; i < values.size(); ++i)
                db::sqlite::BindVariant(st, static_cast<int>(i + 1), values[i]);
            Step(st);
        }
    return bytes;
}

// The opening parenthesis comes with the first id, so ids needs at least one entry: {4, 9} grows
// from "(4" to "(4, 9" and ends as "(4, 9)".
std::string SqlList(const std::vector<int>& ids) {
    std::string list;
    for (int id : ids)
        list += (list.empty() ? "(" : ", ") + std::to_string(id);
    return list + ")";
}

} // namespace bench
