// The layout check itself, on a small form holding one fault of each kind and what it lets through.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/vcl/ButtonRoles.h"
#include "platform/vcl/FormReader.h"
#include "tests/support/LayoutCheck.h"

namespace {

class TF_Amostra : public vcl::TForm {
public:
    using TForm::TForm;
    std::string ClassName() const override { return "TF_Amostra"; }
};

constexpr const char* kAmostra = R"(object F_Amostra: TF_Amostra
  Width = 400
  Height = 300
  object Edit1: TEdit
    Left = 8
    Top = 8
    Width = 100
  end
  object Edit2: TEdit
    Left = 100
    Top = 8
    Width = 100
  end
  object Button1: TButton
    Left = 8
    Top = 40
    Width = 30
    Caption = '&Confirmar'
  end
  object CheckBox1: TCheckBox
    Left = 150
    Top = 40
    Width = 25
  end
  object Label1: TLabel
    Left = 180
    Top = 40
    Width = 20
    Alignment = taRightJustify
    Caption = 'Direita'
  end
  object PageControl1: TPageControl
    Left = 8
    Top = 80
    Width = 380
    Height = 150
    object TabSheet1: TTabSheet
      Caption = 'Um'
    end
    object TabSheet2: TTabSheet
      Caption = 'Dois'
      object Edit3: TEdit
        Left = 8
        Top = 8
        Width = 100
      end
      object Edit4: TEdit
        Left = 50
        Top = 8
        Width = 100
      end
    end
    object TabSheet3: TTabSheet
      Caption = 'Tres'
      TabVisible = False
      object Edit5: TEdit
        Left = 8
        Top = 8
        Width = 100
      end
      object Edit6: TEdit
        Left = 50
        Top = 8
        Width = 100
      end
    end
  end
  object ToolBar1: TToolBar
    Left = 0
    Top = 240
    Width = 100
    Height = 30
    Align = alNone
    object SpeedButton1: TSpeedButton
      Width = 60
      Caption = 'Um'
    end
    object SpeedButton2: TSpeedButton
      Width = 60
      Caption = 'Dois'
    end
  end
end
)";

TEST(LayoutCheck, FindsEachFaultAndLetsThroughWhatIsStackedOnPurpose) {
    auto dono = std::make_unique<rtl::TComponent>(nullptr);
    auto* f = rtl::NewOwned<TF_Amostra>(dono.get());
    vcl::ReadFormResourceText(*f, kAmostra, "amostra.dfm");
    const ::testing::AssertionResult lido = layout::LaidOut(*f);
    ASSERT_FALSE(lido);
    const std::string faltas = lido.message();
    auto tem = [&](const std::string& texto) { return faltas.find(texto) != std::string::npos; };
    EXPECT_TRUE(tem("F_Amostra: Edit1 (TEdit) [8,8,108,29] covers Edit2 (TEdit) [100,8,200,29] in F_Amostra"))
        << faltas;
    EXPECT_TRUE(tem("F_Amostra: Button1 (TButton) \"Confirmar\" needs ")) << faltas;
    // A right-justified label grows to the left, over the box beside it.
    EXPECT_TRUE(tem("F_Amostra: CheckBox1 (TCheckBox) [150,40,175,57] covers Label1 (TLabel) [")) << faltas;
    // A page behind the one in front is checked; a page without its tab is not.
    EXPECT_TRUE(tem("Edit3 (TEdit) [8,8,108,29] covers Edit4 (TEdit) [50,8,150,29] in TabSheet2")) << faltas;
    EXPECT_FALSE(tem("Edit5")) << faltas;
    // A tool bar lines its buttons up whatever their positions; the second runs past its end.
    EXPECT_FALSE(tem("SpeedButton1 (TSpeedButton) [")) << faltas;
    EXPECT_TRUE(
        tem("F_Amostra: SpeedButton2 (TSpeedButton) ends at 122 px in ToolBar1, which is 100 px wide"))
        << faltas;
}

// Buttons without a caption: the glyph of their role (said by the hint or the name), the lookup glyph beside
// a field, a picture of their own; a bare one that can be clicked is a fault.
constexpr const char* kBotoes = R"(object F_Botoes: TF_Amostra
  Width = 400
  Height = 200
  object edCodigo: TEdit
    Left = 8
    Top = 8
    Width = 80
  end
  object btnCodigo: TSpeedButton
    Left = 90
    Top = 8
    Width = 23
    Height = 22
    Flat = True
  end
  object B_PrimeiraPagina: TSpeedButton
    Left = 8
    Top = 40
    Width = 23
    Height = 22
  end
  object SpeedButton1: TSpeedButton
    Left = 40
    Top = 40
    Width = 23
    Height = 22
    Hint = 'Pesquisa Banco'
  end
  object SpeedButton2: TSpeedButton
    Left = 70
    Top = 40
    Width = 23
    Height = 22
    Glyph = 'banco.bmp'
  end
  object BitBtn1: TBitBtn
    Left = 100
    Top = 40
    Width = 30
    Kind = bkOK
  end
  object SpeedButton3: TSpeedButton
    Left = 8
    Top = 80
    Width = 23
    Height = 22
    Flat = True
  end
  object Button1: TButton
    Left = 40
    Top = 80
    Width = 23
  end
  object SpeedButton4: TSpeedButton
    Left = 70
    Top = 80
    Width = 23
    Height = 22
    Enabled = False
  end
  object SpeedButton5: TSpeedButton
    Left = 100
    Top = 80
    Width = 23
    Height = 22
    Visible = False
  end
end
)";

TEST(LayoutCheck, ButtonsNeedACaptionOrAGlyph) {
    auto dono = std::make_unique<rtl::TComponent>(nullptr);
    auto* f = rtl::NewOwned<TF_Amostra>(dono.get());
    vcl::ReadFormResourceText(*f, kBotoes, "botoes.dfm");
    struct Caso {
        const char* botao;
        const char* glifo; // what the button draws for want of a caption
        bool falta;
    };
    const Caso casos[] = {
        {"btnCodigo", "search", false},
        {"B_PrimeiraPagina", "first", false},
        {"SpeedButton1", "search", false},
        {"SpeedButton2", "", false},
        {"BitBtn1", "", false},
        {"SpeedButton3", "", true},
        {"Button1", "", true},
        {"SpeedButton4", "", false},
        {"SpeedButton5", "", false},
    };
    const std::string faltas = layout::LaidOut(*f).message();
    for (const Caso& c : casos) {
        auto* botao = dynamic_cast<vcl::TControl*>(f->FindComponent(c.botao));
        ASSERT_NE(botao, nullptr) << c.botao;
        EXPECT_EQ(vcl::DrawnGlyph(*botao), c.glifo) << c.botao;
        EXPECT_EQ(faltas.find(std::string(c.botao) + " (") != std::string::npos, c.falta) << c.botao << "\n"
                                                                                          << faltas;
    }
    EXPECT_NE(faltas.find("F_Botoes: SpeedButton3 (TSpeedButton) is a button with neither caption nor glyph"),
              std::string::npos)
        << faltas;
}

} // namespace
