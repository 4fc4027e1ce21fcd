// The platform's tests run no module code: the platform's own start.
#include "platform/startup/PlatformStartUp.h"
#include "tests/support/TestStart.h"

void testsupport::StartTests() {
    startup::StartPlatform();
}
