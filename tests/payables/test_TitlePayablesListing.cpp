// The payables list's printed listing: its layout against the expected dump, and what its preview shows of
// the rows, the status boxes and the company, with the grid resumed and the preview released afterwards.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/U_Preview.h"
#include "frame/U_Relatorio_Default.h"
#include "payables/TitlePayablesListing.h"
#include "platform/vcl/Backend.h"
#include "platform/vcl/FormDump.h"
#include "tests/payables/PayablesFixture.h"

namespace {

class TitlePayablesListingTest : public PayablesFixture {
protected:
    void TearDown() override {
        SetLogotipoLoader(nullptr);
        PayablesFixture::TearDown();
    }
    // Presses the print button and answers the preview, reading what it shows.
    std::vector<std::string> Preview() {
        std::vector<std::string> texts;
        ui->ExpectModal("TF_Preview", [&](vcl::TCustomForm& f) {
            auto& preview = dynamic_cast<TF_Preview&>(f);
            EXPECT_EQ(preview.ppViewer1->Report(), registro->ppRelatorio);
            EXPECT_TRUE(registro->Q_TituloPagar->ControlsDisabled());
            for (const auto& page : preview.ppViewer1->Pages().Pages)
                for (const auto& t : page.Texts())
                    texts.push_back(t);
            preview.ModalResult = vcl::mrOk;
        });
        vcl::Input::Click(*registro->B_Print);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        return texts;
    }
    int Previews() const {
        int n = 0;
        for (int i = 0; i < registro->ComponentCount(); ++i)
            n += registro->Components(i)->ClassName() == "TF_Preview";
        return n;
    }
};

TEST_F(TitlePayablesListingTest, LayoutMatchesItsExpectedDump) {
    const vcl::TDumpMatch m =
        vcl::MatchDump(report::DumpReport(*registro->ppRelatorio),
                       std::string(NOTAS_SOURCE_DIR) + "/tests/payables/expected/ppRelatorio.txt");
    EXPECT_TRUE(m.Ok) << m.Message;
}

TEST_F(TitlePayablesListingTest, PreviewShowsTheRowsTotalsAndTheStatusBoxesAsTicked) {
    AddTitulo({.chave = 1, .numero = "A-1", .vencimento = "14/03/2026", .valor = 1500});
    AddTitulo({.chave = 2, .numero = "A-2", .vencimento = "20/03/2026", .valor = 250.5});
    AddTitulo({.chave = 3, .numero = "A-3", .vencimento = "01/03/2026", .baixa = "01/03/2026"});
    // a logo that fails to load leaves the image empty and the listing prints
    SetLogotipoLoader([]() -> std::optional<std::string> { throw rtl::Exception("sem logotipo"); });
    registro->Show();
    vcl::Input::Click(*registro->CheckBox3); // "Vencidos"
    vcl::Input::Click(*registro->B_Pesquisa);
    registro->Q_TituloPagar->Last();

    const std::vector<std::string> texts = Preview();
    const auto at = [&texts](const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) - texts.begin();
    };
    for (const char* t :
         {"Listagem de Títulos a Pagar", "[X] Abertos", "[ ] Liquidados", "[X] Vencidos", "[ ] PagFor",
          "Empresa:", "<Todas>", "Vr. Atualizado", "A-1", "1.500,00", "A-2", "250,50", "14/03/2026", "Total",
          "1.750,50", "DURNA - Sistemas Corporativos", "03/15/2026 10:00:00", "Usuário: NOTAS"})
        EXPECT_LT(at(t), static_cast<long>(texts.size())) << t;
    EXPECT_LT(at("A-1"), at("A-2"));
    EXPECT_LT(at("A-2"), at("Total"));
    EXPECT_EQ(at("A-3"), static_cast<long>(texts.size())); // settled, not in the list
    EXPECT_FALSE(registro->Q_TituloPagar->ControlsDisabled());
    EXPECT_EQ(registro->Q_TituloPagar->RecNo(), 2);
    EXPECT_EQ(Previews(), 0);

    // Called by anything but the print button, the handler only copies the boxes.
    vcl::Input::Click(*registro->CheckBox4); // "PagFor" ticks "Abertos" and "Vencidos", clears "Liquidados"
    registro->B_PrintClick(registro->B_Recibo);
    EXPECT_TRUE(registro->ppRelatorio->ppPagFor->Checked);
    EXPECT_FALSE(registro->ppRelatorio->ppLiquidados->Checked);
}

TEST_F(TitlePayablesListingTest, AFailingPreviewResumesTheGridAndIsReleased) {
    AddTitulo({.chave = 1});
    registro->Show();
    ui->ExpectModal("TF_Preview", [](vcl::TCustomForm&) { throw rtl::Exception("impressora ausente"); });
    EXPECT_THROW(registro->B_PrintClick(registro->B_Print), rtl::Exception);
    EXPECT_FALSE(registro->Q_TituloPagar->ControlsDisabled());
    EXPECT_EQ(Previews(), 0);
}

} // namespace
