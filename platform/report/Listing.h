#pragma once
// The generated listing: one column per grid column, a bold title in the column header band and the field's
// text in the detail band; the page turns to landscape when the columns need it, and what still does not fit
// is left out and named to the caller.
#include <string>
#include <vector>

#include "platform/report/Report.h"

namespace report {

struct TListingColumn {
    std::string Title;
    double Width = 64;
    std::string FieldName;
    TAlignment TitleAlignment = taLeftJustify;
    TAlignment Alignment = taLeftJustify;
    std::string DisplayFormat = {}; // the grid column's mask; empty: the field's text
};

struct TListingResult {
    bool Landscape = false;
    std::vector<std::string> Omitted; // titles of the columns that fit on no page
};

// How far the footer's right-hand items move when the page turns to landscape.
constexpr double kLandscapeShift = 328;

// Adds the columns to `header` and `detail` (items owned by `owner`, bound to the report's dataset). The
// first column that passes the portrait width turns the report to landscape and moves `shiftOnLandscape`
// right.
TListingResult AddListingColumns(TQuickRep& report, TQRBand& header, TQRBand& detail, rtl::TComponent* owner,
                                 const std::vector<TListingColumn>& columns,
                                 const std::vector<TQRPrintable*>& shiftOnLandscape);

} // namespace report
