#pragma once
// A query stepped part way holds its connection's read snapshot. Once another connection commits, the
// engine refuses this connection's next write (SQLITE_BUSY_SNAPSHOT) for as long as the old snapshot is
// held. The connection's open queries are then parked: the rest of each result is copied, from the same
// snapshot, into a temporary table (kept on disk by the engine as it grows), the query lets go of the
// snapshot, the write is tried again, and each query goes on reading the same rows from its copy.
#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/sqlite/Driver.h"
#include "platform/db/sqlite/OracleFunctions.h"
#include "platform/db/sqlite/RawStatement.h"

namespace db::sqlite {

// A query with a current row (on the handle's file or on its copy), listed on its handle's session state so
// that any copy of the driver on the handle can park it.
struct OpenReader {
    void* owner = nullptr;
    void (*park)(void* owner) = nullptr;   // lets go of the snapshot
    void (*resume)(void* owner) = nullptr; // back on the current row, from the copy
    OpenReader* prev = nullptr;
    OpenReader* next = nullptr;
    bool listed = false;
};

inline void ListReader(SessionState& state, OpenReader& r) {
    OpenReader*& head = state.openReaders;
    r.prev = nullptr;
    r.next = head;
    if (head)
        head->prev = &r;
    head = &r;
    r.listed = true;
}

inline void UnlistReader(SessionState& state, OpenReader& r) {
    OpenReader*& head = state.openReaders;
    if (r.prev)
        r.prev->next = r.next;
    else
        head = r.next;
    if (r.next)
        r.next->prev = r.prev;
    r.prev = r.next = nullptr;
    r.listed = false;
}

// The rest of one query's result, copied out of its snapshot: the current row first. The copy reads in
// the query's column order, so the query's description holds for it.
class ReaderCopy {
public:
    // `st` is on a row; it is left reset.
    ReaderCopy(sqlite3* db, sqlite3_stmt* st, SessionState& state);
    ~ReaderCopy();
    ReaderCopy(const ReaderCopy&) = delete;
    ReaderCopy& operator=(const ReaderCopy&) = delete;

    sqlite3_stmt* Statement() const { return read_.get(); }
    // Lets go of the copy's own read, remembering its current row.
    void Pause();
    // Back on the row current when paused (or copied); answers the engine's step code.
    int Resume();
    // The read was aborted `since` rows after the last resume: back on the row after them.
    int Rewind(int64_t since);
    // What ended the copying early, raised where the result ends.
    const std::optional<EngineError>& Failure() const { return failure_; }

private:
    sqlite3* db_;
    std::string table_;
    int64_t id_ = 0;
    int columns_ = 0;
    int64_t at_ = 0; // rowid of the current row at the last pause (or of the first row copied)
    RawStatement read_;
    std::optional<EngineError> failure_;
};

// The handle's open queries (but `self`) parked for as long as it lives; each goes on from its copy
// afterwards.
class ParkedReaders {
public:
    explicit ParkedReaders(SessionState& state, const OpenReader* self = nullptr);
    ~ParkedReaders();
    ParkedReaders(const ParkedReaders&) = delete;
    ParkedReaders& operator=(const ParkedReaders&) = delete;

private:
    std::vector<OpenReader*> parked_;
};

// Runs a write again with the handle's open queries (but `self`) parked; answers the engine's code, and
// its message in `message` when it failed (the queries going back to their rows would replace it).
template <class Write>
int RetryParked(sqlite3* db, SessionState& state, const OpenReader* self, std::string& message, Write write) {
    ParkedReaders parked(state, self);
    const int rc = write();
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
        message = sqlite3_errmsg(db);
    return rc;
}

// Whether a write the engine refused with `rc` may succeed once the handle's open queries are parked: a
// busy answer outside a transaction, with queries open.
bool MayPark(sqlite3* db, const SessionState* state, int rc);

} // namespace db::sqlite
