#pragma once
// Opening the host's database: the schema (created or extended on first use),
// the stored routines, the session user and the role check.
#include <memory>
#include <string>
#include <string_view>

#include <vector>

#include "hostdb/SchemaFiles.h"
#include "platform/db/sqlite/Driver.h"

namespace hostdb {

struct HostOptions {
    std::string path;           // the database file
    std::string user = "NOTAS"; // the session's database user
    // The installation's role password; empty reads it from the settings file.
    std::string rolePassword;
    std::string settingsPath; // empty: SettingsPath()
    bool create = true;       // create the file when it does not exist
};

// Opens (or creates) a host database ready for the module.
std::unique_ptr<db::sqlite::Connection> OpenHostDatabase(const HostOptions& options);

// Creates the schema objects that the database still lacks. A schema file
// that only grew since it was applied has its new statements run; one that
// changed otherwise is refused.
void ApplySchema(db::sqlite::Connection& conn);
// The same for a given list of files (tests, tools).
void ApplySchema(db::sqlite::Connection& conn, const std::vector<SchemaFile>& files);

// Registers every host routine on the connection.
void RegisterHostRoutines(db::sqlite::Connection& conn);

// "SET ROLE DURNA_USER IDENTIFIED BY ..." succeeds only with this password.
// An empty password refuses every role.
void InstallRoleCheck(db::sqlite::Connection& conn, std::string rolePassword);

// The settings file: $NOTAS_CONFIG, else notas.ini beside the executable.
std::string SettingsPath();

// [Database] RolePassword of the settings file; empty when the file or the
// key is missing. A malformed value raises (without showing it).
std::string ReadRolePassword(const std::string& path);

// Makes sure the settings file holds a role password: a missing file is
// created (mode 0600) with a new random one. Answers the password.
std::string EnsureSettingsFile(const std::string& path);

// 29 random upper-case letters and digits, a letter first (it follows
// IDENTIFIED BY unquoted, where it must read as a name).
std::string NewRolePassword();
bool IsValidRolePassword(std::string_view password);

// Compares without leaking where the texts differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

} // namespace hostdb
