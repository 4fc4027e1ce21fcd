// Group bands, sub-reports and check boxes: what each record, group and copy prints, in order, and how a
// resource holds them.
#include <gtest/gtest.h>

#include <memory>

#include "platform/report/Report.h"
#include "platform/vcl/FormReader.h"
#include "tests/platform/db/DbFixture.h"

namespace {

using namespace report;

// The texts of every page, one line.
std::string Printed(const TPreparedReport& prepared) {
    // Page breaks leave no trace in this line, so tests that care about pages compare the Texts of
    // each page instead.
    std::string out;
    for (const auto& page : prepared.Pages)
        for (const auto& t : page.Texts())
            out += (out.empty() ? "" : " ") + t;
    return out;
}

// Each test starts from a report without bands and adds its own. FORMA always holds the rows
// Cheque and PIX, while TITULO stays empty until Titles fills it.
class ReportBands : public dbtest::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        Exec("CREATE TABLE TITULO (FORNECEDOR VARCHAR(10), EMPRESA INTEGER, NUMERO INTEGER);"
             "CREATE TABLE FORMA (LINHA VARCHAR(20));"
             "INSERT INTO FORMA VALUES ('Cheque'); INSERT INTO FORMA VALUES ('PIX');");
        owner = std::make_unique<rtl::TComponent>(nullptr);
        rep = rtl::NewOwned<TQuickRep>(owner.get());
    }
    void TearDown() override {
        // Bands, fields and reports point at queries made through the database fixture, so they
        // are freed before it is torn down.
        owner.reset();
        DbTest::TearDown();
    }
    // An empty list runs no script and gives an open query without records, which the first group
    // case needs. Records come back by NUMERO, so the numbers in a test decide which rows stand
    // next to each other and form a group.
    db::TQuery* Titles(const std::vector<std::tuple<const char*, int, int>>& rows) {
        std::string script;
        for (const auto& [fornecedor, empresa, numero] : rows)
            script += "INSERT INTO TITULO VALUES ('" + std::string(fornecedor) + "', " +
                      std::to_string(empresa) + ", " + std::to_string(numero) + ");";
        if (!script.empty())
            Exec(script);
        auto* q = NewQuery("SELECT * FROM TITULO ORDER BY NUMERO");
        q->Open();
        return q;
    }
    // B lets the same steps make group and sub-report bands. The height of 16 is only a start:
    // tests set it to 0 for a band that should take no room itself.
    template <class B = TQRBand> B* Band(TQuickRep* r, TQRBandType type) {
        auto* b = rtl::NewOwned<B>(owner.get());
        b->BandType = type;
        b->Height = 16;
        b->SetReport(r);
        return b;
    }
    void Label(TQRBand* b, const std::string& caption) {
        b->AddPrintable<TQRLabel>(owner.get())->Caption = caption;
    }
    // A prefix becomes a label of its own ahead of the field, so "E" with company 1 reads "E 1" in
    // the printed line.
    void Field(TQRBand* b, db::TDataSet* data, const std::string& field, const std::string& prefix = {}) {
        if (!prefix.empty())
            Label(b, prefix);
        auto* t = b->AddPrintable<TQRDBText>(owner.get());
        t->DataSet = data;
        t->DataField = field;
    }

    std::unique_ptr<rtl::TComponent> owner;
    TQuickRep* rep = nullptr;
};

