#pragma once
// Small writers the demo fills share: a number with leading zeros, and a row from its named values.
#include <map>
#include <string>

#include "platform/db/Driver.h"
#include "platform/rtl/Variant.h"

namespace hostdb::demo {

inline std::string Zeros(long long v, size_t n) {
    std::string s = std::to_string(v);
    return std::string(n > s.size() ? n - s.size() : 0, '0') + s;
}

// INSERT INTO tabela of the named values, each bound under its column's name.
inline void InsereLinha(db::driver::Connection& c, const std::string& tabela,
                        const std::map<std::string, rtl::Variant>& valores) {
    std::string colunas, params;
    for (const auto& [nome, valor] : valores) {
        colunas += (colunas.empty() ? "" : ", ") + nome;
        params += (params.empty() ? ":" : ", :") + nome;
    }
    c.Execute("INSERT INTO " + tabela + " (" + colunas + ") VALUES (" + params + ")", valores);
}

} // namespace hostdb::demo
