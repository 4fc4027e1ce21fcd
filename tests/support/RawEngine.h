#pragma once
// The tests' one door under the driver interface, for a case that needs the
// embedded engine itself: a handle no copy of the driver prepared, or an
// engine function put in place of the server's.
#include <sqlite3.h>

#include "platform/db/sqlite/Driver.h"

inline sqlite3* RawEngine(const db::driver::Connection& conn) {
    return db::sqlite::RawHandle(conn);
}
