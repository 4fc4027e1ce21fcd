// Band reports laid out into pages and written as PDF, read back with pdftotext.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/report/FontMetrics.h"
#include "platform/report/Listing.h"
#include "platform/report/PdfCanvas.h"
#include "platform/rtl/SysUtils.h"
#include "tests/platform/db/DbFixture.h"

namespace {

// Lays band reports out over a database table and checks them as prepared pages and as PDF files
// read back by pdftotext and qpdf, which must be on the path; the text encoding and wrapping
// beneath are tested on their own. The fixture makes a report with header, detail and footer
// bands, Items then fills the table and sets the dataset, and Columns puts the fields on the
// bands. One owner holds the fixture's report components, so the raw pointers to them are good
// only until TearDown.
std::string PdfText(const std::string& path, bool layout = true) {
    std::string cmd = "pdftotext " + std::string(layout ? "-layout " : "") + "'" + path + "' -";
    // The pointer closes the pipe with pclose on leaving. If popen fails it holds null, the loop
    // is skipped and the text comes back empty, so the searches in the test fail.
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 4096> buf{};
    size_t n;
    while (p && (n = fread(buf.data(), 1, buf.size(), p.get())) > 0)
        out.append(buf.data(), n);
    return out;
}

// Gives -1 when the pipe cannot be opened or qpdf prints no number, a count that no test expects,
// so a missing tool shows up as a failed comparison.
int PdfPages(const std::string& path) {
    std::string cmd = "qpdf --show-npages '" + path + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    int pages = -1;
    if (p && fscanf(p.get(), "%d", &pages) != 1)
        pages = -1;
    return pages;
}

class ReportTest : public dbtest::DbTest {
protected:
    void SetUp() override {
        // The base fixture goes first because the table is created through it.
        DbTest::SetUp();
        Exec("CREATE TABLE ITEM (CODIGO INTEGER, DESCRICAO VARCHAR(40), VALOR NUMBER(12,2));");
        owner = std::make_unique<rtl::TComponent>(nullptr);
        rep = rtl::NewOwned<report::TQuickRep>(owner.get());
        header = Band(report::rbColumnHeader, 18);
        detail = Band(report::rbDetail, 16);
        footer = Band(report::rbPageFooter, 20);
        page = rtl::NewOwned<report::TQRSysData>(owner.get());
        page->Data = report::qrsPageNumber;
        page->Prefix = "Página: ";
        page->Left = 600;
        page->Width = 110;
        page->SetParent(footer);
        pdf =
            (std::filesystem::temp_directory_path() / ("notas_report_" + std::to_string(::getpid()) + ".pdf"))
                .string();
    }
    void TearDown() override {
        // The report points at a query made through the database fixture, so it is freed before
        // the base class tears down.
        owner.reset();
        // Removing a file that does not exist is no error, so tests that write no PDF can end here
        // as well.
        std::filesystem::remove(pdf);
        DbTest::TearDown();
    }
    report::TQRBand* Band(report::TQRBandType type, double height) {
        auto* b = rtl::NewOwned<report::TQRBand>(owner.get());
        b->BandType = type;
        b->Height = height;
        b->SetReport(rep);
        return b;
    }
    // Row i has the code i, the text "Peça nº i — ação" and the value 10 * i + 0.5, so row 3 holds
    // 30.5. The query is left open and becomes the report's dataset.
    db::TQuery* Items(int count) {
        std::string script;
        for (int i = 1; i <= count; ++i)
            script += "INSERT INTO ITEM VALUES (" + std::to_string(i) + ", 'Peça nº " + std::to_string(i) +
                      " — ação', " + std::to_string(i * 10) + ".5);\n";
        Exec(script);
        auto* q = NewQuery("SELECT CODIGO, DESCRICAO, VALOR FROM ITEM ORDER BY CODIGO");
        q->Open();
        rep->DataSet = q;
        return q;
    }
    // Fields are dealt out in turn, so a fourth column prints CODIGO again under the caption
    // "Coluna 4". The page number is handed over too, so that it moves along when the page turns
    // to landscape.
    report::TListingResult Columns(const std::vector<double>& widths) {
        std::vector<report::TListingColumn> cols;
        const char* fields[] = {"CODIGO", "DESCRICAO", "VALOR"};
        for (size_t i = 0; i < widths.size(); ++i)
            cols.push_back({"Coluna " + std::to_string(i + 1), widths[i], fields[i % 3]});
        return report::AddListingColumns(*rep, *header, *detail, owner.get(), cols, {page});
    }

