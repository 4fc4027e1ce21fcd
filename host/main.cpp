// notas-host: plays the ERP host. Opens (or creates) the host database, leaves the session parameters
// for the module, loads it, hands it the connection, opens its window and unloads it again.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/Options.h"
#include "host/QtBackendSelect.h"
#include "hostdb/Demo.h"
#include "hostdb/HostDatabase.h"
#include "platform/rtl/SysUtils.h"

namespace {

using DBSyncFn = void (*)(intptr_t, intptr_t, intptr_t);
using ExFn = void (*)(intptr_t, bool);
using LibExitFn = void (*)();

std::string ExecutableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

// The module, loaded for the scope and unloaded at its end.
class Module {
public:
    explicit Module(const std::string& path) {
        handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_)
            throw std::runtime_error(std::string("não foi possível carregar o módulo: ") + ::dlerror());
        DBSync = Symbol<DBSyncFn>("DBSync");
        Ex_F_NotasEntrada = Symbol<ExFn>("Ex_F_NotasEntrada");
        LibExit = Symbol<LibExitFn>("LibExit");
    }
    ~Module() {
        if (handle_)
            ::dlclose(handle_);
    }
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    DBSyncFn DBSync = nullptr;
    ExFn Ex_F_NotasEntrada = nullptr;
    LibExitFn LibExit = nullptr;

private:
    template <class F> F Symbol(const char* name) {
        void* p = ::dlsym(handle_, name);
        if (!p)
            throw std::runtime_error(std::string("o módulo não exporta ") + name);
        return reinterpret_cast<F>(p);
    }
    void* handle_ = nullptr;
};

int Run(const host::Options& o, int& argc, char** argv) {
    const bool defaultDatabase = o.database.empty();
    const std::string path = defaultDatabase ? host::DefaultDemoPath() : o.database;
    const bool isNew = !std::filesystem::exists(path);
    if (isNew && !std::filesystem::path(path).parent_path().empty())
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());

    // The installation's role password lives in the settings file; a new installation gets one.
    hostdb::EnsureSettingsFile(hostdb::SettingsPath());

    hostdb::HostOptions ho;
    ho.path = path;
    ho.user = o.user;
    auto conn = hostdb::OpenHostDatabase(ho);
    if (isNew && (o.demo || defaultDatabase))
        hostdb::FillDemo(*conn);

    // The host's own connection: its company, as the ERP sets it at log-on.
    conn->Execute("BEGIN DURNA.SET_NLS_PARAMETERS; END;");
    conn->Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(:empresa); END;", {{"empresa", o.company}});
    conn->Execute("delete DURNA.DURNA_SESSION where name like '*BDE*%'");
    for (const auto& row : host::SessionRows(o, path))
        conn->Execute("insert into DURNA.DURNA_SESSION (name, n_value, c_value) values (:n, :o, :v)",
                      {{"n", row.name}, {"o", row.order}, {"v", row.value}});

    // The module writes what it shows into a file of ours, which we print once it is unloaded.
    std::string dumpFile;
    if (o.dump) {
        dumpFile =
            (std::filesystem::temp_directory_path() / ("notas-host-" + std::to_string(::getpid()) + ".txt"))
                .string();
        std::filesystem::remove(dumpFile);
        ::setenv("NOTAS_UI", "dump", 1);
        ::setenv("NOTAS_UI_DUMP", dumpFile.c_str(), 1);
    }
    // Real windows when asked for a screenshot or when a display is there; --dump stays the module's text.
    const bool display = !rtl::GetEnvironmentVariable("DISPLAY").empty() ||
                         !rtl::GetEnvironmentVariable("WAYLAND_DISPLAY").empty();
    std::unique_ptr<host::UiSelection> ui;
    if (!o.screenshot.empty() || (display && !o.dump))
        ui = std::make_unique<host::UiSelection>(argc, argv, host::UiChoice{o.screenshot, o.dump, o.click});

    int status = 0;
    {
        Module module(o.module.empty() ? ExecutableDir() + "/libnotasentrada.so" : o.module);
        module.DBSync(0, reinterpret_cast<intptr_t>(conn->Handle()), 0);
        module.Ex_F_NotasEntrada(0, o.modal);
        if (ui)
            status = ui->Run();
        module.LibExit();
    }
    if (!dumpFile.empty()) {
        std::ifstream in(dumpFile);
        std::cout << in.rdbuf();
        in.close();
        std::filesystem::remove(dumpFile);
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    host::Options options;
    try {
        options = host::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::cerr << "notas-host: " << e.what() << "\n" << host::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << host::Usage();
        return 0;
    }
    try {
        return Run(options, argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "notas-host: " << e.what() << "\n";
        return 1;
    }
}
