#pragma once
// Demonstration rows of the loading list and the shipping summary: two product lines, boxes, a weight
// product and pieces, the items of the demo manifest's orders and a second manifest of the same day with
// two orders of two agents, one of them already expedited with its boxes.
#include "platform/db/Driver.h"

namespace hostdb {

// Called by FillDemo after the demo manifest and its stub rows exist.
void FillDemoRomaneioCarregamento(db::driver::Connection& c);

inline constexpr int kRomaneioExpedicaoDemo = 63001;

} // namespace hostdb
