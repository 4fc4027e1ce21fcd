// The report canvas on Qt's painter: pages drawn on an image and written as PDF by Qt.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <filesystem>

#include "platform/qt/ReportCanvas.h"
#include "tests/platform/qt/OffscreenApp.h"

namespace {

// Draws one prepared report both ways, onto an image and into a PDF file, and checks what comes
// out. The report is put together by hand, without bands or a dataset: one A4 page with a title
// and a rule, pushed twice, so both tests know the page count and the coordinates to probe. Both
// call OffscreenApp before they paint.
report::TPreparedReport OnePage() {
    report::TPreparedReport r;
    r.Title = "Notas conferidas";
    report::TReportPage page;
    page.Width = report::MmToUnits(210);
    page.Height = report::MmToUnits(297);
    report::TPageItem title;
    title.Kind = report::TItemKind::Text;
    title.Left = 40;
    title.Top = 40;
    title.Width = 400;
    title.Height = 20;
    title.Text = "Relação de notas — São Paulo";
    title.Font.Size = 14;
    title.Font.Bold = true;
    page.Items.push_back(title);
    report::TPageItem line;
    line.Kind = report::TItemKind::Line;
    line.Left = 40;
    line.Top = 70;
    line.Width = 500;
    line.Height = 0;
    line.PenWidth = 2;
    page.Items.push_back(line);
    r.Pages.push_back(page);
    r.Pages.push_back(page);
    return r;
}

TEST(ReportCanvasTest, APageIsDrawnWhereItsItemsStand) {
    qttest::OffscreenApp();
    // At 96 dots per inch one report unit is one pixel, so the item positions set in OnePage serve
    // below as pixel positions.
    const QImage img = qtui::RenderReportPage(OnePage(), 0, 96);
    EXPECT_EQ(img.width(), static_cast<int>(report::MmToUnits(210)));
    // The line is black across, the margin above it white; the title left ink in its box.
    EXPECT_LT(qGray(img.pixel(300, 70)), 80);
    EXPECT_EQ(img.pixel(300, 20), QColor(Qt::white).rgb());
    int ink = 0;
    // The scan covers just the title's box, 40 to 440 across and 40 to 60 down; a count of dark
    // pixels does not depend on exact glyph shapes.
    for (int y = 40; y < 60; ++y)
        for (int x = 40; x < 440; ++x)
            ink += qGray(img.pixel(x, y)) < 128;
    EXPECT_GT(ink, 100);
    // Pages count from zero, so 2 is the first index past the two pages.
    EXPECT_THROW(qtui::RenderReportPage(OnePage(), 2), std::out_of_range);
}

TEST(ReportCanvasTest, PdfFilesHoldEveryPageAndABadPathRaises) {
    qttest::OffscreenApp();
    // The process id keeps test programs running at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("notas_qtpdf_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "notas.pdf").string();
    qtui::SaveReportPdf(OnePage(), path);
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // The character after "Page" is part of each pattern because the page tree's own "/Type
    // /Pages" would otherwise be counted too.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2);
    EXPECT_THROW(qtui::SaveReportPdf(OnePage(), (dir / "no" / "such" / "x.pdf").string()), rtl::Exception);
    std::filesystem::remove_all(dir);
}

} // namespace
