#include "platform/serial/CPort.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <utility>

#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/serial/SerialConsts.h"

namespace serial {

namespace {

std::mutex gQueueMutex;
TEventQueue gQueue;
std::deque<std::function<void()>> gPending;
TComPort::TSetupDialog gSetupDialog;

void Post(std::function<void()> call) {
    TEventQueue queue;
    {
        std::lock_guard lock(gQueueMutex);
        if (!gQueue) {
            gPending.push_back(std::move(call));
            return;
        }
        queue = gQueue;
    }
    queue(std::move(call));
}

std::string SystemError(const std::string& port, const char* what) {
    return port + ": " + what + " (" + std::strerror(errno) + ")";
}

tcflag_t DataBitsFlag(TDataBits bits) {
    switch (bits) {
    case dbFive:
        return CS5;
    case dbSix:
        return CS6;
    case dbSeven:
        return CS7;
    case dbEight:
        break;
    }
    return CS8;
}

speed_t SpeedFlag(TBaudRate rate) {
    switch (rate) {
    case br110:
        return B110;
    case br300:
        return B300;
    case br600:
        return B600;
    case br1200:
        return B1200;
    case br2400:
        return B2400;
    case br4800:
        return B4800;
    case br9600:
        return B9600;
    case br19200:
        return B19200;
    case br38400:
        return B38400;
    case br57600:
        return B57600;
    case br115200:
        return B115200;
    case brCustom:
    case br14400:
    case br56000:
        break;
    }
    return BOTHER;
}

void ApplySettings(int fd, const TComPort& p, const std::string& path) {
    struct termios2 t {};
    if (ioctl(fd, TCGETS2, &t) != 0)
        throw EComPort(SystemError(path, SerialConsts::kNoSettings));
    // Raw bytes: no line editing, no echo, no character translation.
    t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON |
                                        IXOFF | IXANY | INPCK);
    t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS | CBAUD);
    t.c_cflag |= CREAD | CLOCAL | DataBitsFlag(p.DataBits);
    // Termios knows one or two stop bits; with five data bits two stand for one and a half.
    if (p.StopBits != sbOneStopBit)
        t.c_cflag |= CSTOPB;
    switch (p.Parity.Bits) {
    case prNone:
        break;
    case prOdd:
        t.c_cflag |= PARENB | PARODD;
        break;
    case prEven:
        t.c_cflag |= PARENB;
        break;
    case prMark:
        t.c_cflag |= PARENB | CMSPAR | PARODD;
        break;
    case prSpace:
        t.c_cflag |= PARENB | CMSPAR;
        break;
    }
    if (p.Parity.Bits != prNone)
        t.c_iflag |= INPCK;
    if (p.FlowControl.OutCTSFlow || p.FlowControl.ControlRTS == rtsHandshake)
        t.c_cflag |= CRTSCTS;
    if (p.FlowControl.XonXoffOut)
        t.c_iflag |= IXON;
    if (p.FlowControl.XonXoffIn)
        t.c_iflag |= IXOFF;
    // A speed termios has no constant for (14400, 56000) goes as a number.
    const speed_t speed = SpeedFlag(p.BaudRate);
    t.c_cflag |= speed;
    t.c_ispeed = t.c_ospeed = static_cast<speed_t>(BaudRateValue(p.BaudRate));
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    if (ioctl(fd, TCSETS2, &t) != 0)
        throw EComPort(SystemError(path, SerialConsts::kNoSettings));
}

} // namespace

int BaudRateValue(TBaudRate rate) {
    constexpr int values[] = {0,    110,   300,   600,   1200,  2400,  4800,
                              9600, 14400, 19200, 38400, 56000, 57600, 115200};
    return values[rate];
}

