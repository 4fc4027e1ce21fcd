#include "platform/vcl/CPortCtl.h"

#include <vector>

#include "platform/vcl/FormReader.h"

namespace vcl {

namespace {

constexpr std::string_view kSignalNames[] = {"lsConn", "lsCTS", "lsDSR", "lsRing", "lsRx", "lsTx", "lsRLSD"};
constexpr std::string_view kLedKindNames[] = {"lkRedLight",    "lkGreenLight",  "lkBlueLight",
                                              "lkYellowLight", "lkPurpleLight", "lkCustom"};
constexpr std::string_view kStateNames[] = {"lsOff", "lsOn"};
constexpr std::string_view kBaudNames[] = {"brCustom", "br110",   "br300",   "br600",   "br1200",
                                           "br2400",   "br4800",  "br9600",  "br14400", "br19200",
                                           "br38400",  "br56000", "br57600", "br115200"};
constexpr std::string_view kDataBitsNames[] = {"dbFive", "dbSix", "dbSeven", "dbEight"};
constexpr std::string_view kStopBitsNames[] = {"sbOneStopBit", "sbOne5StopBits", "sbTwoStopBits"};
constexpr std::string_view kParityNames[] = {"prNone", "prOdd", "prEven", "prMark", "prSpace"};
constexpr std::string_view kDTRNames[] = {"dtrDisable", "dtrEnable", "dtrHandshake"};
constexpr std::string_view kRTSNames[] = {"rtsDisable", "rtsEnable", "rtsHandshake", "rtsToggle"};

constexpr const char* kSetupResource = R"(object ComSetupForm: TComSetupForm
  Caption = 'Configurações da porta serial'
  Width = 260
  Height = 250
  BorderStyle = bsDialog
  Position = poScreenCenter
  object LabelPort: TLabel
    Left = 8
    Top = 12
    Caption = 'Porta'
  end
  object EditPort: TEdit
    Left = 110
    Top = 8
    Width = 130
  end
  object LabelBaudRate: TLabel
    Left = 8
    Top = 40
    Caption = 'Bits por segundo'
  end
  object ComboBaudRate: TComboBox
    Left = 110
    Top = 36
    Width = 130
    Style = csDropDownList
  end
  object LabelDataBits: TLabel
    Left = 8
    Top = 68
    Caption = 'Bits de dados'
  end
  object ComboDataBits: TComboBox
    Left = 110
    Top = 64
    Width = 130
    Style = csDropDownList
  end
  object LabelStopBits: TLabel
    Left = 8
    Top = 96
    Caption = 'Bits de parada'
  end
  object ComboStopBits: TComboBox
    Left = 110
    Top = 92
    Width = 130
    Style = csDropDownList
  end
  object LabelParity: TLabel
    Left = 8
    Top = 124
    Caption = 'Paridade'
  end
  object ComboParity: TComboBox
    Left = 110
    Top = 120
    Width = 130
    Style = csDropDownList
  end
  object LabelFlowControl: TLabel
    Left = 8
    Top = 152
    Caption = 'Controle de fluxo'
  end
  object ComboFlowControl: TComboBox
    Left = 110
    Top = 148
    Width = 130
    Style = csDropDownList
  end
  object ButtonOK: TButton
    Left = 84
    Top = 184
    Caption = 'OK'
    Default = True
    ModalResult = 1
  end
  object ButtonCancel: TButton
    Left = 164
    Top = 184
    Caption = 'Cancelar'
    Cancel = True
    ModalResult = 2
  end
end
)";

void Fill(TComboBox* combo, std::initializer_list<const char*> items, int index) {
    for (const char* item : items)
        combo->Items->Add(item);
    combo->ItemIndex = index;
}

// A published value of the serial layer's components, which have no property table of their own.
template <class C, class E>
TPropInfo EnumProp(const char* name, E C::*member, std::span<const std::string_view> names, E def) {
    TPropInfo p;
    p.Name = name;
    p.Kind = TPropKind::Enum;
    p.Get = [member](const rtl::TComponent& c) {
        return rtl::Variant(static_cast<int>(dynamic_cast<const C&>(c).*member));
    };
    p.Set = [member](rtl::TComponent& c, const rtl::Variant& v) {
        dynamic_cast<C&>(c).*member = static_cast<E>(v.AsInteger());
    };
    p.Default = static_cast<int>(def);
    p.EnumNames = names;
    return p;
}

template <class E>
TPropInfo PortEnum(const char* name, std::function<E&(serial::TComPort&)> field,
                   std::span<const std::string_view> names, E def) {
    TPropInfo p;
    p.Name = name;
    p.Kind = TPropKind::Enum;
    p.Get = [field](const rtl::TComponent& c) {
        return rtl::Variant(
            static_cast<int>(field(const_cast<serial::TComPort&>(dynamic_cast<const serial::TComPort&>(c)))));
    };
    p.Set = [field](rtl::TComponent& c, const rtl::Variant& v) {
        field(dynamic_cast<serial::TComPort&>(c)) = static_cast<E>(v.AsInteger());
    };
    p.Default = static_cast<int>(def);
    p.EnumNames = names;
    return p;
}

TPropInfo PortFlag(const char* name, std::function<bool&(serial::TComPort&)> field, bool def) {
    TPropInfo p;
    p.Name = name;
    p.Kind = TPropKind::Boolean;
    p.Get = [field](const rtl::TComponent& c) {
        return rtl::Variant(field(const_cast<serial::TComPort&>(dynamic_cast<const serial::TComPort&>(c))));
    };
    p.Set = [field](rtl::TComponent& c, const rtl::Variant& v) {
        field(dynamic_cast<serial::TComPort&>(c)) = v.AsBoolean();
    };
    p.Default = def;
    return p;
}

const TPropTable& ComPortProps() {
    static const TPropTable table = [] {
        using P = serial::TComPort;
        TPropTable t;
        TPropInfo port;
        port.Name = "Port";
        port.Kind = TPropKind::Text;
        port.Default = std::string("COM1");
        port.Get = [](const rtl::TComponent& c) { return rtl::Variant(dynamic_cast<const P&>(c).Port); };
        port.Set = [](rtl::TComponent& c, const rtl::Variant& v) { dynamic_cast<P&>(c).Port = v.AsString(); };
        t.Add(std::move(port));
        t.Add(EnumProp("BaudRate", &P::BaudRate, kBaudNames, serial::br9600));
        t.Add(EnumProp("DataBits", &P::DataBits, kDataBitsNames, serial::dbEight));
        t.Add(EnumProp("StopBits", &P::StopBits, kStopBitsNames, serial::sbOneStopBit));
        t.Add(PortEnum<serial::TParityBits>(
            "Parity.Bits", [](P& p) -> serial::TParityBits& { return p.Parity.Bits; }, kParityNames,
            serial::prNone));
        t.Add(PortFlag(
            "FlowControl.OutCTSFlow", [](P& p) -> bool& { return p.FlowControl.OutCTSFlow; }, false));
        t.Add(PortFlag(
            "FlowControl.OutDSRFlow", [](P& p) -> bool& { return p.FlowControl.OutDSRFlow; }, false));
        t.Add(PortEnum<serial::TDTRFlowControl>(
            "FlowControl.ControlDTR",
            [](P& p) -> serial::TDTRFlowControl& { return p.FlowControl.ControlDTR; }, kDTRNames,
            serial::dtrDisable));
        t.Add(PortEnum<serial::TRTSFlowControl>(
            "FlowControl.ControlRTS",
            [](P& p) -> serial::TRTSFlowControl& { return p.FlowControl.ControlRTS; }, kRTSNames,
            serial::rtsDisable));
        t.Add(PortFlag(
            "FlowControl.XonXoffOut", [](P& p) -> bool& { return p.FlowControl.XonXoffOut; }, false));
        t.Add(PortFlag(
            "FlowControl.XonXoffIn", [](P& p) -> bool& { return p.FlowControl.XonXoffIn; }, false));
        return t;
    }();
    return table;
}

const TPropTable& DataPacketProps() {
    static const TPropTable table = [] {
        using D = serial::TComDataPacket;
        TPropTable t;
        t.Add(ReferenceProp<D, serial::TComPort>(
            "ComPort", [](const D& d) -> const rtl::TComponent* { return d.ComPort(); },
            [](D& d, serial::TComPort* p) { d.SetComPort(p); }));
        TPropInfo start;
        start.Name = "StartString";
        start.Default = std::string();
        start.Get = [](const rtl::TComponent& c) {
            return rtl::Variant(dynamic_cast<const D&>(c).StartString());
        };
        start.Set = [](rtl::TComponent& c, const rtl::Variant& v) {
            dynamic_cast<D&>(c).SetStartString(v.AsString());
        };
        t.Add(std::move(start));
        TPropInfo stop;
        stop.Name = "StopString";
        stop.Default = std::string("\r\n");
        stop.Get = [](const rtl::TComponent& c) {
            return rtl::Variant(dynamic_cast<const D&>(c).StopString());
        };
        stop.Set = [](rtl::TComponent& c, const rtl::Variant& v) {
            dynamic_cast<D&>(c).SetStopString(v.AsString());
        };
        t.Add(std::move(stop));
        return t;
    }();
    return table;
}

} // namespace