TEST_F(ReportBands, GroupHeadersAndFootersEncloseEachGroupsRecords) {
    struct Case {
        std::vector<std::tuple<const char*, int, int>> rows;
        std::string printed;
    };
    // In the last case, going from record 1 to 2 changes only the company: "/E 1" closes and "E 2"
    // opens inside supplier A. From 2 to 3 the supplier changes while the company stays 2, yet the
    // company group still closes and opens again, giving "/E 2 / A B E 2 3". Without records only
    // the summary prints.
    const Case cases[] = {
        {{}, "fim"},
        {{{"A", 1, 1}, {"A", 1, 2}}, "A E 1 1 2 /E 1 / A fim"},
        {{{"A", 1, 1}, {"A", 2, 2}, {"B", 2, 3}, {"C", 2, 4}},
         "A E 1 1 /E 1 E 2 2 /E 2 / A B E 2 3 /E 2 / B C E 2 4 /E 2 / C fim"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        // Each case needs an empty TITULO and a report without bands, so the fixture is rebuilt
        // inside the loop.
        TearDown();
        SetUp();
        auto* q = Titles(c.rows);
        rep->DataSet = q;
        // supplier groups hold company groups; a footer shows its group's last record
        auto* fornecedor = Band<TQRGroup>(rep, rbGroupHeader);
        fornecedor->Expression = "FORNECEDOR";
        Field(fornecedor, q, "FORNECEDOR");
        auto* empresa = Band<TQRGroup>(rep, rbGroupHeader);
        empresa->Expression = "EMPRESA";
        Field(empresa, q, "EMPRESA", "E");
        Field(Band(rep, rbDetail), q, "NUMERO");
        auto* rodapeEmpresa = Band(rep, rbGroupFooter);
        Field(rodapeEmpresa, q, "EMPRESA", "/E");
        // The link to its group decides when a footer prints. Footers close from the inside out,
        // the company's before the supplier's.
        empresa->FooterBand = rodapeEmpresa;
        auto* rodapeFornecedor = Band(rep, rbGroupFooter);
        Field(rodapeFornecedor, q, "FORNECEDOR", "/");
        fornecedor->FooterBand = rodapeFornecedor;
        Label(Band(rep, rbSummary), "fim");
        EXPECT_EQ(Printed(rep->Prepare()), c.printed);
    }
}

TEST_F(ReportBands, AGroupThatForcesANewPageStartsEachGroupOnItsOwn) {
    auto* q = Titles({{"A", 1, 1}, {"A", 1, 2}, {"B", 1, 3}});
    rep->DataSet = q;
    Label(Band(rep, rbPageHeader), "Recibo");
    auto* fornecedor = Band<TQRGroup>(rep, rbGroupHeader);
    fornecedor->Expression = "FORNECEDOR";
    fornecedor->ForceNewPage = true;
    Field(fornecedor, q, "FORNECEDOR");
    Field(Band(rep, rbDetail), q, "NUMERO");
    auto prepared = rep->Prepare();
    // Two suppliers give two pages, not three: the first group starts on the page already there
    // and leaves no blank one ahead of it. The page header is printed again on each.
    ASSERT_EQ(prepared.Pages.size(), 2u);
    EXPECT_EQ(prepared.Pages[0].Texts(), (std::vector<std::string>{"Recibo", "A", "1", "2"}));
    EXPECT_EQ(prepared.Pages[1].Texts(), (std::vector<std::string>{"Recibo", "B", "3"}));
}

// Nested groups that each start a page and break together start one page, not one each.
TEST_F(ReportBands, NestedGroupsBreakingTogetherStartOnePage) {
    // From record 1 to 2 only the company changes; from 2 to 3 both groups break at once. One page
    // for each of these steps, plus the first, makes three.
    auto* q = Titles({{"A", 1, 1}, {"A", 2, 2}, {"B", 1, 3}});
    rep->DataSet = q;
    auto* fornecedor = Band<TQRGroup>(rep, rbGroupHeader);
    fornecedor->Expression = "FORNECEDOR";
    fornecedor->ForceNewPage = true;
    // The outer header has no fields and no height. The supplier's letter in the expected texts
    // comes from the inner header, whose field shows FORNECEDOR although it groups by EMPRESA.
    fornecedor->Height = 0;
    auto* empresa = Band<TQRGroup>(rep, rbGroupHeader);
    empresa->Expression = "EMPRESA";
    empresa->ForceNewPage = true;
    Field(empresa, q, "FORNECEDOR");
    Field(Band(rep, rbDetail), q, "NUMERO");
    auto prepared = rep->Prepare();
    ASSERT_EQ(prepared.Pages.size(), 3u);
    EXPECT_EQ(prepared.Pages[0].Texts(), (std::vector<std::string>{"A", "1"}));
    EXPECT_EQ(prepared.Pages[1].Texts(), (std::vector<std::string>{"A", "2"}));
    EXPECT_EQ(prepared.Pages[2].Texts(), (std::vector<std::string>{"B", "3"}));
}

TEST_F(ReportBands, SubReportPrintsInPlaceOncePerRecordOrOverItsOwnRows) {
    auto* q = Titles({{"A", 1, 1}, {"B", 1, 2}});
    rep->DataSet = q;
    auto* detail = Band(rep, rbDetail);
    Field(detail, q, "FORNECEDOR", "1ª Via");
    // the copy: no dataset of its own, or the one the main report walks, prints the current record once
    for (db::TDataSet* own : {static_cast<db::TDataSet*>(nullptr), static_cast<db::TDataSet*>(q)}) {
        SCOPED_TRACE(own ? "same dataset" : "no dataset");
        auto* copia = rtl::NewOwned<TQuickRep>(owner.get());
        copia->DataSet = own;
        Field(Band(copia, rbDetail), q, "FORNECEDOR", "2ª Via");
        auto* formas = rtl::NewOwned<TQuickRep>(owner.get());
        auto* linhas = NewQuery("SELECT LINHA FROM FORMA ORDER BY LINHA");
        linhas->Open();
        // This sub-report walks its own rows. Both main records are expected to print Cheque and
        // PIX in full, so the list must start again from its first row each time.
        formas->DataSet = linhas;
        Label(Band(formas, rbTitle), "Formas:");
        Field(Band(formas, rbDetail), linhas, "LINHA");
        Label(Band(formas, rbSummary), "fim das formas");
        // The copy holds a sub-report in turn, so the test covers two levels: the main report
        // prints the copy, and the copy prints the list after its own detail.
        auto* sub = Band<TQRSubDetail>(copia, rbSubDetail);
        sub->Height = 0;
        sub->SubReport = formas;
        auto* band = Band<TQRSubDetail>(rep, rbSubDetail);
        band->SubReport = copia;
        Label(band, "--");
        // Leaving the query on its last record shows that Prepare goes back to the first by
        // itself, and gives the check on RecNo below a position to find again.
        q->Last();
        EXPECT_EQ(Printed(rep->Prepare()), "1ª Via A -- 2ª Via A Formas: Cheque PIX fim das formas "
                                           "1ª Via B -- 2ª Via B Formas: Cheque PIX fim das formas");
        EXPECT_EQ(q->RecNo(), 2); // the position is given back
        // Takes this round's band off the main report; otherwise the second round would print both
        // copies under each record.
        band->SetReport(nullptr);
    }
}

TEST_F(ReportBands, ASubReportHoldingItselfFailsClearly) {
    auto* sub = Band<TQRSubDetail>(rep, rbSubDetail);
    // Following this link without a check would never end, so Prepare has to notice the loop and
    // raise.
    sub->SubReport = rep;
    // The name is set because the message quotes it.
    rep->SetName("Recibo");
    try {
        rep->Prepare();
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message, "O sub-relatório Recibo contém a si mesmo.");
    }
    // The dump of the same looped report must come to an end too, naming the sub-report in its
    // band's line.
    EXPECT_NE(DumpReport(*rep).find("SubReport=Recibo"), std::string::npos);
}

