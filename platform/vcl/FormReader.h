#pragma once
// Reading a form resource into a form: the class registry (class name → factory), the store of the
// resources compiled into the library, and the reader that creates the components, sets their published
// properties through the property tables and binds the form's members by name.
//
//   TF_Exemplo::TF_Exemplo(TComponent* AOwner) : TF_Base(AOwner) {
//       vcl::ReadFormResource(*this, "frame/U_Exemplo.dfm", TF_Exemplo_Components::Fields());
//       vcl::BindHandlers(*this, {{"B_OK", &vcl::TSpeedButton::OnClick, &TF_Exemplo::B_OKClick}});
//   }
//
// A derived form's resource starts with `inherited`: its base constructor read the base's resource
// already, so `inherited X: TClass` names a component that exists and changes some of its properties, and
// `object` adds new ones.
#include <functional>
#include <initializer_list>
#include <span>
#include <string>

#include "platform/rtl/Classes.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Properties.h"

namespace vcl {

// ---- class registry

using TComponentFactory = rtl::TComponent* (*)(rtl::TComponent* owner);
// Puts a component the resource nests in `parent` there (a band in its report, an item on its band).
using TAdoptComponent = void (*)(rtl::TComponent& parent, rtl::TComponent& child);

struct TClassEntry {
    std::string ClassName;
    TComponentFactory Create = nullptr;
    // Properties a resource may set beyond what the kind's instances publish (all of them for the
    // dataset layer's components, which have no table of their own); may be null.
    const TPropTable* Properties = nullptr;
    // How a nested component of this class joins its parent; null: as this layer's components do.
    TAdoptComponent Adopt = nullptr;
};

// Adds a class; registering the same name again keeps the first entry.
void RegisterClass(const std::string& className, TComponentFactory create, const TPropTable* properties,
                   TAdoptComponent adopt = nullptr);
template <class T>
void RegisterClass(const char* className, const TPropTable* properties = nullptr,
                   TAdoptComponent adopt = nullptr) {
    RegisterClass(
        className, [](rtl::TComponent* owner) -> rtl::TComponent* { return rtl::NewOwned<T>(owner); },
        properties, adopt);
}
// Case ignored; nullptr for an unknown class.
const TClassEntry* FindClass(const std::string& className);
// A property a resource may set on the component: its published one, else its class's extra one.
const TPropInfo* FindResourceProperty(const rtl::TComponent& c, const std::string& name);

// This layer's classes (controls, menus, grids, dialogs, and the dataset layer's components). Idempotent.
void RegisterVclClasses();

// ---- resources compiled into a library

struct TFormResourceText {
    const char* Path; // "notes/U_NotasEntrada.dfm"
    const char* Text;
};
// Adds a library's resources (constant data generated from its .dfm files). Idempotent.
void RegisterFormResources(std::span<const TFormResourceText> resources);
// The text of a resource; raises EFormResourceError for an unknown path.
const char* FormResourceText(const std::string& path);

// ---- the reader

// A form member bound to the component of that name once the resource is read.
class TResourceField {
public:
    template <class T>
    TResourceField(const char* name, T*& member)
        : name_(name), bind_([&member](rtl::TComponent* c) {
              T* t = dynamic_cast<T*>(c);
              if (t)
                  member = t;
              return t != nullptr;
          }) {}
    const char* Name() const { return name_; }
    bool Bind(rtl::TComponent* c) const { return bind_(c); }

private:
    const char* name_;
    std::function<bool(rtl::TComponent*)> bind_;
};

// Reads the registered resource `path` into `root` and binds `fields` (a form passes its resource's
// generated `Fields()`).
void ReadFormResource(rtl::TComponent& root, const std::string& path, std::span<const TResourceField> fields);
void ReadFormResource(rtl::TComponent& root, const std::string& path,
                      std::initializer_list<TResourceField> fields = {});
// The same from a text (tests, the fuzz target); `name` stands for the resource in errors.
void ReadFormResourceText(rtl::TComponent& root, std::string_view text, const std::string& name,
                          std::span<const TResourceField> fields);
void ReadFormResourceText(rtl::TComponent& root, std::string_view text, const std::string& name,
                          std::initializer_list<TResourceField> fields = {});
// Binds members to components that exist already (a base form's, for a mix-in that declares them).
void BindResourceFields(rtl::TComponent& root, const std::string& path,
                        std::span<const TResourceField> fields);
void BindResourceFields(rtl::TComponent& root, const std::string& path,
                        std::initializer_list<TResourceField> fields);

// ---- copies of a resource's templates
//
// Controls that code places at run time, one set per row of data, are still described by the resource: an
// object of class TResourceTemplate holds them as a template. The reader leaves a template out of the form
// (no component, no member); CopyResourceObject creates a copy of one object of the resource and of what it
// nests, under new names.

inline constexpr const char* kResourceTemplateClass = "TResourceTemplate";

struct TResourceCopy {
    // The name of the copy of each copied object, from its name in the resource; unset keeps the name.
    std::function<std::string(const std::string&)> Rename;
    // Added to the copied object's own Left and Top (what it nests keeps its place inside it).
    int OffsetLeft = 0;
    int OffsetTop = 0;
};

// Copies the object `name` of the registered resource `path` into `owner`, on `parent`; raises
// EFormResourceError naming the resource when the object is not there or its copy cannot be made.
rtl::TComponent& CopyResourceObject(rtl::TComponent& owner, rtl::TComponent& parent, const std::string& path,
                                    const std::string& name, const TResourceCopy& copy = {});
// The same from a text (tests); `resource` stands for it in errors.
rtl::TComponent& CopyResourceObjectText(rtl::TComponent& owner, rtl::TComponent& parent,
                                        std::string_view text, const std::string& resource,
                                        const std::string& name, const TResourceCopy& copy = {});
// The copy as its kind; raises when the resource's object is of another.
template <class T>
T& CopyResourceObjectAs(rtl::TComponent& owner, rtl::TComponent& parent, const std::string& path,
                        const std::string& name, const TResourceCopy& copy = {}) {
    rtl::TComponent& c = CopyResourceObject(owner, parent, path, name, copy);
    T* t = dynamic_cast<T*>(&c);
    if (!t) {
        const std::string kind = c.ClassName();
        delete &c; // a copy of the wrong kind is no part of the form
        throw EFormResourceError(path + ": " + name + " (" + kind + ") is not of the kind asked");
    }
    return *t;
}

// ---- a form's handlers

// Raises EFormResourceError naming the form and the component.
[[noreturn]] void HandlerError(const rtl::TComponent& form, const char* component, const char* problem);

// One line of a form's handler table: a component by name, one of its events and the form's method,
//   {"B_Grava", &vcl::TSpeedButton::OnClick, &TF_X::B_GravaClick}
// or an event of the form itself, {&TF_X::OnCreate, &TF_X::FormCreate}.
template <class F> class THandler {
public:
    template <class C, class E, class M>
    THandler(const char* component, E C::*event, M method)
        : component_(component), bind_([event, method](F& form, rtl::TComponent* c) {
              C* target = dynamic_cast<C*>(c);
              if (target)
                  target->*event = std::bind_front(method, &form);
              return target != nullptr;
          }) {}
    template <class C, class E, class M>
    THandler(E C::*event, M method)
        : bind_([event, method](F& form, rtl::TComponent*) {
              static_cast<C&>(form).*event = std::bind_front(method, &form);
              return true;
          }) {}

    void Bind(F& form) const {
        rtl::TComponent* c = &form;
        if (component_) {
            c = form.FindComponent(component_);
            if (!c)
                HandlerError(form, component_, "no such component for the handler");
        }
        if (!bind_(form, c))
            HandlerError(form, component_, "the component has no such event");
    }

private:
    const char* component_ = nullptr;
    std::function<bool(F&, rtl::TComponent*)> bind_;
};

// Binds a form's handler table once its resource is read; an unknown component fails here.
template <class F> void BindHandlers(F& form, std::initializer_list<THandler<F>> handlers) {
    for (const THandler<F>& h : handlers)
        h.Bind(form);
}

// ---- property helpers for the tables

// Reads an Ident value of a reference: the name of a component of the form, or nil.
rtl::TComponent* ResolveReference(const TResValue& value, const TFindComponent& find,
                                  const std::string& prop);
// The component a reference names, of kind T (nullptr for nil); raises when it is of another kind.
template <class T>
T* ResolveReferenceAs(const TResValue& value, const TFindComponent& find, const std::string& prop) {
    rtl::TComponent* target = ResolveReference(value, find, prop);
    T* typed = dynamic_cast<T*>(target);
    if (target && !typed)
        throw EFormResourceError(prop + ": " + target->Name() + " is a " + target->ClassName());
    return typed;
}

// How a resource sets a reference held by a setter of kind C.
template <class C, class T> auto ReferenceReader(std::function<void(C&, T*)> set, const char* name) {
    return
        [set, prop = std::string(name)](rtl::TComponent& c, const TResValue& v, const TFindComponent& find) {
            set(dynamic_cast<C&>(c), ResolveReferenceAs<T>(v, find, prop));
        };
}
// The same for a reference held in a Property<T*> member.
template <class C, class T> auto ReferenceReader(Property<T*> C::*member, const char* name) {
    return ReferenceReader<C, T>([member](C& c, T* v) { (c.*member) = v; }, name);
}

// A published reference through a getter and a setter, for kinds whose reference is no Property.
template <class C, class T>
TPropInfo ReferenceProp(const char* name, std::function<const rtl::TComponent*(const C&)> get,
                        std::function<void(C&, T*)> set) {
    TPropInfo p;
    p.Name = name;
    p.Kind = TPropKind::Component;
    p.Get = [get](const rtl::TComponent& c) {
        const rtl::TComponent* v = get(dynamic_cast<const C&>(c));
        return v ? rtl::Variant(v->Name()) : rtl::Variant();
    };
    p.Read = ReferenceReader<C, T>(std::move(set), name);
    return p;
}

} // namespace vcl
