// The report viewer drawn by the Qt back end: the page shown is on screen where the report puts its items,
// at the viewer's zoom, and the scroll bars and the viewer's scroll position move together.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <memory>

#include "platform/qt/QtBackend.h"
#include "platform/report/Viewer.h"
#include "tests/platform/qt/OffscreenApp.h"

using namespace vcl;

namespace {

// Two A4 pages, each with one line of text at a place of its own.
class TDuasPaginas : public report::TCustomReport {
public:
    using report::TCustomReport::TCustomReport;
    report::TPreparedReport Prepare() override {
        report::TPreparedReport r;
        for (int i = 0; i < 2; ++i) {
            report::TReportPage page;
            page.Width = report::MmToUnits(210);
            page.Height = report::MmToUnits(297);
            report::TPageItem t;
            t.Kind = report::TItemKind::Text;
            t.Left = i == 0 ? 60 : 400;
            t.Top = i == 0 ? 80 : 600;
            t.Width = 300;
            t.Height = 24;
            t.Font.Size = 16;
            t.Font.Bold = true;
            t.Text = i == 0 ? "Listagem de Títulos a Pagar" : "Página dois — São João";
            page.Items.push_back(t);
            r.Pages.push_back(page);
        }
        return r;
    }
};

class ReportViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        qttest::OffscreenApp();
        backend_ = std::make_unique<qtui::TQtBackend>();
        form_ = NewForm<TForm>(Application);
        form_->SetBounds(0, 0, 700, 600);
        viewer_ = NewControl<report::TppViewer>(form_, "ppViewer1", form_);
        viewer_->Align = alClient;
        report_ = rtl::NewOwned<TDuasPaginas>(form_);
        viewer_->SetReport(report_);
        form_->Show();
        QApplication::processEvents();
    }
    void TearDown() override {
        form_->Free();
        backend_.reset();
    }
    QScrollArea* Area() { return qobject_cast<QScrollArea*>(backend_->WidgetOf(*viewer_)); }
    // Dark pixels of the viewer's picture inside a rectangle of the page (report units).
    int Ink(double left, double top, double width, double height) {
        QScrollArea* area = Area();
        const QImage img = area->viewport()->grab().toImage();
        const double k = viewer_->Scale();
        const QPoint origin = area->widget()->pos();
        int ink = 0;
        for (int y = int(top * k); y < int((top + height) * k); ++y)
            for (int x = int(left * k); x < int((left + width) * k); ++x) {
                const QPoint p =
                    origin + QPoint(report::TppViewer::kPageMargin + x, report::TppViewer::kPageMargin + y);
                if (img.rect().contains(p))
                    ink += qGray(img.pixel(p)) < 100;
            }
        return ink;
    }
    std::unique_ptr<qtui::TQtBackend> backend_;
    TForm* form_ = nullptr;
    report::TppViewer* viewer_ = nullptr;
    TDuasPaginas* report_ = nullptr;
};

TEST_F(ReportViewerTest, ThePageShownIsDrawnWhereTheReportPutsItsText) {
    ASSERT_NE(Area(), nullptr);
    EXPECT_EQ(viewer_->AbsolutePageNo(), 1);
    // Page width: the sheet fills the viewer beside its scroll bar, with no sideways scrolling.
    EXPECT_LE(Area()->widget()->width(), Area()->viewport()->width());
    EXPECT_GT(Ink(60, 80, 300, 24), 200);
    EXPECT_EQ(Ink(400, 600, 300, 24), 0);
    viewer_->NextPage();
    QApplication::processEvents();
    EXPECT_EQ(Ink(60, 80, 300, 24), 0);
    EXPECT_GT(Ink(400, 600, 300, 24), 200);
}

TEST_F(ReportViewerTest, TheZoomSizesTheSheet) {
    struct Case {
        report::TppZoomSetting zoom;
        int percent;
        double scale;
    };
    const double a4 = report::MmToUnits(210);
    const double room =
        viewer_->Width() - 2 * report::TppViewer::kPageMargin - report::TppViewer::kScrollBarRoom;
    const Case cases[] = {
        {report::zsPageWidth, 0, room / a4},
        {report::zs100Percent, 0, 1.0},
        {report::zsPercentage, 50, 0.5},
        {report::zsPercentage, 150, 1.5},
    };
    for (const Case& c : cases) {
        if (c.zoom == report::zsPercentage)
            viewer_->SetZoomPercentage(c.percent);
        else
            viewer_->SetZoomSetting(c.zoom);
        QApplication::processEvents();
        EXPECT_NEAR(Area()->widget()->width(), a4 * c.scale + 2 * report::TppViewer::kPageMargin, 1.5)
            << c.zoom << " " << c.percent;
    }
    // The whole page shows without scrolling.
    viewer_->SetZoomSetting(report::zsWholePage);
    QApplication::processEvents();
    EXPECT_LE(Area()->widget()->height(), Area()->viewport()->height());
    EXPECT_EQ(viewer_->ScrollMax(), 0);
}

TEST_F(ReportViewerTest, TheScrollBarsAndTheViewerScrollTogether) {
    ASSERT_GT(viewer_->ScrollMax(), 5);
    viewer_->ScrollBy(5);
    QApplication::processEvents();
    EXPECT_EQ(Area()->verticalScrollBar()->value(), 5 * report::TppViewer::kScrollStep);
    Area()->verticalScrollBar()->setValue(2 * report::TppViewer::kScrollStep);
    EXPECT_EQ(viewer_->ScrollPos(), 2);
    // The page moved up under the viewer, its text with it.
    viewer_->ScrollBy(1);
    QApplication::processEvents();
    EXPECT_EQ(Area()->widget()->pos().y(), -3 * report::TppViewer::kScrollStep);
    EXPECT_GT(Ink(60, 80, 300, 24), 200);
}

} // namespace
