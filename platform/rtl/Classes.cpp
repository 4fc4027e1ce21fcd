#include "platform/rtl/Classes.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>

#include "platform/rtl/RtlConsts.h"

namespace rtl {

// ---- TComponent ----

namespace {

bool isIdentifier(const std::string& s) {
    if (s.empty())
        return false;
    auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!alpha(s[0]))
        return false;
    return std::all_of(s.begin(), s.end(), [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); });
}

} // namespace

TComponent::TComponent(TComponent* owner) {
    if (owner)
        owner->insert(this);
}

TComponent::~TComponent() {
    destroying_ = true;
    // Whoever watches this component forgets it before it goes.
    while (!freeNotifies_.empty()) {
        TComponent* other = freeNotifies_.back();
        freeNotifies_.pop_back();
        auto& back = other->freeNotifies_;
        back.erase(std::remove(back.begin(), back.end(), this), back.end());
        other->Notification(this, opRemove);
    }
    DestroyComponents();
    if (owner_)
        owner_->remove(this);
}

void TComponent::insert(TComponent* c) {
    components_.push_back(c);
    c->owner_ = this;
    Notification(c, opInsert);
}

void TComponent::remove(TComponent* c) {
    auto it = std::find(components_.begin(), components_.end(), c);
    if (it == components_.end())
        return;
    components_.erase(it);
    c->owner_ = nullptr;
    Notification(c, opRemove);
}

void TComponent::InsertComponent(TComponent* component) {
    if (!component || component->owner_ == this)
        return;
    if (!component->name_.empty()) {
        if (FindComponent(component->name_))
            throw EComponentError(consts::Fmt(consts::SDuplicateName, component->name_));
    }
    if (component->owner_)
        component->owner_->remove(component);
    insert(component);
}

void TComponent::RemoveComponent(TComponent* component) {
    if (component && component->owner_ == this)
        remove(component);
}

void TComponent::DestroyComponents() {
    // Last created first; a component may free siblings as it goes.
    while (!components_.empty()) {
        TComponent* c = components_.back();
        remove(c);
        delete c; // owned: this component held it
    }
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount())
        throw EListError(consts::Fmt(consts::SListIndexError, std::to_string(index)));
    return components_[static_cast<size_t>(index)];
}

int TComponent::ComponentIndex() const {
    if (!owner_)
        return -1;
    const auto& list = owner_->components_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    if (name.empty())
        return nullptr;
    for (TComponent* c : components_)
        if (SameText(c->name_, name))
            return c;
    return nullptr;
}

void TComponent::SetName(const std::string& name) {
    if (name == name_)
        return;
    if (!name.empty() && !isIdentifier(name))
        throw EComponentError(consts::Fmt(consts::SInvalidComponentName, name));
    ValidateRename(this, name_, name);
    name_ = name;
}

void TComponent::ValidateRename(TComponent* component, const std::string& curName,
                                const std::string& newName) {
    if (component == this && owner_) {
        owner_->ValidateRename(component, curName, newName);
        return;
    }
    if (newName.empty() || SameText(curName, newName))
        return;
    TComponent* other = FindComponent(newName);
    if (other && other != component)
        throw EComponentError(consts::Fmt(consts::SDuplicateName, newName));
}

void TComponent::FreeNotification(TComponent* component) {
    if (!component || component == this)
        return;
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end())
        freeNotifies_.push_back(component);
    auto& back = component->freeNotifies_;
    if (std::find(back.begin(), back.end(), this) == back.end())
        back.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    if (!component)
        return;
    freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), component),
                        freeNotifies_.end());
    auto& back = component->freeNotifies_;
    back.erase(std::remove(back.begin(), back.end(), this), back.end());
}

void TComponent::Notification(TComponent*, TOperation) {}

TFreeWatch::TFreeWatch(std::function<void()> freed) : TComponent(nullptr), freed_(std::move(freed)) {}

void TFreeWatch::Watch(TComponent* component) {
    if (component == watched_)
        return;
    if (watched_)
        RemoveFreeNotification(watched_);
    watched_ = component;
    if (watched_)
        FreeNotification(watched_);
}

void TFreeWatch::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation != opRemove || component != watched_)
        return;
    watched_ = nullptr;
    if (freed_)
        freed_();
}

// ---- TStrings ----

TStringsItem::operator std::string() const {
    return list_.Get(index_);
}

TStringsItem& TStringsItem::operator=(const std::string& value) {
    list_.Put(index_, value);
    return *this;
}

TStringsValue::operator std::string() const {
    return static_cast<const TStrings&>(list_).Values(name_);
}

std::ostream& operator<<(std::ostream& os, const TStringsItem& v) {
    return os << v.str();
}

