#pragma once
// A fresh host database per test: schema, routines and the role check, in a
// temporary folder removed afterwards. Tests add the few rows their case needs.
// Each kind of starting database (the bare schema, the demo) is created once per
// test binary and day and copied for each test, as creating one costs seconds.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hostdb/HostDatabase.h"
#include "platform/db/Driver.h"

class HostDbFixture : public ::testing::Test {
protected:
    // The role password of the test installation.
    static constexpr const char* kRolePassword = "TESTE0ROLE1PASSWORD2ABCDEFGHI";

    void SetUp() override;
    void TearDown() override;

    // What a fixture's database holds before its test runs: `fill` run once on a new
    // database, whose copy every test gets. The name keeps the kinds apart.
    struct Seed {
        const char* name;
        void (*fill)(db::driver::Connection&);
    };
    static constexpr Seed kSchemaOnly = {"schema", nullptr};
    // hostdb::FillDemo with its default size.
    static const Seed kDemo;
    // The seed of this fixture's database; kSchemaOnly unless overridden.
    virtual Seed StartingDatabase() const { return kSchemaOnly; }

    // Options of the fixture's connection; a test may override before SetUp.
    virtual hostdb::HostOptions Options() const;

    db::driver::Connection& Db() { return *db_; }
    const std::string& Path() const { return path_; }
    const std::string& Dir() const { return dir_; }

    // A settings file in the test's folder, private to its owner as the programs require.
    std::string WriteSettings(const std::string& name, const std::string& text) const;
    // The same holding [Database] RolePassword=kRolePassword; answers its path.
    std::string WriteSettings() const;

    // Another session on the same file, as another user.
    std::unique_ptr<db::driver::Connection> Connect(const std::string& user) const;
    // A second database (the bare schema) beside this one, reached as `link` (TABLE@LINK) the way the demo
    // reaches its master; answers a connection of its own to it.
    std::unique_ptr<db::driver::Connection> AddLinkedDatabase(const std::string& link);

    // Small data written for the case.
    void AddCompany(int codigo, const std::string& razaoSocial, const std::string& cgc = "");
    void AddUser(const std::string& user, const rtl::Variant& noInsert = {},
                 const rtl::Variant& noUpdate = {}, const rtl::Variant& noDelete = {},
                 const std::vector<int>& companies = {}, bool active = true);
    // One column of the settings row, created when absent.
    void SetConfig(const std::string& column, const rtl::Variant& value);

    // First column of the first row, Null when there is none.
    rtl::Variant Value(const std::string& sql, const std::map<std::string, rtl::Variant>& params = {});
    rtl::Variant Value(db::driver::Connection& conn, const std::string& sql,
                       const std::map<std::string, rtl::Variant>& params = {});
    // Every row, values as notas-sql prints them, tab-separated.
    std::vector<std::string> Rows(db::driver::Connection& conn, const std::string& sql,
                                  const std::map<std::string, rtl::Variant>& params = {});

private:
    std::string dir_;
    std::string path_;
    std::unique_ptr<db::driver::Connection> db_;
};
