#pragma once
// The FireDAC names the module uses, over the same engine as the BDE ones.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/DB.h"
#include "platform/db/DBEngine.h"

namespace db {

enum TFDTxIsolation {
    xiUnspecified,
    xiDirtyRead,
    xiReadCommitted,
    xiRepeatableRead,
    xiSnapshot,
    xiSerializible
};

struct TFDTxOptions {
    TFDTxIsolation Isolation = xiReadCommitted;
    bool AutoCommit = true;
};

class TFDConnection : public TCustomConnection {
public:
    explicit TFDConnection(rtl::TComponent* AOwner) : TCustomConnection(AOwner) {}
    std::string ClassName() const override { return "TFDConnection"; }

    std::string ConnectionName, DriverName;
    TFDTxOptions TxOptions;

    // One statement with positional values for its parameters in order of appearance.
    int64_t ExecSQL(const std::string& sql, const std::vector<rtl::Variant>& params = {});
    // The first column of the first row, or Null.
    rtl::Variant ExecSQLScalar(const std::string& sql, const std::vector<rtl::Variant>& params = {});

protected:
    std::string ConnectionDisplayName() const override {
        return ConnectionName.empty() ? Name() : ConnectionName;
    }
};
using TFDCustomConnection = TFDConnection;

class TFDTransaction : public rtl::TComponent {
public:
    explicit TFDTransaction(rtl::TComponent* AOwner) : rtl::TComponent(AOwner) {}
    ~TFDTransaction() override;
    std::string ClassName() const override { return "TFDTransaction"; }

    TFDConnection* Connection() const { return connection_; }
    void SetConnection(TFDConnection* connection);
    TFDTxOptions Options;

    void StartTransaction();
    void Commit();
    void Rollback();
    void CommitRetaining();
    void RollbackRetaining();
    bool Active() const;

protected:
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;

private:
    TFDConnection& checkConnection() const;
    TFDConnection* connection_ = nullptr;
};

class TFDUpdateSQL : public TSQLUpdateObject {
public:
    explicit TFDUpdateSQL(rtl::TComponent* AOwner) : TSQLUpdateObject(AOwner) {}
    std::string ClassName() const override { return "TFDUpdateSQL"; }
};

class TFDQuery : public TSQLDataSet {
public:
    explicit TFDQuery(rtl::TComponent* AOwner) : TSQLDataSet(AOwner) {}
    ~TFDQuery() override;
    std::string ClassName() const override { return "TFDQuery"; }

    TFDConnection* Connection() const override { return connection_; }
    void SetConnection(TFDConnection* connection);
    TFDTransaction* Transaction() const { return transaction_; }
    void SetTransaction(TFDTransaction* transaction);

    using TDataSet::Open;
    // Replaces the text and opens.
    void Open(const std::string& sql);
    using TSQLDataSet::ExecSQL;
    // Replaces the text and runs it; answers the rows affected.
    int64_t ExecSQL(const std::string& sql);

    // Parameters from the master's fields, as DataSource does.
    TDataSource* MasterSource() const { return DataSource(); }
    void SetMasterSource(TDataSource* source) { SetDataSource(source); }
    std::string MasterFields;

    // Applies the cached updates; raises at the first failing row (the
    // changes stay cached) and answers 0 otherwise.
    int ApplyUpdates(int maxErrors = -1);

protected:
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;
    // FireDAC writes to the query's table unless told it is read-only.
    bool LiveUpdates() const override { return !UpdateOptions.ReadOnly; }

private:
    TFDConnection* connection_ = nullptr;
    TFDTransaction* transaction_ = nullptr;
};

} // namespace db
