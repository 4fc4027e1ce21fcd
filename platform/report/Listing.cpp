#include "platform/report/Listing.h"

namespace report {

TListingResult AddListingColumns(TQuickRep& report, TQRBand& header, TQRBand& detail, rtl::TComponent* owner,
                                 const std::vector<TListingColumn>& columns,
                                 const std::vector<TQRPrintable*>& shiftOnLandscape) {
    TListingResult result;
    result.Landscape = report.Page.Orientation == poLandscape;
    for (const auto& col : columns) {
        auto* label = header.AddPrintable<TQRLabel>(owner);
        label->Caption = col.Title;
        label->Width = col.Width;
        label->Font.Bold = true;
        label->Transparent = true;
        label->Alignment = col.TitleAlignment;
        auto* text = detail.AddPrintable<TQRDBText>(owner);
        text->DataSet = report.DataSet;
        text->DataField = col.FieldName;
        text->Mask = col.DisplayFormat;
        text->Left = label->Left;
        text->Width = label->Width;
        text->Alignment = col.Alignment;
        if (text->Right() > detail.Width() && report.Page.Orientation == poPortrait) {
            report.Page.Orientation = poLandscape;
            result.Landscape = true;
            for (auto* item : shiftOnLandscape)
                if (item)
                    item->Left += kLandscapeShift;
        }
        if (text->Right() > detail.Width()) {
            result.Omitted.push_back(col.Title);
            delete label; // owned items leave their owner and band when freed
            delete text;
        }
    }
    return result;
}

} // namespace report
