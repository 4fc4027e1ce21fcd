#include "platform/db/TransactionGuard.h"

namespace db {

TransactionGuard::TransactionGuard(TCustomConnection& connection) : component_(&connection) {
    start();
}

TransactionGuard::TransactionGuard(driver::Connection& connection) : engine_(&connection) {
    start();
}

void TransactionGuard::start() {
    if (open())
        return;
    if (component_)
        component_->StartTransaction();
    else
        engine_->StartTransaction();
    owner_ = true;
}

// A component that disconnected has no transaction left to end.
bool TransactionGuard::open() const {
    if (component_)
        return component_->Connected() && component_->InTransaction();
    return engine_->InTransaction();
}

TransactionGuard::~TransactionGuard() {
    if (!owner_ || done_)
        return;
    try {
        if (open())
            component_ ? component_->Rollback() : engine_->Rollback();
    } catch (...) {
        // A destructor must not throw; the engine has ended the transaction anyway.
    }
}

void TransactionGuard::Commit() {
    if (!owner_ || done_)
        return;
    if (component_)
        component_->Commit();
    else
        engine_->Commit();
    done_ = true;
}

} // namespace db
