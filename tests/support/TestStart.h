#pragma once
// What the shared test main starts before the tests run: the platform's start for
// the platform's tests, the module's start-up for the module's (one library each).

namespace testsupport {

void StartTests();

} // namespace testsupport
