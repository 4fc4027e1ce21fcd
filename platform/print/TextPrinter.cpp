/*
 * Places text on pages made of character cells and renders them as plain text, as escape sequences
 * for a matrix printer or as a preview report. Open starts over with one blank page; Print and
 * NewPage need the printer open, and Print writes to the last page. The renderers do not check
 * that state, so they also work after Close, which keeps the pages. The geometry is fixed while
 * open, because the cell rows are sized from it. WriteTextPrintout picks plain text or escape
 * sequences by the device's name.
 */
#include "platform/print/TextPrinter.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/rtl/SysUtils.h"

namespace print {

namespace {

constexpr char ESC = 0x1B;
constexpr char SI = 0x0F;  // condensed on
constexpr char DC2 = 0x12; // condensed off
constexpr char FF = 0x0C;

// The base letters of U+00C0 to U+00FF; "?" where there is none.
constexpr const char* kBaseLatin1 = "AAAAAAACEEEEIIII"
                                    "DNOOOOOxOUUUUYPs"
                                    "aaaaaaaceeeeiiii"
                                    "dnooooo/ouuuuypy";

// The sequence that sets a pitch: 10 or 12 characters per inch, condensed or not.
std::string Pitch(int cpi) {
    // Each sequence sets both the base pitch and the condensed state, so it can follow another
    // without a reset: 17 is condensed 10 and 20 is condensed 12.
    switch (cpi) {
    case 12:
        return {ESC, 'M', DC2};
    case 17:
        return {ESC, 'P', SI};
    case 20:
        return {ESC, 'M', SI};
    default:
        return {ESC, 'P', DC2};
    }
}

int PitchOf(TTextFont font, int pageCpi) {
    switch (font) {
    case TTextFont::Comp12:
        return 12;
    case TTextFont::Comp17:
        return 17;
    case TTextFont::Comp20:
        return 20;
    default:
        // Expanded type stays at the page's pitch; its double width is switched separately with
        // ESC W.
        return pageCpi;
    }
}

bool GeometriaValida(const TTextGeometry& g) {
    const bool cpi =
        g.CharsPerInch == 10 || g.CharsPerInch == 12 || g.CharsPerInch == 17 || g.CharsPerInch == 20;
    // The page length goes to the printer as one byte of lines.
    return cpi && (g.LinesPerInch == 6 || g.LinesPerInch == 8) && g.Lines >= 1 && g.Lines <= 127 &&
           g.Columns >= 1 && g.Columns <= 255;
}

} // namespace

std::string TextoSemAcentos(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // Decodes one UTF-8 character: the lead byte gives the length and the first bits, the
        // following bytes add six bits each. For "ã", bytes C3 A3, the code is 0xE3, index 35 of
        // the table, an "a".
        const auto c = static_cast<unsigned char>(text[i]);
        uint32_t cp = c;
        size_t n = 1;
        if (c >= 0xF0)
            n = 4, cp = c & 0x07;
        else if (c >= 0xE0)
            n = 3, cp = c & 0x0F;
        else if (c >= 0xC0)
            n = 2, cp = c & 0x1F;
        for (size_t k = 1; k < n && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += n;
        // One character goes out for each one decoded, so columns stay countable. Line breaks and
        // tabs become blanks and other control characters a question mark, so a text cannot move
        // the print position or carry an escape sequence.
        if (cp == '\r' || cp == '\n' || cp == '\t')
            out += ' ';
        else if (cp >= 0x20 && cp < 0x7F)
            out += static_cast<char>(cp);
        else if (cp >= 0xC0 && cp <= 0xFF)
            out += kBaseLatin1[cp - 0xC0];
        else if (cp == 0xAA)
            out += 'a';
        else if (cp == 0xBA || cp == 0xB0)
            out += 'o';
        else
            out += '?';
    }
    return out;
}

TTextPrinter::TTextPrinter(TTextGeometry geometry) {
    SetGeometry(geometry);
}

void TTextPrinter::SetGeometry(const TTextGeometry& geometry) {
    if (open_)
        throw rtl::Exception(texts::kJaAberta);
    if (!GeometriaValida(geometry))
        throw rtl::Exception(rtl::Format(texts::kGeometria, geometry.Lines, geometry.Columns,
                                         geometry.LinesPerInch, geometry.CharsPerInch));
    geometry_ = geometry;
}

TTextPrinter::TPage TTextPrinter::BlankPage() const {
    // room for the finest pitch across the whole paper
    return TPage(geometry_.Lines, std::vector<TCell>(Capacidade(0, TTextFont::Comp20)));
}

int TTextPrinter::Capacidade(int column, TTextFont font) const {
    // Gives the characters that fit from a zero-based column to the right edge. On 80 columns at
    // 10 per inch, column 10 in Comp17 leaves 70 * 17 / 10 = 119; a pitch no finer than the page's
    // leaves 70.
    const int pitch = PitchOf(font, geometry_.CharsPerInch);
    if (pitch <= geometry_.CharsPerInch)
        return geometry_.Columns - column;
    return (geometry_.Columns - column) * pitch / geometry_.CharsPerInch;
}

void TTextPrinter::Open() {
    if (open_)
        throw rtl::Exception(texts::kJaAberta);
    pages_.assign(1, BlankPage());
    open_ = true;
}

void TTextPrinter::Close() {
    ExigeAberta();
    open_ = false;
}

void TTextPrinter::ExigeAberta() const {
    if (!open_)
        throw rtl::Exception(texts::kNaoAberta);
}

void TTextPrinter::NewPage() {
    ExigeAberta();
    pages_.push_back(BlankPage());
}

void TTextPrinter::Print(int line, int column, const std::string& text, TTextFont font) {
    ExigeAberta();
    if (line < 1 || line > geometry_.Lines)
        throw rtl::Exception(rtl::Format(texts::kLinhaFora, line, geometry_.Lines));
    std::vector<TCell>& cells = pages_.back()[line - 1];
    const int largura = font == TTextFont::Expandido ? 2 : 1;
    // A column below 1 counts as 1 and one past the right edge prints nothing, whereas a line
    // outside the page raises.
    int col = std::max(column, 1) - 1;
    if (col >= geometry_.Columns)
        return;
    const int limite = col + Capacidade(col, font);
    for (char c : TextoSemAcentos(text)) {
        if (col + largura > limite)
            break;
        cells[col] = {c, font, false};
        // The second cell marks the other half: LineText shows a blank there, and EscapeSequences
        // sends nothing for it, as the printer itself advances two columns.
        if (largura == 2)
            cells[col + 1] = {' ', font, true};
        col += largura;
    }
}

std::string TTextPrinter::LineText(const std::vector<TCell>& line) const {
    std::string s;
    for (const TCell& c : line)
        s += c.Continuation ? ' ' : c.Char;
    // On a blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is
    // empty. Positions in the text match the cells, which EscapeSequences relies on for the line's
    // end.
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

std::string TTextPrinter::PlainPage(int page) const {
    std::string out;
    for (const auto& line : pages_.at(page))
        out += LineText(line) + "\n";
    return out;
}

std::string TTextPrinter::PlainText() const {
    std::string out;
    for (int p = 0; p < PageCount(); ++p)
        out += PlainPage(p) + FF;
    return out;
}

std::string TTextPrinter::EscapeSequences() const {
    // ESC @ resets the printer. The line spacing comes before ESC C because the page length is
    // counted in lines of the current spacing.
    std::string out{ESC, '@'};
    out += geometry_.LinesPerInch == 8 ? std::string{ESC, '0'} : std::string{ESC, '2'};
    out += std::string{ESC, 'C', static_cast<char>(geometry_.Lines)};
    const std::string pagina = Pitch(geometry_.CharsPerInch);
    out += pagina;
    for (const TPage& page : pages_) {
        for (const auto& line : page) {
            const size_t fim = LineText(line).size();
            TTextFont atual = TTextFont::Normal;
            for (size_t i = 0; i < fim; ++i) {
                const TCell& c = line[i];
                if (c.Continuation)
                    continue;
                // Blanks keep the font they are in, so a column is never reached through another pitch.
                if (c.Font != atual) {
                    // Expanded is switched off before the pitch changes and on after it. On a page
                    // of 10 per inch, going from Expandido to Comp17 sends ESC W 0, ESC P, SI;
                    // from Normal to Expandido just ESC W 1.
                    if (atual == TTextFont::Expandido)
                        out += std::string{ESC, 'W', '0'};
                    if (PitchOf(c.Font, geometry_.CharsPerInch) != PitchOf(atual, geometry_.CharsPerInch))
                        out += Pitch(PitchOf(c.Font, geometry_.CharsPerInch));
                    if (c.Font == TTextFont::Expandido)
                        out += std::string{ESC, 'W', '1'};
                    atual = c.Font;
                }
                out += c.Char;
            }
            // ESC W and the pitch last beyond the line end, so both are put back here; the next
            // line starts out assuming Normal.
            if (atual == TTextFont::Expandido)
                out += std::string{ESC, 'W', '0'};
            if (PitchOf(atual, geometry_.CharsPerInch) != geometry_.CharsPerInch)
                out += pagina;
            out += "\r\n";
        }
        out += FF;
    }
    return out;
}

report::TPreparedReport TTextPrinter::PreviewReport(const std::string& title) const {
    report::TPreparedReport r;
    r.Title = title;
    const double linha = report::kUnitsPerInch / geometry_.LinesPerInch;
    const double coluna = report::kUnitsPerInch / geometry_.CharsPerInch;
    for (const TPage& page : pages_) {
        report::TReportPage p;
        p.Width = coluna * geometry_.Columns;
        p.Height = linha * geometry_.Lines;
        for (size_t l = 0; l < page.size(); ++l) {
            const std::string texto = LineText(page[l]);
            if (texto.empty())
                continue;
            report::TPageItem item;
            item.Top = linha * static_cast<double>(l);
            item.Width = p.Width;
            item.Height = linha;
            item.Text = texto;
            item.Font.Name = "Courier New";
            // At 10 characters per inch a cell is 7.2 points wide, which gives a size of 12
            // points.
            item.Font.Size = 72.0 / geometry_.CharsPerInch / 0.6; // a fixed-pitch glyph is 0.6 em wide
            p.Items.push_back(std::move(item));
        }
        r.Pages.push_back(std::move(p));
    }
    return r;
}

void WriteTextPrintout(const TTextPrinter& printer, const std::string& device) {
    // The ending is matched in either case; a name of just ".txt" is too short and gets the escape
    // sequences.
    const bool texto = device.size() > 4 && rtl::LowerCase(device.substr(device.size() - 4)) == ".txt";
    const std::string bytes = texto ? printer.PlainText() : printer.EscapeSequences();
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(device.c_str(), "wb"), &std::fclose);
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size())
        throw rtl::Exception(rtl::Format(texts::kDispositivo, device));
}

} // namespace print