TEST_F(ReportBands, CheckBoxReadsAsItsMarkAndDrawsABoxCrossedWhenChecked) {
    auto* band = Band(rep, rbTitle);
    for (bool checked : {true, false}) {
        auto* box = band->AddPrintable<TQRCheckBox>(owner.get());
        box->Caption = "Abertos";
        box->Checked = checked;
        box->Width = 80;
    }
    auto page = rep->Prepare().Pages.at(0);
    // Texts puts the mark in front of the caption, although on the page the mark is drawn from a
    // rectangle and lines.
    EXPECT_EQ(page.Texts(), (std::vector<std::string>{"[X] Abertos", "[ ] Abertos"}));
    std::vector<TItemKind> kinds;
    for (const auto& item : page.Items)
        kinds.push_back(item.Kind);
    using enum TItemKind;
    // The checked box gives a rectangle, two crossing lines and its caption; the unchecked one
    // gives only rectangle and caption. Items 0 and 3 are therefore the first box and its caption,
    // compared below.
    EXPECT_EQ(kinds, (std::vector<TItemKind>{Rectangle, Line, Line, Text, Rectangle, Text}));
    // the caption stands right of the box
    EXPECT_GT(page.Items[3].Left, page.Items[0].Left + page.Items[0].Width);
}

// FooterBand names Rodape before that band appears in the text, so the reader must be able to
// settle a reference to a later object. Cabecalho, Copia and Linha state no BandType and must get
// theirs without it.
constexpr const char* kRecibo = R"(object Recibo: TQuickRep
  object Cabecalho: TQRGroup
    Expression = 'FORNECEDOR'
    FooterBand = Rodape
    object Abertos: TQRCheckBox
      Caption = 'Abertos'
      Checked = True
    end
  end
  object Rodape: TQRBand
    BandType = rbGroupFooter
  end
  object Copia: TQRSubDetail
    object SegundaVia: TQuickRep
      object Linha: TQRBand
        object Via: TQRLabel
          Caption = '2ª Via'
        end
      end
    end
  end
