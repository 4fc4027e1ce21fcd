// Form resources: the text syntax, the reader's errors, and a derived form over its parent's resource.
#include <gtest/gtest.h>

#include <functional>

#include "platform/db/DBTables.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/platform/vcl/VclFixture.h"

using namespace vcl;

namespace {

// Adjacent quoted runs and #codes join into one value and a doubled quote stands for one, so the
// caption reads as Cadastro, CR, LF, de 'itens'. PopupMenu names PopupMenu1 before that object
// appears, so the reader cannot settle such a reference while it reads the line.
constexpr const char* kBase = R"(object F_Base: TF_Base
  Caption = 'Cadastro'#13#10'de ''itens'''
  Width = 400
  Height = 300
  PopupMenu = PopupMenu1
  object PopupMenu1: TPopupMenu
    object Sair1: TMenuItem
      Caption = '&Sair'
      ShortCut = 27
    end
  end
  object Panel1: TPanel
    Height = 40
    Align = alTop
    Color = clWhite
    object B_OK: TButton
      Left = 8
      Top = 8
      Width = 75
      Height = 25
      Caption = '&OK'
      Anchors = [akTop, akRight]
    end
  end
  object Lista: TListBox
    Left = 8
    Top = 48
    Items.Strings = (
      'um'
      #231'dois')
  end
end
)";

// This is read on top of a form already built from kBase. An `inherited` block must find an
// existing component and changes just the properties it lists, while an `object` block inside it
// creates a new one. Nesting has to follow the parent's, so B_OK stands inside Panel1.
constexpr const char* kDerived = R"(inherited F_Derivado: TF_Derivado
  Caption = 'Derivado'
  inherited Panel1: TPanel
    Color = $00AEFFFF
    inherited B_OK: TButton
      Caption = '&Grava'
    end
    object B_Novo: TButton
      Left = 90
      Caption = '&Novo'
    end
  end
end
)";

// A panel that code fills with rows, each a copy of the template row.
constexpr const char* kLinhas = R"(object F_Linhas: TF_Linhas
  object PopupLinhas: TPopupMenu
  end
  object Painel: TPanel
    Height = 200
    Align = alTop
    object ModeloLinha: TResourceTemplate
      object pnlLinha: TPanel
        Left = 4
        Top = 2
        Width = 300
        Height = 24
        Caption = 'Linha'
        Color = clWhite
        PopupMenu = PopupLinhas
        object edtValor: TEdit
          Left = 10
          Top = 3
          Width = 80
          Text = 'zero'
          Anchors = [akTop, akRight]
        end
      end
      object lblSozinho: TLabel
        Left = 120
        Caption = 'Sozinho'
      end
    end
  end
end
)";

// The path is the key by which ReadFormResource and CopyResourceObject later ask for a text, so it
// must match the literals in the constructors and tests below.
const TFormResourceText kResources[] = {
    {"tests/F_Base.dfm", kBase}, {"tests/F_Derivado.dfm", kDerived}, {"tests/F_Linhas.dfm", kLinhas}};

class TF_Base : public TForm {
public:
    explicit TF_Base(TComponent* owner) : TForm(owner) {
        // Each pair ties a component name in the text to the pointer that receives it. A name
        // without its component, or with one of another class, raises EFormResourceError out of
        // the constructor.
        ReadFormResource(*this, "tests/F_Base.dfm", {{"Panel1", Panel1}, {"B_OK", B_OK}, {"Lista", Lista}});
    }
    // The reader compares this with the class in the resource's first line. While TF_Base's
    // constructor runs, the virtual call gives TF_Base even when a TF_Derivado is being built, so
    // the base resource still matches.
    std::string ClassName() const override { return "TF_Base"; }
    // The null initialisers run before the constructor body, so they cannot wipe out what the
    // reader binds there.
    TPanel* Panel1 = nullptr;
    TButton* B_OK = nullptr;
    TListBox* Lista = nullptr;
};

class TF_Derivado : public TF_Base {
public:
    // TF_Base's constructor must finish first, because the `inherited` blocks of the second
    // resource look up the Panel1 and B_OK that it created.
    explicit TF_Derivado(TComponent* owner) : TF_Base(owner) {
        // Just the new button needs binding. Panel1 and B_OK keep the pointers set by the base,
        // since overriding a property leaves the component itself in place.
        ReadFormResource(*this, "tests/F_Derivado.dfm", {{"B_Novo", B_Novo}});
    }
    std::string ClassName() const override { return "TF_Derivado"; }
    TButton* B_Novo = nullptr;
};

