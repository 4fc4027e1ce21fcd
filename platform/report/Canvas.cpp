#include "platform/report/Canvas.h"

namespace report {

void DrawReport(const TPreparedReport& report, TReportCanvas& canvas) {
    canvas.BeginDocument(report.Title);
    for (const auto& page : report.Pages) {
        canvas.BeginPage(page.Width, page.Height);
        for (const auto& item : page.Items) {
            switch (item.Kind) {
            case TItemKind::Text:
                canvas.TextRect(item.Left, item.Top, item.Width, item.Height, item.Text, item.Font,
                                item.Alignment);
                break;
            case TItemKind::Line:
                canvas.Line(item.Left, item.Top, item.Left + item.Width, item.Top + item.Height,
                            item.PenWidth);
                break;
            case TItemKind::Rectangle:
                canvas.Rectangle(item.Left, item.Top, item.Width, item.Height, item.PenWidth);
                break;
            case TItemKind::Image:
                canvas.Image(item.Left, item.Top, item.Width, item.Height, item.ImageData);
                break;
            case TItemKind::Fill:
                canvas.FillRect(item.Left, item.Top, item.Width, item.Height, item.Color);
                break;
            }
        }
        canvas.EndPage();
    }
    canvas.EndDocument();
}

} // namespace report
