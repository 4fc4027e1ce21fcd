#include "payables/PagForGlyphs.h"

#include <cmath>

namespace {

constexpr int kSide = 16;
constexpr vcl::TColor kAmber = 0x0080C0FF;     // $00BBGGRR
constexpr vcl::TColor kDarkAmber = 0x000060C0; // the clock's rim and hands
constexpr vcl::TColor kGreen = 0x0040A040;

// A disc of the colour on a transparent picture, with a one-pixel rim of another.
vcl::TBitmap Disc(vcl::TColor fill, vcl::TColor rim) {
    vcl::TBitmap b(kSide, kSide);
    const double c = (kSide - 1) / 2.0, r = kSide / 2.0 - 0.5;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const double d = std::hypot(x - c, y - c);
            b.SetPixel(x, y, d > r ? vcl::clNone : d > r - 1.2 ? rim : fill);
        }
    return b;
}

void Line(vcl::TBitmap& b, int x0, int y0, int x1, int y1, vcl::TColor color) {
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i)
        b.SetPixel(x0 + (x1 - x0) * i / std::max(steps, 1), y0 + (y1 - y0) * i / std::max(steps, 1), color);
}

// Awaiting the return: an amber clock at ten past twelve.
vcl::TBitmap Clock() {
    vcl::TBitmap b = Disc(kAmber, kDarkAmber);
    Line(b, 7, 7, 7, 3, kDarkAmber);
    Line(b, 8, 7, 8, 3, kDarkAmber);
    Line(b, 8, 8, 11, 8, kDarkAmber);
    return b;
}

// Nothing awaited: a white tick on green.
vcl::TBitmap Tick() {
    vcl::TBitmap b = Disc(kGreen, kGreen);
    Line(b, 4, 8, 6, 10, vcl::clWhite);
    Line(b, 4, 7, 6, 9, vcl::clWhite);
    Line(b, 6, 10, 11, 5, vcl::clWhite);
    Line(b, 6, 9, 11, 4, vcl::clWhite);
    return b;
}

} // namespace

const vcl::TBitmap& PagForGlyph(bool awaitingReturn) {
    static const vcl::TBitmap clock = Clock(), tick = Tick();
    return awaitingReturn ? clock : tick;
}
