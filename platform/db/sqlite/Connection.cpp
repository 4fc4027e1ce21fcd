#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/db/sqlite/Condition.h"
#include "platform/db/sqlite/Core.h"
#include "platform/db/sqlite/DataMark.h"
#include "platform/db/sqlite/Driver.h"
#include "platform/db/sqlite/Errors.h"
#include "platform/db/sqlite/KeptStatement.h"
#include "platform/db/sqlite/Lexer.h"
#include "platform/db/sqlite/ListAgg.h"
#include "platform/db/sqlite/OracleFunctions.h"
#include "platform/db/sqlite/ParkedReaders.h"
#include "platform/db/sqlite/RawStatement.h"
#include "platform/db/sqlite/Values.h"
#include "platform/rtl/ScopeGuard.h"

namespace db::sqlite {

using rtl::Variant;

namespace {

const char* const kSchemas[] = {"DURNA",      "DURNA_MAT", "DURNA_FIS", "DURNA_FIN", "DURNA_NFE", "DURNA_VEN",
                                "DURNA_PDV",  "DURNA_GER", "DURNA_RH",  "DURNA_PEC", "DURNA_CTB", "DURNA_EST",
                                "DURNA_LOG",  "DURNA_COM", "DURNA_FRO", "DURNA_TMS", "DURNA_WMS", "DURNA_MNT",
                                "DURNA_ACAD", "DURNA_PCP", "DURNA_MAN"};

const size_t kMaxCompiled = 512;
const size_t kMaxPooled = 256;

std::string AsciiUpper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string ColumnText(sqlite3_stmt* st, int i) {
    const unsigned char* p = sqlite3_column_text(st, i);
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(st, i)))
             : std::string();
}

// A file path as the path of a "file:" URI: the characters that would start a query, a fragment or an
// escape are escaped.
std::string UriPath(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == '?' || c == '#' || c == '%') {
            static const char* hex = "0123456789ABCDEF";
            out += '%';
            out += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            out += hex[static_cast<unsigned char>(c) & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

RawStatement PrepareOrFail(sqlite3* db, const std::string& sql) {
    RawStatement st = TryPrepare(db, sql);
    if (!st)
        throw ErrorOf(db, sqlite3_errmsg(db));
    return st;
}

// Oracle tells a NOT NULL column refused by an UPDATE apart from an INSERT.
EngineError ForStatement(EngineError e, const std::string& sql) {
    if (e.Code != 1400)
        return e;
    size_t i = 0;
    while (sql.compare(i, 2, "/*") == 0) {
        size_t end = sql.find("*/", i);
        if (end == std::string::npos)
            return e;
        i = sql.find_first_not_of(' ', end + 2);
        if (i == std::string::npos)
            return e;
    }
    if (sql.compare(i, 7, "UPDATE ") != 0)
        return e;
    size_t open = e.Message.find('(');
    std::string path = open == std::string::npos ? std::string() : e.Message.substr(open);
    return EngineError(1407, ErrorText(1407, "cannot update " + path + " to NULL"));
}

// ---- the functions that carry the session state of a handle

SessionState* StateOf(sqlite3_context* ctx) {
    return static_cast<SessionState*>(sqlite3_user_data(ctx));
}

std::string ArgText(sqlite3_value* v) {
    const unsigned char* p = sqlite3_value_text(v);
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(sqlite3_value_bytes(v)))
             : std::string();
}

// Answers where the handle's state lives, for a copy of this driver that did not prepare the handle.
void FnDriver(sqlite3_context* ctx, int, sqlite3_value**) {
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(reinterpret_cast<intptr_t>(StateOf(ctx))));
}

void FnRoutineDeclare(sqlite3_context* ctx, int, sqlite3_value** argv) {
    StateOf(ctx)->routines[ArgText(argv[0])] = ArgText(argv[1]);
    sqlite3_result_int(ctx, 1);
}

void FnRoutineInfo(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto& r = StateOf(ctx)->routines;
    auto it = r.find(ArgText(argv[0]));
    if (it == r.end())
        return sqlite3_result_null(ctx);
    sqlite3_result_text(ctx, it->second.c_str(), static_cast<int>(it->second.size()), SQLITE_TRANSIENT);
}

void FnSetUser(sqlite3_context* ctx, int, sqlite3_value** argv) {
    StateOf(ctx)->user = AsciiUpper(ArgText(argv[0]));
    sqlite3_result_int(ctx, 1);
}

