#pragma once
// TObject, TComponent ownership and the string lists.
//
// Ownership follows the platform: a component created with an owner
// (`new TButton(form)`) belongs to it, and the owner frees what it owns in
// reverse order of creation. Deleting an owned component on its own first
// takes it out of its owner. A component without an owner is held by a
// std::unique_ptr. An owned component always lives on the heap.
//
// The owner frees its components from ~TComponent, after the destructors of
// its own descendants have run; a descendant whose components use it as more
// than an owner (a form and its controls) calls DestroyComponents() first.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/RtlConsts.h"
#include "platform/rtl/SysUtils.h"

namespace rtl {

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = default;
    TObject& operator=(const TObject&) = default;
    virtual ~TObject() = default;

    // The platform's class name; some callers compare it.
    virtual std::string ClassName() const { return "TObject"; }
    bool ClassNameIs(const std::string& name) const { return SameText(ClassName(), name); }
};

enum class TOperation { opInsert, opRemove };
using enum TOperation;

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    std::string ClassName() const override { return "TComponent"; }

    TComponent* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    // Empty, or an identifier unique among the owner's components (case ignored);
    // raises EComponentError otherwise.
    void SetName(const std::string& name);

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const; // creation order; raises EListError
    const std::vector<TComponent*>& Components() const { return components_; }
    int ComponentIndex() const; // position in the owner's list, -1 without owner
    // A directly owned component by name, case ignored; nullptr when none.
    TComponent* FindComponent(const std::string& name) const;

    // Moves ownership: the component leaves its current owner.
    void InsertComponent(TComponent* component);
    // The component leaves this owner; the caller now owns it.
    void RemoveComponent(TComponent* component);
    // Frees every owned component, last created first.
    void DestroyComponents();

    // Asks to be told, through Notification(opRemove), when `component` is freed.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);
    // Whether some component asked to be told when this one is freed.
    bool IsWatched() const { return !freeNotifies_.empty(); }

    bool Destroying() const { return destroying_; }

    intptr_t Tag = 0;

protected:
    // Called on the owner when a component joins or leaves it, and on every
    // component that asked for FreeNotification when the other is freed.
    virtual void Notification(TComponent* component, TOperation operation);
    // Called by SetName before the change; may raise.
    virtual void ValidateRename(TComponent* component, const std::string& curName,
                                const std::string& newName);

private:
    void insert(TComponent* c);
    void remove(TComponent* c);

    TComponent* owner_ = nullptr;
    std::string name_;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> freeNotifies_;
    bool destroying_ = false;
};

// Watches one component and is told when it is freed: the platform's FreeNotification and its
// Notification(opRemove) written once. The watcher forgets the component, then runs `freed`.
class TFreeWatch : public TComponent {
public:
    explicit TFreeWatch(std::function<void()> freed = {});
    std::string ClassName() const override { return "TFreeWatch"; }
    // Watches `component` instead of the one before (nullptr: none).
    void Watch(TComponent* component);
    TComponent* Watched() const { return watched_; }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TComponent* watched_ = nullptr;
    std::function<void()> freed_;
};

// A reference to another component that clears itself when that component is freed, as a component's
// reference property does (`DataSource`, `PopupMenu`, a grid's view). `freed` runs once it is cleared.
template <class T> class TComponentLink {
public:
    explicit TComponentLink(std::function<void()> freed = {})
        : watch_([this, freed = std::move(freed)] {
              target_ = nullptr;
              if (freed)
                  freed();
          }) {}
    TComponentLink(const TComponentLink&) = delete;
    TComponentLink& operator=(const TComponentLink&) = delete;
    TComponentLink& operator=(T* target) {
        target_ = target;
        watch_.Watch(target);
        return *this;
    }
    T* get() const { return target_; }
    T* operator->() const { return target_; }
    operator T*() const { return target_; }

private:
    T* target_ = nullptr;
    TFreeWatch watch_;
};

// Creates a component that its owner will free.
template <class T, class... Args> T* NewOwned(TComponent* owner, Args&&... args) {
    if (!owner)
        throw EComponentError(std::string(consts::SNoOwner));
    auto p = std::make_unique<T>(owner, std::forward<Args>(args)...);
    return p.release(); // the owner holds it now
}

enum class TDuplicates { dupIgnore, dupAccept, dupError };
using enum TDuplicates;

class TStrings;

// What `list[i]` answers on a mutable list: reads as the text, assignment stores it.
class TStringsItem {
public:
    TStringsItem(TStrings& list, int index) : list_(list), index_(index) {}
    operator std::string() const;
    std::string str() const { return *this; }
    TStringsItem& operator=(const std::string& value);
    TStringsItem& operator=(const TStringsItem& other) { return *this = other.str(); }
    friend bool operator==(const TStringsItem& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const TStringsItem& a, const char* b) { return a.str() == b; }
    friend std::ostream& operator<<(std::ostream& os, const TStringsItem& v);

private:
    TStrings& list_;
    int index_;
};

// What `list.Values("KEY")` answers: reads as the value, assignment sets it.
class TStringsValue {
public:
    TStringsValue(TStrings& list, std::string name) : list_(list), name_(std::move(name)) {}
    operator std::string() const;
    std::string str() const { return *this; }
    TStringsValue& operator=(const std::string& value);
    friend bool operator==(const TStringsValue& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const TStringsValue& a, const char* b) { return a.str() == b; }
    friend std::ostream& operator<<(std::ostream& os, const TStringsValue& v);

private:
    TStrings& list_;
    std::string name_;
};

