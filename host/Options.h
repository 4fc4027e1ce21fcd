#pragma once
// The command line of notas-host.
#include <optional>
#include <string>
#include <vector>

namespace host {

struct Options {
    std::string database; // the host database file; empty: the demo database
    bool demo = false;    // fill a new database with demonstration data
    std::string module;   // the module library; empty: beside the host executable
    bool modal = true;    // Ex_F_NotasEntrada's flag
    int language = 1;     // 1 Portuguese, 2 Spanish, 3 English
    int company = 1;      // "DEFAULT COMPANY"
    std::string user = "NOTAS";
    bool dump = false;             // print the windows the module shows as text
    std::string screenshot;        // render the window to a PNG (needs the real-window back end)
    std::vector<std::string> walk; // --set, --click and --answer as walk lines, in their order
    std::string screenshotEach;    // a folder: one PNG per window shown
    std::string form;              // a window of the module by class name in place of the main window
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

// The demo database's default place: $XDG_DATA_HOME/notas/demo.db (~/.local/share when unset).
std::string DefaultDemoPath();

} // namespace host
