#pragma once
// Demonstration data of the note form: page flags of the entry categories and categories for every kind
// of page, tax situations, tax kinds and rows, freight modalities, sales and materials parameters, ledger
// accounts and commitments, a Paraguayan company, and one note of each origin and page kind with items of
// its kind, all booked on kDemoDetalheLivro.
#include <string>
#include <vector>

#include "platform/db/Driver.h"

namespace hostdb {

// The book date of the showcase notes ("dd/mm/yyyy").
inline constexpr const char* kDemoDetalheLivro = "10/03/2026";

struct DemoNotaVitrine {
    long long sequencial;
    std::string descricao; // "origem M", "devolução", ...
};

// Writes the data after FillDemoNotas; answers the showcase notes.
std::vector<DemoNotaVitrine> FillDemoNotaDetalhe(db::driver::Connection& conn);
// The showcase notes of a demo database, by their observation mark.
std::vector<DemoNotaVitrine> DemoNotasVitrine(db::driver::Connection& conn);

} // namespace hostdb
