#pragma once
// The serial port and its packet splitter, over termios. While the port is open a reading thread of its
// own waits for characters; what it reads reaches the packets' events through the event queue, which the
// user-interface layer points at its own thread (SetEventQueue). Closing or freeing the port stops and
// joins that thread first, and no event posted before runs afterwards.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"

namespace serial {

enum TBaudRate {
    brCustom,
    br110,
    br300,
    br600,
    br1200,
    br2400,
    br4800,
    br9600,
    br14400,
    br19200,
    br38400,
    br56000,
    br57600,
    br115200
};
enum TDataBits { dbFive, dbSix, dbSeven, dbEight };
enum TStopBits { sbOneStopBit, sbOne5StopBits, sbTwoStopBits };
enum TParityBits { prNone, prOdd, prEven, prMark, prSpace };
enum TFlowControl { fcHardware, fcSoftware, fcNone, fcCustom };
enum TDTRFlowControl { dtrDisable, dtrEnable, dtrHandshake };
enum TRTSFlowControl { rtsDisable, rtsEnable, rtsHandshake, rtsToggle };

// Bits per second of a speed (0 for brCustom).
int BaudRateValue(TBaudRate rate);

struct TComParity {
    TParityBits Bits = prNone;
};

// The detailed handshake; FlowControl() names the combination, SetFlowControl sets one.
struct TComFlowControl {
    bool OutCTSFlow = false;
    bool OutDSRFlow = false;
    TDTRFlowControl ControlDTR = dtrDisable;
    TRTSFlowControl ControlRTS = rtsDisable;
    bool XonXoffOut = false;
    bool XonXoffIn = false;
    TFlowControl FlowControl() const;
    void SetFlowControl(TFlowControl value);
};

// A port that could not be opened or set up; the text names the port and the reason.
class EComPort : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

// The device a port name stands for: "COMn" is /dev/ttyS(n-1); otherwise the name itself, which must be a
// path under /dev/. Raises EComPort for any other name. Whether the device exists is checked by Open.
std::string DevicePath(const std::string& port);

// Runs a call on the thread that owns the components (the user-interface thread). Set once at start-up by
// the layer that owns that thread; without one the calls wait in a queue of this layer, run by
// RunPendingEvents.
using TEventQueue = std::function<void(std::function<void()>)>;
void SetEventQueue(TEventQueue queue);
// Runs the calls waiting in this layer's own queue (only used while no event queue is set).
void RunPendingEvents();

class TComDataPacket;

class TComPort : public rtl::TComponent {
public:
    explicit TComPort(rtl::TComponent* AOwner);
    ~TComPort() override;
    std::string ClassName() const override { return "TComPort"; }

    std::string Port = "COM1";
    TBaudRate BaudRate = br9600;
    TDataBits DataBits = dbEight;
    TStopBits StopBits = sbOneStopBit;
    TComParity Parity;
    TComFlowControl FlowControl;

    // Opens the device with the settings; raises EComPort (the port stays closed). Open on an open port does
    // nothing.
    void Open();
    void Close();
    bool Connected() const { return fd_ >= 0; }
    // The set-up dialog of these settings (modal); true when the person confirmed it. The user-interface
    // layer provides it (SetSetupDialog); without one it raises EComPort.
    bool ShowSetupDialog();
    using TSetupDialog = std::function<bool(TComPort&)>;
    static void SetSetupDialog(TSetupDialog dialog);

    // Told on the owner's thread each time the port opens (true) or closes (false).
    using TConnectionListener = std::function<void(bool connected)>;
    void AddConnectionListener(const void* key, TConnectionListener listener);
    void RemoveConnectionListener(const void* key);

private:
    friend class TComDataPacket;
    void Attach(TComDataPacket* packet);
    void Detach(TComDataPacket* packet);
    void ReadLoop(int fd, int wake);
    void Received(const std::string& data);
    void Connection(bool connected);

    int fd_ = -1;
    int wake_ = -1; // eventfd that stops the reading thread
    std::thread reader_;
    std::mutex packetsMutex_; // the packets' list, shared with the reading thread
    std::vector<TComDataPacket*> packets_;
    // Replaced at each opening: what the reading thread of an earlier opening posted does nothing.
    std::shared_ptr<int> session_;
    std::vector<std::pair<const void*, TConnectionListener>> listeners_;
};

// Splits what a port receives into packets between a start and a stop string (an empty start string: a
// packet begins right after the previous one ends) and raises OnPacket with each packet's text, without
// the delimiting strings.
class TComDataPacket : public rtl::TComponent {
public:
    explicit TComDataPacket(rtl::TComponent* AOwner);
    ~TComDataPacket() override;
    std::string ClassName() const override { return "TComDataPacket"; }

    TComPort* ComPort() const { return port_; }
    void SetComPort(TComPort* port);
    std::string StartString() const;
    void SetStartString(const std::string& s);
    std::string StopString() const;
    void SetStopString(const std::string& s);

    std::function<void(rtl::TObject* Sender, const std::string& Str)> OnPacket;

    // The packets completed by more received characters (runs on the reading thread).
    std::vector<std::string> Feed(const std::string& data);
    // Keeps a weak reference so that an event queued for a packet freed since does nothing.
    std::weak_ptr<int> Token() const { return token_; }

private:
    friend class TComPort;
    mutable std::mutex mutex_; // the strings and the buffer, shared with the reading thread
    TComPort* port_ = nullptr;
    std::string start_, stop_ = "\r\n";
    std::string buffer_;
    bool inPacket_ = false;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

} // namespace serial
