#pragma once
// The BDE names: the session and its databases, queries, update objects and
// stored procedures, over the embedded driver.
#include <string>
#include <vector>

#include "platform/db/DB.h"
#include "platform/db/DBEngine.h"

namespace db {

class TDatabase;

enum TTransIsolation { tiDirtyRead, tiReadCommitted, tiRepeatableRead };

// The one session of the module: finds databases by name, case ignored.
class TSession : public rtl::TComponent {
public:
    TSession();
    ~TSession() override;
    std::string ClassName() const override { return "TSession"; }

    TDatabase* FindDatabase(const std::string& databaseName) const;
    // Finds and connects; raises "Database 'X' not found".
    TDatabase* OpenDatabase(const std::string& databaseName);
    void CloseDatabase(TDatabase* database);
    int DatabaseCount() const { return static_cast<int>(databases_.size()); }
    TDatabase* Databases(int index) const { return databases_.at(static_cast<size_t>(index)); }
    void GetDatabaseNames(rtl::TStrings& list) const;
    std::string SessionName = "Default";

private:
    friend class TDatabase;
    std::vector<TDatabase*> databases_;
};

// The default session; set by StartUp.
extern TSession* Session;
void StartUp();

class TDatabase : public TCustomConnection {
public:
    explicit TDatabase(rtl::TComponent* AOwner);
    ~TDatabase() override;
    std::string ClassName() const override { return "TDatabase"; }

    const std::string& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const std::string& name);
    std::string AliasName, DriverName, SessionName = "Default";
    TTransIsolation TransIsolation = tiReadCommitted;
    bool KeepConnection = true;
    bool Temporary = false;

    // Applies the cached updates of the datasets in one transaction, then
    // commits them; on failure rolls back and raises.
    void ApplyUpdates(const std::vector<TDataSet*>& dataSets);

protected:
    std::string ConnectionDisplayName() const override {
        return databaseName_.empty() ? Name() : databaseName_;
    }

private:
    std::string databaseName_;
};

// ModifySQL, InsertSQL and DeleteSQL with ":OLD_X" parameters.
class TUpdateSQL : public TSQLUpdateObject {
public:
    explicit TUpdateSQL(rtl::TComponent* AOwner) : TSQLUpdateObject(AOwner) {}
    std::string ClassName() const override { return "TUpdateSQL"; }
};

class TQuery : public TSQLDataSet {
public:
    explicit TQuery(rtl::TComponent* AOwner);
    ~TQuery() override;
    std::string ClassName() const override { return "TQuery"; }

    const std::string& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const std::string& name);
    // The session's database of that name, or nullptr.
    TDatabase* Database() const;
    TCustomConnection* Connection() const override;

    std::string SessionName = "Default";
    // Without an update object, a live query writes its changes to the table
    // it reads from (see UpdateOptions).
    bool RequestLive = false;

protected:
    bool LiveUpdates() const override { return RequestLive; }

private:
    std::string databaseName_;
};

// A stored routine called by name ("DURNA.PKG.PROC") with in, out and in/out
// parameters; Prepare reads its parameters from the routine's signature.
class TStoredProc : public TSQLDataSet {
public:
    explicit TStoredProc(rtl::TComponent* AOwner);
    ~TStoredProc() override;
    std::string ClassName() const override { return "TStoredProc"; }

    const std::string& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const std::string& name) { databaseName_ = name; }
    TDatabase* Database() const;
    TCustomConnection* Connection() const override;

    const std::string& StoredProcName() const { return procName_; }
    void SetStoredProcName(const std::string& name);

    void Prepare();
    void ExecProc();
    TParam& ParamByName(const std::string& name) { return Params().ParamByName(name); }

private:
    std::string buildCall() const;
    std::string databaseName_;
    std::string procName_;
    bool procPrepared_ = false;
};

} // namespace db