TFlowControl TComFlowControl::FlowControl() const {
    if (OutCTSFlow && !OutDSRFlow && ControlDTR == dtrDisable && ControlRTS == rtsHandshake && !XonXoffOut &&
        !XonXoffIn)
        return fcHardware;
    if (!OutCTSFlow && !OutDSRFlow && ControlDTR == dtrDisable && ControlRTS == rtsDisable && XonXoffOut &&
        XonXoffIn)
        return fcSoftware;
    if (!OutCTSFlow && !OutDSRFlow && ControlDTR == dtrDisable && ControlRTS == rtsDisable && !XonXoffOut &&
        !XonXoffIn)
        return fcNone;
    return fcCustom;
}

void TComFlowControl::SetFlowControl(TFlowControl value) {
    if (value == fcCustom)
        return;
    OutCTSFlow = value == fcHardware;
    OutDSRFlow = false;
    ControlDTR = dtrDisable;
    ControlRTS = value == fcHardware ? rtsHandshake : rtsDisable;
    XonXoffOut = XonXoffIn = value == fcSoftware;
}

std::string DevicePath(const std::string& port) {
    const std::string upper = rtl::UpperCase(port);
    if (upper.size() > 3 && upper.compare(0, 3, "COM") == 0 &&
        std::all_of(upper.begin() + 3, upper.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const long n = std::strtol(upper.c_str() + 3, nullptr, 10);
        if (n >= 1 && n <= 256)
            return "/dev/ttyS" + std::to_string(n - 1);
    }
    if (port.rfind("/dev/", 0) == 0 && port.find("/../") == std::string::npos &&
        port.find("/./") == std::string::npos && port.back() != '/')
        return port;
    throw EComPort(port + ": " + SerialConsts::kBadName);
}

void SetEventQueue(TEventQueue queue) {
    std::deque<std::function<void()>> pending;
    {
        std::lock_guard lock(gQueueMutex);
        gQueue = std::move(queue);
        if (gQueue)
            pending.swap(gPending);
    }
    for (auto& call : pending)
        Post(std::move(call));
}

void RunPendingEvents() {
    std::deque<std::function<void()>> pending;
    {
        std::lock_guard lock(gQueueMutex);
        pending.swap(gPending);
    }
    for (auto& call : pending)
        call();
}

// ---- TComPort

TComPort::TComPort(rtl::TComponent* AOwner) : rtl::TComponent(AOwner) {}

TComPort::~TComPort() {
    // Its owner is going away: the thread stops, and no listener hears of it.
    listeners_.clear();
    Close();
    std::lock_guard lock(packetsMutex_);
    for (TComDataPacket* p : packets_)
        p->port_ = nullptr;
}

void TComPort::Open() {
    if (Connected())
        return;
    const std::string path = DevicePath(Port);
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw EComPort(SystemError(Port, SerialConsts::kNoDevice));
    try {
        // Only a terminal device: never a file, a pipe or a socket that a path under /dev/ may name.
        struct stat st {};
        if (fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode) || !isatty(fd))
            throw EComPort(Port + ": " + SerialConsts::kNotTerminal);
        ApplySettings(fd, *this, Port);
        wake_ = eventfd(0, EFD_CLOEXEC);
        if (wake_ < 0)
            throw EComPort(SystemError(Port, SerialConsts::kNoThread));
    } catch (...) {
        ::close(fd);
        throw;
    }
    fd_ = fd;
    session_ = std::make_shared<int>(0);
    reader_ = std::thread([this, fd, wake = wake_] { ReadLoop(fd, wake); });
    Connection(true);
}

void TComPort::Close() {
    if (!Connected())
        return;
    const uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(wake_, &one, sizeof one);
    if (reader_.joinable())
        reader_.join();
    ::close(wake_);
    ::close(fd_);
    wake_ = fd_ = -1;
    session_.reset();
    {
        std::lock_guard lock(packetsMutex_);
        for (TComDataPacket* p : packets_)
            p->Feed({}); // an unfinished packet does not carry over to the next opening
    }
    Connection(false);
}

