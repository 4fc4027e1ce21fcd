#include "platform/vcl/FormReader.h"

#include <map>
#include <vector>

#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/cxGrid.h"

namespace vcl {

namespace {

namespace Texts {
constexpr const char* kUnknownClass = "unknown class ";
constexpr const char* kUnknownResource = "no form resource ";
constexpr const char* kNoProperty = " has no property ";
constexpr const char* kReadOnly = " is read-only: ";
constexpr const char* kBadValue = "invalid value for ";
constexpr const char* kNoInherited = "inherited component not found: ";
constexpr const char* kWrongRoot = "the resource is for ";
constexpr const char* kNoField = "no component for the member ";
constexpr const char* kWrongClass = " is not a ";
constexpr const char* kUnknownReference = "unknown component ";
constexpr const char* kNoObject = "no object ";
} // namespace Texts

std::map<std::string, TClassEntry>& Classes() {
    static std::map<std::string, TClassEntry> classes;
    return classes;
}

std::map<std::string, const char*>& Resources() {
    static std::map<std::string, const char*> resources;
    return resources;
}

std::string Key(const std::string& name) {
    return rtl::UpperCase(name);
}

std::string Label(const rtl::TComponent& c) {
    return c.Name().empty() ? c.ClassName() : c.Name() + ": " + c.ClassName();
}

struct TDeferred {
    rtl::TComponent* Target;
    const TPropInfo* Info;
    const TResProp* Prop;
};

class TReader {
public:
    TReader(rtl::TComponent& root, const std::string& resource) : root_(root), resource_(resource) {}
    // A reader of copies: made in `owner`, named by `rename` when it is set.
    TReader(rtl::TComponent& owner, const std::string& resource, const TResourceCopy& copy)
        : root_(owner), resource_(resource), copy_(&copy) {}

    void Read(const TResObject& o) {
        if (!rtl::SameText(o.ClassName, root_.ClassName()))
            ResourceError(resource_, o.Line, Texts::kWrongRoot + o.ClassName + ", not " + root_.ClassName());
        if (!o.Name.empty() && o.Name != root_.Name())
            Guard(o.Line, [&] { root_.SetName(UniqueRootName(o.Name)); });
        Fill(root_, o);
        ReadDeferred();
    }

    rtl::TComponent& Copy(rtl::TComponent& parent, const TResObject& o) {
        if (o.Inherited)
            ResourceError(resource_, o.Line, Texts::kNoObject + o.Name);
        rtl::TComponent& c = Child(parent, o);
        Fill(c, o);
        if (auto* control = dynamic_cast<TControl*>(&c)) {
            control->Left = control->Left() + copy_->OffsetLeft;
            control->Top = control->Top() + copy_->OffsetTop;
        }
        ReadDeferred();
        return c;
    }

private:
    void ReadDeferred() {
        for (const TDeferred& d : deferred_)
            Guard(d.Prop->Line, [&] { d.Info->Read(*d.Target, d.Prop->Value, Finder()); });
        deferred_.clear();
    }

    template <class F> void Guard(int line, F&& f) {
        try {
            f();
        } catch (const EFormResourceError& e) {
            if (rtl::Pos(resource_ + ": line ", e.Message) == 1)
                throw;
            ResourceError(resource_, line, e.Message);
        } catch (const rtl::Exception& e) {
            ResourceError(resource_, line, e.Message);
        }
    }

    // A copy made in a panel may name a component of the form that owns the panel.
    TFindComponent Finder() {
        return [this](const std::string& name) -> rtl::TComponent* {
            for (rtl::TComponent* up = &root_; up; up = copy_ ? up->Owner() : nullptr) {
                if (rtl::SameText(name, up->Name()))
                    return up;
                if (rtl::TComponent* c = up->FindComponent(name))
                    return c;
            }
            return nullptr;
        };
    }

    // The bounds come last, as the platform's reader sets them once loading is done: a caption that sizes
    // its label does so before the resource's size.
    static bool IsBounds(const std::string& name) {
        return name == "Left" || name == "Top" || name == "Width" || name == "Height";
    }

