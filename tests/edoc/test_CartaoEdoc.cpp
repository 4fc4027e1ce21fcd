// Card sales around an NF-e send and resolve: each authorised note's pre-authorisation checked in the
// order expired, status, value, and its transaction captured; a note that fails goes back to "P" with one
// red line and the next note follows. A recording fake stands for the checkout (the real client against its
// stand-in is the integrations' own test and the walk's).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "edoc/faturamento/CartaoEdoc.h"
#include "frame/U_DURNA.h"
#include "integrations/checkout/Cielo_API_Checkout.h"
#include "integrations/registry/ServicosIntegracao.h"
#include "tests/edoc/EdocJanelaFixture.h"
#include "tests/support/NFeTeste.h"

namespace {

using rtl::Variant;
namespace TC = TextosCartao;

// An empty string means the note may go on; otherwise the one line to show comes back. The third
// row proves the order: it is one second past its limit, denied, and 10 against a note of 150,25,
// so it fails all three checks, yet only the expiry text is returned. The row without history
// passes an empty authorisation, whose zero date lies before now, and so reads as expired. The
// denied row carries 200, enough for the note, so that nothing but the status can stop it.
TEST(PreAutorizacaoCartao, ChecksRunExpiredThenStatusThenValue) {
    // A TDateTime counts days, so the .5 is noon and one second is 1/86400 of a day, the smallest
    // step this table takes past the limit.
    const rtl::TDateTime agora = 46000.5;
    const double segundo = 1.0 / 86400;
    const struct {
        const char* caso;
        PreAutorizacaoCartao autorizacao;
        double nota;
        std::string linha;
    } casos[] = {
        {"valid, authorised, equal", {agora + 1, 7, "Autorizado", 150.25}, 150.25, ""},
        {"paid passes the status", {agora + 1, 2, "Pago", 200}, 150.25, ""},
        {"one second late, though denied too",
         {agora - segundo, 3, "Negado", 10},
         150.25,
         std::string(TC::kPreAutorizacao) + "42" + TC::kExpirou},
        {"no history row", {}, 150.25, std::string(TC::kPreAutorizacao) + "42" + TC::kExpirou},
        {"denied",
         {agora + 1, 3, "Negado", 200},
         150.25,
         std::string(TC::kPreAutorizacao) + "42 está com status (Negado)"},
        {"one cent short",
         {agora + 1, 7, "Autorizado", 1234.55},
         1234.56,
         "O Valor da Nota Fiscal (1.234,56) ultrapassa o valor Pré Autorizado no Cartão de Crédito "
         "(1.234,55)"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(verificarPreAutorizacaoCartao(c.autorizacao, agora, c.nota, "42"), c.linha) << c.caso;
}

// The checkout as a recording fake: each call is kept, and an order's answer is "OK" unless set.
struct CheckoutFalso : ICieloCheckout {
    // Static because the registered factory makes a new object for each client asked for, while
    // the tests read the calls after that object is gone. They outlive a test too, so SetUp
    // empties both.
    static inline std::vector<std::string> chamadas;
    static inline std::map<std::string, std::string> respostas;
    // Answers are looked up by order alone, so one entry serves both the capture and the query of
    // that order. The call is kept before the lookup, so a refused order is recorded as well.
    std::string responde(const std::string& operacao, const std::string& pedido) {
        chamadas.push_back(operacao + " " + pedido);
        auto it = respostas.find(pedido);
        return it == respostas.end() ? "OK" : it->second;
    }
    // The second parameter is left as the caller passed it; the returned text alone tells success
    // from failure.
    std::string CapturarTransacao(const std::string& p, std::string&) override {
        return responde("capturar", p);
    }
    std::string ConsultarPagamentoCheckoutOrderNumber(const std::string& p, std::string&) override {
        return responde("consultar", p);
    }
};

// Notes and orders share the numbers 801 and 802: the fake is keyed by the order, Situacao by the
// note.
class CartaoEdocTest : public EdocJanelaFixture {
protected:
    // Two authorised notes of a load list, 801 and 802, each of its own order charged by card (100.00).
    void SetUp() override {
        // The base fixture comes first, since the statements below need its database; TearDown
        // goes the other way round.
        EdocJanelaFixture::SetUp();
        UsaServidor();
        AdicionaRomaneio(80, 801, 2);
        Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A', VALOR_TOTAL = 100"
                     " WHERE ID_NOTA_FISCAL IN (801, 802)");
        // The type 'CT' is what makes a sale a card sale here: the first test changes it to
        // another type and expects no call at all.
        Db().Execute("INSERT INTO DURNA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO,"
                     " TIPO_INTEGRACAO_API, ID_INTEGRACAO_API) VALUES (3, 'Cartao', 'CT', 1, 5)");
        Db().Execute(
            "UPDATE DURNA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 3 WHERE SEQUENCIAL_PEDIDO IN (801, 802)");
        CheckoutFalso::chamadas.clear();
        CheckoutFalso::respostas.clear();
        RegistrarCieloCheckout([] { return std::make_unique<CheckoutFalso>(); });
    }
    void TearDown() override {
        RegisterCheckoutClasses(); // the real client again, as the start-up left it
        EdocJanelaFixture::TearDown();
    }
    // Builds the manager for company 1 and selects both notes through list 1. The list is emptied
    // first because a test may call this once per case, and the ids of the case before would still
    // be in it. The returned reference is to the global F_eDoc.
    TF_eDoc& Janela() {
        criarGerenciadorEdoc(1, 0);
        F_eDoc->ManagerAPI->codigoEmpresa = 1;
        F_eDoc->ManagerAPI->carregarParametros(Variant());
        LimpaClausulaIn(1);
        for (int id : {801, 802})
            InsereClausulaIn(1, Variant(id));
        return *F_eDoc;
    }
    // The limit is pasted in as an SQL expression, so "SYSDATE - 1 / 86400" is worked out by the
    // database's own clock; the other values are bound. Rows are written as operation 'F', dated
    // now.
    void Historico(int pedido, const std::string& vigencia, int status, double valor) {
        Db().Execute("INSERT INTO DURNA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO,"
                     " SEQUENCIAL_PEDIDO, OPERACAO, DATA, VIGENCIA_AUTORIZACAO, VALOR, STATUS) VALUES"
                     " (DURNA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, :P, 'F', SYSDATE, " +
                         vigencia + ", :V, :S)",
                     {{"P", pedido}, {"V", valor}, {"S", status}});
    }
    // Blank lines are dropped, so an expected list names just the lines that carry text.
    std::vector<std::string> LogComCor(TF_eDocBase& f) {
        std::vector<std::string> r;
        for (int i = 0; i < f.RichProgresso->Lines->Count(); ++i)
            if (!f.RichProgresso->Lines->Get(i).empty())
                r.push_back(f.RichProgresso->Lines->Get(i));
        return r;
    }
};

TEST_F(CartaoEdocTest, NoCardSaleMeansNoCallAndNoLine) {
    Db().Execute("UPDATE DURNA_FIN.ESPECIE_COBRANCA SET TIPO = 'BO'");
    TF_eDoc& f = Janela();
    f.faturamento().cartao().consultarPagamentosCartao();
    f.faturamento().cartao().capturarTransacoesCartao();
    EXPECT_TRUE(CheckoutFalso::chamadas.empty());
    EXPECT_TRUE(Log(f).empty()) << ::testing::PrintToString(Log(f));
}

TEST_F(CartaoEdocTest, CaptureFailureSendsItsNoteBackAndTheNextFollows) {
    // Any answer other than "OK" is a failure, and its text becomes the line in the log.
    CheckoutFalso::respostas["801"] = "Pedido não foi encontrado, Verifique.";
    TF_eDoc& f = Janela();
    f.faturamento().cartao().capturarTransacoesCartao();
    EXPECT_EQ(CheckoutFalso::chamadas, (std::vector<std::string>{"capturar 801", "capturar 802"}));
    // The log names a note by its kind and document number, not by its id, so the expected text is
    // read from the same row.
    const auto numero = [&](int id) {
        return Value("SELECT ESPECIE || ' ' || NUMERO_DOCUMENTO FROM DURNA_NFE.NOTA_FISCAL WHERE"
                     " ID_NOTA_FISCAL = " +
                     std::to_string(id))
            .AsString();
    };
    // The order matters as much as the text: 801 is announced and then refused without a success
    // line, and only after that does 802 begin.
    EXPECT_EQ(LogComCor(f),
              (std::vector<std::string>{std::string(TC::kAtualizando) + numero(801),
                                        "Pedido não foi encontrado, Verifique.",
                                        std::string(TC::kAtualizando) + numero(802), TC::kTransacaoOk}));
    EXPECT_EQ(Situacao(801), "P");
    EXPECT_EQ(Situacao(802), "A");
}

// One line per note, the first check that fails; a note that passes stays authorised.
TEST_F(CartaoEdocTest, PaymentChecksOfEachNote) {
    // Each row changes only what belongs to order 801, through its prepara; the loop puts the
    // common state back before calling it.
    const struct {
        const char* caso;
        std::function<void()> prepara;
        std::string linha; // empty: the note passes
    } casos[] = {
        {"authorised for the total", [this] { Historico(801, "SYSDATE + 1", 7, 100); }, ""},
        {"expired one second ago, denied too", [this] { Historico(801, "SYSDATE - 1 / 86400", 3, 100); },
         std::string(TC::kPreAutorizacao) + "801" + TC::kExpirou},
        {"no history of operation F", [] {}, std::string(TC::kPreAutorizacao) + "801" + TC::kExpirou},
        {"newest row counts",
         [this] {
             // Both rows are for order 801. The authorised one is moved back two days before the
             // cancelled one is written, so their dates cannot tie; if the older row were used,
             // the note would pass.
             Historico(801, "SYSDATE + 1", 7, 100);
             Db().Execute("UPDATE DURNA_VEN.HISTORICO_TRANSACAO_CARTAO SET DATA = SYSDATE - 2");
             Historico(801, "SYSDATE + 1", 5, 100);
         },
         std::string(TC::kPreAutorizacao) + "801 está com status (Cancelado)"},
        {"one cent short", [this] { Historico(801, "SYSDATE + 1", 2, 99.99); },
         "O Valor da Nota Fiscal (100,00) ultrapassa o valor Pré Autorizado no Cartão de Crédito (99,99)"},
        {"the checkout refuses",
         [] { CheckoutFalso::respostas["801"] = "Order Number Link não gerado para o pedido, Verifique."; },
         "Order Number Link não gerado para o pedido, Verifique."},
    };
    // The case before may have left note 801 at "P", a history row or a set answer, so all three
    // are put back first. Otherwise a later case could fail, or pass, for the wrong reason.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Db().Execute("DELETE FROM DURNA_VEN.HISTORICO_TRANSACAO_CARTAO");
        Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL IN (801, 802)");
        Db().Execute("UPDATE DURNA_FIN.ESPECIE_COBRANCA SET TIPO = 'CT'");
        CheckoutFalso::respostas.clear();
        Historico(802, "SYSDATE + 1", 7, 100); // the second note always passes
        c.prepara();
        TF_eDoc& f = Janela();
        // Whatever the log held before the check is thrown away, so the lines compared below come
        // from this call.
        f.RichProgresso->Lines->Clear();
        f.faturamento().cartao().consultarPagamentosCartao();
        std::vector<std::string> vermelhas;
        // rfind at position 0 tests for a prefix: the lines announcing a query are left out and
        // the failures remain.
        for (const std::string& l : LogComCor(f))
            if (l.rfind(TC::kConsultando, 0) != 0)
                vermelhas.push_back(l);
        // Comparing the whole list also shows that note 802 added no failure and that 801 stopped
        // at its first one.
        EXPECT_EQ(vermelhas,
                  c.linha.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.linha});
        EXPECT_EQ(Situacao(801), c.linha.empty() ? "A" : "P");
        EXPECT_EQ(Situacao(802), "A");
    }
}

