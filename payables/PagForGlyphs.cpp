#include "payables/PagForGlyphs.h"

#include <cmath>

namespace {

constexpr int kGlyphSide = 16;
constexpr vcl::TColor kGlyphAmber = 0x0080C0FF;     // $00BBGGRR
constexpr vcl::TColor kGlyphDarkAmber = 0x000060C0; // the clock's rim and hands
constexpr vcl::TColor kGlyphGreen = 0x0040A040;

// A disc of the colour on a transparent picture, with a one-pixel rim of another.
vcl::TBitmap GlyphDisc(vcl::TColor fill, vcl::TColor rim) {
    vcl::TBitmap b(kGlyphSide, kGlyphSide);
    const double c = (kGlyphSide - 1) / 2.0, r = kGlyphSide / 2.0 - 0.5;
    for (int y = 0; y < kGlyphSide; ++y)
        for (int x = 0; x < kGlyphSide; ++x) {
            const double d = std::hypot(x - c, y - c);
            b.SetPixel(x, y, d > r ? vcl::clNone : d > r - 1.2 ? rim : fill);
        }
    return b;
}

void GlyphLine(vcl::TBitmap& b, int x0, int y0, int x1, int y1, vcl::TColor color) {
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i)
        b.SetPixel(x0 + (x1 - x0) * i / std::max(steps, 1), y0 + (y1 - y0) * i / std::max(steps, 1), color);
}

// Awaiting the return: an amber clock at ten past twelve.
vcl::TBitmap ClockGlyph() {
    vcl::TBitmap b = GlyphDisc(kGlyphAmber, kGlyphDarkAmber);
    GlyphLine(b, 7, 7, 7, 3, kGlyphDarkAmber);
    GlyphLine(b, 8, 7, 8, 3, kGlyphDarkAmber);
    GlyphLine(b, 8, 8, 11, 8, kGlyphDarkAmber);
    return b;
}

// Nothing awaited: a white tick on green.
vcl::TBitmap TickGlyph() {
    vcl::TBitmap b = GlyphDisc(kGlyphGreen, kGlyphGreen);
    GlyphLine(b, 4, 8, 6, 10, vcl::clWhite);
    GlyphLine(b, 4, 7, 6, 9, vcl::clWhite);
    GlyphLine(b, 6, 10, 11, 5, vcl::clWhite);
    GlyphLine(b, 6, 9, 11, 4, vcl::clWhite);
    return b;
}

} // namespace

const vcl::TBitmap& PagForGlyph(bool awaitingReturn) {
    static const vcl::TBitmap clock = ClockGlyph(), tick = TickGlyph();
    return awaitingReturn ? clock : tick;
}
