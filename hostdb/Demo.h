#pragma once
// Demonstration data for a new host database: companies, users with and
// without rights, their companies and permissions, the settings row. The
// same size and seed always give the same data.
#include <cstdint>
#include <string>

#include <memory>

#include "hostdb/HostDatabase.h"
#include "platform/db/Driver.h"

namespace hostdb {

struct DemoSize {
    int companies = 3; // at least 1
    int users = 6;     // besides NOTAS and DURNA, who always exist with every right
    uint32_t seed = 20240601;

    // About n times the default size (n² times the notes), n from 1 to kMaxScale; beyond it the
    // company codes and note numbers run out and the run would take hours.
    static constexpr int kMaxScale = 100;
    static DemoSize Scaled(int n);
};

// Fills an empty host database (schema applied); refuses one that holds data.
void FillDemo(db::driver::Connection& conn, const DemoSize& size = {});

// A new demo database: the settings file gets a role password when it has
// none, the file the schema and the demo data. Refuses an existing file. Beside it, unless it exists, the
// master database of the sales orders (MasterDatabasePath), which the demo reaches as its link MASTER.
std::unique_ptr<db::driver::Connection> CreateDemoDatabase(HostOptions options, const DemoSize& size = {});
// "demo.db" -> "demo-master.db", in the same folder.
std::string MasterDatabasePath(const std::string& path);

// A CNPJ with its two check digits, formatted "00.000.000/0000-00".
std::string FormatCnpj(const std::string& twelveDigits);
bool IsValidCnpj(const std::string& cnpj);

} // namespace hostdb
