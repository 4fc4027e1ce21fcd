// Listings built from grids, printed to PDF and read back; the preview window's pages and keys.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "frame/C_EntryGrid2.h"
#include "frame/FrameClasses.h"
#include "frame/U_Listagem.h"
#include "frame/U_Preview.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Headless.h"
#include "tests/platform/db/DbFixture.h"

namespace fs = std::filesystem;

namespace {

std::optional<std::string> NoLogo() {
    return std::nullopt;
}

int logoLoads = 0;
std::optional<std::string> Logo() {
    ++logoLoads;
    std::ifstream f(NOTAS_SOURCE_DIR "/tests/frame/data/logo.jpg", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}
std::optional<std::string> FailingLogo() {
    throw rtl::Exception("sem banco");
}

std::string Capture(const std::string& cmd) {
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 4096> buf{};
    size_t n;
    while (p && (n = fread(buf.data(), 1, buf.size(), p.get())) > 0)
        out.append(buf.data(), n);
    return out;
}

std::string PdfText(const std::string& path) {
    return Capture("pdftotext -layout '" + path + "' -");
}

class Listagem : public dbtest::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        vcl::RegisterVclClasses();
        RegisterFrameClasses();
        ui.OnFailure = [](const std::string& m) { ADD_FAILURE() << m; };
        SetLogotipoLoader(&NoLogo);
        std::string script =
            "CREATE TABLE PRODUTO (CODIGO NUMBER(6), DESCRICAO VARCHAR2(60), PRECO NUMBER(12,2));\n";
        for (int i = 1; i <= rows; ++i)
            script += "INSERT INTO PRODUTO VALUES (" + std::to_string(i) + ", 'Produto nº " +
                      std::to_string(i) + " com ação', " + std::to_string(i) + ".25);\n";
        Exec(script);
        q = NewQuery("SELECT CODIGO, DESCRICAO, PRECO FROM PRODUTO ORDER BY CODIGO");
        q->Open();
        ds = rtl::NewOwned<db::TDataSource>(owner_.get());
        ds->SetDataSet(q);
        pdf =
            (fs::temp_directory_path() / ("notas_listagem_" + std::to_string(::getpid()) + ".pdf")).string();
    }
    void TearDown() override {
        EXPECT_TRUE(ui.Done()) << ui.Pending();
        vcl::Application->DestroyForms();
        SetLogotipoLoader(nullptr);
        fs::remove(pdf);
        DbTest::TearDown();
    }
    vcl::TcxGridDBTableView* View(const std::vector<int>& widths) {
        auto* view = rtl::NewOwned<vcl::TcxGridDBTableView>(owner_.get());
        view->DataController->SetDataSource(ds);
        const char* fields[] = {"CODIGO", "DESCRICAO", "PRECO"};
        const char* captions[] = {"Código", "Descrição", "Preço"};
        for (size_t i = 0; i < widths.size(); ++i) {
            auto* c = view->CreateColumn();
            c->SetFieldName(fields[i % 3]);
            c->Caption = captions[i % 3] + (i >= 3 ? std::string(" ") + std::to_string(i) : std::string());
            c->Width = widths[i];
        }
        return view;
    }

    int rows = 3;
    vcl::THeadless ui;
    db::TQuery* q = nullptr;
    db::TDataSource* ds = nullptr;
    std::string pdf;
};

TEST_F(Listagem, GridViewListingPrintsItsRowsToPdf) {
    auto* view = View({60, 320, 90});
    view->Columns(2)->Properties->DisplayFormat = "#,##0.000"; // the column's mask reaches the listing
    TF_Listagem5* report = rtl::NewOwned<TF_Listagem5>(owner_.get());
    report->CriaRelatorio(view);
    report->QRLabel1->Caption = "Listagem Produtos";
    EXPECT_EQ(report->Page.Orientation, report::poPortrait);
    report->DeviceType = "PDFFile";
    report->TextFileName = pdf;
    report->Print();
    std::string text = PdfText(pdf);
    for (const char* s :
         {"Listagem Produtos", "Código", "Descrição", "Preço", "Produto nº 1 com ação",
          "Produto nº 3 com ação", "3,250", "DURNA - Sistemas Corporativos", "Emissão:", "Página:"})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
}

