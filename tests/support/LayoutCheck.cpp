/*
 * Walks the control tree of a form and collects one text line per layout fault. Filhos drives the
 * first check: for each visible child it calls Legenda and Figura, goes down into containers, and
 * then compares the siblings with each other, or hands them to Fila when the parent is a tool bar.
 * Dentro is a separate walk that compares each child with the size of its parent. Both append to a
 * list owned by the public function, and Resultado turns that list into a test result.
 */
#include "tests/support/LayoutCheck.h"

#include <algorithm>
#include <cmath>

#include "platform/report/FontMetrics.h"
#include "platform/vcl/ButtonRoles.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

namespace layout {

namespace {

using vcl::TControl;
using vcl::TRect;
using vcl::TWinControl;

// Room a control's frame or check mark takes beside its caption, in pixels.
constexpr int kBotao = 8;
constexpr int kMarca = 17;
// Also taken off a radio group's width before the rest is shared among its columns.
constexpr int kMoldura = 16;

// The ampersand marks the shortcut letter and takes no room of its own: "&Salvar" is measured as
// "Salvar".
std::string SemAtalho(std::string texto) {
    std::erase(texto, '&');
    return texto;
}

// Typeface and size come from the form, bold and italic from the control itself. The width is
// rounded up, so 40.2 pixels count as 41 and a caption is not passed for a fraction.
int Largura(const std::string& texto, const vcl::TCustomForm& form, const TControl& c) {
    report::TReportFont f;
    f.Name = form.Font->Name();
    f.Size = form.Font->Size();
    f.Bold = c.Font->Style().Contains(vcl::fsBold);
    f.Italic = c.Font->Style().Contains(vcl::fsItalic);
    return static_cast<int>(std::ceil(report::TextWidth(SemAtalho(texto), f)));
}

std::string Nome(const TControl& c) {
    return c.Name() + " (" + c.ClassName() + ")";
}

// Bevels are drawn around or between other controls, so Filhos leaves them out of the overlap
// test.
bool Decoracao(const TControl& c) {
    return dynamic_cast<const vcl::TBevel*>(&c) != nullptr;
}

// The text of such a control comes from a record and not from the form's design, so its width says
// nothing about the layout.
bool Dados(const TControl& c) {
    return dynamic_cast<const vcl::TDBText*>(&c) != nullptr;
}

// A label that sizes itself is as wide as its text reads, whatever the model's estimate; a right-justified
// one grows to the left, as the windows draw it.
TRect Area(const TControl& c, const vcl::TCustomForm& form) {
    // The rectangle grows to fit the text and does not shrink. A label from 10 to 40 with a text
    // of 50 pixels becomes 10 to 60; right-justified it becomes -10 to 40.
    TRect r = c.BoundsRect();
    if (auto* l = dynamic_cast<const vcl::TLabel*>(&c); l && l->AutoSize() && !Dados(c) && !l->WordWrap()) {
        const int largura = Largura(l->Caption(), form, c);
        if (l->Alignment() == vcl::taRightJustify)
            r.Left = std::min(r.Left, r.Right - largura);
        else
            r.Right = std::max(r.Right, r.Left + largura);
    }
    return r;
}

std::string Coordenadas(const TRect& r) {
    return "[" + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom) + "]";
}

// The comparisons are strict, so controls that merely touch do not count: with one ending at 50
// and the next starting at 50, 50 < 50 is false.
bool Cobrem(const TRect& a, const TRect& b) {
    return std::max(a.Left, b.Left) < std::min(a.Right, b.Right) &&
           std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom);
}

