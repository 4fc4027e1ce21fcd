// Two users on one host database: saves that meet wait for each other instead of failing, a reader
// never holds a writer up, the wait is a setting, and the file is its owner's only.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "hostdb/HostDatabase.h"
#include "tests/support/HostDbFixture.h"

namespace {

class Sessions : public HostDbFixture {
protected:
    void SetUp() override {
        HostDbFixture::SetUp();
        Db().Execute("INSERT INTO DURNA.PARAMETERS (NAME, VALUE) VALUES ('CONTADOR', '0')");
    }
    // One save as a form does it: read the value, work on it, write it back, commit.
    static void Save(db::driver::Connection& conn) {
        conn.StartTransaction();
        auto st = conn.Prepare("SELECT VALUE FROM DURNA.PARAMETERS WHERE NAME = 'CONTADOR'");
        st->Step();
        const long long value = st->Value(0).AsInteger(0);
        st->Reset();
        ::usleep(100 * 1000); // the other save arrives meanwhile
        conn.Execute("UPDATE DURNA.PARAMETERS SET VALUE = :V WHERE NAME = 'CONTADOR'",
                     {{"V", std::to_string(value + 1)}});
        conn.Commit();
    }
    long long Counter() {
        return Value("SELECT VALUE FROM DURNA.PARAMETERS WHERE NAME = 'CONTADOR'").AsInteger(0);
    }
};

TEST_F(Sessions, TwoProcessesSavingTheSameRowAtOnceBothComplete) {
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    pid_t children[2];
    for (pid_t& child : children) {
        child = ::fork();
        if (child == 0) {
            ::close(go[1]);
            int code = 0;
            try {
                auto conn = Connect("NOTAS");
                char c;
                if (::read(go[0], &c, 1) != 1) // both start together
                    ::_exit(3);
                Save(*conn);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "save failed: %s\n", e.what());
                code = 1;
            }
            ::_exit(code);
        }
    }
    ::close(go[0]);
    ASSERT_EQ(::write(go[1], "xx", 2), 2);
    ::close(go[1]);
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    }
    // One after the other: the second read what the first wrote.
    EXPECT_EQ(Counter(), 2);
}

TEST_F(Sessions, ASaveBesideAReaderHoldingItsReadCompletes) {
    // The reader's read stays open (a long report) for as long as the save takes; with a short wait
    // allowed, a save that had to wait for the reader would fail.
    hostdb::HostOptions o = Options();
    o.create = false;
    o.busyTimeoutMs = 100;
    auto reader = hostdb::OpenHostDatabase(o);
    auto writer = hostdb::OpenHostDatabase(o);
    auto report = reader->Prepare("SELECT NAME, VALUE FROM DURNA.PARAMETERS");
    ASSERT_TRUE(report->Step());
    EXPECT_NO_THROW(Save(*writer));
    // The reader goes on in its own snapshot, and sees the save once it reads again.
    while (report->Step()) {
    }
    report.reset();
    EXPECT_EQ(Value(*reader, "SELECT VALUE FROM DURNA.PARAMETERS WHERE NAME = 'CONTADOR'").AsInteger(0), 1);
    EXPECT_TRUE(std::filesystem::exists(Path() + "-wal")) << "the journal is a write-ahead log";
}

TEST_F(Sessions, TheWaitForAnotherUsersLockIsASetting) {
    EXPECT_EQ(hostdb::ReadDatabaseSetting(WriteSettings(), "BusyTimeoutMS", hostdb::kDefaultBusyTimeoutMS),
              5000);
    hostdb::HostOptions o = Options();
    o.create = false;
    o.settingsPath = WriteSettings("curto.ini", "[Database]\nBusyTimeoutMS=50\n");
    auto holder = Connect("NOTAS");
    auto other = hostdb::OpenHostDatabase(o);
    holder->StartTransaction();
    holder->Execute("UPDATE DURNA.PARAMETERS SET VALUE = '7' WHERE NAME = 'CONTADOR'");
    try {
        other->StartTransaction();
        FAIL() << "the lock was not held";
    } catch (const db::driver::EngineError& e) {
        EXPECT_EQ(e.Code, 54) << e.Message;
    }
    EXPECT_FALSE(other->InTransaction());
    holder->Commit();
    EXPECT_NO_THROW(Save(*other));
    EXPECT_EQ(Counter(), 8);
}

TEST_F(Sessions, ABlockThatReadsBeforeItWritesWaitsForTheLock) {
    // The block's own transaction takes the write lock when it begins, as a form's save does: it waits
    // for the other user's commit and reads what was committed.
    auto holder = Connect("NOTAS");
    auto conn = Connect("NOTAS");
    holder->StartTransaction();
    holder->Execute("UPDATE DURNA.PARAMETERS SET VALUE = '4' WHERE NAME = 'CONTADOR'");
    std::thread other([&] {
        ::usleep(200 * 1000);
        holder->Commit();
    });
    EXPECT_NO_THROW(conn->Execute(
        "DECLARE V VARCHAR2(10); BEGIN SELECT VALUE INTO V FROM DURNA.PARAMETERS WHERE NAME = 'CONTADOR';"
        " UPDATE DURNA.PARAMETERS SET VALUE = V || '1' WHERE NAME = 'CONTADOR'; END;"));
    other.join();
    EXPECT_EQ(Counter(), 41);
}

TEST_F(Sessions, NewDatabaseFilesAreTheOwnersOnly) {
    struct stat st {};
    ASSERT_EQ(::stat(Path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const std::string other = Dir() + "/outra.db";
    hostdb::HostOptions o = Options();
    o.path = other;
    hostdb::CreateHostDatabase(o).reset();
    ASSERT_EQ(::stat(other.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

} // namespace
