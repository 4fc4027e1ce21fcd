#include "host/Display.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/rtl/SysUtils.h"

namespace host {

namespace {

// A socket closed at the end of the scope.
struct Socket {
    int fd = -1;
    explicit Socket(int family) : fd(::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
    ~Socket() {
        if (fd >= 0)
            ::close(fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    // Connects within two seconds.
    bool Connect(const sockaddr* address, socklen_t length) const {
        if (fd < 0)
            return false;
        if (::connect(fd, address, length) == 0)
            return true;
        if (errno != EINPROGRESS && errno != EAGAIN)
            return false;
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, 2000) != 1)
            return false;
        int err = 0;
        socklen_t size = sizeof err;
        return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &size) == 0 && err == 0;
    }
};

bool ConnectLocal(const std::string& path, bool abstract) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof a.sun_path)
        return false;
    std::memcpy(a.sun_path + offset, path.data(), path.size());
    Socket s(AF_UNIX);
    return s.Connect(
        reinterpret_cast<sockaddr*>(&a),
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1)));
}

bool ConnectTcp(const std::string& hostName, int port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(hostName.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return false;
    bool ok = false;
    for (addrinfo* a = found; a && !ok; a = a->ai_next) {
        Socket s(a->ai_family);
        ok = s.Connect(a->ai_addr, a->ai_addrlen);
    }
    ::freeaddrinfo(found);
    return ok;
}

// DISPLAY is [host]:number[.screen]; an empty host (or "unix") is the local socket.
bool XAnswers(const std::string& display) {
    const size_t colon = display.rfind(':');
    if (colon == std::string::npos)
        return false;
    std::string hostName = display.substr(0, colon);
    std::string number = display.substr(colon + 1);
    number = number.substr(0, number.find('.'));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || number.size() > 4)
        return false;
    if (hostName.empty() || hostName == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + number;
        return ConnectLocal(path, true) || ConnectLocal(path, false);
    }
    if (hostName.front() == '/') // launchd-style socket paths
        return ConnectLocal(display.substr(0, display.find('.', colon)), false);
    return ConnectTcp(hostName, 6000 + std::stoi(number));
}

bool WaylandAnswers(const std::string& display) {
    if (display.front() == '/')
        return ConnectLocal(display, false);
    const std::string runtime = rtl::GetEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.empty() && ConnectLocal(runtime + "/" + display, false);
}

} // namespace

std::string DisplayProblem() {
    const std::string platform = rtl::GetEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform == "offscreen" || platform == "minimal" || platform == "vnc")
        return {};
    const std::string x = rtl::GetEnvironmentVariable("DISPLAY");
    const std::string wayland = rtl::GetEnvironmentVariable("WAYLAND_DISPLAY");
    if (x.empty() && wayland.empty())
        return "no display (DISPLAY and WAYLAND_DISPLAY are empty)";
    if (!wayland.empty() && WaylandAnswers(wayland))
        return {};
    if (!x.empty() && XAnswers(x))
        return {};
    std::string problem = "the display does not answer (";
    if (!x.empty())
        problem += "DISPLAY=" + x;
    if (!wayland.empty())
        problem += std::string(x.empty() ? "" : ", ") + "WAYLAND_DISPLAY=" + wayland;
    return problem + ")";
}

} // namespace host
