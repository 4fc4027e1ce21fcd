#pragma once
// The serial bar-code reader of the payment-instruction form: the port settings of the company and
// workstation, the packets it reads routed to the code edit of the paying bank's page, the set-up button
// and the indicators of the bar-code pages.
#include <string>

#include "platform/db/DBTables.h"
#include "platform/rtl/Classes.h"
#include "platform/serial/CPort.h"
#include "platform/vcl/CPortCtl.h"

class IInstructionForm;

// The port settings of one parameter row; a value the table does not know leaves the port's own.
void AplicaParametroLeitor(serial::TComPort& porta, db::TDataSet& parametro);

// The code edit of the paying bank's page for a packet; empty for a bank without a bar-code page.
std::string EditDoLeitor(int banco, const std::string& modalidade, const std::string& leiaute);

class BarCodeReader {
public:
    explicit BarCodeReader(IInstructionForm& form);
    ~BarCodeReader();

    void ConfiguraLeitorCodBar();
    void ComDataPacketLeitorPacket(rtl::TObject* Sender, const std::string& Str);
    void B_LeitorClick(rtl::TObject* Sender);
    // The indicators' change handlers (ComLed1Change and its kin): the label beside the indicator.
    void ComLedChange(const std::string& rotulo, vcl::TLedState AState);

private:
    IInstructionForm& form_;
    serial::TComPort* porta_ = nullptr;
};
