#pragma once
// Demonstration rows of received documents imported from the tax authority's distribution service: one
// closed NF-e per company (1: the server manager's, 2: the in-process one), copied from a closed note of
// the company, marked as imported, with the XML the service handed over.
#include "hostdb/Demo.h"

namespace hostdb {

// Called by FillDemo after the other notes; the mark is not the showcase notes' prefix, as these carry no
// items.
void FillDemoDocumentoImportado(db::driver::Connection& conn);

// The notes it adds: one per company.
inline constexpr int kDemoDocumentosImportados = 2;
inline constexpr const char* kDemoDocumentoImportado =
    "Importada da SEFAZ pela distribuição de DF-e (demonstração)";

} // namespace hostdb
