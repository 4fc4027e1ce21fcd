// The VAT-withholding receipt printed through the layout its company names: the page against its reference
// text (titles, amounts, the withheld total in Spanish words), and the refusals of a missing receipt and of
// a company without a receipt layout.
#include <gtest/gtest.h>

#include "edoc/aux/ComprovanteRetencaoIva.h"
#include "frame/U_Preview.h"
#include "hostdb/DemoRetencaoIva.h"
#include "platform/vcl/FormDump.h"
#include "tests/frame/FrameDbFixture.h"

namespace {

namespace TCR = TextosComprovanteRetencao;

class ComprovanteRetencaoTest : public FrameDbFixture {
protected:
    Seed StartingDatabase() const override { return kDemo; }
    // The texts of the next preview's pages, one line per text.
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
};

TEST_F(ComprovanteRetencaoTest, TheReceiptPrintsThroughItsCompanysLayout) {
    vcl::TFormRef<vcl::TForm> dono = vcl::MakeForm<vcl::TForm>(vcl::Application);
    EXPECT_EQ(UltimoComprovanteRetencao(1), hostdb::kComprovanteRetencaoDemo);
    std::string pagina;
    ExpectPreview(pagina);
    VisualizaComprovanteRetencao(*dono, hostdb::kComprovanteRetencaoDemo);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    const vcl::TDumpMatch m = vcl::MatchDump(pagina, std::string(NOTAS_SOURCE_DIR) +
                                                         "/tests/edoc/expected/comprovante_retencao_iva.txt");
    EXPECT_TRUE(m.Ok) << m.Message;
}

// Each case keeps what the one before it took away.
TEST_F(ComprovanteRetencaoTest, AMissingReceiptOrLayoutIsRefused) {
    struct Caso {
        const char* preparo;
        const char* mensagem;
    } casos[] = {
        {"UPDATE DURNA_FIS.LAYOUT_NOTA_FISCAL SET LAYOUT = NULL WHERE ID_LAYOUT_NOTA_FISCAL = 73300",
         TCR::kSemLayout},
        {"UPDATE DURNA_FIS.PARAMETRO_RETENCAO_IVA SET ID_LAYOUT_COMPROVANTE = NULL", TCR::kSemLayout},
        {"DELETE FROM DURNA_FIS.PARAMETRO_RETENCAO_IVA", TCR::kSemLayout},
        {"DELETE FROM DURNA_FIS.COMPROVANTE_RETENCAO_IVA", TCR::kNaoEncontrado}};
    vcl::TFormRef<vcl::TForm> dono = vcl::MakeForm<vcl::TForm>(vcl::Application);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.preparo);
        Db().Execute(c.preparo);
        ui->ExpectMessage(c.mensagem);
        EXPECT_THROW(VisualizaComprovanteRetencao(*dono, hostdb::kComprovanteRetencaoDemo), rtl::EAbort);
        EXPECT_TRUE(ui->Done()) << ui->Pending();
    }
}

} // namespace
