#pragma once
// Rolls a transaction back unless it was committed. A guard made while a
// transaction is already open is an inner guard: it neither starts, commits
// nor rolls back; the outer owner decides.
#include "platform/db/DBEngine.h"

namespace db {

class TransactionGuard {
public:
    explicit TransactionGuard(TCustomConnection& connection);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    void Commit();
    // This guard started the transaction.
    bool Owner() const { return owner_; }

private:
    TCustomConnection& connection_;
    bool owner_ = false;
    bool done_ = false;
};

} // namespace db