class TF_Linhas : public TForm {
public:
    explicit TF_Linhas(TComponent* owner) : TForm(owner) {
        // Only the panel is bound. The row and the label stand inside the TResourceTemplate, so
        // the form holds no such components after reading.
        ReadFormResource(*this, "tests/F_Linhas.dfm", {{"Painel", Painel}});
    }
    std::string ClassName() const override { return "TF_Linhas"; }
    TPanel* Painel = nullptr;
};

// The constructor reads no resource, which lets a test feed its own text into an empty form. Such
// a text must name TF_Vazio in its header.
class TF_Vazio : public TForm {
public:
    using TForm::TForm;
    std::string ClassName() const override { return "TF_Vazio"; }
};

class FormResourceTest : public VclTest {
protected:
    // Runs anew for each test, as the fixture is rebuilt every time. Both registrations must come
    // before the first form is constructed, because the reader looks up classes by name and
    // resources by path.
    FormResourceTest() {
        RegisterVclClasses();
        RegisterFormResources(kResources);
    }
    // The reader's error for `text`, read into an empty form.
    static std::string ErrorOf(const std::string& text) {
        rtl::TComponent owner(nullptr);
        auto* form = rtl::NewOwned<TF_Vazio>(&owner);
        try {
            ReadFormResourceText(*form, text, "x.dfm");
        } catch (const EFormResourceError& e) {
            // The message is copied into the result before the local owner and its form go out of
            // scope.
            return e.Message;
        }
        // An empty answer means that the text was read without an EFormResourceError. Other
        // exception types are not caught and fail the calling test.
        return "";
    }
};

} // namespace

TEST_F(FormResourceTest, TheResourceBuildsTheFormAndBindsItsMembers) {
    auto* f = NewForm<TF_Base>(Application);
    EXPECT_EQ(f->Name(), "F_Base");
    EXPECT_EQ(f->Caption(), "Cadastro\r\nde 'itens'");
    EXPECT_EQ(f->Width(), 400);
    ASSERT_NE(f->B_OK, nullptr);
    EXPECT_EQ(f->B_OK->Parent(), f->Panel1);
    EXPECT_EQ(f->B_OK->Caption(), "&OK");
    EXPECT_EQ(f->B_OK->Anchors(), (TAnchors{akTop, akRight}));
    EXPECT_EQ(f->Panel1->Width(), 400); // aligned to the top of the form
    EXPECT_EQ(f->Panel1->Color(), clWhite);
    // The code #231 joins the quoted text after it and arrives as the single character ç. Text()
    // ends every item with a line feed, the last one included.
    EXPECT_EQ(f->Lista->Items->Text(), "um\nçdois\n");
    auto* menu = dynamic_cast<TPopupMenu*>(f->FindComponent("PopupMenu1"));
    ASSERT_NE(menu, nullptr);
    // Checks the forward reference: the form's property must hold the very component that was
    // created further down in the text.
    EXPECT_EQ(f->PopupMenu(), menu);
    ASSERT_EQ(menu->Items->Count(), 1);
    // The resource gives the shortcut as the plain number 27, a key code without modifier bits.
    EXPECT_EQ(menu->Items->Items(0)->ShortCut(), VK_ESCAPE);
}

TEST_F(FormResourceTest, ADerivedFormOverridesAndAddsToItsParentsResource) {
    auto* f = NewForm<TF_Derivado>(Application);
    // The header of the second resource renames the form that the first one had called F_Base.
    EXPECT_EQ(f->Name(), "F_Derivado");
    EXPECT_EQ(f->Caption(), "Derivado");
    EXPECT_EQ(f->Width(), 400);                        // inherited
    EXPECT_EQ(f->B_OK->Caption(), "&Grava");           // overridden
    EXPECT_EQ(f->B_OK->Left(), 8);                     // kept
    EXPECT_EQ(f->Panel1->Color(), TColor(0x00AEFFFF)); // overridden
    ASSERT_NE(f->B_Novo, nullptr);
    // The button is nested in `inherited Panel1`, so its parent is the panel made by the base
    // resource and not a second one.
    EXPECT_EQ(f->B_Novo->Parent(), f->Panel1);
    EXPECT_EQ(f->B_Novo->Left(), 90);
}

