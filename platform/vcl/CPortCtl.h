#pragma once
// The serial port's controls: the indicator that lights while a port is connected, and the port's set-up
// dialog. RegisterComPortClasses registers these and the serial layer's components for form resources and
// gives the port its dialog.
#include <functional>
#include <string>

#include "platform/serial/CPort.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace vcl {

enum TComLedSignal { lsConn, lsCTS, lsDSR, lsRing, lsRx, lsTx, lsRLSD };
enum TLedKind { lkRedLight, lkGreenLight, lkBlueLight, lkYellowLight, lkPurpleLight, lkCustom };
enum TLedState { lsOff, lsOn };

class TComLed : public TGraphicControl {
public:
    explicit TComLed(TComponent* AOwner);
    ~TComLed() override;
    std::string ClassName() const override { return "TComLed"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }

    Property<serial::TComPort*> ComPort;
    Property<TComLedSignal> LedSignal;
    Property<TLedKind> Kind;
    Property<TLedState> State;
    // After the state changed, on the user-interface thread.
    std::function<void(rtl::TObject* Sender, TLedState AState)> OnChange;

private:
    void Watch(serial::TComPort* port);
    void Connection(bool connected);
    rtl::TFreeWatch portWatch_{[this] { ComPort.Store(nullptr); }};
};

// The port's settings in one dialog; OK writes them back into the port.
class TComSetupForm : public TForm {
public:
    TComSetupForm(TComponent* AOwner, serial::TComPort& port);
    std::string ClassName() const override { return "TComSetupForm"; }

    TEdit* EditPort;
    TComboBox* ComboBaudRate;
    TComboBox* ComboDataBits;
    TComboBox* ComboStopBits;
    TComboBox* ComboParity;
    TComboBox* ComboFlowControl;
    TButton* ButtonOK;
    TButton* ButtonCancel;

    // The choices into the port (after OK).
    void Apply();

private:
    serial::TComPort& port_;
};

// Idempotent; RegisterVclClasses calls it.
void RegisterComPortClasses();

} // namespace vcl
