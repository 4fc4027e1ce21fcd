#pragma once
// Starting the Qt back end, for the host program and for the module it loads. This header names no Qt
// type, so callers outside platform/qt need no Qt headers.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Backend.h"

namespace qtui {

struct TUiOptions {
    // Not empty: the first window is rendered off screen to this PNG file, then the session ends.
    std::string Screenshot;
    // The first window is written as a text dump to standard output, then the session ends.
    bool Dump = false;
    // The tester's walk (vcl::TWalk lines) run on the first window before it is captured.
    std::vector<std::string> Walk;
    // Not empty: a folder that gets one PNG per window shown, in order.
    std::string ScreenshotEach;
    bool Capturing() const { return !Screenshot.empty() || Dump || !ScreenshotEach.empty(); }
};

// Whether a display is there to show windows on (X11 or Wayland).
bool DisplayAvailable();

// The process's Qt application and this image's Qt back end. Off screen when capturing; without a
// display and without a capture it raises rtl::Exception, naming --screenshot and --dump.
class TQtSession {
public:
    TQtSession(int& argc, char** argv, TUiOptions options);
    ~TQtSession();
    TQtSession(const TQtSession&) = delete;
    TQtSession& operator=(const TQtSession&) = delete;

    const TUiOptions& Options() const;
    // Once the module has opened its window: a capture ends when it ran (0 when it succeeded, 1 when not);
    // otherwise the windows run until the last one closes. Answers the exit status.
    int Run();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The module is a second image of the model inside the host's process: it needs a back end of its own over
// the host's Qt application, with the host's capture settings (installed while it lives, the report
// layer's printer included). nullptr when the process has no Qt application.
// `redact` hides secrets in what is written off screen (messages and dumps).
std::unique_ptr<vcl::TBackend> NewHostedBackend(std::function<std::string(const std::string&)> redact = {});

} // namespace qtui
