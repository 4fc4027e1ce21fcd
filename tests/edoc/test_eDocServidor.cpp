// The manager over the document-manager server, opened from the factory on a note as the incoming-notes
// window does, against the stand-in server.
#include <gtest/gtest.h>

#include "edoc/nfe/U_GravacaoNFe.h"
#include "platform/vcl/FormDump.h"
#include "tests/edoc/EdocJanelaFixture.h"
#include "tests/support/NFeTeste.h"

using rtl::Variant;

namespace {

class EdocServidorTest : public EdocJanelaFixture {
protected:
    void SetUp() override {
        EdocJanelaFixture::SetUp();
        UsaServidor();
    }
    std::vector<standin::Request> Pedidos(const std::string& caminho) const {
        std::vector<standin::Request> r;
        for (const auto& p : server->Requests())
            if (p.path == caminho)
                r.push_back(p);
        return r;
    }
};

TEST_F(EdocServidorTest, EnviaConsultaEGravaANotaAutorizada) {
    nfeteste::AdicionaNota(Db(), {.id = 501});
    std::vector<std::string> log;
    TNFe r = Abre(1, 501, [&](TF_eDocBase& f) {
        EXPECT_FALSE(f.pnlFalhaComunicacao->Visible());
        EXPECT_TRUE(f.TabSheetNFe->TabVisible());
        EXPECT_FALSE(f.TabSheetDFe->TabVisible());
        vcl::Input::Click(*f.btnEnvia);
        log = Log(f);
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Situacao(501), "A");
    EXPECT_EQ(r.id_nota, 501);
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(Value("SELECT ARQUIVO_NFE FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 501").AsString(),
              "<nfeProc versao=\"4.00\"><NFe/></nfeProc>");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "Montando lote de envio NFe...");
    // The lot is the lot line, the format and the note's TX2.
    const auto envios = Pedidos("/ManagerAPIWeb/nfe/envia");
    ASSERT_EQ(envios.size(), 1u);
    const std::string arquivo = envios[0].fields.at("arquivo");
    ASSERT_EQ(arquivo.rfind("NumLote=1\r\nFormato=tx2\r\n", 0), 0u) << arquivo.substr(0, 60);
    std::string corpo = arquivo.substr(std::string("NumLote=1\r\nFormato=tx2\r\n").size());
    corpo = rtl::StringReplace(corpo, "\r\n", "\n", {rtl::rfReplaceAll});
    auto m = vcl::MatchDump(corpo, std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/nfe_servidor.tx2");
    EXPECT_TRUE(m.Ok) << m.Message;
}

} // namespace