TEST_F(FormResourceTest, ErrorsNameTheResourceTheLineAndTheName) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"object F: TF_Vazio\n  object P: TPanel\n    Colour = clRed\n  end\nend\n",
         "x.dfm: line 3: P: TPanel has no property Colour"},
        {"object F: TF_Vazio\n  object X: TNoSuchClass\n  end\nend\n",
         "x.dfm: line 2: unknown class TNoSuchClass"},
        {"object F: TF_Vazio\n  Align = alSomewhere\nend\n",
         "x.dfm: line 2: invalid value for Align: alSomewhere"},
        {"object F: TF_Vazio\n  PopupMenu = Nobody\nend\n", "x.dfm: line 2: unknown component Nobody"},
        {"object F: TF_Vazio\n  inherited P: TPanel\n  end\nend\n",
         "x.dfm: line 2: inherited component not found: P"},
        {"object F: TF_Outro\nend\n", "x.dfm: line 1: the resource is for TF_Outro, not TF_Vazio"},
        {"object F: TF_Vazio\n  Caption = 'open\nend\n", "x.dfm: line 2: expected ' to close the string"},
        {"object F: TF_Vazio\n  Width = 12\n", "x.dfm: line 3: unexpected end of the resource"},
        {"object F: TF_Vazio\n  object Q: TQuery\n    SQL = 'x'\n  end\nend\n",
         "x.dfm: line 3: invalid value for SQL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf(c.text), c.error) << c.text;
}

TEST_F(FormResourceTest, AMemberWithoutItsComponentIsAnError) {
    rtl::TComponent owner(nullptr);
    auto* form = rtl::NewOwned<TF_Vazio>(&owner);
    TButton* b = nullptr;
    TPanel* p = nullptr;
    // Here the name B has no component at all. The next call does have a B, but it is a TButton
    // and the member is a TPanel pointer, which must fail as well.
    EXPECT_THROW(ReadFormResourceText(*form, "object F: TF_Vazio\nend\n", "x.dfm", {{"B", b}}),
                 EFormResourceError);
    EXPECT_THROW(ReadFormResourceText(*form, "object F: TF_Vazio\n object B: TButton\n end\nend\n", "y.dfm",
                                      {{"B", p}}),
                 EFormResourceError);
}

TEST_F(FormResourceTest, WritingAndReadingAgainGivesTheSameTree) {
    const TResObject tree = ParseFormResource(kBase, "base");
    const std::string text = WriteFormResource(tree);
    EXPECT_EQ(ParseFormResource(text, "again"), tree);
    // Equal trees would also result from another spelling of the same string, so the written form
    // of the control codes and doubled quotes is checked separately.
    EXPECT_NE(text.find("'Cadastro'#13#10'de ''itens'''"), std::string::npos) << text;
}

namespace {

// A form whose handler table is read from `table`.
class TF_Tabela : public TF_Base {
public:
    using TF_Base::TF_Base;
    // Two rows of the handler table lead here, from a button and a menu item, so the counter shows
    // whether both were bound.
    void B_OKClick(rtl::TObject*) { ++cliques; }
    void FormShow(rtl::TObject*) { ++mostras; }
    int cliques = 0;
    int mostras = 0;
};

} // namespace

TEST_F(FormResourceTest, TheHandlerTableBindsComponentsAndTheFormByName) {
    rtl::TComponent owner(nullptr);
    auto* form = rtl::NewOwned<TF_Tabela>(&owner);
    // A row of three gives a component's name, the event as a pointer to member and the handler; a
    // row of two binds an event of the form itself. Sair1 has no field in the class, so the lookup
    // has to go by component name.
    BindHandlers(*form, {
                            {"B_OK", &TButton::OnClick, &TF_Tabela::B_OKClick},
                            {"Sair1", &TMenuItem::OnClick, &TF_Tabela::B_OKClick},
                            {&TF_Tabela::OnShow, &TF_Tabela::FormShow},
                        });
    form->B_OK->Click();
    dynamic_cast<TMenuItem*>(form->FindComponent("Sair1"))->Click();
    // The form is never shown in this test, so the event is called directly.
    form->OnShow(form);
    EXPECT_EQ(form->cliques, 2);
    EXPECT_EQ(form->mostras, 1);
}

TEST_F(FormResourceTest, AHandlerWithoutItsComponentFailsWithTheFormAndTheName) {
    rtl::TComponent owner(nullptr);
    auto* form = rtl::NewOwned<TF_Tabela>(&owner);
    struct Case {
        std::function<void()> bind;
        std::string error;
    };
    // Both messages start with TF_Base because TF_Tabela does not override ClassName. The first
    // table names a missing component, the second an existing one of the wrong kind.
    const Case cases[] = {
        {[&] {
             BindHandlers(*form, {{"B_Grava", &TButton::OnClick, &TF_Tabela::B_OKClick}});
         },
         "TF_Base: B_Grava: no such component for the handler"},
        // A panel is no menu item: the event named belongs to another kind of component.
        {[&] {
             BindHandlers(*form, {{"Panel1", &TMenuItem::OnClick, &TF_Tabela::B_OKClick}});
         },
         "TF_Base: Panel1: the component has no such event"},
    };
    for (const Case& c : cases) {
        try {
            c.bind();
            ADD_FAILURE() << c.error;
        } catch (const EFormResourceError& e) {
            EXPECT_EQ(e.Message, c.error);
        }
    }
    // Neither failed table may have left a handler on the button.
    EXPECT_FALSE(form->B_OK->OnClick);
}

