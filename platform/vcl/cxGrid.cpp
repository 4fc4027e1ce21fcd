/*
 * Shows a dataset's rows as a grid view with sorting, grouping, filtering, footer summaries,
 * selection and cell clicks. The view's data_ holds the records; when they, the columns or the
 * filter change, RowsChanged rebuilds the order, moves the visible page and notifies. Two
 * numberings run through the code: a record index counts in the data, a view row counts what is
 * left after filter and sort. RowAt leads from view row to record, and position_ leads back. Input
 * functions take view rows, while selection and focus hold record indexes, so the two must not be
 * mixed.
 */
#include "platform/vcl/cxGrid.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "platform/vcl/Backend.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclConsts.h"

namespace vcl {

namespace {
// The position in this list is the SortOrder value a name stands for, which is why the property's
// default of 0 reads as soNone.
constexpr std::string_view kSortNames[] = {"soNone", "soAscending", "soDescending"};

// Gives a negative, zero or positive result. Null comes before other values and equals another
// Null. Numbers and dates compare by value when both sides are of that kind; any other pair, a
// number against a text for example, compares as text without regard to case.
int CompareValues(const rtl::Variant& a, const rtl::Variant& b) {
    if (a.IsNull() || b.IsNull())
        return a.IsNull() == b.IsNull() ? 0 : (a.IsNull() ? -1 : 1);
    if (a.IsNumeric() && b.IsNumeric()) {
        const double x = a.AsFloat(), y = b.AsFloat();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.Type() == rtl::VarType::DateTime && b.Type() == rtl::VarType::DateTime) {
        const double x = a.AsDateTime(), y = b.AsDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return rtl::AnsiCompareText(a.AsString(), b.AsString());
}

// The component or one of its owners is being freed: its columns go with it and nothing is read again.
// (A column's own owner is already cleared while it is freed, so the view's chain is asked.)
bool Closing(const rtl::TComponent* c) {
    for (; c; c = c->Owner())
        if (c->Destroying())
            return true;
    return false;
}
} // namespace

// ---- columns

TcxGridColumn::TcxGridColumn(TComponent* AOwner)
    : TVclComponent(AOwner), Caption(this, "Caption", ""), Visible(this, "Visible", true),
      Width(this, "Width", 64), SortOrder(this, "SortOrder", soNone), GroupIndex(this, "GroupIndex", -1),
      Options_(this) {}

// Leaves the view first, so its column list does not keep a pointer to a freed column.
TcxGridColumn::~TcxGridColumn() {
    SetGridView(nullptr);
}

// Built once on the first call and shared by the columns after that. It extends the base class's
// table.
const TPropTable& TcxGridColumn::StaticProperties() {
    static const TPropTable table = [] {
        TPropTable t(&TVclComponent::StaticProperties());
        t.Add("Caption", &TcxGridColumn::Caption, TPropKind::Text, "")
            .Add("Visible", &TcxGridColumn::Visible, TPropKind::Boolean, true)
            .Add("Width", &TcxGridColumn::Width, TPropKind::Integer, 64)
            .Add("SortOrder", &TcxGridColumn::SortOrder, TPropKind::Enum, 0, kSortNames)
            .Add("GroupIndex", &TcxGridColumn::GroupIndex, TPropKind::Integer, -1);
        // The field name lies in the nested DataBinding block, so it gets its own reader and
        // writer. The writer goes through SetFieldName, which makes the view rebuild its field
        // list.
        TPropInfo field;
        field.Name = "DataBinding.FieldName";
        field.Kind = TPropKind::Text;
        field.Get = [](const rtl::TComponent& c) {
            return rtl::Variant(dynamic_cast<const TcxGridColumn&>(c).DataBinding->FieldName);
        };
        field.Set = [](rtl::TComponent& c, const rtl::Variant& v) {
            dynamic_cast<TcxGridColumn&>(c).SetFieldName(v.AsString());
        };
        t.Add(std::move(field));
        return t;
    }();
    return table;
}

// The place in the view's column list, hidden columns included. The same number picks the value in
// a data row, because ColumnsChanged passes the fields on in this order. Without a view it is -1.
int TcxGridColumn::Index() const {
    if (!view_)
        return -1;
    auto it = std::find(view_->columns_.begin(), view_->columns_.end(), this);
    return static_cast<int>(it - view_->columns_.begin());
}

// Keeps both sides of the link in step: the old view's list loses the column and the new view's
// list gets it at the end. Setting the same view again changes nothing, not even the column's
// place.
void TcxGridColumn::SetGridView(TcxGridTableView* view) {
    if (view_ == view)
        return;
    if (view_) {
        std::erase(view_->columns_, this);
        // A view that is being freed is not asked to rebuild, since that would read data that is
        // on its way out.
        if (!Closing(view_))
            view_->ColumnsChanged();
    }
    view_ = view;
    if (view_) {
        view_->columns_.push_back(this);
        view_->ColumnsChanged();
    }
}

void TcxGridColumn::SetFieldName(const std::string& name) {
    DataBinding_.FieldName = name;
    PropertyChanged("DataBinding.FieldName");
    if (view_)
        view_->ColumnsChanged();
}

// ---- filter

void TcxDataFilterCriteria::SetActive(bool on) {
    if (active_ == on)
        return;
    active_ = on;
    view_.RowsChanged();
}

void TcxDataFilterCriteria::AddItem(TcxGridColumn* column, TcxFilterOperatorKind op,
                                    const rtl::Variant& value) {
    items_.push_back({column, op, value});
    if (active_)
        view_.RowsChanged();
}

void TcxDataFilterCriteria::Clear() {
    items_.clear();
    if (active_)
        view_.RowsChanged();
}

namespace {
// Nulls follow CompareValues: a Null passes "less than 5", since it sorts before 5, and it passes
// "not equal to 5" too. To pick out the Nulls, test for equality with Null.
bool Passes(TcxFilterOperatorKind op, const rtl::Variant& v, const rtl::Variant& wanted) {
    const int r = CompareValues(v, wanted);
    switch (op) {
    case foEqual:
        return r == 0;
    case foNotEqual:
        return r != 0;
    case foLess:
        return r < 0;
    case foLessEqual:
        return r <= 0;
    case foGreater:
        return r > 0;
    case foGreaterEqual:
        return r >= 0;
    }
    return false;
}
} // namespace

// ---- view data

rtl::Variant TcxGridViewRow::Values(int itemIndex) const {
    // An index outside the row, or a row without data, reads as Null here, while the data
    // controller's Values raises for a bad column.
    return Row && itemIndex >= 0 && static_cast<size_t>(itemIndex) < Row->Values.size()
               ? Row->Values[static_cast<size_t>(itemIndex)]
               : rtl::Variant();
}

std::string TcxGridViewRow::DisplayTexts(int itemIndex) const {
    return Row && itemIndex >= 0 && static_cast<size_t>(itemIndex) < Row->Texts.size()
               ? Row->Texts[static_cast<size_t>(itemIndex)]
               : std::string();
}

int TcxGridViewData::RowCount() const {
    return view_.ViewRowCount();
}

TcxGridViewRow TcxGridViewData::Rows(int index) const {
    // Asks about rows just as far as this index, so reading the first rows of a large result does
    // not force a count of all of it.
    if (index < 0 || index >= view_.ViewRowCountUpTo(index + 1))
        throw rtl::EListError(rtl::consts::Fmt(rtl::consts::SListIndexError, std::to_string(index)));
    TcxGridViewRow r;
    // The filter and the sort are applied here: with records 4 and 2 in view in that order, view
    // row 0 carries record 4.
    r.RecordIndex = view_.RowAt(index);
    r.Row = &view_.Data().Row(r.RecordIndex);
    return r;
}

void TcxGridViewData::Expand(bool) {}

// ---- data controller

db::TDataSource* TcxGridDataController::DataSource() const {
    return view_.data_.DataSource();
}

void TcxGridDataController::SetDataSource(db::TDataSource* ds) {
    view_.data_.SetDataSource(ds);
    view_.Refresh();
}

void TcxGridDataController::SetGridMode(bool on) {
    if (gridMode_ == on)
        return;
    gridMode_ = on;
    view_.RowsChanged();
    view_.PropertyChanged("DataController.GridMode");
}

void TcxGridDataController::SetGridModeBufferCount(int n) {
    // Zero or a negative number falls back to 100. The count also serves as the view's page size
    // through PageRows, so it moves the paging keys and the dump as well as the data window.
    bufferCount_ = n > 0 ? n : 100;
    view_.data_.SetWindowSize(bufferCount_);
}

int TcxGridDataController::RecordCount() const {
    return view_.data_.RowCount();
}

rtl::Variant TcxGridDataController::Values(int recordIndex, int itemIndex) const {
    const TGridRow& row = view_.data_.Row(recordIndex);
    if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= row.Values.size())
        throw rtl::EListError(consts::Fmt(consts::SNotAColumn, std::to_string(itemIndex)));
    return row.Values[static_cast<size_t>(itemIndex)];
}

std::string TcxGridDataController::DisplayTexts(int recordIndex, int itemIndex) const {
    const TGridRow& row = view_.data_.Row(recordIndex);
    if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= row.Texts.size())
        throw rtl::EListError(consts::Fmt(consts::SNotAColumn, std::to_string(itemIndex)));
    return row.Texts[static_cast<size_t>(itemIndex)];
}

