#pragma once
// The system's printers by name. The list is what the back end reports; without one (headless) it is the
// list a test or the host scripted, empty by default.
#include <string>
#include <vector>

namespace vcl {

class TPrinter {
public:
    const std::vector<std::string>& Printers() const { return printers_; }
    void SetPrinters(std::vector<std::string> names) { printers_ = std::move(names); }

private:
    std::vector<std::string> printers_;
};

TPrinter* Printer();

} // namespace vcl
