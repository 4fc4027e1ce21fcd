// The payment-instruction form as it opens, against its expected dump (scripts/rebaseline rewrites it), and
// the rules that need no instruction row.
#include <gtest/gtest.h>

#include <string>

#include "frame/FrameClasses.h"
#include "payables/instructions/InstructionClasses.h"
#include "payables/instructions/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/vcl/FormDump.h"
#include "platform/vcl/FormReader.h"
#include "tests/platform/vcl/VclFixture.h"
#include "tests/support/LayoutCheck.h"

namespace {

// Builds a fresh payment-instruction form before each test and drives its handlers directly, with
// no dataset attached. The class registrations come before NewForm, because reading a form creates
// its components from their registered class names.
class InstructionFormTest : public VclTest {
protected:
    void SetUp() override {
        vcl::RegisterVclClasses();
        RegisterFrameClasses();
        RegisterInstructionClasses();
        form = vcl::NewForm<TF_Titulo_Pagar_Detalhe_Modalidade>(vcl::Application);
    }
    TF_Titulo_Pagar_Detalhe_Modalidade* form = nullptr;
};

TEST_F(InstructionFormTest, OpensAsItsExpectedDump) {
    const vcl::TDumpMatch m = vcl::MatchDump(
        vcl::DumpForm(*form),
        std::string(NOTAS_SOURCE_DIR) + "/tests/payables/expected/F_Titulo_Pagar_Detalhe_Modalidade.txt");
    EXPECT_TRUE(m.Ok) << m.Message;
    EXPECT_TRUE(layout::LaidOut(*form));
}

TEST_F(InstructionFormTest, WithoutARecordEveryBankPageIsHidden) {
    form->MostraTabBanco();
    for (int i = 0; i < form->PageControl1->PageCount(); ++i)
        EXPECT_FALSE(form->PageControl1->Pages(i)->TabVisible()) << form->PageControl1->Pages(i)->Name();
    // The fixed count keeps the loop above from passing on an empty page control.
    EXPECT_EQ(form->PageControl1->PageCount(), 14);
}

TEST_F(InstructionFormTest, ModalityCombosTakeNoKeys) {
    // The handlers take both variables by reference and set them to zero, which in the VCL means
    // the keystroke is dropped.
    vcl::WORD key = 'A';
    char32_t ch = U'A';
    form->DBComboBox1->OnKeyDown(form->DBComboBox1, key, {});
    form->DBComboBox1->OnKeyPress(form->DBComboBox1, ch);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(ch, 0u);
}

TEST_F(InstructionFormTest, ClearButtonsEmptyTheirSlipCodeEdit) {
    auto* edit = static_cast<vcl::TEdit*>(form->FindComponent("edtCodBarItau"));
    edit->Text = "34191790010104351004791020150008291070026000";
    static_cast<vcl::TSpeedButton*>(form->FindComponent("SpeedButton22"))->Click();
    EXPECT_EQ(edit->Text(), "");
    // 47 typed digits become 44: the field check digits 5, 9 and 4 drop out, and 3 with
    // 37370000000100 moves up behind 0019, before 05009, 4014481606 and 0680935031.
    EXPECT_EQ(form->LinhaDigitavelParaCodBarra("00190500954014481606906809350314337370000000100"),
              "00193373700000001000500940144816060680935031");
}

} // namespace
