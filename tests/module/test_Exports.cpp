// The built module library: exactly three exported routines, and a load, use and unload cycle.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/HostDbFixture.h"

namespace {

const std::string kModule = std::string(NOTAS_BINARY_DIR) + "/host/libnotasentrada.so";

std::string Output(const std::string& command) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p)
        return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    ::pclose(p);
    return out;
}

TEST(ModuleLibrary, ExportsExactlyTheThreeRoutines) {
    std::istringstream lines(Output("nm -D --defined-only '" + kModule + "'"));
    std::set<std::string> symbols;
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string address, type, name;
        if (words >> address >> type >> name)
            symbols.insert(name);
    }
    EXPECT_EQ(symbols, (std::set<std::string>{"DBSync", "Ex_F_NotasEntrada", "LibExit"}));
}

class ModuleLoad : public HostDbFixture {};

// Loads the module, synchronises it, opens the window once (the UI back end of NOTAS_UI answers it) and
// unloads it; answers what the back end wrote.
std::string LoadUseAndUnload(db::driver::Connection& db, const std::string& dump) {
    ::setenv("NOTAS_UI", "dump", 1);
    ::setenv("NOTAS_UI_DUMP", dump.c_str(), 1);
    db.Execute("INSERT INTO DURNA.DURNA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('*BDE*LANGUAGE', 1, '2')");
    void* lib = ::dlopen(kModule.c_str(), RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(lib, nullptr) << ::dlerror();
    if (!lib)
        return {};
    auto dbsync = reinterpret_cast<void (*)(intptr_t, intptr_t, intptr_t)>(::dlsym(lib, "DBSync"));
    auto abre = reinterpret_cast<void (*)(intptr_t, bool)>(::dlsym(lib, "Ex_F_NotasEntrada"));
    auto sai = reinterpret_cast<void (*)()>(::dlsym(lib, "LibExit"));
    EXPECT_TRUE(dbsync && abre && sai);
    if (dbsync && abre && sai) {
        dbsync(0, reinterpret_cast<intptr_t>(db.Handle()), 0);
        abre(0, true);
        sai();
    }
    EXPECT_EQ(::dlclose(lib), 0);
    ::unsetenv("NOTAS_UI");
    ::unsetenv("NOTAS_UI_DUMP");
    std::stringstream shown;
    shown << std::ifstream(dump).rdbuf();
    return shown.str();
}

TEST_F(ModuleLoad, LoadsAdoptsTheConnectionAndUnloadsTwice) {
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        const std::string shown = LoadUseAndUnload(Db(), Dir() + "/dump" + std::to_string(vez) + ".txt");
        EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.DURNA_SESSION").AsInteger(0), 0);
        // The module opened its main window on the adopted connection.
        EXPECT_NE(shown.find("TF_NotasEntrada F_NotasEntrada Caption=\"Notas Entrada\""), std::string::npos)
            << shown;
        EXPECT_EQ(shown.find("TF_Erro F_Erro"), std::string::npos) << shown;
    }
}

TEST_F(ModuleLoad, NoExceptionLeavesTheEntryPoints) {
    // No back end for windows and no connection: every routine fails inside, none throws out.
    ::unsetenv("NOTAS_UI");
    void* lib = ::dlopen(kModule.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << ::dlerror();
    auto dbsync = reinterpret_cast<void (*)(intptr_t, intptr_t, intptr_t)>(::dlsym(lib, "DBSync"));
    auto abre = reinterpret_cast<void (*)(intptr_t, bool)>(::dlsym(lib, "Ex_F_NotasEntrada"));
    auto sai = reinterpret_cast<void (*)()>(::dlsym(lib, "LibExit"));
    ASSERT_TRUE(dbsync && abre && sai);
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(dbsync(0, 0, 0));
    EXPECT_NO_THROW(abre(0, true));
    EXPECT_NO_THROW(abre(0, false));
    EXPECT_NO_THROW(sai());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("notasentrada: Ex_F_NotasEntrada failed"), std::string::npos) << said;
    EXPECT_EQ(::dlclose(lib), 0);
}

TEST_F(ModuleLoad, UnloadsCleanlyWithAndWithoutHavingStarted) {
    // Loading starts nothing; the first call starts the module, unloading stops it even
    // without LibExit, and a second load starts afresh.
    ::setenv("NOTAS_UI", "dump", 1);
    ::setenv("NOTAS_UI_DUMP", (Dir() + "/dump.txt").c_str(), 1);
    for (bool call : {false, true, true}) {
        void* lib = ::dlopen(kModule.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(lib, nullptr) << ::dlerror();
        auto dbsync = reinterpret_cast<void (*)(intptr_t, intptr_t, intptr_t)>(::dlsym(lib, "DBSync"));
        ASSERT_TRUE(dbsync);
        if (call)
            dbsync(0, reinterpret_cast<intptr_t>(Db().Handle()), 0);
        EXPECT_EQ(::dlclose(lib), 0);
        EXPECT_EQ(::dlopen(kModule.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "still loaded";
    }
    ::unsetenv("NOTAS_UI");
    ::unsetenv("NOTAS_UI_DUMP");
}

} // namespace

// The module's own connections (integrations, attachments) are siblings of the host's handle opened by the
// module's copy of the driver: they get the role check and the host's routines all the same.
TEST_F(ModuleLoad, AnotherCopyOfTheDriverOpensAWorkingSiblingOfTheHostsHandle) {
    void* lib = ::dlopen(NOTAS_DRIVER_COPY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << ::dlerror();
    auto abreIrma =
        reinterpret_cast<int (*)(void*, const char*, const char*)>(::dlsym(lib, "OutraCopiaAbreIrma"));
    ASSERT_NE(abreIrma, nullptr);
    EXPECT_EQ(abreIrma(Db().Handle(), kRolePassword, "DURNA.SET_NLS_PARAMETERS"), 0);
    EXPECT_EQ(abreIrma(Db().Handle(), "OUTRA0SENHA1QUALQUER2ABCDEFG", "DURNA.SET_NLS_PARAMETERS"), 1);
    ::dlclose(lib);
}
