#pragma once
// A benchmark's host database: a file of its own under the temporary folder, opened as the host opens it
// (start-up done, role check installed) and removed at the end; and the module's "Data_Base" on its handle.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "hostdb/HostDatabase.h"
#include "platform/db/DBTables.h"
#include "platform/db/sqlite/Driver.h"
#include "platform/rtl/Classes.h"
#include "startup/StartUp.h"

namespace bench {

struct HostFile {
    explicit HostFile(const std::string& tag)
        : path((std::filesystem::temp_directory_path() /
                ("notas_bench_" + tag + "_" + std::to_string(::getpid()) + ".db"))
                   .string()) {
        std::filesystem::remove(path);
        startup::StartUp();
        hostdb::HostOptions o;
        o.path = path;
        o.rolePassword = "BENCHROLEPASSWORD000000000000";
        conn = hostdb::OpenHostDatabase(o);
    }
    ~HostFile() {
        conn.reset();
        std::filesystem::remove(path);
    }
    HostFile(const HostFile&) = delete;
    HostFile& operator=(const HostFile&) = delete;

    std::string path;
    std::unique_ptr<db::sqlite::Connection> conn;
};

// The module's database component on the host's open handle, as the host hands it over.
inline void LigaDataBase(rtl::TComponent& owner, db::sqlite::Connection& conn) {
    auto* database = rtl::NewOwned<db::TDatabase>(&owner);
    database->SetDatabaseName("Data_Base");
    database->LoginPrompt = false;
    database->SetHandle(conn.Handle());
}

} // namespace bench