// A resolve that authorises a card-sold note of the load list captures its order's transaction.
TEST_F(CartaoEdocTest, ResolveCapturesTheCardTransaction) {
    // Note 801 is pending again, so it takes the server's answer, status 100, to authorise it and
    // set off the capture.
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 801");
    server->Script(
        "GET", "/ManagerAPIWeb/nfe/consulta",
        {.body = "135801|" + nfeteste::Chave(801) + "|100|Autorizado o uso da NF-e|AUTORIZADA|N||||801|1|"});
    TF_eDoc& f = Janela();
    // Janela selected both notes; the list is narrowed to 801, and the query is closed and opened
    // again because an open dataset keeps the rows it has already read.
    LimpaClausulaIn(1);
    InsereClausulaIn(1, Variant(801));
    f.Q_NFeSelecionada->Close();
    f.Q_NFeSelecionada->Open();
    f.abaNFe().resolverNFeFacade(*f.Q_NFeSelecionada);
    EXPECT_EQ(Situacao(801), "A");
    // One capture and nothing else: no query of the payment, and no call for 802, which was not
    // resolved.
    EXPECT_EQ(CheckoutFalso::chamadas, std::vector<std::string>{"capturar 801"});
    const std::vector<std::string> log = Log(f);
    // The resolve may write lines of its own, so the success line is searched for and not compared
    // by position.
    EXPECT_NE(std::find(log.begin(), log.end(), TC::kTransacaoOk), log.end())
        << ::testing::PrintToString(log);
}

} // namespace