    void Fill(rtl::TComponent& c, const TResObject& o) {
        for (const TResProp& p : o.Props)
            if (!IsBounds(p.Name))
                Guard(p.Line, [&] { Apply(c, p); });
        for (const TResProp& p : o.Props)
            if (IsBounds(p.Name))
                Guard(p.Line, [&] { Apply(c, p); });
        for (const TResObject& child : o.Children)
            if (!rtl::SameText(child.ClassName, kResourceTemplateClass))
                Fill(Child(c, child), child);
    }

    rtl::TComponent& Child(rtl::TComponent& parent, const TResObject& o) {
        if (o.Inherited) {
            // A component of the form, or of a nested one that read its own resource (a report's band).
            rtl::TComponent* existing = root_.FindComponent(o.Name);
            for (rtl::TComponent* up = &parent; !existing && up && up != &root_; up = up->Owner())
                existing = up->FindComponent(o.Name);
            if (!existing)
                ResourceError(resource_, o.Line, Texts::kNoInherited + o.Name);
            if (!rtl::SameText(existing->ClassName(), o.ClassName))
                ResourceError(resource_, o.Line, o.Name + Texts::kWrongClass + o.ClassName);
            return *existing;
        }
        const TClassEntry* entry = FindClass(o.ClassName);
        if (!entry)
            ResourceError(resource_, o.Line, Texts::kUnknownClass + o.ClassName);
        rtl::TComponent* c = entry->Create(&root_);
        Guard(o.Line, [&] {
            const std::string name =
                copy_ && copy_->Rename && !o.Name.empty() ? copy_->Rename(o.Name) : o.Name;
            if (!name.empty())
                c->SetName(name);
            if (entry->Adopt)
                entry->Adopt(parent, *c);
            else
                Adopt(parent, *c);
        });
        return *c;
    }

    // Where a nested component goes: a control on its parent, a menu item in its menu, a column in its
    // view, a grid level in its grid.
    static void Adopt(rtl::TComponent& parent, rtl::TComponent& child) {
        if (auto* sheet = dynamic_cast<TTabSheet*>(&child)) {
            if (auto* pages = dynamic_cast<TPageControl*>(&parent)) {
                sheet->Parent = pages;
                sheet->PageControl = pages;
                return;
            }
        }
        if (auto* control = dynamic_cast<TControl*>(&child)) {
            if (auto* w = dynamic_cast<TWinControl*>(&parent))
                control->Parent = w;
        } else if (auto* item = dynamic_cast<TMenuItem*>(&child)) {
            if (auto* menu = dynamic_cast<TMenu*>(&parent))
                menu->Items->Add(item);
            else if (auto* up = dynamic_cast<TMenuItem*>(&parent))
                up->Add(item);
        } else if (auto* column = dynamic_cast<TcxGridColumn*>(&child)) {
            if (auto* view = dynamic_cast<TcxGridTableView*>(&parent))
                column->SetGridView(view);
        } else if (auto* level = dynamic_cast<TcxGridLevel*>(&child)) {
            if (auto* grid = dynamic_cast<TcxGrid*>(&parent))
                level->Grid = grid;
        }
    }

    void Apply(rtl::TComponent& c, const TResProp& p) {
        const TPropInfo* info = FindResourceProperty(c, p.Name);
        if (!info && p.Value.Kind == TResValue::List && p.Name.size() > 8 &&
            rtl::SameText(p.Name.substr(p.Name.size() - 8), ".Strings"))
            info = FindResourceProperty(c, p.Name.substr(0, p.Name.size() - 8));
        if (!info)
            throw EFormResourceError(Label(c) + Texts::kNoProperty + p.Name);
        if (info->Read) {
            deferred_.push_back({&c, info, &p});
            return;
        }
        if (!info->Set)
            throw EFormResourceError(Label(c) + Texts::kReadOnly + p.Name);
        info->Set(c, ToVariant(*info, p));
    }

