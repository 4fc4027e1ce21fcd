/*
 * Turns dataset operations into driver calls: connections open and close driver sessions, datasets
 * prepare, bind, fetch and execute statements on them, and record changes go back through an
 * update object's SQL or through generated SQL. A small text scanner finds parameter markers,
 * blank statements and the single table a query reads. A dataset registers with its connection
 * when it prepares a statement, so that the connection can close it and drop that statement before
 * the driver session goes away. An open runs in a fixed order: prepare, bind (from the dataset's
 * parameters or from the master's current record), describe the columns, then fetch row by row.
 * Edits of the SQL text are tracked by a version number, which lets a reopen reuse the prepared
 * statement.
 */
#include "platform/db/DBEngine.h"

#include <algorithm>
#include <cctype>
#include <concepts>
#include <string_view>

#include "platform/db/DBConsts.h"
#include "platform/db/DBRowStore.h"
#include "platform/db/Driver.h"
#include "platform/rtl/ScopeGuard.h"

namespace db {

using rtl::Variant;

// Must run inside a catch handler: the bare throw raises the current exception again, and without
// one the program terminates. An EngineError becomes an EDBEngineError with the same code and
// message; other exceptions pass through unchanged.
void RethrowEngineError() {
    try {
        throw;
    } catch (const db::driver::EngineError& e) {
        throw EDBEngineError(e.Code, e.Message);
    }
}

namespace {
// A static local is built on first use, so the factory may be set during start-up of another
// translation unit whatever the order of static initialisation.
ConnectionFactory& factory() {
    static ConnectionFactory f;
    return f;
}

// Bytes from 0x80 up count as name characters, so a name with non-ASCII letters is not cut in the
// middle. The cast matters, because isalnum is undefined for negative char values.
bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#' ||
           static_cast<unsigned char>(c) >= 0x80;
}
} // namespace

void SetConnectionFactory(ConnectionFactory f) {
    factory() = std::move(f);
}

// Walks the text, calling `param` for each parameter marker. Answers false
// from `blank` use when anything but blanks and comments is found.
namespace {
// Literals, colons and other non-blank characters report to onCode, comments report nothing. Both
// callbacks can run many times in one scan, and a marker such as :ID reports first to onCode and
// then to onParam.
template <class OnParam, class OnCode>
void scanSQL(const std::string& sql, OnParam&& onParam, OnCode&& onCode) {
    size_t i = 0, n = sql.size();
    while (i < n) {
        char c = sql[i];
        if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            while (i < n && sql[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            // A block comment without an end swallows the rest of the text.
            size_t end = sql.find("*/", i + 2);
            i = end == std::string::npos ? n : end + 2;
        } else if (c == '\'' || c == '"') {
            onCode();
            ++i;
            while (i < n) {
                // A doubled quote stays inside the literal: in 'it''s :x' the scan steps over both
                // middle quotes and goes on to the last one, so :x is not taken for a parameter.
                if (sql[i] == c) {
                    if (i + 1 < n && sql[i + 1] == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
        } else if (c == ':') {
            onCode();
            // Neither a cast such as a::int nor an assignment such as v := 1 is a parameter; both
            // characters are skipped together so that the second colon does not start a marker.
            if (i + 1 < n && (sql[i + 1] == ':' || sql[i + 1] == '=')) {
                i += 2;
                continue;
            }
            size_t start = i + 1;
            size_t j = start;
            // A quoted marker such as :"My Id" gives the name My Id without its quotes. When the
            // closing quote is absent the name runs to the end of the text and the scan stops.
            if (j < n && sql[j] == '"') {
                size_t end = sql.find('"', j + 1);
                if (end == std::string::npos)
                    end = n;
                onParam(sql.substr(j + 1, end - j - 1));
                i = end + 1;
                continue;
            }
            while (j < n && isNameChar(sql[j]))
                ++j;
            if (j > start)
                onParam(sql.substr(start, j - start));
            // A colon with no name after it is stepped over by one character; without that the
            // loop would stand still.
            i = j > start ? j : i + 1;
        } else {
            if (!std::isspace(static_cast<unsigned char>(c)))
                onCode();
            ++i;
        }
    }
}
} // namespace

// Names come in order of first appearance, in their first spelling, and compare without regard to
// case: ":Id, :name, :ID" gives Id and name.
std::vector<std::string> ParseSQLParams(const std::string& sql) {
    std::vector<std::string> names;
    scanSQL(
        sql,
        [&](const std::string& name) {
            for (const auto& n : names)
                if (rtl::AnsiSameText(n, name))
                    return;
            names.push_back(name);
        },
        [] {});
    return names;
}

// Text of blanks and comments alone is blank, as is the empty string; a single semicolon already
// counts as code.
bool IsBlankSQL(const std::string& sql) {
    bool code = false;
    scanSQL(
        sql, [](const std::string&) {}, [&] { code = true; });
    return !code;
}

namespace {
// The words of a statement outside literals, comments and parentheses.
std::vector<std::string> topLevelWords(const std::string& sql) {
    std::vector<std::string> words;
    size_t i = 0, n = sql.size();
    int depth = 0;
    while (i < n) {
        char c = sql[i];
        if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            while (i < n && sql[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            size_t end = sql.find("*/", i + 2);
            i = end == std::string::npos ? n : end + 2;
        } else if (c == '\'') {
            // The literal's content is dropped and a lone quote stands in for it, so a word such
            // as FROM inside a literal cannot be taken for the keyword.
            for (++i; i < n; ++i) {
                if (sql[i] != '\'')
                    continue;
                if (i + 1 < n && sql[i + 1] == '\'') {
                    ++i;
                    continue;
                }
                break;
            }
            ++i;
            if (depth == 0)
                words.push_back("'");
        } else if (c == '(') {
            // Just the outermost opening parenthesis is recorded, as a sign that something stood
            // there: "COUNT(x) FROM T" gives COUNT, (, FROM, T.
            if (depth++ == 0)
                words.push_back("(");
            ++i;
        } else if (c == ')') {
            // A stray closing parenthesis leaves the depth at 0; a negative depth would hide the
            // words that follow.
            depth = depth > 0 ? depth - 1 : 0;
            ++i;
        } else if (isNameChar(c) || c == '"' || c == '.' || c == '@') {
            // Dots, quotes and @ stay within the word, so HR.EMP comes out as one word.
            size_t start = i;
            while (i < n && (isNameChar(sql[i]) || sql[i] == '"' || sql[i] == '.' || sql[i] == '@'))
                ++i;
            if (depth == 0)
                words.push_back(sql.substr(start, i - start));
        } else {
            if (depth == 0 && !std::isspace(static_cast<unsigned char>(c)))
                words.push_back(std::string(1, c));
            ++i;
        }
    }
    return words;
}

// Accepts plain and qualified names such as HR.EMP; an empty name, a leading digit or a quoted
// name is refused. applyGenerated relies on this before it puts a name into SQL text unquoted.
bool isIdentifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0])))
        return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return isNameChar(c) || c == '.' || c == '@'; });
}
} // namespace

