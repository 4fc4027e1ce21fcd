#include "platform/vcl/Layout.h"

#include <algorithm>
#include <vector>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/cxGrid.h"

namespace vcl {

TFieldLayout::TFieldLayout(TWinControl* parent, TFieldLayoutMetrics m) : parent_(parent), m_(m) {}

void TFieldLayout::Add(TLabel* label, TControl* control, int span) {
    span = std::max(1, std::min(span, m_.Columns));
    if (column_ + span > m_.Columns)
        NextRow();
    const int cell = m_.LabelWidth + m_.LabelGap + m_.FieldWidth + m_.ColumnGap;
    const int x = m_.Left + column_ * cell;
    const int y = m_.Top + row_ * m_.RowHeight;
    if (label) {
        label->Parent = parent_;
        label->AutoSize = false;
        label->SetBounds(x, y + 3, m_.LabelWidth, 13);
        if (auto* w = dynamic_cast<TWinControl*>(control))
            label->FocusControl = w;
    }
    if (control) {
        control->Parent = parent_;
        const int width = m_.FieldWidth + (span - 1) * cell;
        const int height = control->Height() > 0 ? std::min(control->Height(), m_.RowHeight - 2) : 21;
        control->SetBounds(x + m_.LabelWidth + m_.LabelGap, y, width, height);
    }
    column_ += span;
    if (column_ >= m_.Columns)
        NextRow();
}

void TFieldLayout::NextRow() {
    if (column_ == 0)
        return;
    column_ = 0;
    ++row_;
}

int TFieldLayout::Bottom() const {
    return m_.Top + (row_ + (column_ > 0 ? 1 : 0)) * m_.RowHeight;
}

namespace {

constexpr int kMargin = 8, kGap = 6;

// The width of a caption at the labels' average glyph width.
int TextWidth(const TControl& c) {
    std::string shown = c.DisplayText();
    std::erase(shown, '&');
    return static_cast<int>(rtl::Length(shown)) * 6 * c.Font->Size() / 8;
}

bool IsButton(const TControl* c) {
    return dynamic_cast<const TButton*>(c) || dynamic_cast<const TSpeedButton*>(c) ||
           dynamic_cast<const TToolButton*>(c);
}

bool Fills(const TControl* c) {
    return dynamic_cast<const TCustomMemo*>(c) || dynamic_cast<const TDBGrid*>(c) ||
           dynamic_cast<const TcxGrid*>(c) || dynamic_cast<const TCustomListBox*>(c);
}

TLabel* LabelOf(const std::vector<TControl*>& free, const TControl* c) {
    for (TControl* lc : free)
        if (auto* l = dynamic_cast<TLabel*>(lc); l && l->FocusControl() == c)
            return l;
    return nullptr;
}

} // namespace

void PlaceUnplacedControls(TWinControl& parent) {
    if (dynamic_cast<TToolBar*>(&parent) || dynamic_cast<TPageControl*>(&parent))
        return;
    std::vector<TControl*> free;
    for (int i = 0; i < parent.ControlCount(); ++i)
        if (TControl* c = parent.Controls(i); c->Visible() && c->Align() == alNone)
            free.push_back(c);
    if (free.size() < 2)
        return;
    for (TControl* c : free)
        if (c->Left() != free[0]->Left() || c->Top() != free[0]->Top())
            return;
    int top = kMargin, left = kMargin, right = parent.Width() - kMargin, bottom = parent.Height() - kMargin;
    for (int i = 0; i < parent.ControlCount(); ++i) {
        TControl* c = parent.Controls(i);
        if (!c->Visible() || c->Align() == alNone)
            continue;
        if (c->Align() == alTop)
            top = std::max(top, c->Top() + c->Height() + kMargin);
        else if (c->Align() == alLeft)
            left = std::max(left, c->Left() + c->Width() + kMargin);
        else if (c->Align() == alRight)
            right = std::min(right, c->Left() - kMargin);
        else if (c->Align() == alBottom)
            bottom = std::min(bottom, c->Top() - kMargin);
    }
    // The buttons' row, right-aligned at the foot.
    int x = right, rowHeight = 0;
    for (auto it = free.rbegin(); it != free.rend(); ++it) {
        TControl* c = *it;
        if (!IsButton(c))
            continue;
        const int w = std::max({c->Width(), TextWidth(*c) + 16, 80});
        const int h = std::max(c->Height(), 25);
        rowHeight = std::max(rowHeight, h);
        x -= w;
        c->SetBounds(x, bottom - h + 1, w, h);
        x -= kGap;
    }
    if (rowHeight)
        bottom -= rowHeight + kMargin;
    // Pictures down the left; an empty one takes no room.
    int pictures = 0;
    const int picturesLeft = left;
    for (TControl* c : free)
        if (auto* img = dynamic_cast<TImage*>(c)) {
            if (img->Picture().empty()) {
                c->SetBounds(picturesLeft, top, 0, 0);
                continue;
            }
            constexpr int kSide = 48;
            c->SetBounds(picturesLeft, top + pictures, kSide, kSide);
            pictures += kSide + kGap;
            left = std::max(left, kMargin + kSide + kMargin);
        }
    // Labelled fields in rows, their labels beside them.
    int labelWidth = 0;
    for (TControl* c : free)
        if (auto* l = dynamic_cast<TLabel*>(c); l && l->FocusControl())
            labelWidth = std::max(labelWidth, TextWidth(*l));
    const int fieldLeft = left + (labelWidth > 0 ? labelWidth + kMargin : 0);
    int y = top;
    std::vector<TControl*> fills;
    for (TControl* c : free) {
        if (IsButton(c) || dynamic_cast<TImage*>(c))
            continue;
        if (auto* l = dynamic_cast<TLabel*>(c); l && l->FocusControl())
            continue;
        if (Fills(c)) {
            fills.push_back(c);
            continue;
        }
        const bool isLabel = dynamic_cast<TLabel*>(c) != nullptr;
        const int h = std::max(c->Height() > 0 ? c->Height() : 21, isLabel ? 15 : 21);
        const int w = std::min(std::max(c->Width() > 0 ? c->Width() : TextWidth(*c), 60),
                               std::max(60, right - fieldLeft));
        if (TLabel* l = LabelOf(free, c))
            l->SetBounds(left, y, labelWidth, h);
        c->SetBounds(isLabel ? left : fieldLeft, y, w, h);
        y += h + kGap;
    }
    // What is left of the area goes to the lists, memos and grids, one under the other.
    if (!fills.empty()) {
        const int n = static_cast<int>(fills.size());
        const int room = std::max(40, bottom - y + 1);
        const int each = (room - kGap * (n - 1)) / n;
        for (TControl* c : fills) {
            c->SetBounds(left, y, std::max(60, right - left + 1), std::max(30, each));
            y += each + kGap;
        }
    }
}

void PlaceUnplacedControlsOf(TWinControl& form) {
    PlaceUnplacedControls(form);
    for (TWinControl* w : form.TabOrderList())
        PlaceUnplacedControls(*w);
}

} // namespace vcl
