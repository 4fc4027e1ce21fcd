#pragma once
// The command line of notas-host.
#include <optional>
#include <string>
#include <vector>

namespace host {

struct Options {
    std::string database;      // the host database file; empty: the demo database
    bool demo = false;         // fill a new database with demonstration data
    std::string module;        // the module library; empty: beside the host executable
    bool modal = true;         // Ex_F_NotasEntrada's flag
    int language = 1;          // 1 Portuguese, 2 Spanish, 3 English
    int company = 1;           // "DEFAULT COMPANY"
    bool companyGiven = false; // --company given: it must exist in the database
    std::string user = "NOTAS";
    bool dump = false;             // print the windows the module shows as text
    std::string screenshot;        // render the window to a PNG (needs the real-window back end)
    std::vector<std::string> walk; // --set, --click and --answer as walk lines, in their order
    std::string screenshotEach;    // a folder: one PNG per window shown
    std::string form;              // a window of the module by class name in place of the main window
    bool listForms = false;        // --form list: print the window classes, one a line, and open none
    std::string pdf;               // with --dump: a folder where every report printed is also written as PDF
    std::string invoicingDate;     // the invoicing date the invoicing window hands the manager (dd/mm/yyyy)
    bool help = false;
};

// Raises std::invalid_argument with a message for the user on a bad command line.
Options ParseOptions(const std::vector<std::string>& args);
std::string Usage();

// The session rows the host leaves for the module: "*BDE*"-prefixed names in n_value order.
struct SessionRow {
    std::string name;
    int order = 0;
    std::string value;
};
std::vector<SessionRow> SessionRows(const Options& options, const std::string& databasePath);

// What the host opens without --database: the demo database scripts/run makes in a checkout, when the
// current folder holds it, with its settings beside it unless NOTAS_CONFIG names others; otherwise
// $XDG_DATA_HOME/notas/demo.db (~/.local/share when unset), created on first use, and the settings of
// hostdb::SettingsPath().
inline constexpr const char* kCheckoutDemo = "demo/notas-demo.db";
inline constexpr const char* kCheckoutSettings = "demo/notas.ini";
struct DefaultPaths {
    std::string database;
    std::string settings;
    bool checkout = false; // the checkout's demo database
};
DefaultPaths Defaults();

} // namespace host
