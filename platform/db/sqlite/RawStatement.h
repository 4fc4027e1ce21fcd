#pragma once
// An owned prepared statement of the engine, finalized when it goes out of
// scope, for the driver's own bookkeeping queries.
#include <sqlite3.h>

#include <memory>
#include <string>

namespace db::sqlite {

struct FinalizeStatement {
    void operator()(sqlite3_stmt* st) const noexcept { sqlite3_finalize(st); }
};
using RawStatement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Null when the text does not prepare (sqlite3_errmsg tells why).
inline RawStatement TryPrepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return nullptr;
    }
    return RawStatement(st);
}

} // namespace db::sqlite