std::ostream& operator<<(std::ostream& os, const TStringsValue& v) {
    return os << v.str();
}

TStringsValue& TStringsValue::operator=(const std::string& value) {
    list_.SetValue(name_, value);
    return *this;
}

void TStrings::Error(std::string_view message, int index) const {
    throw EStringListError(consts::Fmt(message, std::to_string(index)));
}

void TStrings::Put(int index, const std::string& s) {
    BeginUpdate();
    TObject* obj = GetObject(index);
    Delete(index);
    InsertObject(index, s, obj);
    EndUpdate();
}

TObject* TStrings::GetObject(int) const {
    return nullptr;
}

void TStrings::PutObject(int, TObject*) {}

void TStrings::InsertObject(int index, const std::string& s, TObject* obj) {
    Insert(index, s);
    PutObject(index, obj);
}

int TStrings::Add(const std::string& s) {
    int i = Count();
    Insert(i, s);
    return i;
}

int TStrings::AddObject(const std::string& s, TObject* obj) {
    int i = Add(s);
    PutObject(i, obj);
    return i;
}

int TStrings::CompareStrings(const std::string& a, const std::string& b) const {
    return CaseSensitive ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

int TStrings::IndexOf(const std::string& s) const {
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(Get(i), s) == 0)
            return i;
    return -1;
}

int TStrings::IndexOfObject(const TObject* obj) const {
    for (int i = 0; i < Count(); ++i)
        if (GetObject(i) == obj)
            return i;
    return -1;
}

void TStrings::BeginUpdate() {
    if (updateCount_++ == 0)
        SetUpdateState(true);
}

