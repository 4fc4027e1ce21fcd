// TNumEdit as a person types into it, the FireDAC transaction wrappers, and the text helpers of U_DURNA.
#include <gtest/gtest.h>

#include "frame/NumEdit.h"
#include "frame/U_DURNA_Textos.h"
#include "frame/U_DURNA_Transacoes.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Headless.h"
#include "tests/platform/db/DbFixture.h"

namespace {

class NumEditTest : public ::testing::Test {
protected:
    NumEditTest() {
        ui.OnFailure = [](const std::string& m) { ADD_FAILURE() << m; };
        form = vcl::NewForm<vcl::TForm>(vcl::Application);
        edit = vcl::NewControl<TNumEdit>(form, "NumEdit1", form);
        other = vcl::NewControl<vcl::TEdit>(form, "Edit1", form);
        form->Show();
    }
    ~NumEditTest() override {
        EXPECT_TRUE(ui.Done()) << ui.Pending();
        vcl::Application->DestroyForms();
    }
    // Puts the text in the focused box with the caret at `caret` (-1: whole text selected).
    void Prepare(const std::string& text, int caret) {
        edit->SetFocus();
        edit->Text = text;
        if (caret < 0)
            edit->SelectAll();
        else
            edit->SetSelStart(caret);
    }
    void Press(char32_t key) { form->KeyChar(key); }

