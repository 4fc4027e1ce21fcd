#pragma once
// The rows a grid shows, read from its dataset: a window of rows (values and display texts) that moves
// over the whole result as the grid is scrolled, so a result of any size costs only the rows in view.
// Rows are read from the dataset as far as the window reaches; only asking the count of every row reads
// the whole result.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/DB.h"
#include "platform/vcl/Graphics.h"

namespace vcl {

struct TGridRow {
    int RecNo = 0;
    std::vector<rtl::Variant> Values;
    std::vector<std::string> Texts;
};

// One column of every row, each row naming one of the column's distinct values (a value is distinct from
// another of another type or other bits or text), in row order; what a view sorts and filters by.
struct TGridColumnValues {
    std::vector<uint32_t> Ids;          // per row, an index into Distinct
    std::vector<rtl::Variant> Distinct; // each value once, as the field gave it
    // False when there was nothing to read (no open dataset, no such column): no row has a value.
    bool Read = false;
};

// A grid column's binding: the field and, when not empty, the mask its cells are shown with (numbers
// through FormatFloat, dates through FormatDateTime); otherwise the field's own display text.
struct TGridField {
    std::string Name;
    std::string DisplayFormat;
    bool operator==(const TGridField&) const = default;
};

class TGridData : public db::TDataLink {
public:
    static constexpr int kDefaultWindow = 100;

    // Called once the rows changed (the owner tells its observers).
    std::function<void()> OnRowsChanged;
    // Called when the dataset moved to another record.
    std::function<void()> OnScrolled;
    // Called when the rows are read anew (the dataset opened, closed or refreshed), before OnRowsChanged.
    std::function<void()> OnReloaded;
    // The display mask of a column, asked once per reload (the owner's column properties).
    std::function<std::string(size_t column)> ColumnFormat;

    void SetFields(std::vector<TGridField> fields);
    const std::vector<TGridField>& Fields() const { return fields_; }
    // How many rows the window holds.
    void SetWindowSize(int rows);
    int WindowSize() const { return window_; }
    // Reads the window's rows again, without moving the dataset or firing its scroll events.
    void Reload();

    // Every row of the result; reads what the dataset has not fetched yet.
    int RowCount() const;
    // The rows read so far (at least those of the window); more follow while !AllRowsKnown().
    int KnownRowCount() const { return count_; }
    bool AllRowsKnown() const { return complete_; }
    // Reads rows until `rows` are known or the result ends; answers the rows known.
    int KnowRows(int rows) const;
    // A row's values and texts, read into the window when it is not there (or, for scattered reads, on its
    // own). The reference holds until a row outside the window is asked for.
    const TGridRow& Row(int i) const;
    // Rows are asked for in another order than the result's (a sorted or filtered view): a row outside
    // the window is read alone and kept beside it, and the window stays where it is.
    void SetScattered(bool on);
    // The rows the window holds now: [WindowStart, WindowStart + WindowCount).
    int WindowStart() const { return start_; }
    int WindowCount() const { return static_cast<int>(rows_.size()); }
    // Moves the window so that it starts at `first` (clamped to the result).
    void ScrollTo(int first) const;
    // One column of every row in one pass, in row order, without building rows.
    void ForEachValue(int column, const std::function<void(int row, const rtl::Variant& value)>& fn) const;
    // ForEachValue's values of a column, gathered. A stored field's are kept while the dataset tells of no
    // change (a move of its current record is none); a filtered dataset's, one's with its controls
    // disabled and a calculated or lookup field's are read anew at each call.
    std::shared_ptr<const TGridColumnValues> ColumnValues(int column) const;
    // The row of the dataset's current record; -1 when there is none.
    int CurrentRow() const;
    // Moves the dataset to a row's record.
    void GoToRow(int i);
    int FieldIndex(const std::string& name) const;

protected:
    void ActiveChanged() override {
        DropColumnValues();
        Reload();
    }
    void DataSetChanged() override { Reload(); }
    void DataSetScrolled(int) override;
    void RecordChanged(db::TField* field) override;
    void LayoutChanged() override {
        DropColumnValues();
        Reload();
    }

private:
    void Resolve();
    void ReadCurrent(TGridRow& row) const;
    void Fill(int first) const;
    // Row(i) of the window: moves the window to the row when it is outside.
    const TGridRow& WindowRow(int i) const;
    db::TDataSet* OpenDataSet() const;
    void DropColumnValues() { columnValues_.clear(); }
    std::vector<TGridField> fields_;
    std::vector<db::TField*> resolved_; // the fields of fields_, looked up once per reload
    mutable std::vector<TGridRow> rows_;
    // Rows read alone by scattered reads, by row; a few windows' worth at most.
    mutable std::unordered_map<int, TGridRow> loose_;
    bool scattered_ = false;
    mutable int start_ = 0;
    mutable int count_ = 0;
    mutable bool complete_ = true;
    int window_ = kDefaultWindow;
    mutable int current_ = -2; // cached CurrentRow(); -2 when it must be asked again
    // Column values kept, by column, with what they were read from and the dataset's change count then.
    struct KeptValues {
        std::shared_ptr<const TGridColumnValues> Values;
        const db::TDataSet* DataSet = nullptr;
        const db::TField* Field = nullptr;
        uint64_t Changes = 0;
        int Rows = 0;
    };
    mutable std::vector<KeptValues> columnValues_;
    bool loading_ = false;
};

} // namespace vcl
