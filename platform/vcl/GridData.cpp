#include "platform/vcl/GridData.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/VclConsts.h"

namespace vcl {

namespace {
// Guards a read against the data events it causes itself.
struct Loading {
    bool& flag;
    explicit Loading(bool& f) : flag(f) { flag = true; }
    ~Loading() { flag = false; }
};
} // namespace

void TGridData::SetFields(std::vector<TGridField> fields) {
    fields_ = std::move(fields);
    Reload();
}

void TGridData::SetWindowSize(int rows) {
    window_ = rows > 0 ? rows : kDefaultWindow;
    Reload();
}

int TGridData::FieldIndex(const std::string& name) const {
    for (size_t i = 0; i < fields_.size(); ++i)
        if (rtl::SameText(fields_[i].Name, name))
            return static_cast<int>(i);
    return -1;
}

db::TDataSet* TGridData::OpenDataSet() const {
    return Active() ? DataSet() : nullptr;
}

void TGridData::Resolve() {
    resolved_.clear();
    db::TDataSet* ds = OpenDataSet();
    for (size_t i = 0; i < fields_.size(); ++i) {
        resolved_.push_back(ds ? ds->FindField(fields_[i].Name) : nullptr);
        if (ColumnFormat)
            fields_[i].DisplayFormat = ColumnFormat(i);
    }
}

void TGridData::ReadCurrent(TGridRow& row) const {
    row.Values.resize(resolved_.size());
    row.Texts.resize(resolved_.size());
    for (size_t i = 0; i < resolved_.size(); ++i) {
        db::TField* f = resolved_[i];
        if (!f) {
            row.Values[i] = rtl::Variant();
            row.Texts[i].clear();
            continue;
        }
        row.Values[i] = f->Value();
        row.Texts[i] = db::MaskedText(*f, row.Values[i], fields_[i].DisplayFormat);
    }
}

int TGridData::KnowRows(int rows) const {
    db::TDataSet* ds = OpenDataSet();
    if (!ds) {
        count_ = 0;
        complete_ = true;
    } else if (!complete_ && rows > count_) {
        // Reading a record fetches the result only as far as it; a record past the end means the rest
        // is fetched already, and then the count costs nothing more.
        bool there = !ds->IsEmpty();
        if (there) {
            try {
                ds->ReadRecord(rows, [] {});
            } catch (const db::EDatabaseError&) {
                there = false;
            }
        }
        if (there) {
            count_ = rows;
        } else {
            count_ = ds->RecordCount();
            complete_ = true;
        }
    }
    return count_;
}

int TGridData::RowCount() const {
    if (!complete_) {
        db::TDataSet* ds = OpenDataSet();
        count_ = ds ? ds->RecordCount() : 0;
        complete_ = true;
    }
    return count_;
}

void TGridData::Fill(int first) const {
    db::TDataSet* ds = OpenDataSet();
    KnowRows(std::max(first, 0) + window_);
    first = std::clamp(first, 0, std::max(0, count_ - window_));
    const int last = std::min(count_, first + window_);
    std::vector<TGridRow> rows(static_cast<size_t>(last - first));
    // Each record is read in place: the forms' scroll handlers must not run for a repaint.
    for (int i = first; i < last; ++i) {
        TGridRow& row = rows[static_cast<size_t>(i - first)];
        row.RecNo = i + 1;
        ds->ReadRecord(i + 1, [&] { ReadCurrent(row); });
    }
    rows_ = std::move(rows);
    start_ = first;
}

void TGridData::SetScattered(bool on) {
    scattered_ = on;
    if (!on)
        loose_.clear();
}

const TGridRow& TGridData::Row(int i) const {
    if (!scattered_ || (i >= start_ && i < start_ + WindowCount()))
        return WindowRow(i);
    if (i < 0 || KnowRows(i + 1) <= i)
        throw rtl::EListError(consts::Fmt(consts::SRowNotInGrid, std::to_string(i)));
    if (auto it = loose_.find(i); it != loose_.end())
        return it->second;
    if (loose_.size() >= 4 * static_cast<size_t>(window_))
        loose_.clear();
    TGridRow& row = loose_[i];
    row.RecNo = i + 1;
    try {
        OpenDataSet()->ReadRecord(i + 1, [&] { ReadCurrent(row); });
    } catch (...) {
        loose_.erase(i);
        throw;
    }
    return row;
}

const TGridRow& TGridData::WindowRow(int i) const {
    if (i < 0 || KnowRows(i + 1) <= i)
        throw rtl::EListError(consts::Fmt(consts::SRowNotInGrid, std::to_string(i)));
    const int end = start_ + WindowCount();
    if (i < start_)
        Fill(i - window_ + 1); // walking up keeps the rows below
    else if (i >= end)
        Fill(i);
    return rows_[static_cast<size_t>(i - start_)];
}

void TGridData::ScrollTo(int first) const {
    if (KnowRows(std::max(first, 0) + window_) == 0)
        return;
    first = std::clamp(first, 0, std::max(0, count_ - window_));
    if (first != start_ || rows_.empty())
        Fill(first);
}

void TGridData::ForEachValue(int column,
                             const std::function<void(int row, const rtl::Variant& value)>& fn) const {
    db::TDataSet* ds = OpenDataSet();
    if (!ds || column < 0 || static_cast<size_t>(column) >= resolved_.size())
        return;
    db::TField* f = resolved_[static_cast<size_t>(column)];
    const int count = RowCount();
    for (int i = 0; i < count; ++i) {
        if (!f) {
            fn(i, rtl::Variant());
            continue;
        }
        ds->ReadRecord(i + 1, [&] { fn(i, f->Value()); });
    }
}

namespace {
// A scalar's type and bits, for finding the values a column holds already.
struct ScalarKey {
    rtl::VarType type;
    uint64_t bits;
    bool operator==(const ScalarKey&) const = default;
};
struct ScalarHash {
    size_t operator()(const ScalarKey& k) const {
        return std::hash<uint64_t>()(k.bits) ^ (static_cast<size_t>(k.type) * 0x9E3779B97F4A7C15ull);
    }
};
uint64_t ScalarBits(const rtl::Variant& v) {
    switch (v.Type()) {
    case rtl::VarType::Integer:
        return std::bit_cast<uint64_t>(v.AsInteger());
    case rtl::VarType::Real:
    case rtl::VarType::DateTime:
        return std::bit_cast<uint64_t>(v.AsDateTime());
    case rtl::VarType::Boolean:
        return v.AsBoolean() ? 1 : 0;
    default:
        return 0;
    }
}
} // namespace

std::shared_ptr<const TGridColumnValues> TGridData::ColumnValues(int column) const {
    db::TDataSet* ds = OpenDataSet();
    const bool inRange = column >= 0 && static_cast<size_t>(column) < resolved_.size();
    db::TField* f = inRange ? resolved_[static_cast<size_t>(column)] : nullptr;
    // A filtered dataset can show other rows without a word, one with its controls disabled keeps its
    // changes to itself until they are enabled, and a calculated or lookup field reads what it likes.
    const bool keep = ds && f && f->FieldKind() == db::fkData && !ds->Filtered() && !ds->ControlsDisabled();
    const int rows = keep ? RowCount() : 0;
    if (keep && static_cast<size_t>(column) < columnValues_.size()) {
        const KeptValues& k = columnValues_[static_cast<size_t>(column)];
        if (k.Values && k.DataSet == ds && k.Field == f && k.Changes == ds->ChangeCount() && k.Rows == rows)
            return k.Values;
    }
    const uint64_t changes = ds ? ds->ChangeCount() : 0;
    auto out = std::make_shared<TGridColumnValues>();
    out->Read = ds && inRange;
    std::unordered_map<std::string, uint32_t> texts;
    std::unordered_map<ScalarKey, uint32_t, ScalarHash> scalars;
    ForEachValue(column, [&](int, const rtl::Variant& v) {
        uint32_t id = static_cast<uint32_t>(out->Distinct.size());
        if (v.Type() == rtl::VarType::String) {
            auto [it, added] = texts.try_emplace(v.AsString(), id);
            id = it->second;
            if (added)
                out->Distinct.push_back(v);
        } else {
            auto [it, added] = scalars.try_emplace(ScalarKey{v.Type(), ScalarBits(v)}, id);
            id = it->second;
            if (added)
                out->Distinct.push_back(v);
        }
        out->Ids.push_back(id);
    });
    if (keep) {
        columnValues_.resize(resolved_.size());
        columnValues_[static_cast<size_t>(column)] = {out, ds, f, changes, rows};
    }
    return out;
}

void TGridData::Reload() {
    if (loading_)
        return;
    db::TDataSet* ds = OpenDataSet();
    current_ = -2;
    Resolve();
    if (ds && ds->State() != db::dsBrowse) {
        // While a record is edited or inserted only it can differ from what the rows hold.
        RecordChanged(nullptr);
        return;
    }
    {
        Loading guard(loading_);
        rows_.clear();
        loose_.clear();
        count_ = 0;
        complete_ = false;
        const int keep = start_;
        start_ = 0;
        if (KnowRows(keep + window_) > 0)
            Fill(keep);
    }
    if (OnReloaded)
        OnReloaded();
    if (OnRowsChanged)
        OnRowsChanged();
}

void TGridData::RecordChanged(db::TField*) {
    if (loading_)
        return;
    db::TDataSet* ds = OpenDataSet();
    current_ = -2;
    if (!ds || ds->IsEmpty())
        return;
    const int i = CurrentRow();
    if (i >= start_ && i < start_ + WindowCount()) {
        ReadCurrent(rows_[static_cast<size_t>(i - start_)]);
    }
    if (auto it = loose_.find(i); it != loose_.end())
        ReadCurrent(it->second);
    if (OnRowsChanged)
        OnRowsChanged();
}

void TGridData::DataSetScrolled(int) {
    if (loading_)
        return;
    current_ = -2;
    // The window follows the current record, as a grid scrolls to keep it in view.
    const int i = CurrentRow();
    if (i >= 0 && (i < start_ || i >= start_ + WindowCount())) {
        Loading guard(loading_);
        WindowRow(i);
    }
    if (OnScrolled)
        OnScrolled();
}

int TGridData::CurrentRow() const {
    if (current_ != -2)
        return current_;
    db::TDataSet* ds = OpenDataSet();
    const int recNo = ds && !ds->IsEmpty() ? ds->RecNo() : 0;
    KnowRows(recNo);
    current_ = recNo >= 1 && recNo <= count_ ? recNo - 1 : -1;
    return current_;
}

void TGridData::GoToRow(int i) {
    db::TDataSet* ds = OpenDataSet();
    if (!ds || i < 0 || KnowRows(i + 1) <= i)
        throw rtl::EListError(consts::Fmt(consts::SRowNotInGrid, std::to_string(i)));
    ds->SetRecNo(i + 1);
}

} // namespace vcl
