#pragma once
// Colours, fonts and the small canvas that custom-draw hooks paint on.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Properties.h"

namespace vcl {

// A colour as the platform stores it: $00BBGGRR, or a system colour (high byte $FF) that the back end
// resolves to the desktop's palette.
using TColor = int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;

constexpr TColor clScrollBar = static_cast<TColor>(0xFF000000);
constexpr TColor clBackground = static_cast<TColor>(0xFF000001);
constexpr TColor clActiveCaption = static_cast<TColor>(0xFF000002);
constexpr TColor clInactiveCaption = static_cast<TColor>(0xFF000003);
constexpr TColor clMenu = static_cast<TColor>(0xFF000004);
constexpr TColor clWindow = static_cast<TColor>(0xFF000005);
constexpr TColor clWindowFrame = static_cast<TColor>(0xFF000006);
constexpr TColor clMenuText = static_cast<TColor>(0xFF000007);
constexpr TColor clWindowText = static_cast<TColor>(0xFF000008);
constexpr TColor clCaptionText = static_cast<TColor>(0xFF000009);
constexpr TColor clActiveBorder = static_cast<TColor>(0xFF00000A);
constexpr TColor clInactiveBorder = static_cast<TColor>(0xFF00000B);
constexpr TColor clAppWorkSpace = static_cast<TColor>(0xFF00000C);
constexpr TColor clHighlight = static_cast<TColor>(0xFF00000D);
constexpr TColor clHighlightText = static_cast<TColor>(0xFF00000E);
constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000F);
constexpr TColor clBtnShadow = static_cast<TColor>(0xFF000010);
constexpr TColor clGrayText = static_cast<TColor>(0xFF000011);
constexpr TColor clBtnText = static_cast<TColor>(0xFF000012);
constexpr TColor clInactiveCaptionText = static_cast<TColor>(0xFF000013);
constexpr TColor clBtnHighlight = static_cast<TColor>(0xFF000014);
constexpr TColor clInfoText = static_cast<TColor>(0xFF000017);
constexpr TColor clInfoBk = static_cast<TColor>(0xFF000018);
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// Name of a colour as the platform writes it ("clWindow", "$00AEFFFF"); StringToColor reads both and
// raises rtl::EConvertError on anything else.
std::string ColorToString(TColor c);
TColor StringToColor(const std::string& s);
bool IdentToColor(const std::string& ident, TColor& c);
// RGB of a colour for drawing; system colours map to a fixed light palette.
uint32_t ColorToRGB(TColor c);

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

// A control's font. Its properties are published on the control as "Font.Color", "Font.Style", ….
class TFont {
public:
    explicit TFont(TPropertyHost* host)
        : Color(host, "Font.Color", clWindowText), Name(host, "Font.Name", "Tahoma"),
          Size(host, "Font.Size", 8), Style(host, "Font.Style", {}) {}
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;
    void Assign(const TFont& other) {
        Color = other.Color();
        Name = other.Name();
        Size = other.Size();
        Style = other.Style();
    }
    Property<TColor> Color;
    Property<std::string> Name;
    Property<int> Size;
    Property<TFontStyles> Style;
};

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};
inline TRect Rect(int l, int t, int r, int b) {
    return TRect{l, t, r, b};
}

class TBitmap;

// A picture a draw hook drew, at its place in the cell or item it drew.
struct TDrawnPicture {
    int X = 0, Y = 0;
    const TBitmap* Picture = nullptr;
    bool operator==(const TDrawnPicture&) const = default;
};

// What a cell or list item is drawn with after its draw hook ran.
struct TCellStyle {
    std::string Text;
    TColor FontColor = clWindowText;
    TColor BrushColor = clWindow;
    TFontStyles FontStyle;
    // Drawn over the cell, in the order drawn; the pictures stay their owner's.
    std::vector<TDrawnPicture> Pictures;
};

enum TBrushStyle { bsSolid, bsClear };

// The brush and font a draw hook sets for one cell or item; the back end paints it with them. What the
// hook fills and writes is kept, so that the back end paints that and a headless run can read it.
class TCanvas {
public:
    struct TBrush {
        TColor Color = clWindow;
        TBrushStyle Style = bsSolid;
    };
    struct TCanvasFont {
        TColor Color = clWindowText;
        TFontStyles Style;
    };
    struct TDrawing {
        TColor FillColor = clNone; // the last solid fill, clNone when nothing was filled
        bool TextDrawn = false;
        int TextX = 0, TextY = 0;
        std::string Text;
        TColor TextColor = clNone;
        std::vector<TDrawnPicture> Pictures;
    };
    TBrush Brush_;
    TCanvasFont Font_;
    TBrush* const Brush = &Brush_;
    TCanvasFont* const Font = &Font_;
    TCanvas() = default;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    void FillRect(const TRect&) {
        if (Brush_.Style == bsSolid)
            drawing_.FillColor = Brush_.Color;
    }
    void TextOut(int x, int y, const std::string& text) {
        drawing_.TextDrawn = true;
        drawing_.TextX = x;
        drawing_.TextY = y;
        drawing_.Text = text;
        drawing_.TextColor = Font_.Color;
    }
    // The picture drawn with its top left corner at (x, y); it must outlive the drawing.
    void Draw(int x, int y, const TBitmap& picture) { drawing_.Pictures.push_back({x, y, &picture}); }
    const TDrawing& Drawing() const { return drawing_; }
    void ResetDrawing() { drawing_ = {}; }

private:
    TDrawing drawing_;
};

// A picture of Width x Height pixels, white when created or resized, with the texts drawn on it kept
// beside the pixels (the back end renders them in its own font).
class TBitmap {
public:
    struct TDrawnText {
        int X = 0, Y = 0;
        std::string Text;
        bool operator==(const TDrawnText&) const = default;
    };

    TBitmap() = default;
    TBitmap(int width, int height) { SetSize(width, height); }

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Negative sizes count as 0; the pixels and texts are cleared.
    void SetSize(int width, int height);

    // Pixels outside the picture read as clNone and are not drawn.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);
    void TextOut(int x, int y, const std::string& text);
    const std::vector<TDrawnText>& Texts() const { return texts_; }

private:
    int width_ = 0, height_ = 0;
    std::vector<TColor> pixels_;
    std::vector<TDrawnText> texts_;
};

} // namespace vcl
