#pragma once
// Datasets: the platform's states, events, navigation, bookmarks and cached
// updates; where the rows come from is the business of descendants (queries).
#include "platform/db/DBDataSource.h"
#include "platform/db/DBFields.h"
#include "platform/db/DBParams.h"

namespace db {

struct RecordEntry;
struct RowStore;

class TDataSet : public rtl::TComponent {
public:
    explicit TDataSet(rtl::TComponent* AOwner);
    ~TDataSet() override;
    std::string ClassName() const override { return "TDataSet"; }

    using TDataSetNotifyEvent = std::function<void(TDataSet* DataSet)>;
    using TDataSetErrorEvent = std::function<void(TDataSet* DataSet, EDatabaseError& E, TDataAction& Action)>;
    using TFilterRecordEvent = std::function<void(TDataSet* DataSet, bool& Accept)>;
    using TUpdateRecordEvent =
        std::function<void(TDataSet* DataSet, TUpdateKind UpdateKind, TUpdateAction& UpdateAction)>;
    using TUpdateErrorEvent = std::function<void(TDataSet* DataSet, EDatabaseError& E, TUpdateKind UpdateKind,
                                                 TUpdateAction& UpdateAction)>;

    // Opening and closing.
    void Open();
    void Close();
    bool Active() const { return state_ != dsInactive; }
    void SetActive(bool active);
    TDataSetState State() const { return state_; }
    // Fetches the result again, keeping the position where it can.
    void Refresh();

    // Navigation. Moving posts a pending edit first.
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const;
    // 1-based position of the current record among the visible ones; 0 when none.
    int RecNo() const;
    void SetRecNo(int recNo);
    // Fetches the whole result.
    int RecordCount() const;

    // Editing.
    void Edit();
    void Insert();
    void Append();
    void Post();
    // The values in the edit buffer are what the database already holds (a reload): the record keeps
    // them, leaves edit state and carries no change to write. No post event fires; an inserted record
    // has nothing stored to stand for and raises.
    void PostAsStored();
    void Cancel();
    void Delete();
    // Posts a pending edit; raises when the dataset is closed. Inline: every move and edit asks it.
    void CheckBrowseMode() {
        checkActive();
        DataEvent(deCheckBrowseMode);
        if (state_ == dsEdit || state_ == dsInsert)
            endEditing();
    }
    // Asks the data links to write their pending changes.
    void UpdateRecord();
    bool Modified() const { return modified_; }
    virtual bool CanModify() const;
    // Writes the values in order into the current record (edit or insert state).
    void SetFields(std::initializer_list<rtl::Variant> values);
    void AppendRecord(std::initializer_list<rtl::Variant> values);
    void InsertRecord(std::initializer_list<rtl::Variant> values);
    void ClearFields();

    // Fields.
    TFields& Fields() { return fields_; }
    const TFields& Fields() const { return fields_; }
    int FieldCount() const { return fields_.Count(); }
    TField* FindField(const std::string& name) const { return fields_.FindField(name); }
    TField* FieldByName(const std::string& name) const { return fields_.FieldByName(name); }
    rtl::Variant FieldValues(const std::string& name) const { return FieldByName(name)->Value(); }
    TFieldDefs& FieldDefs() { return fieldDefs_; }
    const TFieldDefs& FieldDefs() const { return fieldDefs_; }
    // The fields of a list "A;B".
    std::vector<TField*> GetFieldList(const std::string& names) const;

    // Searching. Fields "A;B" with one value per field.
    bool Locate(const std::string& keyFields, const rtl::Variant& keyValue, TLocateOptions options = {});
    bool Locate(const std::string& keyFields, const std::vector<rtl::Variant>& keyValues,
                TLocateOptions options = {});
    // The result field's value at the first matching record, without moving; Null when none.
    rtl::Variant Lookup(const std::string& keyFields, const rtl::Variant& keyValue,
                        const std::string& resultField) const;
    rtl::Variant Lookup(const std::string& keyFields, const std::vector<rtl::Variant>& keyValues,
                        const std::string& resultField) const;

    // Bookmarks.
    TBookmark GetBookmark() const;
    void GotoBookmark(const TBookmark& bookmark);
    void FreeBookmark(TBookmark& bookmark) { bookmark = TBookmark(); }
    bool BookmarkValid(const TBookmark& bookmark) const;
    TBookmark Bookmark() const { return GetBookmark(); }
    void SetBookmark(const TBookmark& bookmark) { GotoBookmark(bookmark); }