void FnSessionGet(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto& m = StateOf(ctx)->values;
    auto it = m.find(ArgText(argv[0]));
    std::string blob = EncodeValues({it == m.end() ? Variant() : it->second});
    sqlite3_result_blob(ctx, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
}

void FnSessionSet(sqlite3_context* ctx, int, sqlite3_value** argv) {
    std::vector<Variant> v =
        DecodeValues(sqlite3_value_blob(argv[1]), static_cast<size_t>(sqlite3_value_bytes(argv[1])));
    auto& m = StateOf(ctx)->values;
    if (v.empty() || v[0].IsNull())
        m.erase(ArgText(argv[0]));
    else
        m[ArgText(argv[0])] = v[0];
    sqlite3_result_int(ctx, 1);
}

// The session state of each prepared handle, for what a sibling connection takes over. A static object,
// not a leaked one: the module's copy of the driver goes with the module when it is unloaded. A handle
// kept in a static object may close after the table is gone; it then finds the table marked gone.
struct StateTable {
    std::mutex mutex;
    std::map<sqlite3*, SessionState*> states;
    ~StateTable() { gone = true; }
    static inline bool gone = false; // trivially destroyed, so still readable at the end
};
StateTable& States() {
    static StateTable table;
    return table;
}
// A handle prepared by another copy of this driver (the host's, with the module a library of its own,
// built from the same sources) is not in this copy's table; its ORA_DRIVER says where its state is.
SessionState* StateFromHandle(sqlite3* db) {
    RawStatement st = TryPrepare(db, "SELECT ORA_DRIVER()");
    if (!st || sqlite3_step(st.get()) != SQLITE_ROW)
        return nullptr;
    auto* s = reinterpret_cast<SessionState*>(static_cast<intptr_t>(sqlite3_column_int64(st.get(), 0)));
    return s && s->db == db ? s : nullptr;
}

SessionState* StateOfHandle(sqlite3* db) {
    if (StateTable::gone)
        return nullptr;
    {
        StateTable& t = States();
        std::lock_guard lock(t.mutex);
        if (auto it = t.states.find(db); it != t.states.end())
            return it->second;
    }
    return StateFromHandle(db);
}

void DestroyState(void* p) {
    auto* s = static_cast<SessionState*>(p);
    if (!StateTable::gone) {
        StateTable& t = States();
        std::lock_guard lock(t.mutex);
        auto it = t.states.find(s->db);
        if (it != t.states.end() && it->second == s)
            t.states.erase(it);
    }
    delete s;
}

// ---- routines registered by this copy

struct RoutineHolder {
    Routine routine;
    std::weak_ptr<Core> owner;
    sqlite3* db = nullptr;
};

void DestroyHolder(void* p) {
    delete static_cast<RoutineHolder*>(p);
}

class ConnectionImpl;
std::unique_ptr<Connection> Facade(std::shared_ptr<Core> core);

std::shared_ptr<Core> OwnerOf(RoutineHolder& h) {
    std::shared_ptr<Core> core = h.owner.lock();
    if (!core)
        core = std::make_shared<Core>(h.db, false);
    return core;
}

void FailCall(sqlite3_context* ctx, const std::exception& e, bool engine) {
    std::string m = e.what();
    if (!engine || (OracleCode(m) == 0 && m.rfind("PLS-", 0) != 0))
        m = kPlainMark + m;
    sqlite3_result_error(ctx, m.c_str(), static_cast<int>(m.size()));
}

// While a routine runs at a link, every name its statements use goes through that link.
class AtLink {
public:
    // A call at home, the most of them, leaves the state as it is and need not look for it.
    AtLink(sqlite3* db, const std::string& link) : state_(link.empty() ? nullptr : StateOfHandle(db)) {
        if (state_) {
            before_ = state_->link;
            state_->link = link;
        }
    }
    ~AtLink() {
        if (state_)
            state_->link = before_;
    }
    AtLink(const AtLink&) = delete;
    AtLink& operator=(const AtLink&) = delete;

private:
    SessionState* state_;
    std::string before_;
};

void FnRoutine(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    RoutineHolder& h = *static_cast<RoutineHolder*>(sqlite3_user_data(ctx));
    try {
        // A call through a link passes the link first.
        std::string link;
        if (argc == static_cast<int>(h.routine.params.size()) + 1 &&
            sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
            const std::string_view marker = kLinkMarker;
            const std::string first = ArgText(argv[0]);
            if (first.starts_with(marker)) {
                link = first.substr(marker.size());
                ++argv;
                --argc;
            }
        }
        if (static_cast<size_t>(argc) != h.routine.params.size())
            throw WrongArguments(h.routine.name, "");
        std::vector<Variant> args;
        args.reserve(static_cast<size_t>(argc));
        for (int i = 0; i < argc; ++i)
            args.push_back(FromValue(argv[i]));
        std::unique_ptr<Connection> conn = Facade(OwnerOf(h));
        AtLink at(h.db, link);
        Variant result = h.routine.body(*conn, args);
        if (h.routine.kind == RoutineKind::Function) {
            ResultVariant(ctx, result);
        } else {
            std::string blob = EncodeValues(args);
            sqlite3_result_blob(ctx, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
        }
    } catch (const EngineError& e) {
        FailCall(ctx, e, true);
    } catch (const std::exception& e) {
        FailCall(ctx, e, false);
    } catch (...) {
        sqlite3_result_error(ctx, "ORA-06510: PL/SQL: unhandled user-defined exception", -1);
    }
}

// ---- table functions: an eponymous virtual table per routine

struct TfTable {
    sqlite3_vtab base;
    RoutineHolder* holder;
};

struct TfCursor {
    sqlite3_vtab_cursor base;
    std::vector<Variant> args;
    std::vector<std::vector<Variant>> rows;
    size_t at = 0;
};

int TfConnect(sqlite3* db, void* aux, int, const char* const*, sqlite3_vtab** out, char** err) {
    auto* h = static_cast<RoutineHolder*>(aux);
    std::string decl = "CREATE TABLE x(";
    bool first = true;
    for (const auto& c : h->routine.tableColumns) {
        decl += (first ? "" : ", ") + QuoteIdent(c);
        first = false;
    }
    for (size_t i = 0; i < h->routine.params.size(); ++i) {
        decl += (first ? "" : ", ") + QuoteIdent("ARG$" + std::to_string(i)) + " HIDDEN";
        first = false;
    }
    decl += ")";
    int rc = sqlite3_declare_vtab(db, decl.c_str());
    if (rc != SQLITE_OK) {
        *err = sqlite3_mprintf("%s", sqlite3_errmsg(db));
        return rc;
    }
    auto* t = static_cast<TfTable*>(sqlite3_malloc(sizeof(TfTable)));
    if (!t)
        return SQLITE_NOMEM;
    std::memset(t, 0, sizeof(TfTable));
    t->holder = h;
    *out = &t->base;
    return SQLITE_OK;
}

int TfDisconnect(sqlite3_vtab* v) {
    sqlite3_free(v);
    return SQLITE_OK;
}

int TfBestIndex(sqlite3_vtab* v, sqlite3_index_info* info) {
    auto* t = reinterpret_cast<TfTable*>(v);
    int ncols = static_cast<int>(t->holder->routine.tableColumns.size());
    int nargs = static_cast<int>(t->holder->routine.params.size());
    std::vector<int> which(static_cast<size_t>(nargs), -1);
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& c = info->aConstraint[i];
        if (c.iColumn >= ncols && c.op == SQLITE_INDEX_CONSTRAINT_EQ) {
            if (!c.usable)
                return SQLITE_CONSTRAINT;
            which[static_cast<size_t>(c.iColumn - ncols)] = i;
        }
    }
    // Which arguments were given, one '1' or '0' per parameter: a routine may take more than an int's bits.
    std::string given(static_cast<size_t>(nargs), '0');
    int next = 1;
    for (int k = 0; k < nargs; ++k) {
        if (which[static_cast<size_t>(k)] >= 0) {
            info->aConstraintUsage[which[static_cast<size_t>(k)]].argvIndex = next++;
            info->aConstraintUsage[which[static_cast<size_t>(k)]].omit = 1;
            given[static_cast<size_t>(k)] = '1';
        }
    }
    info->idxNum = 0;
    info->idxStr = sqlite3_mprintf("%s", given.c_str());
    if (!info->idxStr)
        return SQLITE_NOMEM;
    info->needToFreeIdxStr = 1;
    info->estimatedCost = 10;
    info->estimatedRows = 100;
    return SQLITE_OK;
}

int TfOpen(sqlite3_vtab*, sqlite3_vtab_cursor** out) {
    auto* c = new (std::nothrow) TfCursor();
    if (!c)
        return SQLITE_NOMEM;
    *out = &c->base;
    return SQLITE_OK;
}

int TfClose(sqlite3_vtab_cursor* cur) {
    std::unique_ptr<TfCursor> c(reinterpret_cast<TfCursor*>(cur));
    return SQLITE_OK;
}

int TfFilter(sqlite3_vtab_cursor* cur, int, const char* idxStr, int argc, sqlite3_value** argv) {
    auto* c = reinterpret_cast<TfCursor*>(cur);
    auto* t = reinterpret_cast<TfTable*>(cur->pVtab);
    RoutineHolder& h = *t->holder;
    try {
        const Routine& r = h.routine;
        c->args.assign(r.params.size(), Variant());
        int k = 0;
        for (size_t i = 0; i < r.params.size(); ++i) {
            if (idxStr && i < std::strlen(idxStr) && idxStr[i] == '1' && k < argc)
                c->args[i] = FromValue(argv[k++]);
            else if (r.params[i].hasDefault)
                c->args[i] = r.params[i].defaultValue;
        }
        std::unique_ptr<Connection> conn = Facade(OwnerOf(h));
        TableRows rows = r.table(*conn, c->args);
        // answer in the declared column order, whatever order the body used
        std::vector<int> map;
        for (const auto& col : r.tableColumns) {
            int found = -1;
            for (size_t j = 0; j < rows.columns.size(); ++j)
                if (AsciiUpper(rows.columns[j]) == AsciiUpper(col))
                    found = static_cast<int>(j);
            map.push_back(found);
        }
        c->rows.clear();
        for (auto& row : rows.rows) {
            std::vector<Variant> out;
            for (size_t j = 0; j < map.size(); ++j) {
                int src = map[j] >= 0 ? map[j] : (rows.columns.empty() ? static_cast<int>(j) : -1);
                out.push_back(src >= 0 && static_cast<size_t>(src) < row.size()
                                  ? row[static_cast<size_t>(src)]
                                  : Variant());
            }
            c->rows.push_back(std::move(out));
        }
        c->at = 0;
        return SQLITE_OK;
    } catch (const std::exception& e) {
        std::string m = e.what();
        if (OracleCode(m) == 0)
            m = kPlainMark + m;
        sqlite3_free(cur->pVtab->zErrMsg);
        cur->pVtab->zErrMsg = sqlite3_mprintf("%s", m.c_str());
        return SQLITE_ERROR;
    }
}

int TfNext(sqlite3_vtab_cursor* cur) {
    reinterpret_cast<TfCursor*>(cur)->at++;
    return SQLITE_OK;
}

int TfEof(sqlite3_vtab_cursor* cur) {
    auto* c = reinterpret_cast<TfCursor*>(cur);
    return c->at >= c->rows.size();
}

int TfColumn(sqlite3_vtab_cursor* cur, sqlite3_context* ctx, int i) {
    auto* c = reinterpret_cast<TfCursor*>(cur);
    size_t n = c->rows.empty() ? 0 : c->rows[0].size();
    if (static_cast<size_t>(i) < n)
        ResultVariant(ctx, c->rows[c->at][static_cast<size_t>(i)]);
    else if (static_cast<size_t>(i) - n < c->args.size())
        ResultVariant(ctx, c->args[static_cast<size_t>(i) - n]);
    else
        sqlite3_result_null(ctx);
    return SQLITE_OK;
}

int TfRowid(sqlite3_vtab_cursor* cur, sqlite3_int64* rowid) {
    *rowid = static_cast<sqlite3_int64>(reinterpret_cast<TfCursor*>(cur)->at + 1);
    return SQLITE_OK;
}

constexpr sqlite3_module MakeModule() {
    sqlite3_module m{};
    m.iVersion = 0;
    m.xCreate = nullptr; // eponymous only
    m.xConnect = TfConnect;
    m.xBestIndex = TfBestIndex;
    m.xDisconnect = TfDisconnect;
    m.xDestroy = TfDisconnect;
    m.xOpen = TfOpen;
    m.xClose = TfClose;
    m.xFilter = TfFilter;
    m.xNext = TfNext;
    m.xEof = TfEof;
    m.xColumn = TfColumn;
    m.xRowid = TfRowid;
    return m;
}

constexpr sqlite3_module kTableModule = MakeModule();

// ---- role check registered per handle

struct RoleCheck {
    std::function<bool(const std::string&, const std::string&)> check;
};
void DestroyRoleCheck(void* p) {
    delete static_cast<RoleCheck*>(p);
}
void FnRoleCheck(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* r = static_cast<RoleCheck*>(sqlite3_user_data(ctx));
    try {
        sqlite3_result_int(ctx, r->check && r->check(ArgText(argv[0]), ArgText(argv[1])) ? 1 : 0);
    } catch (...) {
        sqlite3_result_int(ctx, 0);
    }
}

// The connection's own copy of each global temporary table of the file.
void CreateTemporaryTables(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT DDL FROM main.\"ORA$TEMPORARY_TABLES\"", -1, &st, nullptr) !=
        SQLITE_OK)
        return; // a file without the catalog has none
    std::vector<std::string> ddl;
    while (sqlite3_step(st) == SQLITE_ROW)
        ddl.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const std::string& sql : ddl)
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

} // namespace

// ====================================================================== handle

bool HandlePrepared(sqlite3* db) {
    return TryPrepare(db, "SELECT ORA_DRIVER()") != nullptr;
}