int TcxGridDataController::FocusedRecordIndex() const {
    return view_.data_.CurrentRow();
}

void TcxGridDataController::SetFocusedRecordIndex(int i) {
    view_.data_.GoToRow(i);
}

int TcxGridDataController::RecNo(int recordIndex) const {
    return view_.data_.Row(recordIndex).RecNo;
}

TcxGridSummaryItem& TcxGridDataController::AddFooterSummary(TcxGridColumn* column, TcxSummaryKind kind,
                                                            const std::string& format) {
    FooterSummaryItems.push_back({column, kind, format});
    // The kept results belong to positions in the item list, so they are dropped when the list
    // changes.
    summaries_.clear();
    view_.PropertyChanged("Footer");
    return FooterSummaryItems.back();
}

rtl::Variant TcxGridDataController::FooterSummaryValues(int index) const {
    const TcxGridSummaryItem& item = FooterSummaryItems.at(static_cast<size_t>(index));
    // Results are worked out on first request and kept until RowsChanged clears them. The list is
    // brought to the item count first, so that the index has a place.
    summaries_.resize(FooterSummaryItems.size());
    auto& kept = summaries_[static_cast<size_t>(index)];
    // The handler is asked first. When it gives no value, the summary is computed from the
    // records.
    if (!kept && OnFooterSummary)
        kept = OnFooterSummary(index);
    if (!kept)
        kept = ComputeSummary(item);
    return *kept;
}

