#include "platform/vcl/Layout.h"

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

} // namespace vcl
