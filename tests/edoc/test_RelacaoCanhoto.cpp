// The drivers' stub list over the demo manifest: the union of order notes and stand-alone notes under each
// filter, the pages of the manager's preview against their reference, the Code 128 stub, the date check.
#include <gtest/gtest.h>

#include <algorithm>

#include "edoc/aux/RRelacaoCanhotoMotoristaSQL.h"
#include "edoc/aux/U_RRelacaoCanhotoMotorista.h"
#include "frame/CommonHelpers.h"
#include "frame/U_Preview.h"
#include "hostdb/DemoCTe.h"
#include "hostdb/DemoEdocListas.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/FormDump.h"
#include "platform/vcl/ToolEdit.h"
#include "tests/frame/FrameDbFixture.h"

namespace {

namespace TRC = TextosCanhotoMotorista;

class RelacaoCanhotoTest : public FrameDbFixture {
protected:
    Seed StartingDatabase() const override { return kDemo; }
    void SetUp() override {
        FrameDbFixture::SetUp();
        rtl::SetClock([] { return rtl::EncodeDateTime(2026, 3, 10, 9, 30, 0, 0); });
        vcl::Application->CreateForm(F_RRelacaoCanhotoMotorista);
    }
    void TearDown() override {
        vcl::FreeAndNil(F_RRelacaoCanhotoMotorista);
        rtl::SetClock(nullptr);
        FrameDbFixture::TearDown();
    }
    // The note numbers the list holds for the filters, in its order.
    std::vector<int> Lista(int empresa, int romaneio, int especie, int pendente) {
        auto q = NewQuery({RRelacaoCanhotoMotoristaSQL::Relatorio()});
        q->ParamByName("EMPRESA").SetAsInteger(empresa);
        q->ParamByName("SEQUENCIAL_ROMANEIO").SetAsInteger(romaneio);
        q->ParamByName("ID_ESPECIE_COBRANCA").SetAsInteger(especie);
        q->ParamByName("CANHOTO_PENDENTE").SetAsInteger(pendente);
        q->ParamByName("DATA_INICIAL").SetAsDateTime(rtl::EncodeDate(2026, 3, 10));
        q->ParamByName("DATA_FINAL").SetAsDateTime(rtl::EncodeDate(2026, 3, 10));
        q->Open();
        std::vector<int> notas;
        for (; !q->Eof(); q->Next())
            notas.push_back(static_cast<int>(q->FieldByName("NOTA_SAIDA")->AsInteger()));
        return notas;
    }
    int PrimeiraNota() {
        return static_cast<int>(
            Value("SELECT MIN(NS.NOTA_SAIDA) FROM DURNA_MAT.NOTA_SAIDA NS JOIN DURNA_VEN.PEDIDO P"
                  " ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO WHERE P.SEQUENCIAL_ROMANEIO = :R",
                  {{"R", hostdb::kRomaneioDemo}})
                .AsInteger(0));
    }
    // A stand-alone NF-e of company 1 on the demo manifest's day.
    void Avulsa(int numero, const char* situacao) {
        Db().Execute(
            "INSERT INTO DURNA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, NUMERO, SERIE, ESPECIE,"
            " MODELO, SITUACAO, EMITENTE, DATA_EMISSAO, VALOR_NOTA) VALUES (:N, 1, :N, '1', 'NFE', '55', 'A',"
            " 0, TO_DATE('10/03/2026', 'DD/MM/YYYY'), 99)",
            {{"N", numero}});
        Db().Execute("INSERT INTO DURNA_MAT.NOTA_SAIDA (NOTA_SAIDA, CODIGO_EMPRESA, DATA_EMISSAO, "
                     "SEQUENCIAL_NOTA_SAIDA,"
                     " ID_NOTA_FISCAL, ORIGEM, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE, SITUACAO) VALUES (:N, 1,"
                     " TO_DATE('10/03/2026', 'DD/MM/YYYY'), :N, :N, 'M', :R, 2, :S)",
                     {{"N", numero}, {"R", hostdb::kRomaneioDemo}, {"S", situacao}});
    }
};

// Pending stubs: the note whose stub came back is left out (a stub row numbered 0 still counts as pending),
// so is a cancelled note; 0 in a filter means all; a stand-alone note joins through its own manifest.
TEST_F(RelacaoCanhotoTest, TheListUnitesOrderNotesAndStandAloneNotesUnderEachFilter) {
    const int n = PrimeiraNota();
    ASSERT_GT(n, 0);
    Avulsa(990001, "N");
    Avulsa(990002, "C");
    struct Caso {
        int empresa, romaneio, especie, pendente;
        std::vector<int> notas;
    } casos[] = {
        {1, 0, 0, 1, {n + 1, n + 2, 990001}},
        {0, hostdb::kRomaneioDemo, 0, 1, {n + 1, n + 2, 990001}},
        {1, 0, 0, 0, {n, n + 1, n + 2, 990001, 990002}},
        {1, 99, 0, 1, {}},
        {2, 0, 0, 1, {hostdb::kDemoComprovanteNativo}}, // company 2 has its receipt demo note
        {1, 0, 5, 1, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message()
                     << c.empresa << "/" << c.romaneio << "/" << c.especie << "/" << c.pendente);
        std::vector<int> lista = Lista(c.empresa, c.romaneio, c.especie, c.pendente);
        std::sort(lista.begin(), lista.end());
        EXPECT_EQ(lista, c.notas);
    }
    // Only orders of a category are listed: a note whose order has none is left out.
    Db().Execute("UPDATE DURNA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = NULL WHERE SEQUENCIAL_PEDIDO ="
                 " (SELECT SEQUENCIAL_PEDIDO FROM DURNA_MAT.NOTA_SAIDA WHERE NOTA_SAIDA = :N)",
                 {{"N", n + 1}});
    std::vector<int> lista = Lista(1, 0, 0, 1);
    std::sort(lista.begin(), lista.end());
    EXPECT_EQ(lista, (std::vector<int>{n + 2, 990001}));
}

// The manager's preview of one manifest: the header texts of its filters, one block per pending note with
// its replacement stub and bar code, against the reference page.
TEST_F(RelacaoCanhotoTest, TheManagersPreviewPrintsOneStubPerPendingNote) {
    std::string textos;
    size_t barras = 0;
    ui->ExpectModal("TF_Preview", [&](vcl::TCustomForm& f) {
        for (const auto& pagina : dynamic_cast<TF_Preview&>(f).ppViewer1->Pages().Pages) {
            for (const std::string& t : pagina.Texts())
                textos += t + "\n";
            barras += std::count_if(pagina.Items.begin(), pagina.Items.end(), [](const report::TPageItem& i) {
                return i.Kind == report::TItemKind::Fill;
            });
        }
        f.ModalResult = vcl::mrOk;
    });
    F_RRelacaoCanhotoMotorista->carregaFShow();
    F_RRelacaoCanhotoMotorista->VisualizaImprimeCanhoto(1, nullptr, 1, hostdb::kRomaneioDemo, "10/03/2026",
                                                        "10/03/2026");
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_GT(barras, 20u); // two access keys of 44 digits as Code 128 bars
    const vcl::TDumpMatch m =
        vcl::MatchDump(textos, std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/RelacaoCanhotos.txt");
    EXPECT_TRUE(m.Ok) << m.Message;
}

TEST_F(RelacaoCanhotoTest, TheReportLayout) {
    auto* relatorio =
        dynamic_cast<report::TQuickRep*>(F_RRelacaoCanhotoMotorista->FindComponent("ppRelatorio"));
    ASSERT_NE(relatorio, nullptr);
    const vcl::TDumpMatch m =
        vcl::MatchDump(report::DumpReport(*relatorio),
                       std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/ppRelacaoCanhotos.txt");
    EXPECT_TRUE(m.Ok) << m.Message;
}

TEST_F(RelacaoCanhotoTest, AFinalDateBeforeTheInitialOneIsRefused) {
    auto& f = *F_RRelacaoCanhotoMotorista;
    f.carregaFShow();
    f.edtDataFinal->Date = f.edtDataInicial->Date() - 1;
    ui->ExpectMessage(TRC::kDataFinal);
    EXPECT_THROW(f.VisualizaImprimeCanhoto(0, f.B_Visualiza, 0, 0, "", ""), rtl::EAbort);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

} // namespace