    vcl::THeadless ui;
    vcl::TForm* form = nullptr;
    TNumEdit* edit = nullptr;
    vcl::TEdit* other = nullptr;
};

TEST_F(NumEditTest, KeysGiveTheTextCaretAndBeepsOfTheRules) {
    struct Case {
        const char* name;
        int decimals;
        const char* text;
        int caret; // -1: all selected
        char32_t key;
        const char* result;
        int caretAfter;
        int beeps;
    };
    const Case cases[] = {
        {"minus into an empty box types it", 2, "", -1, U'-', "-", 1, 0},
        {"minus on zero changes nothing", 2, "0,00", 2, U'-', "0,00", 2, 0},
        {"minus toggles a positive value, caret among the digits", 2, "12,50", 0, U'-', "-12,50", 1, 0},
        {"minus toggles a negative value back", 2, "-12,50", 3, U'-', "12,50", 2, 0},
        {"point becomes the comma", 2, "12", 2, U'.', "12,", 3, 0},
        {"no separator without decimals", 0, "12", 2, U'.', "12", 2, 1},
        {"a second separator moves behind the first", 2, "1,5", 0, U',', "1,5", 2, 0},
        {"a full decimal part drops its last digit", 2, "12,34", 3, U'5', "12,53", 4, 0},
        {"a full decimal part at the end refuses", 2, "12,34", 5, U'5', "12,34", 5, 1},
        {"backspace passes at the end of a full part", 2, "12,34", 5, 8, "12,3", 4, 0},
        {"separator cuts what would follow beyond the places", 2, "123456", 1, U',', "1,23", 2, 0},
        {"a letter beeps", 2, "12", 2, U'a', "12", 2, 1},
        {"Enter reaching the box beeps", 2, "12", 2, 13, "12", 2, 1},
        {"nothing before the minus sign", 2, "-5", 0, U'7', "-5", 0, 1},
        {"a digit replaces the selection", 2, "99,00", -1, U'7', "7", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        edit->Decimals = c.decimals;
        Prepare(c.text, c.caret);
        int beeps = edit->BeepCount();
        Press(c.key);
        EXPECT_EQ(edit->Text(), c.result);
        EXPECT_EQ(edit->SelStart(), c.caretAfter);
        EXPECT_EQ(edit->BeepCount() - beeps, c.beeps);
    }
}

TEST_F(NumEditTest, AKeyPressHandlerRunsFirstAndMayCancel) {
    edit->OnKeyPress = [](rtl::TObject*, char32_t& key) {
        if (key == U'x')
            key = 0;
        else if (key == U'k')
            key = U'1';
    };
    Prepare("5", 1);
    Press(U'x');
    Press(U'k');
    EXPECT_EQ(edit->Text(), "51");
    EXPECT_EQ(edit->BeepCount(), 0);
}

TEST_F(NumEditTest, TextParsesToValue) {
    const std::pair<const char*, double> cases[] = {
        {"", 0},           {"-", 0},        {"1.234,5", 1234.5}, {"-1.234,50", -1234.5},
        {"12,3,4", 12.34}, {"NumEdit1", 0}, {"ab7", 7},
    };
    for (const auto& [text, value] : cases) {
        edit->Text = text;
        EXPECT_DOUBLE_EQ(edit->Value(), value) << text;
    }
}

TEST_F(NumEditTest, ShowsSeparatorsUnfocusedAndPlainWhileEditing) {
    other->SetFocus();
    edit->SetValue(1234567.891);
    EXPECT_EQ(edit->Text(), "1234567,89");
    EXPECT_EQ(edit->DisplayText(), "1.234.567,89");
    edit->ShowSeparator = false;
    EXPECT_EQ(edit->DisplayText(), "1234567,89");
    edit->Decimals = 0;
    EXPECT_EQ(edit->Text(), "1234568");
    edit->SetFocus();
    EXPECT_EQ(edit->DisplayText(), "1234568");
    EXPECT_TRUE(edit->AllSelected());
}

TEST_F(NumEditTest, RangeCheckKeepsTheFocusOnExit) {
    struct Case {
        double min, max, value;
        bool passes;
    };
    const Case cases[] = {
        {0, 0, -50, true},  {1, 10, 5, true}, {1, 10, 11, false},
        {1, 0, 0.5, false}, {1, 0, 5, false}, {-5, 0, -2, true},
    };
    int exits = 0, outOfRange = 0;
    edit->OnExit = [&](rtl::TObject*) { ++exits; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        edit->MinValue = c.min;
        edit->MaxValue = c.max;
        edit->SetFocus();
        edit->SetValue(c.value);
        int before = exits;
        vcl::Input::Focus(*other);
        EXPECT_EQ(form->ActiveControl() == edit, !c.passes);
        EXPECT_EQ(exits - before, c.passes ? 1 : 0);
    }
    // with a handler the handler is called instead of the beep
    edit->OnOutOfRange = [&](rtl::TObject* sender) {
        EXPECT_EQ(sender, edit);
        ++outOfRange;
    };
    int beeps = edit->BeepCount();
    edit->SetFocus();
    edit->SetValue(20);
    edit->MinValue = 1;
    edit->MaxValue = 10;
    vcl::Input::Focus(*other);
    EXPECT_EQ(outOfRange, 1);
    EXPECT_EQ(edit->BeepCount(), beeps);
    EXPECT_TRUE(edit->AllSelected());
}

TEST(CodificaURL, EncodesByTheRules) {
    const std::pair<const char*, const char*> cases[] = {
        {"a b&c", "a+b%26c"},         {"ç", "%C3%A7"}, {"~", "%7E"}, {"A-z_0.9!$'()*@", "A-z_0.9!$'()*@"},
        {"/?=#%", "%2F%3F%3D%23%25"}, {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(CodificaURL(in), out) << in;
}

TEST(EmbaralhaTexto, RestoresWithTheSameKeyOnly) {
    const std::string texts[] = {"", "senha", "Ação 123 ÿ!", std::string(60, 'z')};
    for (const auto& t : texts) {
        std::string e = EmbaralhaTexto("E", t, "chave");
        EXPECT_EQ(e.size(), 2 + 2 * rtl::Utf8ToCodePoints(t).size());
        EXPECT_EQ(e.find_first_not_of("0123456789ABCDEF"), std::string::npos);
        EXPECT_EQ(EmbaralhaTexto("D", e, "chave"), t);
        if (!t.empty()) {
            EXPECT_NE(EmbaralhaTexto("D", e, "outra"), t);
        }
    }
    // Each encoding starts at a random byte; "ÿ" right after a 255 used to come back as a zero.
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(EmbaralhaTexto("D", EmbaralhaTexto("E", "ÿÿÿ", "chave"), "chave"), "ÿÿÿ") << i;
    EXPECT_EQ(EmbaralhaTexto("e", "x", "k"), "");
    EXPECT_EQ(ChaveFixaEmbaralhamento().size(), 47u);
}

TEST(TextosDURNA, SmallHelpers) {
    EXPECT_EQ(NomeArquivoValido("a/b:c"), "a-b-c");
    EXPECT_EQ(NomeArquivoValido("\"*<>?\\|"), "-------");
    EXPECT_EQ(SubstituiTexto("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(SubstituiTexto("abc", "", "x"), "abc");
    EXPECT_EQ(JuntaLinhas("  um \r\n\tdois\n\rtrês  "), "um dois  três");
    EXPECT_EQ(SeparaTexto("a;b\r\n,c;;", ";,"), (std::vector<std::string>{"a", "b", "c", "", ""}));
    EXPECT_EQ(NomeMes(3), "Março");
    EXPECT_THROW(NomeMes(13), rtl::Exception);
    EXPECT_EQ(IIfVariant(true, 1, 2).AsInteger(), 1);
    EXPECT_EQ(IIfVariant(false, 1, 2).AsInteger(), 2);
}

class TransacoesFD : public dbtest::DbTest {};

TEST_F(TransacoesFD, IsolationIsTakenAsItIsAndErrorsPassUnchanged) {
    Exec("CREATE TABLE T (X NUMBER)");
    auto* conn = rtl::NewOwned<db::TFDConnection>(owner_.get());
    conn->LoginPrompt = false;
    conn->SetHandle(conn_->Handle());
    TDescritorTransacao d{7, 9, static_cast<int32_t>(db::xiSnapshot)};

    IniciaTransacaoFD(*conn, d);
    EXPECT_EQ(conn->TxOptions.Isolation, db::xiSnapshot);
    EXPECT_TRUE(conn->InTransaction());
    EXPECT_ANY_THROW(IniciaTransacaoFD(*conn, d)); // the connection's own error, not one of ours
    conn->Execute("INSERT INTO T VALUES (1)");
    DesfazTransacaoFD(*conn, d);
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_TRUE(Select("SELECT X FROM T").empty());

    IniciaTransacaoFD(*conn, d);
    conn->Execute("INSERT INTO T VALUES (2)");
    ConfirmaTransacaoFD(*conn, d);
    EXPECT_EQ(Select("SELECT X FROM T"), (dbtest::Rows{{"2"}}));
}

} // namespace
