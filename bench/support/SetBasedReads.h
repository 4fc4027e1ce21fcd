#pragma once
// The limit of a document builder: the data its documents need, each table read once for the whole lot by
// one set-based statement keyed on the lot's documents, straight through sqlite3_step with every column of
// every row read, and each document's text written as the builder writes it. Each statement is prepared
// once, in the text the driver translates it to.
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/db/Driver.h"

namespace bench {

class SetBasedReads {
public:
    explicit SetBasedReads(db::driver::Connection& conn);
    ~SetBasedReads();
    SetBasedReads(const SetBasedReads&) = delete;
    SetBasedReads& operator=(const SetBasedReads&) = delete;

    void Read(const std::string& oracleSql);
    // A write run once for each list of values, bound in the order of the statement's parameters.
    void Write(const std::string& oracleSql, std::vector<std::vector<rtl::Variant>> runs);
    // Every read, then every write; answers the bytes read.
    size_t Run();

private:
    sqlite3_stmt* Prepare(const std::string& oracleSql);
    db::driver::Connection& conn_;
    std::vector<sqlite3_stmt*> reads_;
    std::vector<std::pair<sqlite3_stmt*, std::vector<std::vector<rtl::Variant>>>> writes_;
};

// "(1, 2, 3)".
std::string SqlList(const std::vector<int>& ids);

} // namespace bench
