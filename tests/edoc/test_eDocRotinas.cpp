// Routines of the managers that stand apart from the windows: the receipt lookups on the point-of-sale
// connection, the CT-e pre-send checks, the CT-e forms of issue and the service status of the CT-e and
// MDF-e components.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "edoc/ItensComboEdoc.h"
#include "edoc/cte/U_ModosCTe.h"
#include "edoc/nfce/U_CupomRotinas.h"
#include "edoc/tx2/U_ValidacaoCTe.h"
#include "edoc/window/C_eDoc.h"
#include "edoc/window/StatusServico.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/DateUtils.h"
#include "tests/notes/NotasFixture.h"
#include "tests/support/FiscalFake.h"

using namespace vcl;

namespace {

// The fixture adds only a query helper. The database behind Db() and the Data_Base name come from
// NotasFixture.
class EdocRotinasTest : public NotasFixture {
protected:
    // Opens the SQL and hands the dataset to the caller. The query has no owner component, so the
    // unique_ptr alone frees it. A call written as *Consulta(...) inside an argument list stays
    // alive until that whole statement ends, which is long enough for the validator to read it.
    std::unique_ptr<db::TQuery> Consulta(const std::string& sql) {
        auto q = std::make_unique<db::TQuery>(nullptr);
        q->SetDatabaseName("Data_Base");
        q->SQL().SetText(sql);
        q->Open();
        return q;
    }
};

// The lookups reach the receipts through the global DM_PontoVenda, so the test builds a data
// module of its own on the fixture's database.
TEST_F(EdocRotinasTest, CupomNaConexaoDoPontoDeVenda) {
    // This has to run before DM_PontoVenda is assigned. Without the data module the lookup throws,
    // while with it an unknown receipt such as 999 gives 0.
    EXPECT_THROW(empresaDoCupom(1), rtl::Exception);
    db::TFDConnection conexao(nullptr);
    // The second connection borrows the fixture's handle, so the lookups see the rows inserted
    // below through Db().
    conexao.SetHandle(Db().Handle());
    TDM_PontoVenda pdv;
    pdv.FDConnection = &conexao;
    // The global now points at a local object. It must be cleared before the test returns.
    DM_PontoVenda = &pdv;
    Db().Execute("INSERT INTO DURNA_PDV.MODELO_DOCUMENTO_EFD VALUES (7, '65', 'NFC-e')");
    Db().Execute("INSERT INTO DURNA_PDV.CUPOM (ID_CUPOM, CODIGO_EMPRESA, ID_MODELO_DOCUMENTO_EFD)"
                 " VALUES (501, 3, 7)");
    // No model column is given here, so receipt 502 exists with a null model.
    Db().Execute("INSERT INTO DURNA_PDV.CUPOM (ID_CUPOM, CODIGO_EMPRESA) VALUES (502, 4)");
    Db().Execute("INSERT INTO DURNA_PDV.NOTA_TECNICA_VIGENCIA VALUES ('2024.002', 3, '65', 1.00, 'H',"
                 " DATE '2025-04-01')");
    EXPECT_EQ(empresaDoCupom(501), 3);
    EXPECT_EQ(empresaDoCupom(999), 0);
    EXPECT_EQ(modeloDocumentoCupom(501), "65");
    // A receipt without a model and one that does not exist have none.
    EXPECT_EQ(modeloDocumentoCupom(502), "");
    EXPECT_EQ(modeloDocumentoCupom(999), "");
    // The only row is for type H at 1.00 for company 3, so H gives its date of 1 April 2025. Type
    // P matches no row and gets the fallback date of 1 January 2021.
    EXPECT_EQ(dataVigenciaNotaTecnicaPDV("2024.002", "65", "H", 1.0, 3), rtl::EncodeDate(2025, 4, 1));
    EXPECT_EQ(dataVigenciaNotaTecnicaPDV("2024.002", "65", "P", 1.0, 3), rtl::EncodeDate(2021, 1, 1));
    // Cleared while pdv and conexao still exist, so no later test finds a pointer to destroyed
    // objects.
    DM_PontoVenda = nullptr;
}

// The validator reports through a callback. Text and colour are kept in call order, so comparing
// the whole vector also checks the sequence of messages.
TEST_F(EdocRotinasTest, TagsDoCTeAntesDoEnvio) {
    std::vector<std::pair<std::string, TColor>> log;
    auto escreve = [&](const std::string& t, TColor c) { log.emplace_back(t, c); };
    // With the three CST columns null no ICMS group is examined, and the messages that follow can
    // come only from the vehicles.
    const std::string semIcms =
        "SELECT NULL CST_609, NULL VBC_610, NULL PICMS_611, NULL VICMS_612,"
        " NULL CST_613, NULL PREDBC_614, NULL VBC_615, NULL PICMS_616, NULL VICMS_617,"
        " NULL CST_619, NULL VBCSTRET_620, NULL VICMSSTRET_621, NULL PICMSSTRET_622"
        " FROM DUAL";
    // Two vehicles: the first with a capacity of seven characters and two wrong states.
    auto veiculos =
        Consulta("SELECT '1234567' CAPKG_336, 'ABC1D23' PLACA_334, 'PM' UF_342, 'XX' UF_349 FROM DUAL"
                 " UNION ALL SELECT '123456', 'XYZ9A87', 'sp', '' FROM DUAL");
    // The first vehicle fails three times: seven characters against a limit of six, and PM and XX,
    // which are not states. The second adds nothing: six characters fit, a lower-case sp is
    // accepted, and an owner's state left empty is not an error. A blank red line comes before the
    // first tag error.
    EXPECT_FALSE(validarTagsCTe("CTe 1", *veiculos, *Consulta(semIcms), escreve));
    const std::vector<std::pair<std::string, TColor>> esperado = {
        {"", clRed},
        {"ERRO TAG CTe CTe 1.O campo Capacidade (KG) do Veículo ABC1D23 ultrapassou 6 caracteres.", clRed},
        {"ERRO TAG CTe CTe 1.O campo UF Placa do Veículo ABC1D23 está incorreto.", clRed},
        {"ERRO TAG CTe CTe 1.O campo UF do Proprietário do Veículo ABC1D23 está incorreto.", clRed}};
    EXPECT_EQ(log, esperado);

    // No vehicle is only said in black; the ICMS groups are still examined, each only with its CST.
    log.clear();
    // The false condition keeps the column names but returns no row, which is how a CT-e without
    // vehicles looks to the validator.
    auto nenhum =
        Consulta("SELECT '1' CAPKG_336, 'A' PLACA_334, 'SP' UF_342, 'SP' UF_349 FROM DUAL WHERE 1 = 0");
    // Group 00 lacks only its rate. Group 20 has a reduction of 0.00, which counts as not filled
    // in although the text is there. The third group has no CST, so its null values are not
    // reported.
    auto icms =
        Consulta("SELECT '00' CST_609, '100.00' VBC_610, '' PICMS_611, '12.00' VICMS_612,"
                 " '20' CST_613, '0.00' PREDBC_614, '1.00' VBC_615, '1.00' PICMS_616, '1.00' VICMS_617,"
                 " NULL CST_619, NULL VBCSTRET_620, NULL VICMSSTRET_621, NULL PICMSSTRET_622 FROM DUAL");
    EXPECT_FALSE(validarTagsCTe("K", *nenhum, *icms, escreve));
    const std::vector<std::pair<std::string, TColor>> semVeiculo = {
        {"ERRO CTE: K. É necessário informar um veículo.", clBlack},
        {"", clRed},
        {"ERRO TAG CTe K.O campo Alíquota ICMS deverá ser preenchido.", clRed},
        {"ERRO TAG CTe K.O campo Alíquota Redução ICMS deverá ser preenchido.", clRed}};
    EXPECT_EQ(log, semVeiculo);

    log.clear();
    // Exactly six characters is still within the limit, and the owner's state may be in lower
    // case. When nothing is wrong even the blank separator line is left out.
    EXPECT_TRUE(validarTagsCTe("K",
                               *Consulta("SELECT '123456' CAPKG_336, 'P' PLACA_334, 'RO' UF_342,"
                                         " 'sc' UF_349 FROM DUAL"),
                               *Consulta(semIcms), escreve));
    EXPECT_TRUE(log.empty());
}

// The state decides which SVC entry the combo offers. Without a state that entry is missing and
// EPEC moves up from index 3 to index 2.
TEST_F(EdocRotinasTest, ModosDoCTePorEstado) {
    TComboBox combo(nullptr);
    TLabel label22(nullptr);
    const struct {
        const char* uf;
        std::vector<std::string> itens;
        const char* legenda;
    } casos[] = {
        {"SP", {"Normal", "FS-DA", "SVC-SP", "EPEC", "NFF"}, "Situação SVC-SP"},
        {"BA", {"Normal", "FS-DA", "SVC-RS", "EPEC", "NFF"}, "Situação SVC-RS"},
        {"", {"Normal", "FS-DA", "EPEC", "NFF"}, ""},
    };
    for (const auto& c : casos) {
        // Emptied on each round, so the last case, which expects no legend, cannot pick up the
        // text left by BA.
        label22.Caption = "";
        // The same combo is loaded again and again, so a load has to replace the earlier items and
        // not append to them.
        carregarModosCTe(combo, label22, c.uf, true);
        EXPECT_EQ(combo.Items->ToVector(), c.itens) << c.uf;
        EXPECT_EQ(label22.Caption(), c.legenda) << c.uf;
    }
    // Without FS-DA the entry stays in second place, unavailable.
    carregarModosCTe(combo, label22, "SP", false);
    EXPECT_EQ(combo.Items->Get(1), "FS-DA (Desabilitado)");
    EXPECT_TRUE(itemDesabilitado(combo, 1));

    // Loaded again because the call before left FS-DA disabled.
    carregarModosCTe(combo, label22, "SP", true);
    // The position in the combo is not the code of the form of issue: index 1 gives 5 and index 3
    // gives 2. The code has to follow the chosen text, since the positions shift with the state.
    const struct {
        int indice;
        int codigo;
        const char* descricao;
        fiscal::TModoOperacao modo;
    } formas[] = {{0, 1, "Normal", fiscal::moNormal},
                  {1, 5, "FS-DA", fiscal::moFSDA},
                  {2, 8, "SVC-SP", fiscal::moSVCSP},
                  {3, 2, "EPEC", fiscal::moEPEC},
                  {4, 3, "NFF", fiscal::moNFF}};
    for (const auto& f : formas) {
        combo.ItemIndex = f.indice;
        TFormaEmissao forma;
        formaEmissaoSelecionadaCTe(combo, forma);
        EXPECT_EQ(forma.codigo, f.codigo) << f.descricao;
        EXPECT_EQ(forma.descricao, f.descricao);
        // Starts on a mode that no row expects, so a match proves the call assigned it. The
        // lower-case text shows that case does not matter.
        fiscal::TModoOperacao modo = fiscal::moContingencia;
        EXPECT_TRUE(modoOperacaoCTe(rtl::LowerCase(f.descricao), modo));
        EXPECT_EQ(modo, f.modo);
    }
    // Nothing chosen leaves the record as it was; an unknown text names no mode.
    combo.ItemIndex = -1;
    TFormaEmissao anterior{7, "SVC-RS", ""};
    formaEmissaoSelecionadaCTe(combo, anterior);
    EXPECT_EQ(anterior.codigo, 7);
    // The output starts on moNFF and must still hold it after the refusal.
    fiscal::TModoOperacao modo = fiscal::moNFF;
    EXPECT_FALSE(modoOperacaoCTe("SVC-AN", modo));
    EXPECT_EQ(modo, fiscal::moNFF);
}

// Status 107 is shown as the fixed in-operation text, while 108 below is shown by the reply's own
// xMotivo. The labels thereby tell which reply reached them.
constexpr const char* kEmOperacao = "<retConsStatServ><cStat>107</cStat><xMotivo>Em operacao</xMotivo>"
                                    "</retConsStatServ>";
constexpr const char* kParalisado = "<retConsStatServ><cStat>108</cStat><xMotivo>Paralisado</xMotivo>"
                                    "</retConsStatServ>";

// The status routines switch the component's mode for each query and must put back the mode they
// found.
TEST_F(EdocRotinasTest, StatusDoCTeEDoMDFeVoltamAoModo) {
    fiscalfake::Fornecedor fake;
    TLabel sefaz(nullptr), scan(nullptr);
    const struct {
        const char* uf;
        // Expected number of queries: two when the state has a contingency server, one when it is
        // unknown or empty.
        int chamadas;
        fiscal::TModoOperacao contingencia;
        const char* scan;
    } casos[] = {
        {"PR", 2, fiscal::moSVCSP, "Paralisado"},
        {"RS", 2, fiscal::moSVCRS, "Paralisado"},
        {"XX", 1, fiscal::moNormal, TextosStatus::kSemServidorScan},
        {"", 1, fiscal::moNormal, TextosStatus::kSemServidorScan},
    };
    for (const auto& c : casos) {
        auto cte = fake.CriaCTe();
        cte->UF = c.uf;
        cte->ModoOperacao = fiscal::moNFF;
        // The fake keeps the calls of earlier cases, so each case counts from here.
        const size_t antes = fake.Chamadas().size();
        // The contingency query runs even while the normal service answers 107.
        fake.Responde("StatusDoServico", {kEmOperacao, ""});
        // Queued only when a second query will use it; a reply left over could answer a later
        // query.
        if (c.chamadas == 2)
            fake.Responde("StatusDoServico", {kParalisado, ""});
        statusServicoCTe(*cte, sefaz, scan);
        // Fatal on a mismatch, because the checks below index into the calls.
        ASSERT_EQ(fake.Chamadas().size() - antes, static_cast<size_t>(c.chamadas)) << c.uf;
        EXPECT_EQ(fake.Chamadas()[antes].ModoOperacao, fiscal::moNormal);
        if (c.chamadas == 2) {
            EXPECT_EQ(fake.Chamadas()[antes + 1].ModoOperacao, c.contingencia) << c.uf;
        }
        EXPECT_EQ(sefaz.Caption(), TextosStatus::kServicoEmOperacao);
        EXPECT_EQ(scan.Caption(), c.scan) << c.uf;
        // Set to moNFF before the call, a mode neither query uses, so finding it again shows it
        // was restored.
        EXPECT_EQ(cte->ModoOperacao, fiscal::moNFF);
    }
    // A failing query shows the failure text; the MDF-e asks normal, then contingency mode.
    auto mdfe = fake.CriaMDFe();
    mdfe->ModoOperacao = fiscal::moContingencia;
    // The second member is the error text, so this first query fails. The contingency query still
    // runs and fills its own label.
    fake.Responde("StatusDoServicoMDFe", {"", "sem resposta"});
    fake.Responde("StatusDoServicoMDFe", {kEmOperacao, ""});
    const size_t antes = fake.Chamadas().size();
    statusServicoMDFe(*mdfe, sefaz, scan);
    EXPECT_EQ(sefaz.Caption(), TextosStatus::kStatusFalhou);
    EXPECT_EQ(scan.Caption(), TextosStatus::kServicoEmOperacao);
    ASSERT_EQ(fake.Chamadas().size() - antes, 2u);
    EXPECT_EQ(fake.Chamadas()[antes].ModoOperacao, fiscal::moNormal);
    EXPECT_EQ(fake.Chamadas()[antes + 1].ModoOperacao, fiscal::moContingencia);
    EXPECT_EQ(mdfe->ModoOperacao, fiscal::moContingencia);
}

// A failed query of the normal service shows the failure text; one of the contingency server shows the
// error's own text in its label.
TEST_F(EdocRotinasTest, FalhaDoServidorDeContingenciaMostraOErro) {
    fiscalfake::Fornecedor fake;
    TLabel sefaz(nullptr), scan(nullptr);
    auto cte = fake.CriaCTe();
    cte->UF = "SP";
    // Replies are used in the order queued: this one goes to the normal service, the next to
    // SVC-SP. Only the second error's text is shown.
    fake.Responde("StatusDoServico", {"", "Tempo esgotado na SEFAZ"});
    fake.Responde("StatusDoServico", {"", "SVC-SP sem resposta"});
    statusServicoCTe(*cte, sefaz, scan);
    EXPECT_EQ(sefaz.Caption(), TextosStatus::kStatusFalhou);
    EXPECT_EQ(scan.Caption(), "SVC-SP sem resposta");
    auto mdfe = fake.CriaMDFe();
    fake.Responde("StatusDoServicoMDFe", {kEmOperacao, ""});
    fake.Responde("StatusDoServicoMDFe", {"", "Contingência sem resposta"});
    statusServicoMDFe(*mdfe, sefaz, scan);
    EXPECT_EQ(sefaz.Caption(), TextosStatus::kServicoEmOperacao);
    EXPECT_EQ(scan.Caption(), "Contingência sem resposta");
}

} // namespace
