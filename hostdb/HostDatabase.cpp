#include "hostdb/HostDatabase.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

#include "hostdb/SchemaBatch.h"
#include "hostdb/SchemaFiles.h"
#include "hostdb/Texts.h"
#include "hostdb/routines/Query.h"
#include "hostdb/routines/Routines.h"
#include "platform/rtl/IniFiles.h"

namespace hostdb {

using db::driver::Connection;
using db::driver::EngineError;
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

bool SameName(const std::string& a, std::string_view b) {
    return a.size() == b.size() && detail::Upper(a) == detail::Upper(std::string(b));
}

} // namespace

void ApplySchema(Connection& conn) {
    ApplySchema(conn, SchemaFiles());
    InstallOcorrenciaTrigger(conn);
}

namespace {

// How much of the file was applied (nothing: no row); a file that is no longer what was applied raises.
std::optional<size_t> AppliedLength(Connection& conn, const SchemaFile& file) {
    const std::string name(file.name);
    auto row = detail::FirstRow(conn, "SELECT TAMANHO, HASH FROM DURNA.HOSTDB_SCHEMA WHERE ARQUIVO = :A",
                                {{"A", name}});
    if (!row)
        return std::nullopt;
    const size_t applied = static_cast<size_t>((*row)[0].AsInteger(0));
    if (applied > file.text.size() || Fingerprint(file.text.substr(0, applied)) != (*row)[1].AsString())
        throw rtl::Exception(texts::SchemaChanged(name));
    return applied;
}

// Read without the write lock, so that opening a database that is up to date never waits for a save.
bool SchemaCurrent(Connection& conn, const std::vector<SchemaFile>& files) {
    try {
        for (const SchemaFile& file : files)
            if (AppliedLength(conn, file) != file.text.size())
                return false;
    } catch (const EngineError& e) {
        if (TableMissing(e))
            return false;
        throw;
    }
    return true;
}

} // namespace