    // Runs `fn` with the visible record recNo (1-based) standing as the
    // current one: its fields read that record. No event fires and the
    // position does not change; grids draw their rows through it.
    void ReadRecord(int recNo, const std::function<void()>& fn) const;

    // Data-aware controls.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }

    // Filtering through OnFilterRecord.
    bool Filtered() const { return filtered_; }
    void SetFiltered(bool filtered);

    // Cached updates: Post and Delete keep the change in memory until ApplyUpdates.
    bool CachedUpdates() const { return cachedUpdates_; }
    void SetCachedUpdates(bool cached);
    void ApplyUpdates();
    void CommitUpdates();
    void CancelUpdates();
    void RevertRecord();
    bool UpdatesPending() const;
    TUpdateStatus UpdateStatus() const;

    // Events.
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent BeforeRefresh, AfterRefresh;
    TDataSetNotifyEvent OnCalcFields, OnNewRecord;
    TFilterRecordEvent OnFilterRecord;
    TDataSetErrorEvent OnPostError, OnEditError, OnDeleteError;
    TUpdateRecordEvent OnUpdateRecord;
    TUpdateErrorEvent OnUpdateError;
    bool AutoCalcFields = true;

    // Tells the data sources (and through them the data links) of a change. Inline, because a walk that
    // edits every record under DisableControls raises several per record and each only returns.
    void DataEvent(TDataEvent event, intptr_t info = 0) {
        if (event != deDataSetScroll && event != deCheckBrowseMode && event != deFocusControl)
            ++changes_;
        if (disableCount_ > 0) {
            if (event == deLayoutChange)
                enableEvent_ = deLayoutChange;
            return;
        }
        if (!dataSources_.empty())
            notifySources(event, info);
    }
    // Moves on with every change told to the data links (or that would be, with controls disabled), save
    // those that only move the current record: while it stands, the rows and their stored values are as
    // they were, so a link may keep what it read of them.
    uint64_t ChangeCount() const { return changes_; }
    // The field was written since the record entered edit or insert state.
    bool FieldWritten(const TField* field) const;

protected:
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;

    // What a descendant provides. InternalOpen fills FieldDefs (and may fetch
    // ahead); FetchRecord appends one row (BeginFetchedRecord, AddFetched...,
    // EndFetchedRecord) and answers false at the end of the result.
    virtual void InternalOpen() = 0;
    virtual bool FetchRecord() { return false; }
    virtual void InternalClose() {}
    // Writes one change to the database (an update object, generated SQL).
    // Called at Post and Delete without cached updates, and by ApplyUpdates.
    virtual void ApplyRecordUpdate(TUpdateKind kind);
    // True when ApplyRecordUpdate can write changes.
    virtual bool HasUpdateWriter() const { return false; }
    // A unidirectional dataset keeps only the current row.
    virtual bool IsUniDirectional() const { return false; }
    // Column values of a fetched row, in column order.
    void BeginFetchedRecord();
    void AddFetchedValue(const rtl::Variant& value);
    void AddFetchedInteger(int64_t v);
    void AddFetchedFloat(double v);
    void AddFetchedText(const char* text, size_t length);
    void AddFetchedDateTime(rtl::TDateTime v);
    void AddFetchedNull();
    // Ends a row of `columns` cells (those not added are Null): a row fetched ahead of the field
    // definitions keeps every value it was given.
    void EndFetchedRecord(size_t columns);
    // Or the whole row at once: packed in the dataset's row store (one cell a field), then appended.
    RowStore& FetchStore() { return *store_; }
    void AddFetchedRow(uint8_t* row);
    // The result has no more rows to fetch.
    void SetFetchDone() { fetchDone_ = true; }

private:
    friend class TField;
    friend class TDataSource;

