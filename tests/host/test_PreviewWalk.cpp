// The payables listing in the preview window, walked on screen: a picture of each window as it opens and
// one more after the walk moved the preview to the next page, whose dump says the page shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/host/HostRun.h"

TEST_F(HostRun, ThePreviewOfTheListingMovesThroughItsPagesOnScreen) {
#ifndef NOTAS_HAVE_QT
    GTEST_SKIP() << "pictures need the Qt back end";
#endif
    const std::string db = Dir() + "/demo.db", fotos = Dir() + "/fotos";
    const Result r =
        RunHost(Env(), "--database '" + db + "' --demo --form TF_Titulo_Pagar --click B_Print" +
                           " --answer ok --click B_ProximaPagina --dump --screenshot-each '" + fotos + "'");
    ASSERT_EQ(r.code, 0) << r.out;
    auto png = [&](const std::string& nome) {
        std::ifstream in(fotos + "/" + nome, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string lista = png("01-F_Titulo_Pagar.png"), primeira = png("02-F_Preview.png"),
                      segunda = png("03-F_Preview.png");
    for (const std::string* p : {&lista, &primeira, &segunda})
        EXPECT_EQ(p->substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_NE(primeira, segunda) << "the second picture shows another page";
    // The preview opens on the first of its pages and the click moves it to the second; the page buttons
    // draw their glyphs.
    const size_t aberta = r.out.find("Página 1 de 3"), depois = r.out.find("Página 2 de 3");
    ASSERT_NE(aberta, std::string::npos) << r.out;
    ASSERT_NE(depois, std::string::npos) << r.out;
    EXPECT_LT(aberta, depois);
    EXPECT_NE(r.out.find("TSpeedButton B_ProximaPagina Glyph=next"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("TNumEdit NumEdit1 Text=\"2\""), std::string::npos) << r.out;
}
