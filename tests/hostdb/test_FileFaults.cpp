// Host database files under faults: a creation killed or out of room leaves nothing under the
// real name, and every file the programs cannot use fails with its own message naming it.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "hostdb/Demo.h"
#include "hostdb/DemoDocumentoImportado.h"
#include "hostdb/DemoNotaDetalhe.h"
#include "hostdb/DemoNotas.h"
#include "hostdb/HostDatabase.h"
#include "tests/support/HostDbFixture.h"

namespace {

namespace fs = std::filesystem;

class FileFaults : public HostDbFixture {
protected:
    struct Result {
        int code = -1;
        int signal = 0;
        std::string err;
    };

    // Exit status of a child that could not give up the superuser's right to ignore file modes.
    static constexpr int kNoDrop = 77;

    // notas-sql in a child with its settings here (or `settings`); `limit` bytes caps the size of
    // any file it writes; `asOwner` makes a superuser child obey file modes as any owner would.
    pid_t Start(const std::vector<std::string>& args, rlim_t limit = RLIM_INFINITY, bool asOwner = false,
                std::string settings = "") {
        if (settings.empty())
            settings = WriteSettings();
        const std::string err = Dir() + "/stderr";
        pid_t pid = ::fork();
        if (pid == 0) {
            if (asOwner && ::geteuid() == 0 &&
                (::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) != 0 ||
                 ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) != 0))
                ::_exit(kNoDrop);
            ::setenv("NOTAS_CONFIG", settings.c_str(), 1);
            if (limit != RLIM_INFINITY) {
                // SIGXFSZ keeps its default (killing): the program itself must keep it from ending it
                ::signal(SIGXFSZ, SIG_DFL);
                rlimit r{limit, limit};
                ::setrlimit(RLIMIT_FSIZE, &r);
            }
            std::FILE* e = std::freopen(err.c_str(), "w", stderr);
            (void)e;
            std::vector<char*> argv{const_cast<char*>(NOTAS_SQL_PATH)};
            for (const std::string& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(NOTAS_SQL_PATH, argv.data());
            ::_exit(127);
        }
        return pid;
    }
    Result Wait(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        Result r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        std::stringstream s;
        s << std::ifstream(Dir() + "/stderr").rdbuf();
        r.err = s.str();
        return r;
    }
    // The files of the test's folder that belong to the database `name` (itself, journals, temporaries).
    std::vector<std::string> FilesOf(const std::string& name) const {
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(Dir())) {
            const std::string f = e.path().filename().string();
            if (f.rfind(name, 0) == 0 || f.rfind("." + name, 0) == 0)
                found.push_back(f);
        }
        return found;
    }
};

TEST_F(FileFaults, ACreationKilledMidWriteLeavesNothingUnderTheName) {
    const std::string db = Dir() + "/demo.db";
    pid_t pid = Start({"--create", db, "--demo", "--scale", "6"});
    // Killed once the temporary database has grown well into the demo data.
    bool writing = false;
    // Generous deadline: a loaded two-core machine writes slowly; files may vanish while listed.
    for (int i = 0; i < 6000 && !writing; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::error_code ec;
        for (fs::directory_iterator it(Dir(), ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code size_ec;
            const auto size = fs::file_size(it->path(), size_ec);
            if (it->path().filename().string().rfind(".demo.db.", 0) == 0 && !size_ec && size > 2'000'000)
                writing = true;
        }
        if (fs::exists(db))
            break;
    }
    ASSERT_TRUE(writing) << "the creation finished or never wrote";
    ::kill(pid, SIGKILL);
    EXPECT_EQ(Wait(pid).signal, SIGKILL);
    EXPECT_FALSE(fs::exists(db));
    EXPECT_FALSE(fs::exists(db + "-journal"));

    // The next attempt starts afresh and completes.
    Result again = Wait(Start({"--create", db, "--demo"}));
    ASSERT_EQ(again.code, 0) << again.err;
    hostdb::HostOptions o = Options();
    o.path = db;
    o.create = false;
    auto conn = hostdb::OpenHostDatabase(o);
    EXPECT_EQ(Value(*conn, "SELECT COUNT(*) FROM DURNA_MAT.NOTA_ENTRADA").AsInteger(0),
              hostdb::DemoNotasCount(hostdb::DemoSize{}) +
                  static_cast<long long>(hostdb::DemoNotasVitrine(*conn).size()) +
                  hostdb::kDemoDocumentosImportados);
}

TEST_F(FileFaults, ADiskFullDuringCreationSaysSoAndLeavesNoFileOrJournal) {
    const std::string db = Dir() + "/cheio.db";
    Result r = Wait(Start({"--create", db, "--demo"}, 300 * 1024));
    EXPECT_EQ(r.signal, 0) << "killed by signal " << r.signal;
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find("No room to write the host database " + db), std::string::npos) << r.err;
    EXPECT_EQ(FilesOf("cheio.db"), std::vector<std::string>{});

    // A good database later copied to that name is not rolled back by anything left behind.
    fs::copy_file(Path(), db);
    hostdb::HostOptions o = Options();
    o.path = db;
    o.create = false;
    EXPECT_NO_THROW(hostdb::OpenHostDatabase(o));
}

