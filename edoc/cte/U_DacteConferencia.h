#pragma once
// The conference copies of CT-e that the CT-e component does not render: `DacteConferencia` for the CT-e
// under selection key 5, `ppRCT` for the manual ones under key 25; one page a CT-e with its vehicles,
// carried documents and service components. Both reports share their band handlers.
#include <string>

#include "forms/edoc/cte/U_DacteConferencia.dfm.h"
#include "platform/db/DBTables.h"
#include "platform/report/Report.h"
#include "platform/vcl/Forms.h"

class TF_DacteConferencia : public vcl::TForm, public TF_DacteConferencia_Components {
public:
    explicit TF_DacteConferencia(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_DacteConferencia"; }

    void Q_DacteConferenciaAfterOpen(db::TDataSet* DataSet);
    void ppHeaderBand1BeforePrint(report::TQRBand* Sender, bool& PrintBand);
    void ppDetailBand4BeforePrint(report::TQRBand* Sender, bool& PrintBand);
    void ppDetailBand6BeforePrint(report::TQRBand* Sender, bool& PrintBand);
    void ppRCTBeforePrint(report::TQuickRep* Sender, bool& PrintReport);

    // Opens the CT-e of key 25 (manual) or 5; answers whether there is any.
    bool reabrir(bool manual);
    // The copy counter the page label shows; the CT-e preview sets it to 0 before and after it prints.
    int contador = 0;
};
