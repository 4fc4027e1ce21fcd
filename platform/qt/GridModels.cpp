// Grids: a table view over the rows the model's grid holds, with each cell's colours taken from the grid's
// draw hook, check-box columns and the footer's summaries.
#include <QAbstractTableModel>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <iostream>

#include "platform/qt/Bindings.h"
#include "platform/qt/Convert.h"
#include "platform/vcl/DBCGrids.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/cxGrid.h"

namespace qtui {

using namespace vcl;

namespace {

// Cell styles read once per reset of the rows: the draw hook runs once per cell, not per paint.
class TStyleCache {
public:
    // Returns the stored style, or runs `compute` and stores its result. The reference stays good
    // while other cells are added, because map nodes do not move, but Clear ends its life.
    template <class F> const TCellStyle& Get(int row, int column, F&& compute) {
        // Row and column share one key, the column in the low 20 bits: row 3, column 2 gives
        // 3145730. Columns must stay below 1048576 or they would run into the row's bits.
        const auto key = (static_cast<long long>(row) << 20) | column;
        auto it = cells_.find(key);
        if (it == cells_.end()) {
            TCellStyle style;
            try {
                style = compute();
            } catch (const std::exception& e) {
                // A hook that throws leaves the cell with a default style, which is stored like
                // any other. The message therefore appears once per cell until the next Clear, not
                // on each paint.
                std::cerr << "notas: drawing a grid cell: " << e.what() << '\n';
            }
            it = cells_.emplace(key, std::move(style)).first;
        }
        return it->second;
    }
    void Clear() { cells_.clear(); }

private:
    std::map<long long, TCellStyle> cells_;
};

// Answers one Qt role from a cell's style. Both kinds of grid use it, so their cells look alike; a
// role it does not know gets an empty variant, which leaves the choice to the view.
QVariant StyleData(const TCellStyle& s, int role, const QFont& base, bool numeric) {
    switch (role) {
    case Qt::DisplayRole:
        return Q(s.Text);
    case Qt::BackgroundRole:
        return ToQColor(s.BrushColor);
    case Qt::ForegroundRole:
        return ToQColor(s.FontColor);
    case Qt::FontRole: {
        // With no font styles the empty answer lets the view use its own font, and no font object
        // is built for plain cells.
        if (s.FontStyle.Empty())
            return {};
        QFont f = base;
        f.setBold(s.FontStyle.Contains(fsBold));
        f.setItalic(s.FontStyle.Contains(fsItalic));
        f.setUnderline(s.FontStyle.Contains(fsUnderline));
        f.setStrikeOut(s.FontStyle.Contains(fsStrikeOut));
        return f;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter | (numeric ? Qt::AlignRight : Qt::AlignLeft));
    default:
        return {};
    }
}

// The pictures a cell's draw hook drew, each as {x, y, image} from the cell's corner.
constexpr int kPicturesRole = Qt::UserRole + 1;

// Copies pixel by pixel. A clNone pixel becomes transparent, so the cell's background shows
// through it; the ARGB format is needed to hold that.
QImage ToQImage(const TBitmap& b) {
    QImage img(b.Width(), b.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const TColor c = b.Pixel(x, y);
            img.setPixelColor(x, y, c == clNone ? QColor(Qt::transparent) : ToQColor(c));
        }
    return img;
}

// Entries without a bitmap are left out. If nothing remains, the list is empty and
// TPictureDelegate paints the cell in the ordinary way.
QVariant PicturesData(const TCellStyle& s) {
    QVariantList list;
    for (const TDrawnPicture& p : s.Pictures)
        if (p.Picture)
            list.append(QVariant(QVariantList{p.X, p.Y, ToQImage(*p.Picture)}));
    return list;
}

// Paints a cell as the view does, then the pictures its hook drew over it; a cell with pictures shows them
// in place of its text, as they are drawn over where the text stands.
class TPictureDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QVariantList pictures = index.data(kPicturesRole).toList();
        if (pictures.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // Repeats the steps of the ordinary paint on a copy of the option, with the text cleared
        // after initStyleOption has filled it in. The style still draws the cell's background, so
        // the pictures lie on the right colour.
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        o.text.clear();
        const QStyle* style = o.widget ? o.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
        for (const QVariant& v : pictures) {
            const QVariantList p = v.toList();
            // The offsets count from the cell's corner and the image keeps its own size: a picture
            // at {2, 1} in a cell at (100, 40) starts at (102, 41).
            painter->drawImage(option.rect.topLeft() + QPoint(p[0].toInt(), p[1].toInt()),
                               p[2].value<QImage>());
        }
    }
};

// Common set-up for the tables of the three bindings. The table has no parent yet, so the caller
// must place it in a widget or layout that will own it.
QTableView* NewTable() {
    auto* t = new QTableView;
    // The model's colours mark the current row; Qt's own selection would hide them.
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setFocusPolicy(Qt::StrongFocus);
    t->setAlternatingRowColors(false);
    t->setWordWrap(false);
    t->verticalHeader()->setDefaultSectionSize(20);
    t->verticalHeader()->setMinimumSectionSize(18);
    t->horizontalHeader()->setHighlightSections(false);
    t->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return t;
}

// ---- the data-aware grid

class TDBGridModel : public QAbstractTableModel {
public:
    // The grid is only referenced, and `view` serves as the source of the base font for styled
    // cells.
    explicit TDBGridModel(TDBGrid& g, QWidget* view) : grid_(&g), view_(view) {}
    // Takes a new snapshot of the visible columns and the rows known so far. The cache must be
    // emptied too, since its keys are row and column numbers that may now mean other cells.
    void Reset() {
        beginResetModel();
        cache_.Clear();
        columns_.clear();
        if (grid_)
            for (int i = 0; i < grid_->ColumnCount(); ++i)
                if (grid_->Columns(i)->Visible)
                    columns_.push_back(i);
        rows_ = grid_ ? grid_->Data().KnownRowCount() : 0;
        endResetModel();
    }
    // Rows come as the view scrolls down to them, a window at a time, so a large result shows at once.
    bool canFetchMore(const QModelIndex& parent) const override {
        // There is more to show either when the data already knows rows this model has not
        // announced, or when the result has not been read to its end.
        return !parent.isValid() && grid_ &&
               (rows_ < grid_->Data().KnownRowCount() || !grid_->Data().AllRowsKnown());
    }
    void fetchMore(const QModelIndex& parent) override {
        if (!parent.isValid() && grid_)
            Extend(rows_ + grid_->Data().WindowSize());
    }
    // Makes the first `rows` rows of the result (as many as there are) rows of the model.
    void Extend(int rows) {
        // The request is cut to what the result can give. With 50 rows shown, Extend(100) on an
        // 80-row result gives 80 and announces rows 50 to 79. A smaller request returns early, so
        // this never removes rows.
        const int known = grid_ ? std::min(rows, grid_->Data().KnowRows(rows)) : 0;
        if (known <= rows_)
            return;
        // Qt must hear of the range before `rows_` changes, and endInsertRows must follow the
        // change, or the view's own count goes wrong.
        beginInsertRows({}, rows_, known - 1);
        rows_ = known;
        endInsertRows();
    }
    // Has the colours read again without a reset, so rows already fetched stay in place. The size
    // check avoids sending invalid indexes for an empty table.
    void Restyle() {
        cache_.Clear();
        if (rowCount() > 0 && columnCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
    // Lets go of the grid and empties the table in one reset. Later calls from the view find a
    // null grid and zero rows, and so do not reach a component that is gone.
    void Drop() {
        beginResetModel();
        grid_ = nullptr;
        columns_.clear();
        rows_ = 0;
        endResetModel();
    }
    // Throws std::out_of_range for a section past the visible columns, so callers outside Act
    // check the section or index first.
    int ModelColumn(int section) const { return columns_.at(static_cast<size_t>(section)); }
    // The count of the last reset: a view must not see rows come and go between resets.
    int rowCount(const QModelIndex& = {}) const override { return rows_; }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(columns_.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!grid_ || !index.isValid() || index.row() >= rows_)
            return {};
        const int col = ModelColumn(index.column());
        // The cache is keyed by the grid's column number rather than the section, matching the
        // number CellStyle receives.
        const TCellStyle& s =
            cache_.Get(index.row(), col, [&] { return grid_->CellStyle(index.row(), col); });
        if (role == kPicturesRole)
            return PicturesData(s);
        const TGridRow& row = grid_->Data().Row(index.row());
        // A row may hold fewer values than the grid has columns; such a cell counts as not numeric
        // and is aligned left.
        const bool numeric =
            static_cast<size_t>(col) < row.Values.size() && row.Values[static_cast<size_t>(col)].IsNumeric();
        return StyleData(s, role, view_->font(), numeric);
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (!grid_ || o != Qt::Horizontal || role != Qt::DisplayRole || section >= columnCount())
            return {};
        return Q(grid_->Columns(ModelColumn(section))->Title->Caption);
    }

private:
    TDBGrid* grid_;
    QWidget* view_;
    std::vector<int> columns_;
    // Grows through Extend and is read afresh in Reset; it can lag behind the number of rows the
    // data knows.
    int rows_ = 0;
    mutable TStyleCache cache_;
};

// Connects a table view to a TDBGrid. Presses, double clicks and header clicks go to the model
// through Act, while Sync and SyncStructure bring changes back. Table rows equal data rows here,
// but columns must be translated with ModelColumn.
class TDBGridBinding : public TBinding {
public:
    // The base class is built before the members, so Widget already holds the new table when
    // `model_` takes it as its view.
    TDBGridBinding(TQtBackend& backend, TDBGrid& g) : TBinding(backend, g, NewTable()), model_(g, Widget) {
        auto* t = Table();
        t->setModel(&model_);
        t->setItemDelegate(new TPictureDelegate(t));
        QObject::connect(t, &QTableView::pressed, this, [this](const QModelIndex& i) {
            if (!Component || !i.isValid())
                return;
            const int col = model_.ModelColumn(i.column());
            Act([&] { Input::ClickCell(Grid(), i.row(), col); });
        });
        // Carries no cell: the press that came before has already sent the clicked row and column.
        QObject::connect(t, &QTableView::doubleClicked, this,
                         [this](const QModelIndex&) { Act([&] { Input::DblClick(Grid()); }); });
        QObject::connect(t->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
            // The section is checked here because ModelColumn runs outside Act, where its
            // exception would pass into Qt.
            if (!Component || section >= model_.columnCount())
                return;
            const int col = model_.ModelColumn(section);
            Act([&] { Input::TitleClick(Grid(), col); });
        });
        Watch(t);
    }
    ~TDBGridBinding() override { model_.Drop(); }
    QTableView* Table() { return static_cast<QTableView*>(Widget.data()); }
    TDBGrid& Grid() { return *static_cast<TDBGrid*>(Component); }
    vcl::TColor DefaultColor() const override { return clWindow; }
    void SyncStructure() override {
        if (!Component)
            return;
        // The reset comes first, because the widths below are set by section and the sections must
        // match the current visible columns.
        model_.Reset();
        for (int s = 0; s < model_.columnCount(); ++s)
            Table()->setColumnWidth(s, Grid().Columns(model_.ModelColumn(s))->Width);
        Table()->horizontalHeader()->setVisible(Grid().Options.Contains(dgTitles));
        Table()->verticalHeader()->setVisible(Grid().Options.Contains(dgIndicator));
        // Qt has a single switch for both directions, so either option alone turns on the
        // horizontal and the vertical lines.
        Table()->setShowGrid(Grid().Options.Contains(dgColLines) || Grid().Options.Contains(dgRowLines));
        ShowCurrent();
    }
    void Sync(std::string_view prop) override {
        TBinding::Sync(prop);
        if (!Component)
            return;
        if (prop.empty() || prop == "DataSource")
            SyncStructure();
        else if (prop == "Row" || prop == "SelectedIndex") {
            // A move of the current row only changes colours, so the styles are read again without
            // a reset, and the fetched rows remain.
            model_.Restyle();
            ShowCurrent();
        }
    }
    void ShowCurrent() {
        const int row = Grid().Data().CurrentRow();
        // The current row may lie beyond what has been fetched, and scrollTo needs a valid index.
        // For row 250 with 100 rows shown, this asks for 251. With no current row (-1) it asks for
        // 0 and changes nothing.
        model_.Extend(row + 1);
        if (row >= 0 && row < model_.rowCount() && model_.columnCount() > 0)
            Table()->scrollTo(model_.index(row, 0));
    }
    void Dropping() override { model_.Drop(); }

private:
    TDBGridModel model_;
};

// ---- the control grid: one table row per record, a column per panel control; the edits' cells are
// typed into as the person types into the panel's edit.

class TCtrlGridModel : public QAbstractTableModel {
public:
    TCtrlGridModel(TDBCtrlGrid& g, TBinding& binding) : grid_(&g), binding_(binding) {}
    // Takes both counts at one moment, so the view sees a stable size until the next reset.
    void Reset() {
        beginResetModel();
        rows_ = grid_ ? grid_->RecordCount() : 0;
        columns_ = grid_ ? static_cast<int>(grid_->PanelControls().size()) : 0;
        endResetModel();
    }
    void Drop() {
        beginResetModel();
        grid_ = nullptr;
        rows_ = columns_ = 0;
        endResetModel();
    }
    int rowCount(const QModelIndex& = {}) const override { return rows_; }
    int columnCount(const QModelIndex& = {}) const override { return columns_; }
    QVariant data(const QModelIndex& index, int role) const override {
        // Tests against the grid's present count, not `rows_`, because records can disappear
        // between two resets.
        if (!grid_ || !index.isValid() || index.row() >= grid_->RecordCount())
            return {};
        // The edit role gets the same text as the display, so an editor opens with what the cell
        // shows.
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return Q(grid_->CellText(index.row(), index.column()));
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        // Only columns whose panel control is a usable edit accept typing; the table's edit
        // triggers have no effect on the others.
        if (Edit(index.column()))
            f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        TCustomEdit* e = role == Qt::EditRole ? Edit(index.column()) : nullptr;
        if (!e)
            return false;
        const std::string text = value.toString().toStdString();
        // Goes through Act, so an exception raised by the model while taking the text does not
        // travel into Qt's editor code.
        binding_.Act([&] { Input::EditPanel(*grid_, index.row(), *e, text); });
        // Reads the counts again and makes the view ask for its cells anew. The table then shows
        // the grid's own values, including other cells the edit changed, and not simply the text
        // typed.
        Reset();
        return true;
    }

private:
    // Finds the edit behind a column, or null when the column is out of range or its control is
    // another kind, read-only or disabled. Both flags and setData rely on it, so what looks
    // editable and what accepts text agree.
    TCustomEdit* Edit(int column) const {
        if (!grid_ || column < 0 || column >= columns_)
            return nullptr;
        auto* e = dynamic_cast<TCustomEdit*>(grid_->PanelControls().at(static_cast<size_t>(column)));
        return e && !e->ReadOnly && e->Enabled ? e : nullptr;
    }
    TDBCtrlGrid* grid_;
    TBinding& binding_;
    int rows_ = 0, columns_ = 0;
};

// Shows a TDBCtrlGrid as a table and lets its cells be typed into. Text takes the path from the
// cell editor to setData and on to Input::EditPanel, and a reset brings the result back.
class TCtrlGridBinding : public TBinding {
public:
    TCtrlGridBinding(TQtBackend& backend, TDBCtrlGrid& g)
        : TBinding(backend, g, NewTable()), model_(g, *this) {
        auto* t = static_cast<QTableView*>(Widget.data());
        t->setModel(&model_);
        // Overrides the setting made in NewTable, which turns editing off. The model's flags then
        // decide which cells open an editor.
        t->setEditTriggers(QAbstractItemView::AllEditTriggers);
        t->horizontalHeader()->setVisible(false);
        t->verticalHeader()->setVisible(false);
        t->horizontalHeader()->setStretchLastSection(true);
        // The panel's template controls get widgets that never show: the table draws every row.
        templates_ = new QWidget(Widget);
        templates_->hide();
        Watch(t);
    }
    ~TCtrlGridBinding() override { model_.Drop(); }
    // Child controls' widgets are built inside the hidden widget, so they never cover the table.
    QWidget* ChildArea() override { return templates_; }
    vcl::TColor DefaultColor() const override { return clWindow; }
    void SyncStructure() override {
        // The base class handles the children first; the reset then counts the panel controls as
        // columns.
        TBinding::SyncStructure();
        model_.Reset();
    }
    void Sync(std::string_view prop) override {
        TBinding::Sync(prop);
        if (Component && (prop.empty() || prop == "DataSource" || prop == "Rows" || prop == "Row"))
            model_.Reset();
    }
    void Dropping() override { model_.Drop(); }

private:
    TCtrlGridModel model_;
    QPointer<QWidget> templates_;
};

// ---- the DevExpress grid view

class TCxModel : public QAbstractTableModel {
public:
    explicit TCxModel(QWidget* view) : view_(view) {}
    // Only stores the pointer. Reset must follow, as the column, display and group lists still
    // belong to the previous view until then.
    void SetView(TcxGridTableView* v) { tv_ = v; }
    // Rebuilds the lists and picks the row count. The display list must be filled before the count
    // is taken, because Lazy reads it.
    void Reset() {
        beginResetModel();
        cache_.Clear();
        columns_.clear();
        if (tv_)
            for (int i = 0; i < tv_->ColumnCount(); ++i)
                if (tv_->Columns(i)->Visible())
                    columns_.push_back(tv_->Columns(i));
        display_ = tv_ ? tv_->DisplayRows() : std::vector<TcxGridDisplayRow>{};
        groups_ = tv_ ? tv_->GroupColumns() : std::vector<TcxGridColumn*>{};
        // Three sources, in this order: a display list counts its group rows too (2 groups over 10
        // rows give 12), a view in grid mode starts with the rows known so far, and any other view
        // counts its records.
        rows_ = !display_.empty() ? static_cast<int>(display_.size())
                : Lazy()          ? tv_->Data().KnownRowCount()
                : tv_             ? tv_->DataController->RecordCount()
                                  : 0;
        endResetModel();
    }
    // A view in grid mode shows the result as it comes: its rows come as the table scrolls down to them,
    // a window at a time, so a large result shows at once.
    bool Lazy() const { return tv_ && display_.empty() && tv_->DataController->GridMode(); }
    bool canFetchMore(const QModelIndex& parent) const override {
        return !parent.isValid() && Lazy() &&
               (rows_ < tv_->Data().KnownRowCount() || !tv_->Data().AllRowsKnown());
    }
    void fetchMore(const QModelIndex& parent) override {
        if (parent.isValid() || !Lazy())
            return;
        // Asks for one more window and takes no more than that. With 200 rows shown, a window of
        // 100 and 250 rows in the result, the count becomes 250 and rows 200 to 249 are announced.
        const int known = std::min(rows_ + tv_->Data().WindowSize(),
                                   tv_->Data().KnowRows(rows_ + tv_->Data().WindowSize()));
        if (known <= rows_)
            return;
        beginInsertRows({}, rows_, known - 1);
        rows_ = known;
        endInsertRows();
    }
    // The view row a table row shows; -1 for a group row.
    int ViewRow(int row) const {
        // Without a display list, table rows and view rows have the same numbers.
        if (display_.empty())
            return row;
        // A negative Level marks a data row. For a list of one group followed by view rows 0 and
        // 1, table rows 0, 1 and 2 give -1, 0 and 1.
        const TcxGridDisplayRow& d = display_.at(static_cast<size_t>(row));
        return d.Level < 0 ? d.Row : -1;
    }
    // The group rows, to span them over every column.
    std::vector<int> GroupRows() const {
        std::vector<int> out;
        for (size_t i = 0; i < display_.size(); ++i)
            if (display_[i].Level >= 0)
                out.push_back(static_cast<int>(i));
        return out;
    }
    void Restyle() {
        cache_.Clear();
        if (rowCount() > 0 && columnCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
    TcxGridColumn* Column(int section) const { return columns_.at(static_cast<size_t>(section)); }
    int Section(const TcxGridColumn* c) const {
        auto it = std::find(columns_.begin(), columns_.end(), c);
        return it == columns_.end() ? -1 : static_cast<int>(it - columns_.begin());
    }
    const std::vector<TcxGridColumn*>& Columns() const { return columns_; }
    int rowCount(const QModelIndex& = {}) const override { return rows_; }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(columns_.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!tv_ || !index.isValid() || index.row() >= rows_)
            return {};
        const int viewRow = ViewRow(index.row());
        // A group row has no record behind it, so it is answered here and must not reach the value
        // lookup below.
        if (viewRow < 0) {
            const TcxGridDisplayRow& d = display_.at(static_cast<size_t>(index.row()));
            // Only the first column has text, since the binding spans it over the whole row. Level
            // 1 with caption "City" and text "Porto" gives four spaces and then "City: Porto".
            if (index.column() == 0 && role == Qt::DisplayRole)
                return Q(std::string(static_cast<size_t>(d.Level) * 4, ' ') +
                         groups_.at(static_cast<size_t>(d.Level))->Caption() + ": " + d.Text);
            if (role == Qt::FontRole) {
                QFont f = view_->font();
                f.setBold(true);
                return f;
            }
            return {};
        }
        // Every row below rows_ is known: a lazy model holds only those, any other read them all.
        if (viewRow >= tv_->Data().KnownRowCount())
            return {};
        TcxGridColumn* c = Column(index.column());
        const bool check = c->Properties->Kind == pkCheckBox;
        // Three numberings meet here: the table row, the view row and the record. RowAt turns the
        // view row into the record whose values are read.
        const int rec = tv_->RowAt(viewRow);
        // Covers a view row without a record, a record not yet read, a column without a position,
        // and a row with fewer values than columns. Such cells stay empty.
        if (rec < 0 || rec >= tv_->Data().KnownRowCount() || c->Index() < 0 ||
            static_cast<size_t>(c->Index()) >= tv_->Data().Row(rec).Values.size())
            return {};
        // The value is found by the column's own Index, not by its section, which shifts when
        // columns are hidden. The copy stays usable while the draw hook runs below.
        const rtl::Variant value = tv_->Data().Row(rec).Values[static_cast<size_t>(c->Index())];
        // The tick is settled before the style is needed, so this role does not run the draw hook.
        // A value that differs from ValueChecked shows as unticked.
        if (check && role == Qt::CheckStateRole)
            return value == c->Properties->ValueChecked ? Qt::Checked : Qt::Unchecked;
        const TCellStyle& s = cache_.Get(viewRow, c->Index(), [&] { return tv_->CellStyle(viewRow, *c); });
        // The text is suppressed so that the box stands alone; the cell's colours still come from
        // the style below.
        if (check && role == Qt::DisplayRole)
            return {};
        return StyleData(s, role, view_->font(), value.IsNumeric() && !check);
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (!tv_ || o != Qt::Horizontal || role != Qt::DisplayRole || section >= columnCount())
            return {};
        return Q(Column(section)->Caption());
    }

private:
    QWidget* view_;
    TcxGridTableView* tv_ = nullptr;
    // The columns belong to the view. Whoever lets go of the view must also call Reset, or these
    // pointers remain.
    std::vector<TcxGridColumn*> columns_;
    std::vector<TcxGridDisplayRow> display_;
    std::vector<TcxGridColumn*> groups_;
    int rows_ = 0;
    mutable TStyleCache cache_;
};

// The footer: one row under the columns with their summaries.
class TFooterModel : public QAbstractTableModel {
public:
    explicit TFooterModel(const TCxModel& rows) : rows_(rows) {}
    void SetView(TcxGridTableView* v) { tv_ = v; }
    // There is nothing stored to refresh; the reset makes the footer table ask again. It has to
    // come after the rows model's Reset, as the column count is taken from there.
    void Reset() {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& = {}) const override { return tv_ ? 1 : 0; }
    int columnCount(const QModelIndex& = {}) const override { return rows_.columnCount(); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!tv_ || !index.isValid())
            return {};
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignRight);
        if (role != Qt::DisplayRole)
            return {};
        const TcxGridColumn* c = rows_.Column(index.column());
        QString text;
        const auto& items = tv_->DataController->FooterSummaryItems;
        // The search goes on after a match, so when two summaries name the same column the later
        // one is shown.
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].Column == c) {
                // A summary that throws leaves the text as it was: empty, or the value of an
                // earlier summary for the same column.
                try {
                    text = Q(tv_->DataController->FooterSummaryText(static_cast<int>(i)));
                } catch (const std::exception&) {
                }
            }
        return text;
    }

