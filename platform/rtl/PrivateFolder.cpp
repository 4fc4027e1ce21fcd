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

void WriteNewFile(const std::string& path, const std::string& bytes) {
    const int fd = CreateNewFile(path);
    const auto fail = [&] {
        const int err = errno;
        if (fd >= 0)
            ::close(fd);
        throw Exception("cannot write " + path + ": " + std::strerror(err));
    };
    if (fd < 0)
        fail();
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
    if (::close(fd) != 0)
        throw Exception("cannot write " + path + ": " + std::strerror(errno));
}

} // namespace rtl
