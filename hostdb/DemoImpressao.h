#pragma once
// Demonstration of the managers' printing: the load list's recipient receives the customer expedition
// file in the ";" layout (one layout of each kind exists), with the auto text of its e-mail, and the load
// list's notes carry items; order category 95 prints its pre-printed notes through the demo template.
#include "hostdb/Demo.h"

namespace hostdb {

// The demo's note template for the pre-printed form (18 × 18 cm): the note's number, date, addressee and
// total, one line per item.
extern const char* const kModeloNotaDemo;

// Called by FillDemo after the load list of the e-document manager exists.
void FillDemoImpressao(db::driver::Connection& conn);

} // namespace hostdb