// Answers an empty string unless the statement is a SELECT from one plainly named table. For
// "select e.id, (select max(x) from b) from hr.emp e" the subquery shrinks to a parenthesis, the
// first FROM left is the outer one, and the result is HR.EMP.
std::string BaseTableName(const std::string& sql) {
    auto words = topLevelWords(sql);
    if (words.empty() || !rtl::SameText(words[0], "SELECT"))
        return "";
    size_t from = 0;
    while (from < words.size() && !rtl::SameText(words[from], "FROM"))
        ++from;
    if (from + 1 >= words.size() || !isIdentifier(words[from + 1]))
        return "";
    static const char* const ends[] = {"WHERE", "GROUP",     "ORDER", "HAVING", "UNION",
                                       "MINUS", "INTERSECT", "FETCH", "FOR"};
    // A comma, JOIN or parenthesis in the FROM clause means more than one source, or one that is
    // no plain table. The search ends at the next clause, since the comma in "ORDER BY a, b" says
    // nothing about tables.
    for (size_t i = from + 2; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (std::any_of(std::begin(ends), std::end(ends), [&](const char* e) { return rtl::SameText(w, e); }))
            break;
        if (w == "," || rtl::SameText(w, "JOIN") || w == "(")
            return "";
    }
    return rtl::UpperCase(words[from + 1]);
}

// ---------------------------------------------------------------- TCustomConnection

TCustomConnection::TCustomConnection(rtl::TComponent* AOwner) : rtl::TComponent(AOwner) {}

// Walks a copy, because the member list may change while datasets close. Errors of Close are
// swallowed, as one leaving a destructor would end the program. Statements go before the driver
// connection they were prepared on, and clearing registeredWith_ keeps a dataset that lives longer
// from calling back into this object.
TCustomConnection::~TCustomConnection() {
    auto sets = dataSets_;
    for (TSQLDataSet* ds : sets) {
        try {
            ds->Close();
        } catch (...) {
        }
        ds->dropStatement();
        ds->registeredWith_ = nullptr;
    }
    dataSets_.clear();
    conn_.reset();
}

// Registering twice has no effect, so a dataset is closed and dropped once per disconnect.
void TCustomConnection::registerDataSet(TSQLDataSet* ds) {
    if (std::find(dataSets_.begin(), dataSets_.end(), ds) == dataSets_.end())
        dataSets_.push_back(ds);
}

void TCustomConnection::unregisterDataSet(TSQLDataSet* ds) {
    dataSets_.erase(std::remove(dataSets_.begin(), dataSets_.end(), ds), dataSets_.end());
}

// An error raised by one dataset's Close ends the loop and reaches the caller; in disconnect this
// happens before conn_ is reset, so the driver connection is then still held.
void TCustomConnection::CloseDataSets() {
    auto sets = dataSets_;
    for (TSQLDataSet* ds : sets)
        ds->Close();
}

// The datasets stay registered and keep their text and parameters; their next prepareStatement
// prepares afresh.
void TCustomConnection::dropStatements() {
    for (TSQLDataSet* ds : dataSets_)
        ds->dropStatement();
}

