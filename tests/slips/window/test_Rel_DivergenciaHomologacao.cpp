// The homologation divergence report: its layout, and the page it previews for one title's check with the
// names of the title's company, bank, agency, account and species.
#include <gtest/gtest.h>

#include "frame/U_DURNA.h"
#include "frame/U_Preview.h"
#include "platform/report/Report.h"
#include "platform/vcl/FormDump.h"
#include "slips/window/SlipWindowClasses.h"
#include "slips/window/U_Rel_DivergenciaHomologacao.h"
#include "tests/frame/FrameDbFixture.h"

namespace {

class RelatorioDivergencia : public FrameDbFixture {
protected:
    Seed StartingDatabase() const override { return kDemo; }
    void SetUp() override {
        FrameDbFixture::SetUp();
        RegisterSlipWindowClasses();
        relatorio = vcl::NewForm<TF_Rel_DivergenciaHomologacao>(vcl::Application);
    }
    void TearDown() override {
        relatorio->Free();
        FrameDbFixture::TearDown();
    }
    void divergencia(int conta, int titulo, const std::string& campo, const std::string& antigo,
                     const std::string& novo) {
        Db().Execute(
            "INSERT INTO DURNA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE,"
            " ID_ESPECIE_COBRANCA, SEQUENCIAL_TITULO_RECEBER, CAMPO_ALTERADO, VALOR_ANTIGO, VALOR_NOVO)"
            " VALUES (:C, 901, :T, :CAMPO, :A, :N)",
            {{"C", conta}, {"T", titulo}, {"CAMPO", campo}, {"A", antigo}, {"N", novo}});
    }
    TF_Rel_DivergenciaHomologacao* relatorio = nullptr;
};

TEST_F(RelatorioDivergencia, AsDesigned) {
    const vcl::TDumpMatch m = vcl::MatchDump(
        report::DumpReport(*relatorio->ppR_DivergenciaHomologacao),
        std::string(NOTAS_SOURCE_DIR) + "/tests/slips/window/expected/ppR_DivergenciaHomologacao.txt");
    EXPECT_TRUE(m.Ok) << m.Message;
}

TEST_F(RelatorioDivergencia, PreviewsTheTitlesDivergencesOnLetterPaper) {
    divergencia(902, 80202, "Fim Faixa", "99999", "5000");
    divergencia(902, 80202, "Observação", "Não receber após 30 dias.",
                "Não receber.\r\nProtestar em 5 dias.");
    divergencia(902, 80202, "Carteira", "09", "17");
    divergencia(901, 80201, "Multa", "2", "3"); // another title's check
    std::vector<std::vector<std::string>> paginas;
    double largura = 0;
    ui->ExpectModal("TF_Preview", [&](vcl::TCustomForm& f) {
        for (const auto& pagina : dynamic_cast<TF_Preview&>(f).ppViewer1->Pages().Pages) {
            paginas.push_back(pagina.Texts());
            largura = pagina.Width;
        }
        f.ModalResult = vcl::mrOk;
    });
    relatorio->Pr_ImprimeDivergenciaHomologacao(902, 901, 80202);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_FALSE(relatorio->Q_DivergenciaHomologacaoBoleto->Active());
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_NEAR(largura, 816, 1); // 215.9 mm
    const std::vector<std::string>& t = paginas[0];
    auto posicao = [&](const std::string& texto) {
        const auto i = std::find(t.begin(), t.end(), texto);
        EXPECT_NE(i, t.end()) << texto;
        return i - t.begin();
    };
    for (const char* texto : {"Divergências Homologação Boleto",
                              "Empresa:",
                              "(01)Comercial Boa Vista S.A.",
                              "Banco:",
                              "Agência:",
                              "1234 - Caixa Centro",
                              "Conta Corrente:",
                              "0012345-6 - Cobrança Caixa",
                              "Espécie Cobrança:",
                              "901 - Boleto registrado",
                              "Campo Alterado",
                              "Valor Antigo",
                              "Valor Novo",
                              "MORVELIN Software",
                              "Usuário:",
                              "Emissão:",
                              "Página 1",
                              "de 1",
                              "Não receber.",
                              "Protestar em 5 dias."})
        posicao(texto);
    EXPECT_EQ(posicao(UsuarioBanco()), posicao("Usuário:") + 1);
    EXPECT_EQ(t[posicao("Banco:") + 1].rfind("104 - ", 0), 0u);
    // In the order of the changed settings; the other title's divergence is not listed.
    EXPECT_LT(posicao("Carteira"), posicao("Fim Faixa"));
    EXPECT_LT(posicao("Fim Faixa"), posicao("Observação"));
    EXPECT_EQ(std::find(t.begin(), t.end(), "Multa"), t.end());
}

} // namespace
