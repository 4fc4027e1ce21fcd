#pragma once
// Published properties: observable values that notify their component when they change, and the one
// table per component kind (name, kind, getter, setter, default) that change notification, the back
// ends and the text dump read.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/rtl/Classes.h"
#include "platform/rtl/Variant.h"

namespace vcl {

// A set of a small enumeration, as the platform's `set of`: `TShiftState{ssCtrl}`, `s.Contains(ssCtrl)`.
template <class E> class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> items) {
        for (E e : items)
            bits_ |= Bit(e);
    }
    static TSet FromBits(uint32_t bits) {
        TSet s;
        s.bits_ = bits;
        return s;
    }
    bool Contains(E e) const { return (bits_ & Bit(e)) != 0; }
    TSet& Include(E e) {
        bits_ |= Bit(e);
        return *this;
    }
    TSet& Exclude(E e) {
        bits_ &= ~Bit(e);
        return *this;
    }
    bool Empty() const { return bits_ == 0; }
    uint32_t Bits() const { return bits_; }
    TSet operator+(TSet o) const { return FromBits(bits_ | o.bits_); }
    TSet operator-(TSet o) const { return FromBits(bits_ & ~o.bits_); }
    TSet operator*(TSet o) const { return FromBits(bits_ & o.bits_); }
    bool operator==(const TSet&) const = default;

private:
    static constexpr uint32_t Bit(E e) { return 1u << static_cast<unsigned>(e); }
    uint32_t bits_ = 0;
};

// What a property notifies when it changes.
class TPropertyHost {
public:
    virtual void PropertyChanged(const char* name) = 0;

protected:
    ~TPropertyHost() = default;
};

// An observable value. Reading converts to the value (or call it: `Edit1->Text()`); assigning stores it and
// notifies the host when it differs. A kind may install a setter that checks or acts before storing.
template <class T> class Property {
public:
    Property(TPropertyHost* host, const char* name, T init = T{})
        : host_(host), name_(name), value_(std::move(init)) {}
    Property(const Property&) = delete;

    Property& operator=(const T& v) {
        Set(v);
        return *this;
    }
    Property& operator=(const Property& o) {
        Set(o.value_);
        return *this;
    }
    template <class U>
    requires(std::is_convertible_v<U, T> && !std::is_same_v<std::decay_t<U>, T> &&
             !std::is_same_v<std::decay_t<U>, Property>) Property&
    operator=(U&& v) {
        Set(T(std::forward<U>(v)));
        return *this;
    }

    operator const T&() const { return value_; }
    const T& operator()() const { return value_; }
    const T& get() const { return value_; }
    template <class U = T>
    requires std::is_pointer_v<U> U operator->() const { return value_; }

    void Set(const T& v) {
        if (setter_)
            setter_(v);
        else
            Store(v);
    }
    // Stores without running the setter; notifies when the value changed.
    void Store(const T& v) {
        if (value_ == v)
            return;
        value_ = v;
        host_->PropertyChanged(name_);
    }
    // Changes the value in place and notifies, without copying or comparing the whole value (a keystroke
    // at the end of a long text); a property with a setter takes the changed copy through it.
    template <class F> void Edit(F&& edit) {
        if (setter_) {
            T v = value_;
            edit(v);
            setter_(v);
            return;
        }
        edit(value_);
        host_->PropertyChanged(name_);
    }
    void SetSetter(std::function<void(const T&)> setter) { setter_ = std::move(setter); }
    const char* Name() const { return name_; }

    friend bool operator==(const Property& a, const T& b) { return a.value_ == b; }
    friend bool operator!=(const Property& a, const T& b) { return !(a.value_ == b); }

private:
    TPropertyHost* host_;
    const char* name_;
    T value_;
    std::function<void(const T&)> setter_;
};

inline std::string operator+(const std::string& a, const Property<std::string>& b) {
    return a + b.get();
}
inline std::string operator+(const char* a, const Property<std::string>& b) {
    return a + b.get();
}
inline std::string operator+(const Property<std::string>& a, const std::string& b) {
    return a.get() + b;
}
inline std::string operator+(const Property<std::string>& a, const char* b) {
    return a.get() + b;
}

class TVclComponent;
struct TResValue;
// Finds a component of the form being read by name (nullptr when there is none).
using TFindComponent = std::function<rtl::TComponent*(const std::string& name)>;

