#pragma once
// The host database kit's own error texts. None of them shows a password.
#include <string>

namespace hostdb::texts {

inline std::string NoDatabasePath() {
    return "No host database file was given.";
}
inline std::string DatabaseNotFound(const std::string& path) {
    return "Host database not found: " + path;
}
inline std::string SchemaChanged(const std::string& file) {
    return "The database was created with another version of schema file " + file +
           "; create the database again.";
}
inline std::string BadRolePassword(const std::string& path) {
    return "The settings file " + path +
           " holds an invalid [Database] RolePassword (29 upper-case letters and digits, a letter first).";
}
inline std::string SettingsNotWritten(const std::string& path, const std::string& reason) {
    return "Could not write the settings file " + path + ": " + reason;
}
inline std::string NoRandomSource(const std::string& reason) {
    return "No random source for the role password: " + reason;
}
inline std::string AlreadyExists(const std::string& path) {
    return path + " already exists";
}
inline std::string DemoNotEmpty() {
    return "The database already holds data; demo data goes into a new database.";
}

} // namespace hostdb::texts