void PrepareHandle(sqlite3* db, const std::string& user) {
    static std::atomic<uint64_t> serials{0};
    auto state = std::make_unique<SessionState>();
    state->db = db;
    state->user = AsciiUpper(user);
    state->serial = ++serials;
    SessionState* s = state.get();
    // The handle owns the state from here: ORA_DRIVER frees it when the handle closes
    // (and at once when the registration fails).
    int rc = sqlite3_create_function_v2(db, "ORA_DRIVER", 0, SQLITE_UTF8, s, FnDriver, nullptr, nullptr,
                                        DestroyState);
    state.release();
    if (rc != SQLITE_OK)
        throw EngineError(0, std::string("cannot prepare the database handle: ") + sqlite3_errmsg(db));
    {
        StateTable& t = States();
        std::lock_guard lock(t.mutex);
        t.states[db] = s;
    }
    sqlite3_create_function_v2(db, "ORA_ROUTINE_DECLARE", 2, SQLITE_UTF8, s, FnRoutineDeclare, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(db, "ORA_ROUTINE_INFO", 1, SQLITE_UTF8, s, FnRoutineInfo, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db, "ORA_SET_USER", 1, SQLITE_UTF8, s, FnSetUser, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "ORA_SESSION_GET", 1, SQLITE_UTF8, s, FnSessionGet, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db, "ORA_SESSION_SET", 2, SQLITE_UTF8, s, FnSessionSet, nullptr, nullptr,
                               nullptr);
    RegisterOracleFunctions(db, s);
    RegisterListAgg(db);
    sqlite3_rollback_hook(
        db, [](void* p) { ++static_cast<SessionState*>(p)->undos; }, s);

    sqlite3_busy_timeout(db, 5000);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_exec(db, "PRAGMA foreign_keys = OFF; PRAGMA case_sensitive_like = ON;", nullptr, nullptr,
                 nullptr);
    // The data dictionary over the file's own tables and views; a temporary view, so that a
    // read-only file has it too and nothing of it is ever stored.
    sqlite3_exec(
        db,
        "CREATE TEMP VIEW IF NOT EXISTS \"ALL_TAB_COLUMNS\" AS "
        "SELECT substr(m.name, 1, instr(m.name, '.') - 1) AS OWNER, "
        "substr(m.name, instr(m.name, '.') + 1) AS TABLE_NAME, "
        "upper(p.name) AS COLUMN_NAME, "
        "CASE WHEN instr(p.type, '(') > 0 THEN upper(trim(substr(p.type, 1, instr(p.type, '(') - 1))) "
        "ELSE upper(p.type) END AS DATA_TYPE, "
        "p.cid + 1 AS COLUMN_ID, "
        "CASE WHEN p.\"notnull\" THEN 'N' ELSE 'Y' END AS NULLABLE "
        "FROM main.sqlite_master m, pragma_table_info(m.name) p "
        "WHERE m.type IN ('table', 'view') AND instr(m.name, '.') > 1",
        nullptr, nullptr, nullptr);

    // The catalog; a read-only file simply keeps what it has.
    std::string ddl =
        "CREATE TABLE IF NOT EXISTS \"ORA$SCHEMAS\" (NAME TEXT PRIMARY KEY);"
        "CREATE TABLE IF NOT EXISTS \"ORA$SEQUENCES\" (NAME TEXT PRIMARY KEY, LAST_VALUE INTEGER, "
        "INCREMENT_BY INTEGER, MIN_VALUE INTEGER, MAX_VALUE INTEGER, CYCLE INTEGER, STARTED INTEGER);"
        "CREATE TABLE IF NOT EXISTS \"ORA$CONSTRAINTS\" (NAME TEXT, TABLE_NAME TEXT, COLUMNS TEXT, KIND "
        "TEXT, "
        "INDEX_NAME TEXT);"
        "CREATE TABLE IF NOT EXISTS \"ORA$TEMPORARY_TABLES\" (NAME TEXT PRIMARY KEY, DDL TEXT);"
        "CREATE TABLE IF NOT EXISTS DUAL (DUMMY VARCHAR2(1));"
        "INSERT INTO DUAL SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM DUAL);";
    for (const char* schema : kSchemas)
        ddl += std::string("INSERT OR IGNORE INTO \"ORA$SCHEMAS\" VALUES ('") + schema + "');";
    if (sqlite3_db_readonly(db, "main") != 1) {
        sqlite3_exec(db, "SAVEPOINT ora_catalog", nullptr, nullptr, nullptr);
        if (sqlite3_exec(db, ddl.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK)
            sqlite3_exec(db, "RELEASE ora_catalog", nullptr, nullptr, nullptr);
        else
            sqlite3_exec(db, "ROLLBACK TO ora_catalog; RELEASE ora_catalog", nullptr, nullptr, nullptr);
    }
    CreateTemporaryTables(db);
}

// ====================================================================== Core

Core::Core(sqlite3* db, bool owns) : db_(db), owns_(owns) {}

Core::~Core() {
    kept.clear();
    keptCore.reset();
    for (auto& [sql, list] : pool_)
        for (sqlite3_stmt* st : list)
            sqlite3_finalize(st);
    pool_.clear();
    if (owns_)
        sqlite3_close_v2(db_);
}

void Core::Fail() {
    throw ErrorOf(db_, sqlite3_errmsg(db_));
}

void Core::Exec(const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::string m = err ? err : sqlite3_errmsg(db_);
        sqlite3_free(err);
        throw ErrorOf(db_, m.c_str());
    }
}

// The write lock is taken at the start, where the busy handler may wait for it: a transaction that
// read first and asks for the lock later is refused at once when another session holds it.
// Open queries that hold an old snapshot would have the lock refused: they are parked first.
void Core::BeginTransaction() {
    const char* begin = sqlite3_db_readonly(db_, "main") == 1 ? "BEGIN" : "BEGIN IMMEDIATE";
    int rc = sqlite3_exec(db_, begin, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        return;
    if (!MayPark(db_, State(), rc))
        Fail();
    std::string refused;
    if (RetryParked(db_, *State(), nullptr, refused,
                    [&] { return sqlite3_exec(db_, begin, nullptr, nullptr, nullptr); }) != SQLITE_OK)
        throw ErrorOf(db_, refused.c_str());
}

SessionState* Core::State() {
    if (!stateKnown_) {
        state_ = StateOfHandle(db_);
        stateKnown_ = true;
    }
    return state_;
}

void Core::BeginSavepointTransaction(const std::string& savepoint) {
    std::string refused;
    int rc = StartSavepoint(savepoint, refused);
    if (rc != SQLITE_OK && MayPark(db_, State(), rc)) {
        std::string unused;
        rc = RetryParked(db_, *State(), nullptr, unused, [&] { return StartSavepoint(savepoint, refused); });
    }
    if (rc != SQLITE_OK)
        throw ErrorOf(db_, refused.c_str());
}

// A refused lock leaves no savepoint behind, so the session is outside a transaction again.
int Core::StartSavepoint(const std::string& savepoint, std::string& refused) {
    int rc = sqlite3_exec(db_, ("SAVEPOINT " + savepoint).c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        refused = sqlite3_errmsg(db_);
        return rc;
    }
    if (sqlite3_db_readonly(db_, "main") == 1)
        return rc;
    // A write that changes nothing, only to hold the lock from here on.
    rc = sqlite3_exec(db_, "DELETE FROM main.\"ORA$SCHEMAS\" WHERE 0 = 1", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        refused = sqlite3_errmsg(db_);
        sqlite3_exec(db_, ("ROLLBACK TO " + savepoint + "; RELEASE " + savepoint).c_str(), nullptr, nullptr,
                     nullptr);
    }
    return rc;
}

void Core::LoadSchemas() {
    schemas_.clear();
    if (RawStatement st = TryPrepare(db_, "SELECT NAME FROM \"ORA$SCHEMAS\""))
        while (sqlite3_step(st.get()) == SQLITE_ROW)
            schemas_.insert(ColumnText(st.get(), 0));
    for (const char* s : kSchemas)
        schemas_.insert(s);
    schemasLoaded_ = true;
}

bool Core::IsSchema(const std::string& name) {
    if (!schemasLoaded_)
        LoadSchemas();
    return schemas_.count(name) > 0;
}

const Routine* Core::LookupRoutine(const std::string& name) {
    auto it = routines_.find(name);
    if (it != routines_.end())
        return it->second.get();
    std::string info;
    if (RawStatement st = TryPrepare(db_, "SELECT ORA_ROUTINE_INFO(?1)")) {
        sqlite3_bind_text(st.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st.get()) == SQLITE_ROW)
            info = ColumnText(st.get(), 0);
    }
    if (info.empty())
        return nullptr;
    auto r = std::make_unique<Routine>();
    if (!DecodeSignature(info, *r))
        return nullptr;
    // The body reaches the routine through the handle, wherever it was registered.
    std::weak_ptr<Core> self = weak_from_this();
    std::string fname = r->name;
    size_t nparams = r->params.size();
    if (r->kind != RoutineKind::TableFunction) {
        bool isProc = r->kind == RoutineKind::Procedure;
        r->body = [self, fname, nparams, isProc](Connection& conn, std::vector<Variant>& args) -> Variant {
            (void)self;
            std::string sql = "SELECT " + QuoteIdent(fname) + "(";
            for (size_t i = 0; i < nparams; ++i)
                sql += (i ? ", ?" : "?") + std::to_string(i + 1);
            sql += ")";
            sqlite3* db = static_cast<sqlite3*>(conn.Handle());
            RawStatement owned = PrepareOrFail(db, sql);
            sqlite3_stmt* s = owned.get();
            for (size_t i = 0; i < nparams && i < args.size(); ++i)
                BindVariant(s, static_cast<int>(i + 1), args[i]);
            if (sqlite3_step(s) != SQLITE_ROW)
                throw ErrorOf(db, sqlite3_errmsg(db));
            Variant result;
            if (isProc) {
                std::vector<Variant> out =
                    DecodeValues(sqlite3_column_blob(s, 0), static_cast<size_t>(sqlite3_column_bytes(s, 0)));
                for (size_t i = 0; i < out.size() && i < args.size(); ++i)
                    args[i] = out[i];
            } else {
                result = ColumnVariant(s, 0, false);
            }
            return result;
        };
    } else {
        std::vector<std::string> cols = r->tableColumns;
        r->table = [fname, nparams, cols](Connection& conn, const std::vector<Variant>& args) -> TableRows {
            std::string sql = "SELECT * FROM " + QuoteIdent(fname) + "(";
            for (size_t i = 0; i < nparams; ++i)
                sql += (i ? ", ?" : "?") + std::to_string(i + 1);
            sql += ")";
            sqlite3* db = static_cast<sqlite3*>(conn.Handle());
            RawStatement owned = PrepareOrFail(db, sql);
            sqlite3_stmt* s = owned.get();
            for (size_t i = 0; i < nparams && i < args.size(); ++i)
                BindVariant(s, static_cast<int>(i + 1), args[i]);
            TableRows rows;
            rows.columns = cols;
            int rc;
            while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
                std::vector<Variant> row;
                for (int i = 0; i < sqlite3_column_count(s); ++i)
                    row.push_back(ColumnVariant(s, i, false));
                rows.rows.push_back(std::move(row));
            }
            if (rc != SQLITE_DONE)
                throw ErrorOf(db, sqlite3_errmsg(db));
            return rows;
        };
    }
    const Routine* p = r.get();
    routines_[name] = std::move(r);
    return p;
}

const Core::TableColumns& Core::Columns(const std::string& table) {
    auto it = columns_.find(table);
    if (it == columns_.end()) {
        TableColumns cols;
        if (RawStatement st = TryPrepare(db_, "PRAGMA table_info(" + QuoteIdent(table) + ")"))
            while (sqlite3_step(st.get()) == SQLITE_ROW) {
                std::string name = AsciiUpper(ColumnText(st.get(), 1));
                cols.types[name] = AsciiUpper(ColumnText(st.get(), 2));
                cols.names.push_back(name);
            }
        it = columns_.emplace(table, std::move(cols)).first;
    }
    return it->second;
}

std::string Core::ColumnType(const std::string& table, const std::string& column) {
    const TableColumns& t = Columns(table);
    auto c = t.types.find(column);
    return c == t.types.end() ? std::string() : c->second;
}

std::vector<std::string> Core::ColumnNames(const std::string& table) {
    return Columns(table).names;
}

std::string Core::SessionUser() {
    return User();
}

