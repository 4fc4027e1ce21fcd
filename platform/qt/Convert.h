#pragma once
// Conversions between the model's values (UTF-8 text, $00BBGGRR colours, platform fonts, key codes) and Qt's.
#include <QColor>
#include <QFont>
#include <QString>

#include "platform/vcl/Controls.h"

namespace qtui {

inline QString Q(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string S(const QString& s) {
    return s.toStdString();
}

// A model colour as Qt draws it; system colours come from the model's fixed light palette.
QColor ToQColor(vcl::TColor c);

// The font family that stands in for a platform font name on this machine (DejaVu, so Portuguese
// accents always render).
QString FamilyFor(const std::string& name);
// A control font: the family stand-in at the pixel size the platform's points give on a 96 dpi screen.
QFont ToQFont(const std::string& name, int size, vcl::TFontStyles style);

// A caption with the platform's accelerator marks removed ("&Grava" -> "Grava", "&&" -> "&").
QString StripAccelerator(const std::string& caption);

// Qt key and modifiers as the model's virtual key and shift state; 0 for a key the model has no code for.
vcl::WORD ToVirtualKey(int qtKey);
vcl::TShiftState ToShiftState(Qt::KeyboardModifiers modifiers);

// A TDateTime (days since 1899-12-30) as a date and back.
QDate ToQDate(double dateTime);
double FromQDate(const QDate& date);

} // namespace qtui
