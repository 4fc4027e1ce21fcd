// The module's tests: the same start-up as the module's.
#include "startup/StartUp.h"
#include "tests/support/TestStart.h"

void testsupport::StartTests() {
    startup::StartUp();
}