std::string Core::LinkSchema(const std::string& link) {
    const std::string name = AsciiUpper(link);
    sqlite3_stmt* st = nullptr;
    bool attached = false;
    if (sqlite3_prepare_v2(db_, "SELECT 1 FROM pragma_database_list WHERE name = ?1", -1, &st, nullptr) ==
        SQLITE_OK) {
        sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        attached = sqlite3_step(st) == SQLITE_ROW;
    }
    sqlite3_finalize(st);
    if (attached)
        return name;
    const Variant file = SessionValue(kLinkSettingPrefix + name);
    if (file.IsNull() || file.AsString().empty())
        throw EngineError(2019, ErrorText(2019, "connection description for remote database not found") +
                                    " (" + name + ")");
    // The linked database must exist: a link never creates one.
    const std::string uri = "file:" + UriPath(file.AsString()) + "?mode=rw";
    RawStatement attach = PrepareOrFail(db_, "ATTACH DATABASE ?1 AS " + QuoteIdent(name));
    sqlite3_bind_text(attach.get(), 1, uri.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(attach.get()) != SQLITE_DONE)
        throw EngineError(12154, ErrorText(12154, "TNS:could not resolve the connect identifier specified") +
                                     " (" + name + ": " + sqlite3_errmsg(db_) + ")");
    return name;
}

std::string Core::DefaultLink() {
    SessionState* state = State(); // every statement compiled asks: the state found once
    return state ? state->link : std::string();
}

std::vector<ConstraintInfo> Core::Constraints(const std::string& table) {
    std::vector<ConstraintInfo> out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(
            db_,
            "SELECT NAME, TABLE_NAME, COLUMNS, KIND, INDEX_NAME FROM \"ORA$CONSTRAINTS\" WHERE "
            "TABLE_NAME = ?1 OR (KIND = 'R' AND INDEX_NAME = ?1)",
            -1, &st, nullptr) != SQLITE_OK)
        Fail();
    sqlite3_bind_text(st, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW)
        out.push_back(
            {ColumnText(st, 0), ColumnText(st, 1), ColumnText(st, 2), ColumnText(st, 3), ColumnText(st, 4)});
    sqlite3_finalize(st);
    return out;
}

void Core::CountUndo() {
    if (SessionState* state = StateOfHandle(db_))
        ++state->undos;
}

void Core::Invalidate() {
    dropCaches();
    if (!shared_)
        syncShared();
    if (shared_)
        sharedSeen_ = ++*shared_;
}

void Core::syncShared() {
    if (!shared_) {
        SessionState* state = StateOfHandle(db_);
        if (!state)
            return;
        shared_ = &state->schemaGeneration;
    }
    if (*shared_ != sharedSeen_) {
        sharedSeen_ = *shared_;
        dropCaches();
    }
}

void Core::dropCaches() {
    ++generation_;
    columns_.clear();
    schemasLoaded_ = false;
    for (auto& [sql, list] : pool_)
        for (sqlite3_stmt* st : list)
            sqlite3_finalize(st);
    pool_.clear();
    pooled_ = 0;
    recent_.fill(nullptr);
}

// A translation that depends on the types bound is kept once per set of types.
std::shared_ptr<const Compiled> Core::Compile(const std::string& oracleSql, const std::string& bindTypes) {
    Sync();
    // A routine's statements at a link translate to other tables: kept apart from the cache.
    if (!DefaultLink().empty())
        return compileAnew(oracleSql, bindTypes, false);
    if (bindTypes.empty())
        if (const std::shared_ptr<const Compiled>* r = findRecent(oracleSql))
            return *r;
    return compileAnew(oracleSql, bindTypes);
}

// Newest first: a dataset opens the text it ran last.
const std::shared_ptr<const Compiled>* Core::findRecent(const std::string& oracleSql) const {
    for (size_t k = 1; k <= recent_.size(); ++k) {
        const auto& r = recent_[(recentNext_ + recent_.size() - k) % recent_.size()];
        if (r && r->generation == generation_ && r->source == oracleSql)
            return &r;
    }
    return nullptr;
}

std::shared_ptr<const Compiled> Core::compileAnew(const std::string& oracleSql, const std::string& bindTypes,
                                                  bool cache) {
    std::string typedKey;
    if (!bindTypes.empty())
        typedKey = oracleSql + '\0' + bindTypes;
    const std::string& key = bindTypes.empty() ? oracleSql : typedKey;
    auto it = cache ? compiled_.find(key) : compiled_.end();
    if (it != compiled_.end() && it->second.first->generation == generation_) {
        lru_.splice(lru_.begin(), lru_, it->second.second);
        if (bindTypes.empty())
            Remember(it->second.first);
        return it->second.first;
    }
    auto c = std::make_shared<Compiled>();
    c->generation = generation_;
    std::vector<Token> toks = Tokenize(oracleSql);
    size_t first = 0;
    while (first < toks.size() && toks[first].kind == Tok::Comment)
        ++first;
    const Token& f = toks[first];
    if (f.Is("BEGIN") || f.Is("DECLARE")) {
        c->block = CompileBlock(toks, first, toks.size() - 1, *this);
        c->tr.kind = StatementKind::Block;
        c->paramNames = c->block->binds;
    } else if (f.Is("CALL") || f.Is("EXEC") || f.Is("EXECUTE")) {
        c->block = CompileCall(toks, first + 1, toks.size() - 1, *this);
        c->tr.kind = StatementKind::Block;
        c->paramNames = c->block->binds;
    } else {
        c->tr = Translate(toks, 0, toks.size() - 1, *this, nullptr, bindTypes);
        c->paramNames = c->tr.params;
        c->bindTypes = bindTypes;
    }
    c->source = oracleSql;
    if (!cache)
        return c;
    if (it != compiled_.end()) {
        lru_.erase(it->second.second);
        compiled_.erase(it);
    }
    if (c->tr.special == Special::SetRole)
        return c; // a password is not kept around
    lru_.push_front(key);
    compiled_[key] = {c, lru_.begin()};
    if (bindTypes.empty())
        Remember(c);
    while (compiled_.size() > kMaxCompiled) {
        compiled_.erase(lru_.back());
        lru_.pop_back();
    }
    return c;
}

void Core::Remember(const std::shared_ptr<const Compiled>& c) {
    recent_[recentNext_] = c;
    recentNext_ = (recentNext_ + 1) % recent_.size();
}

sqlite3_stmt* Core::Take(std::vector<sqlite3_stmt*>& pool, const std::string& sql) {
    if (!pool.empty()) {
        sqlite3_stmt* st = pool.back();
        pool.pop_back();
        --pooled_;
        return st;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &st, nullptr) != SQLITE_OK) {
        EngineError e = ErrorOf(db_, sqlite3_errmsg(db_));
        sqlite3_finalize(st);
        throw e;
    }
    if (!st)
        throw SyntaxError("empty statement");
    return st;
}

void Core::Keep(std::vector<sqlite3_stmt*>& pool, sqlite3_stmt* st, bool bound) {
    if (!st)
        return;
    sqlite3_reset(st);
    if (!bound)
        sqlite3_clear_bindings(st);
    if (pooled_ >= kMaxPooled) {
        sqlite3_finalize(st);
        return;
    }
    pool.push_back(st);
    ++pooled_;
}

sqlite3_stmt* Core::Acquire(const std::string& sql) {
    return Take(pool_[sql], sql);
}

void Core::Release(const std::string& sql, sqlite3_stmt* st) {
    if (st)
        Keep(pool_[sql], st);
}

// Invalidate empties the pools and moves the generation on, so a pool found before it is not used after.
std::vector<sqlite3_stmt*>* Core::PoolOf(const Compiled& c) {
    if (c.generation != generation_)
        return nullptr;
    if (!c.pool)
        c.pool = &pool_[c.tr.sql[0]];
    return c.pool;
}

sqlite3_stmt* Core::Acquire(const Compiled& c) {
    std::vector<sqlite3_stmt*>* pool = PoolOf(c);
    return pool ? Take(*pool, c.tr.sql[0]) : Acquire(c.tr.sql[0]);
}

void Core::Release(const Compiled& c, sqlite3_stmt* st, bool bound) {
    // A statement prepared before the schema changed still describes the old columns until it runs again:
    // it goes, rather than back to a pool where a new statement would read its description.
    if (std::vector<sqlite3_stmt*>* pool = PoolOf(c))
        Keep(*pool, st, bound);
    else
        sqlite3_finalize(st);
}

namespace {

// Prepared statement borrowed from the pool for one run.
struct Borrowed {
    Core& core;
    const std::string& sql;
    sqlite3_stmt* st;
    Borrowed(Core& c, const std::string& s) : core(c), sql(s), st(c.Acquire(s)) {}
    ~Borrowed() { core.Release(sql, st); }
};

void BindAll(sqlite3_stmt* st, const Translation& tr, const ParamLookup& lookup) {
    for (size_t i = 0; i < tr.params.size(); ++i)
        BindVariant(st, static_cast<int>(i + 1), lookup ? lookup(tr.params[i]) : Variant());
}

} // namespace

int64_t Core::Run(const Translation& tr, const ParamLookup& lookup) {
    if (tr.special != Special::None) {
        RunSpecial(tr, lookup);
        return 0;
    }
    if (tr.kind == StatementKind::Ddl) {
        Exec("SAVEPOINT ora_ddl");
        {
            rtl::ScopeFail undo([this] {
                sqlite3_exec(db_, "ROLLBACK TO ora_ddl; RELEASE ora_ddl", nullptr, nullptr, nullptr);
                Invalidate();
            });
            for (const auto& sql : tr.sql)
                Exec(sql);
        }
        Exec("RELEASE ora_ddl");
        Invalidate();
        return 0;
    }
    int64_t changes = 0;
    for (const auto& sql : tr.sql) {
        Borrowed b(*this, sql);
        BindAll(b.st, tr, lookup);
        const auto run = [&] {
            int rc;
            while ((rc = sqlite3_step(b.st)) == SQLITE_ROW) {
            }
            return rc;
        };
        int rc = run();
        if (rc != SQLITE_DONE && tr.kind != StatementKind::Query && MayPark(db_, State(), rc)) {
            sqlite3_reset(b.st);
            std::string refused;
            if (RetryParked(db_, *State(), nullptr, refused, run) != SQLITE_DONE)
                throw ForStatement(ErrorOf(db_, refused.c_str()), sql);
        } else if (rc != SQLITE_DONE) {
            throw ForStatement(ErrorOf(db_, sqlite3_errmsg(db_)), sql);
        }
        changes += sqlite3_changes64(db_);
    }
    return changes;
}

