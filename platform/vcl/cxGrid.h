#pragma once
// The DevExpress grid: a grid control whose focusable site shows a table (or banded table) view over a
// data source. The view holds its rows (the whole result, or in grid mode only a buffer of them),
// shows footer summaries, lets a check-box column tick rows, and asks a custom-draw hook for each cell's
// colours.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/vcl/Controls.h"
#include "platform/vcl/GridData.h"

namespace vcl {

class TcxGrid;
class TcxGridTableView;

enum TcxPropertiesKind {
    pkText,
    pkCheckBox,
    pkCurrency,
    pkDate,
    pkLookupComboBox,
    pkButtonEdit,
    pkMemo,
    pkImage,
    pkHyperLink
};
enum TcxSummaryKind { skNone, skSum, skMin, skMax, skCount, skAverage };
enum TcxDataSortOrder { soNone, soAscending, soDescending };
enum TcxFilterOperatorKind { foEqual, foNotEqual, foLess, foLessEqual, foGreater, foGreaterEqual };

// The editor a column shows its cells with (the DevExpress "Properties").
struct TcxColumnProperties {
    TcxPropertiesKind Kind = pkText;
    rtl::Variant ValueChecked = rtl::Variant(1);
    rtl::Variant ValueUnchecked = rtl::Variant(0);
    bool ImmediatePost = true; // a tick posts the row at once
    std::string DisplayFormat;
    bool ReadOnly = false;
    TNotifyEvent OnChange;
    TNotifyEvent OnEditValueChanged;
    // The ellipsis of a button-edit column (pkButtonEdit), with the button's index.
    std::function<void(TObject* Sender, int AButtonIndex)> OnButtonClick;
    // A hyperlink cell: clicking its text starts this (the row clicked is the current one).
    TNotifyEvent OnStartClick;
};

// Published on the column as "Options.Filtering", … so a back end shows the switches as they change.
struct TcxColumnOptions {
    explicit TcxColumnOptions(TPropertyHost* h)
        : Editing(h, "Options.Editing", true), Filtering(h, "Options.Filtering", true),
          Sorting(h, "Options.Sorting", true), Focusing(h, "Options.Focusing", true),
          Moving(h, "Options.Moving", true) {}
    Property<bool> Editing;
    Property<bool> Filtering;
    Property<bool> Sorting;
    Property<bool> Focusing;
    Property<bool> Moving;
};

struct TcxDataBinding {
    std::string FieldName;
};

class TcxGridColumn : public TVclComponent {
public:
    explicit TcxGridColumn(TComponent* AOwner);
    ~TcxGridColumn() override;
    std::string ClassName() const override { return "TcxGridColumn"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }

    Property<std::string> Caption;
    Property<bool> Visible;
    Property<int> Width;
    Property<TcxDataSortOrder> SortOrder;
    // The column's level among the view's groupings; -1 when the view is not grouped by it.
    Property<int> GroupIndex;
    TcxDataBinding DataBinding_;
    TcxDataBinding* const DataBinding = &DataBinding_;
    TcxColumnProperties Properties_;
    TcxColumnProperties* const Properties = &Properties_;
    TcxColumnOptions Options_;
    TcxColumnOptions* const Options = &Options_;

