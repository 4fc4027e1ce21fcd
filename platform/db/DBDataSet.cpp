/*
 * Keeps the records of an open cursor in memory and lets callers move through, search, filter and
 * edit them. InternalOpen supplies the column definitions and FetchRecord the rows, which are
 * pulled in only as navigation, counting or searching needs them; rows_ holds them in order and
 * cur_ is the index of the current one. Writes through a field go to an edit buffer, which Post
 * stores in the row, sending it to the update writer at once or leaving it as a cached change for
 * ApplyUpdates and CommitUpdates. After a move, calculated fields are recomputed before the data
 * sources hear of it.
 */
#include "platform/db/DBDataSet.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <type_traits>

#include "platform/db/DBConsts.h"
#include "platform/db/DBRowStore.h"
#include "platform/rtl/ScopeGuard.h"

namespace db {

using rtl::Variant;
using rtl::VarType;

using detail::invalidValue;
using detail::splitNames;

namespace {

// Key comparison of Locate and Lookup.
bool keyEquals(const Variant& value, const Variant& key, TLocateOptions options) {
    // Null equals only null: a null key finds a null cell but not an empty string or a zero.
    // Deciding this first means the conversions below never see a null.
    if (key.IsNull() || value.IsNull())
        return key.IsNull() && value.IsNull();
    if (value.Type() == VarType::String || key.Type() == VarType::String) {
        std::string a = value.AsString(), b = key.AsString();
        // A cell holding the number 1.5 is found by the key "1.50", since both are 1.5 as numbers
        // though the texts differ. With loPartialKey the cell's text is compared instead, so the
        // key "12" finds 1234. A key that is not a number also falls through to the text
        // comparison.
        if (value.Type() != VarType::String && key.Type() == VarType::String &&
            !options.Contains(loPartialKey)) {
            // A number or date searched by its text: compare as values when the text converts.
            double x = 0;
            if (rtl::TryStrToFloat(b, x))
                return value.AsFloat() == x;
        }
        if (options.Contains(loCaseInsensitive)) {
            a = rtl::AnsiUpperCase(a);
            b = rtl::AnsiUpperCase(b);
        }
        // compare clamps its length to the text, so a value shorter than the key does not match,
        // while an empty key matches any text.
        if (options.Contains(loPartialKey))
            return a.compare(0, b.size(), b) == 0;
        return a == b;
    }
    if (value.Type() == VarType::Boolean || key.Type() == VarType::Boolean)
        return value.AsBoolean() == key.AsBoolean();
    // What is left are numbers and dates, compared as floating point, so an integer 3 matches a
    // key of 3.0.
    return value.AsFloat() == key.AsFloat();
}

} // namespace

// ---------------------------------------------------------------- TDataSet

TDataSet::TDataSet(rtl::TComponent* AOwner) : rtl::TComponent(AOwner), store_(std::make_unique<RowStore>()) {}

// The row list holds entries obtained from the store, so both are emptied together, and
// deletedCount_, which counts the hidden rows of that list, returns to zero with them.
void TDataSet::clearRows() {
    rows_.clear();
    deletedCount_ = 0;
    store_->clear();
}

TDataSet::~TDataSet() {
    // The state is set directly, without setState, so no event goes through the dataset while it
    // is being torn down. The list of sources is emptied before their links are told, so whoever
    // reacts finds no source still attached here.
    state_ = dsInactive;
    auto sources = dataSources_;
    dataSources_.clear();
    for (TDataSource* ds : sources) {
        ds->dataSet_ = nullptr;
        ds->lastState_ = dsInactive;
        ds->notifyLinks(deUpdateState, 0);
    }
    for (TField* f : fields_.list_)
        f->dataSet_ = nullptr;
    // The list is emptied before the fields made for the columns are freed, so it does not point
    // at freed fields. Persistent fields are only detached: this dataset does not own them.
    fields_.list_.clear();
    dynamicFields_.clear();
}

std::string TDataSet::displayName() const {
    return Name().empty() ? ClassName() : Name();
}

void TDataSet::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    rtl::TComponent::Notification(component, operation);
}

void TDataSet::addField(TField* field) {
    fields_.list_.push_back(field);
    field->dataSet_ = this;
    // Post caches which fields are required; a change of the field list makes it collect them
    // again.
    requiredKnown_ = false;
}

void TDataSet::removeField(TField* field) {
    auto& v = fields_.list_;
    v.erase(std::remove(v.begin(), v.end(), field), v.end());
    field->dataSet_ = nullptr;
    requiredKnown_ = false;
}

void TDataSet::addDataSource(TDataSource* ds) {
    dataSources_.push_back(ds);
}

void TDataSet::removeDataSource(TDataSource* ds) {
    dataSources_.erase(std::remove(dataSources_.begin(), dataSources_.end(), ds), dataSources_.end());
}

void TDataSet::raiseClosed() {
    DatabaseError(std::string(consts::SDataSetClosed));
}

void TDataSet::raiseNotEditing() {
    DatabaseError(std::string(consts::SNotEditing));
}

void TDataSet::notifySources(TDataEvent event, intptr_t info) {
    // The walk uses a copy because a listener may attach or detach sources while it runs. Each
    // source is looked up in the live list just before its call, so one detached by an earlier
    // listener is passed over, and one attached meanwhile waits for the next event.
    auto sources = dataSources_;
    for (TDataSource* ds : sources)
        if (std::find(dataSources_.begin(), dataSources_.end(), ds) != dataSources_.end())
            ds->dataEvent(event, info);
}

bool TDataSet::FieldWritten(const TField* field) const {
    // Calculated and lookup fields have no column (column_ is -1), so they never count as written.
    if ((state_ != dsEdit && state_ != dsInsert) || field->column_ < 0)
        return false;
    auto c = static_cast<size_t>(field->column_);
    return c < editTouched_.size() && editTouched_[c] != 0;
}

void TDataSet::setState(TDataSetState s) {
    if (state_ == s)
        return;
    state_ = s;
    // Every real change of state starts with modified_ cleared, so a new edit begins unmodified
    // and a finished one leaves nothing behind. Setting the state it already has returns above,
    // without an event.
    modified_ = false;
    DataEvent(deUpdateState);
}

// --- opening

void TDataSet::SetActive(bool active) {
    if (active)
        Open();
    else
        Close();
}

void TDataSet::Open() {
    if (Active())
        return;
    if (BeforeOpen)
        BeforeOpen(this);
    state_ = dsOpening;
    {
        // Guards run in reverse order of declaration: when openCursor raises, the cursor is closed
        // first and the state falls back to dsInactive after it. On success only this one runs,
        // and setState below then announces the change from inactive to browse.
        rtl::ScopeExit leaveOpening([this] { state_ = dsInactive; });
        rtl::ScopeFail dropCursor([this] { closeCursor(); });
        openCursor();
    }
    setState(dsBrowse);
    // Finding the first visible row already fetches from the cursor, as far as the filter
    // requires. An empty result has both bof_ and eof_ set; otherwise only bof_ is set, and
    // AfterScroll is called only when there is a row.
    cur_ = firstVisible();
    bof_ = true;
    eof_ = cur_ < 0;
    calculateFields();
    DataEvent(deLayoutChange);
    if (AfterOpen)
        AfterOpen(this);
    if (cur_ >= 0 && AfterScroll)
        AfterScroll(this);
}

void TDataSet::openCursor() {
    clearRows();
    fieldDefs_.Clear();
    columnCount_ = 0;
    uniOffset_ = 0;
    fetchDone_ = false;
    // InternalOpen fills fieldDefs_, so the column count and the fields can be settled only after
    // it. columnCount_ is from then on the width with which packed rows are read, so rows and
    // definitions must agree on it.
    InternalOpen();
    columnCount_ = fieldDefs_.Count();
    bindFields();
}

