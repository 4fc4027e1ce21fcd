#pragma once
// Copies a bank's bar-code type with its layout to another bank (or the same), in one transaction.
#include <string>

#include "forms/payables/U_Copia_Config_Boleto.dfm.h"
#include "frame/C_Filter.h"
#include "frame/NumEdit.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/StdCtrls.h"

class TF_Copia_Config_Boleto : public TFilter, public TF_Copia_Config_Boleto_Components {
public:
    explicit TF_Copia_Config_Boleto(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Copia_Config_Boleto"; }

    double codigoBancoOrigem = 0;
    double idTipoCodBarOrigem = 0;

    void edtBancoExit(rtl::TObject* Sender);
    void edtBancoKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void b_bancoClick(rtl::TObject* Sender);
    void B_OKClick(rtl::TObject* Sender) override;
};