// ---- TComLed

TComLed::TComLed(TComponent* AOwner)
    : TGraphicControl(AOwner), ComPort(this, "ComPort", nullptr), LedSignal(this, "LedSignal", lsConn),
      Kind(this, "Kind", lkRedLight), State(this, "State", lsOff) {
    Width = 25;
    Height = 25;
    ComPort.SetSetter([this](serial::TComPort* const& port) {
        Watch(port);
        ComPort.Store(port);
    });
}

TComLed::~TComLed() {
    Watch(nullptr);
}

const TPropTable& TComLed::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TGraphicControl::StaticProperties());
        TPropInfo port;
        port.Name = "ComPort";
        port.Kind = TPropKind::Component;
        port.Get = [](const rtl::TComponent& c) {
            auto* p = dynamic_cast<const TComLed&>(c).ComPort();
            return p ? rtl::Variant(p->Name()) : rtl::Variant();
        };
        port.Read = ReferenceReader(&TComLed::ComPort, "ComPort");
        t.Add(std::move(port));
        t.Add("LedSignal", &TComLed::LedSignal, TPropKind::Enum, 0, kSignalNames)
            .Add("Kind", &TComLed::Kind, TPropKind::Enum, 0, kLedKindNames)
            .Add("State", &TComLed::State, TPropKind::Enum, 0, kStateNames);
        return t;
    }();
    return table;
}

