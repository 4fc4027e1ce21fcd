#pragma once
// The rows a grid holds, read from its dataset: one value and display text per column, and each row's
// record number so that a click can move the dataset there.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/DB.h"
#include "platform/vcl/Graphics.h"

namespace vcl {

// What a cell is drawn with after the grid's draw hook ran.
struct TCellStyle {
    std::string Text;
    TColor FontColor = clWindowText;
    TColor BrushColor = clWindow;
    TFontStyles FontStyle;
};

struct TGridRow {
    int RecNo = 0;
    std::vector<rtl::Variant> Values;
    std::vector<std::string> Texts;
};

class TGridData : public db::TDataLink {
public:
    // Called once the rows changed (the owner tells its observers).
    std::function<void()> OnRowsChanged;
    // Called when the dataset moved to another record.
    std::function<void()> OnScrolled;

    void SetFields(std::vector<std::string> fieldNames);
    const std::vector<std::string>& FieldNames() const { return fields_; }
    // -1: the whole result; otherwise at most that many rows from the first.
    void SetLimit(int limit);
    int Limit() const { return limit_; }
    // Reads the rows again without moving the dataset or firing its scroll events.
    void Reload();

    int RowCount() const { return static_cast<int>(rows_.size()); }
    const TGridRow& Row(int i) const { return rows_.at(static_cast<size_t>(i)); }
    std::vector<TGridRow>& Rows() { return rows_; }
    // The row of the dataset's current record; -1 when it is not among the rows.
    int CurrentRow() const;
    // Moves the dataset to a row's record.
    void GoToRow(int i);
    int FieldIndex(const std::string& name) const;

protected:
    void ActiveChanged() override { Reload(); }
    void DataSetChanged() override { Reload(); }
    void DataSetScrolled(int) override;
    void RecordChanged(db::TField* field) override;
    void LayoutChanged() override { Reload(); }

private:
    void ReadCurrent(TGridRow& row) const;
    std::vector<std::string> fields_;
    std::vector<TGridRow> rows_;
    int limit_ = -1;
    bool loading_ = false;
};

} // namespace vcl