    TcxGridTableView* GridView() const { return view_; }
    // Position among the view's columns.
    int Index() const;
    void SetGridView(TcxGridTableView* view);
    // Setting the field after the view is linked reads the rows again.
    void SetFieldName(const std::string& name);

private:
    friend class TcxGridTableView;
    TcxGridTableView* view_ = nullptr;
};

class TcxGridDBColumn : public TcxGridColumn {
public:
    using TcxGridColumn::TcxGridColumn;
    std::string ClassName() const override { return "TcxGridDBColumn"; }
};

class TcxGridDBBandedColumn : public TcxGridDBColumn {
public:
    using TcxGridDBColumn::TcxGridDBColumn;
    std::string ClassName() const override { return "TcxGridDBBandedColumn"; }
    int BandIndex = 0;
};

struct TcxGridSummaryItem {
    TcxGridColumn* Column = nullptr;
    TcxSummaryKind Kind = skSum;
    std::string Format; // FormatFloat mask; "" shows the plain number
};

struct TcxFilterCriteriaItem {
    TcxGridColumn* ItemLink = nullptr;
    TcxFilterOperatorKind Operator = foEqual;
    rtl::Variant Value;
};

// While active, the view shows only the rows whose values pass every item (the grid's filter box).
class TcxDataFilterCriteria {
public:
    explicit TcxDataFilterCriteria(TcxGridTableView& view) : view_(view) {}
    bool Active() const { return active_; }
    void SetActive(bool on);
    void AddItem(TcxGridColumn* column, TcxFilterOperatorKind op, const rtl::Variant& value);
    void Clear();
    const std::vector<TcxFilterCriteriaItem>& Items() const { return items_; }

private:
    TcxGridTableView& view_;
    std::vector<TcxFilterCriteriaItem> items_;
    bool active_ = false;
};

// Whether a grouped view shows its records under the group rows or only the outer group rows.
class TcxDataControllerGroups {
public:
    explicit TcxDataControllerGroups(TcxGridTableView& view) : view_(view) {}
    void FullExpand();
    void FullCollapse();
    bool Expanded() const { return expanded_; }
    // How many columns the view is grouped by.
    int GroupingItemCount() const;

private:
    TcxGridTableView& view_;
    bool expanded_ = false;
};

// A row a grouped view shows: a group row (its level and the text that heads it) or a record (Level -1).
struct TcxGridDisplayRow {
    int Level = -1;
    int Row = 0; // the record's view index; for a group row, that of its first record
    std::string Text;
};

// Rows and their values as the view holds them.
class TcxGridDataController {
public:
    explicit TcxGridDataController(TcxGridTableView& view) : Groups_(view), view_(view) {}
    TcxDataControllerGroups Groups_;
    TcxDataControllerGroups* const Groups = &Groups_;
    db::TDataSource* DataSource() const;
    void SetDataSource(db::TDataSource* ds);
    std::string KeyFieldNames;
    // Grid mode (buffered): the view reads GridModeBufferCount rows at a time as it scrolls over the
    // result, and neither sorts nor filters; off, it sorts by its columns.
    bool GridMode() const { return gridMode_; }
    void SetGridMode(bool on);
    int GridModeBufferCount() const { return bufferCount_; }
    void SetGridModeBufferCount(int n);

