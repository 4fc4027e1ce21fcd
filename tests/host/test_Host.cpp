// notas-host end to end: the built binary opens a database, leaves the session rows, loads the module,
// shows what the module shows, and unloads it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "host/Options.h"
#include "tests/support/HostDbFixture.h"

namespace {

const std::string kHost = std::string(NOTAS_BINARY_DIR) + "/host/notas-host";

struct Result {
    int code = -1;
    std::string out;
};

Result RunHost(const std::string& env, const std::string& args) {
    Result r;
    FILE* p = ::popen((env + " '" + kHost + "' " + args + " 2>&1").c_str(), "r");
    if (!p)
        return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        r.out.append(buf, n);
    const int status = ::pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class HostRun : public HostDbFixture {
protected:
    std::string Env() const {
        return "NOTAS_CONFIG='" + WriteSettings() + "' XDG_DATA_HOME='" + Dir() + "/data'";
    }
};

TEST_F(HostRun, ModalAndModelessRunsLoadAndUnloadTheModule) {
    for (const char* mode : {"--modal", "--modeless"}) {
        Result r = RunHost(Env(), "--database '" + Path() + "' --dump --language 3 --company 1 " + mode);
        EXPECT_EQ(r.code, 0) << r.out;
        EXPECT_NE(r.out.find("TF_NotasEntrada F_NotasEntrada Caption=\"Notas Entrada\""), std::string::npos)
            << r.out;
        EXPECT_EQ(r.out.find("TF_Erro F_Erro"), std::string::npos) << r.out;
        EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.DURNA_SESSION").AsInteger(0), 0)
            << "the module read and deleted the session rows";
    }
}

TEST_F(HostRun, DemoDatabaseIsCreatedOnFirstUse) {
    Result r = RunHost(Env(), "--dump");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(std::filesystem::exists(Dir() + "/data/notas/demo.db"));
    EXPECT_EQ(r.out.find(kRolePassword), std::string::npos);
}

TEST_F(HostRun, ScreenshotAfterClickingTheSearchShowsTheNotes) {
#ifndef NOTAS_HAVE_QT
    GTEST_SKIP() << "screenshots need the Qt back end";
#endif
    const std::string db = Dir() + "/demo.db";
    const std::string png = Dir() + "/main.png";
    // --dump beside --screenshot also writes the captured window, grid rows included.
    Result r =
        RunHost(Env(), "--database '" + db + "' --demo --screenshot '" + png + "' --click b_executa --dump");
    ASSERT_EQ(r.code, 0) << r.out;
    std::ifstream in(png, std::ios::binary);
    std::string signature(8, '\0');
    in.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
    EXPECT_NE(r.out.find("| [ ] |"), std::string::npos) << r.out;

    // A control the window does not have fails the run and leaves no picture.
    const std::string bad = Dir() + "/bad.png";
    r = RunHost(Env(), "--database '" + db + "' --screenshot '" + bad + "' --click b_naoexiste");
    EXPECT_NE(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("b_naoexiste"), std::string::npos) << r.out;
    EXPECT_FALSE(std::filesystem::exists(bad));
}

TEST_F(HostRun, BadCommandLinesAreRefused) {
    for (const char* args : {"--bogus", "--language 9", "--company x", "--database", "--click b_executa"}) {
        Result r = RunHost(Env(), args);
        EXPECT_EQ(r.code, 2) << args << "\n" << r.out;
        EXPECT_NE(r.out.find("uso: notas-host"), std::string::npos) << args;
    }
}

TEST(HostOptions, SessionRowsInTheirOrder) {
    host::Options o = host::ParseOptions({"--language", "2", "--company", "3", "--user", "maria"});
    auto rows = host::SessionRows(o, "/x/db");
    ASSERT_EQ(rows.size(), 4u);
    const std::pair<const char*, const char*> expected[] = {{"*BDE*LANGUAGE", "2"},
                                                            {"*BDE*DEFAULT COMPANY", "3"},
                                                            {"*BDE*USER NAME", "MARIA"},
                                                            {"*BDE*SERVER NAME", "/x/db"}};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name, expected[i].first);
        EXPECT_EQ(rows[i].value, expected[i].second);
        EXPECT_EQ(rows[i].order, static_cast<int>(i) + 1);
    }
    EXPECT_FALSE(host::ParseOptions({"--modeless"}).modal);
}

} // namespace
