#include "platform/vcl/ButtonRoles.h"

#include <algorithm>
#include <initializer_list>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/StdCtrls.h"

namespace vcl {

namespace {

struct TRole {
    const char* role;
    std::initializer_list<const char*> words; // upper case; a word matches anywhere in the text
};

// First match wins: the page moves before the general words ("Próxima página" is no search).
const TRole kRoles[] = {
    {"first", {"PRIMEIRA", "PRIMEIRO"}},
    {"previous", {"ANTERIOR"}},
    {"next", {"PRÓXIM", "PROXIM", "SEGUINTE"}},
    {"last", {"ÚLTIM", "ULTIM"}},
    {"preview", {"VISUALIZ", "EXIBE", "EXIBIR"}},
    {"print", {"IMPRIM", "IMPRESS", "PRINT"}},
    {"email", {"E-MAIL", "EMAIL"}},
    {"export", {"EXPORT"}},
    {"attach", {"ANEX"}},
    {"clear", {"LIMPA"}},
    {"add", {"NOVO", "NOVA", "INCLU", "ADICION", "CADASTR", "INSER"}},
    {"save", {"GRAVA", "SALVA"}},
    {"delete", {"EXCLU", "APAGA", "REMOV"}},
    {"edit", {"ALTERA", "MODIFICA", "EDITA"}},
    {"refresh", {"ATUALIZ"}},
    {"search", {"PESQUIS", "PSQ", "CONSULT", "FILTR", "LOCALIZ", "BUSCA", "PROCURA"}},
    {"cancel", {"CANCEL"}},
    {"confirm", {"CONFIRM"}},
    {"help", {"AJUDA"}},
    {"exit", {"SAIR", "FECHA"}},
    {"open", {"ARQUIVO", "CAMINHO", "PASTA"}},
};

std::string RoleIn(const std::string& text) {
    if (text.empty())
        return {};
    const std::string upper = rtl::AnsiUpperCase(text);
    for (const TRole& r : kRoles)
        for (const char* w : r.words)
            if (upper.find(w) != std::string::npos)
                return r.role;
    return {};
}

bool IsField(const TControl& c) {
    return dynamic_cast<const TCustomEdit*>(&c) || dynamic_cast<const TCustomComboBox*>(&c) ||
           dynamic_cast<const TDBLookupComboBox*>(&c);
}

// The button sits just right of a field on the same row: the field's lookup button.
bool BesideAField(const TControl& button) {
    const TWinControl* parent = button.Parent();
    if (!parent)
        return false;
    const TRect b = button.BoundsRect();
    for (int i = 0; i < parent->ControlCount(); ++i) {
        const TControl* c = parent->Controls(i);
        if (c == &button || !IsField(*c))
            continue;
        const TRect f = c->BoundsRect();
        const int gap = b.Left - f.Right;
        if (gap >= -2 && gap <= 6 && std::max(b.Top, f.Top) < std::min(b.Bottom, f.Bottom))
            return true;
    }
    return false;
}

} // namespace

bool IsButton(const TControl& c) {
    if (auto* t = dynamic_cast<const TToolButton*>(&c))
        return t->Style() != tbsSeparator && t->Style() != tbsDivider;
    return dynamic_cast<const TButton*>(&c) || dynamic_cast<const TSpeedButton*>(&c);
}

bool HasOwnGlyph(const TControl& button) {
    if (auto* s = dynamic_cast<const TSpeedButton*>(&button))
        return !s->Glyph().empty();
    if (auto* b = dynamic_cast<const TBitBtn*>(&button))
        return !b->Glyph().empty() || b->Kind() != bkCustom;
    if (auto* t = dynamic_cast<const TToolButton*>(&button)) {
        auto* bar = dynamic_cast<const TToolBar*>(t->Parent());
        return t->ImageIndex() >= 0 && bar && !bar->Images().empty();
    }
    return false;
}

std::string ButtonRole(const TControl& button) {
    for (const std::string& text : {button.Caption(), button.Hint(), button.Name()})
        if (std::string role = RoleIn(text); !role.empty())
            return role;
    return {};
}

std::string DrawnGlyph(const TControl& button) {
    if (!IsButton(button) || !button.Caption().empty() || HasOwnGlyph(button))
        return {};
    if (std::string role = ButtonRole(button); !role.empty())
        return role;
    return BesideAField(button) ? "search" : std::string();
}

} // namespace vcl