enum class TPropKind {
    Boolean,
    Integer,
    Real,
    Text,
    Color,
    Enum,
    Set,
    Lines,
    Component,
    ShortCut,
    Collection
};

struct TPropInfo {
    std::string Name;
    TPropKind Kind = TPropKind::Text;
    std::function<rtl::Variant(const rtl::TComponent&)> Get;
    std::function<void(rtl::TComponent&, const rtl::Variant&)> Set; // empty: read-only
    rtl::Variant Default;
    std::span<const std::string_view> EnumNames; // for Enum and Set kinds, by ordinal (constant data)
    std::function<std::string(const rtl::TComponent&)> Text; // how the dump writes it (optional)
    // How a form resource sets a value that is no Variant: a component named in the resource, a
    // collection. Runs once every component of the resource exists.
    std::function<void(rtl::TComponent&, const TResValue&, const TFindComponent&)> Read;
};

namespace detail {
inline rtl::Variant ToVariant(bool v) {
    return rtl::Variant(v);
}
inline rtl::Variant ToVariant(int v) {
    return rtl::Variant(v);
}
inline rtl::Variant ToVariant(double v) {
    return rtl::Variant(v);
}
inline rtl::Variant ToVariant(const std::string& v) {
    return rtl::Variant(v);
}
template <class E>
requires std::is_enum_v<E> rtl::Variant ToVariant(E v) {
    return rtl::Variant(static_cast<int>(v));
}
template <class E> rtl::Variant ToVariant(const TSet<E>& v) {
    return rtl::Variant(static_cast<long long>(v.Bits()));
}

template <class T> struct FromVariant;
template <> struct FromVariant<bool> {
    static bool Get(const rtl::Variant& v) { return v.AsBoolean(); }
};
template <> struct FromVariant<int> {
    static int Get(const rtl::Variant& v) { return static_cast<int>(v.AsInteger()); }
};
template <> struct FromVariant<double> {
    static double Get(const rtl::Variant& v) { return v.AsFloat(); }
};
template <> struct FromVariant<std::string> {
    static std::string Get(const rtl::Variant& v) { return v.AsString(); }
};
template <class E>
requires std::is_enum_v<E>
struct FromVariant<E> {
    static E Get(const rtl::Variant& v) { return static_cast<E>(v.AsInteger()); }
};
template <class E> struct FromVariant<TSet<E>> {
    static TSet<E> Get(const rtl::Variant& v) {
        return TSet<E>::FromBits(static_cast<uint32_t>(v.AsInteger()));
    }
};
} // namespace detail

// The published properties of one component kind; a kind's table starts with its base kind's.
class TPropTable {
public:
    explicit TPropTable(const TPropTable* base = nullptr) : base_(base) {}

    // A property held in a Property<T> member of kind C.
    template <class C, class T>
    TPropTable& Add(const char* name, Property<T> C::*member, TPropKind kind, rtl::Variant def = {},
                    std::span<const std::string_view> enumNames = {}) {
        TPropInfo p;
        p.Name = name;
        p.Kind = kind;
        p.Get = [member](const rtl::TComponent& c) {
            return detail::ToVariant((dynamic_cast<const C&>(c).*member).get());
        };
        p.Set = [member](rtl::TComponent& c, const rtl::Variant& v) {
            (dynamic_cast<C&>(c).*member).Set(detail::FromVariant<T>::Get(v));
        };
        p.Default = std::move(def);
        p.EnumNames = enumNames;
        props_.push_back(std::move(p));
        return *this;
    }
    TPropTable& Add(TPropInfo info) {
        props_.push_back(std::move(info));
        return *this;
    }

    // Case-insensitive, like the platform's names; nullptr when the kind has no such property.
    const TPropInfo* Find(std::string_view name) const;
    // Base kind's properties first, each name once (a kind may re-register a base property).
    std::vector<const TPropInfo*> All() const;

private:
    const TPropTable* base_;
    std::vector<TPropInfo> props_;
};

// A component that publishes its properties without being a control (report bands and items): a form
// resource sets them through its table as it does a control's.
class IPublished {
public:
    virtual const TPropTable& PublishedProperties() const = 0;

protected:
    ~IPublished() = default;
};

} // namespace vcl