TEST_F(Listagem, WideGridsTurnToLandscapeAndNameWhatDoesNotFit) {
    struct Case {
        std::vector<int> widths;
        report::TPrinterOrientation orientation;
        std::vector<std::string> omitted;
    };
    const Case cases[] = {
        {{200, 300, 200}, report::poPortrait, {}},
        {{200, 300, 200, 200}, report::poLandscape, {}},
        {{200, 300, 200, 200, 400}, report::poLandscape, {"Descrição 4"}},
        {{}, report::poPortrait, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widths.size());
        if (!c.omitted.empty())
            ui.ExpectMessage("ficaram fora da listagem: Descrição 4.");
        auto* report = rtl::NewOwned<TF_Listagem5>(owner_.get());
        double pageLeft = report->QRLabel6->Left;
        report->CriaRelatorio(View(c.widths));
        EXPECT_EQ(report->Page.Orientation, c.orientation);
        EXPECT_EQ(report->ColunasOmitidas, c.omitted);
        EXPECT_DOUBLE_EQ(report->QRLabel6->Left,
                         pageLeft + (c.orientation == report::poLandscape ? report::kLandscapeShift : 0));
        auto pages = report->Prepare();
        ASSERT_EQ(pages.Pages.size(), 1u);
        for (const auto& title : c.omitted)
            for (const auto& t : pages.Pages[0].Texts())
                EXPECT_NE(t, title);
        delete report;
    }
}

TEST_F(Listagem, DbGridListingOfTheFirstFamilyKeepsOnlyVisibleColumns) {
    auto* grid = rtl::NewOwned<vcl::TDBGrid>(owner_.get());
    grid->DataSource = ds;
    grid->AddColumn("CODIGO", "Código", 60);
    grid->AddColumn("DESCRICAO", "Descrição", 300)->Visible = false;
    grid->AddColumn("PRECO", "Preço", 80);
    auto* report = rtl::NewOwned<TF_Listagem>(owner_.get());
    report->CriaRelatorio(grid);
    auto pages = report->Prepare();
    ASSERT_EQ(pages.Pages.size(), 1u);
    auto texts = pages.Pages[0].Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Preço"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Descrição"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "2,25"), texts.end());
    // without a dataset nothing is built
    rtl::TComponent other(nullptr);
    auto* empty = rtl::NewOwned<TF_Listagem>(&other);
    empty->CriaRelatorio(rtl::NewOwned<vcl::TDBGrid>(owner_.get()));
    EXPECT_TRUE(empty->DetailBand1->Items().empty());
    EXPECT_EQ(empty->Prepare().Pages.size(), 1u);
}

TEST_F(Listagem, ListFormsPrintThroughThePreview) {
    auto* view = View({60, 320, 90});
    InstalaImpressaoListagem();
    ui.ExpectModal("F_Preview", [&](vcl::TCustomForm& f) {
        auto& preview = dynamic_cast<TF_Preview&>(f);
        ASSERT_NE(F_Listagem5, nullptr);
        auto texts = preview.ppViewer1->Pages().Pages.at(0).Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Listagem Produtos"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Produto nº 2 com ação"), texts.end());
        vcl::Input::Click(*preview.B_Sair);
    });
    ImprimeListagem("Listagem Produtos", nullptr, view, true);
    EXPECT_EQ(F_Listagem5, nullptr);
    SetImprimeListagem(nullptr);
}

