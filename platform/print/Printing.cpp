/*
 * Turns prepared pages or existing files into either a new file in the PDF device's folder or a
 * job for the spooler's program. The print functions branch on IsPdfDevice: one side reserves a
 * name through NewPdfFile and fills that file, the other goes through Spool, which starts the
 * program and waits for its exit status. Forms, the default form, the folder, the spool command
 * and the name counter live in one shared State behind a mutex, so a setting applies to later
 * prints in the whole process.
 */
#include "platform/print/Printing.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/report/PdfCanvas.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/PrivateFolder.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"

extern char** environ;

namespace print {

namespace fs = std::filesystem;

namespace {

struct State {
    // Guards the fields below. It is not recursive, so code that holds it must not call FindForm,
    // DefaultForm, PdfFolder or another function here that locks it; SetDefaultForm therefore
    // checks the form before it locks.
    std::mutex mutex;
    std::map<std::string, TPaperForm> forms;
    std::string defaultForm;
    std::string pdfFolder;
    std::vector<std::string> spool{"lp"};
    unsigned counter = 0;
};

State& Shared() {
    static State s;
    return s;
}

std::string WithDelimiter(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// A printer name reaches the spooler as one argument: nothing that could read as an option or a path.
void CheckPrinterName(const std::string& name) {
    bool ok = !name.empty() && name.front() != '-' && name.front() != ' ';
    // Bytes from 0x80 up pass, so accented UTF-8 names are accepted; read as signed char they
    // would be negative and fail the test against the blank.
    for (unsigned char c : name)
        ok = ok && c >= ' ' && c != 0x7f && c != '/' && c != '#';
    if (!ok)
        throw rtl::Exception(rtl::Format(texts::kBadPrinter, name.c_str()));
}

// A new, empty file of the PDF device with a name no other print has.
std::string NewPdfFile(const std::string& title, const std::string& extension = ".pdf") {
    const std::string folder = PdfFolder();
    std::string base = title.empty() ? std::string("Relatorio") : title;
    for (char& c : base)
        if (c == '/' || static_cast<unsigned char>(c) < ' ')
            c = '_';
    // A new number is drawn on each attempt, so a name already taken leads to another one. An
    // error other than EEXIST ends the loop at once, since another name would not help.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        unsigned n = 0;
        {
            std::lock_guard lock(Shared().mutex);
            n = ++Shared().counter;
        }
        const std::string path = folder + base + "-" + rtl::FormatDateTime("yyyymmddhhnnss", rtl::Now()) +
                                 "-" + std::to_string(::getpid()) + "-" + std::to_string(n) + extension;
        const int fd = rtl::CreateNewFile(path);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST)
            break;
    }
    throw rtl::Exception(rtl::Format(report::texts::kCannotWrite, (folder + base).c_str()));
}

// The job's own form, else the printers' stored default.
std::optional<TPaperForm> FormOf(const TPrintJob& job) {
    return FindForm(job.Form.empty() ? DefaultForm() : job.Form);
}

// Copies are laid out as whole sets: two pages in three copies come out as 1, 2, 1, 2, 1, 2. Zero
// or negative Copies count as one. A form changes just the page's width and height; the items on
// it are not scaled or moved.
report::TPreparedReport Arranged(const report::TPreparedReport& pages, const TPrintJob& job) {
    report::TPreparedReport out;
    out.Title = pages.Title;
    const int copies = std::max(1, job.Copies);
    for (int c = 0; c < copies; ++c)
        out.Pages.insert(out.Pages.end(), pages.Pages.begin(), pages.Pages.end());
    if (const auto form = FormOf(job))
        for (auto& p : out.Pages) {
            p.Width = report::MmToUnits(form->WidthCm * 10.0);
            p.Height = report::MmToUnits(form->HeightCm * 10.0);
        }
    return out;
}

void Spool(const std::string& file, const TPrintJob& job) {
    CheckPrinterName(job.Printer);
    std::vector<std::string> argv;
    {
        std::lock_guard lock(Shared().mutex);
        argv = Shared().spool;
    }
    argv.push_back("-d");
    argv.push_back(job.Printer);
    argv.push_back("-n");
    argv.push_back(std::to_string(std::max(1, job.Copies)));
    if (const auto form = FormOf(job)) {
        argv.push_back("-o");
        // The form's centimetres go out as whole millimetres: 21 by 30 gives
        // media=Custom.210x300mm.
        argv.push_back("media=Custom." + std::to_string(form->WidthCm * 10) + "x" +
                       std::to_string(form->HeightCm * 10) + "mm");
    }
    // An absolute path begins with a slash, so a file name that starts with a dash cannot be taken
    // for an option.
    argv.push_back(fs::absolute(file).string());
    // These pointers lead into the strings of argv, so argv must not grow or change from here
    // until the program has started. The null pointer ends the list, as posix_spawnp requires.
    std::vector<char*> args;
    for (auto& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    // Stays -1 when the program cannot be started, which does not read as a normal exit, so that
    // case raises just as a non-zero exit code does.
    int status = -1;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) == 0)
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        throw rtl::Exception(rtl::Format(texts::kSpoolFailed, job.Printer.c_str()));
}

} // namespace

