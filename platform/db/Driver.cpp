#include "platform/db/Driver.h"

#include <cstdio>

namespace db::driver {

namespace {
std::unique_ptr<Driver>& installed() {
    static std::unique_ptr<Driver> driver;
    return driver;
}
} // namespace

std::string ErrorText(int code, const std::string& text) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "ORA-%05d: ", code);
    return buf + text;
}

[[noreturn]] void RaiseApplicationError(int code, const std::string& message) {
    int c = code < 0 ? -code : code;
    throw EngineError(c, ErrorText(c, message));
}

void Statement::BindAt(size_t index, const rtl::Variant& value) {
    const std::vector<std::string>& names = ParamNames();
    if (index >= names.size())
        throw EngineError(0, "parameter " + std::to_string(index + 1) + " not found");
    Bind(names[index], value);
}

void InstallDriver(std::unique_ptr<Driver> driver) {
    installed() = std::move(driver);
}

bool DriverInstalled() {
    return installed() != nullptr;
}

Driver& CurrentDriver() {
    if (!installed())
        throw EngineError(0, "no database driver installed");
    return *installed();
}

std::unique_ptr<Connection> Open(const std::string& database, const OpenOptions& options) {
    return CurrentDriver().Open(database, options);
}

std::unique_ptr<Connection> Adopt(NativeHandle handle) {
    return CurrentDriver().Adopt(handle);
}

std::string CheckCondition(const std::string& condition, const std::vector<ConditionColumn>& columns) {
    return CurrentDriver().CheckCondition(condition, columns);
}

} // namespace db::driver
