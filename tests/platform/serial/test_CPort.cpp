// The serial port over a pseudo-terminal: names, settings, packets through the reading thread and the
// user-interface queue, the indicator and the end of the thread.
#include <gtest/gtest.h>

#include <termios.h>

#include <string>
#include <vector>

#include "platform/serial/CPort.h"
#include "platform/vcl/Backend.h"
#include "platform/vcl/CPortCtl.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Headless.h"
#include "tests/support/PseudoTerminal.h"

using namespace serial;

namespace {

class ComPortTest : public ::testing::Test {
protected:
    void SetUp() override {
        vcl::StartUp();
        vcl::RegisterVclClasses();
        owner = std::make_unique<rtl::TComponent>(nullptr);
        port = rtl::NewOwned<TComPort>(owner.get());
        port->Port = pty.SlavePath();
        packet = rtl::NewOwned<TComDataPacket>(owner.get());
        packet->SetComPort(port);
        packet->OnPacket = [this](rtl::TObject*, const std::string& s) { packets.push_back(s); };
    }
    void TearDown() override {
        owner.reset();
        vcl::Application->RunQueuedCalls();
    }
    bool Receive(size_t n) {
        return PumpUntil([] { vcl::Application->ProcessMessages(); }, [&] { return packets.size() >= n; });
    }

    PseudoTerminal pty;
    std::unique_ptr<rtl::TComponent> owner;
    TComPort* port = nullptr;
    TComDataPacket* packet = nullptr;
    std::vector<std::string> packets;
};

TEST(ComPortNames, ComNMapsToTtySAndOnlyDevicesPass) {
    EXPECT_EQ(DevicePath("COM1"), "/dev/ttyS0");
    EXPECT_EQ(DevicePath("com12"), "/dev/ttyS11");
    EXPECT_EQ(DevicePath("/dev/ttyUSB0"), "/dev/ttyUSB0");
    for (const char* bad : {"COM0", "COM", "COMX", "/etc/passwd", "/dev/../etc/passwd", "ttyS0", "", "/dev/"})
        EXPECT_THROW(DevicePath(bad), EComPort) << bad;
}

TEST_F(ComPortTest, OpensOnlyATerminalDevice) {
    port->Port = "/dev/null"; // a character device, but no terminal
    EXPECT_THROW(port->Open(), EComPort);
    port->Port = "/dev/notas-no-such-port";
    EXPECT_THROW(port->Open(), EComPort);
    EXPECT_FALSE(port->Connected());
}

TEST_F(ComPortTest, SettingsReachTheDevice) {
    struct Case {
        TBaudRate rate;
        speed_t speed;
        TDataBits bits;
        TStopBits stop;
        TParityBits parity;
        TFlowControl flow;
    };
    for (const Case& c : {Case{br9600, B9600, dbEight, sbOneStopBit, prNone, fcHardware},
                          Case{br115200, B115200, dbSeven, sbTwoStopBits, prEven, fcSoftware},
                          Case{br2400, B2400, dbFive, sbOne5StopBits, prOdd, fcNone}}) {
        port->BaudRate = c.rate;
        port->DataBits = c.bits;
        port->StopBits = c.stop;
        port->Parity.Bits = c.parity;
        port->FlowControl.SetFlowControl(c.flow);
        port->Open();
        termios t{};
        ASSERT_EQ(tcgetattr(pty.Slave(), &t), 0);
        EXPECT_EQ(cfgetispeed(&t), c.speed);
        // A pseudo-terminal keeps eight data bits without parity whatever it is told.
        EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.stop != sbOneStopBit);
        EXPECT_EQ((t.c_cflag & CRTSCTS) != 0, c.flow == fcHardware);
        EXPECT_EQ((t.c_iflag & IXON) != 0, c.flow == fcSoftware);
        EXPECT_EQ(t.c_lflag & ICANON, 0u);
        port->Close();
    }
}

TEST_F(ComPortTest, PacketsArriveOnTheQueueSplitByTheStopString) {
    port->Open();
    pty.Write("  123\r\n45");
    ASSERT_TRUE(Receive(1));
    pty.Write("6\r\n\r\n");
    ASSERT_TRUE(Receive(3));
    EXPECT_EQ(packets, (std::vector<std::string>{"  123", "456", ""}));

    // A start string drops what comes before it.
    port->Close();
    packets.clear();
    packet->SetStartString("<");
    packet->SetStopString(">");
    port->Open();
    pty.Write("xx<a><b");
    pty.Write(">");
    ASSERT_TRUE(Receive(2));
    EXPECT_EQ(packets, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ComPortTest, NothingRunsOnceThePortIsClosedOrFreed) {
    port->Open();
    pty.Write("1\r\n");
    // Wait until the reading thread queued the packet, then close before it is handled.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    port->Close();
    EXPECT_EQ(vcl::Application->RunQueuedCalls(), 1);
    EXPECT_TRUE(packets.empty());

    port->Open();
    pty.Write("2\r\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    owner.reset(); // the thread is joined and the packet's handler never runs
    EXPECT_EQ(vcl::Application->RunQueuedCalls(), 1);
    EXPECT_TRUE(packets.empty());
}

TEST_F(ComPortTest, TheIndicatorFollowsTheConnection) {
    auto* led = rtl::NewOwned<vcl::TComLed>(owner.get());
    std::vector<vcl::TLedState> changes;
    led->OnChange = [&](rtl::TObject*, vcl::TLedState s) { changes.push_back(s); };
    led->ComPort = port;
    port->Open();
    port->Open();
    port->Close();
    EXPECT_EQ(changes, (std::vector<vcl::TLedState>{vcl::lsOn, vcl::lsOff}));
    port->Open();
    owner.reset(); // freeing an open port tells nobody
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(ComPortTest, TheSetupDialogWritesTheChosenSettings) {
    vcl::THeadless ui;
    ui.OnFailure = [](const std::string& m) { ADD_FAILURE() << m; };
    ui.ExpectModal("ComSetupForm", [](vcl::TCustomForm& f) {
        auto& d = dynamic_cast<vcl::TComSetupForm&>(f);
        d.EditPort->Text = "COM3";
        d.ComboBaudRate->ItemIndex = d.ComboBaudRate->Items->IndexOf("19200");
        d.ComboParity->ItemIndex = 3;
        vcl::Input::Click(*d.ButtonOK);
    });
    EXPECT_TRUE(port->ShowSetupDialog());
    EXPECT_EQ(port->Port, "COM3");
    EXPECT_EQ(port->BaudRate, br19200);
    EXPECT_EQ(port->Parity.Bits, prMark);
}

} // namespace
