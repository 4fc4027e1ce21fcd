#pragma once
// A statement a stored routine runs on every call, prepared once per connection and kept with it for the
// next call: a routine called on each row of a large result would otherwise prepare its statements once a
// row. The kept statement is reset before each use and after it, so it never holds a read open between
// calls; it is prepared again when the schema changed.
#include <memory>
#include <string>

#include "platform/db/Driver.h"

namespace db::sqlite {

class KeptStatement {
public:
    // `sql` is a text that lives as long as the program (a literal): it names the kept statement. A
    // statement already in use (a routine called again from inside it) and one run at a database link are
    // prepared for this use only.
    KeptStatement(driver::Connection& conn, const char* sql);
    ~KeptStatement();
    KeptStatement(const KeptStatement&) = delete;
    KeptStatement& operator=(const KeptStatement&) = delete;

    driver::Statement* operator->() const { return statement_; }
    driver::Statement& operator*() const { return *statement_; }

private:
    driver::Statement* statement_ = nullptr;
    bool* busy_ = nullptr;                   // the kept statement's in-use flag
    std::unique_ptr<driver::Statement> own_; // prepared for this use only
};

} // namespace db::sqlite