rtl::Variant TcxGridDataController::ComputeSummary(const TcxGridSummaryItem& item) const {
    const int col = item.Column ? item.Column->Index() : -1;
    // Counts records, those with a Null in the column included, and needs no column.
    if (item.Kind == skCount)
        return rtl::Variant(RecordCount());
    double sum = 0;
    int count = 0;
    rtl::Variant best;
    // Row by row, in the result's order, so that the sum adds up as it always did.
    const auto values = view_.data_.ColumnValues(col);
    // Ids holds one entry per record, pointing into the list of distinct values, so a repeated
    // value is added once for each record that has it.
    for (uint32_t id : values->Ids) {
        const rtl::Variant& v = values->Distinct[id];
        if (v.IsNull())
            continue;
        ++count;
        const double x = v.AsFloat(0);
        sum += x;
        // The first value that is not Null always starts `best`; later ones replace it just when
        // they are smaller for a minimum or larger for a maximum.
        if (best.IsNull() || (item.Kind == skMin && x < best.AsFloat()) ||
            (item.Kind == skMax && x > best.AsFloat()))
            best = rtl::Variant(x);
    }
    switch (item.Kind) {
    case skSum:
        return rtl::Variant(sum);
    case skMin:
    case skMax:
        return best;
    case skAverage:
        // Nulls count neither in the sum nor in the divisor: 10, Null and 20 average 15. With no
        // values the average, minimum and maximum are Null, while the sum is 0.
        return count ? rtl::Variant(sum / count) : rtl::Variant();
    default:
        return rtl::Variant();
    }
}

std::string TcxGridDataController::FooterSummaryText(int index) const {
    const TcxGridSummaryItem& item = FooterSummaryItems.at(static_cast<size_t>(index));
    const rtl::Variant v = FooterSummaryValues(index);
    if (v.IsNull())
        return "";
    // A format turns the value into a number first; without one the value is shown in its own text
    // form.
    return item.Format.empty() ? v.AsString() : rtl::FormatFloat(item.Format, v.AsFloat());
}

// ---- view

rtl::Variant TcxGridRecordInfo::Values(int itemIndex) const {
    return Row && itemIndex >= 0 && static_cast<size_t>(itemIndex) < Row->Values.size()
               ? Row->Values[static_cast<size_t>(itemIndex)]
               : rtl::Variant();
}

std::string TcxGridRecordInfo::DisplayTexts(int itemIndex) const {
    return Row && itemIndex >= 0 && static_cast<size_t>(itemIndex) < Row->Texts.size()
               ? Row->Texts[static_cast<size_t>(itemIndex)]
               : std::string();
}

int TcxGridTableController::FocusedRowIndex() const {
    return view_.DataController->FocusedRecordIndex();
}
void TcxGridTableController::SetFocusedRowIndex(int i) {
    view_.DataController->SetFocusedRecordIndex(i);
}

int TcxGridTableController::SelectedRecordCount() const {
    // With nothing explicitly selected, the focused record counts as the selection.
    // SelectedRecordIndex and IsRecordSelected follow the same rule, and the three have to stay in
    // agreement.
    if (view_.OptionsSelection->MultiSelect && !selected_.empty())
        return static_cast<int>(selected_.size());
    return FocusedRowIndex() >= 0 && view_.Data().RowCount() > 0 ? 1 : 0;
}

int TcxGridTableController::SelectedRecordIndex(int i) const {
    if (view_.OptionsSelection->MultiSelect && !selected_.empty())
        return selected_.at(static_cast<size_t>(i));
    if (i != 0 || SelectedRecordCount() == 0)
        throw std::out_of_range("SelectedRecordIndex");
    return FocusedRowIndex();
}

bool TcxGridTableController::IsRecordSelected(int recordIndex) const {
    if (view_.OptionsSelection->MultiSelect && !selected_.empty())
        return std::find(selected_.begin(), selected_.end(), recordIndex) != selected_.end();
    return recordIndex >= 0 && recordIndex == FocusedRowIndex();
}

void TcxGridTableController::SelectAll() {
    selected_.clear();
    if (!view_.OptionsSelection->MultiSelect)
        return;
    for (int r = 0; r < view_.ViewRowCount(); ++r)
        selected_.push_back(view_.RowAt(r));
    view_.PropertyChanged("Selection");
}

void TcxGridTableController::ClearSelection() {
    if (selected_.empty())
        return;
    selected_.clear();
    view_.PropertyChanged("Selection");
}

// focusedBefore is the record that had the focus before the click. It was selected implicitly, so
// it joins the list first: with focus on 3, a Ctrl+click on 5 selects 3 and 5, and a second one on
// 5 leaves 3.
void TcxGridTableController::ToggleRecordSelected(int recordIndex, int focusedBefore) {
    if (!view_.OptionsSelection->MultiSelect)
        return;
    if (selected_.empty() && focusedBefore >= 0 && focusedBefore != recordIndex)
        selected_.push_back(focusedBefore);
    auto it = std::find(selected_.begin(), selected_.end(), recordIndex);
    if (it != selected_.end())
        selected_.erase(it);
    else
        selected_.push_back(recordIndex);
    view_.PropertyChanged("Selection");
}

