#pragma once
// A fresh database file per test, a TDatabase "Data_Base" on its handle and
// helpers to build queries and read the stored rows back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/DBTables.h"
#include "platform/db/Driver.h"

namespace dbtest {

class DbTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        path_ = (std::filesystem::temp_directory_path() /
                 ("notas_db_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + ".db"))
                    .string();
        std::filesystem::remove(path_);
        conn_ = db::driver::Open(path_, {true, "NOTAS"});
        owner_ = std::make_unique<rtl::TComponent>(nullptr);
        database_ = rtl::NewOwned<db::TDatabase>(owner_.get());
        database_->SetName("Database1");
        database_->SetDatabaseName("Data_Base");
        database_->LoginPrompt = false;
        database_->SetHandle(conn_->Handle());
    }

    void TearDown() override {
        owner_.reset();
        conn_.reset();
        std::filesystem::remove(path_);
    }

    void Exec(const std::string& script) { conn_->ExecuteScript(script); }

    db::TQuery* NewQuery(const std::string& sql, const std::string& database = "data_base") {
        auto* q = rtl::NewOwned<db::TQuery>(owner_.get());
        q->SetDatabaseName(database);
        q->SQL().SetText(sql);
        return q;
    }

    // Rows of a query as texts ("NULL" for Null), read straight from the driver.
    std::vector<std::vector<std::string>> Select(const std::string& sql) {
        std::vector<std::vector<std::string>> out;
        auto st = conn_->Prepare(sql);
        while (st->Step()) {
            std::vector<std::string> row;
            for (int i = 0; i < st->ColumnCount(); ++i) {
                rtl::Variant v = st->Value(i);
                row.push_back(v.IsNull() ? "NULL" : v.AsString());
            }
            out.push_back(row);
        }
        return out;
    }

    std::string path_;
    std::unique_ptr<db::driver::Connection> conn_;
    std::unique_ptr<rtl::TComponent> owner_;
    db::TDatabase* database_ = nullptr;
};

using Rows = std::vector<std::vector<std::string>>;

} // namespace dbtest
