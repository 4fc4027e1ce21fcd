#pragma once
// The one transaction guard, for a connection component or a driver
// connection: rolls back unless committed. A guard made while a transaction
// is already open is an inner guard: it neither starts, commits nor rolls
// back; the outer owner decides.
#include "platform/db/DBEngine.h"
#include "platform/db/Driver.h"

namespace db {

class TransactionGuard {
public:
    explicit TransactionGuard(TCustomConnection& connection);
    explicit TransactionGuard(driver::Connection& connection);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    void Commit();
    // This guard started the transaction.
    bool Owner() const { return owner_; }

private:
    void start();
    bool open() const;

    TCustomConnection* component_ = nullptr;
    driver::Connection* engine_ = nullptr;
    bool owner_ = false;
    bool done_ = false;
};

} // namespace db