void TCustomConnection::SetConnected(bool connected) {
    if (connected == Connected())
        return;
    if (connected)
        connect();
    else
        disconnect();
}

// The new driver connection is kept in a local until it is known to exist, so a refused login or a
// missing factory leaves conn_ empty. An exception from BeforeConnect stops the attempt before
// anything is opened.
void TCustomConnection::connect() {
    if (BeforeConnect)
        BeforeConnect(this);
    std::unique_ptr<db::driver::Connection> conn;
    if (siblingOf_) {
        // Engine() opens the other connection first if it is closed. On this path neither the
        // login parameters, OnLogin nor the factory is used.
        auto& other = siblingOf_->Engine();
        conn = EngineCall([&] { return other.OpenSibling(); });
    } else {
        // OnLogin edits a copy, so what it fills in, such as a password, does not stay in params_.
        rtl::TStringList login;
        login.Assign(params_);
        if (LoginPrompt && OnLogin)
            OnLogin(this, login);
        if (!factory())
            DatabaseError(consts::Fmt(consts::SNoConnectionFactory, ConnectionDisplayName()));
        conn = EngineCall([&] { return factory()(login); });
    }
    if (!conn)
        DatabaseError(consts::Fmt(consts::SNoConnectionFactory, ConnectionDisplayName()));
    conn_ = std::move(conn);
    adopted_ = false;
    // A failing after-connect step leaves the connection open, as the step left it.
    if (AfterConnect)
        AfterConnect(this);
}

// Datasets close and drop their statements while the driver connection still exists; resetting
// conn_ earlier would leave statements behind that belong to a connection already gone.
void TCustomConnection::disconnect() {
    if (BeforeDisconnect)
        BeforeDisconnect(this);
    CloseDataSets();
    dropStatements();
    conn_.reset();
    adopted_ = false;
    if (AfterDisconnect)
        AfterDisconnect(this);
}

driver::NativeHandle TCustomConnection::Handle() const {
    return conn_ ? conn_->Handle() : nullptr;
}

// Setting the handle already in use changes nothing, and null just lets go of the present
// connection. The old connection is released before the new handle is adopted, so a failing Adopt
// leaves none. The connect and disconnect events are not fired here.
void TCustomConnection::SetHandle(driver::NativeHandle handle) {
    if (handle && conn_ && conn_->Handle() == handle)
        return;
    if (conn_) {
        CloseDataSets();
        dropStatements();
        conn_.reset();
        adopted_ = false;
    }
    if (!handle)
        return;
    conn_ = EngineCall([&] { return db::driver::Adopt(handle); });
    adopted_ = true;
}

// A connection that is its own sibling would call itself without end: connect asks the sibling for
// Engine(), which opens it again. Null removes the link.
void TCustomConnection::SetSiblingOf(TCustomConnection* other) {
    if (other == this)
        DatabaseError(consts::Fmt(consts::SNoConnectionFactory, ConnectionDisplayName()));
    siblingOf_ = other;
}

// Opens the connection on demand, so callers such as Execute and StartTransaction need no connect
// beforehand. The reference holds until the next disconnect or change of handle.
db::driver::Connection& TCustomConnection::Engine() {
    if (!conn_)
        Open();
    return *conn_;
}

void TCustomConnection::StartTransaction() {
    auto& c = Engine();
    EngineCall([&] { c.StartTransaction(); });
}

void TCustomConnection::Commit() {
    auto& c = Engine();
    EngineCall([&] { c.Commit(); });
}

void TCustomConnection::Rollback() {
    auto& c = Engine();
    EngineCall([&] { c.Rollback(); });
}

// Unlike the transaction calls above, the question does not open a closed connection; it answers
// false.
bool TCustomConnection::InTransaction() const {
    return conn_ && conn_->InTransaction();
}

int64_t TCustomConnection::Execute(const std::string& sql, const std::map<std::string, Variant>& params) {
    auto& c = Engine();
    return EngineCall([&] { return c.Execute(sql, params); });
}

// ---------------------------------------------------------------- TSQLUpdateObject

TSQLUpdateObject::TSQLUpdateObject(rtl::TComponent* AOwner) : TDataSetUpdateObject(AOwner) {}

// Unhooks itself just when the dataset still points here, because the dataset may have been given
// another update object since.
TSQLUpdateObject::~TSQLUpdateObject() {
    if (dataSet_ && dataSet_->UpdateObject() == this)
        dataSet_->SetUpdateObject(nullptr);
}

// Sets this side of the pair alone; the dataset's SetUpdateObject sets both. The free notification
// lets Notification clear the pointer when the dataset is destroyed first.
void TSQLUpdateObject::SetDataSet(TSQLDataSet* dataSet) {
    if (dataSet_ == dataSet)
        return;
    if (dataSet_)
        dataSet_->RemoveFreeNotification(this);
    dataSet_ = dataSet;
    if (dataSet_)
        dataSet_->FreeNotification(this);
}

void TSQLUpdateObject::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    TDataSetUpdateObject::Notification(component, operation);
    if (operation == rtl::opRemove && component == dataSet_)
        dataSet_ = nullptr;
}

