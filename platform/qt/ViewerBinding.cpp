// The report viewer on screen: the page the viewer shows, drawn from its prepared page at the viewer's
// zoom on white paper with a grey border, inside scroll bars that follow the viewer's scroll position.
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "platform/qt/Bindings.h"
#include "platform/qt/ReportCanvas.h"
#include "platform/report/Viewer.h"
#include "platform/vcl/Backend.h"

namespace qtui {

namespace {

using report::TppViewer;

// The sheet of paper: the viewer's current page at its scale.
class TPageSheet : public QWidget {
public:
    const TppViewer* Viewer = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x80, 0x80, 0x80));
        const report::TReportPage* page = Viewer ? Viewer->CurrentPage() : nullptr;
        if (!page)
            return;
        const double scale = Viewer->Scale();
        const QRectF paper(TppViewer::kPageMargin, TppViewer::kPageMargin, page->Width * scale,
                           page->Height * scale);
        p.fillRect(paper.translated(3, 3), QColor(0x40, 0x40, 0x40));
        p.fillRect(paper, Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.translate(paper.topLeft());
        p.setClipRect(QRectF(QPointF(0, 0), paper.size()));
        PaintReportPage(p, *page, scale * report::kUnitsPerInch);
    }
};

class TViewerBinding : public TBinding {
public:
    TViewerBinding(TQtBackend& backend, TppViewer& v) : TBinding(backend, v, new QScrollArea) {
        auto* area = static_cast<QScrollArea*>(Widget.data());
        area->setFrameShape(QFrame::NoFrame);
        area->setBackgroundRole(QPalette::Dark);
        area->setWidgetResizable(false);
        area->setFocusPolicy(Qt::NoFocus);
        sheet_ = new TPageSheet;
        sheet_->Viewer = &v;
        area->setWidget(sheet_);
        for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
            bar->setSingleStep(TppViewer::kScrollStep);
            QObject::connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
                if (syncing_ || !Component)
                    return;
                auto* viewer = static_cast<TppViewer*>(Component);
                const bool vertical = bar->orientation() == Qt::Vertical;
                const int steps = static_cast<int>(std::lround(double(value) / TppViewer::kScrollStep));
                Act([&] {
                    if (vertical)
                        viewer->ScrollBy(steps - viewer->ScrollPos());
                    else
                        viewer->HorzScrollBy(steps - viewer->HorzScrollPos());
                });
            });
        }
    }
    void Dropping() override {
        if (sheet_)
            sheet_->Viewer = nullptr;
    }
    void Sync(std::string_view prop) override {
        TBinding::Sync(prop);
        auto* v = static_cast<TppViewer*>(Component);
        if (!v || !sheet_)
            return;
        TSyncGuard guard(syncing_);
        const report::TReportPage* page = v->CurrentPage();
        const double scale = v->Scale();
        const int w = page ? static_cast<int>(std::ceil(page->Width * scale)) : 0;
        const int h = page ? static_cast<int>(std::ceil(page->Height * scale)) : 0;
        sheet_->setFixedSize(w + 2 * TppViewer::kPageMargin, h + 2 * TppViewer::kPageMargin);
        auto* area = static_cast<QScrollArea*>(Widget.data());
        area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        area->verticalScrollBar()->setValue(v->ScrollPos() * TppViewer::kScrollStep);
        area->horizontalScrollBar()->setValue(v->HorzScrollPos() * TppViewer::kScrollStep);
        sheet_->update();
    }

private:
    QPointer<TPageSheet> sheet_;
};

} // namespace

TBinding* CreateViewerBinding(TQtBackend& backend, vcl::TControl& control, QWidget* parent) {
    auto* b = new TViewerBinding(backend, static_cast<TppViewer&>(control));
    b->Widget->setParent(parent);
    b->Watch(b->Widget);
    return b;
}

} // namespace qtui
