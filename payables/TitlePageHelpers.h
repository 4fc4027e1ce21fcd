#pragma once
// Small steps the title form's sub-record pages (costs, occurrences, attachments) and the list's receipts
// share: a short query on "Data_Base" bound by name, reopening a query with its parameters, and reading
// values as the pages test them.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "frame/U_DURNA.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Controls.h"

namespace TitlePages {

using Parametros = std::initializer_list<std::pair<const char*, rtl::Variant>>;

// Open, with the parameters the statement names (others are ignored).
inline std::unique_ptr<db::TQuery> Le(const std::string& sql, Parametros p = {}) {
    auto q = NewQuery({sql});
    for (const auto& [nome, valor] : p)
        if (db::TParam* param = q->Params().FindParam(nome))
            param->SetValue(valor);
    q->Open();
    return q;
}

inline void Executa(const std::string& sql, Parametros p) {
    auto q = NewQuery({sql});
    for (const auto& [nome, valor] : p)
        if (db::TParam* param = q->Params().FindParam(nome))
            param->SetValue(valor);
    q->ExecSQL();
}

inline void Reabre(db::TQuery* q, Parametros p) {
    q->Close();
    for (const auto& [nome, valor] : p)
        q->ParamByName(nome).SetValue(valor);
    q->Open();
}

inline std::string TextoDe(const rtl::Variant& v) {
    return v.IsNull() ? std::string() : v.AsString();
}

inline void Foca(vcl::TWinControl* c) {
    if (c && c->CanFocus())
        c->SetFocus();
}

} // namespace TitlePages
