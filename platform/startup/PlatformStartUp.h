#pragma once
// The start-up of every process that runs our code: an ordered list of layers
// and subsystems, each started once, lowest first, and released in reverse.
// The platform's own layers (the embedded driver, datasets, forms, reports)
// start here; the module adds its subsystems to that list (startup/StartUp.h).
// Nothing starts from a static initialiser.
#include <vector>

namespace startup {

struct TSubsystem {
    const char* Name;
    void (*StartUp)();
    void (*ShutDown)(); // nullptr: nothing to release
};

// The platform's layers as one entry, first of every list.
const TSubsystem& Platform();

// Starts the list in order; what started stops again when one fails. A second
// call, with any list, does nothing until ShutDown.
void Start(const std::vector<TSubsystem>& list);
// Start({Platform()}): the tools and tests that run no module code.
void StartPlatform();
// Releases what started, in reverse order; does nothing when not started.
void ShutDown();
bool Started();

} // namespace startup
