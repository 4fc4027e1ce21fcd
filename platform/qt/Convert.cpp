#include "platform/qt/Convert.h"

#include <QDate>
#include <cmath>

#include "platform/rtl/SysUtils.h"

namespace qtui {

QColor ToQColor(vcl::TColor c) {
    const uint32_t rgb = vcl::ColorToRGB(c);
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Matches on parts of the upper-cased name, and the order of the tests decides. "MS Sans Serif"
// contains SERIF but also SANS, so it skips the serif branch and ends as DejaVu Sans, like a name
// that matches nothing.
QString FamilyFor(const std::string& name) {
    const std::string n = rtl::AnsiUpperCase(name);
    if (n.find("COURIER") != std::string::npos || n.find("MONO") != std::string::npos ||
        n.find("CONSOL") != std::string::npos || n.find("LUCIDA CONSOLE") != std::string::npos)
        return QStringLiteral("DejaVu Sans Mono");
    if (n.find("TIMES") != std::string::npos ||
        (n.find("SERIF") != std::string::npos && n.find("SANS") == std::string::npos) ||
        n.find("GEORGIA") != std::string::npos)
        return QStringLiteral("DejaVu Serif");
    return QStringLiteral("DejaVu Sans");
}

QFont ToQFont(const std::string& name, int size, vcl::TFontStyles style) {
    QFont f(FamilyFor(name));
    // Platform layouts were measured with an 8-point font at 96 dpi; DejaVu is wider than the fonts they
    // were drawn with, so one pixel less keeps captions inside their controls.
    const int points = size > 0 ? size : 8;
    // 8 points give 10.67, rounded to 11, less one is 10 pixels. The floor of 6 keeps tiny sizes
    // readable: 4 points would otherwise give 4.
    f.setPixelSize(std::max(6, static_cast<int>(std::lround(points * 96.0 / 72.0)) - 1));
    f.setBold(style.Contains(vcl::fsBold));
    f.setItalic(style.Contains(vcl::fsItalic));
    f.setUnderline(style.Contains(vcl::fsUnderline));
    f.setStrikeOut(style.Contains(vcl::fsStrikeOut));
    return f;
}

QString StripAccelerator(const std::string& caption) {
    QString in = Q(caption), out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == u'&') {
            // A doubled mark is consumed as a pair, so "&&&A" becomes "&A". A single mark is
            // dropped, even at the very end.
            if (i + 1 < in.size() && in[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += in[i];
    }
    return out;
}

vcl::WORD ToVirtualKey(int k) {
    using namespace vcl;
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return static_cast<WORD>('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return static_cast<WORD>('0' + (k - Qt::Key_0));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return static_cast<WORD>(VK_F1 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    // Qt reports Shift+Tab as Backtab; the direction survives only in the shift state.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Space:
        return VK_SPACE;
    default:
        return 0;
    }
}

vcl::TShiftState ToShiftState(Qt::KeyboardModifiers m) {
    vcl::TShiftState s;
    if (m & Qt::ShiftModifier)
        s.Include(vcl::ssShift);
    if (m & Qt::ControlModifier)
        s.Include(vcl::ssCtrl);
    if (m & Qt::AltModifier)
        s.Include(vcl::ssAlt);
    return s;
}

namespace {
const QDate kEpoch(1899, 12, 30);
}

QDate ToQDate(double dateTime) {
    // The floor drops the time of day: 2.75 gives 1900-01-01.
    return kEpoch.addDays(static_cast<qint64>(std::floor(dateTime)));
}
double FromQDate(const QDate& date) {
    // An invalid date counts as 0 days, the same as the epoch itself.
    return static_cast<double>(kEpoch.daysTo(date));
}

} // namespace qtui
