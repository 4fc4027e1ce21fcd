#pragma once
// The start-up of the module and of every process that runs its code (the
// host, the tests of the module): the platform, then each subsystem once,
// lowest first, in one list.
#include <vector>

#include "platform/startup/PlatformStartUp.h"

namespace startup {

// The ordered list, the platform first.
const std::vector<TSubsystem>& Subsystems();

// Start(Subsystems()); a second call does nothing.
void StartUp();

} // namespace startup
