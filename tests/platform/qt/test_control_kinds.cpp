// Each control kind drawn as its published properties declare it: the picker's kind and format, an edit's
// length, mask character and read-only state, a memo's scroll bars and wrapping, a label's alignment and
// wrapping, a button's glyph from the icon theme and where the glyph goes.
#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <memory>

#include "platform/qt/QtBackend.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/platform/qt/OffscreenApp.h"

using namespace vcl;

namespace {

// Tests declare controls with Add, set their properties, then call Shown to get the Qt widget and
// compare it with the declaration. The form is shown by the first Shown call, so properties set
// before it are part of the first drawing, and later ones must reach a live widget.
class ControlKindsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs its application object before a widget can exist, so it comes first; the back
        // end follows, so that it is in place when the form is made.
        qttest::OffscreenApp();
        backend_ = std::make_unique<qtui::TQtBackend>();
        form_ = NewForm<TForm>(Application);
        form_->SetBounds(0, 0, 500, 300);
    }
    void TearDown() override {
        // The form goes while the back end that draws it still exists.
        form_->Free();
        backend_.reset();
    }
    template <class C> C* Add(const char* name, int left, int top, int width = 120) {
        auto* c = NewControl<C>(form_, name, form_);
        // A control that already has a height of its own keeps it; one that reports zero gets 22.
        c->SetBounds(left, top, width, c->Height() > 0 ? c->Height() : 22);
        return c;
    }
    template <class W> W* Shown(const TControl& c) {
        if (!form_->Visible())
            form_->Show();
        QApplication::processEvents();
        auto* w = qobject_cast<W*>(backend_->WidgetOf(c));
        // A missing widget or one of another class gives null and a recorded failure. The check is
        // not a fatal one because those cannot be used in a function that returns a value.
        EXPECT_NE(w, nullptr) << c.Name();
        return w;
    }
    std::unique_ptr<qtui::TQtBackend> backend_;
    TForm* form_ = nullptr;
};

TEST_F(ControlKindsTest, APickerShowsItsKindInItsFormat) {
    auto* hora = Add<TDateTimePicker>("edHoraLacre", 8, 8, 90);
    hora->Kind = dtkTime;
    hora->Format = "HH:mm";
    // A date is a count of days with the time as a fraction, so 10.5 / 24 adds ten and a half
    // hours, shown as 10:30.
    hora->DateTime = rtl::EncodeDate(2026, 3, 9) + 10.5 / 24;
    auto* data = Add<TDateTimePicker>("edData", 8, 40);
    data->DateTime = rtl::EncodeDate(2026, 3, 9);
    auto* h = Shown<QDateTimeEdit>(*hora);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->displayedSections(), QDateTimeEdit::HourSection | QDateTimeEdit::MinuteSection);
    EXPECT_FALSE(h->calendarPopup());
    EXPECT_EQ(h->text().toStdString(), "10:30");
    auto* d = Shown<QDateTimeEdit>(*data);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->calendarPopup());
    EXPECT_EQ(d->text().toStdString(), "09/03/2026");
    // A time the person sets reaches the model with the day kept.
    h->setTime(QTime(7, 45));
    // In this format nn stands for minutes, since mm is the month.
    EXPECT_EQ(rtl::FormatDateTime("dd/mm/yyyy hh:nn", hora->DateTime()), "09/03/2026 07:45");
}