std::vector<std::vector<Variant>> Core::Rows(const Translation& tr, const ParamLookup& lookup, size_t maxRows,
                                             size_t* count) {
    std::vector<std::vector<Variant>> out;
    Borrowed b(*this, tr.sql.at(0));
    BindAll(b.st, tr, lookup);
    int n = sqlite3_column_count(b.st);
    std::vector<bool> isDate(static_cast<size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        const char* d = sqlite3_column_decltype(b.st, i);
        std::string t = d ? d
                          : (tr.columnsAligned && static_cast<size_t>(i) < tr.columnTypes.size()
                                 ? tr.columnTypes[static_cast<size_t>(i)]
                                 : std::string());
        isDate[static_cast<size_t>(i)] = IsDateType(AsciiUpper(t));
    }
    size_t seen = 0;
    int rc;
    while ((rc = sqlite3_step(b.st)) == SQLITE_ROW) {
        ++seen;
        if (out.size() < maxRows) {
            std::vector<Variant> row;
            for (int i = 0; i < n; ++i)
                row.push_back(ColumnVariant(b.st, i, isDate[static_cast<size_t>(i)]));
            out.push_back(std::move(row));
        }
        if (seen > maxRows)
            break;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        Fail();
    if (count)
        *count = seen;
    return out;
}

void Core::RunSpecial(const Translation& tr, const ParamLookup& lookup) {
    switch (tr.special) {
    case Special::Noop:
    case Special::None:
        return;
    case Special::SetSession:
        for (const auto& [key, value] : tr.settings)
            SetSessionValue(key, Variant(value));
        return;
    case Special::Commit:
        if (!sqlite3_get_autocommit(db_))
            Exec("COMMIT");
        ++txnEpoch;
        return;
    case Special::Rollback:
        if (!sqlite3_get_autocommit(db_))
            Exec("ROLLBACK");
        ++txnEpoch;
        return;
    case Special::CreateSchema: {
        sqlite3_stmt* st = Acquire("INSERT OR IGNORE INTO \"ORA$SCHEMAS\" VALUES (?1)");
        sqlite3_bind_text(st, 1, tr.name.c_str(), -1, SQLITE_TRANSIENT);
        int rc = sqlite3_step(st);
        Release("INSERT OR IGNORE INTO \"ORA$SCHEMAS\" VALUES (?1)", st);
        if (rc != SQLITE_DONE)
            Fail();
        Invalidate();
        return;
    }
    case Special::CreateSequence: {
        const SequenceDef& s = tr.sequence;
        const std::string sql = "INSERT INTO \"ORA$SEQUENCES\" VALUES (?1, ?2, ?3, ?4, ?5, ?6, 0)";
        sqlite3_stmt* st = Acquire(sql);
        sqlite3_bind_text(st, 1, s.name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 2, s.start);
        sqlite3_bind_int64(st, 3, s.increment);
        sqlite3_bind_int64(st, 4, s.minValue);
        sqlite3_bind_int64(st, 5, s.maxValue);
        sqlite3_bind_int(st, 6, s.cycle ? 1 : 0);
        int rc = sqlite3_step(st);
        Release(sql, st);
        if (rc == SQLITE_CONSTRAINT)
            throw EngineError(955, ErrorText(955, "name is already used by an existing object"));
        if (rc != SQLITE_DONE)
            Fail();
        return;
    }
    case Special::DropSequence: {
        const std::string sql = "DELETE FROM \"ORA$SEQUENCES\" WHERE NAME = ?1";
        sqlite3_stmt* st = Acquire(sql);
        sqlite3_bind_text(st, 1, tr.sequence.name.c_str(), -1, SQLITE_TRANSIENT);
        int rc = sqlite3_step(st);
        Release(sql, st);
        if (rc != SQLITE_DONE)
            Fail();
        if (sqlite3_changes(db_) == 0)
            throw EngineError(2289, ErrorText(2289, "sequence does not exist"));
        return;
    }
    case Special::SetRole: {
        std::string password =
            tr.passwordIsParam ? (lookup ? lookup(tr.password).AsString() : "") : tr.password;
        if (!CheckRole(tr.name, password))
            throw EngineError(1979,
                              ErrorText(1979, "missing or invalid password for role '" + tr.name + "'"));
        return;
    }
    }
}

std::string Core::User() {
    std::string u;
    if (RawStatement st = TryPrepare(db_, "SELECT ORA_USER()"); st && sqlite3_step(st.get()) == SQLITE_ROW)
        u = ColumnText(st.get(), 0);
    return u;
}

// A setter whose statement fails must say so: a session left with the old
// user or value would act for someone else.
void Core::SetUser(const std::string& user) {
    RawStatement st = PrepareOrFail(db_, "SELECT ORA_SET_USER(?1)");
    sqlite3_bind_text(st.get(), 1, user.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(st.get()) != SQLITE_ROW)
        Fail();
    Invalidate();
}

Variant Core::SessionValue(const std::string& key) {
    Variant v;
    if (RawStatement st = TryPrepare(db_, "SELECT ORA_SESSION_GET(?1)")) {
        sqlite3_bind_text(st.get(), 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st.get()) == SQLITE_ROW) {
            std::vector<Variant> vals = DecodeValues(sqlite3_column_blob(st.get(), 0),
                                                     static_cast<size_t>(sqlite3_column_bytes(st.get(), 0)));
            if (!vals.empty())
                v = vals[0];
        }
    }
    return v;
}

void Core::SetSessionValue(const std::string& key, const Variant& value) {
    RawStatement st = PrepareOrFail(db_, "SELECT ORA_SESSION_SET(?1, ?2)");
    std::string blob = EncodeValues({value});
    sqlite3_bind_text(st.get(), 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_blob(st.get(), 2, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st.get()) != SQLITE_ROW)
        Fail();
}

bool Core::CheckRole(const std::string& role, const std::string& password) {
    // Without a check on the handle no role is granted.
    RawStatement st = TryPrepare(db_, "SELECT ORA_ROLE_CHECK(?1, ?2)");
    if (!st)
        return false;
    sqlite3_bind_text(st.get(), 1, role.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st.get(), 2, password.c_str(), -1, SQLITE_TRANSIENT);
    return sqlite3_step(st.get()) == SQLITE_ROW && sqlite3_column_int(st.get(), 0) == 1;
}

void Core::RegisterRoutine(Routine routine, std::weak_ptr<Core> self) {
    routine.name = AsciiUpper(routine.name);
    for (auto& p : routine.params)
        p.name = AsciiUpper(p.name);
    for (auto& c : routine.tableColumns)
        c = AsciiUpper(c);
    if (routine.kind == RoutineKind::TableFunction ? !routine.table : !routine.body)
        throw EngineError(0, "routine " + routine.name + " has no body");
    std::string signature = EncodeSignature(routine);
    if (SessionState* state = StateOfHandle(db_))
        state->bodies[routine.name] = routine;
    auto holder = std::make_unique<RoutineHolder>();
    holder->routine = std::move(routine);
    holder->owner = std::move(self);
    holder->db = db_;
    const std::string name = holder->routine.name;
    int rc;
    if (holder->routine.kind == RoutineKind::TableFunction) {
        rc = sqlite3_create_module_v2(db_, name.c_str(), &kTableModule, holder.get(), DestroyHolder);
    } else {
        rc = sqlite3_create_function_v2(db_, name.c_str(), -1, SQLITE_UTF8, holder.get(), FnRoutine, nullptr,
                                        nullptr, DestroyHolder);
    }
    holder.release(); // the handle frees it, also when the registration fails
    if (rc != SQLITE_OK)
        throw EngineError(0, "cannot register routine " + name + ": " + sqlite3_errmsg(db_));
    auto old = routines_.find(name);
    if (old != routines_.end()) {
        retired_.push_back(std::move(old->second)); // callers may still hold the old signature
        routines_.erase(old);
    }
    // Other copies of the driver find the routine by this declaration.
    RawStatement st = PrepareOrFail(db_, "SELECT ORA_ROUTINE_DECLARE(?1, ?2)");
    sqlite3_bind_text(st.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st.get(), 2, signature.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(st.get()) != SQLITE_ROW)
        Fail();
    Invalidate();
}

// ====================================================================== Statement

namespace {

// The bound values: a few inline, as most statements have, more on the heap.
class BindList {
public:
    void Resize(size_t n) {
        n_ = n;
        if (n > inline_.size())
            heap_.resize(n);
    }
    size_t size() const { return n_; }
    Variant& operator[](size_t i) { return data()[i]; }
    const Variant& operator[](size_t i) const { return data()[i]; }
    const Variant* begin() const { return data(); }
    const Variant* end() const { return data() + n_; }

private:
    Variant* data() { return n_ > inline_.size() ? heap_.data() : inline_.data(); }
    const Variant* data() const { return n_ > inline_.size() ? heap_.data() : inline_.data(); }
    std::array<Variant, 4> inline_;
    std::vector<Variant> heap_;
    size_t n_ = 0;
};

// Freed statement objects kept for the next Prepare of this thread, so a run does not allocate one. The
// list itself has no destructor, so a statement freed while the module unloads (a static's dataset) still
// finds it; what it holds is freed by the reaper, after which it keeps nothing.
struct StatementBlocks {
    static constexpr size_t kKept = 32;
    std::array<void*, kKept> blocks;
    size_t count;
    size_t blockSize;
    bool closed;
};

StatementBlocks& ThreadStatementBlocks() {
    thread_local StatementBlocks blocks{};
    return blocks;
}

// Frees what the unloading thread keeps. A thread_local with a destructor would pin the module in memory
// (it could never be unloaded), so other threads' few kept blocks go with their thread's storage.
struct StatementBlocksReaper {
    ~StatementBlocksReaper() {
        StatementBlocks& b = ThreadStatementBlocks();
        for (size_t i = 0; i < b.count; ++i)
            ::operator delete(b.blocks[i]);
        b.count = 0;
        b.closed = true;
    }
};

void* TakeStatementBlock(size_t size) {
    StatementBlocks& b = ThreadStatementBlocks();
    if (size == b.blockSize && b.count > 0)
        return b.blocks[--b.count];
    return ::operator new(size);
}

void GiveStatementBlock(void* p, size_t size) {
    StatementBlocks& b = ThreadStatementBlocks();
    if (!b.closed && b.blockSize == 0) {
        static StatementBlocksReaper reaper; // runs when the module unloads or the program ends
        (void)reaper;
        b.blockSize = size;
    }
    if (!b.closed && size == b.blockSize && b.count < StatementBlocks::kKept) {
        b.blocks[b.count++] = p;
        return;
    }
    ::operator delete(p);
}

// A text value's bytes, read as a blob: asked for as text, the engine first gives a value without a
// terminator (a function's answer) one, reallocating it, on every row. The database's encoding is UTF-8,
// so the bytes are the text.
std::string_view TextBytes(sqlite3_value* v) {
    const void* p = sqlite3_value_blob(v);
    const int n = sqlite3_value_bytes(v);
    return p && n > 0 ? std::string_view(static_cast<const char*>(p), static_cast<size_t>(n))
                      : std::string_view();
}

// The values of a statement's current row. The engine keeps a result row's values side by side, one array
// of them (sqlite3_column_value answers the address of the column's entry), so past the first column the
// others stand at a fixed spacing and need no call each. The spacing is learnt once, from a row whose every
// column is asked for; each row asks for its last column too, and a row that does not line up with its
// first is read a column at a time, as is every row when the spacing could not be learnt.
class RowValues {
public:
    RowValues(sqlite3_stmt* st, size_t n) : st_(st) {
        if (n < 3)
            return;
        // A description older than a schema change may count more columns than the row has.
        n = std::min(n, static_cast<size_t>(std::max(sqlite3_data_count(st), 0)));
        if (n < 3)
            return;
        ptrdiff_t step = spacing_.load(std::memory_order_relaxed);
        if (step == 0)
            step = Learn(st, n);
        if (step < 0)
            return;
        first_ = reinterpret_cast<char*>(sqlite3_column_value(st, 0));
        const auto* last = reinterpret_cast<char*>(sqlite3_column_value(st, static_cast<int>(n - 1)));
        if (last == first_ + step * static_cast<ptrdiff_t>(n - 1)) {
            step_ = step;
            n_ = n;
        }
    }
    sqlite3_value* At(size_t i) const {
        if (i < n_)
            return reinterpret_cast<sqlite3_value*>(first_ + step_ * static_cast<ptrdiff_t>(i));
        return sqlite3_column_value(st_, static_cast<int>(i));
    }

private:
    static ptrdiff_t Learn(sqlite3_stmt* st, size_t n) {
        const auto* first = reinterpret_cast<char*>(sqlite3_column_value(st, 0));
        ptrdiff_t step = reinterpret_cast<char*>(sqlite3_column_value(st, 1)) - first;
        for (size_t i = 2; step > 0 && i < n; ++i)
            if (reinterpret_cast<char*>(sqlite3_column_value(st, static_cast<int>(i))) !=
                first + step * static_cast<ptrdiff_t>(i))
                step = -1;
        if (step <= 0)
            step = -1; // not side by side: asked for a column at a time from now on
        spacing_.store(step, std::memory_order_relaxed);
        return step;
    }

