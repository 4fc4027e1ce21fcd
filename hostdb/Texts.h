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
inline std::string NoRandomSource(const std::string& reason) {
    return "No random source for the role password: " + reason;
}
inline std::string AlreadyExists(const std::string& path) {
    return path + " already exists";
}
inline std::string DatabaseEmpty(const std::string& path) {
    return "The host database " + path +
           " is an empty file (0 bytes), not a database; remove it and create it again.";
}
inline std::string DatabaseUnreadable(const std::string& path, const std::string& reason) {
    return "Cannot read the host database " + path + ": " + reason;
}
inline std::string NotADatabase(const std::string& path) {
    return path + " is not a database file.";
}
inline std::string NotAHostDatabase(const std::string& path) {
    return path + " is a database, but not a host database.";
}
inline std::string DatabaseIncomplete(const std::string& path) {
    return "The host database " + path +
           " is incomplete: its creation did not finish. Remove it and create it again.";
}
inline std::string DatabaseTooNew(const std::string& path, int version) {
    return "The host database " + path + " has version " + std::to_string(version) +
           ", newer than this program knows.";
}
inline std::string DatabaseCorrupt(const std::string& path) {
    return "The host database " + path + " is damaged (corrupt); restore it from a copy.";
}
inline std::string DiskFull(const std::string& path) {
    return "No room to write the host database " + path +
           ": the disk is full or the file reached its size limit. Nothing was kept.";
}
inline std::string DatabaseReadOnly(const std::string& path) {
    return "The host database " + path + " is read-only (the file or its folder cannot be written).";
}
inline std::string DatabaseIoError(const std::string& path, const std::string& reason) {
    return "Input/output error on the host database " + path + ": " + reason;
}
inline std::string NotCreated(const std::string& path, const std::string& reason) {
    return "Could not create the host database " + path + ": " + reason;
}
inline std::string BadScale(int scale, int limit) {
    return "The demo scale " + std::to_string(scale) + " is outside 1 to " + std::to_string(limit) + ".";
}
inline std::string NoReferenceFile(const std::string& name) {
    return "No reference file " + name;
}
inline std::string DemoNotEmpty() {
    return "The database already holds data; demo data goes into a new database.";
}

} // namespace hostdb::texts