// Takes the fields made from the columns off the list (every field of the list belongs to this dataset: the
// ones let go are then told apart by it, in one pass over the list) and frees them, or with `keep` lets them
// stay, detached, for a reopen of the same columns (a document's build reopens queries of hundreds of
// columns, once a row of another): the reopen makes them anew in place. A field something watches, or that
// owns components, goes now all the same, as at every close before.
void TDataSet::releaseDynamicFields(bool keep) {
    // With keptFields_ set, the fields left the list at an earlier close and only need to be kept
    // or freed here.
    if (!dynamicFields_.empty() && !keptFields_) {
        for (auto& f : dynamicFields_)
            f->dataSet_ = nullptr;
        auto& v = fields_.list_;
        v.erase(std::remove_if(v.begin(), v.end(), [](const TField* f) { return f->dataSet_ == nullptr; }),
                v.end());
    }
    keep = keep && !dynamicFields_.empty();
    // One watched field, or one owning components, is enough to free the whole set, because a
    // reattach needs the field of every column in its place.
    for (size_t i = 0; keep && i < dynamicFields_.size(); ++i)
        keep = !dynamicFields_[i]->IsWatched() && dynamicFields_[i]->ComponentCount() == 0;
    if (!keep)
        dynamicFields_.clear();
    keptFields_ = keep;
    requiredFields_.clear();
    requiredKnown_ = false;
}

namespace {

// The type a field made for a column has: each kind of field stands for several column types.
TFieldType FieldTypeOf(TFieldType column) {
    // The result must equal the dataType_ of the field that NewField makes for it:
    // reattachKeptFields compares the two to decide whether a kept field still suits its column.
    switch (column) {
    case ftWord:
    case ftAutoInc:
        return ftInteger;
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd:
    case ftBoolean:
    case ftDate:
    case ftDateTime:
    case ftMemo:
    case ftBlob:
        return column;
    case ftTime:
    case ftTimeStamp:
        return ftDateTime;
    case ftFmtMemo:
    case ftWideMemo:
        return ftMemo;
    case ftGraphic:
    case ftBytes:
    case ftVarBytes:
        return ftBlob;
    // Types not listed become string fields. A ftFixedChar column lands here too, and
    // applyFieldDef then marks its field with FixedChar.
    default:
        return ftString;
    }
}

// Calls `visit` with the kind of field made for columns of `type` (a FieldTypeOf).
template <class Visit> decltype(auto) WithFieldClass(TFieldType type, Visit&& visit) {
    // The class is passed as an empty type_identity value, so choosing it creates no field.
    // NewField and RenewField share this one switch, which guarantees that the class renewed is
    // the class once made.
    switch (type) {
    case ftSmallint:
        return visit(std::type_identity<TSmallintField>{});
    case ftInteger:
        return visit(std::type_identity<TIntegerField>{});
    case ftLargeint:
        return visit(std::type_identity<TLargeintField>{});
    case ftFloat:
        return visit(std::type_identity<TFloatField>{});
    case ftCurrency:
        return visit(std::type_identity<TCurrencyField>{});
    case ftBCD:
        return visit(std::type_identity<TBCDField>{});
    case ftFMTBcd:
        return visit(std::type_identity<TFMTBCDField>{});
    case ftBoolean:
        return visit(std::type_identity<TBooleanField>{});
    case ftDate:
        return visit(std::type_identity<TDateField>{});
    case ftDateTime:
        return visit(std::type_identity<TDateTimeField>{});
    case ftMemo:
        return visit(std::type_identity<TMemoField>{});
    case ftBlob:
        return visit(std::type_identity<TBlobField>{});
    default:
        return visit(std::type_identity<TStringField>{});
    }
}

std::unique_ptr<TField> NewField(TFieldType type) {
    return WithFieldClass(type, [](auto kind) -> std::unique_ptr<TField> {
        return std::make_unique<typename decltype(kind)::type>(nullptr);
    });
}

// A field made anew in the place of one NewField made for `type`: what the last open set on it is gone, and
// the memory it lies in is already at hand.
TField* RenewField(TField* field, TFieldType type) {
    return WithFieldClass(type, [field](auto kind) -> TField* {
        // The cast holds only when `type` is the one the field was made with. Destroying and
        // constructing happen at the same address, so the returned pointer equals the one passed
        // in and can go back to the same owner.
        auto* f = static_cast<typename decltype(kind)::type*>(field);
        std::destroy_at(f);
        return std::construct_at(f, nullptr);
    });
}

} // namespace

// What a field takes from its column's definition, when made and when it serves again.
void TDataSet::applyFieldDef(TField& f, const TFieldDef& def) {
    f.fieldName_ = def.Name;
    f.size_ = def.Size;
    f.required_ = def.Required;
    // dataType_ tells the class of the field, which is what makes this cast and the one to
    // TFloatField below valid.
    if (f.dataType_ == ftString)
        static_cast<TStringField&>(f).FixedChar = def.DataType == ftFixedChar;
    // The float kinds (a TFloatField or one of its own) take the precision.
    const bool real = f.dataType_ == ftFloat || f.dataType_ == ftCurrency || f.dataType_ == ftBCD ||
                      f.dataType_ == ftFMTBcd;
    // A precision of zero or less in the definition counts as none given and yields the default,
    // which also replaces whatever a reused field had from its last column.
    if (real)
        static_cast<TFloatField&>(f).Precision = def.Precision > 0 ? def.Precision : TFloatField::kPrecision;
}

// The kept fields serve again when the dataset has no fields of its own and they are the columns' one to one,
// kind by kind; one that something was set on is made anew in its place.
bool TDataSet::reattachKeptFields() {
    if (!keptFields_ || !fields_.list_.empty() ||
        static_cast<int>(dynamicFields_.size()) != fieldDefs_.Count())
        return false;
    // All kinds are checked before any field is touched, so a mismatch at the last column leaves
    // the set whole and detached for bindFields to free.
    for (int i = 0; i < fieldDefs_.Count(); ++i)
        if (dynamicFields_[static_cast<size_t>(i)]->dataType_ != FieldTypeOf(fieldDefs_[i].DataType))
            return false;
    for (int i = 0; i < fieldDefs_.Count(); ++i) {
        auto& kept = dynamicFields_[static_cast<size_t>(i)];
        if (!kept->AsMade()) {
            const TFieldType type = kept->dataType_;
            std::string name = std::move(kept->fieldName_); // most often the same name: not allocated again
            kept.reset(RenewField(kept.release(), type));
            kept->fieldName_ = std::move(name);
        }
        applyFieldDef(*kept, fieldDefs_[i]);
        addField(kept.get());
    }
    // The fields are on the list again, so the next release has to take them off it.
    keptFields_ = false;
    return true;
}

void TDataSet::bindFields() {
    const bool kept = reattachKeptFields();
    if (!kept)
        releaseDynamicFields(false);
    // Must come after the release above: fields left from the last open would otherwise be taken
    // for persistent ones. Whatever is still on the list then was put there by the owner, and its
    // data fields are matched to columns by name.
    const bool persistent = !kept && !fields_.list_.empty();
    if (!persistent && !kept) {
        for (int i = 0; i < fieldDefs_.Count(); ++i) {
            const TFieldDef& def = fieldDefs_[i];
            std::unique_ptr<TField> f = NewField(FieldTypeOf(def.DataType));
            applyFieldDef(*f, def);
            addField(f.get());
            dynamicFields_.push_back(std::move(f));
        }
    }
    int calc = 0;
    int dynamic = 0;
    for (TField* f : fields_.list_) {
        // After the loop a field has either a column_ or a calcSlot_, and the other stays -1; the
        // reads and writes below choose their path by this. For columns ID and NAME the fields get
        // column_ 0 and 1 and fieldNo_ 1 and 2, while the first calculated field gets slot 0 of
        // calcBuf_.
        f->column_ = -1;
        f->calcSlot_ = -1;
        f->fieldNo_ = 0;
        if (f->fieldKind_ == fkData) {
            // Fields made from the definitions stand in their order; only persistent ones are looked up.
            int i = persistent ? fieldDefs_.IndexOf(f->fieldName_) : dynamic++;
            if (i < 0)
                DatabaseError(consts::Fmt(consts::SFieldNotFound, f->fieldName_));
            f->column_ = i;
            f->fieldNo_ = i + 1;
            // A persistent field without a size of its own takes the column's; one with a size
            // keeps it.
            if (f->persistent_ && f->size_ == 0)
                f->size_ = fieldDefs_[i].Size;
        } else {
            f->calcSlot_ = calc++;
        }
    }
    calcBuf_.assign(static_cast<size_t>(calc), Variant());
    requiredKnown_ = false;
}

void TDataSet::Close() {
    if (!Active())
        return;
    if (BeforeClose)
        BeforeClose(this);
    // The state goes first, so listeners that read fields during the event get nulls instead of
    // cells about to be freed.
    setState(dsInactive);
    closeCursor();
    if (AfterClose)
        AfterClose(this);
}