void Legenda(const vcl::TCustomForm& form, const TControl& c, std::vector<std::string>& faltas) {
    // Adds a fault when the text plus the room for frame or mark exceeds the width given; an exact
    // fit passes, and so does an empty caption.
    auto cabe = [&](const std::string& texto, int espaco, int largura, const std::string& onde) {
        if (texto.empty())
            return;
        const int precisa = Largura(texto, form, c) + espaco;
        if (precisa > largura)
            faltas.push_back(form.Name() + ": " + onde + " \"" + SemAtalho(texto) + "\" needs " +
                             std::to_string(precisa) + " px, has " + std::to_string(largura));
    };
    const int w = c.Width();
    // An aligned control of a page never shown has not been laid out: it has no width to measure yet.
    if (w == 0 && c.Align() != vcl::alNone)
        return;
    // Asked before the group box, because a VCL radio group is a group box too and its items would
    // otherwise go unmeasured.
    if (auto* g = dynamic_cast<const vcl::TCustomRadioGroup*>(&c)) {
        cabe(g->Caption(), kMoldura, w, Nome(c));
        // At least one column, so that the division below is defined. In a group 216 pixels wide
        // with two columns an item has (216 - 16) / 2 = 100 pixels; a text of 90 needs 90 + 17 =
        // 107 and is reported.
        const int colunas = std::max(1, g->Columns());
        for (int i = 0; i < g->Items->Count(); ++i)
            cabe(g->Items->Strings(i), kMarca, (w - kMoldura) / colunas,
                 Nome(c) + " item " + std::to_string(i));
    } else if (dynamic_cast<const vcl::TCustomGroupBox*>(&c)) {
        cabe(c.Caption(), kMoldura, w, Nome(c));
    } else if (dynamic_cast<const vcl::TCustomCheckBox*>(&c) || dynamic_cast<const vcl::TRadioButton*>(&c)) {
        cabe(c.Caption(), kMarca, w, Nome(c));
    } else if (dynamic_cast<const vcl::TButton*>(&c) || dynamic_cast<const vcl::TSpeedButton*>(&c)) {
        cabe(c.Caption(), kBotao, w, Nome(c));
    } else if (auto* l = dynamic_cast<const vcl::TLabel*>(&c);
               l && !Dados(c) && !l->AutoSize() && !l->WordWrap()) {
        // Labels that size themselves are left to Area, which widens them for the overlap test;
        // those that wrap are not measured, as one line's width does not tell whether they fit.
        cabe(l->Caption(), 0, w, Nome(c));
    }
}

// A button that shows neither caption nor picture cannot be seen to be there.
void Figura(const vcl::TCustomForm& form, const TControl& c, std::vector<std::string>& faltas) {
    if (vcl::IsButton(c) && c.Enabled() && c.Caption().empty() && !vcl::HasOwnGlyph(c) &&
        vcl::DrawnGlyph(c).empty())
        faltas.push_back(form.Name() + ": " + Nome(c) + " is a button with neither caption nor glyph");
}

// A tool bar lines its buttons up from the left in the order of their positions, whatever these say; what
// runs past its end is cut off.
void Fila(const vcl::TCustomForm& form, const vcl::TToolBar& barra, std::vector<const TControl*> botoes,
          std::vector<std::string>& faltas) {
    // Buttons with the same Left keep the order they have in the parent. The list is a copy, so
    // sorting it does not disturb the caller's.
    std::stable_sort(botoes.begin(), botoes.end(),
                     [](const TControl* a, const TControl* b) { return a->Left() < b->Left(); });
    int x = 2;
    for (const TControl* c : botoes) {
        // A button without a width counts with the bar's standard one. With a bar of 60 pixels and
        // buttons of 25 the ends are 27, 52 and 77, so the third is reported, and so is each one
        // after it.
        x += c->Width() > 0 ? c->Width() : barra.ButtonWidth();
        if (x > barra.Width())
            faltas.push_back(form.Name() + ": " + Nome(*c) + " ends at " + std::to_string(x) + " px in " +
                             barra.Name() + ", which is " + std::to_string(barra.Width()) + " px wide");
    }
}