    static inline std::atomic<ptrdiff_t> spacing_{0}; // 0 until learnt, -1 when not side by side
    sqlite3_stmt* st_;
    char* first_ = nullptr;
    ptrdiff_t step_ = 0;
    size_t n_ = 0; // the columns found by their spacing
};

class StatementImpl : public Statement {
public:
    static void* operator new(size_t size) { return TakeStatementBlock(size); }
    static void operator delete(void* p, size_t size) { GiveStatementBlock(p, size); }

    StatementImpl(std::shared_ptr<Core> core, std::shared_ptr<const Compiled> c)
        : core_(std::move(core)), base_(std::move(c)), c_(base_.get()) {
        if (!c_->block && c_->tr.special == Special::None && !c_->tr.sql.empty() &&
            c_->tr.kind != StatementKind::Ddl) {
            st_ = core_->Acquire(*c_);
            Describe();
        }
        binds_.Resize(c_->paramNames.size());
        reader_.owner = this;
        reader_.park = &StatementImpl::ParkReader;
        reader_.resume = &StatementImpl::ResumeReader;
        // A set of types known to translate as prepared: binds of those types need no new translation.
        if (binds_.size() <= letters_.size() && base_->sameTypes.size() == binds_.size())
            std::copy(base_->sameTypes.begin(), base_->sameTypes.end(), letters_.begin());
    }
    // Every parameter is bound before the statement first runs (see BindUnsent), so its bindings go back
    // to the pool as they are.
    ~StatementImpl() override {
        EndRun();
        if (st_)
            core_->Release(*c_, st_, true);
    }

    StatementKind Kind() const override { return c_->tr.kind; }
    const std::vector<std::string>& ParamNames() const override { return c_->paramNames; }

    void Bind(const std::string& name, const Variant& value) override { BindAt(IndexOfParam(name), value); }

    void BindAt(size_t i, const Variant& value) override {
        if (i >= binds_.size())
            throw ParamNotFound(std::to_string(i + 1));
        if (st_) // an empty text binds as Null; a parked run's own statement, not its copy's
            BindVariant(copy_ ? own_ : st_, static_cast<int>(i + 1), value);
        if (i < 64)
            sent_ |= uint64_t{1} << i;
        if (value.Type() == rtl::VarType::String && value.TextView().empty())
            binds_[i] = Variant();
        else
            binds_[i] = value;
        if (c_->tr.bindTyped)
            retype_ = retype_ || binds_.size() > letters_.size() || letters_[i] != BindTypeLetter(binds_[i]);
    }

    bool Step() override {
        if (!st_) {
            Execute();
            return false;
        }
        if (done_)
            return false;
        if (retype_ && !copy_) // a parked run goes on with the types it started with
            Retype();
        const bool first = !row_;
        if (first)
            BindUnsent();
        int rc = sqlite3_step(st_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            rc = Retried(rc);
        row_ = rc == SQLITE_ROW;
        if (row_) {
            ++stepped_;
            if (first)
                Enlist();
            return true;
        }
        done_ = true;
        if (rc != SQLITE_DONE) {
            EngineError e = ForStatement(ErrorOf(core_->db(), sqlite3_errmsg(core_->db())), c_->tr.sql[0]);
            sqlite3_reset(st_);
            EndRun();
            throw e;
        }
        if (copy_ && copy_->Failure()) {
            EngineError e = *copy_->Failure();
            EndRun();
            throw e;
        }
        EndRun();
        rows_ = c_->tr.kind == StatementKind::Dml ? sqlite3_changes64(core_->db()) : 0;
        return false;
    }

    int ColumnCount() const override { return static_cast<int>(columns_.size()); }
    const ColumnInfo& Column(int i) const override {
        if (i < 0 || static_cast<size_t>(i) >= columns_.size())
            throw std::out_of_range("column " + std::to_string(i));
        return columns_[static_cast<size_t>(i)];
    }
    Variant Value(int i) const override {
        if (!st_ || i < 0 || static_cast<size_t>(i) >= columns_.size())
            throw EngineError(0, "column " + std::to_string(i) + " out of range");
        return ColumnVariant(st_, i, dates_[static_cast<size_t>(i)] != 0);
    }
    void ColumnCells(std::span<Cell> out) const override {
        const size_t n = row_ ? std::min(out.size(), columns_.size()) : 0;
        const uint8_t* dates = dates_.data();
        Cell* cell = out.data();
        const RowValues row(st_, n);
        for (size_t i = 0; i < n; ++i)
            ReadCell(row.At(i), dates[i] != 0, cell[i]);
        for (size_t i = n; i < out.size(); ++i)
            out[i].kind = Cell::Null;
    }

    bool ColumnText(int i, std::string_view& out) const override {
        if (!row_ || i < 0 || static_cast<size_t>(i) >= columns_.size())
            return false;
        sqlite3_value* v = sqlite3_column_value(st_, i);
        if (sqlite3_value_type(v) != SQLITE_TEXT)
            return false;
        out = TextBytes(v);
        return !out.empty();
    }

    void Execute() override {
        if (c_->block) {
            std::map<std::string, Variant> binds;
            for (size_t i = 0; i < c_->paramNames.size(); ++i)
                binds[c_->paramNames[i]] = binds_[i];
            RunBlock(*c_->block, *core_, binds);
            for (size_t i = 0; i < c_->paramNames.size(); ++i)
                binds_[i] = binds[c_->paramNames[i]];
            rows_ = 0;
            return;
        }
        if (!st_) {
            const auto& names = c_->paramNames;
            rows_ = core_->Run(c_->tr, [&](const std::string& n) {
                for (size_t i = 0; i < names.size(); ++i)
                    if (names[i] == n)
                        return binds_[i];
                return Variant();
            });
            return;
        }
        EndRun();
        sqlite3_reset(st_);
        if (retype_)
            Retype();
        BindUnsent();
        done_ = false;
        row_ = false;
        int rc = RunToEnd();
        if (rc != SQLITE_DONE && c_->tr.kind != StatementKind::Query)
            rc = Retried(rc);
        done_ = true;
        if (rc != SQLITE_DONE) {
            EngineError e = ForStatement(ErrorOf(core_->db(), sqlite3_errmsg(core_->db())), c_->tr.sql[0]);
            sqlite3_reset(st_);
            throw e;
        }
        rows_ = c_->tr.kind == StatementKind::Dml ? sqlite3_changes64(core_->db()) : 0;
        sqlite3_reset(st_);
    }

    Variant Param(const std::string& name) const override { return binds_[IndexOfParam(name)]; }

    int64_t RowsAffected() const override { return rows_; }

    void Reset() override {
        EndRun();
        if (st_)
            sqlite3_reset(st_);
        done_ = false;
        row_ = false;
        stepped_ = 0;
        core_->Sync();
        if (st_ && c_->generation != core_->Generation())
            Renew();
    }

private:
    // A rollback on the session aborted this query between two rows (the engine does so when the
    // transaction changed the schema, or rolled itself back on a full disk): the query runs again from its
    // start and goes on after the rows already read, so a dataset still open keeps fetching.
    int Reopened() {
        if (copy_)
            return copy_->Rewind(stepped_ - copyBase_ + 1);
        sqlite3_reset(st_);
        int rc = SQLITE_ROW;
        for (int64_t i = 0; i <= stepped_ && rc == SQLITE_ROW; ++i)
            rc = sqlite3_step(st_);
        return rc;
    }

    // A step that did not answer a row or the end: a query aborted by a rollback reopens; a write the
    // engine refused for the snapshot the session's open queries hold runs again once they are parked.
    int Retried(int rc) {
        sqlite3* db = core_->db();
        if (c_->tr.kind == StatementKind::Query)
            return rc == SQLITE_ABORT && sqlite3_extended_errcode(db) == SQLITE_ABORT_ROLLBACK ? Reopened()
                                                                                               : rc;
        if (!MayPark(db, core_->State(), rc))
            return rc;
        sqlite3_reset(st_);
        std::string refused;
        rc = RetryParked(db, *core_->State(), &reader_, refused, [&] { return RunToEnd(); });
        if (rc == SQLITE_DONE)
            return rc;
        sqlite3_reset(st_);
        done_ = true;
        throw ForStatement(ErrorOf(db, refused.c_str()), c_->tr.sql[0]);
    }

    int RunToEnd() {
        int rc;
        while ((rc = sqlite3_step(st_)) == SQLITE_ROW) {
        }
        return rc;
    }

    void Enlist() {
        if (SessionState* state = core_->State())
            ListReader(*state, reader_);
    }

    // The run is over: off the list of open queries, and back on the statement's own result.
    void EndRun() {
        if (reader_.listed)
            UnlistReader(*core_->State(), reader_);
        if (copy_) {
            copy_.reset();
            st_ = own_;
            own_ = nullptr;
        }
    }

    // The rest of the result goes to a copy, or a copy read so far lets go of its place. A query that
    // cannot be copied keeps reading its own result, and the write fails as it would have.
    static void ParkReader(void* owner) {
        auto& self = *static_cast<StatementImpl*>(owner);
        if (self.copy_) {
            self.copy_->Pause();
            return;
        }
        try {
            auto copy = std::make_unique<ReaderCopy>(self.core_->db(), self.st_, *self.core_->State());
            self.own_ = self.st_;
            self.st_ = copy->Statement();
            self.copy_ = std::move(copy);
        } catch (const EngineError&) {
        }
    }

    static void ResumeReader(void* owner) {
        auto& self = *static_cast<StatementImpl*>(owner);
        if (!self.copy_)
            return;
        self.copy_->Resume(); // a row lost here ends the result at the next step, with the reason
        self.copyBase_ = self.stepped_;
    }

    std::shared_ptr<Core> core_;
    std::shared_ptr<const Compiled> base_; // as prepared, for binds of no known type
    const Compiled* c_;                    // for the types bound: base_ or one of its typed translations
    sqlite3_stmt* st_ = nullptr;
    BindList binds_;
    // The statement's description, kept with its compiled text: the same for every run of it.
    std::span<const ColumnInfo> columns_;
    std::span<const uint8_t> dates_;
    int64_t rows_ = 0;
    int64_t stepped_ = 0; // rows of this run read so far
    OpenReader reader_;   // listed while a row is current
    // Once parked, the rest of the run is read from its copy (st_ then reads the copy, own_ is the
    // statement's own); copyBase_ counts the rows read before the copy last went back to its place.
    std::unique_ptr<ReaderCopy> copy_;
    sqlite3_stmt* own_ = nullptr;
    int64_t copyBase_ = 0;
    bool done_ = false;
    bool row_ = false;    // a row is current
    bool retype_ = false; // binds changed on a statement whose translation depends on their types
    uint64_t sent_ = 0;   // the parameters (of the first 64) bound on st_ since it was taken
    // The BindTypeLetter of each parameter (of a few) that the current translation was made for.
    std::array<char, 16> letters_ = filledLetters();
    static constexpr std::array<char, 16> filledLetters() {
        std::array<char, 16> a{};
        a.fill('-');
        return a;
    }

    static void ReadCell(sqlite3_value* v, bool date, Cell& out) {
        switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            if (date) {
                out.kind = Cell::Date;
                out.real = static_cast<double>(sqlite3_value_int64(v));
            } else {
                out.kind = Cell::Integer;
                out.integer = sqlite3_value_int64(v);
            }
            return;
        case SQLITE_FLOAT:
            out.kind = date ? Cell::Date : Cell::Real;
            out.real = sqlite3_value_double(v);
            return;
        case SQLITE_TEXT:
            out.text = TextBytes(v);
            out.kind = out.text.empty() ? Cell::Null : Cell::Text;
            return;
        case SQLITE_BLOB:
            out.kind = sqlite3_value_bytes(v) > 0 ? Cell::Other : Cell::Null;
            return;
        default:
            out.kind = Cell::Null;
            return;
        }
    }

