/*
 * Wraps the embedded driver's connections and statements so that what runs through them is noted
 * in one process-wide list, then runs that list again on prepared statements of its own.
 * InstallRecordingDriver has to come first, because only connections opened or adopted through the
 * wrapper, and their siblings, hand out statements that note their runs. StartRecording and
 * StopRecording bracket the work; the list that comes back goes to BareReplay::Add, which answers
 * the number Run takes. Add also picks the path for each statement text: straight through the
 * SQLite handle, or through the driver when the translation is empty.
 */
#include "bench/support/RecordedStatements.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <strings.h>
#include <utility>

#include "platform/db/sqlite/Condition.h"
#include "platform/db/sqlite/Driver.h"
#include "platform/db/sqlite/Values.h"

namespace bench {

namespace {

using db::driver::Connection;
using db::driver::Statement;

struct Recording {
    bool on = false;
    unsigned session = 0; // a statement's noted run belongs to one recording
    std::vector<RecordedRun> runs;
};

// One recording serves the whole process, so runs on different connections land in a single list,
// in the order they began.
Recording& recording() {
    static Recording r;
    return r;
}

// Forwards everything; notes a run at its first row (a query) or when executed, with every value bound
// so far (bindings outlive a reset, as the driver keeps them), and counts the steps of a query's run
// while recording, so that a replay reads as far as the data layer did and no further.
class RecordingStatement : public Statement {
public:
    // Members are initialised in the order they are declared, so binds_ must stay declared after
    // inner_, whose parameter count gives it its size.
    RecordingStatement(std::string sql, std::unique_ptr<Statement> inner)
        : sql_(std::move(sql)), inner_(std::move(inner)), binds_(inner_->ParamNames().size()) {}
    db::driver::StatementKind Kind() const override { return inner_->Kind(); }
    const std::vector<std::string>& ParamNames() const override { return inner_->ParamNames(); }
    void Bind(const std::string& name, const rtl::Variant& value) override {
        // The inner statement binds first, so a value it refuses by throwing does not reach
        // binds_.
        inner_->Bind(name, value);
        const auto& names = inner_->ParamNames();
        // Names are compared without regard to case: with the parameters ID and VALOR, a bind of
        // "id" sets binds_[0]. A name that matches nothing leaves the copies as they were.
        for (size_t i = 0; i < names.size(); ++i)
            if (strcasecmp(names[i].c_str(), name.c_str()) == 0)
                binds_[i] = value;
        // A new value makes the next Step a new run, noted with the values as they stand then.
        started_ = false;
    }
    bool Step() override {
        if (!started_)
            note();
        started_ = true;
        Recording& r = recording();
        // The index alone is not enough: a statement noted as run 3 and still stepped after
        // another StartRecording would count into run 3 of the new list. Counting comes before the
        // inner step, so the step that finds no more rows counts too: a query of 2 rows read to
        // its end has 3 steps.
        if (r.on && run_ < r.runs.size() && session_ == r.session)
            ++r.runs[run_].steps;
        return inner_->Step();
    }
    int ColumnCount() const override { return inner_->ColumnCount(); }
    const db::driver::ColumnInfo& Column(int i) const override { return inner_->Column(i); }
    rtl::Variant Value(int i) const override { return inner_->Value(i); }
    bool ColumnText(int i, std::string_view& out) const override { return inner_->ColumnText(i, out); }
    void ColumnCells(std::span<Cell> out) const override { inner_->ColumnCells(out); }
    void Execute() override {
        note();
        inner_->Execute();
    }
    rtl::Variant Param(const std::string& name) const override { return inner_->Param(name); }
    int64_t RowsAffected() const override { return inner_->RowsAffected(); }
    void Reset() override {
        // Stepping again after a reset is another run, even when no value has changed.
        started_ = false;
        inner_->Reset();
    }

private:
    void note() {
        Recording& r = recording();
        // With recording off the index stays at SIZE_MAX, which fails the check in Step, so a run
        // begun before StartRecording is not counted when recording starts halfway through it.
        run_ = SIZE_MAX;
        if (!r.on)
            return;
        run_ = r.runs.size();
        session_ = r.session;
        // The values are copied, so later binds do not change a run already noted.
        r.runs.push_back({sql_, binds_});
    }
    std::string sql_;
    std::unique_ptr<Statement> inner_;
    std::vector<rtl::Variant> binds_;
    bool started_ = false;
    size_t run_ = SIZE_MAX; // this statement's run in the recording, while one is noted
    unsigned session_ = 0;
};

class RecordingConnection : public Connection {
public:
    explicit RecordingConnection(std::unique_ptr<Connection> inner) : inner_(std::move(inner)) {}
    db::driver::NativeHandle Handle() const override { return inner_->Handle(); }
    int LastSystemError() const override { return inner_->LastSystemError(); }
    std::unique_ptr<Statement> Prepare(const std::string& oracleSql) override {
        return std::make_unique<RecordingStatement>(oracleSql, inner_->Prepare(oracleSql));
    }
    std::string TranslateSql(const std::string& oracleSql) override {
        return inner_->TranslateSql(oracleSql);
    }
    // As the driver does it, so that the run is noted.
    int64_t Execute(const std::string& oracleSql,
                    const std::map<std::string, rtl::Variant>& params) override {
        auto st = Prepare(oracleSql);
        for (const auto& [name, value] : params)
            st->Bind(name, value);
        st->Execute();
        return st->RowsAffected();
    }
    // The script goes whole to the inner connection, so its statements are not noted.
    void ExecuteScript(const std::string& script) override { inner_->ExecuteScript(script); }
    void StartTransaction() override { inner_->StartTransaction(); }
    void Commit() override { inner_->Commit(); }
    void Rollback() override { inner_->Rollback(); }
    bool InTransaction() const override { return inner_->InTransaction(); }
    void RegisterRoutine(db::driver::Routine routine) override {
        inner_->RegisterRoutine(std::move(routine));
    }
    const db::driver::Routine* FindRoutine(const std::string& name) override {
        return inner_->FindRoutine(name);
    }
    std::string User() const override { return inner_->User(); }
    void SetUser(const std::string& user) override { inner_->SetUser(user); }
    void SetUidLookup(std::function<rtl::Variant(Connection& conn)> lookup) override {
        inner_->SetUidLookup(std::move(lookup));
    }
    void
    SetRoleCheck(std::function<bool(const std::string& role, const std::string& password)> check) override {
        inner_->SetRoleCheck(std::move(check));
    }
    rtl::Variant SessionValue(const std::string& key) const override { return inner_->SessionValue(key); }
    void SetSessionValue(const std::string& key, const rtl::Variant& value) override {
        inner_->SetSessionValue(key, value);
    }
    void AddInsertHook(const std::string& table, const std::string& keyColumn,
                       std::function<void(Connection& conn, const rtl::Variant& key)> hook) override {
        inner_->AddInsertHook(table, keyColumn, std::move(hook));
    }
    // The sibling is wrapped as well, so its statements join the same recording.
    std::unique_ptr<Connection> OpenSibling() override {
        return std::make_unique<RecordingConnection>(inner_->OpenSibling());
    }

private:
    std::unique_ptr<Connection> inner_;
};

class RecordingDriver : public db::driver::Driver {
public:
    std::string Name() const override { return "sqlite"; }
    std::unique_ptr<Connection> Open(const std::string& database,
                                     const db::driver::OpenOptions& options) override {
        return std::make_unique<RecordingConnection>(db::sqlite::Open(database, options));
    }
    std::unique_ptr<Connection> Adopt(db::driver::NativeHandle handle) override {
        return std::make_unique<RecordingConnection>(db::sqlite::Adopt(static_cast<sqlite3*>(handle)));
    }
    std::string CheckCondition(const std::string& condition,
                               const std::vector<db::driver::ConditionColumn>& columns) override {
        return db::sqlite::CheckCondition(condition, columns);
    }
};

} // namespace

void InstallRecordingDriver() {
    db::driver::InstallDriver(std::make_unique<RecordingDriver>());
}

void StartRecording() {
    recording().runs.clear();
    ++recording().session;
    recording().on = true;
}

std::vector<RecordedRun> StopRecording() {
    recording().on = false;
    // Moves the list out and leaves an empty one, so a second call without a new start returns no
    // runs.
    return std::exchange(recording().runs, {});
}

BareReplay::BareReplay(db::driver::Connection& conn) : conn_(conn) {}

// Entries that run through the driver have a null st, which sqlite3_finalize accepts. The
// connection must still be open here, so destroy the replay before it.
BareReplay::~BareReplay() {
    for (auto& [sql, p] : prepared_)
        sqlite3_finalize(p.st);
}

size_t BareReplay::Add(const std::vector<RecordedRun>& runs) {
    sqlite3* raw = db::sqlite::RawHandle(conn_);
    std::vector<Step> steps;
    for (const RecordedRun& r : runs) {
        // Runs with the same text share one entry, within a recording and across recordings, so
        // only the first of them prepares anything.
        auto [it, added] = prepared_.try_emplace(r.sql);
        Prepared& p = it->second;
        if (added) {
            auto st = conn_.Prepare(r.sql);
            p.names = st->ParamNames();
            const std::string text = conn_.TranslateSql(r.sql);
            // An empty translation leaves nothing to prepare on the handle, so the driver's own
            // statement is kept. Otherwise st has served only to give the parameter names and is
            // dropped at the end of the block.
            if (text.empty()) {
                p.viaDriver = std::move(st);
            } else if (sqlite3_prepare_v2(raw, text.c_str(), -1, &p.st, nullptr) != SQLITE_OK) {
                std::fprintf(stderr, "%s\n%s\n", sqlite3_errmsg(raw), r.sql.c_str());
                std::exit(1);
            }
        }
        // The pointer to the entry stays valid because a std::map does not move its entries when
        // others are added.
        steps.push_back({&p, r.binds, r.steps});
    }
    recordings_.push_back(std::move(steps));
    return recordings_.size() - 1;
}

size_t BareReplay::Run(size_t recording) {
    size_t bytes = 0;
    // A number that Add did not return makes at() throw std::out_of_range.
    for (Step& s : recordings_.at(recording)) {
        Prepared& p = *s.prepared;
        if (p.viaDriver) {
            for (size_t i = 0; i < s.binds.size(); ++i)
                p.viaDriver->Bind(p.names[i], s.binds[i]);
            if (p.viaDriver->Kind() == db::driver::StatementKind::Query) {
                p.viaDriver->Reset();
                for (size_t k = 0; (s.steps == 0 || k < s.steps) && p.viaDriver->Step(); ++k)
                    ++bytes;
            } else {
                p.viaDriver->Execute();
            }
            continue;
        }
        // The reset must come before the binds: SQLite refuses to bind to a statement that has
        // been stepped and not reset.
        sqlite3_reset(p.st);
        // SQLite numbers parameters from 1, so binds[0] goes to parameter 1.
        for (size_t i = 0; i < s.binds.size(); ++i)
            db::sqlite::BindVariant(p.st, static_cast<int>(i + 1), s.binds[i]);
        // Stopping at the recorded limit leaves rc at SQLITE_ROW, which counts as success below.
        // With 2 steps recorded on a query of 10 rows, two rows are read and the third step is not
        // taken; with 3 steps on a query of 2 rows, the last one returns SQLITE_DONE.
        int rc = SQLITE_ROW;
        // Asking for the byte count makes SQLite fetch the value and turn a number into text; a
        // NULL adds 0.
        for (size_t k = 0; (s.steps == 0 || k < s.steps) && (rc = sqlite3_step(p.st)) == SQLITE_ROW; ++k)
            for (int c = 0, n = sqlite3_column_count(p.st); c < n; ++c)
                bytes += static_cast<size_t>(sqlite3_column_bytes(p.st, c));
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) { // a replay that fails would flatter the builder
            std::fprintf(stderr, "%s\n%s\n", sqlite3_errmsg(sqlite3_db_handle(p.st)), sqlite3_sql(p.st));
            std::exit(1);
        }
    }
    return bytes;
}

size_t BareReplay::RunEach() {
    size_t bytes = 0;
    for (size_t k = 0; k < recordings_.size(); ++k)
        bytes += Run(k);
    return bytes;
}

} // namespace bench
