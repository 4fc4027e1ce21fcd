#pragma once
// A transaction on a driver connection for the kit's bulk writers: it starts one unless the caller already
// has one open, and rolls back in its destructor unless committed.
#include "platform/db/Driver.h"

namespace hostdb {

class Transaction {
public:
    explicit Transaction(db::driver::Connection& c) : conn_(c), own_(!c.InTransaction()) {
        if (own_)
            conn_.StartTransaction();
    }
    ~Transaction() {
        if (own_ && !done_ && conn_.InTransaction()) {
            try {
                conn_.Rollback();
            } catch (...) {
            }
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit() {
        if (own_)
            conn_.Commit();
        done_ = true;
    }

private:
    db::driver::Connection& conn_;
    bool own_;
    bool done_ = false;
};

} // namespace hostdb