void TStrings::EndUpdate() {
    if (updateCount_ > 0 && --updateCount_ == 0)
        SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

void TStrings::AddStrings(const TStrings& other) {
    BeginUpdate();
    for (int i = 0; i < other.Count(); ++i)
        AddObject(other.Get(i), other.GetObject(i));
    EndUpdate();
}

void TStrings::AddStrings(std::initializer_list<std::string> lines) {
    BeginUpdate();
    for (const auto& l : lines)
        Add(l);
    EndUpdate();
}

void TStrings::Assign(const TStrings& other) {
    if (&other == this)
        return;
    BeginUpdate();
    Clear();
    NameValueSeparator = other.NameValueSeparator;
    Delimiter = other.Delimiter;
    QuoteChar = other.QuoteChar;
    StrictDelimiter = other.StrictDelimiter;
    AddStrings(other);
    EndUpdate();
}

void TStrings::Exchange(int a, int b) {
    BeginUpdate();
    std::string sa = Get(a), sb = Get(b);
    TObject* oa = GetObject(a);
    TObject* ob = GetObject(b);
    Put(a, sb);
    PutObject(a, ob);
    Put(b, sa);
    PutObject(b, oa);
    EndUpdate();
}

void TStrings::Move(int from, int to) {
    if (from == to)
        return;
    BeginUpdate();
    std::string s = Get(from);
    TObject* o = GetObject(from);
    Delete(from);
    InsertObject(to, s, o);
    EndUpdate();
}

bool TStrings::Equals(const TStrings& other) const {
    if (Count() != other.Count())
        return false;
    for (int i = 0; i < Count(); ++i)
        if (Get(i) != other.Get(i))
            return false;
    return true;
}

std::vector<std::string> TStrings::ToVector() const {
    std::vector<std::string> r;
    r.reserve(static_cast<size_t>(Count()));
    for (int i = 0; i < Count(); ++i)
        r.push_back(Get(i));
    return r;
}

std::string TStrings::Names(int index) const {
    std::string s = Get(index);
    size_t p = s.find(NameValueSeparator);
    return p == std::string::npos ? std::string() : s.substr(0, p);
}

std::string TStrings::ValueFromIndex(int index) const {
    std::string s = Get(index);
    size_t p = s.find(NameValueSeparator);
    return p == std::string::npos ? std::string() : s.substr(p + 1);
}

void TStrings::SetValueFromIndex(int index, const std::string& value) {
    if (value.empty()) {
        Delete(index);
        return;
    }
    std::string name = Names(index);
    Put(index, name + NameValueSeparator + value);
}

int TStrings::IndexOfName(const std::string& name) const {
    for (int i = 0; i < Count(); ++i) {
        std::string s = Get(i);
        size_t p = s.find(NameValueSeparator);
        if (p != std::string::npos && CompareStrings(s.substr(0, p), name) == 0)
            return i;
    }
    return -1;
}

std::string TStrings::Values(const std::string& name) const {
    int i = IndexOfName(name);
    return i < 0 ? std::string() : ValueFromIndex(i);
}

void TStrings::SetValue(const std::string& name, const std::string& value) {
    int i = IndexOfName(name);
    if (value.empty()) {
        if (i >= 0)
            Delete(i);
        return;
    }
    std::string line = name + NameValueSeparator + value;
    if (i < 0)
        Add(line);
    else
        Put(i, line);
}

std::string TStrings::Text() const {
    std::string r;
    for (int i = 0; i < Count(); ++i) {
        r += Get(i);
        r += LineBreak;
    }
    return r;
}

void TStrings::SetText(const std::string& text) {
    BeginUpdate();
    Clear();
    size_t i = 0;
    while (i < text.size()) {
        size_t e = text.find_first_of("\r\n", i);
        if (e == std::string::npos) {
            Add(text.substr(i));
            break;
        }
        Add(text.substr(i, e - i));
        i = e + 1;
        if (text[e] == '\r' && i < text.size() && text[i] == '\n')
            ++i;
    }
    EndUpdate();
}

std::string TStrings::delimitedText(char delimiter, char quote, bool strict) const {
    std::string r;
    for (int i = 0; i < Count(); ++i) {
        if (i > 0)
            r += delimiter;
        std::string s = Get(i);
        bool needsQuote = false;
        for (char c : s)
            if (c == delimiter || c == quote || (!strict && static_cast<unsigned char>(c) <= ' ') ||
                c == '\r' || c == '\n')
                needsQuote = true;
        r += needsQuote ? AnsiQuotedStr(s, quote) : s;
    }
    if (Count() == 1 && Get(0).empty())
        r = std::string(2, quote);
    return r;
}

void TStrings::setDelimitedText(const std::string& text, char delimiter, char quote, bool strict) {
    BeginUpdate();
    Clear();
    auto blank = [&](char c) { return !strict && static_cast<unsigned char>(c) <= ' ' && c != delimiter; };
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && blank(text[i]))
        ++i;
    while (i < n) {
        std::string item;
        if (text[i] == quote) {
            ++i;
            while (i < n) {
                if (text[i] == quote) {
                    if (i + 1 < n && text[i + 1] == quote) {
                        item += quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
            // Text glued to the closing quote belongs to the item.
            while (i < n && text[i] != delimiter && !blank(text[i]))
                item += text[i++];
        } else {
            while (i < n && text[i] != delimiter && !blank(text[i]))
                item += text[i++];
        }
        Add(item);
        while (i < n && blank(text[i]))
            ++i;
        if (i < n && text[i] == delimiter) {
            ++i;
            while (i < n && blank(text[i]))
                ++i;
            if (i == n)
                Add(""); // a trailing delimiter ends with an empty item
        }
    }
    EndUpdate();
}

std::string TStrings::DelimitedText() const {
    return delimitedText(Delimiter, QuoteChar, StrictDelimiter);
}

void TStrings::SetDelimitedText(const std::string& text) {
    setDelimitedText(text, Delimiter, QuoteChar, StrictDelimiter);
}

std::string TStrings::CommaText() const {
    return delimitedText(',', '"', false);
}

void TStrings::SetCommaText(const std::string& text) {
    setDelimitedText(text, ',', '"', false);
}

void TStrings::LoadFromFile(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        throw EFOpenError(consts::Fmt(consts::SFOpenError, fileName));
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    SetText(text);
}

void TStrings::SaveToFile(const std::string& fileName) const {
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (!out)
        throw EFCreateError(consts::Fmt(consts::SFCreateError, fileName));
    std::string text = Text();
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out)
        throw EFCreateError(consts::Fmt(consts::SFWriteError, fileName));
}

// ---- TStringList ----

TStringList::TStringList(std::initializer_list<std::string> lines) {
    for (const auto& l : lines)
        Add(l);
}

TStringList::~TStringList() {
    OnChange = nullptr;
    OnChanging = nullptr;
    Clear();
}

void TStringList::checkIndex(int index) const {
    if (index < 0 || index >= Count())
        Error(consts::SListIndexError, index);
}

void TStringList::changing() {
    if (!Updating() && OnChanging)
        OnChanging(this);
}

void TStringList::changed() {
    if (!Updating() && OnChange)
        OnChange(this);
}

void TStringList::SetUpdateState(bool updating) {
    if (updating)
        changing();
    else
        changed();
}

std::string TStringList::Get(int index) const {
    checkIndex(index);
    return items_[static_cast<size_t>(index)].text;
}

void TStringList::Put(int index, const std::string& s) {
    if (sorted_)
        throw EStringListError(std::string(consts::SSortedListError));
    checkIndex(index);
    changing();
    items_[static_cast<size_t>(index)].text = s;
    changed();
}

void TStringList::EditLine(int index, const std::function<void(std::string&)>& edit) {
    if (sorted_)
        throw EStringListError(std::string(consts::SSortedListError));
    checkIndex(index);
    changing();
    edit(items_[static_cast<size_t>(index)].text);
    changed();
}

TObject* TStringList::GetObject(int index) const {
    checkIndex(index);
    return items_[static_cast<size_t>(index)].object;
}

void TStringList::PutObject(int index, TObject* obj) {
    checkIndex(index);
    changing();
    auto& slot = items_[static_cast<size_t>(index)].object;
    if (OwnsObjects && slot && slot != obj)
        delete slot; // owned by the list
    slot = obj;
    changed();
}

// Sized once: a document's text is tens of thousands of lines.
std::string TStringList::Text() const {
    size_t size = 0;
    for (const Item& item : items_)
        size += item.text.size() + LineBreak.size();
    std::string r;
    r.reserve(size);
    for (const Item& item : items_) {
        r += item.text;
        r += LineBreak;
    }
    return r;
}

void TStringList::insertItem(int index, const std::string& s, TObject* obj) {
    changing();
    items_.insert(items_.begin() + index, Item{s, obj});
    changed();
}

void TStringList::Insert(int index, const std::string& s) {
    InsertObject(index, s, nullptr);
}

void TStringList::InsertObject(int index, const std::string& s, TObject* obj) {
    if (sorted_)
        throw EStringListError(std::string(consts::SSortedListError));
    if (index < 0 || index > Count())
        Error(consts::SListIndexError, index);
    insertItem(index, s, obj);
}

int TStringList::AddObject(const std::string& s, TObject* obj) {
    int index = Count();
    if (sorted_) {
        if (Find(s, index)) {
            if (Duplicates == dupIgnore)
                return index;
            if (Duplicates == dupError)
                throw EStringListError(std::string(consts::SDuplicateString));
        }
    }
    insertItem(index, s, obj);
    return index;
}

void TStringList::Delete(int index) {
    checkIndex(index);
    changing();
    TObject* obj = items_[static_cast<size_t>(index)].object;
    items_.erase(items_.begin() + index);
    if (OwnsObjects)
        delete obj; // owned by the list
    changed();
}

void TStringList::Clear() {
    if (items_.empty())
        return;
    changing();
    std::vector<Item> old;
    old.swap(items_);
    if (OwnsObjects)
        for (auto& it : old)
            delete it.object; // owned by the list
    changed();
}

int TStringList::IndexOf(const std::string& s) const {
    if (!sorted_)
        return TStrings::IndexOf(s);
    int index = 0;
    return Find(s, index) ? index : -1;
}

bool TStringList::Find(const std::string& s, int& index) const {
    // On an unsorted list this is a plain search, answering Count() when absent.
    if (!sorted_) {
        index = TStrings::IndexOf(s);
        if (index < 0) {
            index = Count();
            return false;
        }
        return true;
    }
    int lo = 0, hi = Count() - 1;
    bool found = false;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int c = CompareStrings(items_[static_cast<size_t>(mid)].text, s);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                if (Duplicates != dupAccept)
                    lo = mid;
            }
        }
    }
    index = lo;
    return found;
}

