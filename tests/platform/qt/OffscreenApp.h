#pragma once
// The one Qt application of a test binary, on Qt's off-screen platform (no display needed).
#include <QApplication>

namespace qttest {

inline QApplication& OffscreenApp() {
    static int argc = 1;
    static char name[] = "notas-test";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
    return *static_cast<QApplication*>(QApplication::instance());
}

} // namespace qttest
