/*
 * Passes dataset events on to the data links, which turn them into virtual-style callbacks such as
 * RecordChanged or EditingChanged. An event enters at TDataSource::dataEvent, goes to the links
 * through notifyLinks, and then reaches the source's own handlers. State changes take a separate
 * path: source and link each remember the last state they reported and stay silent when nothing
 * differs. Source and link point at each other, so whichever goes first must clear the other's
 * side.
 */
#include "platform/db/DBDataSource.h"

#include "platform/db/DBConsts.h"
#include "platform/db/DBDataSet.h"
#include "platform/rtl/ScopeGuard.h"

namespace db {

using rtl::Variant;
using rtl::VarType;

// ---------------------------------------------------------------- TDataSource, TDataLink

TDataSource::TDataSource(rtl::TComponent* AOwner) : rtl::TComponent(AOwner) {}

TDataSource::~TDataSource() {
    if (dataSet_)
        dataSet_->removeDataSource(this);
    dataSet_ = nullptr;
    // Each link loses its pointer before updateState runs, so it finds no dataset, reports itself
    // inactive, and won't reach into this source when it is destroyed later.
    auto links = links_;
    links_.clear();
    for (TDataLink* l : links) {
        l->dataSource_ = nullptr;
        l->updateState();
    }
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
    if (dataSet == dataSet_)
        return;
    if (dataSet_)
        dataSet_->removeDataSource(this);
    dataSet_ = dataSet;
    if (dataSet_)
        dataSet_->addDataSource(this);
    // Recorded before anyone is told, so a later deUpdateState carrying this same state is dropped
    // in dataEvent.
    lastState_ = State();
    notifyLinks(deUpdateState, 0);
    if (OnStateChange)
        OnStateChange(this);
}

void TDataSource::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // Goes straight to the links, because dataEvent would drop it: the dataset's state is the
    // same, only the links' view of it changes.
    notifyLinks(deUpdateState, 0);
}

TDataSetState TDataSource::State() const {
    return dataSet_ ? dataSet_->State() : dsInactive;
}

void TDataSource::Edit() {
    if (AutoEdit && dataSet_ && dataSet_->State() == dsBrowse)
        dataSet_->Edit();
}

bool TDataSource::IsLinkedTo(const TDataSet* dataSet) const {
    // True when this source feeds, through detail queries, the given dataset.
    for (TDataLink* l : links_)
        if (l->DataSet() == dataSet)
            return true;
    return false;
}

void TDataSource::Notification(rtl::TComponent* component, rtl::TOperation operation) {
    rtl::TComponent::Notification(component, operation);
}

void TDataSource::notifyLinks(TDataEvent event, intptr_t info) {
    // A handler may take links away (a form freeing its controls); only those still linked hear on.
    auto links = links_;
    // While the count stands still no link has left, and the search is skipped. Once it moves,
    // each remaining pointer is looked up before use, as it may be dangling.
    const size_t removals = removals_;
    for (TDataLink* l : links)
        if (removals_ == removals || std::find(links_.begin(), links_.end(), l) != links_.end())
            l->dataEvent(event, info);
}

void TDataSource::dataEvent(TDataEvent event, intptr_t info) {
    // Handled ahead of the enabled_ test, so lastState_ keeps up with the dataset even while the
    // source is disabled.
    if (event == deUpdateState) {
        TDataSetState s = State();
        if (s == lastState_)
            return;
        lastState_ = s;
        notifyLinks(deUpdateState, 0);
        if (OnStateChange)
            OnStateChange(this);
        return;
    }
    if (!enabled_)
        return;
    notifyLinks(event, info);
    switch (event) {
    case deFieldChange:
        if (OnDataChange)
            OnDataChange(this, reinterpret_cast<TField*>(info));
        break;
    case deRecordChange:
    case deDataSetChange:
    case deDataSetScroll:
    case deLayoutChange:
        if (OnDataChange)
            OnDataChange(this, nullptr);
        break;
    case deUpdateRecord:
        if (OnUpdateData)
            OnUpdateData(this);
        break;
    default:
        break;
    }
}

TDataLink::~TDataLink() {
    if (dataSource_) {
        auto& v = dataSource_->links_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        ++dataSource_->removals_;
    }
}

void TDataLink::SetDataSource(TDataSource* source) {
    if (source == dataSource_)
        return;
    if (dataSource_) {
        auto& v = dataSource_->links_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        ++dataSource_->removals_;
    }
    dataSource_ = source;
    if (dataSource_)
        dataSource_->links_.push_back(this);
    updateState();
}

TDataSet* TDataLink::DataSet() const {
    return dataSource_ ? dataSource_->DataSet() : nullptr;
}

void TDataLink::SetReadOnly(bool r) {
    if (readOnly_ == r)
        return;
    readOnly_ = r;
    updateState();
}

bool TDataLink::Edit() {
    if (!readOnly_ && dataSource_)
        dataSource_->Edit();
    // Set by updateState rather than here, so the answer is true only if the state change has
    // already come back to this link.
    return editing_;
}

void TDataLink::UpdateRecord() {
    updating_ = true;
    {
        // Clears the flag even if UpdateData throws; modified_ then stays set, since the line that
        // resets it is not reached.
        rtl::ScopeExit done([this] { updating_ = false; });
        UpdateData();
    }
    modified_ = false;
}

void TDataLink::updateState() {
    TDataSet* ds = DataSet();
    bool active = dataSource_ && dataSource_->Enabled() && ds && ds->Active();
    if (active != active_) {
        active_ = active;
        ActiveChanged();
    }
    // Uses active_ as it stands after ActiveChanged. Closing a dataset in dsEdit thus gives active
    // false, then editing false, and modified_ is dropped before EditingChanged runs.
    bool editing = active_ && !readOnly_ && ds && (ds->State() == dsEdit || ds->State() == dsInsert);
    if (editing != editing_) {
        editing_ = editing;
        if (!editing)
            modified_ = false;
        EditingChanged();
    }
}

void TDataLink::dataEvent(TDataEvent event, intptr_t info) {
    // Must precede the active_ test, or an inactive link could never learn that its dataset has
    // opened.
    if (event == deUpdateState) {
        updateState();
        return;
    }
    if (!active_)
        return;
    switch (event) {
    case deFieldChange:
        RecordChanged(reinterpret_cast<TField*>(info));
        break;
    case deRecordChange:
        RecordChanged(nullptr);
        break;
    case deDataSetChange:
        DataSetChanged();
        break;
    case deDataSetScroll:
        DataSetScrolled(static_cast<int>(info));
        break;
    case deLayoutChange:
        LayoutChanged();
        break;
    case deUpdateRecord:
        // Keeps a deUpdateRecord raised from within UpdateData from starting the same write again.
        if (!updating_)
            UpdateRecord();
        break;
    case deCheckBrowseMode:
        CheckBrowseMode();
        break;
    case deFocusControl: {
        bool done = false;
        FocusControl(reinterpret_cast<TField*>(info), done);
        break;
    }
    default:
        break;
    }
}

} // namespace db
