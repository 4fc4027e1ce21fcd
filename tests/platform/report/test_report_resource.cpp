// A report read from its text resource: bands join the report, items their band, properties land through
// the published tables, and a wrong name fails with its line.
#include <gtest/gtest.h>

#include <memory>

#include "platform/report/Report.h"
#include "platform/vcl/FormReader.h"

namespace {

constexpr const char* kReport = R"(object Relatorio: TQuickRep
  ReportTitle = 'Notas'
  Page.Orientation = poLandscape
  object Titulo: TQRBand
    BandType = rbTitle
    Height = 30
    object Nome: TQRLabel
      Left = 12.5
      Width = 200
      Alignment = taCenter
      Caption = 'Notas de entrada'
      Font.Style = [fsBold, fsItalic]
    end
    object TQRSysData
      Data = qrsPageCount
      Text = 'de '
    end
  end
  object Linha: TQRBand
    object TQRShape
      Shape = qrsVertLine
      Pen.Width = 2
    end
  end
end
)";

TEST(ReportResource, BandsAndItemsComeFromTheText) {
    auto owner = std::make_unique<rtl::TComponent>(nullptr);
    auto* r = rtl::NewOwned<report::TQuickRep>(owner.get());
    report::TQRLabel* nome = nullptr;
    vcl::ReadFormResourceText(*r, kReport, "relatorio.dfm", {{"Nome", nome}});
    EXPECT_EQ(r->Name(), "Relatorio");
    EXPECT_EQ(r->ReportTitle, "Notas");
    EXPECT_EQ(r->Page.Orientation, report::poLandscape);
    ASSERT_EQ(r->Bands().size(), 2u);
    report::TQRBand* titulo = r->BandOfType(report::rbTitle);
    ASSERT_NE(titulo, nullptr);
    EXPECT_DOUBLE_EQ(titulo->Height, 30);
    ASSERT_EQ(titulo->Items().size(), 2u);
    EXPECT_EQ(titulo->Items()[0], nome);
    EXPECT_DOUBLE_EQ(nome->Left, 12.5);
    EXPECT_EQ(nome->Alignment, report::taCenter);
    EXPECT_TRUE(nome->Font.Bold && nome->Font.Italic);
    auto* paginas = dynamic_cast<report::TQRSysData*>(titulo->Items()[1]);
    ASSERT_NE(paginas, nullptr);
    EXPECT_EQ(paginas->Data, report::qrsPageCount);
    EXPECT_EQ(paginas->Prefix, "de ");
    auto* linha = dynamic_cast<report::TQRShape*>(r->Bands()[1]->Items().at(0));
    ASSERT_NE(linha, nullptr);
    EXPECT_EQ(linha->Shape, report::qrsVertLine);
    EXPECT_DOUBLE_EQ(linha->PenWidth, 2);
}

TEST(ReportResource, UnknownPropertyOrClassNamesItsLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"object R: TQuickRep\n  object B: TQRBand\n    Heigth = 3\n  end\nend\n",
         "r.dfm: line 3: B: TQRBand has no property Heigth"},
        {"object R: TQuickRep\n  object B: TQRBand\n    object X: TQRBarCode\n    end\n  end\nend\n",
         "r.dfm: line 3: unknown class TQRBarCode"},
        {"object R: TQuickRep\n  object B: TQRBand\n    BandType = rbFooter\n  end\nend\n",
         "r.dfm: line 3: invalid value for BandType: rbFooter"},
    };
    for (const Case& c : cases) {
        auto owner = std::make_unique<rtl::TComponent>(nullptr);
        auto* r = rtl::NewOwned<report::TQuickRep>(owner.get());
        try {
            vcl::ReadFormResourceText(*r, c.text, "r.dfm");
            ADD_FAILURE() << c.message;
        } catch (const vcl::EFormResourceError& e) {
            EXPECT_EQ(e.Message, c.message);
        }
    }
}

} // namespace
