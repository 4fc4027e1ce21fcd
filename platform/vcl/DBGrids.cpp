/*
 * Shows a dataset's rows as a grid of cell texts and turns keys and clicks into moves of the
 * current row and column. The columns decide which fields are loaded: Rebuild hands their field
 * names to data_, and rows come back with their texts in column order, which painting and dumping
 * read by column index. Row moves go to the dataset or to data_, and news of them returns through
 * the OnRowsChanged and OnScrolled hooks set in the constructor. The flags rebuilding_ and
 * drawing_ keep the grid from reacting to changes it causes itself.
 */
#include "platform/vcl/DBGrids.h"

#include <algorithm>

#include "platform/vcl/Backend.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclConsts.h"

namespace vcl {

// The grid hosts these properties, so a change to one reaches TDBGrid::Changed under its
// "Columns." name.
TColumn::TColumn(TDBGrid* g, int i)
    : FieldName(g, "Columns.FieldName", ""), Title_(g), Width(g, "Columns.Width", 64),
      Visible(g, "Columns.Visible", true), ReadOnly(g, "Columns.ReadOnly", false),
      Color(g, "Columns.Color", clWindow), grid_(g), index_(i) {}

// Looked up by name on each call rather than cached, so it follows a change of dataset. Callers
// must expect null, for instance while the link is inactive.
db::TField* TColumn::Field() const {
    db::TDataSet* ds = grid_->Data().Active() ? grid_->Data().DataSet() : nullptr;
    return ds ? ds->FindField(FieldName) : nullptr;
}

namespace {
db::TDataSet* GridDataSet(TDBGrid& grid) {
    return grid.Data().Active() ? grid.Data().DataSet() : nullptr;
}
} // namespace

// Rows are matched by bookmark, not by grid position. An empty dataset has no current row to mark,
// hence false.
bool TBookmarkList::CurrentRowSelected() const {
    db::TDataSet* ds = GridDataSet(grid_);
    if (!ds || ds->IsEmpty())
        return false;
    const db::TBookmark mark = ds->GetBookmark();
    return std::find(marks_.begin(), marks_.end(), mark) != marks_.end();
}

// Selecting a marked row again adds no second mark. Without dgMultiSelect neither selecting nor
// clearing has an effect.
void TBookmarkList::SetCurrentRowSelected(bool selected) {
    db::TDataSet* ds = GridDataSet(grid_);
    if (!ds || ds->IsEmpty() || !grid_.Options.Contains(dgMultiSelect))
        return;
    const db::TBookmark mark = ds->GetBookmark();
    auto it = std::find(marks_.begin(), marks_.end(), mark);
    if (selected && it == marks_.end())
        marks_.push_back(mark);
    else if (!selected && it != marks_.end())
        marks_.erase(it);
}

TDBGrid::TDBGrid(TComponent* AOwner)
    : TWinControl(AOwner), DataSource(this, "DataSource", nullptr), ReadOnly(this, "ReadOnly", false),
      SelectedIndex(this, "SelectedIndex", 0), TitleFont(std::make_unique<TFont>(this)) {
    Width = 320;
    Height = 120;
    TabStop = true;
    Color = clWindow;
    DataSource.SetSetter([this](db::TDataSource* const& ds) {
        data_.SetDataSource(ds);
        DataSource.Store(ds);
        Rebuild();
    });
    // OnColExit still sees the old index and OnColEnter the new one; a raise in OnColExit leaves
    // the column unchanged. With 3 columns, 0 to 2 are accepted and 3 raises. Setting the present
    // index again fires nothing.
    SelectedIndex.SetSetter([this](const int& i) {
        if (i == SelectedIndex())
            return;
        if (i < 0 || i >= ColumnCount())
            throw rtl::EListError(consts::Fmt(consts::SGridColumnRange, std::to_string(i)));
        if (OnColExit)
            OnColExit(this);
        SelectedIndex.Store(i);
        if (OnColEnter)
            OnColEnter(this);
    });
    data_.OnRowsChanged = [this] {
        if (drawing_)
            return;
        // Only columns made from the dataset's fields are rebuilt here; those added through
        // AddColumn stay.
        if (dynamicColumns_ && data_.Active() &&
            static_cast<int>(columns_.size()) != data_.DataSet()->FieldCount())
            Rebuild();
        NotifyStructure();
    };
    data_.OnScrolled = [this] { PropertyChanged("Row"); };
}

TDBGrid::~TDBGrid() = default;

void TDBGrid::Changed(const char* name) {
    TWinControl::Changed(name);
    // Rebuild assigns FieldName itself. Without the flag, each assignment would start a nested
    // Rebuild that clears columns_ while the outer loop is filling it.
    if (std::string_view(name) == "Columns.FieldName" && !rebuilding_)
        Rebuild();
}

const TPropTable& TDBGrid::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TWinControl::StaticProperties());
        TPropInfo ds;
        ds.Name = "DataSource";
        ds.Kind = TPropKind::Component;
        ds.Get = [](const rtl::TComponent& c) {
            auto* s = dynamic_cast<const TDBGrid&>(c).DataSource();
            return s ? rtl::Variant(s->Name()) : rtl::Variant();
        };
        ds.Read = ReferenceReader(&TDBGrid::DataSource, "DataSource");
        t.Add(std::move(ds));
        t.Add("ReadOnly", &TDBGrid::ReadOnly, TPropKind::Boolean, false)
            .Add("SelectedIndex", &TDBGrid::SelectedIndex, TPropKind::Integer, 0);
        return t;
    }();
    return table;
}