    // A pooled statement keeps its last user's bindings: what this one has not bound runs as Null.
    void BindUnsent() {
        const size_t n = binds_.size();
        if (n <= 64 && sent_ == (n == 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1))
            return;
        for (size_t i = 0; i < n; ++i)
            if (i >= 64 || !(sent_ & (uint64_t{1} << i)))
                BindVariant(st_, static_cast<int>(i + 1), binds_[i]);
        sent_ = n >= 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1;
    }

    // A parameter by its name in any case, with or without its colon; without copying the name.
    size_t IndexOfParam(const std::string& nameIn) const {
        std::string_view name(nameIn);
        if (!name.empty() && name[0] == ':')
            name.remove_prefix(1);
        const auto& names = c_->paramNames;
        for (size_t i = 0; i < names.size(); ++i) // callers mostly name them as the statement does
            if (names[i] == name)
                return i;
        for (size_t i = 0; i < names.size(); ++i) {
            const std::string& n = names[i];
            if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                    return a == (b >= 'a' && b <= 'z' ? static_cast<char>(b - 'a' + 'A') : b);
                }))
                return i;
        }
        throw ParamNotFound(AsciiUpper(std::string(name)));
    }

    // Before a run: the translation made for the types now bound, prepared and bound again when it differs.
    void Retype() {
        retype_ = false;
        rtl::ScopeFail again([this] { retype_ = true; }); // letters_ may already say the new types
        const size_t n = binds_.size();
        std::string many;
        char* letters = n <= letters_.size() ? letters_.data() : (many.resize(n), many.data());
        bool anyKnown = false;
        for (size_t i = 0; i < n; ++i) {
            letters[i] = BindTypeLetter(binds_[i]);
            anyKnown = anyKnown || letters[i] != '-';
        }
        const std::string_view types = anyKnown ? std::string_view(letters, n) : std::string_view();
        if (types == c_->bindTypes || (c_ == base_.get() && types == base_->sameTypes))
            return;
        const Compiled* typed = base_.get();
        if (!types.empty()) {
            const std::string key(types);
            auto known = base_->typed.find(key);
            if (known == base_->typed.end()) {
                auto made = core_->Compile(base_->source, key);
                if (made->tr.sql == base_->tr.sql)
                    made = nullptr;
                known = base_->typed.emplace(key, std::move(made)).first;
            }
            if (known->second)
                typed = known->second.get();
            else
                base_->sameTypes = types;
        }
        if (typed == c_)
            return;
        if (typed->tr.sql != c_->tr.sql) {
            sqlite3_stmt* st = core_->Acquire(*typed);
            core_->Release(*c_, st_);
            st_ = st;
            for (size_t i = 0; i < binds_.size(); ++i)
                BindVariant(st_, static_cast<int>(i + 1), binds_[i]);
            sent_ = binds_.size() >= 64 ? ~uint64_t{0} : (uint64_t{1} << binds_.size()) - 1;
        }
        c_ = typed;
        Describe();
    }

    // The schema changed since the statement was prepared: the same text prepared and described anew, with
    // the values bound so far.
    void Renew() {
        auto fresh = core_->Compile(base_->source);
        sqlite3_stmt* st = core_->Acquire(*fresh);
        core_->Release(*c_, st_);
        st_ = st;
        base_ = std::move(fresh);
        c_ = base_.get();
        letters_ = filledLetters();
        retype_ = c_->tr.bindTyped;
        for (size_t i = 0; i < binds_.size(); ++i)
            BindVariant(st_, static_cast<int>(i + 1), binds_[i]);
        sent_ = binds_.size() >= 64 ? ~uint64_t{0} : (uint64_t{1} << binds_.size()) - 1;
        Describe();
    }

    void Describe() {
        const Compiled& c = *c_;
        if (!c.described) {
            int n = sqlite3_column_count(st_);
            const Translation& tr = c.tr;
            for (int i = 0; i < n; ++i) {
                ColumnInfo ci;
                const char* name = sqlite3_column_name(st_, i);
                ci.name = name ? name : "";
                const char* d = sqlite3_column_decltype(st_, i);
                if (d)
                    ci.declType = AsciiUpper(d);
                else if (tr.columnsAligned && static_cast<size_t>(i) < tr.columnTypes.size())
                    ci.declType = tr.columnTypes[static_cast<size_t>(i)];
                c.isDate.push_back(IsDateType(ci.declType));
                c.columns.push_back(std::move(ci));
            }
            c.described = true;
        }
        columns_ = c.columns;
        dates_ = c.isDate;
    }
};

class ConnectionImpl : public Connection {
public:
    explicit ConnectionImpl(std::shared_ptr<Core> core) : core_(std::move(core)) {}

    driver::NativeHandle Handle() const override { return core_->db(); }
    int LastSystemError() const override { return sqlite3_system_errno(core_->db()); }
    sqlite3* Raw() const { return core_->db(); }
    Core& Inner() const { return *core_; }

    std::unique_ptr<Statement> Prepare(const std::string& oracleSql) override {
        return std::make_unique<StatementImpl>(core_, core_->Compile(oracleSql));
    }

    std::string TranslateSql(const std::string& oracleSql) override {
        auto c = core_->Compile(oracleSql);
        if (c->block || c->tr.special != Special::None || c->tr.sql.empty())
            return {};
        std::string out;
        for (const auto& s : c->tr.sql)
            out += (out.empty() ? "" : ";\n") + s;
        return out;
    }

    int64_t Execute(const std::string& oracleSql, const std::map<std::string, Variant>& params) override {
        auto st = Prepare(oracleSql);
        for (const auto& [name, value] : params)
            st->Bind(name, value);
        st->Execute();
        return st->RowsAffected();
    }

    void ExecuteScript(const std::string& script) override {
        std::vector<Token> toks = Tokenize(script);
        size_t i = 0;
        while (i < toks.size() && toks[i].kind != Tok::End) {
            while (i < toks.size() &&
                   (toks[i].Is(";") || toks[i].kind == Tok::Comment || SlashLine(script, toks[i])))
                ++i;
            if (toks[i].kind == Tok::End)
                break;
            size_t b = i;
            size_t e = StatementEnd(script, toks, i);
            size_t from = toks[b].pos;
            size_t to = e < toks.size() ? toks[e].pos : script.size();
            std::string text = script.substr(from, to - from);
            Prepare(text)->Execute();
            i = e;
        }
    }

    void StartTransaction() override {
        if (!sqlite3_get_autocommit(core_->db()))
            throw EngineError(0, "a transaction is already active");
        core_->BeginTransaction();
    }
    void Commit() override {
        if (!sqlite3_get_autocommit(core_->db()))
            core_->Exec("COMMIT");
        ++core_->txnEpoch;
    }
    void Rollback() override {
        if (!sqlite3_get_autocommit(core_->db()))
            core_->Exec("ROLLBACK");
        ++core_->txnEpoch;
    }
    bool InTransaction() const override { return !sqlite3_get_autocommit(core_->db()); }