void TDataSet::closeCursor() {
    // Also runs after a failed open, so nothing here may assume that the fields were bound or any
    // row fetched.
    InternalClose();
    clearRows();
    editBuf_.clear();
    editTouched_.clear();
    editColumns_.clear();
    insertedAt_ = -1;
    cur_ = -1;
    eof_ = bof_ = true;
    // Marking the fetch as done keeps fetchOne from asking a closed cursor for records.
    fetchDone_ = true;
    releaseDynamicFields(true);
    for (TField* f : fields_.list_) {
        f->column_ = -1;
        f->calcSlot_ = -1;
    }
    calcBuf_.clear();
}

void TDataSet::Refresh() {
    checkActive();
    CheckBrowseMode();
    // Reading the rows again would discard changes not yet sent, so pending updates refuse the
    // refresh.
    if (UpdatesPending())
        DatabaseError(consts::Fmt(consts::SPendingUpdates, displayName()));
    if (BeforeRefresh)
        BeforeRefresh(this);
    // The position is remembered as a record number, not as a key: if records were added or
    // removed before it, another record becomes current.
    int recNo = RecNo();
    std::vector<std::string> names;
    for (int i = 0; i < fieldDefs_.Count(); ++i)
        names.push_back(fieldDefs_[i].Name);
    InternalClose();
    clearRows();
    cur_ = -1;
    uniOffset_ = 0;
    fieldDefs_.Clear();
    fetchDone_ = false;
    InternalOpen();
    // With the same column names in the same order, compared without regard to case, the fields
    // keep their columns and no layout event is sent. Otherwise they are bound anew.
    bool same = static_cast<int>(names.size()) == fieldDefs_.Count();
    for (size_t i = 0; same && i < names.size(); ++i)
        same = rtl::AnsiSameText(names[i], fieldDefs_[static_cast<int>(i)].Name);
    columnCount_ = fieldDefs_.Count();
    if (!same) {
        bindFields();
        DataEvent(deLayoutChange);
    }
    cur_ = firstVisible();
    // Steps forward to the old number and stops at the last row when there are fewer now: coming
    // from record 5 with 3 rows left, cur_ ends at index 2.
    for (int i = 1; i < recNo && cur_ >= 0; ++i) {
        long n = nextVisible(cur_);
        if (n < 0)
            break;
        cur_ = n;
    }
    bof_ = recNo <= 1;
    eof_ = cur_ < 0;
    calculateFields();
    DataEvent(deDataSetChange);
    if (AfterRefresh)
        AfterRefresh(this);
}

// --- fetching

void TDataSet::BeginFetchedRecord() {
    // A fetched record is built in a fixed order: BeginFetchedRecord, one AddFetched call per
    // column from left to right, then EndFetchedRecord. The three buffers hold the type codes, one
    // 8-byte slot per cell and the text of all cells; clearing them keeps their memory for the
    // next record.
    fetchTypes_.clear();
    fetchSlots_.clear();
    fetchText_.clear();
}

void TDataSet::AddFetchedValue(const Variant& value) {
    encodeValue(value, fetchTypes_, fetchSlots_, fetchText_);
}

void TDataSet::AddFetchedInteger(int64_t v) {
    uint64_t slot;
    std::memcpy(&slot, &v, 8);
    fetchTypes_.push_back(cInt);
    fetchSlots_.push_back(slot);
}

void TDataSet::AddFetchedFloat(double v) {
    uint64_t slot;
    // The slot carries the bits of the number unchanged; memcpy is the well-defined way to take
    // them over.
    std::memcpy(&slot, &v, 8);
    fetchTypes_.push_back(cReal);
    fetchSlots_.push_back(slot);
}

void TDataSet::AddFetchedDateTime(rtl::TDateTime v) {
    uint64_t slot;
    std::memcpy(&slot, &v, 8);
    fetchTypes_.push_back(cDate);
    fetchSlots_.push_back(slot);
}

void TDataSet::AddFetchedText(const char* text, size_t length) {
    fetchTypes_.push_back(cText);
    // The low half of the slot is the offset of the text in fetchText_, the high half its length,
    // so both must fit in 32 bits. "abc" added behind 5 characters gives offset 5 and length 3,
    // that is 0x300000005. The offset has to be taken before the append below.
    fetchSlots_.push_back(static_cast<uint64_t>(fetchText_.size()) | (static_cast<uint64_t>(length) << 32));
    fetchText_.append(text, length);
}

void TDataSet::AddFetchedNull() {
    fetchTypes_.push_back(cNull);
    fetchSlots_.push_back(0);
}

void TDataSet::EndFetchedRecord(size_t n) {
    // A record with fewer than n cells is filled up with nulls and one with more is cut, so the
    // packed row has exactly n cells.
    while (fetchTypes_.size() < n) {
        fetchTypes_.push_back(cNull);
        fetchSlots_.push_back(0);
    }
    fetchTypes_.resize(n);
    fetchSlots_.resize(n);
    RecordEntry* e = store_->newEntry();
    e->id = nextId_++;
    e->cur = store_->pack(fetchTypes_, fetchSlots_, fetchText_);
    rows_.push_back(e);
}

// Takes a row that is already packed. The entry points at it without copying, and a later Post may
// write into it in place, so the memory must stay valid and writable as long as the record is in
// use.
void TDataSet::AddFetchedRow(uint8_t* row) {
    RecordEntry* e = store_->newEntry();
    e->id = nextId_++;
    e->cur = row;
    rows_.push_back(e);
}

bool TDataSet::fetchOne() const {
    if (fetchDone_)
        return false;
    size_t before = rows_.size();
    bool more = const_cast<TDataSet*>(this)->FetchRecord();
    if (!more)
        fetchDone_ = true;
    // The answer says whether a row arrived, not whether more will follow. A FetchRecord that
    // delivers the last row and reports the end in one call still yields true here, and the next
    // call yields false.
    return rows_.size() > before;
}

void TDataSet::fetchAll() const {
    while (fetchOne()) {
    }
}

Variant TDataSet::cellValue(const RecordEntry& e, int column, bool original) const {
    // A record without separate old values has not changed since they were read, so its current
    // row serves for both.
    const uint8_t* data = original && e.orig ? e.orig : e.cur;
    return store_->unpackCell(data, columnCount_, column);
}

// --- visibility and positions

bool TDataSet::evalFilter(size_t index) const {
    if (!filtered_ || !OnFilterRecord)
        return true;
    auto* self = const_cast<TDataSet*>(this);
    long savedCur = self->cur_;
    TDataSetState savedState = self->state_;
    // The handler reads the candidate through the dataset's fields, so the candidate becomes the
    // current record for the duration of the call. In dsFilter those reads bypass the edit buffer,
    // which belongs to another row. The guard restores both even when the handler raises.
    self->cur_ = static_cast<long>(index);
    self->state_ = dsFilter;
    bool accept = true;
    rtl::ScopeExit restore([&] {
        self->cur_ = savedCur;
        self->state_ = savedState;
    });
    self->calculateFields();
    self->OnFilterRecord(self, accept);
    return accept;
}

bool TDataSet::isVisible(size_t index) const {
    if (index >= rows_.size() || rows_[index]->deleted)
        return false;
    return evalFilter(index);
}

long TDataSet::nextVisible(long from) const {
    // The search starts behind `from`, so -1 begins at the first row. When the buffered rows run
    // out it fetches one at a time, and -1 is returned only after the cursor is exhausted too; a
    // filter that accepts few rows may therefore read far ahead.
    size_t i = static_cast<size_t>(from + 1);
    for (;;) {
        if (i < rows_.size()) {
            if (isVisible(i))
                return static_cast<long>(i);
            ++i;
        } else if (!fetchOne()) {
            return -1;
        }
    }
}

long TDataSet::priorVisible(long from) const {
    // Only buffered rows are searched, as anything before a known position has been fetched
    // already. `from` itself is excluded, which lets lastVisible pass the row count.
    for (long i = from - 1; i >= 0; --i)
        if (isVisible(static_cast<size_t>(i)))
            return i;
    return -1;
}

long TDataSet::firstVisible() const {
    return nextVisible(-1);
}

