// The serial bar-code reader on a shown instruction form over the demo's slip layouts: a pseudo-terminal
// stands in for the reader, and the line it sends is cut on Enter as a typed one would be.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "hostdb/DemoBancos.h"
#include "platform/serial/CPort.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/payables/InstructionFixture.h"
#include "tests/support/PseudoTerminal.h"

namespace {

constexpr const char* kCodigoBarra = "00193373700000001000500940144816060680935031";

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
};

TEST_F(ReaderScanTest, AScannedSlipIsCutOnEnterInThePagesCodeEdit) {
    PseudoTerminal pty;
    Db().Execute("DELETE FROM DURNA_PCP.PARAMETRO_BALANCA");
    Db().Execute("INSERT INTO DURNA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, PORTA_LEITOR, "
                 "BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR) VALUES "
                 "(1, 'ESTACAO01', :P, 9600, 8, 1, 'Nenhum')",
                 {{"P", pty.SlavePath()}});
    auto* f = Nova(1, "30");
    ASSERT_TRUE(C<serial::TComPort>(f, "ComPortLeitor").Connected());
    // The slip's bank picks the bank's default bar-code type, as the person types it.
    auto& banco = C<vcl::TDBEdit>(f, "dbtCodBancoFornBB");
    vcl::Input::Type(banco, "1");
    auto& codigo = C<vcl::TEdit>(f, "edtCodBarBB");
    vcl::Input::Focus(codigo);
    ASSERT_FALSE(f->MainTable->FieldByName("ID_TIPO_CODBAR")->IsNull());
    pty.Write("  " + std::string(kCodigoBarra) + "\r\n");
    ASSERT_TRUE(
        PumpUntil([] { vcl::Application->ProcessMessages(); }, [&] { return !codigo.Text().empty(); }));
    EXPECT_EQ(codigo.Text(), kCodigoBarra);
    vcl::Input::Key(codigo, vcl::VK_RETURN);
    EXPECT_EQ(f->MainTable->FieldByName("CAMPO_LIVRE")->AsString(), "0500940144816060680935031");
    EXPECT_EQ(f->MainTable->FieldByName("FATOR_VENCIMENTO")->AsString(), "3737");
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

} // namespace