// Fills the values that ExecSQL binds for this kind of change. With "SET NAME = :NAME WHERE ID =
// :OLD_ID", NAME takes the field's current value and OLD_ID the value of ID before the edit. A
// name found in no field is looked up among the dataset's parameters, and one found nowhere raises
// an error. A field really named OLD_X is still reached as a plain field when there is no field X.
void TSQLUpdateObject::SetParams(TUpdateKind kind) {
    if (!dataSet_)
        DatabaseError(consts::Fmt(consts::SNoConnection, Name()));
    auto& values = values_[kind];
    values.clear();
    for (const std::string& name : ParseSQLParams(sql_[kind].Text())) {
        std::string upper = rtl::UpperCase(name);
        Variant v;
        if (upper.rfind("OLD_", 0) == 0 && dataSet_->FindField(name.substr(4)))
            v = dataSet_->FindField(name.substr(4))->OldValue();
        else if (TField* f = dataSet_->FindField(name))
            v = f->Value();
        else if (TParam* p = dataSet_->Params().FindParam(name))
            v = p->BindValue();
        else
            DatabaseError(
                consts::Fmt(consts::SFieldNotFound, upper.rfind("OLD_", 0) == 0 ? name.substr(4) : name));
        values[name] = v;
    }
}

// Binds whatever the last SetParams of the same kind stored, so a caller that skips Apply has to
// call SetParams or supply the values first.
void TSQLUpdateObject::ExecSQL(TUpdateKind kind) {
    std::string text = sql_[kind].Text();
    if (IsBlankSQL(text))
        return;
    if (!dataSet_)
        DatabaseError(consts::Fmt(consts::SNoConnection, Name()));
    auto& conn = dataSet_->CheckConnection().Engine();
    EngineCall([&] {
        auto stmt = conn.Prepare(text);
        for (const auto& [name, value] : values_[kind])
            stmt->Bind(name, value);
        // A statement that returns rows is stepped to its end so that it runs completely; its rows
        // are discarded and no row count is checked.
        if (stmt->Kind() == db::driver::StatementKind::Query) {
            while (stmt->Step()) {
            }
            return;
        }
        stmt->Execute();
        // A change that reaches no row would be lost without a word.
        if (stmt->Kind() == db::driver::StatementKind::Dml && stmt->RowsAffected() == 0)
            DatabaseError(std::string(consts::SRecordChanged));
    });
}

// A blank statement means there is nothing to send for this kind, and the change passes without an
// error. Otherwise the values must be collected before ExecSQL binds them.
void TSQLUpdateObject::Apply(TUpdateKind kind) {
    if (IsBlankSQL(sql_[kind].Text()))
        return;
    SetParams(kind);
    ExecSQL(kind);
}

// ---------------------------------------------------------------- TSQLDataSet

class TSQLDataSet::MasterLink : public TDataLink {
public:
    explicit MasterLink(TSQLDataSet& q) : q_(q) {}

protected:
    // Reacts to the master opening; when the master closes, the detail keeps the rows it has.
    void ActiveChanged() override {
        if (Active())
            q_.refreshFromMaster();
    }
    // A null field stands for the record as a whole, which is also how the default DataSetChanged
    // and DataSetScrolled arrive here. A change to a single field of the master does not run the
    // detail query again.
    void RecordChanged(TField* field) override {
        if (!field)
            q_.refreshFromMaster();
    }
    void CheckBrowseMode() override {
        if (q_.Active())
            q_.CheckBrowseMode();
    }

private:
    TSQLDataSet& q_;
};

TSQLDataSet::TSQLDataSet(rtl::TComponent* AOwner) : TDataSet(AOwner) {
    // The hook has a type of its own so that sqlText() can recognise it in OnChange and notice
    // when another handler has taken its place.
    sql_.OnChange = SqlChangeHook{this};
}

// The link to the master goes before the rest, so that no master event reaches a half-destroyed
// dataset. The statement is released before the dataset leaves the connection's list, as that list
// is how the connection finds statements to drop.
TSQLDataSet::~TSQLDataSet() {
    try {
        Close();
    } catch (...) {
    }
    masterLink_.reset();
    if (updateObject_) {
        updateObject_->RemoveFreeNotification(this);
        if (updateObject_->DataSet() == this)
            updateObject_->SetDataSet(nullptr);
    }
    stmt_.reset();
    if (registeredWith_)
        registeredWith_->unregisterDataSet(this);
}

// When the master source is destroyed the link must let go of it too, not just the pointer held
// here.
void TSQLDataSet::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    TDataSet::Notification(component, operation);
    if (operation != rtl::opRemove)
        return;
    if (component == updateObject_)
        updateObject_ = nullptr;
    if (component == masterSource_) {
        masterSource_ = nullptr;
        if (masterLink_)
            masterLink_->SetDataSource(nullptr);
    }
}

TCustomConnection& TSQLDataSet::CheckConnection() const {
    TCustomConnection* c = Connection();
    if (!c)
        DatabaseError(consts::Fmt(consts::SNoConnection, Name().empty() ? ClassName() : Name()));
    return *c;
}