void TComLed::Watch(serial::TComPort* port) {
    if (serial::TComPort* old = ComPort())
        if (portWatch_.Watched())
            old->RemoveConnectionListener(this);
    portWatch_.Watch(port);
    if (port)
        port->AddConnectionListener(this, [this](bool connected) { Connection(connected); });
}

void TComLed::Connection(bool connected) {
    if (LedSignal() != lsConn)
        return;
    const TLedState now = connected ? lsOn : lsOff;
    if (State() == now)
        return;
    State = now;
    if (OnChange)
        OnChange(this, now);
}

// ---- TComSetupForm

TComSetupForm::TComSetupForm(TComponent* AOwner, serial::TComPort& port) : TForm(AOwner), port_(port) {
    ReadFormResourceText(*this, kSetupResource, "platform/vcl/CPortCtl.cpp",
                         {{"EditPort", EditPort},
                          {"ComboBaudRate", ComboBaudRate},
                          {"ComboDataBits", ComboDataBits},
                          {"ComboStopBits", ComboStopBits},
                          {"ComboParity", ComboParity},
                          {"ComboFlowControl", ComboFlowControl},
                          {"ButtonOK", ButtonOK},
                          {"ButtonCancel", ButtonCancel}});
    EditPort->Text = port.Port;
    for (size_t i = 1; i < std::size(kBaudNames); ++i)
        ComboBaudRate->Items->Add(std::to_string(serial::BaudRateValue(static_cast<serial::TBaudRate>(i))));
    ComboBaudRate->ItemIndex = port.BaudRate == serial::brCustom ? -1 : static_cast<int>(port.BaudRate) - 1;
    Fill(ComboDataBits, {"5", "6", "7", "8"}, port.DataBits);
    Fill(ComboStopBits, {"1", "1.5", "2"}, port.StopBits);
    Fill(ComboParity, {"Nenhuma", "Ímpar", "Par", "Marca", "Espaço"}, port.Parity.Bits);
    Fill(ComboFlowControl, {"Hardware", "Software", "Nenhum", "Personalizado"},
         port.FlowControl.FlowControl());
    ButtonOK->OnClick = [this](rtl::TObject*) { Apply(); };
}

void TComSetupForm::Apply() {
    port_.Port = rtl::Trim(EditPort->Text());
    if (ComboBaudRate->ItemIndex() >= 0)
        port_.BaudRate = static_cast<serial::TBaudRate>(ComboBaudRate->ItemIndex() + 1);
    if (ComboDataBits->ItemIndex() >= 0)
        port_.DataBits = static_cast<serial::TDataBits>(ComboDataBits->ItemIndex());
    if (ComboStopBits->ItemIndex() >= 0)
        port_.StopBits = static_cast<serial::TStopBits>(ComboStopBits->ItemIndex());
    if (ComboParity->ItemIndex() >= 0)
        port_.Parity.Bits = static_cast<serial::TParityBits>(ComboParity->ItemIndex());
    if (ComboFlowControl->ItemIndex() >= 0)
        port_.FlowControl.SetFlowControl(static_cast<serial::TFlowControl>(ComboFlowControl->ItemIndex()));
}

void RegisterComPortClasses() {
    RegisterClass<serial::TComPort>("TComPort", &ComPortProps());
    RegisterClass<serial::TComDataPacket>("TComDataPacket", &DataPacketProps());
    RegisterClass<TComLed>("TComLed");
    serial::TComPort::SetSetupDialog([](serial::TComPort& port) {
        TFormRef<TComSetupForm> dialog = MakeForm<TComSetupForm>(Application, port);
        return dialog->ShowModal() == mrOk;
    });
}

} // namespace vcl
