// File name and file system routines.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>
#include <thread>

#include "platform/rtl/RtlConsts.h"
#include "platform/rtl/SysUtils.h"

namespace fs = std::filesystem;

namespace rtl {

namespace {

bool isDelim(char c) {
    return c == '/' || c == '\\';
}

// Position just after the last delimiter (0 when none).
size_t nameStart(const std::string& f) {
    size_t p = f.find_last_of("/\\");
    return p == std::string::npos ? 0 : p + 1;
}

} // namespace

std::string ExtractFilePath(const std::string& fileName) {
    return fileName.substr(0, nameStart(fileName));
}

std::string ExtractFileDir(const std::string& fileName) {
    size_t n = nameStart(fileName);
    // Keep the root delimiter: the directory of "/x" is "/".
    if (n > 1)
        --n;
    return fileName.substr(0, n);
}

std::string ExtractFileName(const std::string& fileName) {
    return fileName.substr(nameStart(fileName));
}

std::string ExtractFileExt(const std::string& fileName) {
    size_t start = nameStart(fileName);
    size_t dot = fileName.find_last_of('.');
    if (dot == std::string::npos || dot < start)
        return {};
    return fileName.substr(dot);
}

std::string ChangeFileExt(const std::string& fileName, const std::string& ext) {
    size_t start = nameStart(fileName);
    size_t dot = fileName.find_last_of('.');
    if (dot == std::string::npos || dot < start)
        return fileName + ext;
    return fileName.substr(0, dot) + ext;
}

std::string IncludeTrailingPathDelimiter(const std::string& path) {
    if (!path.empty() && isDelim(path.back()))
        return path;
    return path + PathDelim;
}

std::string ExcludeTrailingPathDelimiter(const std::string& path) {
    std::string r = path;
    while (r.size() > 1 && isDelim(r.back()))
        r.pop_back();
    return r;
}

std::string ExpandFileName(const std::string& fileName) {
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(fileName), ec);
    if (ec)
        return fileName;
    return p.lexically_normal().string();
}

bool FileExists(const std::string& fileName) {
    std::error_code ec;
    return !fileName.empty() && fs::is_regular_file(fs::path(fileName), ec);
}

bool DirectoryExists(const std::string& dir) {
    std::error_code ec;
    return !dir.empty() && fs::is_directory(fs::path(dir), ec);
}

bool ForceDirectories(const std::string& dir) {
    if (dir.empty())
        return false;
    std::error_code ec;
    fs::create_directories(fs::path(ExcludeTrailingPathDelimiter(dir)), ec);
    return DirectoryExists(dir);
}

bool CreateDir(const std::string& dir) {
    std::error_code ec;
    return fs::create_directory(fs::path(dir), ec) && !ec;
}

bool RemoveDir(const std::string& dir) {
    std::error_code ec;
    return DirectoryExists(dir) && fs::remove(fs::path(dir), ec) && !ec;
}

bool DeleteFile(const std::string& fileName) {
    std::error_code ec;
    return FileExists(fileName) && fs::remove(fs::path(fileName), ec) && !ec;
}

bool RenameFile(const std::string& oldName, const std::string& newName) {
    std::error_code ec;
    // Like the platform, an existing target is not replaced.
    if (fs::exists(fs::path(newName), ec))
        return false;
    fs::rename(fs::path(oldName), fs::path(newName), ec);
    return !ec;
}

int64_t FileSize(const std::string& fileName) {
    std::error_code ec;
    auto n = fs::file_size(fs::path(fileName), ec);
    return ec ? -1 : static_cast<int64_t>(n);
}

std::string GetCurrentDir() {
    std::error_code ec;
    auto p = fs::current_path(ec);
    return ec ? std::string() : p.string();
}

std::string GetTempDir() {
    std::error_code ec;
    auto p = fs::temp_directory_path(ec);
    return IncludeTrailingPathDelimiter(ec ? std::string("/tmp") : p.string());
}

std::string GetTempFileName(const std::string& prefix) {
    std::string dir = GetTempDir();
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = dir + prefix + IntToHex(static_cast<int64_t>(rd()), 8) + ".tmp";
        // Created exclusively so two callers never share a name.
        std::FILE* f = std::fopen(name.c_str(), "wx");
        if (f) {
            std::fclose(f);
            return name;
        }
    }
    throw EInOutError(consts::Fmt(consts::SNoTempFile, dir));
}

std::string GetEnvironmentVariable(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    return v ? std::string(v) : std::string();
}

namespace {
std::function<void(int)>& SleepHook() {
    static std::function<void(int)> hook;
    return hook;
}
} // namespace

void Sleep(int milliseconds) {
    if (SleepHook()) {
        SleepHook()(milliseconds);
        return;
    }
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SetSleepHook(std::function<void(int)> hook) {
    SleepHook() = std::move(hook);
}

} // namespace rtl
