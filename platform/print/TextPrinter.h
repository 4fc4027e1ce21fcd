#pragma once
// Text-mode printing on pre-printed forms: a page of fixed lines and columns at 17 or 20 characters per
// inch and 6 or 8 lines per inch, with condensed and expanded text. The printout goes to a device (a port or
// a file) as the escape sequences of an Epson-compatible dot-matrix printer, to a ".txt" file as plain text,
// or to the preview as pages of plain text lines.
#include <string>
#include <vector>

#include "platform/report/Report.h"

namespace print {

enum class TTextFont {
    Normal,    // the page's own pitch
    Comp12,    // 12 characters per inch
    Comp17,    // 17 characters per inch
    Comp20,    // 20 characters per inch
    Expandido, // double width: each character takes two columns
};

struct TTextGeometry {
    int Lines = 66;
    int Columns = 80;
    int LinesPerInch = 6;  // 6 or 8
    int CharsPerInch = 10; // 10, 12, 17 or 20
    bool operator==(const TTextGeometry&) const = default;
};

class TTextPrinter {
public:
    explicit TTextPrinter(TTextGeometry geometry = {});

    // Raises for a geometry the printer cannot keep; only while closed.
    void SetGeometry(const TTextGeometry& geometry);
    const TTextGeometry& Geometry() const { return geometry_; }

    // Starts a new printout on a blank first page; raises when one is open.
    void Open();
    void Close();
    bool IsOpen() const { return open_; }

    // Writes the text at a line and column of the current page (both from 1), accents removed; a line outside
    // the page raises. What passes the paper's width is cut: a pitch finer than the page's fits more
    // characters between the column and the margin, so condensed text may run past the last column.
    void Print(int line, int column, const std::string& text, TTextFont font = TTextFont::Normal);
    void NewPage();

    int PageCount() const { return static_cast<int>(pages_.size()); }
    // A page as plain text: every line of the page, blanks at their ends removed, each ended by "\n".
    std::string PlainPage(int page) const;
    // All pages, each followed by a form feed.
    std::string PlainText() const;
    // What the printer receives: reset, line spacing, page length and pitch, then each page's lines with
    // their font changes, each page ended by a form feed.
    std::string EscapeSequences() const;
    // The pages as a report for the preview (one text item per line, in a fixed-pitch font).
    report::TPreparedReport PreviewReport(const std::string& title) const;

private:
    struct TCell {
        char Char = ' ';
        TTextFont Font = TTextFont::Normal;
        bool Continuation = false; // the second half of an expanded character
    };
    using TPage = std::vector<std::vector<TCell>>;

    TPage BlankPage() const;
    // The characters of a font that fit from a column (from 0) to the paper's right margin.
    int Capacidade(int column, TTextFont font) const;
    std::string LineText(const std::vector<TCell>& line) const;
    void ExigeAberta() const;

    TTextGeometry geometry_;
    std::vector<TPage> pages_;
    bool open_ = false;
};

// The text with accented letters replaced by their base letters and any other character outside printable
// ASCII by "?"; line breaks become blanks.
std::string TextoSemAcentos(const std::string& text);

// Writes the printout to the device: a ".txt" file takes the plain text, any other file or port the escape
// sequences. Raises with the device's name when it cannot be written.
void WriteTextPrintout(const TTextPrinter& printer, const std::string& device);

namespace texts {
inline constexpr const char* kGeometria =
    "Geometria de página inválida: %d linhas, %d colunas, %d lpp, %d cpp.";
inline constexpr const char* kLinhaFora = "Linha %d fora da página de %d linhas.";
inline constexpr const char* kNaoAberta = "A impressora de texto não está aberta.";
inline constexpr const char* kJaAberta = "A impressora de texto já está aberta.";
inline constexpr const char* kDispositivo = "Não foi possível gravar no dispositivo %s.";
} // namespace texts

} // namespace print