TEST_F(Listagem, CompanyLogoIsLoadedOncePerReportAndAFailureIsIgnored) {
    logoLoads = 0;
    SetLogotipoLoader(&Logo);
    auto* report = rtl::NewOwned<TF_Listagem5>(owner_.get());
    report->CriaRelatorio(View({60, 320, 90}));
    report->DeviceType = "PDFFile";
    report->TextFileName = pdf;
    report->Print();
    report->Print();
    EXPECT_EQ(logoLoads, 1);
    std::string images = Capture("pdfimages -list '" + pdf + "'");
    EXPECT_NE(images.find("jpeg"), std::string::npos) << images;

    SetLogotipoLoader(&FailingLogo);
    auto* other = rtl::NewOwned<TF_Listagem>(owner_.get());
    EXPECT_NO_THROW(other->Prepare());
    EXPECT_TRUE(other->QRImage1->Picture.empty());
}

class Preview : public Listagem {
protected:
    void SetUp() override {
        rows = 120; // three pages
        Listagem::SetUp();
    }
};

TEST_F(Preview, PagesZoomAndKeys) {
    auto* report = rtl::NewOwned<TF_Listagem5>(owner_.get());
    report->CriaRelatorio(View({60, 320, 90}));
    auto* preview = vcl::NewForm<TF_Preview>(vcl::Application);
    ui.ExpectModal("F_Preview", [&](vcl::TCustomForm&) {
        report::TppViewer& v = *preview->ppViewer1;
        EXPECT_EQ(v.PageCount(), 3);
        EXPECT_EQ(v.AbsolutePageNo(), 1);
        EXPECT_EQ(preview->AdrockComboBox1->ItemIndex(), 0);
        // the page box takes the focus first, and the report is rendered once
        EXPECT_EQ(preview->ActiveControl(), preview->NumEdit1);
        EXPECT_TRUE(preview->Executed());
        vcl::Input::Click(*preview->B_ProximaPagina);
        EXPECT_EQ(preview->NumEdit1->Value(), 2);
        // keys in the page box
        struct Step {
            vcl::WORD key;
            vcl::TShiftState shift;
            int page;
            bool atTop;
        };
        const Step steps[] = {
            {vcl::VK_END, {vcl::ssCtrl}, 3, true},
            {vcl::VK_PRIOR, {}, 2, false},
            {vcl::VK_HOME, {}, 2, true},
            {vcl::VK_NEXT, {}, 2, false},
            {vcl::VK_HOME, {vcl::ssCtrl}, 1, true},
        };
        for (const auto& s : steps) {
            vcl::Input::Key(*preview->NumEdit1, s.key, s.shift);
            EXPECT_EQ(v.AbsolutePageNo(), s.page);
            EXPECT_EQ(v.ScrollPos() == 0, s.atTop);
            EXPECT_EQ(preview->NumEdit1->Value(), s.page);
        }
        // a number beyond the last page goes to the last one when the box is left
        vcl::Input::Type(*preview->NumEdit1, "9");
        vcl::Input::Focus(*preview->AdrockComboBox1);
        EXPECT_EQ(v.AbsolutePageNo(), 3);
        vcl::Input::Type(*preview->NumEdit1, "2\n");
        EXPECT_EQ(v.AbsolutePageNo(), 2);
        EXPECT_EQ(preview->NumEdit1->BeepCount(), 0);
        // zoom list
        vcl::Input::Choose(*preview->AdrockComboBox1, "50%");
        EXPECT_EQ(v.ZoomSetting(), report::zsPercentage);
        EXPECT_EQ(v.ZoomPercentage(), 50);
        EXPECT_EQ(preview->ActiveControl(), preview->NumEdit1);
        vcl::Input::Choose(*preview->AdrockComboBox1, "Página Inteira");
        EXPECT_EQ(v.ZoomSetting(), report::zsWholePage);
        // Esc closes
        vcl::Input::Key(*preview, vcl::VK_ESCAPE);
    });
    preview->Execute(report);
    EXPECT_NE(preview->L_Status->Caption().find("3 página"), std::string::npos);
}

} // namespace