// The abstract list of lines: descendants keep the lines (TStringList, a memo's
// lines, a combo's items); everything else is built on the primitives.
class TStrings : public TObject {
public:
    TStrings() = default;
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;
    std::string ClassName() const override { return "TStrings"; }

    // Primitives.
    virtual int Count() const = 0;
    virtual std::string Get(int index) const = 0; // raises EStringListError out of range
    virtual void Put(int index, const std::string& s);
    virtual TObject* GetObject(int index) const;
    virtual void PutObject(int index, TObject* obj);
    virtual void Insert(int index, const std::string& s) = 0;
    virtual void InsertObject(int index, const std::string& s, TObject* obj);
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    virtual int Add(const std::string& s);
    virtual int AddObject(const std::string& s, TObject* obj);
    virtual int IndexOf(const std::string& s) const; // case ignored unless CaseSensitive
    virtual void BeginUpdate();
    virtual void EndUpdate();
    bool Updating() const { return updateCount_ > 0; }

    std::string Strings(int index) const { return Get(index); }
    TStringsItem Strings(int index) { return {*this, index}; }
    std::string operator[](int index) const { return Get(index); }
    TStringsItem operator[](int index) { return {*this, index}; }
    TObject* Objects(int index) const { return GetObject(index); }
    void Append(const std::string& s) { Add(s); }
    void AddStrings(const TStrings& other);
    void AddStrings(std::initializer_list<std::string> lines);
    void Assign(const TStrings& other);
    virtual void Exchange(int a, int b);
    virtual void Move(int from, int to); // the line's object travels with it
    int IndexOfObject(const TObject* obj) const;
    bool Equals(const TStrings& other) const;
    std::vector<std::string> ToVector() const;

    // Name=value lines. Names compare as IndexOf does.
    char NameValueSeparator = '=';
    std::string Names(int index) const; // "" when the line has no separator
    std::string ValueFromIndex(int index) const;
    void SetValueFromIndex(int index, const std::string& value);
    int IndexOfName(const std::string& name) const;
    std::string Values(const std::string& name) const;
    TStringsValue Values(const std::string& name) { return {*this, name}; }
    // An empty value removes the line, like the platform.
    void SetValue(const std::string& name, const std::string& value);

    // Text: every line followed by LineBreak. Setting accepts "\r\n", "\n" and "\r".
    std::string LineBreak = "\n";
    virtual std::string Text() const;
    void SetText(const std::string& text);

    // Delimited text: items quoted with QuoteChar when they hold the delimiter,
    // the quote, a blank or a control character; without StrictDelimiter blanks
    // also separate items when reading.
    char Delimiter = ',';
    char QuoteChar = '"';
    bool StrictDelimiter = false;
    std::string DelimitedText() const;
    void SetDelimitedText(const std::string& text);
    std::string CommaText() const; // as DelimitedText with ',' and '"', not strict
    void SetCommaText(const std::string& text);

    bool CaseSensitive = false;

    void LoadFromFile(const std::string& fileName);     // raises EFOpenError; UTF-8, BOM skipped
    void SaveToFile(const std::string& fileName) const; // raises EFCreateError

protected:
    // Compares two lines as the list does (CaseSensitive or not).
    virtual int CompareStrings(const std::string& a, const std::string& b) const;
    // Called when an update ends; TStringList fires OnChange.
    virtual void SetUpdateState(bool updating);
    [[noreturn]] void Error(std::string_view message, int index) const;

private:
    std::string delimitedText(char delimiter, char quote, bool strict) const;
    void setDelimitedText(const std::string& text, char delimiter, char quote, bool strict);
    int updateCount_ = 0;
};

class TStringList : public TStrings {
public:
    TStringList() = default;
    explicit TStringList(std::initializer_list<std::string> lines);
    ~TStringList() override;
    std::string ClassName() const override { return "TStringList"; }

    int Count() const override { return static_cast<int>(items_.size()); }
    int Add(const std::string& s) override { return AddObject(s, nullptr); }
    std::string Get(int index) const override;
    void Put(int index, const std::string& s) override;
    std::string Text() const override;
    // Changes line `index` in place, without copying it (a keystroke at the end of a long line).
    void EditLine(int index, const std::function<void(std::string&)>& edit);
    TObject* GetObject(int index) const override;
    void PutObject(int index, TObject* obj) override;
    // Raises EStringListError on a sorted list.
    void Insert(int index, const std::string& s) override;
    void InsertObject(int index, const std::string& s, TObject* obj) override;
    void Delete(int index) override;
    void Clear() override;
    // On a sorted list: at its place, and as Duplicates says for an equal line
    // (dupIgnore answers the existing index, dupError raises).
    int AddObject(const std::string& s, TObject* obj) override;
    int IndexOf(const std::string& s) const override;
    void Exchange(int a, int b) override;
    void Move(int from, int to) override;

    // Binary search of a sorted list: true and the index when found, else the
    // index where the line would go.
    bool Find(const std::string& s, int& index) const;
    void Sort();
    void CustomSort(const std::function<int(const TStringList&, int, int)>& compare);

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    TDuplicates Duplicates = dupIgnore;
    // When set, the list deletes its objects on Delete, Clear and destruction,
    // and the object that PutObject replaces.
    bool OwnsObjects = false;

    std::function<void(TObject*)> OnChange;
    std::function<void(TObject*)> OnChanging;

protected:
    void SetUpdateState(bool updating) override;

private:
    struct Item {
        std::string text;
        TObject* object = nullptr;
    };
    void changing();
    void changed();
    void insertItem(int index, const std::string& s, TObject* obj);
    void checkIndex(int index) const;
    std::vector<Item> items_;
    bool sorted_ = false;
};

} // namespace rtl
