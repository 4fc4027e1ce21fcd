#pragma once
// Reports of fixed-position boxes: each band is a part of the page with its boxes at fixed places
// (printed forms such as slips), laid one under the other on pages of a fixed size. A box is data: its
// name, kind, rectangle, text or lines, font and visibility, so a filled form can be read back box by box
// before it is drawn.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/report/Report.h"

namespace report {

enum class TBoxKind {
    Text,    // one line clipped to the box
    Memo,    // lines, wrapped at the box's width
    Line,    // from (Left, Top) to (Left + Width, Top + Height)
    Frame,   // the box's outline
    Picture, // JPEG data, or else the drawing, stretched into the box
};

// A filled rectangle of a vector drawing, in the drawing's own units.
struct TDrawingFill {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    uint32_t Color = 0; // 0xRRGGBB
};

// A picture made of filled rectangles and lines of text, DrawingWidth x DrawingHeight units, stretched into
// its box (bar codes, QR codes, drawn logos).
struct TDrawing {
    double Width = 0, Height = 0;
    std::vector<TDrawingFill> Fills;
    struct TLabel {
        double Left = 0, Top = 0, Width = 0, Height = 0;
        std::string Text;
        TReportFont Font;
        TAlignment Alignment = taCenter;
    };
    std::vector<TLabel> Labels;
    bool Empty() const { return Fills.empty() && Labels.empty(); }
};

struct TFixedBox {
    std::string Name;
    TBoxKind Kind = TBoxKind::Text;
    double Left = 0, Top = 0, Width = 0, Height = 0;
    std::string Text;
    std::vector<std::string> Lines; // of a memo
    TReportFont Font;
    TAlignment Alignment = taLeftJustify;
    bool Justify = false; // a memo's wrapped lines spread to both edges
    bool Visible = true;
    bool Opaque = false; // a white ground that hides what lies under the box
    double PenWidth = 1;
    std::string ImageData; // JPEG of a picture
    TDrawing Drawing;      // of a picture without JPEG data
};

class TFixedBand {
public:
    std::string Name;
    double Left = 0, Top = 0, Width = 0, Height = 0; // Top is the design position
    bool Enabled = true;
    // Lands at the foot of its page (above the report's bottom margin) rather than under the band before.
    bool AlignToBottom = false;
    std::vector<TFixedBox> Boxes; // drawn in this order, the last in front

    TFixedBox& Add(TFixedBox box);
    // The box of that name; raises when the band has none.
    TFixedBox& Box(const std::string& name);
    const TFixedBox& Box(const std::string& name) const;
    TFixedBox* FindBox(const std::string& name);
    const TFixedBox* FindBox(const std::string& name) const;
    // Moves the box to the front of the others.
    void BringToFront(std::string name); // by value: the name may be the moved box's own
    void AddLine(double x1, double y1, double x2, double y2, double penWidth = 1);
    void AddFrame(double left, double top, double width, double height, double penWidth = 1);
};

class TFixedReport {
public:
    std::string Title;
    double PageWidth = 794, PageHeight = 1123; // A4 portrait, 96 units per inch
    double BottomMargin = 0;
    std::vector<TFixedBand> Bands;

    TFixedBand& Band(const std::string& name);
    const TFixedBand& Band(const std::string& name) const;
    // The enabled bands in order from the first band's design top (the top margin): each lands at its
    // design top less the heights of the switched-off bands above it, and a band aligned to the bottom at
    // the foot of the page. A band that does not fit on what is left of a page starts the next page at the
    // top margin (or at its foot).
    TPreparedReport Prepare() const;
    // The same pages appended to `report` (several forms in one document).
    void AppendPages(TPreparedReport& report) const;
    // Where each enabled band lands: its page (from 0) and top on it.
    struct TPlacement {
        int Page = 0;
        double Top = 0;
    };
    std::vector<TPlacement> Placements() const;
};

// The page items of a band's boxes at (left, top) of a page.
void PrintFixedBand(const TFixedBand& band, double left, double top, TReportPage& page);

// A grid of captioned boxes on a band: a small caption at a cell's top left and its value under it, with
// the rules between the cells. Coordinates are the band's, moved by the grid's offset.
class TBoxGrid {
public:
    TBoxGrid(TFixedBand& band, double dx, double dy) : band_(band), dx_(dx), dy_(dy) {}
    double CaptionSize = 6;
    double ValueSize = 8;

    TFixedBox& Caption(const std::string& name, const std::string& text, double left, double top,
                       double width, double size = 0, TAlignment alignment = taLeftJustify);
    TFixedBox& Value(const std::string& name, double left, double top, double width, double height,
                     TAlignment alignment = taLeftJustify, double size = 0, bool bold = false);
    // A caption at (left, top) over its value at (left, top + 8) of the same width.
    TFixedBox& Cell(const std::string& captionName, const std::string& caption, const std::string& valueName,
                    double left, double top, double width, TAlignment alignment = taLeftJustify,
                    double size = 0, bool bold = false);
    void HRule(double left, double right, double y);
    void VRule(double x, double top, double bottom);
    void Frame(double left, double top, double right, double bottom);
    TFixedBand& Band() { return band_; }

private:
    TFixedBand& band_;
    double dx_, dy_;
};

} // namespace report