void TComPort::ReadLoop(int fd, int wake) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
    char buf[512];
    for (;;) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents)
            return;
        if (fds[0].revents & POLLIN) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n > 0) {
                Received(std::string(buf, static_cast<size_t>(n)));
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
        }
        // The other end went away (a hang-up, an error): wait for the close without spinning.
        fds[0].events = 0;
        fds[0].fd = -1;
    }
}

void TComPort::Received(const std::string& data) {
    std::lock_guard lock(packetsMutex_);
    for (TComDataPacket* p : packets_)
        for (std::string& text : p->Feed(data))
            Post([session = std::weak_ptr<int>(session_), packet = p, token = p->Token(),
                  text = std::move(text)] {
                if (session.expired() || token.expired() || !packet->OnPacket)
                    return;
                packet->OnPacket(packet, text);
            });
}

bool TComPort::ShowSetupDialog() {
    if (!gSetupDialog)
        throw EComPort(SerialConsts::kNoDialog);
    return gSetupDialog(*this);
}

void TComPort::SetSetupDialog(TSetupDialog dialog) {
    gSetupDialog = std::move(dialog);
}

void TComPort::AddConnectionListener(const void* key, TConnectionListener listener) {
    RemoveConnectionListener(key);
    listeners_.emplace_back(key, std::move(listener));
}

void TComPort::RemoveConnectionListener(const void* key) {
    std::erase_if(listeners_, [key](const auto& l) { return l.first == key; });
}

void TComPort::Connection(bool connected) {
    const auto listeners = listeners_; // a listener may remove itself
    for (const auto& [key, listener] : listeners)
        if (listener)
            listener(connected);
}

void TComPort::Attach(TComDataPacket* packet) {
    std::lock_guard lock(packetsMutex_);
    packets_.push_back(packet);
}

void TComPort::Detach(TComDataPacket* packet) {
    std::lock_guard lock(packetsMutex_);
    std::erase(packets_, packet);
}

// ---- TComDataPacket

TComDataPacket::TComDataPacket(rtl::TComponent* AOwner) : rtl::TComponent(AOwner) {}

TComDataPacket::~TComDataPacket() {
    SetComPort(nullptr);
}

void TComDataPacket::SetComPort(TComPort* port) {
    if (port == port_)
        return;
    if (port_)
        port_->Detach(this);
    port_ = port;
    if (port_)
        port_->Attach(this);
}

std::string TComDataPacket::StartString() const {
    std::lock_guard lock(mutex_);
    return start_;
}

void TComDataPacket::SetStartString(const std::string& s) {
    std::lock_guard lock(mutex_);
    start_ = s;
}

std::string TComDataPacket::StopString() const {
    std::lock_guard lock(mutex_);
    return stop_;
}

void TComDataPacket::SetStopString(const std::string& s) {
    std::lock_guard lock(mutex_);
    stop_ = s;
}

std::vector<std::string> TComDataPacket::Feed(const std::string& data) {
    std::lock_guard lock(mutex_);
    std::vector<std::string> done;
    if (data.empty()) {
        buffer_.clear();
        inPacket_ = false;
        return done;
    }
    buffer_ += data;
    for (;;) {
        if (!inPacket_) {
            if (start_.empty()) {
                inPacket_ = true;
            } else {
                const size_t at = buffer_.find(start_);
                if (at == std::string::npos) {
                    // Keep what may be the beginning of a start string.
                    if (buffer_.size() >= start_.size())
                        buffer_.erase(0, buffer_.size() - start_.size() + 1);
                    return done;
                }
                buffer_.erase(0, at + start_.size());
                inPacket_ = true;
            }
        }
        if (stop_.empty()) {
            // Without a stop string every arrival is a packet.
            if (!buffer_.empty())
                done.push_back(std::move(buffer_));
            buffer_.clear();
            inPacket_ = false;
            return done;
        }
        const size_t end = buffer_.find(stop_);
        if (end == std::string::npos)
            return done;
        done.push_back(buffer_.substr(0, end));
        buffer_.erase(0, end + stop_.size());
        inPacket_ = false;
    }
}

} // namespace serial
