// The slips' PDFs printed at the stand-in, fetched and stored with their receivables; failed slips
// discarded.
#include <gtest/gtest.h>

#include "platform/rtl/DateUtils.h"
#include "platform/vcl/ComCtrls.h"
#include "slips/service/U_PlugBoleto.h"
#include "tests/slips/service/PlugBoletoFixture.h"

namespace {

class PlugBoletoPDFTest : public PlugBoletoFixture {
protected:
    int Boletos(int titulo) {
        return static_cast<int>(Value("SELECT COUNT(*) FROM DURNA_FIN.TITULO_RECEBER_BOLETO WHERE "
                                      "SEQUENCIAL_TITULO_RECEBER = :T",
                                      {{"T", rtl::Variant(titulo)}})
                                    .AsInteger(0));
    }
    int Pedidos(const std::string& path) {
        int n = 0;
        for (const auto& r : servico->Requests())
            n += r.path == path;
        return n;
    }
    // MAX gives one text however many rows the log has: the last in sort order, not the newest.
    std::string Mensagem() {
        return Value("SELECT MAX(MENSAGEM) FROM DURNA_FIN.HISTORICO_PLUGBOLETO").AsString();
    }
};

TEST_F(PlugBoletoPDFTest, StoresTheFetchedPdfAndKeepsOnlyTheNewestForEDoc) {
    Titulo(1, 1, "pb1");
    Titulo(2); // never included: no request, no log
    servico->Know("pb1");
    // Both turns log a success, yet the second replaces the first one's PDF, so two log rows stand
    // against one stored slip.
    for (int vez = 0; vez < 2; ++vez) {
        auto t = Titulos();
        GerarPDFBoletoPlugBoleto(*t, "GESTAO_VENDAS", "E-DOC", "", nullptr);
    }
    EXPECT_EQ(Boletos(1), 1);
    EXPECT_EQ(Boletos(2), 0);
    EXPECT_EQ(Logs("Sucesso"), 2);
    EXPECT_EQ(Logs(), 2);
    // The name joins the day and the slip's id: pb1 printed on 15 January 2026 gives
    // pb_15-01-2026_pb1.pdf.
    const std::string nome = "pb_" + rtl::FormatDateTime("dd-mm-yyyy", rtl::Now()) + "_pb1.pdf";
    EXPECT_EQ(Value("SELECT NOME_ARQUIVO || '|' || ORIGEM || '|' || VALOR_BOLETO FROM "
                    "DURNA_FIN.TITULO_RECEBER_BOLETO")
                  .AsString(),
              nome + "|A|100.5");
    EXPECT_EQ(Value("SELECT SUBSTR(BOLETO_IMPRESSO, 1, 4) FROM DURNA_FIN.TITULO_RECEBER_BOLETO").AsString(),
              "%PDF");

    auto t = Titulos();
    // With this origin and a justification the print adds a row marked M instead of replacing the
    // earlier one, so the count goes from 1 to 2.
    GerarPDFBoletoPlugBoleto(*t, "FINANCEIRO", "TITULOS_RECEBER", "segunda via", nullptr);
    EXPECT_EQ(Boletos(1), 2);
    EXPECT_EQ(
        Value("SELECT JUSTIFICATIVA FROM DURNA_FIN.TITULO_RECEBER_BOLETO WHERE ORIGEM = 'M'").AsString(),
        "segunda via");
}

TEST_F(PlugBoletoPDFTest, AnUnknownSlipAsksForNoPrint) {
    Titulo(1, 1, "pbsumido");
    auto t = Titulos();
    GerarPDFBoletoPlugBoleto(*t, "GESTAO_VENDAS", "E-DOC", "", nullptr);
    EXPECT_EQ(Pedidos("/api/v1/boletos/impressao/lote"), 0);
    EXPECT_EQ(Logs("Sucesso"), 1);
    EXPECT_EQ(Mensagem(), "");
}

TEST_F(PlugBoletoPDFTest, AProcessingPrintIsFetchedAgainUntilItsPdfComes) {
    Titulo(1, 1, "pb1");
    servico->Know("pb1");
    servico->SetProcessing(2);
    auto t = Titulos();
    GerarPDFBoletoPlugBoleto(*t, "GESTAO_VENDAS", "E-DOC", "", nullptr);
    EXPECT_EQ(Boletos(1), 1);
    EXPECT_EQ(Logs("Sucesso"), 1);
    // The wait leaves its message in the log even though the run ends in success.
    EXPECT_EQ(Mensagem(), "Impressão em processamento");
}

TEST_F(PlugBoletoPDFTest, APdfThatNeverComesKeepsTheStoredSlip) {
    Titulo(1, 1, "pb1");
    servico->Know("pb1");
    auto t = Titulos();
    // This first run stores the slip that the failing second run must leave in place.
    GerarPDFBoletoPlugBoleto(*t, "GESTAO_VENDAS", "E-DOC", "", nullptr);
    servico->SetProcessing(10); // more than the four fetches the settings allow
    vcl::TRichEdit log(nullptr);
    auto outra = Titulos();
    GerarPDFBoletoPlugBoleto(*outra, "GESTAO_VENDAS", "E-DOC", "", &log);
    EXPECT_EQ(Boletos(1), 1);
    EXPECT_EQ(Logs("Erro"), 1);
    // An assertion that stops the test, because the next line reads entry 0.
    ASSERT_EQ(log.Lines->Count(), 1);
    EXPECT_EQ(log.Lines->Get(0), "O PDF do boleto não ficou pronto no PlugBoleto.");
}

TEST_F(PlugBoletoPDFTest, AFailedSlipIsDiscardedForTheNextBatch) {
    Titulo(1, 9);
    auto inclusao = Titulos();
    EnviarLoteBoletosPlugBoleto(*inclusao, nullptr, nullptr);
    const std::string id = Integracao(1);
    // Without an id from the sending, the empty id expected further down would prove nothing.
    ASSERT_NE(id, "");
    auto t = Titulos();
    ui->ExpectMessage("Atenção! Boleto em situação de Falha");
    GerarPDFBoletoPlugBoleto(*t, "GESTAO_VENDAS", "E-DOC", "", nullptr);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Integracao(1), "");
    EXPECT_FALSE(servico->Knows(id));
    EXPECT_EQ(Boletos(1), 0);
    EXPECT_EQ(Value("SELECT RESULTADO || '|' || MENSAGEM FROM DURNA_FIN.HISTORICO_PLUGBOLETO WHERE RESULTADO "
                    "= 'erro'")
                  .AsString(),
              "erro|Boleto em situação de Falha");
}

TEST_F(PlugBoletoPDFTest, AnIdUnfitForAFileNameIsRefused) {
    Titulo(1, 1, "../x");
    servico->Know("../x");
    auto t = Titulos();
    vcl::TRichEdit log(nullptr);
    GerarPDFBoletoPlugBoleto(*t, "GESTAO_VENDAS", "E-DOC", "", &log);
    EXPECT_EQ(Boletos(1), 0);
    EXPECT_EQ(Logs("Erro"), 1);
    // Position 0 makes rfind a test of the beginning only; what follows in the message is free.
    EXPECT_EQ(log.Lines->Get(0).rfind("Identificador de boleto inválido", 0), 0u);
}

} // namespace
