#include "platform/qt/ReportCanvas.h"

#include <QApplication>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <iostream>

#include "platform/qt/Convert.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/Texts.h"
#include "platform/rtl/SysUtils.h"

namespace qtui {

namespace {

QFont ReportFont(const report::TReportFont& f) {
    QFont font(FamilyFor(f.Name));
    font.setPointSizeF(f.Size > 0 ? f.Size : 8);
    font.setBold(f.Bold);
    font.setItalic(f.Italic);
    return font;
}

Qt::Alignment ToAlign(report::TAlignment a) {
    switch (a) {
    case report::taRightJustify:
        return Qt::AlignRight;
    case report::taCenter:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

// Report units are pixels at 96 per inch; a device draws at its own resolution.
struct TScale {
    double x = 1, y = 1;
    QRectF Rect(double l, double t, double w, double h) const { return QRectF(l * x, t * y, w * x, h * y); }
    QPointF Point(double px, double py) const { return QPointF(px * x, py * y); }
};

void DrawItem(QPainter& p, const report::TPageItem& item, const TScale& s) {
    switch (item.Kind) {
    case report::TItemKind::Text: {
        p.setFont(ReportFont(item.Font));
        p.setPen(Qt::black);
        const QRectF r = s.Rect(item.Left, item.Top, item.Width, item.Height);
        p.save();
        p.setClipRect(r);
        p.drawText(r, static_cast<int>(ToAlign(item.Alignment) | Qt::AlignTop | Qt::TextSingleLine),
                   Q(item.Text));
        p.restore();
        break;
    }
    case report::TItemKind::Line:
        p.setPen(QPen(Qt::black, std::max(0.5, item.PenWidth) * s.x));
        p.drawLine(s.Point(item.Left, item.Top), s.Point(item.Left + item.Width, item.Top + item.Height));
        break;
    case report::TItemKind::Rectangle:
        p.setPen(QPen(Qt::black, std::max(0.5, item.PenWidth) * s.x));
        p.setBrush(Qt::NoBrush);
        p.drawRect(s.Rect(item.Left, item.Top, item.Width, item.Height));
        break;
    case report::TItemKind::Image: {
        const QImage img = QImage::fromData(reinterpret_cast<const uchar*>(item.ImageData.data()),
                                            static_cast<int>(item.ImageData.size()), "JPEG");
        if (!img.isNull())
            p.drawImage(s.Rect(item.Left, item.Top, item.Width, item.Height), img);
        break;
    }
    case report::TItemKind::Fill:
        p.fillRect(s.Rect(item.Left, item.Top, item.Width, item.Height), QColor::fromRgb(item.Color));
        break;
    }
}

void SetPageSize(QPagedPaintDevice& device, double width, double height) {
    const QSizeF inches(width / report::kUnitsPerInch, height / report::kUnitsPerInch);
    const QPageSize size(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch);
    device.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

} // namespace

TPainterCanvas::TPainterCanvas(QPagedPaintDevice& device) : device_(device) {}
TPainterCanvas::~TPainterCanvas() {
    if (painter_)
        painter_->end();
}

void TPainterCanvas::BeginDocument(const std::string& title) {
    if (auto* w = dynamic_cast<QPdfWriter*>(&device_))
        w->setTitle(Q(title));
    else if (auto* pr = dynamic_cast<QPrinter*>(&device_))
        pr->setDocName(Q(title));
}

void TPainterCanvas::BeginPage(double width, double height) {
    if (!painter_) {
        SetPageSize(device_, width, height);
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(&device_))
            throw rtl::Exception(texts::kNoPrinterChosen);
    } else {
        SetPageSize(device_, width, height);
        device_.newPage();
    }
    ++pages_;
    painter_->setRenderHint(QPainter::Antialiasing);
}

void TPainterCanvas::TextRect(double left, double top, double width, double height, const std::string& utf8,
                              const report::TReportFont& font, report::TAlignment alignment) {
    report::TPageItem item = box(report::TItemKind::Text, left, top, width, height);
    item.Text = utf8;
    item.Font = font;
    item.Alignment = alignment;
    draw(item);
}

void TPainterCanvas::Line(double x1, double y1, double x2, double y2, double penWidth) {
    report::TPageItem item;
    item.Kind = report::TItemKind::Line;
    item.Left = x1;
    item.Top = y1;
    item.Width = x2 - x1;
    item.Height = y2 - y1;
    item.PenWidth = penWidth;
    draw(item);
}

void TPainterCanvas::Rectangle(double left, double top, double width, double height, double penWidth) {
    report::TPageItem item = box(report::TItemKind::Rectangle, left, top, width, height);
    item.PenWidth = penWidth;
    draw(item);
}

void TPainterCanvas::Image(double left, double top, double width, double height, const std::string& jpeg) {
    report::TPageItem item = box(report::TItemKind::Image, left, top, width, height);
    item.ImageData = jpeg;
    draw(item);
}

void TPainterCanvas::FillRect(double left, double top, double width, double height, uint32_t rgb) {
    report::TPageItem item = box(report::TItemKind::Fill, left, top, width, height);
    item.Color = rgb;
    draw(item);
}

report::TPageItem TPainterCanvas::box(report::TItemKind kind, double left, double top, double width,
                                      double height) {
    report::TPageItem item;
    item.Kind = kind;
    item.Left = left;
    item.Top = top;
    item.Width = width;
    item.Height = height;
    return item;
}

void TPainterCanvas::draw(const report::TPageItem& item) {
    DrawItem(*painter_, item,
             {device_.logicalDpiX() / report::kUnitsPerInch, device_.logicalDpiY() / report::kUnitsPerInch});
}

void TPainterCanvas::EndPage() {}

void TPainterCanvas::EndDocument() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

void PaintReportPage(QPainter& painter, const report::TReportPage& page, double dotsPerInch) {
    const TScale s{dotsPerInch / report::kUnitsPerInch, dotsPerInch / report::kUnitsPerInch};
    for (const auto& item : page.Items)
        DrawItem(painter, item, s);
}

QImage RenderReportPage(const report::TPreparedReport& report, int pageIndex, double dotsPerInch) {
    const report::TReportPage& page = report.Pages.at(static_cast<size_t>(pageIndex));
    const double k = dotsPerInch / report::kUnitsPerInch;
    QImage img(std::max(1, static_cast<int>(page.Width * k)), std::max(1, static_cast<int>(page.Height * k)),
               QImage::Format_RGB32);
    const int dpm = static_cast<int>(dotsPerInch / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    PaintReportPage(p, page, dotsPerInch);
    return img;
}

void SaveReportPdf(const report::TPreparedReport& report, const std::string& path) {
    QPdfWriter writer(Q(path));
    writer.setResolution(300);
    writer.setCreator(QStringLiteral("Notas Entrada"));
    TPainterCanvas canvas(writer);
    try {
        report::DrawReport(report, canvas);
    } catch (const rtl::Exception&) {
        throw rtl::Exception(rtl::Format(texts::kCannotSavePdf, path));
    }
    if (report.Pages.empty())
        throw rtl::Exception(rtl::Format(texts::kCannotSavePdf, path));
}

bool PrintReport(const report::TPreparedReport& report, const std::string& printerName, bool askPrinter) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Q(report.Title));
    if (!printerName.empty())
        printer.setPrinterName(Q(printerName));
    if (askPrinter) {
        QPrintDialog dlg(&printer, QApplication::activeWindow());
        if (dlg.exec() != QDialog::Accepted)
            return false;
    }
    TPainterCanvas canvas(printer);
    report::DrawReport(report, canvas);
    return true;
}

void PreviewReport(const report::TPreparedReport& report) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Q(report.Title));
    if (!report.Pages.empty())
        SetPageSize(printer, report.Pages[0].Width, report.Pages[0].Height);
    QPrintPreviewDialog dlg(&printer, QApplication::activeWindow());
    dlg.setWindowTitle(
        Q(report.Title.empty() ? std::string("Visualização") : "Visualização - " + report.Title));
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, [&](QPrinter* p) {
        TPainterCanvas canvas(*p);
        report::DrawReport(report, canvas);
    });
    dlg.resize(900, 700);
    dlg.exec();
}

void InstallReportHandler() {
    report::SetPrintHandler([](const report::TPreparedReport& r, const report::TPrintTarget& target) {
        const bool chosen = !target.Preview && !target.PrinterName.empty();
        TQtBackend* b = CurrentQtBackend();
        if (b && !b->Options().Interactive) {
            if (chosen)
                std::cerr << "report printer: " << target.PrinterName << '\n';
            for (size_t i = 0; i < r.Pages.size(); ++i)
                for (const auto& t : r.Pages[i].Texts())
                    std::cerr << "report page " << i + 1 << ": "
                              << (b->Options().Redact ? b->Options().Redact(t) : t) << '\n';
            return;
        }
        // A printer device without a chosen printer asks for one, as the preview's print button does.
        if (target.Preview)
            PreviewReport(r);
        else
            PrintReport(r, target.PrinterName, target.PrinterName.empty());
    });
}

} // namespace qtui
