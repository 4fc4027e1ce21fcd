#pragma once
// Small routines every page of the supply-item form uses: a null number as 0, a query reopened with its
// parameters, a one-statement query, the enabling colours and the focus that a hidden control refuses.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "frame/U_DURNA.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Graphics.h"

namespace item_pages {

inline double Zero(const rtl::Variant& v) {
    return v.IsNull() ? 0 : v.AsFloat();
}

inline std::string Texto(const rtl::Variant& v) {
    return v.IsNull() ? std::string() : v.AsString();
}

inline std::unique_ptr<db::TQuery> Consulta(const std::string& sql) {
    return NewQuery({sql});
}

inline int Inteiro(db::TQuery& q, const char* coluna) {
    return q.IsEmpty() ? 0 : static_cast<int>(q.FieldByName(coluna)->Value().AsFloat(0));
}

// verifica_situacao paints what it closes and opens.
inline void Abre(vcl::TWinControl* c, bool aberto) {
    c->Enabled = aberto;
    c->Color = aberto ? vcl::clWindow : vcl::clInactiveBorder;
}

// The enabling routines of the relief, DIFAL and single-phase edits paint by the resulting state.
inline void Habilita(vcl::TWinControl* c, bool ligado) {
    c->Enabled = ligado;
    c->Color = ligado ? vcl::clWindow : vcl::clMenu;
}

inline void Foca(vcl::TWinControl* c) {
    if (c->CanFocus())
        c->SetFocus();
}

inline bool Monofasica(const std::string& cst) {
    return cst == "002" || cst == "015" || cst == "053" || cst == "061";
}

} // namespace item_pages
