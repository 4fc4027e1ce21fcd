#include "host/Options.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "host/Script.h"
#include "hostdb/HostDatabase.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace host {

namespace {

// Digits only: "1e3", "2x", "0x10", "+1" and " 1" are refused, not read as a number's beginning.
int Number(const std::string& option, const std::string& value, int min, int max) {
    int n = 0;
    const char* end = value.data() + value.size();
    const auto [stop, ec] = std::from_chars(value.data(), end, n);
    if (value.empty() || ec != std::errc() || stop != end || n < min || n > max)
        throw std::invalid_argument(option + " expects a number from " + std::to_string(min) + " to " +
                                    std::to_string(max) + ", not \"" + value + "\"");
    return n;
}

} // namespace

std::string Usage() {
    const DefaultPaths d = Defaults();
    return "usage: notas-host [options]\n"
           "  --database FILE      the host database; without it:\n"
           "                       " +
           d.database +
           (d.checkout ? " (the checkout's demo database, made by scripts/run)"
                       : " (created with demo data on first use)") +
           "\n"
           "                       (demo/notas-demo.db of the current folder when it exists, else\n"
           "                       $XDG_DATA_HOME/notas/demo.db, ~/.local/share when unset)\n"
           "  --demo               fill a new database with demonstration data\n"
           "  --module FILE        the module library (default: beside this program)\n"
           "  --modal | --modeless how to open the window (default: --modal)\n"
           "  --language N         1 Portuguese, 2 Spanish, 3 English\n"
           "  --company N          the session's company (DEFAULT COMPANY); one of the database's\n"
           "  --user NAME          the session's database user\n"
           "  --dump               write the windows shown as text\n"
           "  --screenshot FILE    save the window as a PNG\n"
           "  --screenshot-each DIR  save each window shown as a PNG in DIR\n"
           "  --set NAME=VALUE     fill the control NAME of the current window (repeatable); on a serial\n"
           "                       packet component, VALUE arrives as one line from the port; on a radio\n"
           "                       group, VALUE is an item's caption or stored value; on a date picker,\n"
           "                       a date dd/mm/yyyy, on a time picker, a time hh:mm\n"
           "  --press NAME=KEY     press the key (Enter, Tab, Esc, Delete, F1 to F12) in the control NAME\n"
           "                       (repeatable)\n"
           "  --click NAME         click the control, menu item or tab NAME of the current window "
           "(repeatable)\n"
           "  --locate DATASET:COLUMN=VALUE  make the dataset's row where the column holds the value "
           "current,\n"
           "                       as choosing it in its grid (repeatable)\n"
           "  --answer ANSWER      answer the next message or print dialog: ok, cancel, yes, no, ... "
           "(repeatable)\n"
           "  --file PATH          answer the next file or folder dialog (repeatable)\n"
           "  (--set, --press, --click, --locate, --answer and --file run in the order given, with --dump,\n"
           "  --screenshot or --screenshot-each)\n"
           "  --pdf DIR            with --dump: every report the module prints or previews is also written\n"
           "                       into DIR as a PDF (relatorio-1.pdf, ...)\n"
           "  --invoicing-date D   the invoicing window's date (dd/mm/yyyy): the manager's load lists go "
           "out\n"
           "                       only on it, when the company opened it\n"
           "  --form CLASS         open the module's window CLASS in place of the main window; an unknown\n"
           "                       class is refused with the classes there are\n"
           "  --form list          print the module's window classes, one a line (no display needed)\n"
           "settings (the database role password): " +
           d.settings +
           "\n"
           "  ($NOTAS_CONFIG when set; else demo/notas.ini beside the checkout's demo database; else\n"
           "  $XDG_CONFIG_HOME/notas/notas.ini, ~/.config when unset)\n";
}

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size())
                throw std::invalid_argument(a + " expects a value");
            return args[++i];
        };
        if (a == "--database")
            o.database = value();
        else if (a == "--demo")
            o.demo = true;
        else if (a == "--module")
            o.module = value();
        else if (a == "--modal")
            o.modal = true;
        else if (a == "--modeless")
            o.modal = false;
        else if (a == "--language")
            o.language = Number(a, value(), 1, 3);
        else if (a == "--company") {
            o.company = Number(a, value(), 0, 9999);
            o.companyGiven = true;
        } else if (a == "--user")
            o.user = value();
        else if (a == "--dump")
            o.dump = true;
        else if (a == "--screenshot")
            o.screenshot = value();
        else if (a == "--screenshot-each")
            o.screenshotEach = value();
        else if (a == "--set" || a == "--press" || a == "--click" || a == "--locate" || a == "--answer" ||
                 a == "--file")
            o.walk.push_back(WalkLine(a, value()));
        else if (a == "--form") {
            o.form = value();
            o.listForms = o.form == "list";
            if (o.listForms)
                o.form.clear();
        } else if (a == "--pdf")
            o.pdf = value();
        else if (a == "--invoicing-date") {
            o.invoicingDate = value();
            rtl::TDateTime data = 0;
            if (!rtl::TryStrToDate(o.invoicingDate, data))
                throw std::invalid_argument("--invoicing-date expects a date dd/mm/yyyy");
        } else if (a == "--help" || a == "-h")
            o.help = true;
        else
            throw std::invalid_argument("unknown option " + a);
    }
    if (o.user.empty())
        throw std::invalid_argument("--user expects a name");
    if (!o.pdf.empty() && !o.dump)
        throw std::invalid_argument("--pdf needs --dump");
    if (!o.walk.empty() && o.screenshot.empty() && o.screenshotEach.empty() && !o.dump)
        throw std::invalid_argument("--set, --press, --click, --locate, --answer and --file need --dump, "
                                    "--screenshot or --screenshot-each");
    return o;
}

std::vector<SessionRow> SessionRows(const Options& o, const std::string& databasePath) {
    std::vector<SessionRow> rows = {{"*BDE*LANGUAGE", 1, std::to_string(o.language)},
                                    {"*BDE*DEFAULT COMPANY", 2, std::to_string(o.company)},
                                    {"*BDE*USER NAME", 3, rtl::UpperCase(o.user)},
                                    {"*BDE*SERVER NAME", 4, databasePath}};
    // The window choice travels like the language: a session row the module reads at DBSync.
    if (!o.form.empty())
        rows.push_back({"*BDE*FORM", static_cast<int>(rows.size()) + 1, o.form});
    if (!o.invoicingDate.empty())
        rows.push_back({"*BDE*INVOICING DATE", static_cast<int>(rows.size()) + 1, o.invoicingDate});
    return rows;
}

DefaultPaths Defaults() {
    DefaultPaths d;
    std::error_code ec;
    if (std::filesystem::is_regular_file(kCheckoutDemo, ec)) {
        d.database = kCheckoutDemo;
        d.checkout = true;
    } else {
        std::string base = rtl::GetEnvironmentVariable("XDG_DATA_HOME");
        if (base.empty()) {
            const std::string home = rtl::GetEnvironmentVariable("HOME");
            base = (home.empty() ? std::string(".") : home) + "/.local/share";
        }
        d.database = base + "/notas/demo.db";
    }
    if (!rtl::GetEnvironmentVariable("NOTAS_CONFIG").empty() || !d.checkout)
        d.settings = hostdb::SettingsPath();
    else
        d.settings = kCheckoutSettings;
    return d;
}

} // namespace host