TcxGridTableView::TcxGridTableView(TComponent* AOwner)
    : TVclComponent(AOwner), DataController_(*this), Controller_(*this), ViewData_(*this) {
    // The data reports back through these hooks. A reload clears the selection because its record
    // indexes refer to the rows that were replaced.
    data_.OnRowsChanged = [this] { RowsChanged(); };
    data_.OnReloaded = [this] { Controller_.selected_.clear(); };
    data_.ColumnFormat = [this](size_t i) {
        return i < columns_.size() ? columns_[i]->Properties->DisplayFormat : std::string();
    };
    data_.OnScrolled = [this] {
        // The page is moved before the notifications, so a handler already finds the focused
        // record's row within it.
        FollowFocus();
        PropertyChanged("FocusedRecord");
        if (OnFocusedRecordChanged)
            OnFocusedRecordChanged(this);
    };
}

TcxGridTableView::~TcxGridTableView() {
    // A column may outlive the view. Clearing its back pointer makes the SetGridView call in its
    // destructor return at once and not reach into a freed view.
    for (TcxGridColumn* c : columns_)
        c->view_ = nullptr;
    columns_.clear();
}

void TcxGridTableView::Changed(const char*) {}

TcxGridColumn* TcxGridTableView::GetColumnByFieldName(const std::string& fieldName) const {
    for (TcxGridColumn* c : columns_)
        if (rtl::SameText(c->DataBinding->FieldName, fieldName))
            return c;
    return nullptr;
}

void TcxGridTableView::ColumnsChanged() {
    std::vector<TGridField> fields;
    for (TcxGridColumn* c : columns_)
        fields.push_back({c->DataBinding->FieldName, c->Properties->DisplayFormat});
    // The fields go over in column order, which is what lets Index serve as the value's place in a
    // row.
    data_.SetFields(std::move(fields));
}

void TcxGridTableView::Refresh() {
    data_.Reload();
}

void TcxGridTableView::RowsChanged() {
    DataController_.summaries_.clear();
    // Sort comes first because the lines after it depend on its result: the row count for the page
    // limit and the position of the focused record.
    Sort();
    // The position needs the rows only as far as its page: a large result is not read to its end.
    top_ = std::clamp(top_, 0, std::max(0, ViewRowCountUpTo(top_ + PageRows()) - PageRows()));
    FollowFocus();
    NotifyStructure();
}

int TcxGridTableView::PageRows() const {
    return DataController_.GridModeBufferCount();
}

void TcxGridTableView::FollowFocus() {
    const int rec = data_.CurrentRow();
    if (rec < 0)
        return;
    // Turns the record into its view row. Without a sort or filter position_ is empty and the
    // record index is the view row; a record that the filter hides gives -1 and leaves the page
    // where it is.
    const int row = static_cast<size_t>(rec) < position_.size() ? position_[static_cast<size_t>(rec)] : rec;
    if (row < 0)
        return;
    // Moves the page by the least that brings the row into it. With top_ at 0 and a page of 100,
    // row 130 sets top_ to 31, which shows rows 31 to 130.
    if (row < top_)
        top_ = row;
    else if (row >= top_ + PageRows())
        top_ = row - PageRows() + 1;
}

namespace {
// Whether CompareValues orders the column's values by one rule: all numbers, all dates or all texts (and
// nulls, which come first). Then it is a strict weak order and each distinct value can stand for its rank.
bool OneRule(const std::vector<rtl::Variant>& values) {
    int rule = -1;
    for (const rtl::Variant& v : values) {
        int r = -1;
        if (v.IsNull())
            continue;
        if (v.IsNumeric())
            r = 0;
        else if (v.Type() == rtl::VarType::DateTime)
            r = 1;
        else if (v.Type() == rtl::VarType::String)
            r = 2;
        else
            return false;
        // A NaN compares equal to every number, which no rank can stand for.
        if (r < 2 && std::isnan(v.AsFloat()))
            return false;
        // Values of different kinds can run in a circle: 9 comes before 10 as numbers, 10 before
        // "1a" and "1a" before 9 as texts. No list of ranks can express that.
        if (rule >= 0 && r != rule)
            return false;
        rule = r;
    }
    return true;
}
} // namespace

// Answers the rank of each distinct value, or null when OneRule refuses the column. The result is
// kept per set of column values, the refusal too, so another sort of unchanged data skips the
// work. The pointer leads into ranks_ and holds until a later call adds or drops an entry.
const std::vector<uint32_t>* TcxGridTableView::Ranks(const std::shared_ptr<const TGridColumnValues>& column) {
    auto it = std::find_if(ranks_.begin(), ranks_.end(),
                           [&](const KeptRanks& k) { return k.Values.lock() == column; });
    if (it != ranks_.end())
        return it->Ranks ? &*it->Ranks : nullptr;
    std::erase_if(ranks_, [](const KeptRanks& k) { return k.Values.expired(); });
    KeptRanks kept{column, std::nullopt};
    const std::vector<rtl::Variant>& values = column->Distinct;
    if (OneRule(values)) {
        std::vector<uint32_t> byValue(values.size());
        std::iota(byValue.begin(), byValue.end(), 0u);
        // Sorts indexes, not the values, since the ranks have to be stored by each value's place
        // in the distinct list.
        std::sort(byValue.begin(), byValue.end(),
                  [&](uint32_t a, uint32_t b) { return CompareValues(values[a], values[b]) < 0; });
        std::vector<uint32_t> ranks(values.size());
        uint32_t rank = 0;
        for (size_t i = 0; i < byValue.size(); ++i) {
            // The rank rises just where the value differs from the one before it, so equal values
            // share one. The values 30, 10, Null, 20 get the ranks 3, 1, 0, 2, and "abc" and "ABC"
            // get the same.
            if (i > 0 && CompareValues(values[byValue[i - 1]], values[byValue[i]]) != 0)
                ++rank;
            ranks[byValue[i]] = rank;
        }
        kept.Ranks = std::move(ranks);
    }
    ranks_.push_back(std::move(kept));
    return ranks_.back().Ranks ? &*ranks_.back().Ranks : nullptr;
}