long TDataSet::lastVisible() const {
    fetchAll();
    return priorVisible(static_cast<long>(rows_.size()));
}

bool TDataSet::IsEmpty() const {
    if (!Active())
        return true;
    if (state_ == dsInsert)
        return false;
    if (cur_ >= 0)
        return false;
    return firstVisible() < 0;
}

int TDataSet::RecNo() const {
    if (!Active() || cur_ < 0)
        return 0;
    // The record being inserted has no number until it is posted.
    if (state_ == dsInsert && !rows_.empty() && insertedAt_ == cur_)
        return 0;
    // Without a filter or hidden rows the position is the index itself; large grids ask it per row.
    if (!filtered_ && deletedCount_ == 0)
        return static_cast<int>(cur_) + 1 + uniOffset_;
    // Otherwise the visible rows up to and including the current one are counted: with rows 0 to
    // 3, row 1 deleted and cur_ at 3, the number is 3. uniOffset_ adds the rows a unidirectional
    // walk has already dropped.
    int n = 0;
    for (long i = 0; i <= cur_; ++i)
        if (isVisible(static_cast<size_t>(i)))
            ++n;
    return n + uniOffset_;
}

void TDataSet::SetRecNo(int recNo) {
    checkActive();
    int cur = RecNo();
    if (recNo != cur)
        MoveBy(recNo - cur);
}

int TDataSet::RecordCount() const {
    if (!Active())
        return 0;
    // The count is known only once everything is fetched, so asking for it reads the cursor to its
    // end.
    fetchAll();
    if (!filtered_)
        return static_cast<int>(rows_.size()) - deletedCount_ + uniOffset_;
    int n = 0;
    for (size_t i = 0; i < rows_.size(); ++i)
        if (isVisible(i))
            ++n;
    return n + uniOffset_;
}

void TDataSet::doAfterScroll() {
    if (AfterScroll)
        AfterScroll(this);
}

void TDataSet::First() {
    checkActive();
    CheckBrowseMode();
    // Dropped rows cannot come back, so a unidirectional dataset accepts First only while it still
    // stands on its first row.
    if (IsUniDirectional() && (uniOffset_ > 0 || cur_ > 0))
        DatabaseError(std::string(consts::SUniDirectional));
    if (BeforeScroll)
        BeforeScroll(this);
    cur_ = firstVisible();
    bof_ = true;
    eof_ = cur_ < 0;
    calculateFields();
    moveEvent();
    doAfterScroll();
}

void TDataSet::Last() {
    checkActive();
    CheckBrowseMode();
    if (BeforeScroll)
        BeforeScroll(this);
    if (IsUniDirectional()) {
        // Only the newest row is kept while walking to the end, so a long result does not pile up
        // in memory. With one row buffered and one more fetched, the first is erased and
        // uniOffset_ becomes 1; cur_ 0 then still gives record number 2.
        while (fetchOne()) {
            if (rows_.size() > 1) {
                uniOffset_ += static_cast<int>(rows_.size() - 1);
                rows_.erase(rows_.begin(), rows_.end() - 1);
            }
        }
        cur_ = rows_.empty() ? -1 : 0;
    } else {
        cur_ = lastVisible();
    }
    eof_ = true;
    bof_ = cur_ < 0;
    calculateFields();
    // A unidirectional walk to the end drops the rows it passed.
    if (IsUniDirectional())
        DataEvent(deDataSetChange);
    else
        moveEvent();
    doAfterScroll();
}

void TDataSet::Next() {
    MoveBy(1);
}
void TDataSet::Prior() {
    MoveBy(-1);
}

int TDataSet::MoveBy(int distance) {
    checkActive();
    CheckBrowseMode();
    if (distance < 0 && IsUniDirectional())
        DatabaseError(std::string(consts::SUniDirectional));
    if (BeforeScroll)
        BeforeScroll(this);
    int moved = 0;
    // At the end in question nothing moves, but BeforeScroll and AfterScroll are called all the
    // same.
    if ((distance > 0 && !eof_) || (distance < 0 && !bof_)) {
        bof_ = eof_ = false;
        // eof_ and bof_ are set only when a step finds no row, not on reaching the last or first
        // one. From index 1 of three rows, a distance of 5 moves to index 2, finds nothing more,
        // sets eof_ and returns 1. Going back, the result is negative.
        while (moved != distance) {
            long n = distance > 0 ? nextVisible(cur_) : priorVisible(cur_);
            if (n < 0) {
                if (distance > 0)
                    eof_ = true;
                else
                    bof_ = true;
                break;
            }
            cur_ = n;
            moved += distance > 0 ? 1 : -1;
        }
        // Rows passed on a unidirectional walk are dropped and counted in uniOffset_: standing at
        // index 3, three rows go and the current one becomes index 0 under the same record number.
        if (IsUniDirectional() && cur_ > 0) {
            uniOffset_ += static_cast<int>(cur_);
            rows_.erase(rows_.begin(), rows_.begin() + cur_);
            cur_ = 0;
        }
        if (moved != 0) {
            calculateFields();
            DataEvent(deDataSetScroll, moved);
        }
    }
    doAfterScroll();
    return moved;
}

// `index` must be that of a visible row, as findRecord yields it. `distance` is only a flag: any
// value but zero sends the move event.
void TDataSet::moveTo(long index, int distance) {
    if (BeforeScroll)
        BeforeScroll(this);
    cur_ = index;
    bof_ = eof_ = false;
    calculateFields();
    if (distance != 0)
        moveEvent();
    doAfterScroll();
}

// --- field values

// Browsing, a data field (never calculated) reads the current record's cell; null when the read goes
// through the edit buffer, the calculated values or no record.
inline const uint8_t* TDataSet::browsedRow(const TField* field) const {
    if (state_ == dsBrowse && field->column_ >= 0 && cur_ >= 0 && static_cast<size_t>(cur_) < rows_.size())
        return rows_[static_cast<size_t>(cur_)]->cur;
    return nullptr;
}

// A read that does not go to the current record's cell: the edit buffer, the calculated values, or none.
rtl::Variant TDataSet::getFieldValue(const TField* field) const {
    if (state_ == dsInactive)
        return {};
    if (field->calcSlot_ >= 0)
        return static_cast<size_t>(field->calcSlot_) < calcBuf_.size() ? calcBuf_[field->calcSlot_]
                                                                       : Variant();
    if (field->column_ < 0)
        return {};
    // While fields are being calculated the state is dsCalcFields, so outerState_ tells whether
    // the calculation belongs to an edit and should see the new values.
    bool editing = state_ == dsEdit || state_ == dsInsert ||
                   ((state_ == dsCalcFields) && (outerState_ == dsEdit || outerState_ == dsInsert));
    // Columns not written in this edit fall through to the stored row, so a record being edited
    // reads as its old values with the new ones over them.
    if (editing && static_cast<size_t>(field->column_) < editTouched_.size() &&
        editTouched_[static_cast<size_t>(field->column_)])
        return editBuf_[static_cast<size_t>(field->column_)];
    if (cur_ < 0 || static_cast<size_t>(cur_) >= rows_.size())
        return {};
    return cellValue(*rows_[static_cast<size_t>(cur_)], field->column_, false);
}

// Every field read goes through here; browsing, straight to the cell.
Variant TField::Value() const {
    if (const uint8_t* row = dataSet_ ? dataSet_->browsedRow(this) : nullptr)
        return dataSet_->store_->unpackCell(row, dataSet_->columnCount_, column_);
    return dataSet_ ? dataSet_->getFieldValue(this) : Variant();
}

// What Value answers, without making the Variant when the field reads its cell.
bool TField::IsNull() const {
    if (const uint8_t* row = dataSet_ ? dataSet_->browsedRow(this) : nullptr)
        return cellIsNull(row, dataSet_->columnCount_, column_);
    return Value().IsNull();
}

std::string TField::AsString() const {
    if (const uint8_t* row = dataSet_ ? dataSet_->browsedRow(this) : nullptr) {
        std::string text;
        // When cellText does not take the cell, the general conversion below produces the text.
        if (dataSet_->store_->cellText(row, dataSet_->columnCount_, column_, text))
            return text;
    }
    return Value().AsString();
}

