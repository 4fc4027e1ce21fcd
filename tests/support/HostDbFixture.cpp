/*
 * Gives a test its own database file by copying a prepared template instead of building the schema
 * again. SetUp makes a folder, copies the template that fits StartingDatabase() into it and opens
 * the copy; TearDown closes the connection and deletes the folder. TemplatePath builds a missing
 * template under a file lock, so parallel processes of one binary share the work. The remaining
 * helpers write rows through Db(), open further sessions on files in the folder, or read results
 * back as values and text.
 */
#include "tests/support/HostDbFixture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "hostdb/Demo.h"
#include "hostdb/SqlShell.h"

using rtl::Variant;

namespace {

namespace fs = std::filesystem;

// An exclusive lock on a file for the scope: the tests of one binary run in parallel processes.
class FileLock {
public:
    explicit FileLock(const std::string& path)
        : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        // LOCK_EX without LOCK_NB waits until the present holder lets go, so a second process
        // stops here rather than failing.
        if (fd_ < 0 || ::flock(fd_, LOCK_EX) != 0)
            throw std::runtime_error("cannot lock " + path);
    }
    // Closing the descriptor gives up the flock. The lock file itself stays in the folder for the
    // next process.
    ~FileLock() { ::close(fd_); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_;
};

// The template of one seed, made on first use. Its name holds the test binary's build time and the day,
// so that a rebuild (schema, routines or demo changed) or a new day (the demo's dates follow the clock)
// makes a new one; the older ones of the same binary and seed are removed then.
std::string TemplatePath(const std::string& seed, void (*fill)(db::driver::Connection&),
                         hostdb::HostOptions options) {
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    const auto built = fs::last_write_time(exe).time_since_epoch().count();
    const std::time_t now = std::time(nullptr);
    std::tm day{};
    ::localtime_r(&now, &day);
    char today[16];
    std::strftime(today, sizeof today, "%Y%m%d", &day);
    const fs::path dir = fs::path(NOTAS_TEST_TEMPLATE_DIR);
    fs::create_directories(dir);
    // The closing dot keeps one seed's prefix from matching another seed whose name merely starts
    // the same: "demo." does not match a file of "demo2.".
    const std::string prefix = exe.filename().string() + "." + seed + ".";
    const fs::path path = dir / (prefix + std::to_string(built) + "-" + today + ".db");

    // One lock serves all the seeds of the binary. The existence check must come after it: a
    // process that waited here then finds the template the first one finished and does not build
    // it again.
    FileLock lock((dir / (exe.filename().string() + ".lock")).string());
    if (fs::exists(path))
        return path.string();
    for (const auto& old : fs::directory_iterator(dir))
        if (old.path().filename().string().starts_with(prefix))
            hostdb::RemoveDatabaseFiles(old.path().string());
    // The options came by value, so this redirects the build to the template and leaves the
    // caller's own path alone.
    options.path = path.string();
    // Renamed into place only once complete, and closed before anyone copies it.
    if (fill)
        hostdb::CreateHostDatabase(options, fill).reset();
    else
        hostdb::CreateHostDatabase(options).reset();
    return path.string();
}

} // namespace

const HostDbFixture::Seed HostDbFixture::kDemo = {"demo",
                                                  [](db::driver::Connection& c) { hostdb::FillDemo(c); }};

// The order matters: Options() reads path_, so the path has to be set before the options are asked
// for, both for the template and for the connection.
void HostDbFixture::SetUp() {
    // mkdtemp writes the folder's real name over the six X's, hence a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/notas-hostdb-XXXXXX";
    char* dir = ::mkdtemp(pattern);
    // A failed assertion returns from here with dir_ still empty, which TearDown takes as nothing
    // to remove.
    ASSERT_NE(dir, nullptr);
    dir_ = dir;
    path_ = dir_ + "/host.db";
    const Seed seed = StartingDatabase();
    fs::copy_file(TemplatePath(seed.name, seed.fill, Options()), path_);
    db_ = hostdb::OpenHostDatabase(Options());
}

void HostDbFixture::TearDown() {
    // The connection goes first, so the database is closed before its file is deleted.
    db_.reset();
    if (!dir_.empty()) {
        // With an error code remove_all reports a failed deletion there instead of throwing, so a
        // leftover file does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
}

hostdb::HostOptions HostDbFixture::Options() const {
    hostdb::HostOptions o;
    o.path = path_;
    o.user = "NOTAS";
    o.rolePassword = kRolePassword;
    return o;
}

std::string HostDbFixture::WriteSettings(const std::string& name, const std::string& text) const {
    const std::string path = dir_ + "/" + name;
    // An earlier file of that name is removed first, so that the text goes into a new file and not
    // into one with old permissions. The stream is a temporary, closed at the end of its
    // statement, before the permissions are narrowed.
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary) << text;
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    return path;
}