// Joined again only when the lines changed since (our OnChange hook says so, and a count or a line
// break that differs shows it too), while they are being changed, or once the hook was replaced and
// changes can no longer be told.
const std::string& TSQLDataSet::sqlText() {
    const SqlChangeHook* hook = sql_.OnChange.target<SqlChangeHook>();
    if (!sqlTextKnown_ || !hook || hook->dataSet != this || sql_.Updating() ||
        sql_.Count() != sqlTextLines_ || sql_.LineBreak != sqlTextBreak_) {
        std::string text = sql_.Text();
        // The version rises just when the joined text really differs. prepareStatement and
        // sqlChanged compare versions instead of whole texts to tell whether the prepared
        // statement still fits.
        if (text != sqlText_) {
            sqlText_ = std::move(text);
            ++sqlTextVersion_;
        }
        sqlTextLines_ = sql_.Count();
        sqlTextBreak_ = sql_.LineBreak;
        // During a batch of updates more lines may change before the hook reports it, so the
        // joined text is not kept as known until the batch has ended.
        sqlTextKnown_ = !sql_.Updating();
    }
    return sqlText_;
}

// Runs after an edit of the SQL lines. The dataset closes first because its rows belong to the old
// text, and the cached table columns go because the new text may name another table.
void TSQLDataSet::sqlChanged() {
    sqlTextKnown_ = false;
    Close();
    tableColsOf_.clear();
    // The same text set again keeps its prepared statement: joining the lines tells whether it differs.
    if (stmt_) {
        sqlText();
        if (stmtTextVersion_ != sqlTextVersion_)
            dropStatement();
    }
    prepared_ = false;
    if (paramCheck_) {
        // Rebuilds the list from the markers while keeping what was set: going from ":A, :B" to
        // ":B, :C" drops A, keeps B with its value and type, and adds C with an unknown type. With
        // paramCheck_ off the list is left as it is.
        TParams old = params_;
        params_.Clear();
        for (const std::string& name : ParseSQLParams(sqlText())) {
            TParam& p = params_.CreateParam(ftUnknown, name, ptUnknown);
            if (TParam* o = old.FindParam(name))
                p.Assign(*o);
        }
    }
    SQLChanged();
}

void TSQLDataSet::dropStatement() {
    stmt_.reset();
    placesKnown_ = false;
    stmtTextVersion_ = 0;
    stmtConn_ = nullptr;
}

// Makes stmt_ ready to bind, reusing it where possible. The dataset registers before it prepares,
// so the connection can drop the statement when it closes; for that reason stmtConn_ cannot match
// a later connection that happens to get the same address.
void TSQLDataSet::prepareStatement(TCustomConnection& conn) {
    auto& engine = conn.Engine();
    if (registeredWith_ != &conn) {
        if (registeredWith_)
            registeredWith_->unregisterDataSet(this);
        conn.registerDataSet(this);
        registeredWith_ = &conn;
    }
    const std::string& text = sqlText();
    // The statement serves again when both connection and text version are unchanged; Reset then
    // readies it for another run without preparing it anew.
    if (stmt_ && stmtConn_ == &engine && stmtTextVersion_ == sqlTextVersion_) {
        EngineCall([&] { stmt_->Reset(); });
        return;
    }
    stmt_.reset();
    placesKnown_ = false;
    if (rtl::Trim(text).empty())
        DatabaseError(std::string(consts::SNoSQLStatement));
    stmt_ = EngineCall([&] { return engine.Prepare(text); });
    stmtTextVersion_ = sqlTextVersion_;
    stmtConn_ = &engine;
}

// Found again only when the statement or the list changed since: a parameter added, removed or renamed.
void TSQLDataSet::findPlaces() {
    bool same = placesKnown_ && placesOf_.size() == static_cast<size_t>(params_.Count());
    for (size_t k = 0; same && k < placesOf_.size(); ++k) {
        const TParam& p = params_[static_cast<int>(k)];
        // Both checks are needed: the address shows a parameter that was replaced, the name one
        // that was renamed in place.
        same = placesOf_[k].first == &p && placesOf_[k].second == p.Name();
    }
    if (same)
        return;
    placesKnown_ = false;
    placesOf_.clear();
    for (const auto& p : params_)
        placesOf_.emplace_back(p.get(), p->Name());
    // places_[i] belongs to the statement's i-th parameter name, the order in which bindParams
    // walks them. An entry is null when the list has no such parameter.
    places_.clear();
    for (const std::string& name : stmt_->ParamNames())
        places_.push_back(params_.FindParam(name));
    placesKnown_ = true;
}

// An explicitly bound parameter wins, then a field of the same name in the active master, then
// whatever an unbound parameter holds, and finally Null. So a detail query with "DEPT_ID =
// :DEPT_ID" follows the master's DEPT_ID until the program binds that parameter itself.
void TSQLDataSet::bindParams() {
    TDataSet* master = masterSource_ ? masterSource_->DataSet() : nullptr;
    bool masterActive = master && master->Active();
    findPlaces();
    const std::vector<std::string>& names = stmt_->ParamNames();
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        TParam* p = places_[i];
        Variant v;
        if (p && p->Bound()) {
            v = p->BindValue();
        } else if (TField* f = masterActive ? master->FindField(name) : nullptr) {
            v = f->Value();
        } else if (p) {
            v = p->BindValue();
        }
        EngineCall([&] { stmt_->BindAt(i, v); });
    }
}