// Rebuilds order_ (view row to record) and position_ (record to view row) from the filter, the
// group columns and the sort columns. Both stay empty when nothing has to be reordered, and the
// view row then equals the record index.
void TcxGridTableView::Sort() {
    order_.clear();
    position_.clear();
    filtered_ = false;
    data_.SetScattered(false);
    if (DataController->GridMode())
        return;
    // Group columns come first, each in ascending order, then the sort columns.
    std::vector<TcxGridColumn*> keys = GroupColumns();
    // A grouped column is already among the keys, so its own SortOrder is not used a second time.
    for (TcxGridColumn* c : columns_)
        if (c->SortOrder != soNone && c->Options->Sorting && c->GroupIndex < 0)
            keys.push_back(c);
    const TcxDataFilterCriteria& filter = *DataController->Filter;
    const bool filtering = filter.Active() && !filter.Items().empty();
    if (keys.empty() && !filtering)
        return;
    const size_t count = static_cast<size_t>(data_.RowCount());
    order_.resize(count);
    std::iota(order_.begin(), order_.end(), 0);
    // A column's values are asked once per distinct value, not once per row.
    auto values = [&](TcxGridColumn* c) {
        auto v = data_.ColumnValues(c->Index());
        // Null stands for a column that could not be read or whose values do not cover the rows.
        // The filter and sort steps below skip such a column, as its Ids cannot be indexed by
        // record.
        return v->Read && v->Ids.size() == count ? v : nullptr;
    };
    if (filtering) {
        std::vector<char> keep(count, 1);
        for (const TcxFilterCriteriaItem& item : filter.Items()) {
            // A condition without a column, or on a column that has since moved to another view,
            // is left out.
            if (!item.ItemLink || item.ItemLink->GridView() != this)
                continue;
            auto column = values(item.ItemLink);
            if (!column)
                continue;
            std::vector<char> passes(column->Distinct.size());
            // The test runs once per distinct value, and each record then looks its answer up by
            // id. A record has to pass all the conditions applied, since one failure clears its
            // mark for good.
            for (size_t d = 0; d < passes.size(); ++d)
                passes[d] = Passes(item.Operator, column->Distinct[d], item.Value);
            for (size_t r = 0; r < count; ++r)
                if (!passes[column->Ids[r]])
                    keep[r] = 0;
        }
        std::erase_if(order_, [&](int r) { return !keep[static_cast<size_t>(r)]; });
        // Set even when no row passes. An empty order_ alone would read as "not reordered" and
        // bring back all the rows.
        filtered_ = true;
    }
    // One stable pass per key, the last key first.
    std::vector<int> sorted;
    // A stable sort keeps the earlier order among equal rows, so sorting by street first and by
    // city afterwards gives cities with their streets in order within them.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
        TcxGridColumn* c = *it;
        auto column = values(c);
        if (!column)
            continue; // every row reads Null: they stay as they are
        const bool desc = c->GroupIndex < 0 && c->SortOrder == soDescending;
        const std::vector<uint32_t>& ids = column->Ids;
        if (const std::vector<uint32_t>* ranks = Ranks(column)) {
            // Ranks are few and whole: a counting sort keeps equal rows in their order, as a stable
            // sort by the values would.
            uint32_t top = 0;
            for (uint32_t r : *ranks)
                top = std::max(top, r);
            auto key = [&](int row) {
                const uint32_t r = (*ranks)[ids[static_cast<size_t>(row)]];
                // Descending mirrors the rank and does not reverse the result, so rows with equal
                // values still keep their order.
                return desc ? top - r : r;
            };
            std::vector<size_t> start(static_cast<size_t>(top) + 2, 0);
            // Counts go one place further up, so that after the running sum start[k] is the first
            // free place for key k. Rows 0 to 3 with the keys 1, 0, 2, 1 give the starts 0, 1, 3
            // and the order 1, 0, 3, 2.
            for (int row : order_)
                ++start[key(row) + 1];
            for (size_t k = 1; k < start.size(); ++k)
                start[k] += start[k - 1];
            sorted.resize(order_.size());
            for (int row : order_)
                sorted[start[key(row)]++] = row;
            order_.swap(sorted);
        } else {
            const std::vector<rtl::Variant>& distinct = column->Distinct;
            std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
                const int r = CompareValues(distinct[ids[static_cast<size_t>(a)]],
                                            distinct[ids[static_cast<size_t>(b)]]);
                return desc ? r > 0 : r < 0;
            });
        }
    }
    // Records the filter leaves out keep -1, which FollowFocus takes as not in view. With three
    // records and the order 2, 0, position_ becomes 1, -1, 0.
    position_.assign(count, -1);
    for (size_t i = 0; i < order_.size(); ++i)
        position_[static_cast<size_t>(order_[i])] = static_cast<int>(i);
    // A page of the view's rows lies anywhere in the result.
    data_.SetScattered(!order_.empty());
}

std::vector<TcxGridColumn*> TcxGridTableView::GroupColumns() const {
    std::vector<TcxGridColumn*> out;
    for (TcxGridColumn* c : columns_)
        if (c->GroupIndex >= 0)
            out.push_back(c);
    // Columns with the same GroupIndex keep their column order, so the levels come out the same
    // way on each call.
    std::stable_sort(out.begin(), out.end(), [](const TcxGridColumn* a, const TcxGridColumn* b) {
        return a->GroupIndex < b->GroupIndex;
    });
    return out;
}