    int RecordCount() const;
    rtl::Variant Values(int recordIndex, int itemIndex) const;
    std::string DisplayTexts(int recordIndex, int itemIndex) const;
    int FocusedRecordIndex() const;
    void SetFocusedRecordIndex(int i);
    // The dataset's record number of a row.
    int RecNo(int recordIndex) const;
    std::vector<TcxGridSummaryItem> FooterSummaryItems;
    TcxGridSummaryItem& AddFooterSummary(TcxGridColumn* column, TcxSummaryKind kind,
                                         const std::string& format);
    // Over every row of the result; kept until the rows change.
    rtl::Variant FooterSummaryValues(int index) const;
    // Answers an item's value from elsewhere (the engine over the same statement), so the footer need not
    // read every row; nothing answered, the value is computed from the rows.
    std::function<std::optional<rtl::Variant>(int index)> OnFooterSummary;
    std::string FooterSummaryText(int index) const;

private:
    friend class TcxGridTableView;
    rtl::Variant ComputeSummary(const TcxGridSummaryItem& item) const;
    TcxGridTableView& view_;

public:
    TcxDataFilterCriteria Filter_{view_};
    TcxDataFilterCriteria* const Filter = &Filter_;

private:
    mutable std::vector<std::optional<rtl::Variant>> summaries_; // empty entry: not computed yet
    bool gridMode_ = false;
    int bufferCount_ = 100;
};

// The cell being drawn: its row's values, its column and whether the row is selected.
struct TcxGridRecordInfo {
    int Index = -1;
    bool Selected = false;
    bool Focused = false;
    const TGridRow* Row = nullptr;
    const TcxGridTableView* View = nullptr;
    rtl::Variant Values(int itemIndex) const;
    std::string DisplayTexts(int itemIndex) const;
};

struct TcxGridTableDataCellViewInfo {
    TcxGridRecordInfo GridRecord_;
    TcxGridRecordInfo* const GridRecord = &GridRecord_;
    TcxGridColumn* Item = nullptr;
    rtl::Variant Value;
    std::string Text;
    bool Selected = false;
    // The cell's rectangle, its own top left corner at (0, 0): what a draw hook draws is placed in it.
    TRect Bounds;
    TcxGridTableDataCellViewInfo() = default;
    TcxGridTableDataCellViewInfo(const TcxGridTableDataCellViewInfo&) = delete;
};

using TcxCanvas = TCanvas;
using TcxGridTableDataCellCustomDrawEvent = std::function<void(
    TcxGridTableView* Sender, TcxCanvas* ACanvas, TcxGridTableDataCellViewInfo* AViewInfo, bool& ADone)>;
using TcxGridCellClickEvent = std::function<void(
    TcxGridTableView* Sender, TcxGridTableDataCellViewInfo* ACellViewInfo, bool& AHandled)>;

struct TcxGridTableOptionsView {
    bool Footer = false;
    bool GroupByBox = true;
    bool ColumnAutoWidth = false;
    bool Indicator = false;
};
struct TcxGridTableOptionsData {
    bool Editing = true;
    bool Inserting = true;
    bool Deleting = true;
};
struct TcxGridTableOptionsSelection {
    bool MultiSelect = false;
    bool CellSelect = true;
};

// A row as the view shows it: the record behind it and its cells.
struct TcxGridViewRow {
    int RecordIndex = -1;
    const TGridRow* Row = nullptr;
    rtl::Variant Values(int itemIndex) const;
    std::string DisplayTexts(int itemIndex) const;
};

// The view's rows in display order, after its filter and its sort.
class TcxGridViewData {
public:
    explicit TcxGridViewData(TcxGridTableView& view) : view_(view) {}
    int RowCount() const;
    TcxGridViewRow Rows(int index) const;
    // Opens every group row, so that every data row is among the rows; a view without grouping shows
    // every data row already.
    void Expand(bool Recurse);

private:
    TcxGridTableView& view_;
};

class TcxGridTableController {
public:
    explicit TcxGridTableController(TcxGridTableView& view) : view_(view) {}
    TcxGridColumn* FocusedColumn = nullptr;
    // The column whose header was clicked last (for sorting by it).
    TcxGridColumn* ClickedColumn = nullptr;
    int FocusedRowIndex() const;
    void SetFocusedRowIndex(int i);
    // The selected records of a multi-select view, in the order they were chosen. A plain click (or a move
    // of the focus) selects the focused record alone, so without a choice of its own the focused record is
    // the selection. Reading the rows anew clears it.
    int SelectedRecordCount() const;
    // The record index of the i-th selected record.
    int SelectedRecordIndex(int i) const;
    bool IsRecordSelected(int recordIndex) const;
    // Every row the view shows, in display order.
    void SelectAll();
    void ClearSelection();
    // Ctrl+click: the record joins the selection, or leaves it when it was in it; the record focused
    // before the click, the selection until then, stays in it.
    void ToggleRecordSelected(int recordIndex, int focusedBefore);

private:
    friend class TcxGridTableView;
    TcxGridTableView& view_;
    std::vector<int> selected_;
};

class TcxGridTableView : public TVclComponent {
public:
    explicit TcxGridTableView(TComponent* AOwner);
    ~TcxGridTableView() override;
    std::string ClassName() const override { return "TcxGridTableView"; }

    TcxGridDataController DataController_;
    TcxGridDataController* const DataController = &DataController_;
    TcxGridTableController Controller_;
    TcxGridTableController* const Controller = &Controller_;
    TcxGridTableOptionsView OptionsView_;
    TcxGridTableOptionsView* const OptionsView = &OptionsView_;
    TcxGridTableOptionsData OptionsData_;
    TcxGridTableOptionsData* const OptionsData = &OptionsData_;
    TcxGridTableOptionsSelection OptionsSelection_;
    TcxGridTableOptionsSelection* const OptionsSelection = &OptionsSelection_;
    TcxGridViewData ViewData_;
    TcxGridViewData* const ViewData = &ViewData_;

    TcxGridTableDataCellCustomDrawEvent OnCustomDrawCell;
    TcxGridCellClickEvent OnCellDblClick;
    TcxGridCellClickEvent OnCellClick;
    // A key in the cell being edited (an editable column focused), before the grid's own handling; a key
    // set to 0 is swallowed.
    std::function<void(TcxGridTableView* Sender, TcxGridColumn* AItem, TObject* AEdit, WORD& Key,
                       TShiftState Shift)>
        OnEditKeyDown;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnFocusedRecordChanged;

    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    TcxGridColumn* Columns(int i) const { return columns_.at(static_cast<size_t>(i)); }
    // Creates a column owned by the view's owner.
    template <class C = TcxGridDBColumn> C* CreateColumn(const std::string& name = "") {
        C* c = rtl::NewOwned<C>(Owner() ? Owner() : this);
        if (!name.empty())
            c->SetName(name);
        c->SetGridView(this);
        return c;
    }
    TcxGridColumn* GetColumnByFieldName(const std::string& fieldName) const;

