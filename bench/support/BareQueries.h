#pragma once
// The tag queries of a TX2 builder run bare through sqlite3_step: the very texts the driver runs, each
// prepared once, its key parameters bound to the document of the round and every other parameter to the
// value the builder's query last held, every column of every row read. What a builder is measured against.
#include <sqlite3.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/db/Driver.h"
#include "platform/rtl/Classes.h"

namespace bench {

class BareQueries {
public:
    // Every query `owner` holds (BDE or FireDAC), but those named in `skip`; the owner's queries must have
    // run once so that their other parameters hold their values.
    BareQueries(db::driver::Connection& conn, rtl::TComponent& owner, const std::set<std::string>& skip = {});
    ~BareQueries();
    BareQueries(const BareQueries&) = delete;
    BareQueries& operator=(const BareQueries&) = delete;

    // Runs the query `nome`: each parameter named (upper case) in `chaves` takes its value, the others the
    // builder's. Answers the bytes read.
    size_t Run(const std::string& nome, const std::vector<std::pair<std::string, double>>& chaves);

private:
    struct Bare {
        sqlite3_stmt* st = nullptr;
        std::vector<std::string> params; // in ?N order, upper case
        std::vector<std::string> nomes;  // as the query names them
    };
    rtl::TComponent& owner_;
    std::map<std::string, Bare> bare_;
};

} // namespace bench
