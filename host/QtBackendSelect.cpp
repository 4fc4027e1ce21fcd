#include "host/QtBackendSelect.h"

#include <cstdlib>
#include <stdexcept>

#ifdef NOTAS_HAVE_QT
#include "platform/qt/QtUi.h"
#endif

namespace host {

struct UiSelection::Impl {
    UiChoice choice;
#ifdef NOTAS_HAVE_QT
    std::unique_ptr<qtui::TQtSession> session;
#endif
};

UiSelection::UiSelection(int& argc, char** argv, UiChoice choice) : impl_(std::make_unique<Impl>()) {
    impl_->choice = std::move(choice);
    // --dump alone is the module's own text road (NOTAS_UI=dump, set by the host); everything else is Qt's.
    if (impl_->choice.dump && impl_->choice.screenshot.empty() && impl_->choice.screenshotEach.empty())
        return;
#ifdef NOTAS_HAVE_QT
    qtui::TUiOptions o;
    o.Screenshot = impl_->choice.screenshot;
    o.Dump = impl_->choice.dump;
    o.Walk = impl_->choice.walk;
    o.ScreenshotEach = impl_->choice.screenshotEach;
    try {
        impl_->session = std::make_unique<qtui::TQtSession>(argc, argv, o);
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
    // The module reads NOTAS_UI when it loads: "qt" joins the host's Qt application.
    ::setenv("NOTAS_UI", "qt", 1);
#else
    (void)argc;
    (void)argv;
    if (!impl_->choice.screenshot.empty())
        throw std::runtime_error("--screenshot needs the Qt back end (build with NOTAS_BUILD_QT=ON)");
    throw std::runtime_error("without the Qt back end there are no windows: use --dump");
#endif
}

UiSelection::~UiSelection() = default;

int UiSelection::Run() {
#ifdef NOTAS_HAVE_QT
    if (impl_->session)
        return impl_->session->Run();
#endif
    return 0;
}

} // namespace host
