#pragma once
// Demonstration rows of correction letters and number voidings: the showcase note with an authorised NF-e
// (its key, recipient with an invoicing e-mail address and one registered letter), an earlier NF-e number
// voiding of company 1, company 1 as a CT-e carrier, and its NFS-e series.
#include "hostdb/Demo.h"

namespace hostdb {

// Called by FillDemo after the showcase notes.
void FillDemoCartaCorrecao(db::driver::Connection& conn);

inline constexpr const char* kDemoCartaCorrecaoNota = "Nota de demonstração: origem D, NF-e autorizada";
inline constexpr const char* kDemoSerieNFSe = "900";

} // namespace hostdb
