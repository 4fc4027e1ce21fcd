// The RPS TX2 of both layouts against reference files, and the builder's rules: instalments only with two
// or more titles, the blank or null print data without titles, the homologation registration, the printer
// line by the user's preference and the text stored on the note.
#include <gtest/gtest.h>

#include <memory>

#include "edoc/tx2/U_TX2NFSe.h"
#include "edoc/tx2/U_TX2NFe.h"
#include "hostdb/DemoNFSe.h"
#include "platform/vcl/FormDump.h"
#include "tests/notes/NotasFixture.h"
#include "tests/support/NFeTeste.h"

namespace {

std::string EsperadoNFSe(const std::string& nome) {
    return std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/" + nome;
}

class TX2NFSeTest : public NotasFixture {
protected:
    std::unique_ptr<rtl::TComponent> dono;
    TTX2NFSe* gerador = nullptr;
    int primeira = 0;

    void SetUp() override {
        NotasFixture::SetUp();
        nfeteste::Prepara(Db());
        primeira = hostdb::FillDemoNFSe(Db(), 1);
        ASSERT_NE(primeira, 0);
        dono = std::make_unique<rtl::TComponent>(nullptr);
        auto* tx2 = rtl::NewOwned<TTX2NFe>(dono.get(), true);
        gerador = rtl::NewOwned<TTX2NFSe>(dono.get());
        gerador->TX2 = tx2;
        Cidade("Araçatuba");
    }
    void TearDown() override {
        dono.reset();
        NotasFixture::TearDown();
    }
    void Cidade(const std::string& cidade) {
        Db().Execute("UPDATE DURNA_FIS.EMPRESA SET CIDADE = :C WHERE CODIGO_EMPRESA = 1", {{"C", cidade}});
        gerador->cidade = cidade;
    }
    std::string Gera(int id) {
        TNFe nota;
        nota.id_nota = id;
        std::unique_ptr<rtl::TStringList> lista;
        try {
            gerador->gerarNFSe(nota);
        } catch (...) {
            lista.reset(nota.NFe);
            throw;
        }
        lista.reset(nota.NFe);
        return nota.NFe->Text();
    }
    void ExpectTodasFechadas() {
        for (rtl::TComponent* c : gerador->Components())
            if (auto* q = dynamic_cast<db::TDataSet*>(c)) {
                EXPECT_FALSE(q->Active()) << c->Name();
            }
    }
};

struct CasoReferenciaNFSe {
    const char* cidade;
    int nota; // 0 the first demo RPS (two titles), 1 the second (one title)
    const char* arquivo;
};

// Byte for byte; the text is stored on the note and every query is closed.
TEST_F(TX2NFSeTest, ReferenceFiles) {
    const CasoReferenciaNFSe casos[] = {
        {"Araçatuba", 0, "rps_padrao.tx2"},
        {"Birigui", 0, "rps_birigui_parcelas.tx2"},
        {"BIRIGUI", 1, "rps_birigui.tx2"},
    };
    for (const CasoReferenciaNFSe& c : casos) {
        SCOPED_TRACE(c.arquivo);
        Cidade(c.cidade);
        const std::string tx2 = Gera(primeira + c.nota);
        auto m = vcl::MatchDump(tx2, EsperadoNFSe(c.arquivo));
        EXPECT_TRUE(m.Ok) << m.Message;
        EXPECT_EQ(Value("SELECT ARQUIVO_TX2 FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :I",
                        {{"I", primeira + c.nota}})
                      .AsString(),
                  tx2);
        ExpectTodasFechadas();
    }
}

// Without titles the standard layout's print data is a blank (which the field writer trims) before
// "|Observacao=", the "BIRIGUI" layout has none at all; neither writes instalments.
TEST_F(TX2NFSeTest, NoTitlesNoPrintData) {
    Db().Execute("DELETE FROM DURNA_FIN.TITULO_RECEBER");
    EXPECT_TRUE(gerador->dadosImpressao(primeira).IsNull());
    EXPECT_NE(Gera(primeira).find("\nDADOSIMPRESSAO=|Observacao=Serviço prestado"), std::string::npos);
    Cidade("Birigui");
    const std::string birigui = Gera(primeira);
    EXPECT_EQ(birigui.find("DADOSIMPRESSAO="), std::string::npos);
    EXPECT_EQ(birigui.find("INCLUIRFATURA"), std::string::npos);
    EXPECT_NE(birigui.find("INCLUIRSERVICO"), std::string::npos);
}

// The homologation environment takes 555555 in both layouts; production the company's registration.
TEST_F(TX2NFSeTest, HomologationRegistration) {
    for (int ambiente : {1, 2}) {
        Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = :A", {{"A", ambiente}});
        const std::string esperado = ambiente == 2 ? "=555555\n" : "=123456\n";
        Cidade("Araçatuba");
        EXPECT_NE(Gera(primeira).find("INSCRICAOMUNICIPALPRESTADOR" + esperado), std::string::npos)
            << ambiente;
        Cidade("Birigui");
        EXPECT_NE(Gera(primeira).find("INSCRICAOMUNICIPALEMISSOR" + esperado), std::string::npos) << ambiente;
    }
}

struct CasoImpressoraNFSe {
    int utiliza;
    bool linha;
};

// The printer line only for a preference other than 0 and 1, before "SALVARRPS".
TEST_F(TX2NFSeTest, PrinterLineByPreference) {
    Db().Execute("INSERT INTO DURNA_RH.FUNCIONARIO (ID_FUNCIONARIO, USERNAME, ID_ENTIDADE)"
                 " SELECT 1, USER, 900 FROM DUAL");
    for (const CasoImpressoraNFSe c : {CasoImpressoraNFSe{0, false}, {1, false}, {2, true}}) {
        Db().Execute("DELETE FROM DURNA.USUARIO_PREFERENCIAS");
        Db().Execute("INSERT INTO DURNA.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, ID_ENTIDADE,"
                     " UTILIZA_IMPRESSAO_EDOC, IMPRESSORA) VALUES (1, 900, :U, 'Laser Fiscal')",
                     {{"U", c.utiliza}});
        const std::string tx2 = Gera(primeira);
        EXPECT_EQ(tx2.find("IMPRESSORA=Laser Fiscal\n") != std::string::npos, c.linha) << c.utiliza;
        if (c.linha) {
            EXPECT_LT(tx2.find("IMPRESSORA="), tx2.find("SALVARRPS"));
        }
    }
}

} // namespace
