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

#include "host/DatabaseWatch.h"
#include "host/Display.h"
#include "host/Options.h"
#include "host/QtBackendSelect.h"
#include "host/Script.h"
#include "hostdb/Demo.h"
#include "hostdb/HostDatabase.h"
#include "platform/rtl/PrivateFolder.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/startup/PlatformStartUp.h"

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
            throw std::runtime_error(std::string("cannot load the module: ") + ::dlerror());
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
            throw std::runtime_error(std::string("the module does not export ") + name);
        return reinterpret_cast<F>(p);
    }
    void* handle_ = nullptr;
};

// The host database: the demo one (or --demo's) created whole on first use, any other one must exist.
std::unique_ptr<db::driver::Connection> OpenDatabase(const host::Options& o, const std::string& path) {
    hostdb::HostOptions ho;
    ho.path = path;
    ho.user = o.user;
    ho.create = false;
    const bool missing = !std::filesystem::exists(std::filesystem::symlink_status(path));
    if (missing && (o.demo || o.database.empty())) {
        if (!std::filesystem::path(path).parent_path().empty())
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        return hostdb::CreateDemoDatabase(ho);
    }
    if (missing)
        return hostdb::OpenHostDatabase(ho); // says it is not there
    // The installation's role password lives in the settings file; a new installation gets one.
    hostdb::EnsureSettingsFile(hostdb::SettingsPath());
    return hostdb::OpenHostDatabase(ho);
}

// --company names a company of the database; otherwise the run is refused with the companies there are.
void CheckCompany(db::driver::Connection& conn, int company) {
    auto q =
        conn.Prepare("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM DURNA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA");
    std::string there;
    while (q->Step()) {
        if (q->Value(0).AsInteger(-1) == company)
            return;
        there += (there.empty() ? "" : ", ") + q->Value(0).AsString() + " " + q->Value(1).AsString();
    }
    throw std::runtime_error("--company " + std::to_string(company) + ": no such company in the database; " +
                             (there.empty() ? std::string("it has none") : "its companies: " + there));
}

int Run(const host::Options& o, int& argc, char** argv) {
    // Real windows need a display that answers; found out before anything is created.
    if (!o.listForms && o.screenshot.empty() && o.screenshotEach.empty() && !o.dump)
        if (const std::string problem = host::DisplayProblem(); !problem.empty())
            throw std::runtime_error(problem + ": without a display there are no windows; use --dump (text) "
                                               "or --screenshot FILE (a PNG picture)");
    std::string path = o.database;
    if (path.empty()) {
        const host::DefaultPaths defaults = host::Defaults();
        path = defaults.database;
        // The checkout's demo database goes with the settings scripts/run made beside it.
        if (defaults.checkout && rtl::GetEnvironmentVariable("NOTAS_CONFIG").empty())
            ::setenv("NOTAS_CONFIG", std::filesystem::absolute(defaults.settings).c_str(), 1);
    }
    auto conn = OpenDatabase(o, path);
    if (o.companyGiven)
        CheckCompany(*conn, o.company);

    // The host's own connection: its company, as the ERP sets it at log-on. These are its first writes:
    // a file it cannot write says so by name.
    try {
        conn->Execute("BEGIN DURNA.SET_NLS_PARAMETERS; END;");
        conn->Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(:empresa); END;", {{"empresa", o.company}});
        conn->Execute("delete DURNA.DURNA_SESSION where name like '*BDE*%'");
        for (const auto& row : host::SessionRows(o, path))
            conn->Execute("insert into DURNA.DURNA_SESSION (name, n_value, c_value) values (:n, :o, :v)",
                          {{"n", row.name}, {"o", row.order}, {"v", row.value}});
    } catch (const std::exception& e) {
        hostdb::RaiseFileError(path, e, conn.get());
        throw;
    }

    // The module writes what it shows into a file of ours, which we print once it is unloaded.
    // --form list opens no window: the module's text back end, and the names in a file of ours.
    std::string dumpFile, listFile;
    if (o.listForms) {
        listFile = rtl::PrivateTempFolder() + "forms.txt";
        std::filesystem::remove(listFile);
        ::setenv("NOTAS_UI_LIST", listFile.c_str(), 1);
    }
    if (o.dump || o.listForms) {
        dumpFile = rtl::PrivateTempFolder() + "dump.txt";
        std::filesystem::remove(dumpFile);
        ::setenv("NOTAS_UI", "dump", 1);
        ::setenv("NOTAS_UI_DUMP", dumpFile.c_str(), 1);
        if (!o.pdf.empty()) {
            std::filesystem::create_directories(o.pdf);
            ::setenv("NOTAS_UI_PDF", o.pdf.c_str(), 1);
        }
    }
    // Real windows when asked for a screenshot or without --dump; --dump stays the module's text.
    // The walk's file, and the one the module writes its failures to: a walk's, or a window asked for by
    // --form that it does not have.
    std::unique_ptr<host::WalkFiles> walk;
    if (!o.walk.empty() || !o.form.empty())
        walk = std::make_unique<host::WalkFiles>(o.walk);
    std::unique_ptr<host::UiSelection> ui;
    if (!o.listForms && (!o.screenshot.empty() || !o.screenshotEach.empty() || !o.dump))
        ui = std::make_unique<host::UiSelection>(
            argc, argv, host::UiChoice{o.screenshot, o.dump, o.walk, o.screenshotEach});

    int status = 0;
    {
        Module module(o.module.empty() ? ExecutableDir() + "/libnotasentrada.so" : o.module);
        module.DBSync(0, reinterpret_cast<intptr_t>(conn->Handle()), 0);
        module.Ex_F_NotasEntrada(0, o.modal);
        if (ui)
            status = ui->Run();
        module.LibExit();
    }
    for (const std::string& file : {dumpFile, listFile}) {
        if (file.empty())
            continue;
        std::ifstream in(file);
        if (in.peek() != std::ifstream::traits_type::eof())
            std::cout << in.rdbuf();
        in.close();
        std::filesystem::remove(file);
    }
    // The module showed the damage in its error window; the run still failed.
    if (const std::string damage = host::DatabaseDamage(); !damage.empty()) {
        std::cerr << "notas-host: the database " << path << " is damaged (" << damage << ")\n";
        return status ? status : 1;
    }
    if (walk) {
        if (const std::string failure = walk->Failure(); !failure.empty()) {
            std::cerr << "notas-host: " << failure;
            return status ? status : 1;
        }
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
    host::WatchDatabaseDamage();
    rtl::ScopeExit clean([] { rtl::RemovePrivateTempFolder(); });
    try {
        startup::StartPlatform();
        return Run(options, argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "notas-host: " << e.what() << "\n";
        return 1;
    } catch (...) {
        std::cerr << "notas-host: unknown error\n";
        return 1;
    }
}
