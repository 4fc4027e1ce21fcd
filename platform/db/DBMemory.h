#pragma once
// The memory the data layer keeps between results.

namespace db {

// Hands back the row memory kept for the next results: after a large result in a long-lived program, or
// before measuring what a result costs from nothing.
void ReleaseKeptRowMemory();

} // namespace db
