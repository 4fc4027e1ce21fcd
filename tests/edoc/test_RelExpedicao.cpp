// The loading list of shipping manifests over the demo manifests: the search filters and key 12, the list's
// loading-order and agent texts, the pages of the list and of the shipping summary against their reference
// files, the dot-matrix text, and the manager's road from the receipts dialog.
#include <gtest/gtest.h>

#include <sstream>

#include "edoc/JanelasAuxiliares.h"
#include "edoc/aux/RelExpedicaoSQL.h"
#include "edoc/aux/U_Rel_Expedicao.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_Preview.h"
#include "hostdb/DemoEdocListas.h"
#include "hostdb/DemoRomaneioCarregamento.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/FormDump.h"
#include "platform/vcl/ToolEdit.h"
#include "tests/frame/FrameDbFixture.h"

namespace {

namespace TRE = TextosRelExpedicao;
using hostdb::kRomaneioDemo;
using hostdb::kRomaneioExpedicaoDemo;

std::string ReferenciaRomaneio(const std::string& nome) {
    return std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/" + nome;
}

class RelExpedicaoTest : public FrameDbFixture {
protected:
    Seed StartingDatabase() const override { return kDemo; }
    void SetUp() override {
        FrameDbFixture::SetUp();
        rtl::SetClock([] { return rtl::EncodeDateTime(2026, 3, 10, 9, 30, 0, 0); });
        Db().Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(1); END;");
        vcl::Application->CreateForm(F_Rel_Expedicao);
        F_Rel_Expedicao->carregaFShow(F_Rel_Expedicao->b_executa);
    }
    void TearDown() override {
        vcl::FreeAndNil(F_Rel_Expedicao);
        rtl::SetClock(nullptr);
        FrameDbFixture::TearDown();
    }
    std::vector<int> Listados() {
        std::vector<int> r;
        db::TDataSet& q = *F_Rel_Expedicao->Q_Romaneio;
        if (!q.Active())
            return r;
        for (q.First(); !q.Eof(); q.Next())
            r.push_back(static_cast<int>(q.FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger()));
        return r;
    }
    // The texts of the pages of the next preview, one line per text.
    void ExpectPreview(std::string& textos) {
        ui->ExpectModal("TF_Preview", [&textos](vcl::TCustomForm& f) {
            for (const auto& pagina : dynamic_cast<TF_Preview&>(f).ppViewer1->Pages().Pages) {
                for (const std::string& t : pagina.Texts())
                    textos += t + "\n";
                textos += "--\n";
            }
            f.ModalResult = vcl::mrOk;
        });
    }
    // The shipment work tables of company 1's manifests of the day.
    void CalculaEstoque() {
        auto q = NewQuery({RelExpedicaoSQL::CalculaEstoqueEmbarque});
        q->ParamByName("P_CODIGO_EMPRESA").SetAsInteger(1);
        q->ParamByName("P_DATA_INICIAL").SetAsDateTime(rtl::EncodeDate(2026, 3, 10));
        q->ParamByName("P_DATA_FINAL").SetAsDateTime(rtl::EncodeDate(2026, 3, 10));
        q->ParamByName("P_SEQUENCIAL_PEDIDO").SetAsInteger(0);
        q->ParamByName("P_SEQUENCIAL_PRODUTO").SetAsInteger(0);
        q->ExecSQL();
    }
    // Both boxes, searched from the button (a box's own click lists key 12 only), every manifest selected.
    void SelecionaTudo() {
        F_Rel_Expedicao->CheckBox2->Checked = true;
        F_Rel_Expedicao->b_executa->Click();
        F_Rel_Expedicao->b_selecionaClick(nullptr);
    }
};

// The two boxes choose the manifests: unsealed ones whose orders are all or none expedited and hold no
// boxes, sealed ones, every one, or none.
TEST_F(RelExpedicaoTest, TheExpeditionBoxesFilterTheManifests) {
    Db().Execute("UPDATE DURNA_VEN.ROMANEIO SET NUMERO_LACRE = 'L-1' WHERE SEQUENCIAL_ROMANEIO = :R",
                 {{"R", kRomaneioExpedicaoDemo}});
    auto& f = *F_Rel_Expedicao;
    struct Caso {
        bool naoExpedidos, expedidos;
        std::vector<int> romaneios;
    } casos[] = {
        {true, false, {kRomaneioDemo}},
        {false, true, {kRomaneioExpedicaoDemo}},
        {true, true, {kRomaneioExpedicaoDemo, kRomaneioDemo}},
        {false, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.naoExpedidos << "/" << c.expedidos);
        f.CheckBox1->Checked = c.naoExpedidos;
        f.CheckBox2->Checked = c.expedidos;
        f.b_executaClick(f.b_executa);
        EXPECT_EQ(Listados(), c.romaneios);
    }
}

// The search button ignores key 12; a search started elsewhere lists only the manifests under it.
TEST_F(RelExpedicaoTest, ASearchStartedElsewhereListsTheManifestsUnderKey12) {
    auto& f = *F_Rel_Expedicao;
    LimpaClausulaIn(12);
    InsereClausulaIn(12, rtl::Variant(kRomaneioExpedicaoDemo));
    f.CheckBox2->Checked = true;
    f.b_executaClick(f.b_executa);
    EXPECT_EQ(Listados(), (std::vector<int>{kRomaneioExpedicaoDemo, kRomaneioDemo}));
    f.executaPesquisa(nullptr, 1, "10/03/2026", "10/03/2026");
    EXPECT_EQ(Listados(), (std::vector<int>{kRomaneioExpedicaoDemo}));
    f.executaPesquisa(nullptr, 2, "10/03/2026", "10/03/2026");
    EXPECT_EQ(Listados(), std::vector<int>{});
}

// The lowest loading order of the list is the truck's back, the highest its door (one order alone: the
// back); one agent is named, two are "DIVERSOS"; a weight item shows its kilograms.
TEST_F(RelExpedicaoTest, TheListNamesTheBackTheDoorAndTheAgents) {
    struct Caso {
        std::vector<int> romaneios;
        std::vector<std::string> ordens;
    } casos[] = {
        // the pieces ship from the only dock (0), before the boxes of dock 1
        {{kRomaneioExpedicaoDemo}, {"2 - PORTA", "1 - FUNDO", "2 - PORTA"}},
        {{kRomaneioDemo, kRomaneioExpedicaoDemo}, {"1 - FUNDO", "2", "2", "3 - PORTA"}},
    };
    for (const Caso& c : casos) {
        LimpaClausulaIn(0);
        for (int r : c.romaneios)
            InsereClausulaIn(0, rtl::Variant(r));
        auto q = NewQuery({std::string(RelExpedicaoSQL::Relatorio) + RelExpedicaoSQL::OrdemRelatorio});
        q->Open();
        std::vector<std::string> ordens;
        for (; !q->Eof(); q->Next()) {
            if (q->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger() != kRomaneioExpedicaoDemo)
                continue;
            ordens.push_back(q->FieldByName("DESCRICAO_ORDEM_CARREGAMENTO")->AsString());
            EXPECT_EQ(q->FieldByName("NOME_FANTASIA_AGENTE")->AsString(), "DIVERSOS");
            if (q->FieldByName("CODIGO_PRODUTO")->AsString() == "63002") {
                EXPECT_DOUBLE_EQ(q->FieldByName("QUANTIDADE_EXIBIR")->AsFloat(), 90);
            }
        }
        if (c.romaneios.size() == 1) {
            EXPECT_EQ(ordens, c.ordens);
        }
    }
    LimpaClausulaIn(0);
    InsereClausulaIn(0, rtl::Variant(kRomaneioDemo));
    auto q = NewQuery({RelExpedicaoSQL::Relatorio});
    q->Open();
    EXPECT_EQ(q->FieldByName("NOME_FANTASIA_AGENTE")->AsString(), "7 - Rep Sul");
}

// An item shipped under a first-in-first-out campaign names the campaign and its production dates; the others
// name none.
TEST_F(RelExpedicaoTest, ACampaignItemNamesItsCampaign) {
    Db().Execute(
        "INSERT INTO DURNA_VEN.ITEM_CAMPANHA_FIFO (ID_ITEM_CAMPANHA_FIFO, ID_CAMPANHA_FIFO,"
        " SEQUENCIAL_PRODUTO, DATA_PRODUCAO_INICIAL, DATA_PRODUCAO_FINAL) VALUES (63500, 63507, 63001,"
        " TO_DATE('01/03/2026', 'DD/MM/YYYY'), TO_DATE('05/03/2026', 'DD/MM/YYYY'))");
    Db().Execute(
        "UPDATE DURNA_VEN.ITEM_PEDIDO SET ID_ITEM_CAMPANHA_FIFO = 63500 WHERE SEQUENCIAL_PRODUTO = 63001"
        " AND SEQUENCIAL_PEDIDO IN (SELECT SEQUENCIAL_PEDIDO FROM DURNA_VEN.PEDIDO"
        " WHERE SEQUENCIAL_ROMANEIO = :R)",
        {{"R", kRomaneioExpedicaoDemo}});
    LimpaClausulaIn(0);
    InsereClausulaIn(0, rtl::Variant(kRomaneioExpedicaoDemo));
    auto q = NewQuery({std::string(RelExpedicaoSQL::Relatorio) + RelExpedicaoSQL::OrdemRelatorio});
    q->Open();
    int campanhas = 0;
    for (; !q->Eof(); q->Next()) {
        const std::string texto = q->FieldByName("ID_CAMPANHA_FIFO")->AsString();
        if (q->FieldByName("CODIGO_PRODUTO")->AsString() == "63001") {
            EXPECT_EQ(texto, "Campanha FIFO: 63507 (Dt.Prod: 01/03/2026 a 05/03/2026)");
            ++campanhas;
        } else {
            EXPECT_EQ(texto, "");
        }
    }
    EXPECT_EQ(campanhas, 1);
}

TEST_F(RelExpedicaoTest, NoSelectedManifestIsRefused) {
    ui->ExpectMessage(TRE::kSelecione);
    EXPECT_THROW(F_Rel_Expedicao->B_Visualiza->Click(), rtl::EAbort);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// Two manifests: the list, then the shipping summary of both, each against its reference pages.
TEST_F(RelExpedicaoTest, TwoManifestsPrintTheListAndTheShippingSummary) {
    SelecionaTudo();
    F_Rel_Expedicao->cbxResumoLinha->Checked = true;
    std::string lista, resumo;
    ExpectPreview(lista);
    ExpectPreview(resumo);
    F_Rel_Expedicao->B_Visualiza->Click();
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // in the grid's order, newest first
    EXPECT_EQ(F_Rel_Expedicao->clausula_in,
              std::to_string(kRomaneioExpedicaoDemo) + "," + std::to_string(kRomaneioDemo));
    const vcl::TDumpMatch m = vcl::MatchDump(lista, ReferenciaRomaneio("RomaneioCarregamento.txt"));
    EXPECT_TRUE(m.Ok) << m.Message;
    const vcl::TDumpMatch r = vcl::MatchDump(resumo, ReferenciaRomaneio("ResumoExpedicao.txt"));
    EXPECT_TRUE(r.Ok) << r.Message;
}

// Without pieces the summary has no pieces section, and its general total follows the boxes.
TEST_F(RelExpedicaoTest, ASummaryWithoutPiecesLeavesTheirSectionOut) {
    Db().Execute("UPDATE DURNA_VEN.ITEM_PEDIDO SET ROTULO = 'CANCELADO' WHERE SEQUENCIAL_PRODUTO = 63003");
    SelecionaTudo();
    std::string lista, resumo;
    ExpectPreview(lista);
    ExpectPreview(resumo);
    F_Rel_Expedicao->B_Visualiza->Click();
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_NE(resumo.find("Total Caixas:"), std::string::npos);
    EXPECT_EQ(resumo.find("Total Peças:"), std::string::npos);
    EXPECT_EQ(resumo.find("Resumo por Linha de Produto"), std::string::npos);
    EXPECT_NE(resumo.find("Total:"), std::string::npos);
}

// One manifest gives the list alone.
TEST_F(RelExpedicaoTest, OneManifestPrintsTheListAlone) {
    auto& f = *F_Rel_Expedicao;
    f.Q_Romaneio->First();
    f.DBGrid1->SelectedRows.SetCurrentRowSelected(true);
    std::string lista;
    ExpectPreview(lista);
    f.B_Visualiza->Click();
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_NE(lista.find("Resumo por Produto - Tipo Embalagem"), std::string::npos);
}

TEST_F(RelExpedicaoTest, AListWithoutOrdersIsRefused) {
    Db().Execute("UPDATE DURNA_VEN.ITEM_PEDIDO SET ROTULO = 'CANCELADO'");
    SelecionaTudo();
    ui->ExpectMessage(TRE::kSemPedidos);
    EXPECT_THROW(F_Rel_Expedicao->B_Visualiza->Click(), rtl::EAbort);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

// The dot-matrix list walks each selected manifest from its first row, against its reference text.
TEST_F(RelExpedicaoTest, TheDotMatrixListMatchesItsReferenceText) {
    SelecionaTudo();
    F_Rel_Expedicao->SpeedButton1->Click();
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    const vcl::TDumpMatch m =
        vcl::MatchDump(F_Rel_Expedicao->Printer().PlainText(), ReferenciaRomaneio("romaneio_matricial.txt"));
    EXPECT_TRUE(m.Ok) << m.Message;
}

// The dot-matrix list heads each client's first line with the loading order and the client, client by
// client: two orders of one client in a row print their heading once.
TEST_F(RelExpedicaoTest, TheDotMatrixListHeadsEachClientOnce) {
    Db().Execute("UPDATE DURNA_VEN.PEDIDO SET CODIGO_CLIENTE = 2 WHERE SEQUENCIAL_ROMANEIO = :R"
                 " AND ORDEM_CARREGAMENTO = 3",
                 {{"R", kRomaneioDemo}});
    SelecionaTudo();
    F_Rel_Expedicao->SpeedButton1->Click();
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    // The pieces of manifest 1, one line per order: the heading (columns 2 to 31) of each.
    std::vector<std::string> cabecalhos;
    std::istringstream texto(F_Rel_Expedicao->Printer().PlainText());
    bool romaneio = false;
    for (std::string linha; std::getline(texto, linha);) {
        if (linha.find("Romaneio: ") == 1)
            romaneio = linha == " Romaneio: " + std::to_string(kRomaneioDemo);
        if (romaneio && linha.find("FIGADO BOVINO CONGELADO PECA") == 31)
            cabecalhos.push_back(rtl::Trim(linha.substr(0, 31)));
    }
    EXPECT_EQ(cabecalhos, (std::vector<std::string>{"1 - FUND1 -", "2       2 -", ""}));
}

// The receipts dialog's road: the manifests under key 12 of the company and day, previewed.
TEST_F(RelExpedicaoTest, TheManagersRoadPreviewsTheManifestsUnderKey12) {
    vcl::FreeAndNil(F_Rel_Expedicao);
    LimpaClausulaIn(12);
    InsereClausulaIn(12, rtl::Variant(kRomaneioDemo));
    std::string lista;
    ExpectPreview(lista);
    vcl::TFormRef<vcl::TForm> dono = vcl::MakeForm<vcl::TForm>(vcl::Application);
    ASSERT_TRUE(JanelasAuxiliaresEdoc().RomaneioCarregamento);
    JanelasAuxiliaresEdoc().RomaneioCarregamento(*dono, 1, "10/03/2026", "10/03/2026");
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(F_Rel_Expedicao, nullptr);
    EXPECT_NE(lista.find("Expedição - Romaneio:"), std::string::npos);
    EXPECT_EQ(lista.find("EXP6A30"), std::string::npos); // the other manifest's truck
}

TEST_F(RelExpedicaoTest, TheReportLayouts) {
    const vcl::TDumpMatch m =
        vcl::MatchDump(report::DumpReport(*F_Rel_Expedicao->ppRpt_Romaneio_Carregamento),
                       ReferenciaRomaneio("ppRomaneioCarregamento.txt"));
    EXPECT_TRUE(m.Ok) << m.Message;
    const vcl::TDumpMatch d = vcl::MatchDump(report::DumpReport(*F_Rel_Expedicao->ppSubResumoDataProducao),
                                             ReferenciaRomaneio("ppResumoDataProducao.txt"));
    EXPECT_TRUE(d.Ok) << d.Message;
}

// The pages of one manifest in a preview of several: those whose header names it.
std::string PaginasDoRomaneio(const std::string& textos, int romaneio) {
    const std::string cabecalho = "Expedição - Romaneio:\n" + std::to_string(romaneio) + "\n";
    std::string paginas;
    for (size_t inicio = 0; inicio < textos.size();) {
        size_t fim = textos.find("--\n", inicio);
        fim = fim == std::string::npos ? textos.size() : fim + 3;
        const std::string pagina = textos.substr(inicio, fim - inicio);
        if (pagina.rfind(cabecalho, 0) == 0)
            paginas += pagina;
        inicio = fim;
    }
    return paginas;
}

// With first-in-first-out lines, each manifest takes its own summary kind: the one without boxes read at the
// dock the production-date summary, the one with boxes the plain one, whichever comes first; a line by
// validity titles its dates so.
TEST_F(RelExpedicaoTest, EachManifestTakesItsOwnSummaryKind) {
    struct Caso {
        int peps;
        const char* titulo;
    } casos[] = {{1, "Data Produção"}, {2, "Data Validade"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        Db().Execute("UPDATE DURNA_VEN.LINHA SET HABILITA_PEPS = :H", {{"H", c.peps}});
        SelecionaTudo();
        std::string lista, resumo;
        ExpectPreview(lista);
        ExpectPreview(resumo);
        F_Rel_Expedicao->B_Visualiza->Click();
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        const std::string semLeitura = PaginasDoRomaneio(lista, kRomaneioDemo);
        const std::string lido = PaginasDoRomaneio(lista, kRomaneioExpedicaoDemo);
        EXPECT_NE(semLeitura.find(c.titulo), std::string::npos);
        EXPECT_NE(semLeitura.find("Tipo Conservação:\nRESFRIADO"), std::string::npos);
        EXPECT_NE(semLeitura.find("Total Geral:"), std::string::npos);
        EXPECT_EQ(semLeitura.find("Total (Unidades)"), std::string::npos);
        EXPECT_NE(lido.find("Total (Unidades)"), std::string::npos);
        EXPECT_EQ(lido.find(c.titulo), std::string::npos);
        if (c.peps == 1) {
            const vcl::TDumpMatch m =
                vcl::MatchDump(lista, ReferenciaRomaneio("RomaneioCarregamentoPeps.txt"));
            EXPECT_TRUE(m.Ok) << m.Message;
        }
        F_Rel_Expedicao->DBGrid1->SelectedRows.Clear();
    }
}

// The production-date summary counts only orders of the user's sales team or of none.
TEST_F(RelExpedicaoTest, TheProductionDateSummaryKeepsToTheUsersSalesTeam) {
    auto soma = [this] {
        auto q = NewQuery({RelExpedicaoSQL::ResumoDataProducao});
        q->ParamByName("SEQUENCIAL_ROMANEIO").SetAsInteger(kRomaneioDemo);
        q->ParamByName("LOCAL_EMBARQUE").SetAsInteger(1);
        q->ParamByName("TIPO_EMBALAGEM").SetValue(rtl::Variant());
        q->ParamByName("ORDENAR_CODIGO").SetAsInteger(0);
        q->Open();
        return q->IsEmpty() ? 0.0 : q->FieldByName("QUANTIDADE_TOTAL")->AsFloat();
    };
    const double todos = soma();
    EXPECT_GT(todos, 0);
    const rtl::Variant primeiro =
        Value("SELECT MIN(SEQUENCIAL_PEDIDO) FROM DURNA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R",
              {{"R", kRomaneioDemo}});
    Db().Execute("UPDATE DURNA_VEN.PEDIDO SET SEQUENCIAL_EQUIPE_VENDA = 63500 WHERE SEQUENCIAL_PEDIDO = :P",
                 {{"P", primeiro}});
    const double semEquipe = soma();
    EXPECT_LT(semEquipe, todos);
    Db().Execute(
        "INSERT INTO DURNA_VEN.EQUIPE_VENDA_USUARIO (SEQUENCIAL_EQUIPE_VENDA, USERNAME) VALUES (63500, :U)",
        {{"U", rtl::Trim(UsuarioBanco())}});
    EXPECT_DOUBLE_EQ(soma(), todos);
}

// The boxes a manifest shipped, per product and production date, with their weight: those read at the dock,
// and for a manifest not read yet the stock boxes the shipment work tables gave its orders, oldest first.
TEST_F(RelExpedicaoTest, TheShippedBoxesComeByProductionDate) {
    auto caixas = [this](int romaneio) {
        auto q = NewQuery(
            {"SELECT SEQUENCIAL_PRODUTO, TO_CHAR(DATA_PRODUCAO, 'DD/MM/YYYY') DIA, TOTAL_CAIXAS,",
             "       PESO_DATA_PRODUCAO",
             "  FROM TABLE(DURNA_PCP.PKG_LOTE_ENTRADA.PPL_CAIXA_EXPEDIDA(:R)) ORDER BY DATA_PRODUCAO"});
        q->ParamByName("R").SetAsInteger(romaneio);
        q->Open();
        std::vector<std::string> linhas;
        for (; !q->Eof(); q->Next())
            linhas.push_back(q->FieldByName("SEQUENCIAL_PRODUTO")->AsString() + " " +
                             q->FieldByName("DIA")->AsString() + " " +
                             q->FieldByName("TOTAL_CAIXAS")->AsString() + " " +
                             rtl::FormatFloat("0.00", q->FieldByName("PESO_DATA_PRODUCAO")->AsFloat()));
        return linhas;
    };
    const std::vector<std::string> lidas = {"63001 02/03/2026 4 81,00", "63001 03/03/2026 2 40,50"};
    EXPECT_EQ(caixas(kRomaneioExpedicaoDemo), lidas);
    EXPECT_TRUE(caixas(kRomaneioDemo).empty()); // nothing read, nothing set aside yet
    CalculaEstoque();
    EXPECT_EQ(caixas(kRomaneioDemo),
              (std::vector<std::string>{"63001 01/02/2026 3 60,00", "63001 04/03/2026 2 40,00",
                                        "63001 05/03/2026 9 180,00"}));
    EXPECT_EQ(caixas(kRomaneioExpedicaoDemo), lidas);
}

// An item not expedited takes the restrictions of the stock boxes given to its order, oldest first in loading
// order: client 1's first order gets ten boxes of which three are older than its line takes and two of an
// inspection code it refuses; client 2's order gets the other four, unrestricted. Without the client's
// restrictions nothing is restricted.
TEST_F(RelExpedicaoTest, UnexpeditedItemsTakeTheRestrictionsOfTheirStockBoxes) {
    const auto pedidos = [this] {
        std::vector<std::string> r;
        auto q =
            NewQuery({"SELECT P.ORDEM_CARREGAMENTO, COUNT(1) FROM DURNA_VEN.ESTOQUE_CAIXA_EMBARQUE_TMP A",
                      "  JOIN DURNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = A.SEQUENCIAL_PEDIDO",
                      " GROUP BY P.ORDEM_CARREGAMENTO ORDER BY 1"});
        for (q->Open(); !q->Eof(); q->Next())
            r.push_back(q->Fields()[0]->AsString() + ":" + q->Fields()[1]->AsString());
        return r;
    };
    struct Caso {
        const char* preparo;
        const char* restricoes; // the box line of the summary: quantity, weight, restricted units and kilos
    } casos[] = {
        {nullptr, "PICANHA BOVINA RESFRIADA CX 20KG\n66,00\n1.321,500\n5,00\n100,000\n"},
        {"UPDATE DURNA_VEN.LINHA_CLIENTE SET LIMITE_DATA_PRODUCAO = 0",
         "PICANHA BOVINA RESFRIADA CX 20KG\n66,00\n1.321,500\n2,00\n40,000\n"},
        {"DELETE FROM DURNA_VEN.LINHA_CLIENTE_SIF_BLOQUEADO",
         "PICANHA BOVINA RESFRIADA CX 20KG\n66,00\n1.321,500\n0,00\n0,000\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.preparo ? c.preparo : "demo");
        if (c.preparo)
            Db().Execute(c.preparo);
        SelecionaTudo();
        std::string lista, resumo;
        ExpectPreview(lista);
        ExpectPreview(resumo);
        F_Rel_Expedicao->B_Visualiza->Click();
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        EXPECT_NE(resumo.find(c.restricoes), std::string::npos) << resumo;
        EXPECT_EQ(pedidos(), (std::vector<std::string>{"1:10", "2:4"}));
        F_Rel_Expedicao->DBGrid1->SelectedRows.Clear();
    }
}

// The slaughter-batch block shows only for a company of country 5860: the batches by slaughter day with the
// earliest and latest validity.
TEST_F(RelExpedicaoTest, TheSlaughterBlockShowsOnlyForCountry5860) {
    struct Caso {
        int pais;
        bool bloco;
    } casos[] = {{5860, true}, {1058, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pais);
        Db().Execute("UPDATE DURNA.CONFIG_DURNA SET CODIGO_PAIS_EMPRESA = :P", {{"P", c.pais}});
        auto& f = *F_Rel_Expedicao;
        f.CheckBox2->Checked = true;
        f.b_executa->Click();
        ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", rtl::Variant(kRomaneioExpedicaoDemo), {}));
        f.DBGrid1->SelectedRows.SetCurrentRowSelected(true);
        std::string lista;
        ExpectPreview(lista);
        f.B_Visualiza->Click();
        EXPECT_TRUE(ui->Done()) << ui->Pending();
        EXPECT_EQ(lista.find("Fecha Faena") != std::string::npos, c.bloco);
        if (c.bloco) {
            EXPECT_NE(lista.find("02/03/2026\n63501\n01/03/2026\n4507"), std::string::npos) << lista;
            EXPECT_NE(lista.find("03/03/2026\n63502\n02/03/2026\n4507"), std::string::npos);
            EXPECT_NE(lista.find("Fecha vencimiento desde:.\n31/05/2026\nhasta:\n01/06/2026"),
                      std::string::npos)
                << lista;
        }
        f.DBGrid1->SelectedRows.Clear();
    }
}

} // namespace