TEST_F(FileFaults, FilesThatAreNoUsableHostDatabaseFailWithTheirOwnMessage) {
    const auto write = [&](const std::string& name, const std::string& bytes) {
        const std::string path = Dir() + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    };
    std::string good;
    {
        std::stringstream s;
        s << std::ifstream(Path(), std::ios::binary).rdbuf();
        good = s.str();
    }
    // Page 1 kept, the rest shuffled: the engine finds the damage.
    std::string damaged = good.substr(0, 4096);
    for (size_t i = 4096; i < good.size(); ++i)
        damaged += static_cast<char>(good[i] ^ 0x5a);
    // A SQLite database, not ours; and one of ours whose creation never finished.
    const std::string other = Dir() + "/outro.db";
    db::driver::Open(other)->Execute("CREATE TABLE DURNA.X (ID NUMBER)");
    const std::string unfinished = Dir() + "/inacabado.db";
    fs::copy_file(Path(), unfinished);
    db::driver::Open(unfinished)->Execute("DROP TABLE DURNA.HOSTDB_BASE");

    struct Case {
        std::string path;
        std::string message;
    } cases[] = {
        {write("vazio.db", ""), "is an empty file (0 bytes)"},
        {Dir() + "/nao/existe.db", "Host database not found"},
        {write("texto.db", std::string(8192, 'x')), "is not a database file"},
        {write("danificado.db", damaged), "is damaged (corrupt)"},
        {other, "is a database, but not a host database"},
        {unfinished, "is incomplete: its creation did not finish"},
    };
    for (const Case& c : cases) {
        hostdb::HostOptions o = Options();
        o.path = c.path;
        o.create = false;
        try {
            auto conn = hostdb::OpenHostDatabase(o);
            // Damage may show only when the data is read.
            Value(*conn, "SELECT COUNT(*) FROM DURNA_FIS.EMPRESA");
            ADD_FAILURE() << c.path << " opened";
        } catch (const rtl::Exception& e) {
            EXPECT_NE(e.Message.find(c.message), std::string::npos) << c.path << ": " << e.Message;
            EXPECT_NE(e.Message.find(c.path), std::string::npos) << e.Message;
            EXPECT_EQ(e.Message.find("internal error"), std::string::npos) << e.Message;
        }
    }
    // Nothing was created on the way, empty file or otherwise.
    EXPECT_FALSE(fs::exists(Dir() + "/nao"));
    EXPECT_EQ(fs::file_size(Dir() + "/vazio.db"), 0u);
}

TEST_F(FileFaults, ADatabaseFromBeforeTheMarkerOpensWhenItHoldsData) {
    AddCompany(1, "Matriz");
    const std::string old = Dir() + "/antigo.db";
    fs::copy_file(Path(), old);
    // The company is still in the write-ahead log of the open database: a copy takes it along.
    if (fs::exists(Path() + "-wal"))
        fs::copy_file(Path() + "-wal", old + "-wal");
    db::driver::Open(old)->Execute("DROP TABLE DURNA.HOSTDB_BASE");
    hostdb::HostOptions o = Options();
    o.path = old;
    o.create = false;
    auto conn = hostdb::OpenHostDatabase(o);
    EXPECT_EQ(Value(*conn, "SELECT COUNT(*) FROM DURNA.HOSTDB_BASE WHERE COMPLETA = 1").AsInteger(), 1);
}

TEST_F(FileFaults, AReadOnlyDatabaseOrUnreadableSettingsSaySoAndKeepTheFiles) {
    const std::string db = Dir() + "/leitura.db";
    fs::copy_file(Path(), db);
    fs::permissions(db, fs::perms::owner_read);
    Result r = Wait(Start({db, "INSERT INTO DURNA.LOG_DURNA (USUARIO) VALUES ('X')"}, RLIM_INFINITY, true));
    if (r.code == kNoDrop)
        GTEST_SKIP() << "the superuser here cannot give up ignoring file modes";
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("The host database " + db + " is read-only"), std::string::npos) << r.err;
    // A writable file in a folder that is not: no journal can be made beside it.
    const std::string folder = Dir() + "/fechada";
    fs::create_directory(folder);
    fs::copy_file(Path(), folder + "/banco.db");
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    r = Wait(Start({folder + "/banco.db", "INSERT INTO DURNA.LOG_DURNA (USUARIO) VALUES ('X')"},
                   RLIM_INFINITY, true));
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("The host database " + folder + "/banco.db is read-only"), std::string::npos)
        << r.err;

    // Settings the owner may not read are an error, never replaced by a file with a new password.
    const std::string settings = WriteSettings("fechado.ini", "[Geral]\nIdioma=2\n");
    fs::permissions(settings, fs::perms::owner_write);
    r = Wait(Start({"--create", Dir() + "/novo.db"}, RLIM_INFINITY, true, settings));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Unable to read " + settings), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(Dir() + "/novo.db"));
    fs::permissions(settings, fs::perms::owner_read | fs::perms::owner_write);
    std::stringstream kept;
    kept << std::ifstream(settings).rdbuf();
    EXPECT_EQ(kept.str(), "[Geral]\nIdioma=2\n");
}

TEST_F(FileFaults, ADatabaseArgumentIsAPathNeverAUri) {
    // As a URI this would open the fixture's file with locking turned off.
    Result r = Wait(Start({"file:" + Path() + "?nolock=1", "select 1 x from dual"}));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("not found"), std::string::npos) << r.err;

    hostdb::HostOptions o = Options();
    o.path = "file:" + Path() + "?nolock=1";
    o.create = false;
    EXPECT_THROW(hostdb::OpenHostDatabase(o), rtl::Exception);
}

} // namespace
