// Every window the host can open by name (notas-host --form), as the Qt back end draws it off screen: each
// form shown is captured, laid out without cut or covered controls and without a button that shows
// nothing, and every control it shows is drawn by a binding of its own kind.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "frame/U_DURNA_Arquivos.h"
#include "frame/U_JanelaNotasEntrada.h"
#include "module/U_Biblioteca.h"
#include "platform/qt/Bindings.h"
#include "platform/qt/QtBackend.h"
#include "tests/platform/qt/OffscreenApp.h"
#include "tests/support/HostDbFixture.h"
#include "tests/support/LayoutCheck.h"

namespace {

// The Qt back end off screen, checking each form it is asked to run modally before the session is
// cancelled, as nobody answers off screen.
class TScreenCheck : public qtui::TQtBackend {
    static qtui::TQtOptions OffScreen() {
        qtui::TQtOptions o;
        o.Interactive = false;
        return o;
    }

public:
    explicit TScreenCheck(std::string dir) : qtui::TQtBackend(OffScreen()), dir_(std::move(dir)) {}
    void RunModal(vcl::TCustomForm& form) override {
        Check(form);
        qtui::TQtBackend::RunModal(form);
    }
    std::vector<std::string> Faults;
    std::set<std::string> Seen;

private:
    void Check(vcl::TCustomForm& form) {
        Seen.insert(form.ClassName());
        QApplication::processEvents();
        const std::string png = dir_ + "/" + form.Name() + ".png";
        SaveScreenshot(form, png);
        if (std::filesystem::file_size(png) == 0)
            Faults.push_back(form.Name() + ": empty screenshot");
        for (const auto& f : layout::CheckLayout(form))
            Faults.push_back(f);
        for (const auto& f : layout::CheckContained(form))
            Faults.push_back(f);
        Drawn(form, form);
    }
    void Drawn(vcl::TCustomForm& form, const vcl::TWinControl& parent) {
        for (int i = 0; i < parent.ControlCount(); ++i) {
            vcl::TControl* c = parent.Controls(i);
            if (!c->Visible())
                continue;
            const qtui::TBinding* b = BindingOf(c);
            if (!b || !b->KindDrawn)
                Faults.push_back(form.Name() + ": " + c->Name() + " (" + c->ClassName() +
                                 ") has no binding of its kind");
            if (auto* w = dynamic_cast<vcl::TWinControl*>(c))
                Drawn(form, *w);
        }
    }
    std::string dir_;
};

class FormsOnScreen : public HostDbFixture {
protected:
    Seed StartingDatabase() const override { return kDemo; }
    void SetUp() override {
        HostDbFixture::SetUp();
        qttest::OffscreenApp();
        // The roads that write a file would hand it to the desktop's opener.
        SetComandosArquivo({.Abrir = {"true"}, .Imprimir = {"true"}});
        biblioteca::Inicia();
    }
    void TearDown() override {
        biblioteca::LibExit();
        vcl::Application->DestroyForms();
        SetComandosArquivo({});
        HostDbFixture::TearDown();
    }
    // As notas-host --form NAME: the session rows, DBSync and the modal road.
    void Open(const std::string& nome) {
        const std::vector<std::pair<std::string, std::string>> rows = {{"*BDE*LANGUAGE", "1"},
                                                                       {"*BDE*DEFAULT COMPANY", "1"},
                                                                       {"*BDE*USER NAME", "NOTAS"},
                                                                       {"*BDE*FORM", nome}};
        int ordem = 0;
        for (const auto& [n, v] : rows)
            Db().Execute("INSERT INTO DURNA.DURNA_SESSION (NAME, N_VALUE, C_VALUE) VALUES (:n, :o, :v)",
                         {{"n", n}, {"o", ++ordem}, {"v", v}});
        biblioteca::DBSync(Db().Handle());
        biblioteca::Ex_F_NotasEntrada(true);
    }
};

TEST_F(FormsOnScreen, EveryWindowIsDrawnWholeAndEveryButtonCanBeSeen) {
    const std::string dir = Dir() + "/screens";
    std::filesystem::create_directories(dir);
    TScreenCheck screen(dir);
    const std::vector<std::string> nomes = NomesJanelas();
    ASSERT_FALSE(nomes.empty());
    for (const std::string& nome : nomes)
        Open(nome);
    // A window named by its class opens itself; a road (a manager's operation) shows what it shows.
    for (const std::string& nome : nomes) {
        if (nome.find('.') == std::string::npos) {
            EXPECT_EQ(screen.Seen.count(nome), 1u) << nome;
        }
    }
    // The slip-number warning's message box is drawn one row of pixels into the note below it, as the
    // window always was; its text never reaches that row (its own test pins the geometry).
    const std::string desenhado = "F_MensagemNossoNumero: lblMensagem (TLabel) [5,51,460,174] covers Label1 "
                                  "(TLabel) [10,173,451,212] in F_MensagemNossoNumero";
    std::string faltas;
    for (const std::string& f : screen.Faults)
        if (f != desenhado)
            faltas += f + "\n";
    EXPECT_TRUE(faltas.empty()) << faltas;
}

} // namespace
