#include "host/Script.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/rtl/PrivateFolder.h"

namespace host {

std::string WalkLine(const std::string& option, const std::string& value) {
    if (value.empty() || value.find('\n') != std::string::npos)
        throw std::invalid_argument(option + " expects a name");
    if (option == "--set") {
        const size_t eq = value.find('=');
        if (eq == 0 || eq == std::string::npos)
            throw std::invalid_argument("--set expects NAME=VALUE, not \"" + value + "\"");
        return "set " + value;
    }
    if (option == "--press") {
        const size_t eq = value.find('=');
        if (eq == 0 || eq == std::string::npos)
            throw std::invalid_argument("--press expects NAME=KEY, not \"" + value + "\"");
        return "press " + value;
    }
    if (option == "--click")
        return "click " + value;
    if (option == "--locate") {
        const size_t colon = value.find(':');
        const size_t eq = value.find('=', colon == std::string::npos ? 0 : colon);
        if (colon == 0 || colon == std::string::npos || eq == std::string::npos || eq == colon + 1)
            throw std::invalid_argument("--locate expects DATASET:COLUMN=VALUE, not \"" + value + "\"");
        return "locate " + value;
    }
    if (option == "--file")
        return "file " + value;
    return "answer " + value;
}

WalkFiles::WalkFiles(const std::vector<std::string>& lines) {
    // In the private folder: a predictable name in the shared one could be a link planted there.
    const std::string folder = rtl::PrivateTempFolder();
    walk_ = folder + "walk";
    failure_ = folder + "fail";
    std::filesystem::remove(failure_);
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    rtl::WriteNewFile(walk_, text);
    ::setenv("NOTAS_UI_WALK", walk_.c_str(), 1);
    ::setenv("NOTAS_UI_FAIL", failure_.c_str(), 1);
}

WalkFiles::~WalkFiles() {
    ::unsetenv("NOTAS_UI_WALK");
    ::unsetenv("NOTAS_UI_FAIL");
    std::error_code ec;
    std::filesystem::remove(walk_, ec);
    std::filesystem::remove(failure_, ec);
}

std::string WalkFiles::Failure() const {
    std::ifstream in(failure_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace host