rtl::Variant TDataSet::getOldValue(const TField* field) const {
    if (state_ == dsInactive || field->column_ < 0)
        return {};
    // A record being inserted, or inserted and not yet applied, has no old values and reads as
    // null.
    if (state_ == dsInsert || cur_ < 0 || static_cast<size_t>(cur_) >= rows_.size())
        return {};
    const RecordEntry& e = *rows_[static_cast<size_t>(cur_)];
    if (!e.orig && e.status == usInserted)
        return {};
    return cellValue(e, field->column_, true);
}

// The field's own type for a value written to it; a text it cannot read names the field. The value is
// moved into the conversion, which refuses a text itself: what reaches the catch is a number, a date
// or a Boolean, still whole after the move.
Variant TDataSet::coerce(const TField* field, Variant value) {
    try {
        return field->Coerce(std::move(value));
    } catch (const EDatabaseError&) {
        // Caught ahead of the general handler so that an error already worded for the database
        // passes unchanged; other conversion errors are reworded to name the field.
        throw;
    } catch (const rtl::Exception&) {
        invalidValue(value.AsString(), field);
    }
}

void TDataSet::setFieldValue(TField* field, Variant&& value) {
    if (field->calcSlot_ >= 0) {
        // Calculated and lookup fields accept values only during a calculation, fkInternalCalc
        // ones at any time. The value goes straight to calcBuf_, so the record does not become
        // modified and no change event is sent.
        if (state_ != dsCalcFields && field->fieldKind_ != fkInternalCalc)
            DatabaseError(consts::Fmt(consts::SFieldReadOnly, field->DisplayName()));
        calcBuf_[static_cast<size_t>(field->calcSlot_)] = field->Coerce(std::move(value));
        return;
    }
    checkActive();
    checkEditing();
    if (field->readOnly_)
        DatabaseError(consts::Fmt(consts::SFieldReadOnly, field->DisplayName()));
    if (field->column_ < 0)
        DatabaseError(consts::Fmt(consts::SFieldNotFound, field->fieldName_));
    auto c = static_cast<size_t>(field->column_);
    const bool written = editTouched_[c] != 0;
    // A value that already has the field's own type needs no conversion, and null is stored as it
    // is.
    if (value.Type() != field->passThrough_ && !value.IsNull())
        value = coerce(field, std::move(value));
    if (field->OnValidate) {
        // OnValidate reads the new value through the field; a refusal puts the old one back.
        Variant previous;
        if (written)
            previous = std::move(editBuf_[c]);
        editBuf_[c] = std::move(value);
        editTouched_[c] = 1;
        rtl::ScopeFail undo([&] {
            editBuf_[c] = std::move(previous);
            editTouched_[c] = written;
        });
        field->OnValidate(field);
    } else {
        editBuf_[c] = std::move(value);
        editTouched_[c] = 1;
    }
    // The column is listed on its first accepted write only. After a refused one both the mark and
    // the list are as before, so storeEditBuffer and clearEditBuffer, which walk this list, meet
    // each written column once.
    if (!written)
        editColumns_.push_back(field->column_);
    fieldChanged(field);
}

void TDataSet::fieldChanged(TField* field) {
    modified_ = true;
    // Calculated values are renewed before OnChange, so the handler already sees them matching the
    // new value; the data sources are told last, after anything the handler changed.
    if (AutoCalcFields)
        calculateFields();
    if (field->OnChange)
        field->OnChange(field);
    DataEvent(deFieldChange, reinterpret_cast<intptr_t>(field));
}

void TDataSet::computeCalcFields() {
    // Starting from nulls, a field that neither a lookup nor the handler fills is null and does
    // not keep the value of another record. With no current record, and none being inserted, it
    // stays that way.
    std::fill(calcBuf_.begin(), calcBuf_.end(), Variant());
    if (cur_ < 0 && state_ != dsInsert)
        return;
    TDataSetState saved = state_;
    // For a filter the calculation must use stored values, so it counts as browsing even if an
    // edit is in progress.
    outerState_ = state_ == dsFilter ? dsBrowse : state_;
    state_ = dsCalcFields;
    rtl::ScopeExit restore([&] { state_ = saved; });
    // Lookup fields are filled before OnCalcFields, so the handler can build on them. Their keys
    // are read through Value and thus follow a key changed in the current edit. A closed lookup
    // dataset leaves the field null.
    for (TField* f : fields_.list_) {
        if (f->fieldKind_ != fkLookup || !f->lookupDataSet_ || !f->lookupDataSet_->Active())
            continue;
        std::vector<Variant> keys;
        for (TField* k : GetFieldList(f->KeyFields))
            keys.push_back(k->Value());
        calcBuf_[static_cast<size_t>(f->calcSlot_)] =
            f->lookupDataSet_->Lookup(f->LookupKeyFields, keys, f->LookupResultField);
    }
    if (OnCalcFields)
        OnCalcFields(this);
}

void TDataSet::beginEditBuffer() {
    const auto n = static_cast<size_t>(columnCount_);
    // The arrays are sized again only when the column count differs, as after Close. Otherwise
    // only the marks of the last edit are undone, which keeps starting an edit cheap on wide
    // records.
    if (editTouched_.size() != n) {
        editBuf_.assign(n, Variant());
        editTouched_.assign(n, 0);
        editColumns_.clear();
    }
    clearEditBuffer();
}

// The values stay until the next write or Close: only the marks say what was written.
void TDataSet::clearEditBuffer() {
    for (int c : editColumns_)
        editTouched_[static_cast<size_t>(c)] = 0;
    editColumns_.clear();
}

bool TDataSet::editedValueIsNull(int column) const {
    const auto c = static_cast<size_t>(column);
    if (editTouched_[c])
        return editBuf_[c].IsNull();
    // An unwritten column is judged by the stored cell. In a new record that comes from nullRow,
    // so a required field nobody filled is caught.
    return cur_ < 0 || cellIsNull(rows_[static_cast<size_t>(cur_)]->cur, columnCount_, column);
}

// Writes the edit buffer into the record. Only the written columns change: in place when they fit, on a
// copy when the record's values are also its old ones, packed anew when a cell does not fit. Packing anew
// leaves the old values where they are, so the copy is made only when every written cell fits.
void TDataSet::storeEditBuffer(RecordEntry& e) {
    uint8_t* row = e.cur;
    if (e.cur == e.orig) {
        for (int c : editColumns_)
            if (!store_->cellFits(row, columnCount_, c, editBuf_[static_cast<size_t>(c)])) {
                e.cur = packEdited(row);
                return;
            }
        row = store_->copyRow(e.cur, columnCount_);
    }
    // A row partly written before a cell turns out not to fit can still be packed from: packEdited
    // takes every written column from the edit buffer and uses the row only for the others.
    for (int c : editColumns_)
        if (!store_->writeCell(row, columnCount_, c, editBuf_[static_cast<size_t>(c)])) {
            e.cur = packEdited(row);
            return;
        }
    e.cur = row;
}

// The row's values with the written ones over them, packed anew.
uint8_t* TDataSet::packEdited(const uint8_t* row) {
    packTypes_.clear();
    packSlots_.clear();
    packText_.clear();
    for (int i = 0; i < columnCount_; ++i) {
        const auto k = static_cast<size_t>(i);
        if (editTouched_[k])
            encodeValue(editBuf_[k], packTypes_, packSlots_, packText_);
        else
            store_->encodeCell(row, columnCount_, i, packTypes_, packSlots_, packText_);
    }
    return store_->pack(packTypes_, packSlots_, packText_);
}

// --- editing

bool TDataSet::CanModify() const {
    // Changes need somewhere to go: into the cache or through a writer. Without either, Edit,
    // Insert, Append and Delete are refused.
    return cachedUpdates_ || HasUpdateWriter();
}

void TDataSet::endEditing() {
    // Must come before the test of modified_: controls hand over their pending input here, and
    // that may be the only change.
    UpdateRecord();
    if (modified_)
        Post();
    else
        Cancel();
}

void TDataSet::UpdateRecord() {
    checkEditing();
    DataEvent(deUpdateRecord);
}

void TDataSet::Edit() {
    if (state_ == dsEdit || state_ == dsInsert)
        return;
    checkActive();
    // With no record to edit, an edit of an empty dataset turns into an insert.
    if (cur_ < 0 && IsEmpty()) {
        Insert();
        return;
    }
    CheckBrowseMode();
    if (!CanModify())
        DatabaseError(std::string(consts::SDataSetReadOnly));
    if (BeforeEdit)
        BeforeEdit(this);
    // The buffer gets its size before the state becomes dsEdit, because listeners to that event
    // may write at once and setFieldValue relies on the size.
    beginEditBuffer();
    setState(dsEdit);
    calculateFields();
    DataEvent(deRecordChange);
    if (AfterEdit)
        AfterEdit(this);
}