void Filhos(const vcl::TCustomForm& form, const TWinControl& pai, std::vector<std::string>& faltas) {
    auto* paginas = dynamic_cast<const vcl::TPageControl*>(&pai);
    std::vector<const TControl*> vistos;
    for (int i = 0; i < pai.ControlCount(); ++i) {
        const TControl* c = pai.Controls(i);
        // Every page with a tab shows when its tab is chosen, not only the one in front.
        auto* pagina = paginas ? dynamic_cast<const vcl::TTabSheet*>(c) : nullptr;
        // For a page of a page control TabVisible decides in place of Visible. A control skipped
        // here takes its whole subtree with it, as nothing inside can be seen.
        if (pagina ? !pagina->TabVisible() : !c->Visible())
            continue;
        vistos.push_back(c);
        Legenda(form, *c, faltas);
        Figura(form, *c, faltas);
        if (auto* w = dynamic_cast<const TWinControl*>(c))
            Filhos(form, *w, faltas);
    }
    // The pages of a page control take the same place; one shows at a time.
    if (paginas)
        return;
    if (auto* barra = dynamic_cast<const vcl::TToolBar*>(&pai)) {
        Fila(form, *barra, vistos, faltas);
        return;
    }
    // Starting j after i compares each pair once. Siblings share their parent's coordinates, so
    // their rectangles can be compared directly.
    for (size_t i = 0; i < vistos.size(); ++i)
        for (size_t j = i + 1; j < vistos.size(); ++j) {
            const TControl& a = *vistos[i];
            const TControl& b = *vistos[j];
            // Equal bounds are judged on the controls as placed, before Area widens any label, so
            // that stacked alternatives with texts of different length still match.
            if (Decoracao(a) || Decoracao(b) || a.BoundsRect() == b.BoundsRect())
                continue;
            const TRect ra = Area(a, form), rb = Area(b, form);
            if (Cobrem(ra, rb))
                faltas.push_back(form.Name() + ": " + Nome(a) + " " + Coordenadas(ra) + " covers " + Nome(b) +
                                 " " + Coordenadas(rb) + " in " + pai.Name());
        }
}

void Dentro(const vcl::TCustomForm& form, const TWinControl& pai, std::vector<std::string>& faltas) {
    const bool paginas = dynamic_cast<const vcl::TPageControl*>(&pai) != nullptr;
    // A parent without a size gives nothing to compare with; its children are still walked.
    const bool medido = pai.Width() > 0 && pai.Height() > 0;
    for (int i = 0; i < pai.ControlCount(); ++i) {
        const TControl* c = pai.Controls(i);
        auto* pagina = paginas ? dynamic_cast<const vcl::TTabSheet*>(c) : nullptr;
        if (pagina ? !pagina->TabVisible() : !c->Visible())
            continue;
        const TRect r = Area(*c, form);
        // Child coordinates count from the parent's corner: in a panel 200 wide, a control from
        // 150 to 210 is reported and one ending at 200 is not. Pages and aligned controls skip the
        // comparison, but the walk still goes into them.
        if (!paginas && medido && c->Align() == vcl::alNone &&
            (r.Left < 0 || r.Top < 0 || r.Right > pai.Width() || r.Bottom > pai.Height()))
            faltas.push_back(form.Name() + ": " + Nome(*c) + " " + Coordenadas(r) + " is cut off by " +
                             pai.Name() + " (" + std::to_string(pai.Width()) + " x " +
                             std::to_string(pai.Height()) + ")");
        if (auto* w = dynamic_cast<const TWinControl*>(c))
            Dentro(form, *w, faltas);
    }
}

::testing::AssertionResult Resultado(const std::vector<std::string>& faltas) {
    if (faltas.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    for (const std::string& f : faltas)
        r << f << "\n";
    return r;
}

} // namespace

std::vector<std::string> CheckLayout(const vcl::TCustomForm& form) {
    std::vector<std::string> faltas;
    // The form is passed twice: once as the source of name and font, once as the first parent to
    // walk.
    Filhos(form, form, faltas);
    return faltas;
}

::testing::AssertionResult LaidOut(const vcl::TCustomForm& form) {
    return Resultado(CheckLayout(form));
}

std::vector<std::string> CheckContained(const vcl::TCustomForm& form) {
    std::vector<std::string> faltas;
    Dentro(form, form, faltas);
    return faltas;
}

::testing::AssertionResult Contained(const vcl::TCustomForm& form) {
    return Resultado(CheckContained(form));
}

} // namespace layout
