#pragma once
// The companies' own NF-e of the demonstration as the NF-e builder reads them: the issuer's state and
// town codes, the recipient's entity with its address, the nature of the operation, the totals and the
// items (split from the note's values), so that a lot of any of them is a whole document.
#include "hostdb/Demo.h"

namespace hostdb {

// Called by FillDemo once the notes, their NF-e and the load list exist; fills only the NF-e without items.
void FillDemoNFeProprias(db::driver::Connection& conn);

} // namespace hostdb