void TDataSet::Insert() {
    checkActive();
    CheckBrowseMode();
    if (!CanModify())
        DatabaseError(std::string(consts::SDataSetReadOnly));
    if (BeforeInsert)
        BeforeInsert(this);
    if (BeforeScroll)
        BeforeScroll(this);
    // The new record goes in front of the current one. With no current record it goes behind the
    // last, and where that is becomes known only after everything is fetched.
    long at = cur_ < 0 ? static_cast<long>(rows_.size()) : cur_;
    if (cur_ < 0)
        fetchAll();
    if (cur_ < 0)
        at = static_cast<long>(rows_.size());
    RecordEntry* e = store_->newEntry();
    e->id = nextId_++;
    e->status = usInserted;
    e->cur = store_->nullRow(columnCount_);
    rows_.insert(rows_.begin() + at, e);
    insertedAt_ = at;
    cur_ = at;
    beginEditBuffer();
    bof_ = eof_ = false;
    setState(dsInsert);
    if (OnNewRecord) {
        // If the handler raises, the new row is taken out again and the row it had pushed back
        // regains its index: after an insert at 2, the former row 2 is current again. When the new
        // row was the last one, the nearest visible row before it is taken.
        rtl::ScopeFail dropRecord([&] {
            rows_.erase(rows_.begin() + at);
            insertedAt_ = -1;
            cur_ = at < static_cast<long>(rows_.size()) ? at : priorVisible(at);
            clearEditBuffer();
            setState(dsBrowse);
        });
        OnNewRecord(this);
    }
    // Defaults set by OnNewRecord do not count as changes, so endEditing cancels a new record the
    // user left untouched.
    modified_ = false;
    calculateFields();
    DataEvent(deDataSetChange);
    if (AfterInsert)
        AfterInsert(this);
    doAfterScroll();
}

void TDataSet::Append() {
    checkActive();
    CheckBrowseMode();
    if (!CanModify())
        DatabaseError(std::string(consts::SDataSetReadOnly));
    // Everything must be fetched first, otherwise rows still to come from the cursor would land
    // behind the appended one.
    fetchAll();
    if (BeforeInsert)
        BeforeInsert(this);
    if (BeforeScroll)
        BeforeScroll(this);
    long at = static_cast<long>(rows_.size());
    RecordEntry* e = store_->newEntry();
    e->id = nextId_++;
    e->status = usInserted;
    e->cur = store_->nullRow(columnCount_);
    rows_.push_back(e);
    insertedAt_ = at;
    cur_ = at;
    beginEditBuffer();
    bof_ = eof_ = false;
    setState(dsInsert);
    if (OnNewRecord) {
        rtl::ScopeFail dropRecord([&] {
            rows_.pop_back();
            insertedAt_ = -1;
            cur_ = priorVisible(at);
            clearEditBuffer();
            setState(dsBrowse);
        });
        OnNewRecord(this);
    }
    modified_ = false;
    calculateFields();
    DataEvent(deDataSetChange);
    if (AfterInsert)
        AfterInsert(this);
    doAfterScroll();
}

void TDataSet::postInternal() {
    RecordEntry& e = *rows_[static_cast<size_t>(cur_)];
    bool inserting = state_ == dsInsert;
    if (!cachedUpdates_ && HasUpdateWriter()) {
        // The writer runs before the row is touched. If it raises, the stored values are still the
        // old ones and the edit buffer is intact, so Post can try again or stay in the edit.
        ApplyRecordUpdate(inserting ? ukInsert : ukModify);
        storeEditBuffer(e);
        e.status = usUnmodified;
        e.dropOrig();
        return;
    }
    if (cachedUpdates_) {
        if (inserting) {
            e.status = usInserted;
        } else if (e.status == usUnmodified) {
            // Old values are kept only at the first change. A value posted as 2 and then as 3 over
            // an original 1 still has 1 as its old value, because the second Post finds the status
            // usModified. An inserted record stays inserted however often it is edited.
            e.keepOrig();
            e.status = usModified;
        }
    } else {
        e.status = usUnmodified;
    }
    storeEditBuffer(e);
    // A walk that edits every record writes the next one's cells next: start bringing them in.
    if (const auto next = static_cast<size_t>(cur_) + 1; next < rows_.size())
        __builtin_prefetch(rows_[next]->cur);
}

void TDataSet::Post() {
    checkActive();
    if (state_ != dsEdit && state_ != dsInsert)
        return;
    // Controls write their pending input into the fields now, ahead of BeforePost and the check of
    // required fields.
    DataEvent(deUpdateRecord);
    if (BeforePost)
        BeforePost(this);
    if (!requiredKnown_) {
        requiredFields_.clear();
        for (TField* f : fields_.list_)
            if (f->required_ && f->fieldKind_ == fkData && f->column_ >= 0)
                requiredFields_.push_back(f);
        requiredKnown_ = true;
    }
    for (TField* f : requiredFields_)
        if (editedValueIsNull(f->column_))
            DatabaseError(consts::Fmt(consts::SFieldRequired, f->DisplayName()));
    // OnPostError chooses the outcome: daRetry runs postInternal again, daAbort ends through
    // rtl::Abort, and the default daFail passes the error on. Unless a retry succeeds, the dataset
    // remains in its edit or insert state with the written values kept.
    for (;;) {
        try {
            postInternal();
            break;
        } catch (EDatabaseError& err) {
            TDataAction action = daFail;
            if (OnPostError)
                OnPostError(this, err, action);
            if (action == daAbort)
                rtl::Abort();
            if (action != daRetry)
                throw;
        }
    }
    insertedAt_ = -1;
    clearEditBuffer();
    setState(dsBrowse);
    calculateFields();
    DataEvent(deDataSetChange);
    if (AfterPost)
        AfterPost(this);
}

void TDataSet::PostAsStored() {
    checkActive();
    if (state_ == dsInsert)
        DatabaseError(std::string(consts::SNotStored));
    if (state_ != dsEdit)
        return;
    // Stores the edit as something the database already holds: no required check, no writer, no
    // Before or After handlers. The record then counts as unmodified with no old values, except an
    // inserted one, which still has to be sent as an insert.
    UpdateRecord();
    RecordEntry& e = *rows_[static_cast<size_t>(cur_)];
    storeEditBuffer(e);
    if (e.status != usInserted) {
        e.status = usUnmodified;
        e.dropOrig();
    }
    clearEditBuffer();
    setState(dsBrowse);
    calculateFields();
    DataEvent(deDataSetChange);
}

void TDataSet::Cancel() {
    if (state_ != dsEdit && state_ != dsInsert)
        return;
    DataEvent(deCheckBrowseMode);
    if (BeforeCancel)
        BeforeCancel(this);
    // Only an insert has changed the row list. For an edit the stored row was not touched yet, so
    // forgetting the marks below is enough to undo it.
    if (state_ == dsInsert && insertedAt_ >= 0 && static_cast<size_t>(insertedAt_) < rows_.size()) {
        long at = insertedAt_;
        rows_.erase(rows_.begin() + at);
        cur_ = -1;
        // The row that moved into the gap becomes current if it is visible, else the next visible
        // one, else the nearest before it; with none left cur_ is -1.
        if (static_cast<size_t>(at) < rows_.size() && isVisible(static_cast<size_t>(at)))
            cur_ = at;
        else if (long n = nextVisible(at - 1); n >= 0)
            cur_ = n;
        else
            cur_ = priorVisible(at);
    }
    insertedAt_ = -1;
    clearEditBuffer();
    setState(dsBrowse);
    bof_ = eof_ = cur_ < 0;
    calculateFields();
    DataEvent(deDataSetChange);
    if (AfterCancel)
        AfterCancel(this);
}

