// The slip-number range: the boundaries, the running-out warning, the account's numbering, and the
// warning window as it opens.
#include <gtest/gtest.h>

#include "platform/vcl/FormDump.h"
#include "slips/window/SlipWindowClasses.h"
#include "slips/window/U_FaixaNossoNumero.h"
#include "slips/window/U_MensagemNossoNumero.h"
#include "tests/frame/FrameDbFixture.h"
#include "tests/support/LayoutCheck.h"

namespace {

// Builds the row that AvaliarFaixaNossoNumero judges. The defaults, type "B", flag 0 and no
// remaining quantity, leave the running-out warning off, so a case names only the values that
// matter to it.
TLinhaBoleto conta(const rtl::Variant& ultimo, const rtl::Variant& fim, const rtl::Variant& resta = rtl::Null,
                   int flag = 0, const char* tipo = "B") {
    return {{"TIPO_NUMERACAO_BOLETO", tipo},    {"NUMERO_BOLETO", ultimo}, {"NOME_BANCO", "Banco Demo"},
            {"NOME_CONTA", "4321-0(Cobrança)"}, {"NOSSO_NUMERO_FIM", fim}, {"FLAG_MENSAGEM", flag},
            {"QUANTIDADE_RESTA_MSG", resta}};
}

TEST(FaixaNossoNumero, Boundaries) {
    // The next number is the last one plus one. 999 of 1000 gives 1000, which already brings the
    // "acabou" text but does not count as exhausted; 1000 gives 1001, past the limit, and does. A
    // null limit gives neither. With flag 1 and 20 remaining, 985 warns because 15 are left, while
    // 979, with 21 left, stays silent. Flag 0 or a null quantity also silences it. Type "C" puts
    // the account into the text.
    struct Caso {
        TLinhaBoleto conta;
        bool esgotada;
        const char* inicio; // of the message; empty for none
    } casos[] = {
        {conta(999, 1000), false, "A faixa de nosso-número acabou!\rNosso-Número: \r Atual  -> 1000\r"},
        {conta(1000, 1000), true, "A faixa de nosso-número acabou!\rNosso-Número: \r Atual  -> 1001\r"},
        {conta(1000, rtl::Null), false, ""},
        {conta(985, 1000, 20, 1), false, "A faixa de nosso-número atual está acabando!!\r"},
        {conta(985, 1000, 20, 0), false, ""},
        {conta(985, 1000, rtl::Null, 1), false, ""},
        {conta(979, 1000, 20, 1), false, ""},
        {conta(1000, 1000, rtl::Null, 0, "C"), true,
         "A faixa de nosso-número da conta corrente 4321-0(Cobrança) acabou!\r"},
        {conta(985, 1000, 20, 1, "C"), false,
         "A faixa de nosso-número atual da conta corrente 4321-0(Cobrança) está acabando!!\r"},
    };
    for (const Caso& c : casos) {
        const TAvisoFaixaNossoNumero a = AvaliarFaixaNossoNumero(c.conta);
        EXPECT_EQ(a.Esgotada, c.esgotada) << c.inicio;
        // Only the opening of the message is compared. An empty inicio would match any text here,
        // so the next check is what proves that a silent case has no message.
        EXPECT_EQ(a.Mensagem.substr(0, std::string(c.inicio).size()), c.inicio);
        EXPECT_EQ(a.Mensagem.empty(), std::string(c.inicio).empty()) << c.inicio;
    }
    // The whole text once, with its bare \r line ends and the blank line before the advice.
    // "Atual" shows the next number, 1001, not the stored 1000. "Banco" is fixed text followed by
    // NOME_BANCO, hence "Banco Banco Demo".
    EXPECT_EQ(AvaliarFaixaNossoNumero(conta(1000, 1000)).Mensagem,
              "A faixa de nosso-número acabou!\rNosso-Número: \r Atual  -> 1001\r Limite -> 1000\r\r"
              "Entre em contato com o Banco Banco Demo, para obter uma nova faixa.");
}

class FaixaNossoNumeroConta : public FrameDbFixture {
protected:
    void SetUp() override {
        // The base set-up must come first, as the inserts below already work through Db().
        FrameDbFixture::SetUp();
        RegisterSlipWindowClasses();
        // Type "C" makes the account's counter the one that counts. The bank's own counter is 5,
        // far below the limit of 1000, so reading it by mistake would give no warning and fail the
        // window test.
        Db().Execute("INSERT INTO DURNA_FIN.BANCO (CODIGO_BANCO, NOME, TIPO_NUMERACAO_BOLETO, NUMERO_BOLETO) "
                     "VALUES (237, 'Bradesco', 'C', 5)");
        // The agency is the link between account and bank: the account row holds no bank code,
        // only the agency's two keys.
        Db().Execute(
            "INSERT INTO DURNA_FIN.AGENCIA (ID_AGENCIA, SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA) "
            "VALUES (1, 1, 237, 1234)");
        // The counter stands exactly at the end of the range, so the next number, 1001, is
        // exhausted. NUMERO_CONTA, DIGITO and NOME are the parts that show up in the message as
        // 4321-0(Cobrança).
        Db().Execute(
            "INSERT INTO DURNA_FIN.CONTA_CORRENTE (ID_CONTA_CORRENTE, SEQUENCIAL_CONTA_CORRENTE, "
            "ID_AGENCIA, SEQUENCIAL_AGENCIA, NUMERO_CONTA, DIGITO, NOME, NUMERO_BOLETO, NOSSO_NUMERO_INI, "
            "NOSSO_NUMERO_FIM) VALUES (7, 7, 1, 1, '4321', '0', 'Cobrança', 1000, 1, 1000)");
    }
};

TEST_F(FaixaNossoNumeroConta, TheAccountsNumberingIsReadAndTheWindowShowsTheWarning) {
    std::string mostrada;
    // Registered before the call, because the window is modal and this handler runs while it is
    // open. The caption is copied out since the form is gone once B_Sair has closed it.
    ui->ExpectModal("F_MensagemNossoNumero", [&](vcl::TCustomForm& f) {
        auto& janela = dynamic_cast<TF_MensagemNossoNumero&>(f);
        mostrada = janela.lblMensagem->Caption;
        vcl::Input::Click(*janela.B_Sair);
    });
    EXPECT_TRUE(VerificarFaixaNossoNumero(237, 7));
    // rfind with position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(mostrada.rfind("A faixa de nosso-número da conta corrente 4321-0(Cobrança) acabou!\r", 0), 0u)
        << mostrada;
    // The global pointer must be back to null after closing, or later code could reach a destroyed
    // form.
    EXPECT_EQ(F_MensagemNossoNumero, nullptr);
}

TEST_F(FaixaNossoNumeroConta, AnotherBanksAccountOrAFailingQueryGiveNoWarning) {
    // Account 7 belongs to bank 237, so asking for it under bank 1 must return false. The handler
    // fails the test if it receives any message.
    EXPECT_FALSE(VerificarFaixaNossoNumero(1, 7, [](const std::string& m) { ADD_FAILURE() << m; }));
    // Text in place of the bank code makes the query fail. The result must still be a plain false:
    // an exception that escaped, or a message to the handler, would fail the test.
    EXPECT_FALSE(
        VerificarFaixaNossoNumero("não é número", 7, [](const std::string& m) { ADD_FAILURE() << m; }));
}

TEST_F(FaixaNossoNumeroConta, TheWarningWindowAsItOpens) {
    auto janela = vcl::MakeForm<TF_MensagemNossoNumero>(vcl::Application);
    const vcl::TDumpMatch m =
        vcl::MatchDump(vcl::DumpForm(*janela), std::string(NOTAS_SOURCE_DIR) + "/tests/slips/window/expected/"
                                                                               "F_MensagemNossoNumero.txt");
    EXPECT_TRUE(m.Ok) << m.Message;
    // The message's box ends one row of pixels into the note below it, as the window was drawn; its text,
    // far shorter than the box, never reaches that row. Nothing else may cover or be cut.
    EXPECT_EQ(
        layout::CheckLayout(*janela),
        std::vector<std::string>{"F_MensagemNossoNumero: lblMensagem (TLabel) [5,51,460,174] covers Label1 "
                                 "(TLabel) [10,173,451,212] in F_MensagemNossoNumero"});
    // The message: at 5, 51, 455 x 123, centred and wrapped, bold red MS Sans Serif of 12 pixels (9 points).
    const vcl::TLabel& l = *janela->lblMensagem;
    // These figures give the rectangle in the layout finding above: 5 + 455 = 460 and 51 + 123 =
    // 174. Label1 starts at 173, which leaves the one shared row.
    EXPECT_EQ((std::vector<int>{l.Left(), l.Top(), l.Width(), l.Height()}),
              (std::vector<int>{5, 51, 455, 123}));
    EXPECT_EQ(l.Alignment(), vcl::taCenter);
    EXPECT_TRUE(l.WordWrap());
    EXPECT_EQ(l.Font->Name(), "MS Sans Serif");
    // Size is in points: 9 points at 96 pixels per inch are 9 * 96 / 72 = 12 pixels.
    EXPECT_EQ(l.Font->Size(), 9);
    EXPECT_EQ(l.Font->Color(), vcl::clRed);
    EXPECT_TRUE(l.Font->Style().Contains(vcl::fsBold));
}

} // namespace
