#pragma once
// The statements of the second filter dialog.

namespace FiltroGlobal2SQL {

// An empty in-memory criteria query (connector, field, operator and two values).
extern const char* const kCriterioFiltro;

} // namespace FiltroGlobal2SQL