    static rtl::Variant ToVariant(const TPropInfo& info, const TResProp& p) {
        const TResValue& v = p.Value;
        auto bad = [&]() -> rtl::Variant { throw EFormResourceError(Texts::kBadValue + p.Name); };
        auto ordinal = [&](const std::string& name) {
            for (size_t i = 0; i < info.EnumNames.size(); ++i)
                if (rtl::SameText(std::string(info.EnumNames[i]), name))
                    return static_cast<int>(i);
            throw EFormResourceError(Texts::kBadValue + p.Name + ": " + name);
        };
        switch (info.Kind) {
        case TPropKind::Boolean:
            if (v.Kind == TResValue::Ident && rtl::SameText(v.Text, "True"))
                return rtl::Variant(true);
            if (v.Kind == TResValue::Ident && rtl::SameText(v.Text, "False"))
                return rtl::Variant(false);
            return bad();
        case TPropKind::Integer:
            if (v.Kind == TResValue::Integer)
                return rtl::Variant(v.Int);
            return bad();
        case TPropKind::ShortCut:
            if (v.Kind == TResValue::Integer)
                return rtl::Variant(v.Int);
            if (v.Kind == TResValue::String && (v.Text.empty() || TextToShortCut(v.Text) != scNone))
                return rtl::Variant(static_cast<int>(TextToShortCut(v.Text)));
            return bad();
        case TPropKind::Real:
            if (v.Kind == TResValue::Integer)
                return rtl::Variant(static_cast<double>(v.Int));
            if (v.Kind == TResValue::Real)
                return rtl::Variant(std::stod(v.Text));
            return bad();
        case TPropKind::Text:
            if (v.Kind == TResValue::String)
                return rtl::Variant(v.Text);
            return bad();
        case TPropKind::Color: {
            if (v.Kind == TResValue::Integer)
                return rtl::Variant(static_cast<int>(v.Int));
            TColor color;
            if (v.Kind == TResValue::Ident && IdentToColor(v.Text, color))
                return rtl::Variant(static_cast<int>(color));
            return bad();
        }
        case TPropKind::Enum:
            if (v.Kind == TResValue::Ident)
                return rtl::Variant(ordinal(v.Text));
            return bad();
        case TPropKind::Set: {
            if (v.Kind != TResValue::Set)
                return bad();
            long long bits = 0;
            for (const std::string& name : v.Names)
                bits |= 1LL << ordinal(name);
            return rtl::Variant(bits);
        }
        case TPropKind::Lines: {
            if (v.Kind != TResValue::List)
                return bad();
            std::string text;
            for (const TResValue& line : v.Items) {
                if (line.Kind != TResValue::String)
                    return bad();
                text += line.Text + "\n";
            }
            return rtl::Variant(text);
        }
        default:
            return bad();
        }
    }

    // A second instance of a form under the same owner is named as the platform names it: Name_1, Name_2, …
    std::string UniqueRootName(const std::string& name) const {
        rtl::TComponent* owner = root_.Owner();
        if (!owner)
            return name;
        std::string candidate = name;
        for (int i = 1; owner->FindComponent(candidate) && owner->FindComponent(candidate) != &root_; ++i)
            candidate = name + "_" + std::to_string(i);
        return candidate;
    }

