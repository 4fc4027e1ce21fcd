#pragma once
// The conference copy of NFS-e that the document-manager server does not render: the notes under
// selection key 5, one group per note with its service lines and installments.
#include <string>

#include "forms/edoc/print/U_DanfeConferenciaNFSe.dfm.h"
#include "platform/db/DBTables.h"
#include "platform/report/Report.h"
#include "platform/vcl/Forms.h"

class TF_DanfeConferenciaNFSe : public vcl::TForm, public TF_DanfeConferenciaNFSe_Components {
public:
    explicit TF_DanfeConferenciaNFSe(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_DanfeConferenciaNFSe"; }

    void RelatorioNFSeBeforePrint(report::TQuickRep* Sender, bool& PrintReport);
    // Each group and each detail band reopen their note's installments and service lines.
    void ppGroupHeaderBand9BeforePrint(report::TQRBand* Sender, bool& PrintBand);
    void ppDetailBand19BeforePrint(report::TQRBand* Sender, bool& PrintBand);

    // Reopens the notes under key 5; answers whether there is any.
    bool reabrir();
};