void TSQLDataSet::Prepare() {
    prepareStatement(CheckConnection());
    prepared_ = true;
}

// Closes first, as an open dataset still fetches its rows from this statement.
void TSQLDataSet::Unprepare() {
    if (Active())
        Close();
    dropStatement();
    prepared_ = false;
}

// A row's cells are packed into the row store as the driver reads them; a row with a blob goes value by
// value, the blob through its Variant.
struct TSQLDataSet::FetchSink {
    TSQLDataSet& ds;
    void Read(const db::driver::Statement& st, int n) {
        // The buffer is reused from row to row and keeps the last row read; InternalOpen looks at
        // it after the first row to type unknown columns.
        auto& cells = ds.cells_;
        cells.resize(static_cast<size_t>(n));
        st.ColumnCells(cells);
        // A null result means the row could not be packed whole, and its values are then added one
        // by one between BeginFetchedRecord and EndFetchedRecord.
        if (uint8_t* row = ds.FetchStore().packCells(cells)) {
            ds.AddFetchedRow(row);
            return;
        }
        ds.BeginFetchedRecord();
        for (int i = 0; i < n; ++i) {
            const db::driver::Statement::Cell& cell = cells[static_cast<size_t>(i)];
            switch (cell.kind) {
            case db::driver::Statement::Cell::Integer:
                ds.AddFetchedInteger(cell.integer);
                break;
            case db::driver::Statement::Cell::Real:
                ds.AddFetchedFloat(cell.real);
                break;
            case db::driver::Statement::Cell::Date:
                ds.AddFetchedDateTime(cell.real);
                break;
            case db::driver::Statement::Cell::Text:
                ds.AddFetchedText(cell.text.data(), cell.text.size());
                break;
            case db::driver::Statement::Cell::Other:
                ds.AddFetchedValue(st.Value(i));
                break;
            default:
                ds.AddFetchedNull();
                break;
            }
        }
        ds.EndFetchedRecord(static_cast<size_t>(n));
    }
};

// Leaves the field definitions set and the statement ready for FetchRecord. If a column has no
// known type, the first row is already fetched here.
void TSQLDataSet::InternalOpen() {
    TCustomConnection& conn = CheckConnection();
    prepareStatement(conn);
    if (stmt_->Kind() != db::driver::StatementKind::Query)
        DatabaseError(std::string(consts::SNoResultSet));
    bindParams();
    int n = stmt_->ColumnCount();
    // The definitions of the columns as the statement describes them, made again only when the
    // description differs from the one they were made of (a reopen describes the same columns).
    bool same = columnDefs_.Count() == n;
    for (int i = 0; same && i < n; ++i) {
        const auto& ci = stmt_->Column(i);
        same = ci.name == columnDefs_[i].Name && ci.declType == columnDefs_[i].DeclType;
    }
    if (!same) {
        // typedDefs_ was derived from the old column definitions, so it has to go with them; the
        // comparison further down relies on this.
        columnDefs_.Clear();
        typedDefs_.Clear();
        for (int i = 0; i < n; ++i) {
            const auto& ci = stmt_->Column(i);
            columnDefs_.Add(FieldDefFromDeclType(ci.name, ci.declType));
        }
    }
    bool unknown = false;
    for (int i = 0; i < n && !unknown; ++i)
        unknown = columnDefs_[i].DataType == ftUnknown;
    if (!unknown) {
        FieldDefs() = columnDefs_;
        return;
    }
    // Expression columns of unknown type take the type of their first value, fetched here as the first row.
    bool has = EngineCall([&] { return stmt_->Step(); });
    // The row goes straight into the store, so FetchRecord carries on with the second one. The
    // column count is passed as n because FieldDefs() is not set until the end. With no row, the
    // fetch is marked as done.
    if (has) {
        FetchSink sink{*this};
        EngineCall([&] { sink.Read(*stmt_, n); });
    } else {
        SetFetchDone();
    }
    // As the cell's value reads: a number, a date, or a text (a blob reads as its bytes) or Null.
    auto typeOf = [&](int i, TFieldType& type, int& size) {
        // An empty result is treated like a Null value, so an untyped column becomes a string of
        // size 255. An integer such as the result of COUNT(*) becomes ftFloat.
        switch (has ? cells_[static_cast<size_t>(i)].kind : db::driver::Statement::Cell::Null) {
        case db::driver::Statement::Cell::Integer:
        case db::driver::Statement::Cell::Real:
            type = ftFloat;
            break;
        case db::driver::Statement::Cell::Date:
            type = ftDateTime;
            break;
        default:
            type = ftString;
            size = 255;
            break;
        }
    };
    // The definitions the last open typed serve again when its first row typed them alike.
    bool alike = typedDefs_.Count() == n;
    for (int i = 0; alike && i < n; ++i) {
        // Columns of known type need no comparison: typedDefs_ was copied from these same
        // columnDefs_.
        if (columnDefs_[i].DataType != ftUnknown)
            continue;
        TFieldType type = ftUnknown;
        int size = columnDefs_[i].Size;
        typeOf(i, type, size);
        alike = type == typedDefs_[i].DataType && size == typedDefs_[i].Size;
    }
    if (!alike) {
        typedDefs_ = columnDefs_;
        for (int i = 0; i < n; ++i)
            if (columnDefs_[i].DataType == ftUnknown) {
                TFieldDef& d = typedDefs_.Items(i);
                typeOf(i, d.DataType, d.Size);
            }
    }
    FieldDefs() = typedDefs_;
}

