#pragma once
// Which user-interface back end the module gets from its host: real windows when a display is there,
// the same windows rendered off screen for --screenshot, the module's text dump for --dump.
#include <memory>
#include <string>
#include <vector>

namespace host {

struct UiChoice {
    std::string screenshot;        // --screenshot FILE
    bool dump = false;             // --dump
    std::vector<std::string> walk; // --set, --click and --answer as walk lines, in order
    std::string screenshotEach;    // --screenshot-each DIR
};

// Made before the module is loaded (the module's back end joins the host's Qt application at load) and
// destroyed after it is unloaded. Raises std::runtime_error when the choice cannot be served: a screenshot
// without the Qt back end, or windows without a display.
class UiSelection {
public:
    UiSelection(int& argc, char** argv, UiChoice choice);
    ~UiSelection();
    UiSelection(const UiSelection&) = delete;
    UiSelection& operator=(const UiSelection&) = delete;

    // After Ex_F_NotasEntrada: a modeless window runs until it is closed, a capture finishes. Answers the
    // exit status (non-zero when the screenshot could not be made).
    int Run();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace host