end
)";

TEST(ReportBandsResource, GroupsSubReportsAndCheckBoxesComeFromTheTextAndDump) {
    auto owner = std::make_unique<rtl::TComponent>(nullptr);
    auto* r = rtl::NewOwned<TQuickRep>(owner.get());
    TQRGroup* cabecalho = nullptr;
    TQRSubDetail* copia = nullptr;
    // The list ties names in the text to the two pointers, which the reader fills in; the checks
    // below go through them.
    vcl::ReadFormResourceText(*r, kRecibo, "recibo.dfm", {{"Cabecalho", cabecalho}, {"Copia", copia}});
    // Linha belongs to the nested report, so only Cabecalho, Rodape and Copia count, in the order
    // of the text. That makes Rodape number 1.
    ASSERT_EQ(r->Bands().size(), 3u);
    EXPECT_EQ(cabecalho->BandType, rbGroupHeader);
    EXPECT_EQ(cabecalho->FooterBand.get(), r->Bands()[1]);
    EXPECT_EQ(copia->BandType, rbSubDetail);
    ASSERT_NE(copia->SubReport.get(), nullptr);
    // A report nested inside a sub-report band becomes that band's SubReport, with no property
    // line naming it.
    EXPECT_EQ(copia->SubReport->Name(), "SegundaVia");
    const std::string dump = DumpReport(*r);
    // Each level is indented by two more spaces, so the line breaks and blanks in these pieces
    // check the nesting as well: Via at eight spaces lies under Linha at six.
    for (const char* line : {"\n  Cabecalho: TQRGroup BandType=rbGroupHeader ",
                             " Expression='FORNECEDOR' FooterBand=Rodape ForceNewPage=False\n",
                             "\n    Abertos: TQRCheckBox Left=0 ", " Caption='Abertos' Checked=True\n",
                             "\n  Copia: TQRSubDetail BandType=rbSubDetail ", " SubReport=SegundaVia\n",
                             "\n    SegundaVia: TQuickRep ", "\n      Linha: TQRBand BandType=rbDetail ",
                             "\n        Via: TQRLabel "})
        EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
    // Without a dataset the group header and the sub-report each print once, and the footer,
    // having nothing on it, adds no text.
    EXPECT_EQ(Printed(r->Prepare()), "[X] Abertos 2ª Via");
}

} // namespace
