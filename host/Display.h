#pragma once
// Whether the windows of the module have a display to go to, found out before Qt is started: Qt
// aborts the whole process when it cannot reach the display it was told to use.
#include <string>

namespace host {

// Empty when a display answers (or Qt is told to draw off screen); otherwise why there is none.
std::string DisplayProblem();

} // namespace host
