#include "platform/vcl/Graphics.h"

#include <algorithm>
#include <cstdio>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/VclConsts.h"

namespace vcl {

namespace {
struct ColorName {
    TColor value;
    const char* name;
};
constexpr ColorName kColors[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
};

// RGB of the system colours on a light desktop, as 0xRRGGBB.
uint32_t SystemRGB(int index) {
    switch (index) {
    case 4:  // menu
    case 15: // button face
    case 11: // inactive border
        return 0xF0F0F0;
    case 5:  // window
    case 14: // highlight text
    case 20:
        return 0xFFFFFF;
    case 13: // highlight
        return 0x0078D7;
    case 16:
    case 17:
        return 0xA0A0A0;
    case 24: // info background
        return 0xFFFFE1;
    default:
        return 0x000000;
    }
}
} // namespace

bool IdentToColor(const std::string& ident, TColor& c) {
    for (const auto& k : kColors)
        if (rtl::SameText(ident, k.name)) {
            c = k.value;
            return true;
        }
    return false;
}

std::string ColorToString(TColor c) {
    for (const auto& k : kColors)
        if (k.value == c)
            return k.name;
    char buf[16];
    std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(c));
    return buf;
}

TColor StringToColor(const std::string& s) {
    TColor c = 0;
    if (IdentToColor(rtl::Trim(s), c))
        return c;
    int64_t v = 0;
    if (!rtl::TryStrToInt(rtl::Trim(s), v))
        throw rtl::EConvertError(consts::Fmt(consts::SInvalidColour, s));
    return static_cast<TColor>(v);
}

uint32_t ColorToRGB(TColor c) {
    const auto u = static_cast<uint32_t>(c);
    uint32_t bgr = (u & 0xFF000000u) == 0xFF000000u ? 0 : u & 0xFFFFFF;
    if ((u & 0xFF000000u) == 0xFF000000u) {
        uint32_t rgb = SystemRGB(static_cast<int>(u & 0xFF));
        return rgb;
    }
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

void TBitmap::SetSize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), clWhite);
    texts_.clear();
}

TColor TBitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return clNone;
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void TBitmap::SetPixel(int x, int y, TColor color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = color;
}

void TBitmap::TextOut(int x, int y, const std::string& text) {
    texts_.push_back({x, y, text});
}

} // namespace vcl
