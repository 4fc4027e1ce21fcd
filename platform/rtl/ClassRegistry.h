#pragma once
// Classes found by name at run time: the platform's RegisterClass and GetClass,
// and the published methods of a class found by name (MethodAddress).
//
// A class is described once by a TMetaClass: its name, its parent, how to
// create an instance and its published methods. Registration is explicit:
// a unit offers a function that registers its classes, and the program's
// start-up calls it; nothing registers itself from a static initialiser.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/rtl/Classes.h"

namespace rtl {

class TMetaClass;
using TClass = const TMetaClass*;

// The address of a published method: called on an instance with the method's own arguments.
class TMethodAddress {
    template <class S> struct Bound;
    template <class R, class... A> struct Bound<R(A...)> { using type = std::function<R(TObject&, A...)>; };

public:
    template <class R, class... A>
    explicit TMethodAddress(std::function<R(TObject&, A...)> code) : code_(code) {}

    // Calls the method as the signature Sig; a method of another signature raises
    // EInvalidCast, as no caller can use it.
    template <class Sig, class... Args> decltype(auto) Call(TObject& instance, Args&&... args) const {
        const auto* code = std::any_cast<typename Bound<Sig>::type>(&code_);
        if (!code)
            throwInvalidCast();
        return (*code)(instance, std::forward<Args>(args)...);
    }

private:
    [[noreturn]] static void throwInvalidCast();
    std::any code_;
};

class TMetaClass {
public:
    using TFactory = std::function<std::unique_ptr<TObject>()>;

    TMetaClass(std::string className, TClass parent, TFactory factory)
        : className_(std::move(className)), parent_(parent), factory_(std::move(factory)) {}
    TMetaClass(const TMetaClass&) = delete;
    TMetaClass& operator=(const TMetaClass&) = delete;

    // A class of T created with its default constructor.
    template <class T> static TMetaClass Of(std::string className, TClass parent) {
        return TMetaClass(std::move(className), parent, [] { return std::make_unique<T>(); });
    }

    const std::string& ClassName() const { return className_; }
    TClass ClassParent() const { return parent_; }
    // True for this class and every class derived from it.
    bool InheritsFrom(TClass other) const;
    // A new instance, owned by the caller.
    std::unique_ptr<TObject> Create() const { return factory_(); }

    // Publishes a member function of T (this class or a descendant's base) under a name.
    template <class T, class R, class... A>
    TMetaClass& Publish(const std::string& name, R (T::*method)(A...)) {
        std::function<R(TObject&, A...)> code = [method](TObject& self, A... args) -> R {
            return (static_cast<T&>(self).*method)(std::forward<A>(args)...);
        };
        methods_.insert_or_assign(UpperCase(name), TMethodAddress(std::move(code)));
        return *this;
    }

    // The published method of that name (case ignored) of this class or its ancestors; nullptr when none.
    const TMethodAddress* MethodAddress(const std::string& name) const;

private:
    std::string className_;
    TClass parent_;
    TFactory factory_;
    std::unordered_map<std::string, TMethodAddress> methods_;
};

// Registers a class under its name; registering the same class again does nothing, and
// another class under a taken name raises EComponentError.
void RegisterClass(TClass aClass);
// The registered class of that name, case ignored; nullptr when none.
TClass GetClass(const std::string& className);
// As GetClass, raising EClassNotFound when none.
TClass FindClass(const std::string& className);
void UnRegisterClass(TClass aClass);

class EClassNotFound : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EClassNotFound"; }
};

} // namespace rtl
