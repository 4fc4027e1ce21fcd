#include "platform/db/TransactionGuard.h"

namespace db {

TransactionGuard::TransactionGuard(TCustomConnection& connection) : connection_(connection) {
    if (!connection_.InTransaction()) {
        connection_.StartTransaction();
        owner_ = true;
    }
}

TransactionGuard::~TransactionGuard() {
    if (!owner_ || done_)
        return;
    try {
        if (connection_.Connected() && connection_.InTransaction())
            connection_.Rollback();
    } catch (...) {
        // A destructor must not throw; the engine has ended the transaction anyway.
    }
}

void TransactionGuard::Commit() {
    if (!owner_ || done_)
        return;
    connection_.Commit();
    done_ = true;
}

} // namespace db