    void RegisterRoutine(Routine routine) override { core_->RegisterRoutine(std::move(routine), core_); }
    const Routine* FindRoutine(const std::string& name) override {
        return core_->LookupRoutine(AsciiUpper(name));
    }

    std::string User() const override { return core_->User(); }
    void SetUser(const std::string& user) override { core_->SetUser(user); }

    void SetUidLookup(std::function<Variant(Connection&)> lookup) override {
        if (!lookup)
            throw EngineError(0, "no lookup for UID");
        Routine r;
        r.name = kUidRoutine;
        r.resultType = "NUMBER";
        r.body = [lookup = std::move(lookup)](Connection& conn, std::vector<Variant>&) -> Variant {
            Variant v = conn.SessionValue("UID");
            if (!v.IsNull())
                return v;
            // a lookup that reads UID itself would never end
            static thread_local int depth = 0;
            if (depth > 0)
                throw EngineError(0, "the lookup for UID reads UID");
            ++depth;
            struct Leave {
                ~Leave() { --depth; }
            } leave;
            return lookup(conn);
        };
        core_->RegisterRoutine(std::move(r), core_);
    }

    void SetRoleCheck(std::function<bool(const std::string&, const std::string&)> check) override {
        if (SessionState* state = StateOfHandle(core_->db()))
            state->roleCheck = check;
        auto r = std::make_unique<RoleCheck>();
        r->check = std::move(check);
        int rc = sqlite3_create_function_v2(core_->db(), "ORA_ROLE_CHECK", 2, SQLITE_UTF8, r.get(),
                                            FnRoleCheck, nullptr, nullptr, DestroyRoleCheck);
        r.release(); // the handle frees it, also when the registration fails
        // keeping the old check unnoticed would grant what the new one refuses
        if (rc != SQLITE_OK)
            throw EngineError(0,
                              std::string("cannot install the role check: ") + sqlite3_errmsg(core_->db()));
    }

    Variant SessionValue(const std::string& key) const override { return core_->SessionValue(key); }
    void SetSessionValue(const std::string& key, const Variant& value) override {
        core_->SetSessionValue(key, value);
    }

    std::unique_ptr<Connection> OpenSibling() override {
        sqlite3* db = core_->db();
        const char* file = sqlite3_db_filename(db, "main");
        if (!file || !*file)
            throw EngineError(0, "a database without a file cannot be opened again");
        OpenOptions options;
        options.create = false;
        options.user = core_->User();
        if (SessionState* state = StateOfHandle(db))
            options.busyTimeoutMs = state->busyTimeoutMs;
        std::unique_ptr<Connection> sibling = sqlite::Open(file, options);
        if (SessionState* state = StateOfHandle(db)) {
            for (const auto& [name, routine] : state->bodies)
                sibling->RegisterRoutine(routine);
            if (state->roleCheck)
                sibling->SetRoleCheck(state->roleCheck);
        }
        return sibling;
    }

    void AddInsertHook(const std::string& table, const std::string& keyColumn,
                       std::function<void(Connection&, const Variant&)> hook) override {
        if (!hook)
            throw EngineError(0, "no insert hook for " + table);
        const std::string t = AsciiUpper(table), k = AsciiUpper(keyColumn);
        const auto plain = [](const std::string& n, bool dotted) {
            return !n.empty() && std::all_of(n.begin(), n.end(), [&](char c) {
                return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#' ||
                       (dotted && c == '.');
            });
        };
        if (!plain(t, true) || !plain(k, false))
            throw EngineError(0, "invalid insert hook on " + table + "." + keyColumn);
        std::string fn = "ORA_INSERT_HOOK_" + t + "_" + k;
        std::replace_if(
            fn.begin(), fn.end(), [](char c) { return c == '.' || c == '$' || c == '#'; }, '_');
        Routine r;
        r.name = fn;
        r.kind = RoutineKind::Procedure;
        r.params.push_back({"P_KEY", ParamMode::In, false, {}});
        r.body = [hook = std::move(hook)](Connection& conn, std::vector<Variant>& a) -> Variant {
            hook(conn, a.at(0));
            return Variant();
        };
        core_->RegisterRoutine(std::move(r), core_);
        // Temporary: the trigger belongs to this handle, as the routine it calls.
        core_->Exec("CREATE TEMP TRIGGER IF NOT EXISTS \"" + fn + "\" AFTER INSERT ON main.\"" + t +
                    "\" BEGIN SELECT " + fn + "(NEW.\"" + k + "\"); END");
    }

private:
    std::shared_ptr<Core> core_;

    static bool SlashLine(const std::string& s, const Token& t) {
        if (!t.Is("/"))
            return false;
        size_t b = t.pos, e = t.pos + 1;
        while (b > 0 && (s[b - 1] == ' ' || s[b - 1] == '\t'))
            --b;
        while (e < s.size() && (s[e] == ' ' || s[e] == '\t' || s[e] == '\r'))
            ++e;
        return (b == 0 || s[b - 1] == '\n') && (e >= s.size() || s[e] == '\n');
    }

    // Index of the token after the statement starting at i.
    static size_t StatementEnd(const std::string& s, const std::vector<Token>& t, size_t i) {
        bool block = t[i].Is("BEGIN") || t[i].Is("DECLARE");
        if (!block) {
            while (t[i].kind != Tok::End && !t[i].Is(";") && !SlashLine(s, t[i]))
                ++i;
            return i;
        }
        int depth = 0;
        for (; t[i].kind != Tok::End; ++i) {
            if (SlashLine(s, t[i]))
                return i;
            if (t[i].Is("BEGIN") || (t[i].Is("CASE") && !(i > 0 && t[i - 1].Is("END"))))
                ++depth;
            else if (t[i].Is("END") && !t[i + 1].Is("IF") && !t[i + 1].Is("LOOP")) {
                if (--depth <= 0) {
                    ++i;
                    while (t[i].kind != Tok::End && !t[i].Is(";"))
                        ++i;
                    return t[i].kind == Tok::End ? i : i + 1;
                }
            }
        }
        return i;
    }
};

std::unique_ptr<Connection> Facade(std::shared_ptr<Core> core) {
    return std::make_unique<ConnectionImpl>(std::move(core));
}

} // namespace

std::unique_ptr<Connection> Open(const std::string& path, const OpenOptions& options) {
    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI |
                (options.create ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string m = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close_v2(db);
        throw EngineError(12154, ErrorText(12154, "TNS:could not resolve the connect identifier specified") +
                                     " (" + path + ": " + m + ")");
    }
    auto core = std::make_shared<Core>(db, true);
    PrepareHandle(db, options.user);
    if (options.busyTimeoutMs >= 0) {
        sqlite3_busy_timeout(db, options.busyTimeoutMs);
        if (SessionState* state = StateOfHandle(db))
            state->busyTimeoutMs = options.busyTimeoutMs;
    }
    if (options.writeAheadLog && sqlite3_db_readonly(db, "main") != 1)
        core->Exec("PRAGMA main.journal_mode = WAL");
    if (options.cacheMegabytes >= 0)
        core->Exec("PRAGMA cache_size = -" + std::to_string(options.cacheMegabytes * 1024));
    if (options.mapMegabytes >= 0)
        core->Exec("PRAGMA mmap_size = " +
                   std::to_string(static_cast<long long>(options.mapMegabytes) << 20));
    return Facade(core);
}

std::unique_ptr<Connection> Adopt(sqlite3* handle) {
    if (!handle)
        throw EngineError(0, "no database handle to adopt");
    if (!HandlePrepared(handle))
        PrepareHandle(handle, "");
    return Facade(std::make_shared<Core>(handle, false));
}

sqlite3* RawHandle(const Connection& conn) {
    auto* impl = dynamic_cast<const ConnectionImpl*>(&conn);
    if (!impl)
        throw EngineError(0, "not a connection of the embedded driver");
    return impl->Raw();
}

KeptStatement::KeptStatement(Connection& conn, const char* sql) {
    auto* impl = dynamic_cast<const ConnectionImpl*>(&conn);
    if (!impl)
        throw EngineError(0, "not a connection of the embedded driver");
    Core& core = impl->Inner();
    Core::Kept* kept = nullptr;
    // At a link the same text reads other tables.
    if (core.DefaultLink().empty()) {
        kept = &core.kept[sql];
        if (!kept->busy && kept->statement && kept->source != sql)
            kept->statement.reset(); // another text at the same address: a module loaded anew
    }
    if (!kept || kept->busy) {
        own_ = conn.Prepare(sql);
        statement_ = own_.get();
        return;
    }
    if (kept->statement) {
        kept->statement->Reset();
    } else {
        if (!core.keptCore)
            core.keptCore = std::make_shared<Core>(core.db(), false);
        kept->statement = std::make_unique<StatementImpl>(core.keptCore, core.keptCore->Compile(sql));
        kept->source = sql;
    }
    kept->busy = true;
    busy_ = &kept->busy;
    statement_ = kept->statement.get();
}

KeptStatement::~KeptStatement() {
    if (!busy_)
        return;
    // The engine's reset comes first and cannot fail: what may raise after it is preparing the text anew
    // for a changed schema, which the next use's reset tries again.
    try {
        statement_->Reset();
    } catch (...) {
    }
    *busy_ = false;
}

DataMark CurrentDataMark(const Connection& conn) {
    static std::atomic<uint64_t> never{0};
    sqlite3* db = RawHandle(conn);
    SessionState* state = StateOfHandle(db);
    // At a link the reads come from another file: such a mark matches no other.
    if (!state || !state->link.empty())
        return {0, 0, ++never, 0};
    unsigned int commits = 0;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_DATA_VERSION, &commits);
    return {state->serial, static_cast<uint64_t>(sqlite3_total_changes64(db)), state->undos, commits};
}

namespace {
class SqliteDriver : public driver::Driver {
public:
    std::string Name() const override { return "sqlite"; }
    std::unique_ptr<Connection> Open(const std::string& database, const OpenOptions& options) override {
        return sqlite::Open(database, options);
    }
    std::unique_ptr<Connection> Adopt(driver::NativeHandle handle) override {
        return sqlite::Adopt(static_cast<sqlite3*>(handle));
    }
    std::string CheckCondition(const std::string& condition,
                               const std::vector<driver::ConditionColumn>& columns) override {
        return sqlite::CheckCondition(condition, columns);
    }
};
} // namespace

void InstallDriver() {
    driver::InstallDriver(std::make_unique<SqliteDriver>());
}

} // namespace db::sqlite
