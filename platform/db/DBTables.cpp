#include "platform/db/DBTables.h"

#include <algorithm>
#include <cctype>

#include "platform/db/DBConsts.h"
#include "platform/db/Driver.h"
#include "platform/rtl/ScopeGuard.h"

namespace db {

namespace {
TSession& defaultSession() {
    static TSession s;
    return s;
}
bool sessionGone = false;

// "DURNA.PKG.PROC", "PROC@LINK": identifiers joined by dots.
bool isRoutineName(const std::string& name) {
    if (name.empty())
        return false;
    bool start = true;
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '.' || c == '@') {
            if (start)
                return false;
            start = true;
        } else if (std::isalpha(u) || c == '_') {
            start = false;
        } else if (std::isdigit(u) || c == '$' || c == '#') {
            if (start)
                return false;
        } else {
            return false;
        }
    }
    return !start;
}
} // namespace

TSession* Session = nullptr;

void StartUp() {
    Session = &defaultSession();
}

TSession::TSession() : rtl::TComponent(nullptr) {}

TSession::~TSession() {
    sessionGone = true;
    databases_.clear();
}

TDatabase* TSession::FindDatabase(const std::string& databaseName) const {
    for (TDatabase* d : databases_)
        if (rtl::AnsiSameText(d->DatabaseName(), databaseName))
            return d;
    return nullptr;
}

TDatabase* TSession::OpenDatabase(const std::string& databaseName) {
    TDatabase* d = FindDatabase(databaseName);
    if (!d)
        DatabaseError(consts::Fmt(consts::SDatabaseNotFound, databaseName));
    d->Open();
    return d;
}

void TSession::CloseDatabase(TDatabase* database) {
    if (database)
        database->Close();
}

void TSession::GetDatabaseNames(rtl::TStrings& list) const {
    list.Clear();
    for (TDatabase* d : databases_)
        if (!d->DatabaseName().empty())
            list.Add(d->DatabaseName());
}

// ---------------------------------------------------------------- TDatabase

TDatabase::TDatabase(rtl::TComponent* AOwner) : TCustomConnection(AOwner) {
    if (!sessionGone)
        defaultSession().databases_.push_back(this);
}

TDatabase::~TDatabase() {
    if (!sessionGone) {
        auto& v = defaultSession().databases_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

void TDatabase::SetDatabaseName(const std::string& name) {
    if (Connected() && !rtl::AnsiSameText(name, databaseName_))
        DatabaseError(std::string(consts::SDataSetOpen));
    databaseName_ = name;
}

void TDatabase::ApplyUpdates(const std::vector<TDataSet*>& dataSets) {
    StartTransaction();
    {
        rtl::ScopeFail rollback([this] {
            if (InTransaction())
                Rollback();
        });
        for (TDataSet* ds : dataSets)
            ds->ApplyUpdates();
        Commit();
    }
    for (TDataSet* ds : dataSets)
        ds->CommitUpdates();
}

// ---------------------------------------------------------------- TQuery

TQuery::TQuery(rtl::TComponent* AOwner) : TSQLDataSet(AOwner) {}

TQuery::~TQuery() {
    try {
        Close();
    } catch (...) {
    }
}

void TQuery::SetDatabaseName(const std::string& name) {
    if (Active())
        DatabaseError(std::string(consts::SDataSetOpen));
    databaseName_ = name;
}

TDatabase* TQuery::Database() const {
    return defaultSession().FindDatabase(databaseName_);
}

TCustomConnection* TQuery::Connection() const {
    TDatabase* d = Database();
    if (!d)
        DatabaseError(consts::Fmt(consts::SDatabaseNotFound, databaseName_));
    return d;
}

// ---------------------------------------------------------------- TStoredProc

TStoredProc::TStoredProc(rtl::TComponent* AOwner) : TSQLDataSet(AOwner) {
    SetParamCheck(false);
}

TStoredProc::~TStoredProc() {
    try {
        Close();
    } catch (...) {
    }
}

TDatabase* TStoredProc::Database() const {
    return defaultSession().FindDatabase(databaseName_);
}

TCustomConnection* TStoredProc::Connection() const {
    TDatabase* d = Database();
    if (!d)
        DatabaseError(consts::Fmt(consts::SDatabaseNotFound, databaseName_));
    return d;
}

void TStoredProc::SetStoredProcName(const std::string& name) {
    if (name == procName_)
        return;
    procName_ = name;
    procPrepared_ = false;
    Params().Clear();
}

void TStoredProc::Prepare() {
    std::string name = rtl::Trim(procName_);
    if (!isRoutineName(name))
        DatabaseError(consts::Fmt(consts::SInvalidName, procName_));
    auto& engine = CheckConnection().Engine();
    const db::driver::Routine* r = EngineCall([&] { return engine.FindRoutine(rtl::UpperCase(name)); });
    if (!r)
        DatabaseError(consts::Fmt(consts::SRoutineNotFound, procName_));
    TParams old = Params();
    Params().Clear();
    if (r->kind == db::driver::RoutineKind::Function) {
        TParam& p = Params().CreateParam(ftUnknown, "Result", ptResult);
        if (TParam* o = old.FindParam("Result")) {
            p.Assign(*o);
            p.SetParamType(ptResult);
        }
    }
    for (const auto& rp : r->params) {
        TParamType pt = rp.mode == db::driver::ParamMode::In
                            ? ptInput
                            : (rp.mode == db::driver::ParamMode::Out ? ptOutput : ptInputOutput);
        TParam& p = Params().CreateParam(ftUnknown, rp.name, pt);
        if (TParam* o = old.FindParam(rp.name)) {
            p.Assign(*o);
            p.SetParamType(pt);
        }
    }
    procPrepared_ = true;
}

std::string TStoredProc::buildCall() const {
    std::string name = rtl::Trim(procName_);
    if (!isRoutineName(name))
        DatabaseError(consts::Fmt(consts::SInvalidName, procName_));
    std::string result, args;
    for (const auto& p : Params()) {
        if (!isRoutineName(p->Name()) || p->Name().find_first_of(".@") != std::string::npos)
            DatabaseError(consts::Fmt(consts::SInvalidName, p->Name()));
        if (p->ParamType() == ptResult) {
            result = ":" + p->Name() + " := ";
            continue;
        }
        // An input left without a value takes the routine's default.
        if (p->ParamType() == ptInput && !p->Bound())
            continue;
        if (!args.empty())
            args += ", ";
        args += p->Name() + " => :" + p->Name();
    }
    return "BEGIN " + result + name + "(" + args + "); END;";
}

void TStoredProc::ExecProc() {
    if (!procPrepared_ && Params().Count() == 0)
        Prepare();
    std::string call = buildCall();
    if (SQL().Text() != call + SQL().LineBreak)
        SQL().SetText(call);
    ExecSQL();
}

} // namespace db
