/*
 * Drives the text printer through SetGeometry, Open, Print and Close, then compares what it holds
 * in four forms: plain pages, printer escape bytes, a preview report and files on disk. The
 * geometry can change only while the printer is closed, and printing needs it open. Positions
 * count lines and columns from 1, and text that does not fit is cut without an error, while a line
 * past the page throws.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/print/TextPrinter.h"
#include "platform/rtl/PrivateFolder.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormDump.h"

using print::TTextFont;
using print::TTextGeometry;
using print::TTextPrinter;

namespace {

std::string Esperado(const std::string& nome) {
    return std::string(NOTAS_SOURCE_DIR) + "/tests/platform/print/expected/" + nome;
}

std::string Le(const std::string& arquivo) {
    // Binary mode keeps carriage returns and form feeds as written, so the .prn file can be
    // compared byte for byte. A file that does not open reads as an empty string.
    std::ifstream in(arquivo, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(TextPrinter, RefusesGeometriesThePrinterCannotKeep) {
    struct Caso {
        TTextGeometry g;
        bool valida;
    } casos[] = {
        {{44, 142, 6, 17}, true},   {{57, 155, 8, 20}, true},  {{64, 160, 8, 17}, true},
        {{44, 136, 7, 17}, false},  {{44, 136, 6, 15}, false}, {{0, 136, 6, 17}, false},
        {{128, 136, 6, 17}, false}, {{44, 0, 6, 17}, false},
    };
    for (const Caso& c : casos) {
        TTextPrinter p;
        if (c.valida)
            EXPECT_NO_THROW(p.SetGeometry(c.g)) << c.g.Lines << "x" << c.g.Columns;
        else
            EXPECT_THROW(p.SetGeometry(c.g), rtl::Exception) << c.g.Lines << "x" << c.g.Columns;
    }
}

TEST(TextPrinter, PlacesTextAtLineAndColumnAndCutsAtTheLastColumn) {
    TTextPrinter p({4, 20, 6, 17});
    p.Open();
    p.Print(1, 1, "Certificação");
    p.Print(2, 5, "AB", TTextFont::Expandido);
    p.Print(2, 10, "x");
    p.Print(3, 16, "0123456789");
    p.Print(4, 20, "ZW", TTextFont::Expandido); // an expanded letter needs two columns
    EXPECT_EQ(p.PlainPage(0), "Certificacao\n    A B  x\n               01234\n\n");
    EXPECT_THROW(p.Print(5, 1, "fora"), rtl::Exception);
    EXPECT_THROW(p.SetGeometry({6, 20, 6, 17}), rtl::Exception); // only while closed
    p.Close();
    EXPECT_THROW(p.Print(1, 1, "fechada"), rtl::Exception);
}

TEST(TextPrinter, AccentsAndLineBreaksBecomePlainLetters) {
    // The carriage return and the line feed each become a space, hence the two spaces before
    // "fim". The euro sign has no plain letter and becomes one question mark, although it takes
    // three bytes in UTF-8.
    EXPECT_EQ(print::TextoSemAcentos("São João, ç Ç ã é ü º ª\r\nfim€"), "Sao Joao, c C a e u o a  fim?");
}

TEST(TextPrinter, EscapeSequencesSetTheGeometryAndEachFontRun) {
    TTextPrinter p({2, 30, 8, 20});
    p.Open();
    p.Print(1, 3, "AB");
    p.Print(1, 6, "CD", TTextFont::Expandido);
    p.Print(2, 1, "17", TTextFont::Comp17);
    p.NewPage();
    p.Print(1, 1, "Z");
    p.Close();
    // The literals are split after \x1b because a following 0 or C is a hexadecimal digit and
    // would be read as part of the escape. The Comp17 run switches the pitch and then restores the
    // page's own, so the second page starts without a font command.
    const std::string esperado = std::string("\x1b@") +
                                 "\x1b"
                                 "0" +
                                 "\x1b"
                                 "C\x02" +
                                 "\x1bM\x0f" + "  AB " + "\x1bW1" + "CD" + "\x1bW0" + "\r\n" + "\x1bP\x0f" +
                                 "17" + "\x1bM\x0f" + "\r\n" + "\x0c" + "Z\r\n\r\n\x0c";
    EXPECT_EQ(p.EscapeSequences(), esperado);
    EXPECT_EQ(p.PlainText(), "  AB C D\n17\n\x0cZ\n\n\x0c");
}

// A finer pitch fits more characters between a column and the right margin: condensed text runs past the
// last column as far as the paper allows, text at the page's pitch or expanded stops at it.
TEST(TextPrinter, CondensedTextRunsToThePapersMargin) {
    struct Caso {
        TTextFont fonte;
        const char* impresso;
    } casos[] = {
        {TTextFont::Normal, "(S/LE"},      {TTextFont::Comp12, "(S/LEI"}, {TTextFont::Comp17, "(S/LEITO"},
        {TTextFont::Comp20, "(S/LEITOR)"}, {TTextFont::Expandido, "( S"},
    };
    // At 10 characters per inch, column 76 of 80 leaves half an inch: 5 characters at pitch 10, 6
    // at 12, 8 at 17 and 10 at 20. Expanded letters take two columns each, so two fit.
    for (const Caso& c : casos) {
        TTextPrinter p({2, 80, 6, 10});
        p.Open();
        p.Print(1, 76, "(S/LEITOR)XYZ", c.fonte);
        p.Print(2, 81, "fora", c.fonte);
        p.Close();
        EXPECT_EQ(p.PlainText(), std::string(75, ' ') + c.impresso + "\n\n\x0c") << c.impresso;
    }
    TTextPrinter p({1, 10, 6, 10});
    p.Open();
    p.Print(1, 1, "Titulo", TTextFont::Comp12);
    p.Close();
    EXPECT_NE(p.EscapeSequences().find("\x1bM\x12Titulo\x1bP\x12"), std::string::npos);
}

TEST(TextPrinter, ThePreviewHoldsOneLineItemPerPrintedLine) {
    TTextPrinter p({44, 136, 6, 17});
    p.Open();
    p.Print(3, 10, "Guia");
    p.Print(40, 1, "Fim");
    p.Close();
    const report::TPreparedReport r = p.PreviewReport("Rdprint Preview");
    ASSERT_EQ(r.Pages.size(), 1u);
    EXPECT_EQ(r.Title, "Rdprint Preview");
    EXPECT_EQ(r.Pages[0].Texts(), (std::vector<std::string>{"         Guia", "Fim"}));
    EXPECT_DOUBLE_EQ(r.Pages[0].Height, 44 * 16.0);
    EXPECT_DOUBLE_EQ(r.Pages[0].Items[1].Top, 39 * 16.0);
}

TEST(TextPrinter, WritesPlainTextToATxtFileAndEscapesToAnyOtherDevice) {
    TTextPrinter p({44, 142, 6, 17});
    p.Open();
    p.Print(1, 1, "LINHA 1");
    p.Print(23, 24, "123", TTextFont::Comp17);
    p.Print(34, 87, "17", TTextFont::Normal);
    // Six expanded letters from column 133 would reach column 144, past the last one, 142, so the
    // page also exercises the cut at the right margin.
    p.Print(44, 133, "ULTIMA", TTextFont::Expandido);
    p.Close();
    const std::string pasta = rtl::PrivateTempFolder();
    print::WriteTextPrintout(p, pasta + "pagina.txt");
    print::WriteTextPrintout(p, pasta + "pagina.prn");
    const std::string texto = Le(pasta + "pagina.txt");
    auto m = vcl::MatchDump(texto, Esperado("pagina-44x142.txt"));
    EXPECT_TRUE(m.Ok) << m.Message;
    EXPECT_EQ(Le(pasta + "pagina.prn"), p.EscapeSequences());
    EXPECT_THROW(print::WriteTextPrintout(p, pasta + "nao/existe.prn"), rtl::Exception);
}
