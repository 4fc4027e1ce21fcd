#pragma once
// A band-report item that prints its data field as a Code 128 bar code (no human-readable text),
// stretched into its rectangle; the stub list prints the NF-e access key with it.
#include <string>

#include "platform/report/FixedReport.h"
#include "platform/report/Report.h"

// The bars of the text in module units (the drawing is as wide as the symbol, one unit high); raises when
// zint cannot encode it.
report::TDrawing DesenhoCode128(const std::string& texto);

class TQRCodigoBarras128 : public report::TQRDBText {
public:
    using report::TQRDBText::TQRDBText;
    std::string ClassName() const override { return "TQRCodigoBarras128"; }
    void Print(report::TQuickRep& report, report::TReportPage& page, double bandLeft,
               double bandTop) override;
};

// The class for form resources (an item of its band). Idempotent.
void RegisterCodigoBarras128();