private:
    // A reference, so the rows model must outlive this one.
    const TCxModel& rows_;
    TcxGridTableView* tv_ = nullptr;
};

// Stacks two tables, the rows and a one-line footer, for a grid site and its active view. The view
// and its columns are separate components, so their changes arrive through the Aux methods, and
// most of those lead back to SyncStructure, which rebuilds both models. Clicks on cells and
// headers go to the view through Act.
class TCxSiteBinding : public TBinding {
public:
    TCxSiteBinding(TQtBackend& backend, TcxGridSite& site)
        : TBinding(backend, site, new QWidget), rows_(Widget), footer_(rows_) {
        auto* layout = new QVBoxLayout(Widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        table_ = NewTable();
        table_->setModel(&rows_);
        table_->verticalHeader()->setVisible(false);
        // The stretch of 1 gives the rows the free height, while the footer keeps its fixed 22
        // pixels.
        layout->addWidget(table_, 1);
        foot_ = NewTable();
        foot_->setModel(&footer_);
        foot_->horizontalHeader()->setVisible(false);
        foot_->verticalHeader()->setVisible(false);
        // The footer has no scroll bars of its own; its position follows the upper table through
        // the connection below.
        foot_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        foot_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Keeps the keyboard with the rows table, which is also the FocusWidget.
        foot_->setFocusPolicy(Qt::NoFocus);
        foot_->setFixedHeight(22);
        QPalette pal = foot_->palette();
        pal.setColor(QPalette::Base, pal.color(QPalette::Window));
        foot_->setPalette(pal);
        QFont bold = foot_->font();
        bold.setBold(true);
        foot_->setFont(bold);
        layout->addWidget(foot_);
        FocusWidget = table_;
        // Copies each width change to the footer, whether it comes from dragging or from the
        // stretch mode, so totals stay under their columns.
        QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionResized, foot_,
                         [this](int i, int, int w) { foot_->setColumnWidth(i, w); });
        // Scrolling the rows sideways moves the footer by the same value.
        QObject::connect(table_->horizontalScrollBar(), &QScrollBar::valueChanged,
                         foot_->horizontalScrollBar(), &QScrollBar::setValue);
        QObject::connect(table_, &QTableView::pressed, this, [this](const QModelIndex& i) {
            if (!view_ || !i.isValid())
                return;
            TcxGridColumn* c = rows_.Column(i.column());
            const int row = rows_.ViewRow(i.row());
            // Ctrl+click adds the row to a multi-select view's selection.
            TShiftState shift;
            if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)
                shift.Include(ssCtrl);
            // ViewRow gives -1 for a group row, so pressing one sends no click.
            if (row >= 0)
                Act([&] { Input::ClickCell(*view_, row, *c, shift); });
        });
        QObject::connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
            if (!view_ || !i.isValid())
                return;
            TcxGridColumn* c = rows_.Column(i.column());
            const int row = rows_.ViewRow(i.row());
            if (row >= 0)
                Act([&] { Input::DblClickCell(*view_, row, *c); });
        });
        QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
            if (!view_ || section >= rows_.columnCount())
                return;
            TcxGridColumn* c = rows_.Column(section);
            // The header sorts only if the column allows it and the view is not in grid mode,
            // where rows arrive in the order of the result.
            if (!c->Options->Sorting || view_->DataController->GridMode())
                return;
            Act([&] {
                Input::Run(view_, [&] {
                    // Ascending turns to descending; anything else, including an unsorted column,
                    // turns to ascending.
                    c->SortOrder = c->SortOrder() == soAscending ? soDescending : soAscending;
                    view_->Refresh();
                });
            });
        });
        Watch(table_);
    }
    ~TCxSiteBinding() override {
        // Both models lose the view before the members and widgets go, so a late request from a
        // table gets an empty answer.
        rows_.SetView(nullptr);
        footer_.SetView(nullptr);
    }
    vcl::TColor DefaultColor() const override { return clWindow; }
    void Dropping() override {
        // The pointers are cleared before the resets; with the order reversed, Reset would read
        // the lists from the view again.
        view_ = nullptr;
        rows_.SetView(nullptr);
        footer_.SetView(nullptr);
        rows_.Reset();
        footer_.Reset();
    }
    void SyncStructure() override {
        auto* site = static_cast<TcxGridSite*>(Component);
        if (!site)
            return;
        // The active view is looked up on each rebuild, since the site may have no grid or may now
        // show another view.
        TcxGridTableView* v = site->Grid() ? site->Grid()->ActiveView() : nullptr;
        view_ = v;
        rows_.SetView(v);
        footer_.SetView(v);
        if (v) {
            // Makes changes of the view and of its columns reach the Aux methods of this binding.
            backend_.RegisterAux(v, this);
            for (int i = 0; i < v->ColumnCount(); ++i)
                backend_.RegisterAux(v->Columns(i), this);
        }
        rows_.Reset();
        footer_.Reset();
        // Spans are tied to row numbers, so old ones would otherwise stay on rows that are no
        // longer groups. With a single column there is nothing to span.
        table_->clearSpans();
        if (rows_.columnCount() > 1)
            for (int r : rows_.GroupRows())
                table_->setSpan(r, 0, 1, rows_.columnCount());
        // The footer needs both the option and at least one summary; otherwise it is hidden and
        // does not widen columns.
        const bool rodape = v && v->OptionsView->Footer && !v->DataController->FooterSummaryItems.empty();
        for (int s = 0; s < rows_.columnCount(); ++s) {
            // A column is widened to its footer's value, so a large total is not cut off.
            const int largura = std::max(rows_.Column(s)->Width(), rodape ? FooterWidth(s) : 0);
            // The widths are set after both resets, because the sections and the footer texts
            // measured by FooterWidth must already be the current ones.
            table_->setColumnWidth(s, largura);
            foot_->setColumnWidth(s, largura);
        }
        if (v && v->OptionsView->ColumnAutoWidth)
            table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        foot_->setVisible(rodape);
        table_->verticalHeader()->setVisible(v && v->OptionsView->Indicator);
        ShowCurrent();
    }
    void AuxChanged(TVclComponent& c, std::string_view prop) override {
        // A new focused record changes only colours and the scroll position, so the rows are not
        // rebuilt.
        if (&c == view_ && (prop == "FocusedRecord")) {
            rows_.Restyle();
            ShowCurrent();
        } else if (&c == view_ && prop == "Footer") {
            SyncStructure();
        } else if (prop == "Caption" || prop == "Visible" || prop == "Width") {
            SyncStructure();
        }
    }
    void AuxStructure(TVclComponent&) override {
        // Rows arrive in bursts (a reload sends one notice per change); draw them once.
        if (queued_)
            return;
        queued_ = true;
        Later(this, [this] {
            // Cleared before the rebuild, so a notice that arrives during it queues another one
            // and is not lost. A burst of 500 notices leads to one rebuild.
            queued_ = false;
            SyncStructure();
        });
    }
    void AuxDestroying(TVclComponent& c) override {
        if (&c != view_)
            return;
        // The view is forgotten before the resets, which then empty both tables without touching
        // the component being destroyed.
        view_ = nullptr;
        rows_.SetView(nullptr);
        footer_.SetView(nullptr);
        rows_.Reset();
        footer_.Reset();
    }
    void ShowCurrent() {
        if (!view_)
            return;
        const int rec = view_->DataController->FocusedRecordIndex();
        // Searches for the focused record because sorting and grouping move it: record 7 may stand
        // in table row 2. Only rows the model already holds are searched, so a record not yet
        // fetched leaves the table where it is.
        for (int r = 0; r < rows_.rowCount(); ++r)
            if (rows_.ViewRow(r) >= 0 && view_->RowAt(rows_.ViewRow(r)) == rec && rows_.columnCount() > 0) {
                table_->scrollTo(rows_.index(r, 0));
                break;
            }
    }
    QTableView* Table() { return table_; }

