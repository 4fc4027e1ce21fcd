#pragma once
// The report layer's canvas on Qt's painter: the preview window, the system's printers and PDF files.
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <memory>
#include <string>

#include "platform/report/Canvas.h"

class QPrinter;

namespace qtui {

// Draws report pages on a paged device (a printer or a PDF writer), one device page per report page.
class TPainterCanvas : public report::TReportCanvas {
public:
    explicit TPainterCanvas(QPagedPaintDevice& device);
    ~TPainterCanvas() override;
    void BeginDocument(const std::string& title) override;
    void BeginPage(double width, double height) override;
    void TextRect(double left, double top, double width, double height, const std::string& utf8,
                  const report::TReportFont& font, report::TAlignment alignment) override;
    void Line(double x1, double y1, double x2, double y2, double penWidth) override;
    void Rectangle(double left, double top, double width, double height, double penWidth) override;
    void Image(double left, double top, double width, double height, const std::string& jpeg) override;
    void FillRect(double left, double top, double width, double height, uint32_t rgb) override;
    void EndPage() override;
    void EndDocument() override;

private:
    static report::TPageItem box(report::TItemKind kind, double left, double top, double width,
                                 double height);
    // At the device's resolution.
    void draw(const report::TPageItem& item);

    QPagedPaintDevice& device_;
    std::unique_ptr<QPainter> painter_;
    int pages_ = 0;
};

// Draws one page of a report on a painter whose device has `dotsPerInch` (the preview and the tests).
void PaintReportPage(QPainter& painter, const report::TReportPage& page, double dotsPerInch);
// A page as an image, white paper at `dotsPerInch`.
QImage RenderReportPage(const report::TPreparedReport& report, int pageIndex, double dotsPerInch = 96);
// The report as a PDF file drawn by Qt (fonts embedded, accents kept); raises when the file cannot be
// written.
void SaveReportPdf(const report::TPreparedReport& report, const std::string& path);
// Prints on the installed printer of that name (the system's default when empty); with `askPrinter` the
// system's print dialog comes first (false when cancelled).
bool PrintReport(const report::TPreparedReport& report, const std::string& printerName, bool askPrinter);
// The preview window, from which the person may print.
void PreviewReport(const report::TPreparedReport& report);
// Makes the report layer's "Screen" device show the preview window, and its "Printer" device print: on the
// chosen printer at once, else after the system's print dialog. Off screen nothing is shown or printed: the
// chosen printer and the pages go to standard error as text.
void InstallReportHandler();

} // namespace qtui