void TDataSet::Delete() {
    checkActive();
    if (state_ == dsInsert) {
        // A record not yet posted exists only here, so deleting it is the same as cancelling the
        // insert.
        Cancel();
        return;
    }
    if (IsEmpty() || cur_ < 0)
        DatabaseError(std::string(consts::SDataSetEmpty));
    if (!CanModify())
        DatabaseError(std::string(consts::SDataSetReadOnly));
    DataEvent(deCheckBrowseMode);
    if (BeforeDelete)
        BeforeDelete(this);
    if (BeforeScroll)
        BeforeScroll(this);
    if (state_ == dsEdit) {
        // The edit is dropped without setState, so listeners get no event while the deletion is
        // under way; deUpdateState follows once the row is gone.
        clearEditBuffer();
        state_ = dsBrowse;
    }
    for (;;) {
        try {
            long at = cur_;
            RecordEntry& e = *rows_[static_cast<size_t>(at)];
            if (!cachedUpdates_ && HasUpdateWriter()) {
                // Sent before the row is erased, so an error leaves the record in place and
                // OnDeleteError may ask for a retry.
                ApplyRecordUpdate(ukDelete);
                rows_.erase(rows_.begin() + at);
            } else if (cachedUpdates_ && e.status != usInserted) {
                // The values as they stand become the old ones.
                if (!e.orig)
                    e.keepOrig();
                e.status = usDeleted;
                e.deleted = true;
                ++deletedCount_;
                // A cached deletion hides the row but keeps it for ApplyUpdates, so the search for
                // the next one must start behind it. Deleting row 2 this way starts at 3; after an
                // erase, including that of an unsent insert, the next row has moved to 2 and the
                // search starts there.
                ++at;
            } else {
                rows_.erase(rows_.begin() + at);
            }
            long n = nextVisible(at - 1);
            cur_ = n >= 0 ? n : priorVisible(at);
            break;
        } catch (EDatabaseError& err) {
            TDataAction action = daFail;
            if (OnDeleteError)
                OnDeleteError(this, err, action);
            if (action == daAbort)
                rtl::Abort();
            if (action != daRetry) {
                DataEvent(deUpdateState);
                throw;
            }
        }
    }
    DataEvent(deUpdateState);
    bof_ = eof_ = cur_ < 0;
    calculateFields();
    DataEvent(deDataSetChange);
    if (AfterDelete)
        AfterDelete(this);
    doAfterScroll();
}

void TDataSet::SetFields(std::initializer_list<Variant> values) {
    checkEditing();
    int i = 0;
    for (const Variant& v : values) {
        // Values go to the fields in list order. Surplus values are ignored, and fields beyond the
        // last value stay as they are.
        if (i >= FieldCount())
            break;
        fields_[i]->SetValue(v);
        ++i;
    }
}

void TDataSet::AppendRecord(std::initializer_list<Variant> values) {
    Append();
    SetFields(values);
    Post();
}

void TDataSet::InsertRecord(std::initializer_list<Variant> values) {
    Insert();
    SetFields(values);
    Post();
}

void TDataSet::ClearFields() {
    checkEditing();
    for (TField* f : fields_.list_)
        if (f->fieldKind_ == fkData && !f->readOnly_)
            f->Clear();
}

std::vector<TField*> TDataSet::GetFieldList(const std::string& names) const {
    std::vector<TField*> out;
    for (const std::string& n : splitNames(names))
        out.push_back(FieldByName(n));
    return out;
}

// --- searching

bool TDataSet::recordMatches(size_t index, const std::vector<TField*>& fields,
                             const std::vector<Variant>& values, TLocateOptions options) const {
    auto* self = const_cast<TDataSet*>(this);
    // Plain columns are read straight from the row. Only a calculated key field requires making
    // the row current and recomputing, after which the position and the calculated values are put
    // back.
    bool needCalc = std::any_of(fields.begin(), fields.end(), [](TField* f) { return f->calcSlot_ >= 0; });
    long savedCur = self->cur_;
    std::vector<Variant> savedCalc;
    if (needCalc) {
        savedCalc = calcBuf_;
        self->cur_ = static_cast<long>(index);
        self->calculateFields();
    }
    bool match = true;
    for (size_t k = 0; k < fields.size() && match; ++k) {
        TField* f = fields[k];
        Variant v = f->calcSlot_ >= 0 ? calcBuf_[static_cast<size_t>(f->calcSlot_)]
                                      : cellValue(*rows_[index], f->column_, false);
        // A key value that was not given counts as null: with two fields and one value, the second
        // field must be null to match.
        match = keyEquals(v, k < values.size() ? values[k] : Variant(), options);
    }
    if (needCalc) {
        self->cur_ = savedCur;
        self->calcBuf_ = savedCalc;
    }
    return match;
}

long TDataSet::findRecord(const std::vector<TField*>& fields, const std::vector<Variant>& values,
                          TLocateOptions options) const {
    // The search starts at the first visible row, not at the current one, and fetches as it goes,
    // so a key that is not there reads the whole cursor.
    for (long i = firstVisible(); i >= 0; i = nextVisible(i))
        if (recordMatches(static_cast<size_t>(i), fields, values, options))
            return i;
    return -1;
}

bool TDataSet::Locate(const std::string& keyFields, const Variant& keyValue, TLocateOptions options) {
    return Locate(keyFields, std::vector<Variant>{keyValue}, options);
}

bool TDataSet::Locate(const std::string& keyFields, const std::vector<Variant>& keyValues,
                      TLocateOptions options) {
    checkActive();
    CheckBrowseMode();
    auto fields = GetFieldList(keyFields);
    // When nothing matches, the current record stays where it is and no scroll handler is called.
    long i = findRecord(fields, keyValues, options);
    if (i < 0)
        return false;
    moveTo(i, 1);
    return true;
}

Variant TDataSet::Lookup(const std::string& keyFields, const Variant& keyValue,
                         const std::string& resultField) const {
    return Lookup(keyFields, std::vector<Variant>{keyValue}, resultField);
}

Variant TDataSet::Lookup(const std::string& keyFields, const std::vector<Variant>& keyValues,
                         const std::string& resultField) const {
    if (!Active())
        return {};
    auto fields = GetFieldList(keyFields);
    TField* result = FieldByName(rtl::Trim(resultField));
    long i = findRecord(fields, keyValues, {});
    if (i < 0)
        return {};
    if (result->calcSlot_ < 0)
        return cellValue(*rows_[static_cast<size_t>(i)], result->column_, false);
    // A calculated result exists only for the current record, so the found row is made current for
    // the calculation and the former state is put back. No event is sent, so the caller's position
    // appears unmoved.
    auto* self = const_cast<TDataSet*>(this);
    long savedCur = self->cur_;
    auto savedCalc = calcBuf_;
    self->cur_ = i;
    self->calculateFields();
    Variant v = calcBuf_[static_cast<size_t>(result->calcSlot_)];
    self->cur_ = savedCur;
    self->calcBuf_ = savedCalc;
    return v;
}

// --- bookmarks

TBookmark TDataSet::GetBookmark() const {
    if (!Active() || cur_ < 0 || static_cast<size_t>(cur_) >= rows_.size())
        return {};
    // A bookmark holds the record's id rather than its index, so it still finds the record after
    // rows were inserted or removed before it.
    return TBookmark(rows_[static_cast<size_t>(cur_)]->id);
}

long TDataSet::indexOfId(uint64_t id) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i]->id == id)
            return static_cast<long>(i);
    return -1;
}

bool TDataSet::BookmarkValid(const TBookmark& bookmark) const {
    if (!Active() || !bookmark)
        return false;
    long i = indexOfId(bookmark.id_);
    return i >= 0 && !rows_[static_cast<size_t>(i)]->deleted;
}

void TDataSet::GotoBookmark(const TBookmark& bookmark) {
    checkActive();
    CheckBrowseMode();
    long i = bookmark ? indexOfId(bookmark.id_) : -1;
    if (i < 0 || rows_[static_cast<size_t>(i)]->deleted)
        DatabaseError(std::string(consts::SInvalidBookmark));
    moveTo(i, 1);
}

// --- reading other records

long TDataSet::indexOfRecNo(int recNo) const {
    if (recNo < 1)
        return -1;
    // Turns a record number into a buffer index: with 10 rows dropped, number 12 is index 1, while
    // number 5 gives a negative index, as that row is gone.
    long wanted = recNo - 1 - uniOffset_;
    if (wanted < 0)
        return -1;
    // With no filter, hidden row or pending insert, index and number run in step, so it is enough
    // to fetch until the index exists. Otherwise the visible rows have to be counted off.
    if (!filtered_ && deletedCount_ == 0 && insertedAt_ < 0) {
        while (static_cast<long>(rows_.size()) <= wanted)
            if (!fetchOne())
                return -1;
        return wanted;
    }
    long i = firstVisible();
    for (long n = 0; i >= 0 && n < wanted; ++n)
        i = nextVisible(i);
    return i;
}