TColumn* TDBGrid::AddColumn(const std::string& fieldName, const std::string& caption, int width) {
    // The first explicit column replaces the dynamic ones, so pointers to those become invalid.
    // The flag must drop before FieldName is set below, as the rebuild that sets off would
    // otherwise destroy the new column.
    if (dynamicColumns_) {
        columns_.clear();
        dynamicColumns_ = false;
    }
    columns_.push_back(std::unique_ptr<TColumn>(new TColumn(this, ColumnCount())));
    TColumn* c = columns_.back().get();
    c->FieldName = fieldName;
    c->Title->Caption = caption.empty() ? fieldName : caption;
    c->Width = width;
    Rebuild();
    return c;
}

void TDBGrid::Rebuild() {
    rebuilding_ = true;
    struct Reset {
        bool& f;
        ~Reset() { f = false; }
    } reset{rebuilding_};
    if (dynamicColumns_) {
        columns_.clear();
        db::TDataSet* ds = data_.DataSet();
        if (ds && ds->Active())
            for (int i = 0; i < ds->FieldCount(); ++i) {
                db::TField* f = ds->Fields()[i];
                // Hidden fields get no column, so column and field indexes can differ: with fields
                // A, B (hidden) and C, C is column 1.
                if (!f->Visible())
                    continue;
                columns_.push_back(std::unique_ptr<TColumn>(new TColumn(this, ColumnCount())));
                columns_.back()->FieldName = f->FieldName();
                columns_.back()->Title->Caption = f->DisplayLabel();
            }
    }
    std::vector<TGridField> fields;
    // Columns with Visible off are included too, which keeps a row's text index equal to the
    // column index.
    for (const auto& c : columns_)
        fields.push_back({c->FieldName, {}});
    if (fields != data_.Fields())
        data_.SetFields(std::move(fields));
    // Store bypasses the setter, which would fire the column events and, with no columns left,
    // raise for index 0.
    if (SelectedIndex >= ColumnCount())
        SelectedIndex.Store(0);
    NotifyStructure();
}

void TDBGrid::SelectCurrentRowAlone() {
    if (!Options.Contains(dgMultiSelect))
        return;
    SelectedRows.Clear();
    SelectedRows.SetCurrentRowSelected(true);
}

db::TField* TDBGrid::SelectedField() const {
    return SelectedIndex >= 0 && SelectedIndex < ColumnCount() ? Columns(SelectedIndex)->Field() : nullptr;
}

std::string TDBGrid::CellText(int row, int column) const {
    const TGridRow& r = data_.Row(row);
    // A column outside the loaded texts raises std::out_of_range.
    return r.Texts.at(static_cast<size_t>(column));
}

