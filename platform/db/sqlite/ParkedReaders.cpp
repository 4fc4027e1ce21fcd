#include "platform/db/sqlite/ParkedReaders.h"

#include "platform/db/sqlite/Errors.h"

namespace db::sqlite {

namespace {

RawStatement PreparedCopyStatement(sqlite3* db, const std::string& sql) {
    RawStatement st = TryPrepare(db, sql);
    if (!st)
        throw ErrorOf(db, sqlite3_errmsg(db));
    return st;
}

void ExecCopyStatement(sqlite3* db, const std::string& sql) {
    RawStatement st = PreparedCopyStatement(db, sql);
    if (sqlite3_step(st.get()) != SQLITE_DONE)
        throw ErrorOf(db, sqlite3_errmsg(db));
}

} // namespace

// One table per column count, made at its first use and kept: a table dropped while other statements run
// would be refused. Its columns have no type, so each value keeps the storage class it was read with.
ReaderCopy::ReaderCopy(sqlite3* db, sqlite3_stmt* st, SessionState& state)
    : db_(db), id_(++state.readerCopies), columns_(sqlite3_column_count(st)) {
    table_ = "ORA$PARKED$" + std::to_string(columns_);
    std::string columns, values, read;
    for (int k = 1; k <= columns_; ++k) {
        columns += ", C" + std::to_string(k);
        values += ", ?" + std::to_string(k + 1);
        read += "C" + std::to_string(k) + ", ";
    }
    ExecCopyStatement(db, "CREATE TEMP TABLE IF NOT EXISTS \"" + table_ + "\" (R INTEGER" + columns + ")");
    ExecCopyStatement(db, "CREATE INDEX IF NOT EXISTS temp.\"" + table_ + "$R\" ON \"" + table_ + "\" (R)");
    RawStatement insert =
        PreparedCopyStatement(db, "INSERT INTO temp.\"" + table_ + "\" VALUES (?1" + values + ")");
    // The row id comes last, past the columns the query describes.
    read_ = PreparedCopyStatement(db, "SELECT " + read + "rowid FROM temp.\"" + table_ +
                                          "\" WHERE R = ?1 AND rowid >= ?2 ORDER BY rowid");
    sqlite3_bind_int64(read_.get(), 1, id_);

    int rc = SQLITE_ROW;
    for (bool first = true; rc == SQLITE_ROW; first = false) {
        sqlite3_bind_int64(insert.get(), 1, id_);
        for (int k = 0; k < columns_; ++k)
            sqlite3_bind_value(insert.get(), k + 2, sqlite3_column_value(st, k));
        if (sqlite3_step(insert.get()) != SQLITE_DONE) {
            failure_ = ErrorOf(db, sqlite3_errmsg(db));
            break;
        }
        if (first)
            at_ = sqlite3_last_insert_rowid(db);
        sqlite3_reset(insert.get());
        rc = sqlite3_step(st);
    }
    if (!failure_ && rc != SQLITE_DONE)
        failure_ = ErrorOf(db, sqlite3_errmsg(db));
    sqlite3_reset(st);
    if (at_ == 0) // nothing copied: the read finds no row
        at_ = INT64_MAX;
}

ReaderCopy::~ReaderCopy() {
    read_.reset();
    // Inside a transaction later rolled back the rows stay behind; no copy reads them again.
    if (RawStatement drop = TryPrepare(db_, "DELETE FROM temp.\"" + table_ + "\" WHERE R = ?1")) {
        sqlite3_bind_int64(drop.get(), 1, id_);
        sqlite3_step(drop.get());
    }
}

void ReaderCopy::Pause() {
    if (sqlite3_stmt_busy(read_.get()) && sqlite3_data_count(read_.get()) > columns_)
        at_ = sqlite3_column_int64(read_.get(), columns_);
    sqlite3_reset(read_.get());
}

int ReaderCopy::Resume() {
    sqlite3_reset(read_.get());
    sqlite3_bind_int64(read_.get(), 2, at_);
    int rc = sqlite3_step(read_.get());
    if (rc != SQLITE_ROW) {
        // The current row is not there to go back to: the result ends, with the reason.
        if (!failure_)
            failure_ = rc == SQLITE_DONE ? EngineError(0, "the rows of a parked query were lost")
                                         : ErrorOf(db_, sqlite3_errmsg(db_));
        at_ = INT64_MAX;
        sqlite3_reset(read_.get());
    }
    return rc;
}

int ReaderCopy::Rewind(int64_t since) {
    int rc = Resume();
    for (int64_t i = 0; i < since && rc == SQLITE_ROW; ++i)
        rc = sqlite3_step(read_.get());
    return rc;
}

ParkedReaders::ParkedReaders(SessionState& state, const OpenReader* self) {
    for (OpenReader* r = state.openReaders; r; r = r->next)
        if (r != self)
            parked_.push_back(r);
    for (OpenReader* r : parked_)
        r->park(r->owner);
}

ParkedReaders::~ParkedReaders() {
    for (OpenReader* r : parked_)
        r->resume(r->owner);
}

bool MayPark(sqlite3* db, const SessionState* state, int rc) {
    return (rc & 0xFF) == SQLITE_BUSY && state && state->openReaders && sqlite3_get_autocommit(db);
}

} // namespace db::sqlite