void TDataSet::ReadRecord(int recNo, const std::function<void()>& fn) const {
    checkActive();
    long index = indexOfRecNo(recNo);
    if (index < 0)
        DatabaseError(consts::Fmt(consts::SListIndex, std::to_string(recNo)));
    auto* self = const_cast<TDataSet*>(this);
    // The current record is read as it stands, including values written in an edit not yet posted.
    if (index == cur_) {
        fn();
        return;
    }
    long savedCur = cur_;
    TDataSetState savedState = state_;
    auto savedCalc = calcBuf_;
    // Position, state and calculated values return even when fn raises. No event is sent, so
    // controls do not notice the detour.
    rtl::ScopeExit restore([&] {
        self->cur_ = savedCur;
        self->state_ = savedState;
        self->calcBuf_ = std::move(savedCalc);
    });
    self->cur_ = index;
    // Another record reads from its row, not from the edit buffer.
    if (state_ == dsEdit || state_ == dsInsert)
        self->state_ = dsBrowse;
    self->calculateFields();
    fn();
}

// --- controls

void TDataSet::DisableControls() {
    // Calls nest; only the outermost one remembers the state, which EnableControls compares with
    // the state at the end.
    if (disableCount_ == 0) {
        disableState_ = state_;
        enableEvent_ = deDataSetChange;
    }
    ++disableCount_;
}

void TDataSet::EnableControls() {
    if (disableCount_ == 0)
        return;
    if (--disableCount_ > 0)
        return;
    // Listeners missed whatever happened in between, so a state event is sent only if the state
    // ended up different, followed by one event standing for all data changes. The latter is left
    // out when the dataset was closed at either end.
    if (disableState_ != state_)
        DataEvent(deUpdateState);
    if (disableState_ != dsInactive && state_ != dsInactive)
        DataEvent(enableEvent_);
    enableEvent_ = deDataSetChange;
}

void TDataSet::SetFiltered(bool filtered) {
    if (filtered_ == filtered)
        return;
    if (Active())
        CheckBrowseMode();
    filtered_ = filtered;
    if (Active()) {
        // The current record may not pass the changed filter, so the position returns to the first
        // visible row.
        cur_ = firstVisible();
        bof_ = true;
        eof_ = cur_ < 0;
        calculateFields();
        DataEvent(deDataSetChange);
    }
}

// --- cached updates

void TDataSet::SetCachedUpdates(bool cached) {
    if (cachedUpdates_ == cached)
        return;
    // The mode decides whether a change keeps old values and a status, so it cannot switch while
    // rows are loaded.
    if (Active())
        DatabaseError(std::string(consts::SDataSetOpen));
    cachedUpdates_ = cached;
}

void TDataSet::ApplyRecordUpdate(TUpdateKind) {
    DatabaseError(consts::Fmt(consts::SNoUpdateHandler, displayName()));
}

void TDataSet::applyOne(size_t index, TUpdateKind kind) {
    for (;;) {
        // The record is made current so that handlers and the writer read it through the fields.
        // This is set again on each attempt, in case a handler moved away.
        cur_ = static_cast<long>(index);
        TUpdateAction action = uaFail;
        try {
            if (OnUpdateRecord) {
                OnUpdateRecord(this, kind, action);
                // The action starts as uaFail, so a handler that does not set it counts as failed.
                // The error raised here goes through OnUpdateError below like one from the writer.
                if (action == uaFail)
                    DatabaseError(std::string(consts::SUpdateFailed));
            } else {
                ApplyRecordUpdate(kind);
                action = uaApplied;
            }
        } catch (EDatabaseError& err) {
            if (!OnUpdateError)
                throw;
            TUpdateAction a = uaFail;
            OnUpdateError(this, err, kind, a);
            if (a == uaRetry)
                continue;
            if (a == uaAbort)
                rtl::Abort();
            // Both answers let ApplyUpdates go on to the next record; the status of this one is
            // not changed here.
            if (a == uaSkip || a == uaApplied)
                return;
            throw;
        }
        if (action == uaAbort)
            rtl::Abort();
        if (action == uaRetry)
            continue;
        return;
    }
}

void TDataSet::ApplyUpdates() {
    checkActive();
    if (!cachedUpdates_)
        DatabaseError(consts::Fmt(consts::SNotCachedUpdates, displayName()));
    CheckBrowseMode();
    long saved = cur_;
    auto savedCalc = calcBuf_;
    rtl::ScopeExit restore([&] {
        cur_ = saved;
        calcBuf_ = std::move(savedCalc);
    });
    // Changes are sent in row order, with hidden deleted rows among them. Statuses stay as they
    // are until CommitUpdates, so after an error in the middle every change still counts as
    // pending, including those already sent.
    for (size_t i = 0; i < rows_.size(); ++i) {
        TUpdateStatus s = rows_[i]->status;
        if (s == usUnmodified)
            continue;
        applyOne(i, s == usInserted ? ukInsert : (s == usDeleted ? ukDelete : ukModify));
    }
}

void TDataSet::CommitUpdates() {
    checkActive();
    // Indexes shift when the deleted rows leave, so the current record is found again by its id; 0
    // stands for no current record.
    uint64_t curId = cur_ >= 0 ? rows_[static_cast<size_t>(cur_)]->id : 0;
    rows_.erase(std::remove_if(rows_.begin(), rows_.end(), [](const auto& e) { return e->deleted; }),
                rows_.end());
    deletedCount_ = 0;
    for (auto& e : rows_) {
        e->status = usUnmodified;
        e->dropOrig();
    }
    cur_ = curId ? indexOfId(curId) : -1;
    if (cur_ < 0 && state_ != dsInsert)
        cur_ = firstVisible();
}

void TDataSet::CancelUpdates() {
    checkActive();
    if (state_ == dsEdit || state_ == dsInsert)
        Cancel();
    uint64_t curId = cur_ >= 0 ? rows_[static_cast<size_t>(cur_)]->id : 0;
    // Records that exist only in the cache disappear, while changed and deleted ones get their old
    // values back and are visible again.
    rows_.erase(
        std::remove_if(rows_.begin(), rows_.end(), [](const auto& e) { return e->status == usInserted; }),
        rows_.end());
    for (auto& e : rows_) {
        e->revert();
        e->status = usUnmodified;
        e->deleted = false;
        deletedCount_ = 0;
    }
    cur_ = curId ? indexOfId(curId) : -1;
    if (cur_ < 0)
        cur_ = firstVisible();
    // True on the first visible row and also when there is none, as both sides are then -1.
    bof_ = cur_ <= firstVisible();
    eof_ = cur_ < 0;
    calculateFields();
    DataEvent(deDataSetChange);
}

void TDataSet::RevertRecord() {
    checkActive();
    if (state_ == dsEdit || state_ == dsInsert) {
        // During an edit only the unposted input is discarded; a change posted earlier needs a
        // second call to be reverted.
        Cancel();
        return;
    }
    if (cur_ < 0)
        return;
    RecordEntry& e = *rows_[static_cast<size_t>(cur_)];
    if (e.status == usInserted) {
        long at = cur_;
        rows_.erase(rows_.begin() + at);
        long n = nextVisible(at - 1);
        cur_ = n >= 0 ? n : priorVisible(at);
    } else if (e.orig) {
        e.revert();
        e.status = usUnmodified;
    }
    calculateFields();
    DataEvent(deDataSetChange);
}

bool TDataSet::UpdatesPending() const {
    if (!Active())
        return false;
    // Hidden deleted rows count too, since their deletion still has to be sent.
    return std::any_of(rows_.begin(), rows_.end(), [](const auto& e) { return e->status != usUnmodified; });
}

TUpdateStatus TDataSet::UpdateStatus() const {
    if (state_ == dsInsert)
        return usInserted;
    if (!Active() || cur_ < 0 || static_cast<size_t>(cur_) >= rows_.size())
        return usUnmodified;
    return rows_[static_cast<size_t>(cur_)]->status;
}

} // namespace db