    void checkActive() const {
        if (state_ == dsInactive)
            raiseClosed();
    }
    [[noreturn]] static void raiseClosed();
    void checkEditing() const {
        if (state_ != dsEdit && state_ != dsInsert)
            raiseNotEditing();
    }
    [[noreturn]] static void raiseNotEditing();
    static rtl::Variant coerce(const TField* field, rtl::Variant value);
    void openCursor();
    void closeCursor();
    void bindFields();
    void releaseDynamicFields(bool keep);
    bool reattachKeptFields();
    static void applyFieldDef(TField& f, const TFieldDef& def);
    void clearRows();
    bool fetchOne() const;
    void fetchAll() const;
    bool isVisible(size_t index) const;
    bool evalFilter(size_t index) const;
    long nextVisible(long from) const; // index of the next visible row after `from`, or -1
    long priorVisible(long from) const;
    long firstVisible() const;
    long lastVisible() const;
    void moveTo(long index, int distance);
    void setState(TDataSetState s);
    void calculateFields() {
        if (!calcBuf_.empty())
            computeCalcFields();
    }
    void computeCalcFields();
    void notifySources(TDataEvent event, intptr_t info);
    // A move of the current record (First, Last, a jump) told as a change of the whole set: nothing stored
    // changed, so ChangeCount stays.
    void moveEvent() {
        if (disableCount_ == 0 && !dataSources_.empty())
            notifySources(deDataSetChange, 0);
    }
    void requiredChanged() { requiredKnown_ = false; }
    void fieldChanged(TField* field);
    void doAfterScroll();
    rtl::Variant cellValue(const RecordEntry& e, int column, bool original) const;
    const uint8_t* browsedRow(const TField* field) const;
    rtl::Variant getFieldValue(const TField* field) const; // TField::Value's when not browsedRow's
    rtl::Variant getOldValue(const TField* field) const;
    void setFieldValue(TField* field, rtl::Variant&& value);
    void beginEditBuffer();
    void clearEditBuffer();
    void storeEditBuffer(RecordEntry& e);
    uint8_t* packEdited(const uint8_t* row);
    bool editedValueIsNull(int column) const;
    void applyOne(size_t index, TUpdateKind kind);
    bool recordMatches(size_t index, const std::vector<TField*>& fields,
                       const std::vector<rtl::Variant>& values, TLocateOptions options) const;
    long findRecord(const std::vector<TField*>& fields, const std::vector<rtl::Variant>& values,
                    TLocateOptions options) const;
    long indexOfId(uint64_t id) const;
    long indexOfRecNo(int recNo) const;
    void addField(TField* field);
    void removeField(TField* field);
    void addDataSource(TDataSource* ds);
    void removeDataSource(TDataSource* ds);
    void postInternal();
    void endEditing();
    std::string displayName() const;

    TDataSetState state_ = dsInactive;
    TFields fields_;
    TFieldDefs fieldDefs_;
    std::vector<std::unique_ptr<TField>> dynamicFields_;
    bool keptFields_ = false; // closed: dynamicFields_ stay, detached, for a reopen of the same columns
    std::vector<TDataSource*> dataSources_;
    std::unique_ptr<RowStore> store_;
    mutable std::vector<RecordEntry*> rows_;
    mutable bool fetchDone_ = true;
    long cur_ = -1; // index in rows_ of the current record, -1 when none
    bool eof_ = true, bof_ = true;
    bool modified_ = false;
    // The values written since Edit or Insert, by column; the other columns read from the record.
    std::vector<rtl::Variant> editBuf_;
    std::vector<uint8_t> editTouched_;
    std::vector<int> editColumns_;        // the columns written, in order
    std::vector<TField*> requiredFields_; // the data fields Post checks, found again when fields change
    bool requiredKnown_ = false;
    long insertedAt_ = -1; // row added by Insert/Append until posted
    std::vector<rtl::Variant> calcBuf_;
    int columnCount_ = 0;
    int disableCount_ = 0;
    uint64_t changes_ = 0;
    TDataSetState disableState_ = dsInactive;
    TDataEvent enableEvent_ = deDataSetChange;
    TDataSetState outerState_ = dsInactive; // the state under dsCalcFields
    bool filtered_ = false;
    bool cachedUpdates_ = false;
    mutable uint64_t nextId_ = 1;
    int uniOffset_ = 0;    // records already dropped by a unidirectional walk
    int deletedCount_ = 0; // cached deletes hidden in rows_
    // Fetch assembly.
    std::string fetchText_;
    std::vector<uint8_t> fetchTypes_;
    std::vector<uint64_t> fetchSlots_;
    // Packing an edited record anew, kept between posts so a walk that edits every row allocates once.
    std::string packText_;
    std::vector<uint8_t> packTypes_;
    std::vector<uint64_t> packSlots_;
};

} // namespace db
