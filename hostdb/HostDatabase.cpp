#include "hostdb/HostDatabase.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "hostdb/SchemaFiles.h"
#include "hostdb/Texts.h"
#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"

namespace hostdb {

using db::sqlite::Connection;
using db::sqlite::EngineError;
using rtl::Variant;

namespace {

constexpr size_t kRolePasswordLength = 29;
constexpr std::string_view kRoleName = "DURNA_USER";

// FNV-1a: tells whether an applied schema file is still the prefix of the shipped one.
std::string Fingerprint(std::string_view text) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

bool TableMissing(const EngineError& e) {
    return e.Code == 942 || std::string_view(e.Message).find("ORA-00942") != std::string_view::npos;
}

void EnsureVersionTable(Connection& conn) {
    try {
        detail::FirstRow(conn, "SELECT COUNT(*) FROM DURNA.HOSTDB_SCHEMA");
    } catch (const EngineError& e) {
        if (!TableMissing(e))
            throw;
        conn.Execute("CREATE TABLE DURNA.HOSTDB_SCHEMA ("
                     " ARQUIVO VARCHAR2(100) NOT NULL,"
                     " TAMANHO NUMBER(10) NOT NULL,"
                     " HASH VARCHAR2(16) NOT NULL,"
                     " DATA_APLICACAO DATE,"
                     " CONSTRAINT PK_HOSTDB_SCHEMA PRIMARY KEY (ARQUIVO))");
    }
}

std::string Trim(std::string s) {
    size_t a = 0;
    while (a < s.size() && std::isspace(static_cast<unsigned char>(s[a])))
        ++a;
    size_t b = s.size();
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1])))
        --b;
    return s.substr(a, b - a);
}

bool SameName(const std::string& a, std::string_view b) {
    return a.size() == b.size() && detail::Upper(a) == detail::Upper(std::string(b));
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool IsSection(const std::string& line, std::string* name) {
    std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']')
        return false;
    *name = Trim(t.substr(1, t.size() - 2));
    return true;
}

// Writes the whole file anew, readable by its owner only.
void WritePrivateFile(const std::string& path, const std::string& text) {
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        throw rtl::Exception(texts::SettingsNotWritten(path, std::strerror(errno)));
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            int err = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            throw rtl::Exception(texts::SettingsNotWritten(path, std::strerror(err)));
        }
        done += static_cast<size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        throw rtl::Exception(texts::SettingsNotWritten(path, std::strerror(err)));
    }
}

} // namespace

void ApplySchema(Connection& conn) {
    ApplySchema(conn, SchemaFiles());
}

void ApplySchema(Connection& conn, const std::vector<SchemaFile>& files) {
    bool own = !conn.InTransaction();
    if (own)
        conn.StartTransaction();
    try {
        EnsureVersionTable(conn);
        for (const SchemaFile& file : files) {
            std::string name(file.name);
            auto row = detail::FirstRow(
                conn, "SELECT TAMANHO, HASH FROM DURNA.HOSTDB_SCHEMA WHERE ARQUIVO = :A", {{"A", name}});
            size_t applied = 0;
            if (row) {
                applied = static_cast<size_t>((*row)[0].AsInteger(0));
                if (applied > file.text.size() ||
                    Fingerprint(file.text.substr(0, applied)) != (*row)[1].AsString())
                    throw rtl::Exception(texts::SchemaChanged(name));
                if (applied == file.text.size())
                    continue;
            }
            conn.ExecuteScript(std::string(file.text.substr(applied)));
            detail::Params p{{"A", name},
                             {"T", Variant(static_cast<long long>(file.text.size()))},
                             {"H", Fingerprint(file.text)}};
            if (row)
                conn.Execute(
                    "UPDATE DURNA.HOSTDB_SCHEMA SET TAMANHO = :T, HASH = :H, DATA_APLICACAO = SYSDATE"
                    " WHERE ARQUIVO = :A",
                    p);
            else
                conn.Execute("INSERT INTO DURNA.HOSTDB_SCHEMA (ARQUIVO, TAMANHO, HASH, DATA_APLICACAO)"
                             " VALUES (:A, :T, :H, SYSDATE)",
                             p);
        }
        if (own)
            conn.Commit();
    } catch (...) {
        if (own && conn.InTransaction())
            conn.Rollback();
        throw;
    }
}