std::string HostDbFixture::WriteSettings() const {
    return WriteSettings("notas.ini", std::string("[Database]\nRolePassword=") + kRolePassword + "\n");
}

std::unique_ptr<db::driver::Connection> HostDbFixture::Connect(const std::string& user) const {
    hostdb::HostOptions o = Options();
    o.user = user;
    // The file has been there since SetUp, so this session is not asked to create one.
    o.create = false;
    return hostdb::OpenHostDatabase(o);
}

std::unique_ptr<db::driver::Connection> HostDbFixture::AddLinkedDatabase(const std::string& link) {
    const std::string file = "linked-" + link + ".db";
    hostdb::HostOptions o = Options();
    // The linked file starts from the bare schema, whatever seed this fixture itself uses.
    fs::copy_file(TemplatePath(kSchemaOnly.name, kSchemaOnly.fill, o), dir_ + "/" + file);
    // The row holds the bare file name, while the session value set below holds the full path.
    Db().Execute("INSERT INTO DURNA.LIGACAO_BANCO (NOME, ARQUIVO) VALUES (:N, :A)",
                 {{"N", link}, {"A", file}});
    // What a connection reads from the links' table when it opens.
    Db().SetSessionValue("DB_LINK." + link, Variant(dir_ + "/" + file));
    o.path = dir_ + "/" + file;
    o.create = false;
    return hostdb::OpenHostDatabase(o);
}

void HostDbFixture::AddCompany(int codigo, const std::string& razaoSocial, const std::string& cgc) {
    Db().Execute("INSERT INTO DURNA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (:C, :R, :G)",
                 {{"C", codigo}, {"R", razaoSocial}, {"G", cgc}});
}

void HostDbFixture::AddUser(const std::string& user, const Variant& noInsert, const Variant& noUpdate,
                            const Variant& noDelete, const std::vector<int>& companies, bool active) {
    Db().Execute(
        "INSERT INTO DURNA.USUARIO (USUARIO, CODIGO_USUARIO, NOME, ATIVO, NO_INSERT, NO_UPDATE, NO_DELETE)"
        " VALUES (:U, DURNA.SQ_USUARIO.NEXTVAL, :U, :A, :I, :P, :D)",
        {{"U", user}, {"A", active ? 1 : 0}, {"I", noInsert}, {"P", noUpdate}, {"D", noDelete}});
    for (int c : companies)
        Db().Execute("INSERT INTO DURNA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES (:U, :E)",
                     {{"U", user}, {"E", c}});
}

void HostDbFixture::SetConfig(const std::string& column, const Variant& value) {
    // A column name cannot be a bound parameter and is joined into the SQL, so anything but
    // letters, digits and underscores fails the test before a statement is run.
    for (char c : column)
        ASSERT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_') << column;
    // The UPDATE below has no WHERE and would change nothing on an empty table, so a first row is
    // put in when there is none.
    if (Value("SELECT COUNT(*) FROM DURNA.CONFIG_DURNA").AsInteger(0) == 0)
        Db().Execute("INSERT INTO DURNA.CONFIG_DURNA (ID_CONFIG_DURNA) VALUES (1)");
    Db().Execute("UPDATE DURNA.CONFIG_DURNA SET " + column + " = :V", {{"V", value}});
}

Variant HostDbFixture::Value(const std::string& sql, const std::map<std::string, Variant>& params) {
    return Value(Db(), sql, params);
}

Variant HostDbFixture::Value(db::driver::Connection& conn, const std::string& sql,
                             const std::map<std::string, Variant>& params) {
    auto stmt = conn.Prepare(sql);
    for (const auto& [name, value] : params)
        stmt->Bind(name, value);
    // A query without rows and a first column that is NULL look the same to the caller.
    return stmt->Step() ? stmt->Value(0) : Variant();
}

std::vector<std::string> HostDbFixture::Rows(db::driver::Connection& conn, const std::string& sql,
                                             const std::map<std::string, Variant>& params) {
    auto stmt = conn.Prepare(sql);
    for (const auto& [name, value] : params)
        stmt->Bind(name, value);
    std::vector<std::string> rows;
    while (stmt->Step()) {
        std::string line;
        // The tab goes before each column but the first, so three columns read "a\tb\tc" with none
        // at the end.
        for (int i = 0; i < stmt->ColumnCount(); ++i)
            line += (i ? "\t" : "") + hostdb::FormatShellValue(stmt->Value(i));
        rows.push_back(line);
    }
    return rows;
}