private:
    // The width a section's footer value needs, 0 when it has none.
    int FooterWidth(int section) const {
        const QString text = footer_.data(footer_.index(0, section), Qt::DisplayRole).toString();
        // Measured in the footer's bold font, with 12 pixels of room added: a text 50 pixels wide
        // asks for 62.
        return text.isEmpty() ? 0 : QFontMetrics(foot_->font()).horizontalAdvance(text) + 12;
    }
    // Must stay declared before `footer_`, which keeps a reference to it: members are built in
    // this order and destroyed in reverse.
    TCxModel rows_;
    TFooterModel footer_;
    QTableView* table_ = nullptr;
    QTableView* foot_ = nullptr;
    // Not owned. It names the same view the two models hold, and is null when the site shows none;
    // the click handlers test it first.
    TcxGridTableView* view_ = nullptr;
    // True from the first structure notice until the delayed rebuild starts.
    bool queued_ = false;
};

} // namespace

TBinding* CreateDBGridBinding(TQtBackend& backend, TControl& control, QWidget* parent) {
    // The cast is unchecked, so the caller must have established that the control is a TDBGrid;
    // the same holds for the casts in the two functions below.
    auto* b = new TDBGridBinding(backend, static_cast<TDBGrid&>(control));
    b->Widget->setParent(parent);
    b->Watch(b->Widget);
    return b;
}

TBinding* CreateDBCtrlGridBinding(TQtBackend& backend, TControl& control, QWidget* parent) {
    auto* b = new TCtrlGridBinding(backend, static_cast<TDBCtrlGrid&>(control));
    b->Widget->setParent(parent);
    return b;
}

TBinding* CreateCxSiteBinding(TQtBackend& backend, TControl& control, QWidget* parent) {
    auto* b = new TCxSiteBinding(backend, static_cast<TcxGridSite&>(control));
    // The site's outer widget gets the parent; both tables follow it, as they sit in its layout.
    b->Widget->setParent(parent);
    return b;
}

} // namespace qtui