TEST_F(ControlKindsTest, EditsAndMemosFollowTheirDeclaredProperties) {
    auto* placa = Add<TEdit>("edPlaca", 8, 8);
    placa->MaxLength = 7;
    auto* senha = Add<TEdit>("edSenha", 8, 40);
    senha->PasswordChar = "*";
    auto* fixo = Add<TEdit>("edFixo", 8, 72);
    fixo->ReadOnly = true;
    // Nothing is set on this edit, so it shows that the read-only state and the password echo of
    // its neighbours come from their properties.
    auto* livre = Add<TEdit>("edLivre", 8, 104);
    auto* memo = Add<TMemo>("Memo1", 200, 8, 200);
    memo->ScrollBars = ssVertical;
    memo->WordWrap = false;
    EXPECT_EQ(Shown<QLineEdit>(*placa)->maxLength(), 7);
    EXPECT_EQ(Shown<QLineEdit>(*senha)->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(Shown<QLineEdit>(*fixo)->isReadOnly());
    EXPECT_FALSE(Shown<QLineEdit>(*livre)->isReadOnly());
    EXPECT_EQ(Shown<QLineEdit>(*livre)->echoMode(), QLineEdit::Normal);
    auto* m = Shown<QPlainTextEdit>(*memo);
    EXPECT_EQ(m->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(m->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(m->lineWrapMode(), QPlainTextEdit::NoWrap);
}

TEST_F(ControlKindsTest, ALabelWrapsAndAlignsAsDeclared) {
    auto* l = Add<TLabel>("lblMensagem", 8, 8, 200);
    l->WordWrap = true;
    l->Alignment = taCenter;
    l->Caption = "O boleto do título não foi gerado: a faixa de nosso número da conta acabou.";
    // A wrapping label keeps its width and grows down.
    EXPECT_EQ(l->Width(), 200);
    // Both sizes are read before Shown, so the label has to measure its wrapped caption without
    // waiting for the form to be on screen.
    EXPECT_GT(l->Height(), 13);
    auto* w = Shown<QLabel>(*l);
    EXPECT_TRUE(w->wordWrap());
    // The alignment is a set of flags that can hold a vertical part too, so the horizontal one is
    // tested by itself.
    EXPECT_TRUE(w->alignment() & Qt::AlignHCenter);
}

TEST_F(ControlKindsTest, AButtonDrawsItsRolesGlyphWhereItsLayoutPutsIt) {
    // This button gets a hint but no caption, which is why the icon-only style is expected below.
    auto* pesquisa = Add<TSpeedButton>("SpeedButton6", 8, 8, 23);
    pesquisa->Hint = "Pesquisa Banco";
    auto* topo = Add<TSpeedButton>("B_Imprime", 40, 8, 70);
    topo->Caption = "&Imprime";
    topo->Layout = blGlyphTop;
    auto* direita = Add<TSpeedButton>("B_Sair", 120, 8, 70);
    direita->Caption = "&Sair";
    direita->Layout = blGlyphRight;
    auto* p = Shown<QToolButton>(*pesquisa);
    // The desktop icon theme's picture, by its freedesktop name.
    EXPECT_EQ(p->icon().name().toStdString(), "edit-find");
    EXPECT_EQ(p->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(Shown<QToolButton>(*topo)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    auto* d = Shown<QToolButton>(*direita);
    EXPECT_EQ(d->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    // Qt has no style with the icon after the text; reversing the layout direction of text beside
    // icon puts the picture on the right.
    EXPECT_EQ(d->layoutDirection(), Qt::RightToLeft);
    // A caption that fits its button only alone keeps its whole text and leaves the picture out.
    auto* visualiza = Add<TSpeedButton>("B_Visualiza", 200, 8, 70);
    visualiza->Caption = "&Visualiza";
    auto* v = Shown<QToolButton>(*visualiza);
    // The width is measured with the widget's own font, so the test does not depend on which font
    // is installed. The ampersand is left out because it marks the shortcut letter and is not
    // drawn. With a caption 50 wide and an icon of 16, a width of 58 gives text only and 78 brings
    // the picture back.
    const int texto = v->fontMetrics().horizontalAdvance(QStringLiteral("Visualiza")) + 8;
    visualiza->Width = texto;
    EXPECT_EQ(v->toolButtonStyle(), Qt::ToolButtonTextOnly);
    visualiza->Width = texto + v->iconSize().width() + 4;
    EXPECT_EQ(v->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

} // namespace
