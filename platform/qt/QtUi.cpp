#include "platform/qt/QtUi.h"

#include <QApplication>
#include <QStringList>
#include <QStyleFactory>
#include <QWidget>
#include <cerrno>
#include <cstdlib>
#include <iostream>

#include "platform/qt/Convert.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/ReportCanvas.h"
#include "platform/qt/Texts.h"
#include "platform/rtl/SysUtils.h"

namespace qtui {

namespace {
void SetUpLooks(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
    app.setFont(ToQFont("Tahoma", 8, {}));
    app.setQuitOnLastWindowClosed(false);
}

bool AnyWindowShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return true;
    return false;
}

} // namespace

bool DisplayAvailable() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}

struct TQtSession::Impl {
    TUiOptions options;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<TQtBackend> backend;
};

TQtSession::TQtSession(int& argc, char** argv, TUiOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    if (impl_->options.Capturing())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else if (!DisplayAvailable() && qgetenv("QT_QPA_PLATFORM") != "offscreen")
        throw rtl::Exception(texts::kNoDisplay);
    impl_->app = std::make_unique<QApplication>(argc, argv);
    SetUpLooks(*impl_->app);
    impl_->app->setProperty(texts::kCapturePngProperty, Q(impl_->options.Screenshot));
    impl_->app->setProperty(texts::kCaptureDumpProperty, impl_->options.Dump);
    QStringList walk;
    for (const std::string& line : impl_->options.Walk)
        walk << Q(line);
    impl_->app->setProperty(texts::kCaptureWalkProperty, walk);
    impl_->app->setProperty(texts::kCaptureEachProperty, Q(impl_->options.ScreenshotEach));
    TQtOptions o;
    o.CapturePng = impl_->options.Screenshot;
    o.CaptureDump = impl_->options.Dump;
    o.CaptureWalk = impl_->options.Walk;
    o.CaptureEach = impl_->options.ScreenshotEach;
    o.Interactive = !impl_->options.Capturing();
    impl_->backend = std::make_unique<TQtBackend>(o);
    InstallReportHandler();
}

TQtSession::~TQtSession() {
    impl_->backend.reset();
    impl_->app.reset();
}

const TUiOptions& TQtSession::Options() const {
    return impl_->options;
}

int TQtSession::Run() {
    QApplication& app = *impl_->app;
    auto captured = [&] { return app.property(texts::kCapturedProperty).toBool(); };
    if (impl_->options.Capturing()) {
        if (!captured()) {
            if (!AnyWindowShown()) {
                std::cerr << program_invocation_short_name << ": " << texts::kNothingToCapture << '\n';
                return 1;
            }
            app.setProperty(texts::kMainLoopProperty, true);
            app.exec();
            app.setProperty(texts::kMainLoopProperty, false);
        }
        return captured() ? app.property(texts::kCaptureStatusProperty).toInt() : 1;
    }
    if (!AnyWindowShown())
        return 0;
    app.setProperty(texts::kMainLoopProperty, true);
    const int rc = app.exec();
    app.setProperty(texts::kMainLoopProperty, false);
    return rc;
}

std::unique_ptr<vcl::TBackend> NewHostedBackend(std::function<std::string(const std::string&)> redact) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    TQtOptions o;
    o.CapturePng = S(app->property(texts::kCapturePngProperty).toString());
    o.CaptureDump = app->property(texts::kCaptureDumpProperty).toBool();
    for (const QString& line : app->property(texts::kCaptureWalkProperty).toStringList())
        o.CaptureWalk.push_back(S(line));
    o.CaptureEach = S(app->property(texts::kCaptureEachProperty).toString());
    o.Interactive = o.CapturePng.empty() && !o.CaptureDump && o.CaptureEach.empty();
    o.Redact = std::move(redact);
    auto backend = std::make_unique<TQtBackend>(o);
    InstallReportHandler();
    return backend;
}

} // namespace qtui
