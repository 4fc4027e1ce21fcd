#pragma once
// The commercial documents printed beside an invoice that are not bank documents: the return voucher of
// a note (`ppVoucher`), the customers' notes still waiting for their delivery receipt (`ppRelatorio`) and
// the pallet voucher of a note in two copies (`ValePallet`). Each report loads the company logo once.
#include <string>

#include "forms/edoc/print/U_DocumentosNota.dfm.h"
#include "platform/db/DBTables.h"
#include "platform/report/Report.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Forms.h"

class TF_DocumentosNota : public vcl::TForm, public TF_DocumentosNota_Components {
public:
    explicit TF_DocumentosNota(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_DocumentosNota"; }

    void ppVoucherBeforePrint(report::TQuickRep* Sender, bool& PrintReport);
    void ppRelatorioBeforePrint(report::TQuickRep* Sender, bool& PrintReport);
    void ValePalletBeforePrint(report::TQuickRep* Sender, bool& PrintReport);

    // Each reopens its query; answers whether there is anything to print.
    bool reabrirVoucher(const rtl::Variant& id_nota_fiscal);
    bool reabrirCanhotosPendentes();
    bool reabrirValePallet(const rtl::Variant& id_nota_fiscal);
};
