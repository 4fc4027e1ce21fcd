#include "platform/db/FireDAC.h"

#include "platform/db/DBConsts.h"
#include "platform/db/Driver.h"

namespace db {

using rtl::Variant;

namespace {
std::map<std::string, Variant> positional(const std::string& sql, const std::vector<Variant>& params) {
    std::map<std::string, Variant> out;
    auto names = ParseSQLParams(sql);
    for (size_t i = 0; i < names.size(); ++i)
        out[names[i]] = i < params.size() ? params[i] : Variant();
    return out;
}
} // namespace

int64_t TFDConnection::ExecSQL(const std::string& sql, const std::vector<Variant>& params) {
    return Execute(sql, positional(sql, params));
}

Variant TFDConnection::ExecSQLScalar(const std::string& sql, const std::vector<Variant>& params) {
    auto& engine = Engine();
    return EngineCall([&] {
        auto stmt = engine.Prepare(sql);
        for (const auto& [name, value] : positional(sql, params))
            stmt->Bind(name, value);
        if (stmt->Kind() != db::driver::StatementKind::Query) {
            stmt->Execute();
            return Variant();
        }
        return stmt->Step() && stmt->ColumnCount() > 0 ? stmt->Value(0) : Variant();
    });
}

TFDTransaction::~TFDTransaction() {
    if (connection_)
        connection_->RemoveFreeNotification(this);
}

void TFDTransaction::SetConnection(TFDConnection* connection) {
    if (connection_ == connection)
        return;
    if (connection_)
        connection_->RemoveFreeNotification(this);
    connection_ = connection;
    if (connection_)
        connection_->FreeNotification(this);
}

void TFDTransaction::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    rtl::TComponent::Notification(component, operation);
    if (operation == rtl::opRemove && component == connection_)
        connection_ = nullptr;
}

TFDConnection& TFDTransaction::checkConnection() const {
    if (!connection_)
        DatabaseError(consts::Fmt(consts::SNoConnection, Name()));
    return *connection_;
}

void TFDTransaction::StartTransaction() {
    checkConnection().StartTransaction();
}
void TFDTransaction::Commit() {
    checkConnection().Commit();
}
void TFDTransaction::Rollback() {
    checkConnection().Rollback();
}

void TFDTransaction::CommitRetaining() {
    Commit();
    StartTransaction();
}

void TFDTransaction::RollbackRetaining() {
    Rollback();
    StartTransaction();
}

bool TFDTransaction::Active() const {
    return connection_ && connection_->InTransaction();
}

TFDQuery::~TFDQuery() {
    try {
        Close();
    } catch (...) {
    }
    if (connection_)
        connection_->RemoveFreeNotification(this);
    if (transaction_)
        transaction_->RemoveFreeNotification(this);
}

void TFDQuery::SetConnection(TFDConnection* connection) {
    if (connection_ == connection)
        return;
    Close();
    if (connection_)
        connection_->RemoveFreeNotification(this);
    connection_ = connection;
    if (connection_)
        connection_->FreeNotification(this);
}

void TFDQuery::SetTransaction(TFDTransaction* transaction) {
    if (transaction_ == transaction)
        return;
    if (transaction_)
        transaction_->RemoveFreeNotification(this);
    transaction_ = transaction;
    if (transaction_) {
        transaction_->FreeNotification(this);
        if (!connection_ && transaction_->Connection())
            SetConnection(transaction_->Connection());
    }
}

void TFDQuery::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    TSQLDataSet::Notification(component, operation);
    if (operation != rtl::opRemove)
        return;
    if (component == connection_)
        connection_ = nullptr;
    if (component == transaction_)
        transaction_ = nullptr;
}

void TFDQuery::Open(const std::string& sql) {
    Close();
    SQL().SetText(sql);
    Open();
}

int64_t TFDQuery::ExecSQL(const std::string& sql) {
    Close();
    SQL().SetText(sql);
    ExecSQL();
    return RowsAffected();
}

int TFDQuery::ApplyUpdates(int) {
    TDataSet::ApplyUpdates();
    return 0;
}

} // namespace db