    TcxGrid* Grid() const { return grid_; }
    // Colours and text of a cell after the custom-draw hook.
    TCellStyle CellStyle(int row, const TcxGridColumn& column);
    // The person ticks or unticks a check-box cell (moves to the row, edits, sets the value, posts).
    void ToggleCheck(int row, TcxGridColumn& column);
    // The person clicks the link of a hyperlink cell: the row becomes current and the column's start-click
    // runs; a cell without text has no link to click.
    void ClickHyperLink(int row, TcxGridColumn& column);
    // Reads the rows again from the dataset.
    void Refresh();
    TGridData& Data() { return data_; }
    const TGridData& Data() const { return data_; }
    // Row order of the view (filtered, and sorted by the columns' SortOrder, when not in grid mode): the
    // record shown at a position, -1 past the rows the filter leaves.
    int RowAt(int viewIndex) const;
    // How many rows the view shows.
    int ViewRowCount() const;
    // The same, counted only up to `rows` where that reads less of the result (a view showing the result
    // as it comes): answers at least `rows` when there are so many.
    int ViewRowCountUpTo(int rows) const;
    // The grouping columns by their GroupIndex.
    std::vector<TcxGridColumn*> GroupColumns() const;
    // The rows a grouped view shows, group rows included; empty for a view that is not grouped.
    std::vector<TcxGridDisplayRow> DisplayRows() const;
    // The first row a page shows and how many rows a page holds (the rows a dump lists).
    int TopRowIndex() const { return top_; }
    int PageRows() const;
    std::vector<std::string> DumpExtra() const override;

protected:
    void Changed(const char* name) override;

private:
    friend class TcxGridColumn;
    friend class TcxGridDataController;
    friend class TcxGridTableController;
    friend class TcxDataFilterCriteria;
    friend class TcxDataControllerGroups;
    friend class TcxGrid;
    void ColumnsChanged();
    void Sort();
    // A column's distinct values ranked by CompareValues, kept while its values are; null when its values
    // follow more than one rule and must be compared pair by pair.
    const std::vector<uint32_t>* Ranks(const std::shared_ptr<const TGridColumnValues>& column);
    void RowsChanged();
    // Keeps the focused row on the page.
    void FollowFocus();
    std::vector<TcxGridColumn*> columns_;
    TGridData data_;
    std::vector<int> order_;    // empty: the dataset's order, every record
    std::vector<int> position_; // a record's row in order_, -1 when filtered out (arranged views only)
    bool filtered_ = false;
    struct KeptRanks {
        std::weak_ptr<const TGridColumnValues> Values;
        std::optional<std::vector<uint32_t>> Ranks;
    };
    std::vector<KeptRanks> ranks_;
    int top_ = 0;
    rtl::TComponentLink<TcxGrid> grid_;
};

class TcxGridDBTableView : public TcxGridTableView {
public:
    using TcxGridTableView::TcxGridTableView;
    std::string ClassName() const override { return "TcxGridDBTableView"; }
};

struct TcxGridBand {
    std::string Caption;
    int Width = 0;
    bool Visible = true;
};

class TcxGridDBBandedTableView : public TcxGridDBTableView {
public:
    using TcxGridDBTableView::TcxGridDBTableView;
    std::string ClassName() const override { return "TcxGridDBBandedTableView"; }
    std::vector<TcxGridBand> Bands;
};

// The focusable part of the grid: focus and keys of a DevExpress grid land here.
class TcxGridSite : public TWinControl {
public:
    explicit TcxGridSite(TComponent* AOwner);
    std::string ClassName() const override { return "TcxGridSite"; }
    TcxGrid* Grid() const;
    void DefaultKeyDown(WORD& key, TShiftState shift) override;
    void DblClick() override;
};

class TcxGridLevel : public TVclComponent {
public:
    using TVclComponent::TVclComponent;
    std::string ClassName() const override { return "TcxGridLevel"; }
    rtl::TComponentLink<TcxGridTableView> GridView;
    rtl::TComponentLink<TcxGrid> Grid;
};

class TcxGrid : public TWinControl {
public:
    explicit TcxGrid(TComponent* AOwner);
    std::string ClassName() const override { return "TcxGrid"; }
    // The view the grid shows (its first level's view).
    TcxGridTableView* ActiveView() const { return view_; }
    void SetActiveView(TcxGridTableView* view);
    TcxGridLevel* AddLevel(const std::string& name, TcxGridTableView* view);
    TcxGridSite* Site() const { return site_; }
    std::vector<std::string> DumpExtra() const override;

private:
    rtl::TComponentLink<TcxGridTableView> view_;
    TcxGridSite* site_;
};

} // namespace vcl
