#pragma once
// A form as text: the control tree (class, name, Enabled, Visible, caption or text, Checked, grid rows),
// then the form's other components (menus with their items, timers, …). Window tests compare it with a
// file under tests/<folder>/expected/.
#include <string>

#include "platform/vcl/Controls.h"

namespace vcl {

std::string DumpForm(const TWinControl& form);
// One component and what it holds, indented by `depth`.
std::string DumpComponent(const TVclComponent& c, int depth = 0);

struct TDumpMatch {
    bool Ok = false;
    std::string Message; // the difference, or why the file could not be read
};

// Compares a dump with the expected file. With NOTAS_REBASELINE=1 in the environment the file is written
// instead (scripts/rebaseline), so an intended change is one command.
TDumpMatch MatchDump(const std::string& actual, const std::string& expectedFile);

} // namespace vcl
