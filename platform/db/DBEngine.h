#pragma once
// What the BDE and FireDAC stand-ins share: a connection component over the
// driver interface, the SQL query base (text, parameters, fetching, master
// rows, update objects) and the engine's error.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/DB.h"
#include "platform/db/Driver.h"

namespace db {

class TSQLDataSet;

// An error of the database engine: Message is the engine's own text
// ("ORA-00001: ..."), NativeError its ORA number.
class EDBEngineError : public EDatabaseError {
public:
    EDBEngineError(int nativeError, std::string message)
        : EDatabaseError(std::move(message)), NativeError(nativeError) {}
    const char* ClassName() const override { return "EDBEngineError"; }

    struct TDBError {
        std::string Message;
        int NativeError = 0;
        int ErrorCode = 0;
    };
    int ErrorCount() const { return 1; }
    TDBError Errors(int) const { return {Message, NativeError, NativeError}; }

    int NativeError = 0;
};

// Runs an engine call, turning the driver's errors into EDBEngineError.
void RethrowEngineError(); // inside a catch block
template <class F> auto EngineCall(F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (...) {
        RethrowEngineError();
        throw;
    }
}

// Opens a connection from a connection's parameter list. The host database
// kit installs it; without one, connecting from parameters fails.
using ConnectionFactory = std::function<std::unique_ptr<db::driver::Connection>(const rtl::TStrings& params)>;
void SetConnectionFactory(ConnectionFactory factory);

// Parameter names of an SQL text (":NAME", ":1"), distinct (case ignored) in
// order of first appearance. Markers inside string literals, quoted names and
// comments, "::" and ":=" are not parameters.
std::vector<std::string> ParseSQLParams(const std::string& sql);
// True when the text holds nothing but blanks and comments.
bool IsBlankSQL(const std::string& sql);

// A database connection component: owns or adopts a driver connection.
class TCustomConnection : public rtl::TComponent {
public:
    explicit TCustomConnection(rtl::TComponent* AOwner);
    ~TCustomConnection() override;
    std::string ClassName() const override { return "TCustomConnection"; }

    bool Connected() const { return conn_ != nullptr; }
    void SetConnected(bool connected);
    void Open() { SetConnected(true); }
    void Close() { SetConnected(false); }

    // Connection parameters ("USER NAME=...", "DEFAULT COMPANY=...").
    rtl::TStringList& Params() { return params_; }
    const rtl::TStringList& Params() const { return params_; }
    bool LoginPrompt = true;

    // The driver's handle. Setting one adopts it (never closed here); setting
    // nullptr detaches (and closes a connection opened from the parameters).
    driver::NativeHandle Handle() const;
    void SetHandle(driver::NativeHandle handle);

    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const;

    // Runs one statement; answers the rows affected.
    int64_t Execute(const std::string& sql, const std::map<std::string, rtl::Variant>& params = {});

    // The driver connection, connecting from the parameters when needed.
    db::driver::Connection& Engine();

    // Connecting then opens a connection of its own on the database of `other` (its driver's sibling:
    // same file, user, routines and role check) instead of one from the parameters; nullptr goes back.
    void SetSiblingOf(TCustomConnection* other);
    TCustomConnection* SiblingOf() const { return siblingOf_; }

    int DataSetCount() const { return static_cast<int>(dataSets_.size()); }
    TSQLDataSet* DataSets(int index) const { return dataSets_.at(static_cast<size_t>(index)); }
    void CloseDataSets();

    TNotifyEvent BeforeConnect, AfterConnect, BeforeDisconnect, AfterDisconnect;
    // With LoginPrompt, called before connecting from the parameters.
    std::function<void(TCustomConnection* Database, rtl::TStrings& LoginParams)> OnLogin;

protected:
    virtual std::string ConnectionDisplayName() const { return Name(); }

private:
    friend class TSQLDataSet;
    void connect();
    void disconnect();
    void dropStatements();
    void registerDataSet(TSQLDataSet* ds);
    void unregisterDataSet(TSQLDataSet* ds);

    std::unique_ptr<db::driver::Connection> conn_;
    rtl::TComponentLink<TCustomConnection> siblingOf_;
    bool adopted_ = false;
    rtl::TStringList params_;
    std::vector<TSQLDataSet*> dataSets_;
};

// An object that writes a dataset's changes (TUpdateSQL, TFDUpdateSQL).
class TDataSetUpdateObject : public rtl::TComponent {
public:
    explicit TDataSetUpdateObject(rtl::TComponent* AOwner) : rtl::TComponent(AOwner) {}
    std::string ClassName() const override { return "TDataSetUpdateObject"; }
    virtual TSQLDataSet* DataSet() const = 0;
    virtual void SetDataSet(TSQLDataSet* dataSet) = 0;
    virtual void Apply(TUpdateKind kind) = 0;
};

// Modify, insert and delete statements with ":X" (new value of field X) and
// ":OLD_X" (its old value); a statement of comments only writes nothing.
class TSQLUpdateObject : public TDataSetUpdateObject {
public:
    explicit TSQLUpdateObject(rtl::TComponent* AOwner);
    ~TSQLUpdateObject() override;

    rtl::TStringList& ModifySQL() { return sql_[ukModify]; }
    rtl::TStringList& InsertSQL() { return sql_[ukInsert]; }
    rtl::TStringList& DeleteSQL() { return sql_[ukDelete]; }
    rtl::TStringList& SQL(TUpdateKind kind) { return sql_[kind]; }

