#pragma once
// Form resources: the text form of a form's components, as the platform's form files write it.
//
//   object F_Exemplo: TF_Exemplo          (or `inherited F_Exemplo: TF_Exemplo` in a derived form)
//     Caption = 'Exemplo'#13#10'linha'      strings in single quotes, #nnn for a character
//     Anchors = [akLeft, akTop]             sets
//     Items.Strings = (                     string lists
//       'um'
//       'dois')
//     Columns = <                           collections
//       item
//         FieldName = 'CODIGO'
//       end>
//     object Panel1: TPanel                 nested components (controls nest in their parent)
//     end
//   end
//
// ParseFormResource reads the text into a tree; WriteFormResource writes a tree back in the same syntax.
// Errors name the resource and the line.
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/SysUtils.h"

namespace vcl {

class EFormResourceError : public rtl::Exception {
public:
    using rtl::Exception::Exception;
    const char* ClassName() const override { return "EFormResourceError"; }
};

struct TResItem;

struct TResValue {
    enum TKind { Ident, String, Integer, Real, Set, List, Collection, Binary };
    TKind Kind = Ident;
    std::string Text;                          // Ident, String, Binary (hex digits), Real (as written)
    long long Int = 0;                         // Integer
    std::vector<std::string> Names;            // Set
    std::vector<TResValue> Items;              // List
    std::vector<TResItem> Entries;             // Collection
    bool operator==(const TResValue& o) const; // once TResItem is complete (FormResource.cpp)
};

struct TResProp {
    std::string Name; // may be dotted: Font.Style, Items.Strings
    TResValue Value;
    int Line = 0;
    bool operator==(const TResProp& o) const;
};

struct TResItem {
    std::vector<TResProp> Props;
    int Line = 0;
    bool operator==(const TResItem& o) const;
};

struct TResObject {
    bool Inherited = false;
    std::string Name; // empty for an unnamed component
    std::string ClassName;
    int Line = 0;
    std::vector<TResProp> Props;
    std::vector<TResObject> Children;
    bool operator==(const TResObject& o) const {
        return Inherited == o.Inherited && Name == o.Name && ClassName == o.ClassName && Props == o.Props &&
               Children == o.Children;
    }
};

// `resource` names the text in error messages ("notes/U_NotasEntrada.dfm").
TResObject ParseFormResource(std::string_view text, const std::string& resource);
std::string WriteFormResource(const TResObject& root);

// "notes/U_NotasEntrada.dfm: line 12: message"
[[noreturn]] void ResourceError(const std::string& resource, int line, const std::string& message);

} // namespace vcl
