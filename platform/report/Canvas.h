#pragma once
// The drawing surface a prepared report is drawn on. A PDF canvas is here; screens and printers get theirs
// from the user-interface back end.
#include <string>

#include "platform/report/Report.h"

namespace report {

class TReportCanvas {
public:
    virtual ~TReportCanvas() = default;
    virtual void BeginDocument(const std::string& /*title*/) {}
    virtual void BeginPage(double width, double height) = 0;
    // The text placed in the rectangle by its alignment, clipped to it.
    virtual void TextRect(double left, double top, double width, double height, const std::string& utf8,
                          const TReportFont& font, TAlignment alignment) = 0;
    virtual void Line(double x1, double y1, double x2, double y2, double penWidth) = 0;
    virtual void Rectangle(double left, double top, double width, double height, double penWidth) = 0;
    // JPEG data stretched into the rectangle.
    virtual void Image(double left, double top, double width, double height, const std::string& jpeg) = 0;
    // The rectangle filled with one colour (0xRRGGBB), without an outline.
    virtual void FillRect(double left, double top, double width, double height, uint32_t rgb) = 0;
    virtual void EndPage() = 0;
    virtual void EndDocument() {}
};

// Draws every page, in order.
void DrawReport(const TPreparedReport& report, TReportCanvas& canvas);

} // namespace report