    TSQLDataSet* DataSet() const override { return dataSet_; }
    void SetDataSet(TSQLDataSet* dataSet) override;
    void Apply(TUpdateKind kind) override;
    // The parameters of the statement of a kind, filled from the dataset.
    void SetParams(TUpdateKind kind);
    void ExecSQL(TUpdateKind kind);

protected:
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;

private:
    rtl::TStringList sql_[3];
    std::map<std::string, rtl::Variant> values_[3];
    TSQLDataSet* dataSet_ = nullptr;
};

// How a live query writes its changes without an update object: to one
// table, identified by its key fields or, without them, by every old value.
struct TUpdateOptions {
    bool ReadOnly = false;
    std::string KeyFields;       // "A;B"
    std::string UpdateTableName; // empty: the table after FROM
};

// The one table a query reads from ("DURNA.ITEM"), or "" for a join or a
// statement of another kind.
std::string BaseTableName(const std::string& sql);

// The query base: SQL text and its parameters, opening and fetching, ExecSQL,
// parameters from a master data source, and writing through an update object.
class TSQLDataSet : public TDataSet {
public:
    explicit TSQLDataSet(rtl::TComponent* AOwner);
    ~TSQLDataSet() override;
    std::string ClassName() const override { return "TSQLDataSet"; }

    // Changing the text closes the query and rebuilds Params (values of
    // parameters that keep their name are kept).
    rtl::TStringList& SQL() { return sql_; }
    const rtl::TStringList& SQL() const { return sql_; }
    TParams& Params() { return params_; }
    const TParams& Params() const { return params_; }
    int ParamCount() const { return params_.Count(); }
    TParam& ParamByName(const std::string& name) { return params_.ParamByName(name); }
    bool ParamCheck() const { return paramCheck_; }
    void SetParamCheck(bool check) { paramCheck_ = check; }

    void ExecSQL();
    void Prepare();
    void Unprepare();
    bool Prepared() const { return prepared_; }
    void SetPrepared(bool p) { p ? Prepare() : Unprepare(); }
    int64_t RowsAffected() const { return rowsAffected_; }

    // Master rows: parameters without a value take the master's field of the
    // same name; the query reopens when the master moves.
    TDataSource* DataSource() const { return masterSource_; }
    void SetDataSource(TDataSource* source);

    bool UniDirectional() const { return uniDirectional_; }
    void SetUniDirectional(bool u);

    TDataSetUpdateObject* UpdateObject() const { return updateObject_; }
    void SetUpdateObject(TDataSetUpdateObject* updateObject);

    TUpdateOptions UpdateOptions;

    // The connection the query runs on (resolved by name for TQuery).
    virtual TCustomConnection* Connection() const = 0;
    TCustomConnection& CheckConnection() const;

protected:
    void InternalOpen() override;
    bool FetchRecord() override;
    void InternalClose() override;
    void ApplyRecordUpdate(TUpdateKind kind) override;
    bool HasUpdateWriter() const override { return updateObject_ != nullptr || LiveUpdates(); }
    // Writes changes through generated statements when there is no update object.
    virtual bool LiveUpdates() const { return false; }
    bool IsUniDirectional() const override { return uniDirectional_; }
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;
    // Called when the text changed, after Params were rebuilt.
    virtual void SQLChanged() {}

private:
    friend class TCustomConnection;
    class MasterLink;
    struct FetchSink;
    // What sql_.OnChange holds, so that sqlText() can tell the hook is still in place.
    struct SqlChangeHook {
        TSQLDataSet* dataSet;
        void operator()(rtl::TObject*) const { dataSet->sqlChanged(); }
    };
    void sqlChanged();
    const std::string& sqlText();
    void prepareStatement(TCustomConnection& conn);
    void bindParams();
    void findPlaces();
    void dropStatement();
    void refreshFromMaster();
    void applyGenerated(TUpdateKind kind);

    rtl::TStringList sql_;
    TParams params_;
    bool paramCheck_ = true;
    bool prepared_ = false;
    bool uniDirectional_ = false;
    int64_t rowsAffected_ = -1;
    std::unique_ptr<db::driver::Statement> stmt_;
    std::vector<db::driver::Statement::Cell> cells_; // one fetched row, reused
    uint64_t stmtTextVersion_ = 0;                   // the sqlTextVersion_ stmt_ was prepared of; 0 for none
    db::driver::Connection* stmtConn_ = nullptr;
    // The parameter each place of stmt_ takes its value from (the one FindParam answers for the place's
    // name, or none), found once for the statement and the list of parameters, as placesOf_ records it.
    std::vector<TParam*> places_;
    std::vector<std::pair<const TParam*, std::string>> placesOf_;
    bool placesKnown_ = false;
    TCustomConnection* registeredWith_ = nullptr;
    TDataSource* masterSource_ = nullptr;
    std::unique_ptr<MasterLink> masterLink_;
    TDataSetUpdateObject* updateObject_ = nullptr;
    bool refreshing_ = false;
    std::string tableColsOf_;
    std::vector<std::string> tableCols_;
    // The text of sql_ as last joined, with what it was joined of.
    std::string sqlText_;
    uint64_t sqlTextVersion_ = 1; // changes with the text, not with a join of the same text
    std::string sqlTextBreak_;
    int sqlTextLines_ = 0;
    bool sqlTextKnown_ = false;
    // The field definitions made of the columns the statement last described (their names and declared
    // types tell whether a reopen describes the same columns).
    TFieldDefs columnDefs_;
    TFieldDefs typedDefs_; // columnDefs_ with the expression columns typed by the last open's first row
};

} // namespace db