void RegisterHostRoutines(Connection& conn) {
    RegisterDurnaRoutines(conn);
    RegisterPkgDurna(conn);
    RegisterPkgErro(conn);
    RegisterPkgInconsistenciaContabil(conn);
    RegisterDurnaNfe(conn);
    conn.SetUidLookup([](Connection& c) {
        auto row = detail::FirstRow(c, "SELECT CODIGO_USUARIO FROM DURNA.USUARIO WHERE USUARIO = USER");
        return row ? (*row)[0] : Variant();
    });
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    // The length is no secret (always 29); the contents are.
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    size_t n = std::max(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        diff |= static_cast<unsigned char>(x ^ y);
    }
    return diff == 0;
}

void InstallRoleCheck(Connection& conn, std::string rolePassword) {
    conn.SetRoleCheck(
        [expected = std::move(rolePassword)](const std::string& role, const std::string& password) {
            bool known = SameName(role, kRoleName);
            bool match = ConstantTimeEquals(password, expected);
            return known && !expected.empty() && match;
        });
}

bool IsValidRolePassword(std::string_view password) {
    if (password.size() != kRolePasswordLength)
        return false;
    // Unquoted after IDENTIFIED BY, so it must read as a name: a letter first.
    if (!(password[0] >= 'A' && password[0] <= 'Z'))
        return false;
    for (char c : password)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

std::string NewRolePassword() {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string password;
    while (password.size() < kRolePasswordLength) {
        unsigned char buf[64];
        ssize_t n = ::getrandom(buf, sizeof buf, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw rtl::Exception(texts::NoRandomSource(std::strerror(errno)));
        }
        for (ssize_t i = 0; i < n && password.size() < kRolePasswordLength; ++i) {
            // Letters only first; the limits keep every character equally likely.
            unsigned choices = password.empty() ? 26 : 36;
            unsigned limit = 256 - 256 % choices;
            if (buf[i] < limit)
                password += kAlphabet[buf[i] % choices];
        }
    }
    return password;
}

std::string SettingsPath() {
    if (const char* env = std::getenv("NOTAS_CONFIG"); env && *env)
        return env;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return "notas.ini";
    return (exe.parent_path() / "notas.ini").string();
}

std::string ReadRolePassword(const std::string& path) {
    std::string section;
    for (const std::string& line : ReadLines(path)) {
        std::string name;
        if (IsSection(line, &name)) {
            section = name;
            continue;
        }
        std::string t = Trim(line);
        if (t.empty() || t[0] == ';' || t[0] == '#' || !SameName(section, "Database"))
            continue;
        size_t eq = t.find('=');
        if (eq == std::string::npos || !SameName(Trim(t.substr(0, eq)), "RolePassword"))
            continue;
        std::string value = Trim(t.substr(eq + 1));
        if (value.empty())
            return {};
        if (!IsValidRolePassword(value))
            throw rtl::Exception(texts::BadRolePassword(path));
        return value;
    }
    return {};
}

std::string EnsureSettingsFile(const std::string& path) {
    if (std::string existing = ReadRolePassword(path); !existing.empty())
        return existing;
    std::string password = NewRolePassword();
    std::vector<std::string> lines = ReadLines(path);
    // Into the [Database] section when there is one (dropping an empty key), else a new section.
    std::vector<std::string> out;
    bool placed = false;
    std::string section;
    for (const std::string& line : lines) {
        std::string name;
        if (IsSection(line, &name)) {
            section = name;
            out.push_back(line);
            if (!placed && SameName(name, "Database")) {
                out.push_back("RolePassword=" + password);
                placed = true;
            }
            continue;
        }
        std::string t = Trim(line);
        size_t eq = t.find('=');
        if (SameName(section, "Database") && eq != std::string::npos &&
            SameName(Trim(t.substr(0, eq)), "RolePassword"))
            continue;
        out.push_back(line);
    }
    if (!placed) {
        if (!out.empty() && !Trim(out.back()).empty())
            out.push_back("");
        out.push_back("[Database]");
        out.push_back("RolePassword=" + password);
    }
    std::string text;
    for (const std::string& line : out)
        text += line + "\n";
    WritePrivateFile(path, text);
    return password;
}

std::unique_ptr<Connection> OpenHostDatabase(const HostOptions& options) {
    if (options.path.empty())
        throw rtl::Exception(texts::NoDatabasePath());
    if (!options.create && !std::filesystem::exists(options.path))
        throw rtl::Exception(texts::DatabaseNotFound(options.path));
    db::sqlite::OpenOptions open;
    open.create = options.create;
    open.user = detail::Upper(options.user);
    auto conn = Connection::Open(options.path, open);
    RegisterHostRoutines(*conn);
    ApplySchema(*conn);
    std::string password = options.rolePassword;
    if (password.empty())
        password = ReadRolePassword(options.settingsPath.empty() ? SettingsPath() : options.settingsPath);
    InstallRoleCheck(*conn, std::move(password));
    return conn;
}

} // namespace hostdb