// Turns the ordered rows into group headings (the group's level, its first view row and its text)
// and record rows (level -1). It relies on Sort having put the rows of a group next to each other.
// The result is empty when there are no groups or in grid mode.
std::vector<TcxGridDisplayRow> TcxGridTableView::DisplayRows() const {
    std::vector<TcxGridDisplayRow> out;
    const std::vector<TcxGridColumn*> groups = GroupColumns();
    if (groups.empty() || DataController->GridMode())
        return out;
    const bool expanded = DataController->Groups->Expanded();
    std::vector<std::string> atual(groups.size());
    for (int r = 0; r < ViewRowCount(); ++r) {
        const TGridRow& row = data_.Row(RowAt(r));
        bool mudou = r == 0;
        for (size_t g = 0; g < groups.size(); ++g) {
            const size_t i = static_cast<size_t>(groups[g]->Index());
            const std::string texto = i < row.Texts.size() ? row.Texts[i] : std::string();
            // Once an outer level has changed, the inner ones count as changed too. For Oslo/X,
            // Oslo/Y, Rome/Y the heading Y comes twice, once under each city; collapsed, just Oslo
            // and Rome are listed.
            mudou = mudou || texto != atual[g];
            if (!mudou)
                continue;
            atual[g] = texto;
            if (expanded || g == 0)
                out.push_back({static_cast<int>(g), r, texto});
        }
        if (expanded)
            out.push_back({-1, r, {}});
    }
    return out;
}

void TcxDataControllerGroups::FullExpand() {
    expanded_ = true;
    // Just the list of headings changes, so the order of the records is left as it is.
    view_.NotifyStructure();
}

void TcxDataControllerGroups::FullCollapse() {
    expanded_ = false;
    view_.NotifyStructure();
}

int TcxDataControllerGroups::GroupingItemCount() const {
    return static_cast<int>(view_.GroupColumns().size());
}

int TcxGridTableView::RowAt(int viewIndex) const {
    if (viewIndex >= 0 && static_cast<size_t>(viewIndex) < order_.size())
        return order_[static_cast<size_t>(viewIndex)];
    // Without a filter an index beyond order_ comes back unchanged; with one it has no record
    // behind it and gives -1.
    return filtered_ ? -1 : viewIndex;
}

int TcxGridTableView::ViewRowCount() const {
    return filtered_ ? static_cast<int>(order_.size()) : data_.RowCount();
}

int TcxGridTableView::ViewRowCountUpTo(int rows) const {
    // For callers that need to know just whether this many rows exist. A filtered view has its
    // full order at hand; otherwise the data is asked about that many rows, not about its total.
    return filtered_ ? static_cast<int>(order_.size()) : data_.KnowRows(rows);
}

// Works out how a cell looks by letting the view's draw handler run on a scratch canvas and
// reading the result back. The row is a view row.
TCellStyle TcxGridTableView::CellStyle(int row, const TcxGridColumn& column) {
    const int col = column.Index();
    const int rec = RowAt(row);
    TCellStyle style;
    TcxGridTableDataCellViewInfo info;
    info.GridRecord_.Index = rec;
    info.GridRecord_.Row = &data_.Row(rec);
    info.GridRecord_.View = this;
    info.GridRecord_.Focused = rec == data_.CurrentRow();
    info.GridRecord_.Selected = Controller_.IsRecordSelected(rec);
    info.Selected = info.GridRecord_.Selected;
    info.Item = const_cast<TcxGridColumn*>(&column);
    info.Value = info.GridRecord_.Values(col);
    info.Text = info.GridRecord_.DisplayTexts(col);
    info.Bounds = Rect(0, 0, column.Width, 18);
    // The mark is set before the handler runs, so a handler may still replace it.
    if (column.Properties->Kind == pkCheckBox)
        info.Text = info.Value == column.Properties->ValueChecked ? "[x]" : "[ ]";
    TCanvas canvas;
    // The highlight colours are the starting point for a selected record; what the handler sets on
    // the canvas takes their place.
    if (info.Selected) {
        canvas.Brush->Color = clHighlight;
        canvas.Font->Color = clHighlightText;
    }
    bool done = false;
    if (OnCustomDrawCell)
        OnCustomDrawCell(this, &canvas, &info, done);
    // Taken from info and the canvas after the handler, which is how its changes to text, colours,
    // style and pictures reach the caller.
    style.Text = info.Text;
    style.FontColor = canvas.Font->Color;
    style.BrushColor = canvas.Brush->Color;
    style.FontStyle = canvas.Font->Style;
    style.Pictures = canvas.Drawing().Pictures;
    return style;
}