void SetCustomForm(const std::string& name, int widthCm, int heightCm) {
    if (widthCm < 1 || heightCm < 1)
        throw rtl::Exception(rtl::Format(texts::kBadForm, name.c_str()));
    std::lock_guard lock(Shared().mutex);
    Shared().forms[name] = TPaperForm{name, widthCm, heightCm};
}

std::optional<TPaperForm> FindForm(const std::string& name) {
    std::lock_guard lock(Shared().mutex);
    auto it = Shared().forms.find(name);
    if (it == Shared().forms.end())
        return std::nullopt;
    return it->second;
}

void SetDefaultForm(const std::string& name) {
    if (!name.empty() && !FindForm(name))
        throw rtl::Exception(rtl::Format(texts::kUnknownForm, name.c_str()));
    std::lock_guard lock(Shared().mutex);
    Shared().defaultForm = name;
}

std::string DefaultForm() {
    std::lock_guard lock(Shared().mutex);
    return Shared().defaultForm;
}

void SetPdfFolder(const std::string& folder) {
    std::lock_guard lock(Shared().mutex);
    Shared().pdfFolder = WithDelimiter(folder);
}

std::string PdfFolder() {
    std::string folder;
    {
        std::lock_guard lock(Shared().mutex);
        folder = Shared().pdfFolder;
    }
    if (folder.empty()) {
        // NOTAS_PDF names a folder of the user's for the device's files (they then outlive the session).
        const char* env = std::getenv("NOTAS_PDF");
        std::error_code ec;
        if (env && *env && fs::is_directory(env, ec) && !fs::is_symlink(env, ec))
            return WithDelimiter(env);
    }
    return folder.empty() ? rtl::PrivateTempFolder() : folder;
}

bool IsPdfDevice(const std::string& printer) {
    const std::string p = rtl::Trim(printer);
    return p.empty() || p == kPdfDevice;
}

std::string CopyCaption(int copy) {
    return std::to_string(copy) + "a. Via";
}

void SetSpoolCommand(std::vector<std::string> command) {
    std::lock_guard lock(Shared().mutex);
    // An empty command goes back to lp; otherwise Spool would take its own first argument, -d, for
    // the program's name.
    Shared().spool = command.empty() ? std::vector<std::string>{"lp"} : std::move(command);
}

TPrintResult PrintReport(const report::TPreparedReport& pages, const TPrintJob& job) {
    const report::TPreparedReport arranged = Arranged(pages, job);
    if (IsPdfDevice(job.Printer)) {
        const std::string path = NewPdfFile(job.Title.empty() ? pages.Title : job.Title);
        report::SaveToPdf(arranged, path);
        return {path};
    }
    // The copies are the spooler's: one set of pages goes to it.
    const std::string temp = NewPdfFile("Impressao");
    // Set up before the file is written, so the temporary file also goes when SaveToPdf or Spool
    // raises. Spool returns after the program has ended, so the file stays for as long as that
    // runs.
    rtl::ScopeExit remove([&] {
        std::error_code ec;
        fs::remove(temp, ec);
    });
    // One copy here, because Spool passes the count with -n: three copies laid out in the file as
    // well would print nine.
    report::SaveToPdf(Arranged(pages, TPrintJob{job.Printer, 1, job.Form, job.Title}), temp);
    Spool(temp, job);
    return {};
}

TPrintResult PrintPdfFile(const std::string& file, const TPrintJob& job) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        throw rtl::Exception(rtl::Format(texts::kNoFile, file.c_str()));
    if (!IsPdfDevice(job.Printer)) {
        Spool(file, job);
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string path = NewPdfFile(job.Title.empty() ? fs::path(file).stem().string() : job.Title);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes.str();
    if (!out)
        throw rtl::Exception(rtl::Format(report::texts::kCannotWrite, path.c_str()));
    return {path};
}

TPrintResult PrintDocumentFile(const std::string& file, const TPrintJob& job) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        throw rtl::Exception(rtl::Format(texts::kNoFile, file.c_str()));
    if (!IsPdfDevice(job.Printer)) {
        Spool(file, job);
        return {};
    }
    const fs::path source(file);
    const std::string path =
        NewPdfFile(job.Title.empty() ? source.stem().string() : job.Title, source.extension().string());
    // NewPdfFile has already created the empty target, so without overwrite_existing the copy
    // would fail.
    fs::copy_file(source, path, fs::copy_options::overwrite_existing, ec);
    if (ec)
        throw rtl::Exception(rtl::Format(report::texts::kCannotWrite, path.c_str()));
    return {path};
}

int QueuedJobs(const std::string& printer) {
    if (IsPdfDevice(printer))
        return 0;
    try {
        CheckPrinterName(printer);
    } catch (const rtl::Exception&) {
        return 0;
    }
    int fds[2];
    if (::pipe(fds) != 0)
        return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<std::string> argv{"lpstat", "-o", printer};
    std::vector<char*> args;
    for (auto& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    const bool started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string out;
    char buffer[512];
    // read reports the end with 0 once no write end is open, which is why this process closed its
    // own copy first; otherwise the loop would hang. It is skipped when nothing was started.
    for (ssize_t n; started && (n = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    int status = -1;
    // The wait comes after the reading: in the reverse order a listing larger than the pipe's
    // buffer would block the program, and this wait with it.
    if (started)
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        return 0;
    int jobs = 0;
    // lpstat -o prints one line per job, so the line ends are counted.
    for (char c : out)
        jobs += c == '\n';
    return jobs;
}

} // namespace print