// The canvas serves as a scratch pad: it is preset for the cell, OnDrawColumnCell may alter it,
// and the result is read back. Presetting it each time keeps one cell's style from leaking into
// the next.
TCellStyle TDBGrid::CellStyle(int row, int column) {
    TCellStyle style;
    style.Text = CellText(row, column);
    const bool selected = row == data_.CurrentRow();
    Canvas_.Brush->Color = selected ? clHighlight : Columns(column)->Color;
    Canvas_.Font->Color = selected ? clHighlightText : Font->Color();
    Canvas_.Font->Style = {};
    Canvas_.ResetDrawing();
    if (OnDrawColumnCell) {
        // The hook reads the dataset, which stands on the drawn row meanwhile; reading it in place
        // keeps the current record and fires no scroll event.
        drawing_ = true;
        // Clears the flag even when the handler raises; otherwise the grid would go on ignoring
        // row changes.
        struct Reset {
            bool& f;
            ~Reset() { f = false; }
        } reset{drawing_};
        TGridDrawState state;
        if (selected)
            state.Include(gdSelected);
        data_.DataSet()->ReadRecord(data_.Row(row).RecNo, [&] {
            OnDrawColumnCell(this, Rect(0, 0, Columns(column)->Width, 18), column, Columns(column), state);
        });
    }
    style.BrushColor = Canvas_.Brush->Color;
    style.FontColor = Canvas_.Font->Color;
    style.FontStyle = Canvas_.Font->Style;
    style.Pictures = Canvas_.Drawing().Pictures;
    return style;
}

// Arrow keys are consumed by zeroing the key, even at the first or last column or without an
// active dataset. Other keys pass through unchanged.
void TDBGrid::DefaultKeyDown(WORD& key, TShiftState) {
    db::TDataSet* ds = data_.Active() ? data_.DataSet() : nullptr;
    switch (key) {
    case VK_DOWN:
        if (ds)
            ds->Next();
        key = 0;
        break;
    case VK_UP:
        if (ds)
            ds->Prior();
        key = 0;
        break;
    case VK_RIGHT:
        if (SelectedIndex + 1 < ColumnCount())
            SelectedIndex = SelectedIndex + 1;
        key = 0;
        break;
    case VK_LEFT:
        if (SelectedIndex > 0)
            SelectedIndex = SelectedIndex - 1;
        key = 0;
        break;
    default:
        break;
    }
}

// One header line, then one line per loaded row, such as "| Code | Name |"; invisible columns are
// left out of both.
std::vector<std::string> TDBGrid::DumpExtra() const {
    std::vector<std::string> out;
    std::string head = "|";
    for (const auto& c : columns_)
        if (c->Visible)
            head += " " + c->Title->Caption + " |";
    out.push_back(head);
    for (int r = 0; r < data_.RowCount(); ++r) {
        std::string line = "|";
        for (int c = 0; c < ColumnCount(); ++c)
            if (Columns(c)->Visible)
                line += " " + CellText(r, c) + " |";
        out.push_back(line);
    }
    return out;
}

namespace Input {
// The order matters: the row moves before the selection, which marks the dataset's current row,
// and the column follows, so OnCellClick sees the final position.
void ClickCell(TDBGrid& grid, int row, int column) {
    if (!grid.Showing() || !grid.EnabledChain())
        throw EInvalidOperation(consts::Fmt(consts::SCannotBeReached, ComponentLabel(&grid)));
    Run(&grid, [&] {
        if (!grid.Focused())
            grid.SetFocus();
        grid.Data().GoToRow(row);
        grid.SelectCurrentRowAlone();
        grid.SelectedIndex = column;
        if (grid.OnCellClick)
            grid.OnCellClick(grid.Columns(column));
    });
}

// Leaves focus, row and selected column as they are; only the handler runs.
void TitleClick(TDBGrid& grid, int column) {
    if (!grid.Showing() || !grid.EnabledChain())
        throw EInvalidOperation(consts::Fmt(consts::SCannotBeReached, ComponentLabel(&grid)));
    Run(&grid, [&] {
        if (grid.OnTitleClick)
            grid.OnTitleClick(grid.Columns(column));
    });
}
} // namespace Input

} // namespace vcl
