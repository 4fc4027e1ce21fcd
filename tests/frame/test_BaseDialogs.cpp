// The base dialogs: Esc closes, Enter moves on by the focused control's kind, the second family's OK
// runs the focused field's exit check first.
#include <gtest/gtest.h>

#include "frame/C_Consult_Form5.h"
#include "frame/C_Filter.h"
#include "frame/C_Filter5.h"
#include "frame/C_Form.h"
#include "frame/C_Form5.h"
#include "frame/FrameClasses.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Headless.h"
#include "platform/vcl/StdCtrls.h"

using namespace vcl;

namespace {

class BaseDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        vcl::RegisterVclClasses();
        RegisterFrameClasses();
        ui.OnFailure = [](const std::string& m) { ADD_FAILURE() << m; };
    }
    void TearDown() override { Application->DestroyForms(); }
    THeadless ui;
};

// A dialog with two edits and a memo, on any of the base classes.
template <class F> struct Campos {
    F* form;
    TEdit* e1;
    TMemo* memo;
    TEdit* e2;
    explicit Campos(const std::string& name) {
        form = NewForm<F>(Application);
        form->SetName(name);
        e1 = NewControl<TEdit>(form, "E1", form);
        memo = NewControl<TMemo>(form, "Memo", form);
        e2 = NewControl<TEdit>(form, "E2", form);
    }
};

template <class F> std::string FocusAfterEnterInMemo() {
    Campos<F> c("F_Teste");
    std::string focused;
    ShowModalWith(c, focused);
    c.form->Free();
    return focused;
}

template <class F> void ShowModalWith(Campos<F>& c, std::string& focused) {
    THeadless* ui = dynamic_cast<THeadless*>(&Backend());
    ui->ExpectModal("F_Teste", [&](TCustomForm&) {
        Input::Focus(*c.memo);
        Input::Key(*c.form, VK_RETURN);
        focused = c.form->ActiveControl() ? c.form->ActiveControl()->Name() : "";
        Input::Key(*c.form, VK_ESCAPE);
    });
    EXPECT_EQ(c.form->ShowModal(), mrCancel);
}

TEST_F(BaseDialogs, EnterInAMemoDependsOnTheFamily) {
    EXPECT_EQ(FocusAfterEnterInMemo<TF_Single_Form>(), "E2");
    EXPECT_EQ(FocusAfterEnterInMemo<TF_Single_Form5>(), "Memo");
    EXPECT_TRUE(ui.Done()) << ui.Pending();
}

TEST_F(BaseDialogs, EscClosesThroughTheExitButton) {
    auto* f = NewForm<TF_Single_Form5>(Application);
    f->SetName("F_Teste");
    int saidas = 0;
    auto sair = f->B_Sair->OnClick;
    f->B_Sair->OnClick = [&](TObject* s) {
        ++saidas;
        sair(s);
    };
    ui.ExpectModal("F_Teste", [&](TCustomForm&) { Input::Key(*f, VK_ESCAPE); });
    EXPECT_EQ(f->ShowModal(), mrCancel);
    EXPECT_EQ(saidas, 1);
}

TEST_F(BaseDialogs, Filter5OkRunsTheExitCheckFirst) {
    auto* f = NewForm<TFilter5>(Application);
    f->SetName("F_Teste");
    auto* campo = NewControl<TEdit>(f, "Campo", f);
    NewControl<TEdit>(f, "Outro", f);
    bool recusa = true;
    campo->OnExit = [&](TObject*) {
        if (recusa)
            throw rtl::Exception("valor inválido");
    };
    ui.ExpectModal("F_Teste", [&](TCustomForm&) {
          Input::Focus(*campo);
          Input::Click(*f->SpeedButton2);
          EXPECT_EQ(f->ModalResult(), mrNone) << "a failing check keeps the dialog open";
          recusa = false;
          Input::Click(*f->SpeedButton2);
      }).ExpectMessage("valor inválido");
    EXPECT_EQ(f->ShowModal(), mrOk);
}

TEST_F(BaseDialogs, FilterOkOnlyCloses) {
    auto* f = NewForm<TFilter>(Application);
    f->SetName("F_Teste");
    ui.ExpectModal("F_Teste", [&](TCustomForm&) { Input::Click(*f->B_OK); });
    EXPECT_EQ(f->ShowModal(), mrCancel);
}

TEST_F(BaseDialogs, ConsultFormButtons) {
    auto* f = NewForm<TF_Consult_Form5>(Application);
    EXPECT_FALSE(f->b_grafico->Visible());
    EXPECT_EQ(f->B_Sair->Hint(), "Fechar a janela");
    EXPECT_EQ(f->B_Localiza->Caption(), "&Localizar");
}

} // namespace
