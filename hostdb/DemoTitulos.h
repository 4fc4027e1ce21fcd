#pragma once
// Demonstration payable titles and what they rest on: species and the users they are granted to, banks,
// per-company financial parameters, employees behind the users, currency rates, occurrences, contracts,
// enrolments and sales orders. Titles of every origin, state, currency, approval state, granted and
// ungranted species and creating user. The same seed always gives the same titles.
#include <cstdint>

#include "hostdb/Demo.h"

namespace hostdb {

// The reference data and DemoTitulosCount(size) titles; called by FillDemo after the notes exist.
void FillDemoTitulos(db::driver::Connection& conn, const DemoSize& size);
// How many titles FillDemoTitulos writes for a size (as many as notes).
int DemoTitulosCount(const DemoSize& size);
// Appends `count` more titles over the reference data (benchmarks).
void AddDemoTitulos(db::driver::Connection& conn, int count, uint32_t seed);

// The species the demo grants to nobody but DURNA.
inline constexpr const char* kEspecieRestrita = "REC";

} // namespace hostdb
