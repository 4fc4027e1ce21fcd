#pragma once
// Where the data a connection of this driver reads stands. A mark taken later differs from an earlier one
// whenever what the connection reads may have changed in between (its own writes and rollbacks, another
// connection's commits); marks of different handles always differ. Routines keep what they read under it.
#include <cstdint>

#include "platform/db/Driver.h"

namespace db::sqlite {

struct DataMark {
    uint64_t session = 0, writes = 0, undos = 0, commits = 0;
    bool operator==(const DataMark&) const = default;
};

DataMark CurrentDataMark(const driver::Connection& conn);

} // namespace db::sqlite