void TStringList::Sort() {
    CustomSort([](const TStringList& l, int a, int b) {
        return l.CompareStrings(l.items_[static_cast<size_t>(a)].text, l.items_[static_cast<size_t>(b)].text);
    });
}

void TStringList::CustomSort(const std::function<int(const TStringList&, int, int)>& compare) {
    if (items_.size() < 2)
        return;
    changing();
    // Sort an index permutation so the comparer sees the list as it stands.
    std::vector<int> order(items_.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(*this, a, b) < 0; });
    std::vector<Item> sortedItems;
    sortedItems.reserve(items_.size());
    for (int i : order)
        sortedItems.push_back(items_[static_cast<size_t>(i)]);
    items_.swap(sortedItems);
    changed();
}

void TStringList::Exchange(int a, int b) {
    checkIndex(a);
    checkIndex(b);
    if (a == b)
        return;
    changing();
    std::swap(items_[static_cast<size_t>(a)], items_[static_cast<size_t>(b)]);
    changed();
}

void TStringList::Move(int from, int to) {
    checkIndex(from);
    checkIndex(to);
    if (from == to)
        return;
    changing();
    Item it = items_[static_cast<size_t>(from)];
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, it);
    changed();
}

void TStringList::SetSorted(bool sorted) {
    if (sorted == sorted_)
        return;
    if (sorted)
        Sort();
    sorted_ = sorted;
}

} // namespace rtl