void ApplySchema(Connection& conn, const std::vector<SchemaFile>& files) {
    bool own = !conn.InTransaction();
    if (own && SchemaCurrent(conn, files))
        return;
    if (own)
        conn.StartTransaction();
    try {
        EnsureVersionTable(conn);
        // A new database takes the whole schema as one script.
        bool fresh = true;
        for (const SchemaFile& file : files)
            fresh = fresh && !AppliedLength(conn, file);
        std::optional<std::string> batch;
        if (fresh)
            batch = SchemaBatch(files);
        if (batch)
            conn.ExecuteScript(*batch);
        for (const SchemaFile& file : files) {
            std::string name(file.name);
            const std::optional<size_t> row = AppliedLength(conn, file);
            const size_t applied = row.value_or(0);
            if (applied == file.text.size() && row)
                continue;
            if (!batch)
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
    RegisterPkgNotaFiscal(conn);
    RegisterPkgPedido(conn);
    RegisterDurnaPdv(conn);
    RegisterPkgCte(conn);
    RegisterPkgMdfe(conn);
    RegisterPkgNotaSaida(conn);
    RegisterPkgItemPedidoLote(conn);
    RegisterPkgRomaneio(conn);
    RegisterPkgComprovanteRetencaoIva(conn);
    RegisterPkgGeracaoNFe(conn);
    RegisterPkgNotaEntrada(conn);
    RegisterPkgReformaTributaria(conn);
    RegisterPkgItemEntrada(conn);
    RegisterPkgTributacaoEntrada(conn);
    RegisterDurnaFinPagar(conn);
    RegisterPkgTituloReceber(conn);
    RegisterPkgHistoricoPlugBoleto(conn);
    RegisterPkgSupplierPay(conn);
    RegisterPkgBoleto(conn);
    RegisterRateioItens(conn);
    RegisterPkgCustoNota(conn);
    RegisterPkgLoteValidade(conn);
    RegisterPkgCustoTitulo(conn);
    RegisterPkgTituloPagarRecibo(conn);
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
    return rtl::UserSettingsPath("NOTAS_CONFIG", "notas/notas.ini");
}

std::string ReadRolePassword(const std::string& path) {
    rtl::TSettingsFile ini(path);
    const std::string value = rtl::Trim(ini.ReadString("Database", "RolePassword", ""));
    if (!value.empty() && !IsValidRolePassword(value))
        throw rtl::Exception(texts::BadRolePassword(path));
    return value;
}

int ReadDatabaseSetting(const std::string& path, const std::string& name, int fallback) {
    rtl::TSettingsFile ini(path);
    const std::string value = rtl::Trim(ini.ReadString("Database", name, ""));
    if (value.empty() || value.size() > 6 || value.find_first_not_of("0123456789") != std::string::npos)
        return fallback;
    return std::stoi(value);
}

std::string EnsureSettingsFile(const std::string& path) {
    // A file that cannot be read or parsed raises here and is never rewritten.
    rtl::TSettingsFile ini(path);
    const std::string existing = rtl::Trim(ini.ReadString("Database", "RolePassword", ""));
    if (!existing.empty()) {
        if (!IsValidRolePassword(existing))
            throw rtl::Exception(texts::BadRolePassword(path));
        return existing;
    }
    std::string password = NewRolePassword();
    ini.WriteString("Database", "RolePassword", password);
    ini.UpdateFile();
    return password;
}

namespace {

// SQLite reads a name that starts with "file:" as a URI (whose query may turn locking off);
// a database argument is always a file name.
std::string FileName(const std::string& path) {
    return path.rfind("file:", 0) == 0 ? "./" + path : path;
}

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The marker written as the last step of creation: the layout version and that it completed.
void MarkComplete(Connection& conn) {
    conn.StartTransaction();
    conn.Execute("CREATE TABLE DURNA.HOSTDB_BASE (VERSAO NUMBER(5) NOT NULL, COMPLETA NUMBER(1) NOT NULL,"
                 " DATA_CRIACAO DATE)");
    conn.Execute("INSERT INTO DURNA.HOSTDB_BASE (VERSAO, COMPLETA, DATA_CRIACAO) VALUES (:V, 1, SYSDATE)",
                 {{"V", kHostDatabaseVersion}});
    conn.Commit();
}

void CheckMarker(Connection& conn, const std::string& path) {
    std::optional<std::vector<Variant>> row;
    try {
        row = detail::FirstRow(conn, "SELECT MAX(VERSAO), MIN(COMPLETA) FROM DURNA.HOSTDB_BASE");
    } catch (const EngineError& e) {
        if (!TableMissing(e))
            throw;
        try {
            detail::FirstRow(conn, "SELECT COUNT(*) FROM DURNA.HOSTDB_SCHEMA");
        } catch (const EngineError& inner) {
            if (TableMissing(inner))
                throw rtl::Exception(texts::NotAHostDatabase(path));
            throw;
        }
        // Written before the marker existed: complete when it holds data (an interrupted
        // creation rolled all of its data back).
        for (const char* table : {"DURNA.CONFIG_DURNA", "DURNA_FIS.EMPRESA", "DURNA.USUARIO"})
            if (auto n = detail::FirstRow(conn, std::string("SELECT COUNT(*) FROM ") + table);
                n && (*n)[0].AsInteger(0) > 0) {
                MarkComplete(conn);
                return;
            }
        throw rtl::Exception(texts::DatabaseIncomplete(path));
    }
    if (!row || (*row)[1].AsInteger(0) != 1)
        throw rtl::Exception(texts::DatabaseIncomplete(path));
    if (const int version = static_cast<int>((*row)[0].AsInteger(0)); version > kHostDatabaseVersion)
        throw rtl::Exception(texts::DatabaseTooNew(path, version));
}

// Runs `work` on the database file at `path`, its known failures raised with their own messages.
template <class F> auto OnFile(const std::string& path, std::unique_ptr<Connection>& conn, F&& work) {
    try {
        return work();
    } catch (const std::exception& e) {
        RaiseFileError(path, e, conn.get());
        throw;
    }
}

std::string RolePasswordOf(const HostOptions& options) {
    if (!options.rolePassword.empty())
        return options.rolePassword;
    return ReadRolePassword(options.settingsPath.empty() ? SettingsPath() : options.settingsPath);
}

// The default 2 MB cache makes a large search read its pages from the file again and again.
void SizeCaches(db::driver::OpenOptions& open, const HostOptions& options) {
    const std::string settings = options.settingsPath.empty() ? SettingsPath() : options.settingsPath;
    open.busyTimeoutMs = options.busyTimeoutMs >= 0
                             ? options.busyTimeoutMs
                             : ReadDatabaseSetting(settings, "BusyTimeoutMS", kDefaultBusyTimeoutMS);
    open.cacheMegabytes = options.cacheMegabytes >= 0
                              ? options.cacheMegabytes
                              : ReadDatabaseSetting(settings, "CacheMB", kDefaultCacheMB);
    open.mapMegabytes = options.mapMegabytes >= 0 ? options.mapMegabytes
                                                  : ReadDatabaseSetting(settings, "MapMB", kDefaultMapMB);
}

// Past the file-size limit the kernel kills the process with SIGXFSZ, before any message; ignored, the
// write fails instead and the engine reports the disk full, which the person is told.
void IgnoreFileSizeSignal() {
    static std::once_flag once;
    std::call_once(once, [] { ::signal(SIGXFSZ, SIG_IGN); });
}

// The connection's setting of each database link, the session value "DB_LINK.<NAME>" that the driver reads:
// the linked file, beside this one unless absolute.
void SetDatabaseLinks(Connection& conn, const std::string& path) {
    auto links = conn.Prepare("SELECT NOME, ARQUIVO FROM DURNA.LIGACAO_BANCO");
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    while (links->Step()) {
        std::filesystem::path file = links->Value(1).AsString();
        if (file.is_relative())
            file = folder / file;
        conn.SetSessionValue("DB_LINK." + detail::Upper(links->Value(0).AsString()),
                             rtl::Variant(file.string()));
    }
}

std::unique_ptr<Connection> OpenFile(const std::string& path, const HostOptions& options, bool created) {
    IgnoreFileSizeSignal();
    db::driver::OpenOptions open;
    open.create = false;
    open.user = detail::Upper(options.user);
    open.writeAheadLog = true;
    std::unique_ptr<Connection> conn;
    OnFile(path, conn, [&] {
        SizeCaches(open, options);
        conn = db::driver::Open(path, open);
        RegisterHostRoutines(*conn);
        if (!created)
            CheckMarker(*conn, path);
        ApplySchema(*conn);
        SetDatabaseLinks(*conn, path);
    });
    InstallRoleCheck(*conn, RolePasswordOf(options));
    return conn;
}

void SyncFolder(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

namespace {

// After an input/output error: whether it came from running out of room. The engine's own
// errno is often gone by then, so the folder's free space and the file-size limit are asked.
bool OutOfRoom(const std::string& path) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        return true;
    const std::string folder = std::filesystem::path(path).parent_path().string();
    struct statvfs fs {};
    return ::statvfs(folder.empty() ? "." : folder.c_str(), &fs) == 0 &&
           static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize < (1u << 20);
}

bool FolderWritable(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

} // namespace

void RaiseFileError(const std::string& path, const std::exception& error, Connection* conn) {
    const std::string m = error.what();
    const int sys = conn ? conn->LastSystemError() : 0;
    const bool io = Contains(m, "disk I/O error");
    if (Contains(m, "database or disk is full") || sys == ENOSPC || sys == EFBIG || sys == EDQUOT ||
        (io && OutOfRoom(path)))
        throw rtl::Exception(texts::DiskFull(path));
    if (Contains(m, "file is not a database"))
        throw rtl::Exception(texts::NotADatabase(path));
    if (Contains(m, "database disk image is malformed"))
        throw rtl::Exception(texts::DatabaseCorrupt(path));
    if (Contains(m, "readonly database") || sys == EROFS)
        throw rtl::Exception(texts::DatabaseReadOnly(path));
    // The write-ahead log and its index live beside the file: a folder that cannot be written keeps the
    // database from being opened at all.
    if (Contains(m, "unable to open database file") && !FolderWritable(path))
        throw rtl::Exception(texts::DatabaseReadOnly(path));
    if (io)
        throw rtl::Exception(texts::DatabaseIoError(path, sys ? std::strerror(sys) : "disk I/O error"));
}

void RemoveDatabaseFiles(const std::string& path) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        ::unlink((path + suffix).c_str());
}

std::unique_ptr<Connection> CreateHostDatabase(const HostOptions& options, const DatabaseFill& fill) {
    if (options.path.empty())
        throw rtl::Exception(texts::NoDatabasePath());
    const std::string path = FileName(options.path);
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0)
        throw rtl::Exception(texts::AlreadyExists(path));
    IgnoreFileSizeSignal();
    // Same folder, so the rename below never crosses file systems; a fresh name, so a journal
    // left by an earlier attempt never meets this file.
    std::string temp = (std::filesystem::path(path).parent_path() /
                        ("." + std::filesystem::path(path).filename().string() + ".XXXXXX"))
                           .string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        throw rtl::Exception(texts::NotCreated(path, std::strerror(errno)));
    // Notes, payables and the users' rights: for its owner only, like the settings file.
    ::fchmod(fd, 0600);
    ::close(fd);
    const std::string password = RolePasswordOf(options);
    try {
        std::unique_ptr<Connection> conn;
        OnFile(path, conn, [&] {
            db::driver::OpenOptions open;
            open.create = false;
            open.user = detail::Upper(options.user);
            open.writeAheadLog = true;
            conn = db::driver::Open(temp, open);
            RegisterHostRoutines(*conn);
            ApplySchema(*conn);
            InstallRoleCheck(*conn, password);
            if (fill)
                fill(*conn);
            MarkComplete(*conn);
        });
        conn.reset();
        // Into place only when complete, and never over a file that appeared meanwhile.
        if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
            const int err = errno;
            throw rtl::Exception(err == EEXIST ? texts::AlreadyExists(path)
                                               : texts::NotCreated(path, std::strerror(err)));
        }
        SyncFolder(path);
    } catch (...) {
        RemoveDatabaseFiles(temp);
        throw;
    }
    HostOptions opened = options;
    opened.rolePassword = password;
    return OpenFile(path, opened, true);
}

std::unique_ptr<Connection> OpenHostDatabase(const HostOptions& options) {
    if (options.path.empty())
        throw rtl::Exception(texts::NoDatabasePath());
    const std::string path = FileName(options.path);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT)
            throw rtl::Exception(texts::DatabaseUnreadable(path, std::strerror(errno)));
        if (!options.create)
            throw rtl::Exception(texts::DatabaseNotFound(path));
        return CreateHostDatabase(options);
    }
    if (S_ISDIR(st.st_mode))
        throw rtl::Exception(texts::NotADatabase(path));
    if (st.st_size == 0)
        throw rtl::Exception(texts::DatabaseEmpty(path));
    if (::access(path.c_str(), R_OK) != 0)
        throw rtl::Exception(texts::DatabaseUnreadable(path, std::strerror(errno)));
    // The module writes to every database it is handed; a file nobody may write is named now, not at the
    // first save.
    if (::access(path.c_str(), W_OK) != 0)
        throw rtl::Exception(texts::DatabaseReadOnly(path));
    return OpenFile(path, options, false);
}

} // namespace hostdb
