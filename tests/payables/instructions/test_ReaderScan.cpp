// The serial bar-code reader on a shown instruction form over the demo's slip layouts: a pseudo-terminal
// stands in for the reader, and the line it sends is cut on Enter as a typed one would be.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "hostdb/DemoBancos.h"
#include "platform/serial/CPort.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/Walk.h"
#include "tests/payables/instructions/InstructionFixture.h"
#include "tests/support/PseudoTerminal.h"

namespace {

class ReaderScanTest : public InstructionFixture {
protected:
    void SetUp() override {
        InstructionFixture::SetUp();
        setenv("ClientName", "ESTACAO01", 1);
        hostdb::FillDemoBancos(Db());
    }
    void TearDown() override {
        vcl::Application->DestroyForms();
        vcl::Application->RunQueuedCalls();
        unsetenv("ClientName");
        InstructionFixture::TearDown();
    }
    template <class T> T& C(TF_Titulo_Pagar_Detalhe_Modalidade* f, const char* nome) {
        return *dynamic_cast<T*>(f->FindComponent(nome));
    }
    // The bank 1 page with the pseudo-terminal as its reader.
    TF_Titulo_Pagar_Detalhe_Modalidade* ComLeitor(PseudoTerminal& pty) {
        Db().Execute("DELETE FROM DURNA_PCP.PARAMETRO_BALANCA");
        Db().Execute("INSERT INTO DURNA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, PORTA_LEITOR, "
                     "BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR) VALUES "
                     "(1, 'ESTACAO01', :P, 9600, 8, 1, 'Nenhum')",
                     {{"P", pty.SlavePath()}});
        auto* f = Nova(1, "30");
        EXPECT_TRUE(C<serial::TComPort>(f, "ComPortLeitor").Connected());
        vcl::Input::Type(C<vcl::TDBEdit>(f, "dbtCodBancoFornBB"), "1");
        return f;
    }
    // Sends a line and waits until the edit shows something.
    static void Le(PseudoTerminal& pty, vcl::TEdit& codigo, const std::string& linha) {
        pty.Write(linha + "\r\n");
        ASSERT_TRUE(
            PumpUntil([] { vcl::Application->ProcessMessages(); }, [&] { return !codigo.Text().empty(); }));
    }
};

TEST_F(ReaderScanTest, AScannedSlipIsCutOnEnterInThePagesCodeEdit) {
    PseudoTerminal pty;
    // The slip's bank picks the bank's default bar-code type, as the person types it.
    auto* f = ComLeitor(pty);
    auto& codigo = C<vcl::TEdit>(f, "edtCodBarBB");
    vcl::Input::Focus(codigo);
    ASSERT_FALSE(f->MainTable->FieldByName("ID_TIPO_CODBAR")->IsNull());
    Le(pty, codigo, "  " + std::string(kCodigoBarra));
    EXPECT_EQ(codigo.Text(), kCodigoBarra);
    vcl::Input::Key(codigo, vcl::VK_RETURN);
    EXPECT_EQ(f->MainTable->FieldByName("CAMPO_LIVRE")->AsString(), "0500940144816060680935031");
    EXPECT_EQ(f->MainTable->FieldByName("FATOR_VENCIMENTO")->AsString(), "3737");
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// Whatever the reader sends reaches the edit whole, blanks and dots inside included; the edit's exit then
// judges it as a typed text: a formatted typed line is too long, the plain one is cut.
TEST_F(ReaderScanTest, ATypedLineReachesTheEditWholeAndItsExitJudgesIt) {
    PseudoTerminal pty;
    auto* f = ComLeitor(pty);
    auto& codigo = C<vcl::TEdit>(f, "edtCodBarBB");
    auto& leiaute = C<vcl::TCustomRadioGroup>(f, "rgTipoLayoutBB");
    vcl::Input::Choose(leiaute, 1);
    vcl::Input::Focus(codigo);
    Le(pty, codigo, " 00190.50095 40144.816069 06809.350314 3 37370000000100 ");
    EXPECT_EQ(codigo.Text(), "00190.50095 40144.816069 06809.350314 3 37370000000100");
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    ui->ExpectMessage("Quantidade de dígitos da Linha Digitável Incorreta!", vcl::mrOk);
    vcl::Input::Focus(C<vcl::TDBEdit>(f, "dbtCodBancoFornBB"));
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_TRUE(codigo.Focused());

    vcl::Input::Click(C<vcl::TControl>(f, "btnApagaCodBarBB"));
    ASSERT_EQ(codigo.Text(), "");
    vcl::Input::Focus(codigo);
    Le(pty, codigo, kLinhaDigitavel);
    EXPECT_EQ(codigo.Text(), kLinhaDigitavel);
    vcl::Input::Focus(C<vcl::TDBEdit>(f, "dbtCodBancoFornBB"));
    EXPECT_EQ(f->MainTable->FieldByName("CAMPO_LIVRE")->AsString(), "0500940144816060680935031");
    EXPECT_EQ(f->MainTable->FieldByName("FATOR_VENCIMENTO")->AsString(), "3737");
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// A tester's walk hands a line to the packet component as the reader would send it.
TEST_F(ReaderScanTest, AWalkSendsALineThroughThePacketComponent) {
    PseudoTerminal pty;
    auto* f = ComLeitor(pty);
    vcl::TWalk(" set ComDataPacketLeitor=  00190.50095 40144.816069 ").Drive(*f);
    EXPECT_EQ(C<vcl::TEdit>(f, "edtCodBarBB").Text(), "00190.50095 40144.816069");
}

} // namespace
