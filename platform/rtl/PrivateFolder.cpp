#include "platform/rtl/PrivateFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "platform/rtl/SysUtils.h"

namespace rtl {

namespace {

std::mutex& FolderMutex() {
    static std::mutex m;
    return m;
}
std::string& Folder() {
    static std::string folder;
    return folder;
}

} // namespace

std::string PrivateTempFolder() {
    std::lock_guard lock(FolderMutex());
    // A folder removed since (a cleaner of the temporary folder), or something else now under its name, is
    // not ours any more: a new one is made.
    struct stat st {};
    if (!Folder().empty() &&
        (::lstat(Folder().substr(0, Folder().size() - 1).c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
         st.st_uid != ::geteuid() || (st.st_mode & 0777) != 0700))
        Folder().clear();
    if (Folder().empty()) {
        std::string pattern = GetTempDir() + "notas-XXXXXX";
        // mkdtemp makes the folder with mode 0700 under a name nobody can take first.
        if (!::mkdtemp(pattern.data()))
            throw Exception("cannot create a private temporary folder in " + GetTempDir() + ": " +
                            std::strerror(errno));
        Folder() = pattern + "/";
    }
    return Folder();
}

void RemovePrivateTempFolder() {
    std::lock_guard lock(FolderMutex());
    if (Folder().empty())
        return;
    std::error_code ec;
    std::filesystem::remove_all(Folder(), ec);
    Folder().clear();
}

int CreateNewFile(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

namespace {

[[noreturn]] void CannotWrite(const std::string& path, int err) {
    throw Exception("cannot write " + path + ": " + std::strerror(err));
}

// All of the bytes, then the descriptor closed (after a sync when asked); raises naming the file.
void WriteAllAndClose(int fd, const std::string& path, const std::string& bytes, bool sync) {
    const auto fail = [&] {
        const int err = errno;
        ::close(fd);
        CannotWrite(path, err);
    };
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            fail();
        }
        done += static_cast<size_t>(n);
    }
    if (sync && ::fsync(fd) != 0)
        fail();
    if (::close(fd) != 0)
        CannotWrite(path, errno);
}

bool PlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

} // namespace

void WriteNewFile(const std::string& path, const std::string& bytes) {
    const int fd = CreateNewFile(path);
    if (fd < 0)
        CannotWrite(path, errno);
    WriteAllAndClose(fd, path, bytes, false);
}

std::string WriteFileInFolder(const std::string& folder, const std::string& name, const std::string& bytes) {
    const std::string dir = IncludeTrailingPathDelimiter(folder);
    const std::string path = dir + name;
    if (!PlainFileName(name))
        CannotWrite(path, EINVAL);
    // mkostemp creates with O_EXCL and 0600: a name already taken, a link included, is never opened.
    std::string temporary = dir + "." + name + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        CannotWrite(path, errno);
    try {
        WriteAllAndClose(fd, path, bytes, true);
        if (::rename(temporary.c_str(), path.c_str()) != 0)
            CannotWrite(path, errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The rename itself lasts once the folder is synced; a folder that cannot be opened keeps the file all
    // the same.
    if (const int d = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); d >= 0) {
        ::fsync(d);
        ::close(d);
    }
    return path;
}

} // namespace rtl
