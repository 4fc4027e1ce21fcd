#pragma once
// Opening the host's database: the schema (created or extended on first use),
// the stored routines, the session user and the role check.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <vector>

#include "hostdb/SchemaFiles.h"
#include "platform/db/Driver.h"

namespace hostdb {

struct HostOptions {
    std::string path;           // the database file
    std::string user = "NOTAS"; // the session's database user
    // The installation's role password; empty reads it from the settings file.
    std::string rolePassword;
    std::string settingsPath; // empty: SettingsPath()
    bool create = true;       // create the file when it does not exist
    // SQLite's page cache and memory map of the file, in MiB; -1 reads [Database] CacheMB and MapMB from
    // the settings file (kDefaultCacheMB and kDefaultMapMB when absent).
    int cacheMegabytes = -1;
    int mapMegabytes = -1;
    // How long a statement waits for another user's lock, in milliseconds; -1 reads [Database]
    // BusyTimeoutMS from the settings file (kDefaultBusyTimeoutMS when absent).
    int busyTimeoutMs = -1;
};

inline constexpr int kDefaultCacheMB = 32;
inline constexpr int kDefaultMapMB = 256;
inline constexpr int kDefaultBusyTimeoutMS = 5000;

// A whole number under [Database] of the settings file; `fallback` when absent or not a number >= 0.
int ReadDatabaseSetting(const std::string& path, const std::string& name, int fallback);

// Opens (or, when options.create allows and the file is missing, creates) a host database ready
// for the module, its journal in write-ahead-log mode. From then on the process ignores SIGXFSZ, so that a
// write past the file-size limit fails as a full disk. The path is a file name, never a URI. A file that is
// empty, not a database, not a host database, incomplete, corrupt or read-only fails with its own message
// naming it.
std::unique_ptr<db::driver::Connection> OpenHostDatabase(const HostOptions& options);

// Creates a new host database: built in a temporary file in the same folder, `fill` run on it,
// marked complete, and only then renamed to options.path, so that a partial database never
// exists under that name. Refuses an existing path. The file is its owner's only (0600).
using DatabaseFill = std::function<void(db::driver::Connection&)>;
std::unique_ptr<db::driver::Connection> CreateHostDatabase(const HostOptions& options,
                                                           const DatabaseFill& fill = {});

// Removes a database file with its journal, WAL and shared-memory files; a missing one is fine.
void RemoveDatabaseFiles(const std::string& path);

// Raises the message of a failure on the database file at `path` when its cause is known (disk
// full, read-only, corrupt, not a database); returns otherwise.
void RaiseFileError(const std::string& path, const std::exception& error, db::driver::Connection* conn);

// The version of the host database layout this program writes and reads.
inline constexpr int kHostDatabaseVersion = 1;

// Creates the schema objects that the database still lacks. A schema file
// that only grew since it was applied has its new statements run; one that
// changed otherwise is refused.
void ApplySchema(db::driver::Connection& conn);
// The same for a given list of files (tests, tools).
void ApplySchema(db::driver::Connection& conn, const std::vector<SchemaFile>& files);

// Registers every host routine on the connection.
void RegisterHostRoutines(db::driver::Connection& conn);

// "SET ROLE DURNA_USER IDENTIFIED BY ..." succeeds only with this password.
// An empty password refuses every role.
void InstallRoleCheck(db::driver::Connection& conn, std::string rolePassword);

// The settings file: $NOTAS_CONFIG, else notas/notas.ini in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config).
std::string SettingsPath();

// [Database] RolePassword of the settings file; empty when the file or the
// key is missing. A malformed value raises (without showing it); so does a
// file that cannot be read or parsed, is a link or may be read by others.
std::string ReadRolePassword(const std::string& path);

// Makes sure the settings file holds a role password: a missing file is
// created (mode 0600) with a new random one, an existing one gains the key
// keeping everything else. A file that cannot be read or parsed raises and
// is never rewritten. Answers the password.
std::string EnsureSettingsFile(const std::string& path);

// 29 random upper-case letters and digits, a letter first (it follows
// IDENTIFIED BY unquoted, where it must read as a name).
std::string NewRolePassword();
bool IsValidRolePassword(std::string_view password);

// Compares without leaking where the texts differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

} // namespace hostdb
