#pragma once
// The data-aware grid: columns over a data source's fields, a title click, column enter and exit, the
// selected column, and a draw hook that sets a cell's colours.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Controls.h"
#include "platform/vcl/GridData.h"

namespace vcl {

class TDBGrid;

// A column of a data-aware grid; its properties are published on the grid ("Columns.Visible", …).
class TColumn {
public:
    Property<std::string> FieldName;
    struct TTitle {
        explicit TTitle(TPropertyHost* h) : Caption(h, "Columns.Title.Caption", "") {}
        Property<std::string> Caption;
    } Title_;
    TTitle* const Title = &Title_;
    Property<int> Width;
    Property<bool> Visible;
    Property<bool> ReadOnly;
    Property<TColor> Color;
    int Index() const { return index_; }
    db::TField* Field() const;
    TDBGrid* Grid() const { return grid_; }
    TColumn(const TColumn&) = delete;
    TColumn& operator=(const TColumn&) = delete;

private:
    friend class TDBGrid;
    TColumn(TDBGrid* g, int i);
    TDBGrid* grid_;
    int index_;
};

enum TDBGridOption {
    dgEditing,
    dgAlwaysShowEditor,
    dgTitles,
    dgIndicator,
    dgColumnResize,
    dgColLines,
    dgRowLines,
    dgTabs,
    dgRowSelect,
    dgAlwaysShowSelection,
    dgConfirmDelete,
    dgCancelOnExit,
    dgMultiSelect
};
using TDBGridOptions = TSet<TDBGridOption>;

enum TGridDrawStateKind { gdSelected, gdFocused, gdFixed };
using TGridDrawState = TSet<TGridDrawStateKind>;

using TDBGridClickEvent = std::function<void(TColumn* Column)>;
using TDrawColumnCellEvent = std::function<void(TObject* Sender, const TRect& Rect, int DataCol,
                                                TColumn* Column, TGridDrawState State)>;

// The records a multi-select grid has selected, in the order they were selected (TBookmarkList).
class TBookmarkList {
public:
    explicit TBookmarkList(TDBGrid& grid) : grid_(grid) {}
    int Count() const { return static_cast<int>(marks_.size()); }
    const db::TBookmark& Items(int index) const { return marks_.at(static_cast<size_t>(index)); }
    // Whether the dataset's current record is selected; setting it selects or deselects that record.
    bool CurrentRowSelected() const;
    void SetCurrentRowSelected(bool selected);
    void Clear() { marks_.clear(); }

private:
    TDBGrid& grid_;
    std::vector<db::TBookmark> marks_;
};

class TDBGrid : public TWinControl {
public:
    explicit TDBGrid(TComponent* AOwner);
    ~TDBGrid() override;
    std::string ClassName() const override { return "TDBGrid"; }
    static const TPropTable& StaticProperties();
    const TPropTable& PublishedProperties() const override { return StaticProperties(); }

    Property<db::TDataSource*> DataSource;
    Property<bool> ReadOnly;
    // The current column; setting it runs OnColExit of the old column and OnColEnter of the new one.
    Property<int> SelectedIndex;
    TDBGridOptions Options{dgEditing,  dgTitles, dgIndicator,     dgColumnResize, dgColLines,
                           dgRowLines, dgTabs,   dgConfirmDelete, dgCancelOnExit};
    bool DefaultDrawing = true;
    TCanvas Canvas_;
    TCanvas* const Canvas = &Canvas_;
    const std::unique_ptr<TFont> TitleFont;

    // Used when Options hold dgMultiSelect; its bookmarks are valid while the dataset stays open.
    TBookmarkList SelectedRows{*this};
    // What a plain click on a row does to the selection: with dgMultiSelect the current row becomes all of
    // it.
    void SelectCurrentRowAlone();

    TDBGridClickEvent OnTitleClick;
    TDBGridClickEvent OnCellClick;
    TNotifyEvent OnColEnter;
    TNotifyEvent OnColExit;
    TDrawColumnCellEvent OnDrawColumnCell;

    // Columns: the declared ones, or one per visible field when none is declared.
    TColumn* AddColumn(const std::string& fieldName, const std::string& caption = "", int width = 64);
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    TColumn* Columns(int i) const { return columns_.at(static_cast<size_t>(i)).get(); }
    db::TField* SelectedField() const;
    int RowCount() const { return data_.RowCount(); }
    std::string CellText(int row, int column) const;
    // Colours of a cell after the draw hook, which sees the dataset on the cell's row.
    TCellStyle CellStyle(int row, int column);
    void DefaultDrawColumnCell(const TRect&, int, TColumn*, TGridDrawState) {}
    TGridData& Data() { return data_; }

    void DefaultKeyDown(WORD& key, TShiftState shift) override;
    std::vector<std::string> DumpExtra() const override;

protected:
    void Changed(const char* name) override;

private:
    void Rebuild();
    std::vector<std::unique_ptr<TColumn>> columns_;
    bool dynamicColumns_ = true;
    TGridData data_;
    bool drawing_ = false;
    bool rebuilding_ = false;
};

} // namespace vcl
