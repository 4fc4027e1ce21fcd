#pragma once
// Widths of the standard PDF fonts (Helvetica, Times, Courier and their styles) in WinAnsiEncoding, so that
// the layout and the PDF canvas measure text alike without a display.
#include <string>

#include "platform/report/Report.h"

namespace report {

// The standard font that stands in for a font name: Courier for fixed-pitch names, Times for serif names,
// Helvetica otherwise; with the style's suffix ("Helvetica-Bold").
std::string StandardFontName(const TReportFont& font);

// UTF-8 to WinAnsiEncoding (Windows-1252); a character it lacks becomes '?'.
std::string Utf8ToWinAnsi(const std::string& utf8);

// Width of one WinAnsi character, in thousandths of the font size.
int CharWidth(const std::string& standardFont, unsigned char c);

// Width of a UTF-8 text in report units.
double TextWidth(const std::string& utf8, const TReportFont& font);
// Height of a line of the font in report units.
double LineHeight(const TReportFont& font);

// Splits a text into lines no wider than `width`, breaking at blanks (a word wider than the line is cut).
std::vector<std::string> WrapText(const std::string& utf8, const TReportFont& font, double width);

} // namespace report