// The reader leaves a template out of the form; each copy of its row gets new names, the resource's
// properties, its parent and its place moved by the offsets, what it nests keeping its place inside it.
TEST_F(FormResourceTest, ACopyOfATemplateRowTakesNewNamesAndItsPlace) {
    auto* f = NewForm<TF_Linhas>(Application);
    EXPECT_EQ(f->FindComponent("pnlLinha"), nullptr);
    EXPECT_EQ(f->FindComponent("ModeloLinha"), nullptr);
    EXPECT_EQ(f->Painel->ControlCount(), 0);
    for (int linha = 1; linha <= 2; ++linha) {
        SCOPED_TRACE(linha);
        const std::string sufixo = std::to_string(linha);
        // The panel is passed both as owner and as parent. For linha = 2 the row becomes
        // pnlLinha_2, with Left 4 + 6 = 10 and Top 2 + 60 = 62.
        auto& copia = CopyResourceObjectAs<TPanel>(
            *f->Painel, *f->Painel, "tests/F_Linhas.dfm", "pnlLinha",
            {.Rename = [&sufixo](const std::string& nome) { return nome + "_" + sufixo; },
             .OffsetLeft = 6,
             .OffsetTop = 30 * linha});
        EXPECT_EQ(copia.Name(), "pnlLinha_" + sufixo);
        EXPECT_EQ(copia.Owner(), f->Painel);
        EXPECT_EQ(copia.Parent(), f->Painel);
        EXPECT_EQ(copia.Left(), 10);
        EXPECT_EQ(copia.Top(), 2 + 30 * linha);
        EXPECT_EQ(copia.Width(), 300);
        EXPECT_EQ(copia.Caption(), "Linha");
        EXPECT_EQ(copia.Color(), clWhite);
        // Rename applies to the copied objects and not to what they refer to: PopupLinhas is still
        // found under its own name, and in the form, although the panel owns the copy.
        EXPECT_EQ(copia.PopupMenu(), f->FindComponent("PopupLinhas")); // a component of the form
        // The nested edit is renamed by the same function and is looked up in the panel, which
        // owns it too.
        auto* valor = dynamic_cast<TEdit*>(f->Painel->FindComponent("edtValor_" + sufixo));
        ASSERT_NE(valor, nullptr);
        EXPECT_EQ(valor->Parent(), &copia);
        EXPECT_EQ(valor->Left(), 10);
        EXPECT_EQ(valor->Top(), 3);
        EXPECT_EQ(valor->Text(), "zero");
        EXPECT_EQ(valor->Anchors(), (TAnchors{akTop, akRight}));
    }
    // Two rows count here. Their edits are children of the rows, not of the panel.
    EXPECT_EQ(f->Painel->ControlCount(), 2);
    // Without a new name the copy keeps the resource's; a name the resource lacks, or of another kind, fails.
    auto& sozinho = CopyResourceObjectAs<TLabel>(*f->Painel, *f->Painel, "tests/F_Linhas.dfm", "lblSozinho");
    EXPECT_EQ(sozinho.Name(), "lblSozinho");
    EXPECT_EQ(sozinho.Left(), 120);
    EXPECT_EQ(sozinho.Caption(), "Sozinho");
    EXPECT_THROW(CopyResourceObject(*f->Painel, *f->Painel, "tests/F_Linhas.dfm", "pnlOutro"),
                 EFormResourceError);
    // pnlLinha is a TPanel, so asking for a TEdit must fail. The new name ends in _x so that the
    // check below can tell whether a rejected copy stayed behind.
    EXPECT_THROW(CopyResourceObjectAs<TEdit>(*f->Painel, *f->Painel, "tests/F_Linhas.dfm", "pnlLinha",
                                             {.Rename = [](const std::string& n) { return n + "_x"; }}),
                 EFormResourceError);
    EXPECT_EQ(f->Painel->FindComponent("pnlLinha_x"), nullptr);
    // Two rows and the label; the two failed calls added nothing.
    EXPECT_EQ(f->Painel->ControlCount(), 3);
}
