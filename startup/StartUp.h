#pragma once
// The start-up of the module and of every process that runs its code (the
// host, the tools, the tests): each layer and subsystem once, lowest first,
// in one list. Nothing starts from a static initialiser.
#include <string>
#include <vector>

namespace startup {

struct TSubsystem {
    const char* Name;
    void (*StartUp)();
    void (*ShutDown)(); // nullptr: nothing to release
};

// The ordered list, lowest layer first.
const std::vector<TSubsystem>& Subsystems();

// Starts every subsystem in order; a second call does nothing.
void StartUp();
// Releases them in reverse order; does nothing when not started.
void ShutDown();
bool Started();

} // namespace startup
