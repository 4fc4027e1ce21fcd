#pragma once
// The tester's walk of notas-host (--set, --click, --answer): its steps in command-line order, handed to
// the module's back end in a file of ours, and what the module reported when a step could not be done.
#include <string>
#include <vector>

namespace host {

// The walk's line for an option of the command line ("set NAME=VALUE", "click NAME", "answer RESULT").
// Raises std::invalid_argument when the value does not fit the option.
std::string WalkLine(const std::string& option, const std::string& value);

// Writes the walk where the module's back end reads it (NOTAS_UI_WALK) and names the file the back end
// reports a failed step in (NOTAS_UI_FAIL); both files go with the object.
class WalkFiles {
public:
    explicit WalkFiles(const std::vector<std::string>& lines);
    ~WalkFiles();
    WalkFiles(const WalkFiles&) = delete;
    WalkFiles& operator=(const WalkFiles&) = delete;
    // What the module could not do; empty when the whole walk ran.
    std::string Failure() const;

private:
    std::string walk_;
    std::string failure_;
};

} // namespace host