// False means there are no more rows, or no statement to read from; a true result means one row
// was added to the store.
bool TSQLDataSet::FetchRecord() {
    if (!stmt_)
        return false;
    if (!EngineCall([&] { return stmt_->Step(); }))
        return false;
    FetchSink sink{*this};
    EngineCall([&] { sink.Read(*stmt_, FieldDefs().Count()); });
    return true;
}

// The statement is reset but kept, which lets the next open skip preparing it. A failing reset is
// ignored so that closing still completes.
void TSQLDataSet::InternalClose() {
    if (stmt_) {
        try {
            stmt_->Reset();
        } catch (...) {
        }
    }
}

// Refused while open, since the open rows are read from the same stmt_ that would be run here. A
// query is stepped to its end and reports 0 affected rows.
void TSQLDataSet::ExecSQL() {
    if (Active())
        DatabaseError(std::string(consts::SDataSetOpen));
    TCustomConnection& conn = CheckConnection();
    prepareStatement(conn);
    bindParams();
    auto kind = stmt_->Kind();
    EngineCall([&] {
        if (kind == db::driver::StatementKind::Query) {
            while (stmt_->Step()) {
            }
            rowsAffected_ = 0;
        } else {
            stmt_->Execute();
            rowsAffected_ = stmt_->RowsAffected();
        }
    });
    // A block can hand values back through its parameters, so they are read before the statement
    // is reset.
    if (kind == db::driver::StatementKind::Block) {
        for (const std::string& name : stmt_->ParamNames())
            if (TParam* p = params_.FindParam(name)) {
                Variant v = EngineCall([&] { return stmt_->Param(name); });
                bool bound = p->Bound();
                TFieldType t = p->DataType();
                p->SetValue(v);
                // The bound flag is put back so that a returned value does not count as one set by
                // the program; an unbound parameter keeps following the master's field on the next
                // run. A type declared beforehand is restored in the same way.
                p->SetBound(bound);
                if (t != ftUnknown)
                    p->SetDataType(t);
            }
    }
    EngineCall([&] { stmt_->Reset(); });
}

// A source that shows this very dataset is refused, since the detail would wait on itself as
// master. The link object is made on first use and kept, even when the source is later set to
// null.
void TSQLDataSet::SetDataSource(TDataSource* source) {
    if (source == masterSource_)
        return;
    if (source && source->DataSet() == this)
        DatabaseError(std::string(consts::SCircularDataLink));
    if (masterSource_)
        masterSource_->RemoveFreeNotification(this);
    masterSource_ = source;
    if (!masterLink_)
        masterLink_ = std::make_unique<MasterLink>(*this);
    if (source)
        source->FreeNotification(this);
    masterLink_->SetDataSource(source);
}

// Reopening makes bindParams pick up the master's current values; a closed detail stays closed.
// The flag stops a nested call, and disabled controls do not show the moment between Close and
// Open. The scope guard undoes both even when Open throws.
void TSQLDataSet::refreshFromMaster() {
    if (!Active() || refreshing_)
        return;
    refreshing_ = true;
    DisableControls();
    rtl::ScopeExit done([this] {
        EnableControls();
        refreshing_ = false;
    });
    Close();
    Open();
}

void TSQLDataSet::SetUniDirectional(bool u) {
    if (Active())
        DatabaseError(std::string(consts::SDataSetOpen));
    uniDirectional_ = u;
}

// Keeps both pointers of the pair in step. The old object's back pointer is cleared just when it
// still names this dataset, as it may already serve another one.
void TSQLDataSet::SetUpdateObject(TDataSetUpdateObject* updateObject) {
    if (updateObject == updateObject_)
        return;
    if (updateObject_) {
        updateObject_->RemoveFreeNotification(this);
        if (updateObject_->DataSet() == this)
            updateObject_->SetDataSet(nullptr);
    }
    updateObject_ = updateObject;
    if (updateObject_) {
        updateObject_->FreeNotification(this);
        if (updateObject_->DataSet() != this)
            updateObject_->SetDataSet(this);
    }
}

// An update object takes precedence over generated SQL, even when its statement for this kind is
// blank.
void TSQLDataSet::ApplyRecordUpdate(TUpdateKind kind) {
    if (updateObject_)
        updateObject_->Apply(kind);
    else if (LiveUpdates())
        applyGenerated(kind);
    else
        TDataSet::ApplyRecordUpdate(kind);
}