    rtl::TComponent& root_;
    const std::string& resource_;
    const TResourceCopy* copy_ = nullptr;
    std::vector<TDeferred> deferred_;
};

const TResObject* FindObject(const TResObject& o, const std::string& name) {
    for (const TResObject& child : o.Children) {
        if (rtl::SameText(child.Name, name))
            return &child;
        if (const TResObject* found = FindObject(child, name))
            return found;
    }
    return nullptr;
}

void Bind(rtl::TComponent& root, const std::string& resource, std::span<const TResourceField> fields) {
    for (const TResourceField& f : fields) {
        rtl::TComponent* c = root.FindComponent(f.Name());
        if (!c)
            throw EFormResourceError(resource + ": " + Texts::kNoField + f.Name());
        if (!f.Bind(c))
            throw EFormResourceError(resource + ": " + f.Name() + " (" + c->ClassName() + ")" +
                                     Texts::kWrongClass + "member's kind");
    }
}

} // namespace

void RegisterClass(const std::string& className, TComponentFactory create, const TPropTable* properties,
                   TAdoptComponent adopt) {
    Classes().try_emplace(Key(className), TClassEntry{className, create, properties, adopt});
}

const TClassEntry* FindClass(const std::string& className) {
    auto it = Classes().find(Key(className));
    return it == Classes().end() ? nullptr : &it->second;
}

const TPropInfo* FindResourceProperty(const rtl::TComponent& c, const std::string& name) {
    if (auto* v = dynamic_cast<const TVclComponent*>(&c)) {
        if (const TPropInfo* p = v->PublishedProperties().Find(name))
            return p;
    } else if (auto* o = dynamic_cast<const IPublished*>(&c)) {
        if (const TPropInfo* p = o->PublishedProperties().Find(name))
            return p;
    }
    const TClassEntry* entry = FindClass(c.ClassName());
    return entry && entry->Properties ? entry->Properties->Find(name) : nullptr;
}

void RegisterFormResources(std::span<const TFormResourceText> resources) {
    for (const TFormResourceText& r : resources)
        Resources().try_emplace(r.Path, r.Text);
}

const char* FormResourceText(const std::string& path) {
    auto it = Resources().find(path);
    if (it == Resources().end())
        throw EFormResourceError(Texts::kUnknownResource + path);
    return it->second;
}

rtl::TComponent* ResolveReference(const TResValue& value, const TFindComponent& find,
                                  const std::string& prop) {
    if (value.Kind != TResValue::Ident)
        throw EFormResourceError(Texts::kBadValue + prop);
    if (rtl::SameText(value.Text, "nil"))
        return nullptr;
    rtl::TComponent* c = find(value.Text);
    if (!c)
        throw EFormResourceError(Texts::kUnknownReference + value.Text);
    return c;
}

void ReadFormResourceText(rtl::TComponent& root, std::string_view text, const std::string& name,
                          std::span<const TResourceField> fields) {
    const TResObject tree = ParseFormResource(text, name);
    TReader(root, name).Read(tree);
    Bind(root, name, fields);
}

void ReadFormResourceText(rtl::TComponent& root, std::string_view text, const std::string& name,
                          std::initializer_list<TResourceField> fields) {
    ReadFormResourceText(root, text, name, std::span(fields.begin(), fields.size()));
}

void ReadFormResource(rtl::TComponent& root, const std::string& path,
                      std::span<const TResourceField> fields) {
    ReadFormResourceText(root, FormResourceText(path), path, fields);
}

void ReadFormResource(rtl::TComponent& root, const std::string& path,
                      std::initializer_list<TResourceField> fields) {
    ReadFormResource(root, path, std::span(fields.begin(), fields.size()));
}

void BindResourceFields(rtl::TComponent& root, const std::string& path,
                        std::span<const TResourceField> fields) {
    Bind(root, path, fields);
}

void BindResourceFields(rtl::TComponent& root, const std::string& path,
                        std::initializer_list<TResourceField> fields) {
    Bind(root, path, std::span(fields.begin(), fields.size()));
}

rtl::TComponent& CopyResourceObjectText(rtl::TComponent& owner, rtl::TComponent& parent,
                                        std::string_view text, const std::string& resource,
                                        const std::string& name, const TResourceCopy& copy) {
    const TResObject tree = ParseFormResource(text, resource);
    const TResObject* o = FindObject(tree, name);
    if (!o)
        throw EFormResourceError(resource + ": " + Texts::kNoObject + name);
    return TReader(owner, resource, copy).Copy(parent, *o);
}

rtl::TComponent& CopyResourceObject(rtl::TComponent& owner, rtl::TComponent& parent, const std::string& path,
                                    const std::string& name, const TResourceCopy& copy) {
    return CopyResourceObjectText(owner, parent, FormResourceText(path), path, name, copy);
}

void HandlerError(const rtl::TComponent& form, const char* component, const char* problem) {
    throw EFormResourceError(form.ClassName() + ": " + (component ? component : form.Name()) + ": " +
                             problem);
}

} // namespace vcl
