#pragma once
// Data sources and the data links of controls and detail queries.
#include "platform/db/DBTypes.h"

namespace db {

class TDataSource : public rtl::TComponent {
public:
    explicit TDataSource(rtl::TComponent* AOwner);
    ~TDataSource() override;
    std::string ClassName() const override { return "TDataSource"; }

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool AutoEdit = true;
    TDataSetState State() const;
    // Puts the dataset into edit state when AutoEdit allows.
    void Edit();
    bool IsLinkedTo(const TDataSet* dataSet) const;
    int LinkCount() const { return static_cast<int>(links_.size()); }

    std::function<void(rtl::TObject* Sender, TField* Field)> OnDataChange;
    TNotifyEvent OnStateChange;
    TNotifyEvent OnUpdateData;

protected:
    void Notification(rtl::TComponent* component, rtl::TOperation operation) override;

private:
    friend class TDataSet;
    friend class TDataLink;
    void dataEvent(TDataEvent event, intptr_t info);
    void notifyLinks(TDataEvent event, intptr_t info);
    TDataSet* dataSet_ = nullptr;
    bool enabled_ = true;
    TDataSetState lastState_ = dsInactive;
    std::vector<TDataLink*> links_;
    // Counts links taken away, so that a notification looks a link up again only after one went.
    size_t removals_ = 0;
};

// The bond of a control (or of a detail query) to a data source. The data
// layer calls the virtual methods; a control overrides those it needs.
class TDataLink {
public:
    TDataLink() = default;
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* DataSource() const { return dataSource_; }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    // The data source is enabled and its dataset open.
    bool Active() const { return active_; }
    bool Editing() const { return editing_; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool r);
    // Asks for edit state (through the data source's AutoEdit); true when editing.
    bool Edit();
    // Makes the control write its pending change (UpdateData).
    void UpdateRecord();
    // Marks the control's value as changed; the next UpdateRecord calls UpdateData.
    void Modified() { modified_ = true; }
    bool IsModified() const { return modified_; }
    void Reset() { modified_ = false; }

protected:
    virtual void ActiveChanged() {}
    virtual void DataSetChanged() { RecordChanged(nullptr); }
    virtual void DataSetScrolled(int /*distance*/) { DataSetChanged(); }
    virtual void LayoutChanged() { DataSetChanged(); }
    virtual void RecordChanged(TField* /*field*/) {}
    virtual void EditingChanged() {}
    virtual void UpdateData() {}
    virtual void FocusControl(TField* /*field*/, bool& /*done*/) {}
    virtual void CheckBrowseMode() {}

private:
    friend class TDataSource;
    void dataEvent(TDataEvent event, intptr_t info);
    void updateState();
    TDataSource* dataSource_ = nullptr;
    bool active_ = false;
    bool editing_ = false;
    bool readOnly_ = false;
    bool modified_ = false;
    bool updating_ = false;
};

} // namespace db