// Builds one INSERT, UPDATE or DELETE from the current record. With key field ID = 7 and SAL, the
// second column, changed from 100 to 120, the result is "UPDATE EMP SET SAL = :N1 WHERE ID = :O0"
// with N1 = 120 and O0 = 7.
void TSQLDataSet::applyGenerated(TUpdateKind kind) {
    std::string table = rtl::Trim(UpdateOptions.UpdateTableName);
    if (table.empty())
        table = BaseTableName(sql_.Text());
    std::string who = Name().empty() ? ClassName() : Name();
    if (table.empty())
        DatabaseError(consts::Fmt(consts::SCannotGenerateSQL, who));
    // A table name cannot be a bound parameter and is joined into the text, so it must pass as a
    // plain identifier, including one given in UpdateOptions.
    if (!isIdentifier(table))
        DatabaseError(consts::Fmt(consts::SInvalidName, table));
    auto& engine = CheckConnection().Engine();
    if (!rtl::SameText(tableColsOf_, table)) {
        tableCols_.clear();
        EngineCall([&] {
            // The condition is false for each row, so the statement serves just to describe the
            // table's columns. The table name is remembered after this succeeds; a failure leads
            // to a new attempt next time.
            auto st = engine.Prepare("SELECT * FROM " + table + " WHERE 1 = 0");
            for (int i = 0; i < st->ColumnCount(); ++i)
                tableCols_.push_back(st->Column(i).name);
        });
        tableColsOf_ = table;
    }
    auto inTable = [&](const std::string& name) {
        return std::any_of(tableCols_.begin(), tableCols_.end(),
                           [&](const std::string& c) { return rtl::SameText(c, name); });
    };
    std::vector<TField*> columns;
    // Calculated fields, expressions and aliases that are no column of the table are left out,
    // because the generated statement could not name them.
    for (TField* f : Fields())
        if (f->FieldKind() == fkData && isIdentifier(f->FieldName()) && inTable(f->FieldName()))
            columns.push_back(f);
    std::vector<TField*> keys;
    // Without key fields the old values of the non-blob columns together identify the row, which
    // also detects a change made to one of them by someone else.
    if (!rtl::Trim(UpdateOptions.KeyFields).empty()) {
        keys = GetFieldList(UpdateOptions.KeyFields);
    } else {
        for (TField* f : columns)
            if (!f->IsBlob())
                keys.push_back(f);
    }
    std::map<std::string, Variant> values;
    auto where = [&] {
        std::string w;
        for (size_t i = 0; i < keys.size(); ++i) {
            // Old values are compared, since the key itself may have been edited. "= NULL" matches
            // nothing in SQL, so a null becomes IS NULL: ID 7 with an empty NOTE gives "WHERE ID =
            // :O0 AND NOTE IS NULL". The lambda also fills values, so it has to run before the
            // statement is executed.
            Variant old = keys[i]->OldValue();
            w += (i ? " AND " : " WHERE ") + keys[i]->FieldName();
            if (old.IsNull()) {
                w += " IS NULL";
            } else {
                std::string p = "O" + std::to_string(i);
                w += " = :" + p;
                values[p] = old;
            }
        }
        return w;
    };
    std::string sql;
    if (kind == ukInsert) {
        std::string names, marks;
        for (size_t i = 0; i < columns.size(); ++i) {
            Variant v = columns[i]->Value();
            // Null columns are not named, which lets the table's defaults apply. If nothing is
            // left to insert, no statement is sent.
            if (v.IsNull())
                continue;
            std::string p = "N" + std::to_string(i);
            names += (names.empty() ? "" : ", ") + columns[i]->FieldName();
            marks += (marks.empty() ? ":" : ", :") + p;
            values[p] = v;
        }
        if (names.empty())
            return;
        sql = "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
    } else if (kind == ukModify) {
        std::string sets;
        for (size_t i = 0; i < columns.size(); ++i) {
            Variant v = columns[i]->Value(), old = columns[i]->OldValue();
            // A column counts as unchanged when both values are null, or when type and value
            // agree; the null test comes first so that a null is not compared by value.
            if (v.IsNull() == old.IsNull() && (v.IsNull() || (v.Type() == old.Type() && v == old)))
                continue;
            std::string p = "N" + std::to_string(i);
            sets += (sets.empty() ? "" : ", ") + columns[i]->FieldName() + " = :" + p;
            values[p] = v;
        }
        if (sets.empty())
            return;
        // Without a key the WHERE clause would be empty and the update would hit the whole table.
        if (keys.empty())
            DatabaseError(consts::Fmt(consts::SCannotGenerateSQL, who));
        sql = "UPDATE " + table + " SET " + sets + where();
    } else {
        if (keys.empty())
            DatabaseError(consts::Fmt(consts::SCannotGenerateSQL, who));
        sql = "DELETE FROM " + table + where();
    }
    int64_t rows = EngineCall([&] { return engine.Execute(sql, values); });
    // No row matched the old values, so the record was changed or deleted in the meantime; the
    // error keeps the edit from being lost silently.
    if (rows == 0)
        DatabaseError(std::string(consts::SRecordChanged));
}

} // namespace db