// Raises when the column is not a check box, when the view, the column or its properties forbid
// editing, or when there is no dataset, all before the current row moves.
void TcxGridTableView::ToggleCheck(int row, TcxGridColumn& column) {
    if (column.Properties->Kind != pkCheckBox)
        throw EInvalidOperation(consts::Fmt(consts::SNotCheckColumn, ComponentLabel(&column)));
    if (!OptionsData->Editing || !column.Options->Editing || column.Properties->ReadOnly)
        throw EInvalidOperation(consts::Fmt(consts::SReadOnly, ComponentLabel(&column)));
    db::TDataSet* ds = data_.DataSet();
    if (!ds)
        throw EInvalidOperation(consts::Fmt(consts::SNoOpenDataSet, ComponentLabel(this)));
    const int rec = RowAt(row);
    // The field reads and writes the dataset's current row, so the clicked row has to become
    // current before the value is looked at.
    data_.GoToRow(rec);
    db::TField* f = ds->FieldByName(column.DataBinding->FieldName);
    // Whatever differs from ValueChecked counts as unchecked, a Null too, and becomes
    // ValueChecked. With "S" and "N" as the pair, both "N" and Null turn into "S".
    const bool checked = f->Value() == column.Properties->ValueChecked;
    ds->Edit();
    f->SetValue(checked ? column.Properties->ValueUnchecked : column.Properties->ValueChecked);
    // OnChange runs while the row is still being edited, OnEditValueChanged after the optional
    // post. Without ImmediatePost the change stays pending in the dataset.
    if (column.Properties->OnChange)
        column.Properties->OnChange(&column);
    if (column.Properties->ImmediatePost)
        ds->Post();
    if (column.Properties->OnEditValueChanged)
        column.Properties->OnEditValueChanged(&column);
}

void TcxGridTableView::ClickHyperLink(int row, TcxGridColumn& column) {
    if (column.Properties->Kind != pkHyperLink)
        throw EInvalidOperation(consts::Fmt(consts::SNotHyperLinkColumn, ComponentLabel(&column)));
    db::TDataSet* ds = data_.DataSet();
    if (!ds)
        throw EInvalidOperation(consts::Fmt(consts::SNoOpenDataSet, ComponentLabel(this)));
    // The row becomes current even when the cell is empty and no handler runs.
    data_.GoToRow(RowAt(row));
    db::TField* f = ds->FieldByName(column.DataBinding->FieldName);
    if (f->IsNull() || f->AsString().empty())
        return;
    if (column.Properties->OnStartClick)
        column.Properties->OnStartClick(&column);
}

std::vector<std::string> TcxGridTableView::DumpExtra() const {
    std::vector<std::string> out;
    std::string head = "|";
    for (TcxGridColumn* c : columns_)
        if (c->Visible)
            head += " " + c->Caption() + " |";
    out.push_back(head);
    // CellStyle is not const, because it hands the view to the draw handler. A dump therefore runs
    // that handler for the cells it prints.
    auto* self = const_cast<TcxGridTableView*>(this);
    const int total = ViewRowCount();
    const int last = std::min(total, top_ + PageRows());
    // Written just when a part is shown: with top_ at 100, a page of 100 and 250 rows it reads
    // "rows 101-200 of 250".
    if (top_ > 0 || last < total)
        out.push_back("rows " + std::to_string(top_ + 1) + "-" + std::to_string(last) + " of " +
                      std::to_string(total));
    auto linha = [&](int r) {
        std::string line = "|";
        for (TcxGridColumn* c : columns_)
            if (c->Visible)
                line += " " + self->CellStyle(r, *c).Text + " |";
        return line;
    };
    const std::vector<TcxGridDisplayRow> grupos = DisplayRows();
    const std::vector<TcxGridColumn*> colunas = GroupColumns();
    if (!grupos.empty()) {
        // A grouped view lists its group rows, indented by level, and the records of expanded groups.
        for (const TcxGridDisplayRow& d : grupos)
            out.push_back(d.Level < 0 ? linha(d.Row)
                                      : std::string(static_cast<size_t>(d.Level) * 2, ' ') + "> " +
                                            colunas[static_cast<size_t>(d.Level)]->Caption() + ": " + d.Text);
    } else {
        for (int r = top_; r < last; ++r)
            out.push_back(linha(r));
    }
    if (OptionsView->Footer && !DataController->FooterSummaryItems.empty()) {
        std::string foot = "footer:";
        for (int i = 0; i < static_cast<int>(DataController->FooterSummaryItems.size()); ++i)
            foot += " " + DataController->FooterSummaryText(i) + ";";
        out.push_back(foot);
    }
    return out;
}

// ---- grid and site

TcxGridSite::TcxGridSite(TComponent* AOwner) : TWinControl(AOwner) {
    TabStop = true;
    Align = alClient;
    Color = clWindow;
}

TcxGrid* TcxGridSite::Grid() const {
    return dynamic_cast<TcxGrid*>(Parent());
}

// A key that is used is set to 0, and one that is not stays as it was. Without an open view and a
// dataset nothing is handled.
void TcxGridSite::DefaultKeyDown(WORD& key, TShiftState shift) {
    TcxGrid* g = Grid();
    TcxGridTableView* v = g ? g->ActiveView() : nullptr;
    db::TDataSet* ds = v ? v->Data().DataSet() : nullptr;
    if (!ds)
        return;
    TcxGridColumn* coluna = v->Controller->FocusedColumn;
    // The view's handler sees the key first, provided the focused column can be edited. By setting
    // the key to 0 it keeps the grid from moving.
    if (v->OnEditKeyDown && coluna && coluna->Visible() && v->OptionsData->Editing &&
        coluna->Options->Editing() && !coluna->Properties->ReadOnly) {
        v->OnEditKeyDown(v, coluna, this, key, shift);
        if (key == 0)
            return;
    }
    const int page = std::max(1, v->PageRows());
    if (key == VK_DOWN) {
        ds->Next();
        key = 0;
    } else if (key == VK_UP) {
        ds->Prior();
        key = 0;
    } else if (key == VK_NEXT || key == VK_PRIOR) {
        ds->MoveBy(key == VK_NEXT ? page : -page);
        key = 0;
    } else if ((key == VK_HOME || key == VK_END) && shift.Contains(ssCtrl)) {
        if (key == VK_HOME)
            ds->First();
        else
            ds->Last();
        key = 0;
    } else if (key == VK_SPACE && v->Controller->FocusedColumn &&
               v->Controller->FocusedColumn->Properties->Kind == pkCheckBox) {
        const int row = v->DataController->FocusedRecordIndex();
        if (row >= 0)
            v->ToggleCheck(row, *v->Controller->FocusedColumn);
        key = 0;
    }
}

