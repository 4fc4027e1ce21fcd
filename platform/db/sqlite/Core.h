#pragma once
// Inside of the driver: one Core per copy of the driver and handle. It
// keeps what may be cached (translations, prepared statements, routine
// signatures); everything shared lives on the handle.
#include <sqlite3.h>

#include <array>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/sqlite/Block.h"
#include "platform/db/sqlite/Driver.h"
#include "platform/db/sqlite/Translator.h"

namespace db::sqlite {

struct SessionState;

// A statement text once translated: SQL for SQLite, or a block program.
struct Compiled {
    Translation tr;
    std::shared_ptr<const BlockProgram> block;
    std::vector<std::string> paramNames; // what callers bind, upper case
    uint64_t generation = 0;
    std::string source;    // the statement's text
    std::string bindTypes; // the BindTypeLetter of each parameter it was made for ("" for none known)
    // The translations of this text for the sets of types bound so far; null where it is this one.
    mutable std::map<std::string, std::shared_ptr<const Compiled>> typed;
    mutable std::string sameTypes; // the types last bound that translate as this one
    // A query's columns, read from its first prepared statement (the schema generation fixes them).
    mutable bool described = false;
    mutable std::vector<ColumnInfo> columns;
    mutable std::vector<uint8_t> isDate; // one flag per column
    // The pool of prepared statements of tr.sql[0], found once (while the generation holds).
    mutable std::vector<sqlite3_stmt*>* pool = nullptr;
};

using ParamLookup = std::function<rtl::Variant(const std::string& name)>;

class Core : public Catalog, public std::enable_shared_from_this<Core> {
public:
    Core(sqlite3* db, bool owns);
    ~Core() override;

    sqlite3* db() const { return db_; }

    // Catalog
    bool IsSchema(const std::string& name) override;
    const Routine* LookupRoutine(const std::string& name) override;
    std::string ColumnType(const std::string& table, const std::string& column) override;
    std::vector<std::string> ColumnNames(const std::string& table) override;
    std::string SessionUser() override;
    std::vector<ConstraintInfo> Constraints(const std::string& table) override;
    std::string LinkSchema(const std::string& link) override;
    std::string DefaultLink() override;

    std::shared_ptr<const Compiled> Compile(const std::string& oracleSql, const std::string& bindTypes = {});

    sqlite3_stmt* Acquire(const std::string& sql);
    void Release(const std::string& sql, sqlite3_stmt* st);
    // The same for a compiled statement's first text, without looking its text up again.
    sqlite3_stmt* Acquire(const Compiled& c);
    // `bound`: the caller binds every parameter before each run, so the bindings need not be cleared.
    void Release(const Compiled& c, sqlite3_stmt* st, bool bound = false);

    // Runs one translated statement to its end; answers the rows changed.
    int64_t Run(const Translation& tr, const ParamLookup& lookup);
    // Runs a translated query; answers at most maxRows rows and how many there were (up to maxRows + 1).
    std::vector<std::vector<rtl::Variant>> Rows(const Translation& tr, const ParamLookup& lookup,
                                                size_t maxRows, size_t* count);
    void Exec(const std::string& sql);
    // BEGIN, with the write lock taken at once when the file can be written.
    void BeginTransaction();
    // Outside a transaction: a savepoint that starts one, with the write lock taken at once, waiting as
    // the busy time-out allows (a block may read before it writes).
    void BeginSavepointTransaction(const std::string& savepoint);
    [[noreturn]] void Fail();
    // The handle's session state, shared by every copy of the driver on it; null when it has none.
    SessionState* State();

    // Drops the translations, descriptions and pooled statements, here and in every other copy of the
    // driver on the handle (each drops them at its next Sync).
    void Invalidate();
    // Catches up with a change another copy on the handle made.
    void Sync() {
        if (!shared_ || *shared_ != sharedSeen_)
            syncShared();
    }
    uint64_t Generation() const { return generation_; }

    // Session values through the handle
    std::string User();
    void SetUser(const std::string& user);
    rtl::Variant SessionValue(const std::string& key);
    void SetSessionValue(const std::string& key, const rtl::Variant& value);
    bool CheckRole(const std::string& role, const std::string& password);

    void RegisterRoutine(Routine routine, std::weak_ptr<Core> self);

    // A rollback to a savepoint, which the engine's rollback hook does not see.
    void CountUndo();

    uint64_t txnEpoch = 0;   // bumped by every COMMIT/ROLLBACK on the session
    uint64_t savepoints = 0; // names the blocks' savepoints

    // The routines' kept statements (KeptStatement) by the address of their text, on a core of their own
    // so that they do not keep this one alive; dropped before the handle closes.
    struct Kept {
        std::string source;
        std::unique_ptr<driver::Statement> statement;
        bool busy = false;
    };
    std::shared_ptr<Core> keptCore;
    std::unordered_map<const char*, Kept> kept;

private:
    sqlite3* db_;
    bool owns_;
    SessionState* state_ = nullptr;
    bool stateKnown_ = false;
    uint64_t generation_ = 1;
    uint64_t* shared_ = nullptr; // the handle's schema generation, once the handle is prepared
    uint64_t sharedSeen_ = 0;
    void syncShared();
    void dropCaches();
    std::set<std::string> schemas_;
    bool schemasLoaded_ = false;
    std::map<std::string, std::unique_ptr<Routine>> routines_;
    std::vector<std::unique_ptr<Routine>> retired_;
    struct TableColumns {
        std::map<std::string, std::string> types;
        std::vector<std::string> names;
    };
    std::map<std::string, TableColumns> columns_;
    const TableColumns& Columns(const std::string& table);
    // bounded LRU of translations by statement text
    std::list<std::string> lru_;
    std::unordered_map<std::string,
                       std::pair<std::shared_ptr<const Compiled>, std::list<std::string>::iterator>>
        compiled_;
    // The texts compiled last, found by comparing them before hashing one: a dataset opens the same
    // statement again and again.
    std::array<std::shared_ptr<const Compiled>, 8> recent_;
    size_t recentNext_ = 0;
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>> pool_;
    size_t pooled_ = 0;
    std::vector<sqlite3_stmt*>* PoolOf(const Compiled& c);
    void Remember(const std::shared_ptr<const Compiled>& c);
    const std::shared_ptr<const Compiled>* findRecent(const std::string& oracleSql) const;
    std::shared_ptr<const Compiled> compileAnew(const std::string& oracleSql, const std::string& bindTypes,
                                                bool cache = true);
    sqlite3_stmt* Take(std::vector<sqlite3_stmt*>& pool, const std::string& sql);
    void Keep(std::vector<sqlite3_stmt*>& pool, sqlite3_stmt* st, bool bound = false);
    void RunSpecial(const Translation& tr, const ParamLookup& lookup);
    int StartSavepoint(const std::string& savepoint, std::string& refused);
    void LoadSchemas();
};

// Creates the catalog and registers everything on a handle that has not
// been prepared by any copy of the driver yet.
void PrepareHandle(sqlite3* db, const std::string& user);
bool HandlePrepared(sqlite3* db);

} // namespace db::sqlite
