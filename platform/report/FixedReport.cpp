#include "platform/report/FixedReport.h"

#include <algorithm>

#include "platform/report/FontMetrics.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"

namespace report {

namespace {

TPageItem itemAt(TItemKind kind, double left, double top, double width, double height) {
    TPageItem item;
    item.Kind = kind;
    item.Left = left;
    item.Top = top;
    item.Width = width;
    item.Height = height;
    return item;
}

// Words spread over the width; the last line of a paragraph keeps its own spacing.
void printJustified(const std::string& line, const TReportFont& font, double left, double top, double width,
                    double height, TReportPage& page) {
    std::vector<std::string> words;
    for (const auto& w : rtl::SplitString(line, " "))
        if (!w.empty())
            words.push_back(w);
    double used = 0;
    for (const auto& w : words)
        used += TextWidth(w, font);
    const double gap = words.size() > 1 ? (width - used) / static_cast<double>(words.size() - 1) : 0;
    double x = left;
    for (const auto& w : words) {
        TPageItem item = itemAt(TItemKind::Text, x, top, TextWidth(w, font) + 1, height);
        item.Text = w;
        item.Font = font;
        page.Items.push_back(std::move(item));
        x += TextWidth(w, font) + gap;
    }
}

void printMemo(const TFixedBox& box, double x, double y, TReportPage& page) {
    const double lh = LineHeight(box.Font);
    double top = y + box.Top;
    const double bottom = y + box.Top + box.Height;
    for (const auto& paragraph : box.Lines) {
        const auto wrapped = WrapText(paragraph, box.Font, box.Width);
        for (size_t i = 0; i < wrapped.size(); ++i) {
            if (top + lh > bottom + 0.01)
                return;
            if (box.Justify && i + 1 < wrapped.size()) {
                printJustified(wrapped[i], box.Font, x + box.Left, top, box.Width, lh, page);
            } else if (!wrapped[i].empty()) {
                TPageItem item = itemAt(TItemKind::Text, x + box.Left, top, box.Width, lh);
                item.Text = wrapped[i];
                item.Font = box.Font;
                item.Alignment = box.Alignment;
                page.Items.push_back(std::move(item));
            }
            top += lh;
        }
        if (wrapped.empty())
            top += lh;
    }
}

void printDrawing(const TFixedBox& box, double x, double y, TReportPage& page) {
    const TDrawing& d = box.Drawing;
    if (d.Width <= 0 || d.Height <= 0)
        return;
    const double sx = box.Width / d.Width, sy = box.Height / d.Height;
    const double left = x + box.Left, top = y + box.Top;
    for (const auto& f : d.Fills) {
        TPageItem item =
            itemAt(TItemKind::Fill, left + f.Left * sx, top + f.Top * sy, f.Width * sx, f.Height * sy);
        item.Color = f.Color;
        page.Items.push_back(std::move(item));
    }
    for (const auto& l : d.Labels) {
        TPageItem item =
            itemAt(TItemKind::Text, left + l.Left * sx, top + l.Top * sy, l.Width * sx, l.Height * sy);
        item.Text = l.Text;
        item.Font = l.Font;
        item.Alignment = l.Alignment;
        page.Items.push_back(std::move(item));
    }
}

} // namespace

TFixedBox& TFixedBand::Add(TFixedBox box) {
    Boxes.push_back(std::move(box));
    return Boxes.back();
}

TFixedBox* TFixedBand::FindBox(const std::string& name) {
    for (auto& b : Boxes)
        if (b.Name == name)
            return &b;
    return nullptr;
}

const TFixedBox* TFixedBand::FindBox(const std::string& name) const {
    return const_cast<TFixedBand*>(this)->FindBox(name);
}

TFixedBox& TFixedBand::Box(const std::string& name) {
    if (auto* b = FindBox(name))
        return *b;
    throw rtl::Exception(rtl::Format(texts::kNoBox, Name, name));
}

const TFixedBox& TFixedBand::Box(const std::string& name) const {
    return const_cast<TFixedBand*>(this)->Box(name);
}

void TFixedBand::BringToFront(std::string name) {
    auto it = std::find_if(Boxes.begin(), Boxes.end(), [&](const TFixedBox& b) { return b.Name == name; });
    if (it == Boxes.end())
        throw rtl::Exception(rtl::Format(texts::kNoBox, Name, name));
    std::rotate(it, it + 1, Boxes.end());
}

void TFixedBand::AddLine(double x1, double y1, double x2, double y2, double penWidth) {
    TFixedBox b;
    b.Kind = TBoxKind::Line;
    b.Left = x1;
    b.Top = y1;
    b.Width = x2 - x1;
    b.Height = y2 - y1;
    b.PenWidth = penWidth;
    Boxes.push_back(std::move(b));
}

void TFixedBand::AddFrame(double left, double top, double width, double height, double penWidth) {
    TFixedBox b;
    b.Kind = TBoxKind::Frame;
    b.Left = left;
    b.Top = top;
    b.Width = width;
    b.Height = height;
    b.PenWidth = penWidth;
    Boxes.push_back(std::move(b));
}

void PrintFixedBand(const TFixedBand& band, double left, double top, TReportPage& page) {
    for (const auto& box : band.Boxes) {
        if (!box.Visible)
            continue;
        if (box.Opaque) {
            TPageItem ground = itemAt(TItemKind::Fill, left + box.Left, top + box.Top, box.Width, box.Height);
            ground.Color = 0xFFFFFF;
            page.Items.push_back(std::move(ground));
        }
        switch (box.Kind) {
        case TBoxKind::Text:
            if (!box.Text.empty()) {
                TPageItem item =
                    itemAt(TItemKind::Text, left + box.Left, top + box.Top, box.Width, box.Height);
                item.Text = box.Text;
                item.Font = box.Font;
                item.Alignment = box.Alignment;
                page.Items.push_back(std::move(item));
            }
            break;
        case TBoxKind::Memo:
            printMemo(box, left, top, page);
            break;
        case TBoxKind::Line: {
            TPageItem item = itemAt(TItemKind::Line, left + box.Left, top + box.Top, box.Width, box.Height);
            item.PenWidth = box.PenWidth;
            page.Items.push_back(std::move(item));
            break;
        }
        case TBoxKind::Frame: {
            TPageItem item =
                itemAt(TItemKind::Rectangle, left + box.Left, top + box.Top, box.Width, box.Height);
            item.PenWidth = box.PenWidth;
            page.Items.push_back(std::move(item));
            break;
        }
        case TBoxKind::Picture:
            if (!box.ImageData.empty()) {
                TPageItem item =
                    itemAt(TItemKind::Image, left + box.Left, top + box.Top, box.Width, box.Height);
                item.ImageData = box.ImageData;
                page.Items.push_back(std::move(item));
            } else {
                printDrawing(box, left, top, page);
            }
            break;
        }
    }
}

TFixedBand& TFixedReport::Band(const std::string& name) {
    for (auto& b : Bands)
        if (b.Name == name)
            return b;
    throw rtl::Exception(rtl::Format(texts::kNoBand, name));
}

const TFixedBand& TFixedReport::Band(const std::string& name) const {
    return const_cast<TFixedReport*>(this)->Band(name);
}

std::vector<TFixedReport::TPlacement> TFixedReport::Placements() const {
    std::vector<TPlacement> out;
    const double start = Bands.empty() ? 0 : Bands.front().Top;
    TPlacement at{0, start};
    bool first = true;
    for (const auto& band : Bands) {
        if (!band.Enabled)
            continue;
        const double foot = band.AlignToBottom ? PageHeight - BottomMargin : PageHeight;
        if (!first && at.Top + band.Height > foot)
            at = {at.Page + 1, start};
        if (band.AlignToBottom)
            at.Top = std::max(at.Top, foot - band.Height);
        out.push_back(at);
        at.Top += band.Height;
        first = false;
    }
    return out;
}

void TFixedReport::AppendPages(TPreparedReport& report) const {
    const size_t base = report.Pages.size();
    const auto where = Placements();
    // Each page's room for its boxes is taken at once: moving a page's items as it grows costs about as
    // much as drawing them.
    std::vector<size_t> boxes;
    size_t i = 0;
    for (const auto& band : Bands) {
        if (!band.Enabled)
            continue;
        const auto page = static_cast<size_t>(where[i++].Page);
        if (boxes.size() <= page)
            boxes.resize(page + 1);
        boxes[page] += band.Boxes.size();
    }
    for (size_t b : boxes) {
        report.Pages.push_back({PageWidth, PageHeight, {}});
        report.Pages.back().Items.reserve(b);
    }
    i = 0;
    for (const auto& band : Bands) {
        if (!band.Enabled)
            continue;
        const TPlacement& p = where[i++];
        PrintFixedBand(band, band.Left, p.Top, report.Pages[base + static_cast<size_t>(p.Page)]);
    }
    if (report.Pages.size() == base)
        report.Pages.push_back({PageWidth, PageHeight, {}});
}

TPreparedReport TFixedReport::Prepare() const {
    TPreparedReport report;
    report.Title = Title;
    AppendPages(report);
    return report;
}

TFixedBox& TBoxGrid::Caption(const std::string& name, const std::string& text, double left, double top,
                             double width, double size, TAlignment alignment) {
    TFixedBox b;
    b.Name = name;
    b.Left = left + dx_;
    b.Top = top + dy_;
    b.Width = width;
    b.Font.Size = size > 0 ? size : CaptionSize;
    b.Height = LineHeight(b.Font);
    b.Text = text;
    b.Alignment = alignment;
    return band_.Add(std::move(b));
}

TFixedBox& TBoxGrid::Value(const std::string& name, double left, double top, double width, double height,
                           TAlignment alignment, double size, bool bold) {
    TFixedBox b;
    b.Name = name;
    b.Left = left + dx_;
    b.Top = top + dy_;
    b.Width = width;
    b.Height = height;
    b.Font.Size = size > 0 ? size : ValueSize;
    b.Font.Bold = bold;
    b.Alignment = alignment;
    return band_.Add(std::move(b));
}

TFixedBox& TBoxGrid::Cell(const std::string& captionName, const std::string& caption,
                          const std::string& valueName, double left, double top, double width,
                          TAlignment alignment, double size, bool bold) {
    Caption(captionName, caption, left + 2, top + 1, width - 4);
    return Value(valueName, left + 2, top + 9, width - 4, 13, alignment, size, bold);
}

void TBoxGrid::HRule(double left, double right, double y) {
    band_.AddLine(left + dx_, y + dy_, right + dx_, y + dy_);
}

void TBoxGrid::VRule(double x, double top, double bottom) {
    band_.AddLine(x + dx_, top + dy_, x + dx_, bottom + dy_);
}

void TBoxGrid::Frame(double left, double top, double right, double bottom) {
    band_.AddFrame(left + dx_, top + dy_, right - left, bottom - top);
}

} // namespace report