    std::unique_ptr<rtl::TComponent> owner;
    report::TQuickRep* rep = nullptr;
    report::TQRBand *header = nullptr, *detail = nullptr, *footer = nullptr;
    report::TQRSysData* page = nullptr;
    std::string pdf;
};

TEST_F(ReportTest, ListingPrintsEveryRowWithAccentsToPdf) {
    auto* q = Items(3);
    q->Next(); // the report starts at the first record and gives the position back
    auto result = Columns({60, 300, 100});
    EXPECT_FALSE(result.Landscape);
    EXPECT_TRUE(result.Omitted.empty());
    rep->DeviceType = "PDFFile";
    rep->TextFileName = pdf;
    rep->Print();

    std::string text = PdfText(pdf);
    for (const char* expected : {"Coluna 1", "Coluna 2", "Coluna 3", "Peça nº 1 — ação", "Peça nº 2 — ação",
                                 "Peça nº 3 — ação", "Página: 1"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(q->RecNo(), 2);
    EXPECT_EQ(PdfPages(pdf), 1);
}

TEST_F(ReportTest, ColumnsTurnThePageOrAreNamedWhenTheyFitNowhere) {
    struct Case {
        std::vector<double> widths;
        bool landscape;
        std::vector<std::string> omitted;
        double pageLeft;
    };
    // The widths add up to 700, which fits upright; to 800, which needs the page turned; and to
    // 1100, too wide even then, so the fourth column is left out and 800 remain. Without columns
    // the page stays upright.
    const Case cases[] = {
        {{300, 300, 100}, false, {}, 600},
        {{300, 300, 200}, true, {}, 600 + report::kLandscapeShift},
        {{300, 300, 200, 300}, true, {"Coluna 4"}, 600 + report::kLandscapeShift},
        {{}, false, {}, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widths.size());
        // The test framework has already run SetUp once. Each case starts over with new bands and
        // an empty table, or it would find the columns and the shifted page number of the case
        // before.
        TearDown();
        SetUp();
        Items(2);
        auto result = Columns(c.widths);
        EXPECT_EQ(result.Landscape, c.landscape);
        EXPECT_EQ(result.Omitted, c.omitted);
        EXPECT_EQ(rep->Page.Orientation, c.landscape ? report::poLandscape : report::poPortrait);
        EXPECT_DOUBLE_EQ(page->Left, c.pageLeft);
        // what was left out is really gone from both bands
        EXPECT_EQ(header->Items().size(), c.widths.size() - c.omitted.size());
        EXPECT_EQ(detail->Items().size(), c.widths.size() - c.omitted.size());
        auto prepared = rep->Prepare();
        ASSERT_EQ(prepared.Pages.size(), 1u);
        // A4 is about 794 units wide upright and 1123 when turned, so 790 and 1000 tell the two
        // apart.
        EXPECT_GT(prepared.Pages[0].Width, c.landscape ? 1000 : 790);
    }
}

TEST_F(ReportTest, DetailsBreakIntoPagesWithHeaderAndFooterOnEach) {
    // 120 rows of 16 units need 1920, more than the 1123 or so of an A4 page's height, so the
    // report has to break.
    Items(120);
    Columns({60, 300});
    auto* total = rtl::NewOwned<report::TQRSysData>(owner.get());
    total->Data = report::qrsPageCount;
    total->Prefix = "de ";
    total->Left = 500;
    total->Width = 90;
    // Joining the footer after the page number makes this the last text of each page, which the
    // checks on the last two texts rely on.
    total->SetParent(footer);
    auto prepared = rep->Prepare();
    ASSERT_GE(prepared.Pages.size(), 2u);
    int rows = 0;
    for (size_t i = 0; i < prepared.Pages.size(); ++i) {
        auto texts = prepared.Pages[i].Texts();
        EXPECT_EQ(texts.front(), "Coluna 1");
        EXPECT_EQ(texts.back(), "de " + std::to_string(prepared.Pages.size()));
        EXPECT_EQ(texts[texts.size() - 2], "Página: " + std::to_string(i + 1));
        for (const auto& t : texts)
            rows += t.rfind("Peça", 0) == 0;
        // nothing overlaps the footer
        for (const auto& item : prepared.Pages[i].Items)
            if (item.Text.rfind("Peça", 0) == 0) {
                // The right side is the top of the footer: page height less the 10 mm bottom
                // margin and the footer's 20 units. The 0.01 allows for rounding.
                EXPECT_LE(item.Top + detail->Height,
                          prepared.Pages[i].Height - report::MmToUnits(10) - 20 + 0.01);
            }
    }
    // A row lost or repeated at a page break would move the sum off 120.
    EXPECT_EQ(rows, 120);
    report::SaveToPdf(prepared, pdf);
    EXPECT_EQ(PdfPages(pdf), static_cast<int>(prepared.Pages.size()));
}

TEST(ReportText, WinAnsiKeepsPortugueseAndMarksTheRest) {
    // The accented letters keep their Latin-1 values, but the euro sign is U+20AC and has to be
    // mapped to byte 80.
    EXPECT_EQ(report::Utf8ToWinAnsi("ação É €"), "a\xE7\xE3o \xC9 \x80");
    // One mark stands for each character, not for each byte: six bytes of UTF-8 give two marks.
    EXPECT_EQ(report::Utf8ToWinAnsi("日本"), "??");
    report::TReportFont f;
    f.Size = 10;
    auto lines =
        report::WrapText("uma descrição bem longa para caber", f, report::TextWidth("uma descrição", f));
    EXPECT_EQ(lines, (std::vector<std::string>{"uma descrição", "bem longa", "para caber"}));
}

// Lines as measured whole: each candidate line's text measured by TextWidth.
std::vector<std::string> WrapMeasuringWholeLines(const std::string& utf8, const report::TReportFont& f,
                                                 double width) {
    // A line exactly as wide as the limit still fits; the test above depends on the same rule in
    // WrapText, as its limit is the width of its own first line.
    auto fits = [&](const std::u32string& s) {
        return report::TextWidth(rtl::CodePointsToUtf8(s), f) <= width;
    };
    std::vector<std::string> lines;
    std::u32string line, word;
    auto flush = [&] {
        // A space after another space finds no word here, so runs of blanks shrink to one and
        // leading blanks vanish.
        if (word.empty())
            return;
        const std::u32string candidate = line.empty() ? word : line + U" " + word;
        if (fits(candidate)) {
            line = candidate;
        } else {
            if (!line.empty())
                lines.push_back(rtl::CodePointsToUtf8(line));
            line.clear();
            // The word starts a line of its own and is cut only where the next character would not
            // fit. An empty line takes one character whatever the width, so a width of 0 gives one
            // character per line and never an empty line or an endless loop.
            for (char32_t c : word) {
                if (!line.empty() && !fits(line + c)) {
                    lines.push_back(rtl::CodePointsToUtf8(line));
                    line.clear();
                }
                line += c;
            }
        }
        word.clear();
    };
    for (char32_t c : rtl::Utf8ToCodePoints(utf8))
        c == U' ' ? flush() : void(word += c);
    // The last word has no space after it to flush it.
    flush();
    // Empty or blank text still gives one empty line, so the result never has zero lines.
    if (!line.empty() || lines.empty())
        lines.push_back(rtl::CodePointsToUtf8(line));
    return lines;
}

TEST(ReportText, WrappedLinesAreThoseOfMeasuringEachCandidateLineWhole) {
    // The last text holds the stray bytes E9 and 85, which are not valid UTF-8, so both ways of
    // wrapping must treat malformed input alike.
    const char* texts[] = {"",
                           "   ",
                           "uma descrição bem longa para caber",
                           "  dois  brancos  ",
                           "Pagável preferencialmente na rede bancária até o vencimento €5,00",
                           "PALAVRAMUITOLONGAQUENAOCABEEMLINHANENHUMA e outra",
                           "日本 ✓ ok",
                           "byte \xE9 solto e \x85 também"};
    for (const char* name : {"Arial", "Courier New", "Times New Roman"})
        for (bool bold : {false, true})
            for (const char* text : texts)
                for (double width : {0.0, 5.0, 30.0, 80.0, 200.0, 1000.0}) {
                    report::TReportFont f;
                    f.Name = name;
                    f.Bold = bold;
                    f.Size = 8;
                    EXPECT_EQ(report::WrapText(text, f, width), WrapMeasuringWholeLines(text, f, width))
                        << name << (bold ? " bold, " : ", ") << width << ": " << text;
                }
}

TEST(ReportDevices, PrinterWithoutBackEndAndUnknownDeviceRaise) {
    rtl::TComponent owner(nullptr);
    auto* rep = rtl::NewOwned<report::TQuickRep>(&owner);
    // DeviceType is untouched here, which sends Print to the printer; without a back end it must
    // raise rather than return as if it had printed.
    EXPECT_THROW(rep->Print(), rtl::Exception);
    rep->DeviceType = "Fax";
    EXPECT_THROW(rep->Print(), rtl::Exception);
    rep->DeviceType = "PDFFile";
    EXPECT_THROW(rep->Print(), rtl::Exception); // no output file
}

} // namespace
