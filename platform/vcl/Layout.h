#pragma once
// Labelled fields in rows and columns, for windows whose layout is ours to choose: every control gets a
// position and size that a back end can draw as it stands.
#include "platform/vcl/StdCtrls.h"

namespace vcl {

struct TFieldLayoutMetrics {
    int Left = 8, Top = 8;
    int Columns = 1;
    int LabelWidth = 100, FieldWidth = 150;
    int RowHeight = 24, ColumnGap = 16, LabelGap = 4;
};

class TFieldLayout {
public:
    TFieldLayout(TWinControl* parent, TFieldLayoutMetrics m = {});
    // Puts the label (may be null) and its control into the next cell; `span` cells wide. The label takes
    // the control as its FocusControl.
    void Add(TLabel* label, TControl* control, int span = 1);
    // Starts a new row even when the current one has free cells.
    void NextRow();
    // The first pixel row below the fields.
    int Bottom() const;

private:
    TWinControl* parent_;
    TFieldLayoutMetrics m_;
    int row_ = 0, column_ = 0;
};

// Places the controls that nobody placed: when two or more visible, unaligned children of `parent` all
// sit at the same corner, they get a dialog's layout — buttons in a row at the foot, pictures down the
// left, labelled fields in rows, and lists, memos and grids filling the rest. A control with bounds of its
// own is left alone. Measures are the model's own (the labels' average glyph width), so every back end
// draws the same geometry.
void PlaceUnplacedControls(TWinControl& parent);
// The same for every windowed control of the form, the form included.
void PlaceUnplacedControlsOf(TWinControl& form);

} // namespace vcl
