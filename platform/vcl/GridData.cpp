#include "platform/vcl/GridData.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"

namespace vcl {

void TGridData::SetFields(std::vector<std::string> fieldNames) {
    fields_ = std::move(fieldNames);
    Reload();
}

void TGridData::SetLimit(int limit) {
    limit_ = limit;
    Reload();
}

int TGridData::FieldIndex(const std::string& name) const {
    for (size_t i = 0; i < fields_.size(); ++i)
        if (rtl::SameText(fields_[i], name))
            return static_cast<int>(i);
    return -1;
}

void TGridData::ReadCurrent(TGridRow& row) const {
    db::TDataSet* ds = DataSet();
    row.RecNo = ds->RecNo();
    row.Values.clear();
    row.Texts.clear();
    for (const auto& name : fields_) {
        db::TField* f = ds->FindField(name);
        row.Values.push_back(f ? f->Value() : rtl::Variant());
        row.Texts.push_back(f ? f->DisplayText() : std::string());
    }
}

void TGridData::Reload() {
    if (loading_)
        return;
    db::TDataSet* ds = Active() ? DataSet() : nullptr;
    if (!ds) {
        rows_.clear();
        if (OnRowsChanged)
            OnRowsChanged();
        return;
    }
    // While a record is edited or inserted only it can differ from what the rows hold.
    if (ds->State() != db::dsBrowse) {
        RecordChanged(nullptr);
        return;
    }
    {
        loading_ = true;
        struct Reset {
            bool& f;
            ~Reset() { f = false; }
        } reset{loading_};
        // Each record is read in place: the forms' scroll handlers must not run for a repaint.
        int count = ds->RecordCount();
        if (limit_ >= 0 && limit_ < count)
            count = limit_;
        std::vector<TGridRow> rows;
        rows.reserve(static_cast<size_t>(count));
        for (int recNo = 1; recNo <= count; ++recNo) {
            TGridRow row;
            ds->ReadRecord(recNo, [&] { ReadCurrent(row); });
            row.RecNo = recNo;
            rows.push_back(std::move(row));
        }
        rows_ = std::move(rows);
    }
    if (OnRowsChanged)
        OnRowsChanged();
}

void TGridData::RecordChanged(db::TField*) {
    if (loading_)
        return;
    db::TDataSet* ds = Active() ? DataSet() : nullptr;
    if (!ds || ds->IsEmpty())
        return;
    const int i = CurrentRow();
    if (i >= 0) {
        ReadCurrent(rows_[static_cast<size_t>(i)]);
        if (OnRowsChanged)
            OnRowsChanged();
    }
}

void TGridData::DataSetScrolled(int) {
    if (loading_)
        return;
    if (OnScrolled)
        OnScrolled();
}

int TGridData::CurrentRow() const {
    db::TDataSet* ds = Active() ? DataSet() : nullptr;
    if (!ds || ds->IsEmpty())
        return -1;
    const int recNo = ds->RecNo();
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].RecNo == recNo)
            return static_cast<int>(i);
    return -1;
}

void TGridData::GoToRow(int i) {
    db::TDataSet* ds = Active() ? DataSet() : nullptr;
    if (!ds || i < 0 || i >= RowCount())
        throw rtl::EListError("Row " + std::to_string(i) + " is not in the grid");
    ds->SetRecNo(rows_[static_cast<size_t>(i)].RecNo);
}

} // namespace vcl