void TcxGridSite::DblClick() {
    // The view's own handler runs before the control's, and a grid without a view still passes the
    // double click on.
    if (TcxGrid* g = Grid())
        if (TcxGridTableView* v = g->ActiveView())
            if (v->OnDblClick)
                v->OnDblClick(v);
    TWinControl::DblClick();
}

TcxGrid::TcxGrid(TComponent* AOwner) : TWinControl(AOwner), site_(rtl::NewOwned<TcxGridSite>(this)) {
    Width = 250;
    Height = 200;
    // Grid finds its way back through Parent, so the site has to be placed inside the grid as well
    // as owned by it.
    site_->Parent = this;
}

void TcxGrid::SetActiveView(TcxGridTableView* view) {
    // The old view lets go of the grid before the new one takes it; setting the same view again
    // ends with the link in place.
    if (view_)
        view_->grid_ = nullptr;
    view_ = view;
    if (view_)
        view_->grid_ = this;
    NotifyStructure();
}

TcxGridLevel* TcxGrid::AddLevel(const std::string& name, TcxGridTableView* view) {
    // The level belongs to the grid's owner where there is one, so its name is found on the form
    // beside the grid's. That owner frees it, not the caller.
    auto* level = rtl::NewOwned<TcxGridLevel>(Owner() ? Owner() : this);
    if (!name.empty())
        level->SetName(name);
    level->GridView = view;
    level->Grid = this;
    // The first level's view becomes the active one, and later levels leave it alone.
    if (!view_)
        SetActiveView(view);
    return level;
}

std::vector<std::string> TcxGrid::DumpExtra() const {
    if (!view_)
        return {};
    std::vector<std::string> out{"view " + ComponentLabel(view_)};
    for (auto& l : view_->DumpExtra())
        out.push_back(l);
    return out;
}

// ---- input on a view

namespace Input {
// A view that no grid shows has nowhere to be clicked, so it raises and does not act on hidden
// data.
static TcxGridSite& SiteOf(TcxGridTableView& view) {
    if (!view.Grid())
        throw EInvalidOperation(consts::Fmt(consts::SViewNotShown, ComponentLabel(&view)));
    return *view.Grid()->Site();
}

// A person's click on a cell: the grid takes the focus, the cell becomes current, then the view's cell
// event runs and, unless it handled the click, the default action.
template <class Default>
void ActOnCell(TcxGridTableView& view, int row, TcxGridColumn& column, TcxGridCellClickEvent& event,
               Default defaultAction) {
    TcxGridSite& site = SiteOf(view);
    if (!site.Showing() || !site.EnabledChain())
        throw EInvalidOperation(consts::Fmt(consts::SCannotBeReached, ComponentLabel(view.Grid())));
    Run(&site, [&] {
        if (!site.Focused())
            site.SetFocus();
        // The column and the row are set before the event, so a handler that asks the view for its
        // focus gets the clicked cell.
        view.Controller->FocusedColumn = &column;
        view.Data().GoToRow(view.RowAt(row));
        bool handled = false;
        TcxGridTableDataCellViewInfo info;
        info.Item = &column;
        if (event)
            event(&view, &info, handled);
        // A handler that sets `handled` suppresses the default action, and with it the selection
        // change or the check box toggle.
        if (!handled)
            defaultAction(site);
    });
}

void ClickCell(TcxGridTableView& view, int row, TcxGridColumn& column, TShiftState shift) {
    // Read before ActOnCell moves the focus; afterwards the record that had it would be lost to
    // ToggleRecordSelected.
    const int antes = view.Data().RowCount() > 0 ? view.DataController->FocusedRecordIndex() : -1;
    ActOnCell(view, row, column, view.OnCellClick, [&](TcxGridSite&) {
        if (shift.Contains(ssCtrl))
            view.Controller->ToggleRecordSelected(view.RowAt(row), antes);
        else
            view.Controller->ClearSelection();
        if (column.Properties->Kind == pkCheckBox)
            view.ToggleCheck(row, column);
    });
}

void ClickCellButton(TcxGridTableView& view, int row, TcxGridColumn& column, int buttonIndex) {
    if (column.Properties->Kind != pkButtonEdit || !column.Visible())
        throw EInvalidOperation(consts::Fmt(consts::SCannotBeReached, ComponentLabel(&column)));
    // An empty event is passed, so a click on the button goes to the button's handler and
    // OnCellClick does not run.
    TcxGridCellClickEvent none;
    ActOnCell(view, row, column, none, [&](TcxGridSite&) {
        if (column.Properties->OnButtonClick)
            column.Properties->OnButtonClick(&column, buttonIndex);
    });
}

void DblClickCell(TcxGridTableView& view, int row, TcxGridColumn& column) {
    // When the view's event does not handle it, the double click goes on to the site, which runs
    // the view's OnDblClick.
    ActOnCell(view, row, column, view.OnCellDblClick, [](TcxGridSite& site) { site.DblClick(); });
}
} // namespace Input

} // namespace vcl
