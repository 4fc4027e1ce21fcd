#pragma once
// Demonstration incoming notes and everything they refer to: states, cities,
// suppliers, customers, entry categories (some restricted to listed users),
// document models, carriers, rural properties, e-document parameters, NF-e
// rows with their stored XML, correction letters, change history and
// customer returns. The same seed always gives the same notes.
#include <cstdint>

#include "hostdb/Demo.h"

namespace hostdb {

// Book dates of the demo notes run from this day on, over kDemoNotasMeses months.
inline constexpr int kDemoNotasAnoInicial = 2025;
inline constexpr int kDemoNotasMeses = 36;

// The reference data and DemoNotasCount(size) notes; called by FillDemo
// after the companies and users exist.
void FillDemoNotas(db::driver::Connection& conn, const DemoSize& size);
// How many notes FillDemoNotas writes for a size.
int DemoNotasCount(const DemoSize& size);
// Appends `count` more notes over the reference data (benchmarks).
void AddDemoNotas(db::driver::Connection& conn, int count, uint32_t seed);

// The check digit of a 43-digit access key (modulo 11, weights 2..9 from the right).
int DigitoChaveAcesso(const std::string& key43);

} // namespace hostdb
