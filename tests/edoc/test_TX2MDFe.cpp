// The MDF-e TX2 against reference files (every group with the technical notes in force; contracting
// parties and a bank payment without them), and the builder's rules: the unloading blocks by city, the
// technical-note dates, the insurance codes, the contracting-party suppression and a missing key.
#include <gtest/gtest.h>

#include <memory>

#include "edoc/tx2/U_TX2MDFe.h"
#include "edoc/tx2/U_TX2NFe.h"
#include "hostdb/DemoMDFe.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/FormDump.h"
#include "tests/notes/NotasFixture.h"
#include "tests/support/NFeTeste.h"

namespace {

std::string EsperadoMDFe(const std::string& nome) {
    return std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/" + nome;
}

class TX2MDFeTest : public NotasFixture {
protected:
    std::unique_ptr<rtl::TComponent> dono;
    db::TQuery* parametros = nullptr;
    TTX2MDFe* gerador = nullptr;

    void SetUp() override {
        NotasFixture::SetUp();
        rtl::SetClock([] { return rtl::EncodeDateTime(2026, 1, 20, 8, 0, 0, 0); });
        nfeteste::Prepara(Db());
        Db().Execute("ALTER SESSION SET TIME_ZONE = '-03:00'");
        hostdb::FillDemoMDFe(Db());
        dono = std::make_unique<rtl::TComponent>(nullptr);
        parametros = rtl::NewOwned<db::TQuery>(dono.get());
        parametros->SetDatabaseName("Data_Base");
        parametros->SQL().SetText("SELECT * FROM DURNA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1");
        gerador = rtl::NewOwned<TTX2MDFe>(dono.get());
        gerador->Q_Parametros = parametros;
    }
    void TearDown() override {
        dono.reset();
        rtl::SetClock(nullptr);
        NotasFixture::TearDown();
    }
    void Vigencia(const char* nota, double versao, const char* data) {
        Db().Execute("INSERT INTO DURNA_PDV.NOTA_TECNICA_VIGENCIA VALUES (:N, 0, '58', :V, 'P',"
                     " TO_DATE(:D, 'DD/MM/YYYY'))",
                     {{"N", nota}, {"V", versao}, {"D", data}});
    }
    void NotasEmVigor() {
        Vigencia("2021.001", 1.01, "01/06/2021");
        Vigencia("2021.002", 1.02, "01/06/2021");
        Vigencia("2022.001", 1.00, "01/06/2022");
    }
    std::string Gera(int id, double lote = 42) {
        TMDFe mdfe;
        mdfe.id_mdfe = id;
        std::unique_ptr<rtl::TStringList> lista;
        try {
            gerador->gerarTX2MDFe(mdfe, lote);
        } catch (...) {
            lista.reset(mdfe.MDFe);
            throw;
        }
        lista.reset(mdfe.MDFe);
        EXPECT_EQ(
            mdfe.chave_acesso,
            Value("SELECT CHAVE_ACESSO FROM DURNA_FIS.MDFE WHERE ID_MDFE = :I", {{"I", id}}).AsString());
        return mdfe.MDFe->Text();
    }
    void ExpectTodasFechadas() {
        for (rtl::TComponent* c : gerador->Components())
            if (auto* q = dynamic_cast<db::TDataSet*>(c)) {
                EXPECT_FALSE(q->Active()) << c->Name();
            }
    }
};

struct CasoReferenciaMDFe {
    int id;
    bool notasEmVigor;
    const char* arquivo;
};

// Byte for byte; the text is stored on the manifest and every query is closed.
TEST_F(TX2MDFeTest, ReferenceFiles) {
    const CasoReferenciaMDFe casos[] = {
        {hostdb::kMDFeCompleto, true, "mdfe_completo.tx2"},
        {hostdb::kMDFeContratante, false, "mdfe_contratante.tx2"},
    };
    for (const CasoReferenciaMDFe& c : casos) {
        SCOPED_TRACE(c.arquivo);
        Db().Execute("DELETE FROM DURNA_PDV.NOTA_TECNICA_VIGENCIA");
        if (c.notasEmVigor)
            NotasEmVigor();
        const std::string tx2 = Gera(c.id);
        auto m = vcl::MatchDump(tx2, EsperadoMDFe(c.arquivo));
        EXPECT_TRUE(m.Ok) << m.Message;
        EXPECT_EQ(
            Value("SELECT ARQUIVO_TX2 FROM DURNA_FIS.MDFE WHERE ID_MDFE = :I", {{"I", c.id}}).AsString(),
            tx2);
        ExpectTodasFechadas();
    }
}

// Two cities in ascending code order, each holding only its own documents, CT-e, CT, NF-e, NF in order.
TEST_F(TX2MDFeTest, UnloadingBlocksHoldTheirOwnDocuments) {
    const std::string tx2 = Gera(hostdb::kMDFeCompleto);
    const size_t campinas =
        tx2.find("incluirinfMunDescarga\nCMUNDESCARGA_46=3509502\nXMUNDESCARGA_47=Campinas\n");
    const size_t santos = tx2.find("incluirinfMunDescarga\nCMUNDESCARGA_46=3548500\n");
    ASSERT_NE(campinas, std::string::npos);
    ASSERT_NE(santos, std::string::npos);
    ASSERT_LT(campinas, santos);
    const std::string primeira = tx2.substr(campinas, santos - campinas);
    size_t anterior = 0;
    for (const char* bloco :
         {"incluirinfCTe\n", "incluirinfCT\n", "incluirinfNFe\nCHNFE_58=3526011211122200013055001000000888",
          "incluirinfNF\n", "salvarinfMunDescarga\n"}) {
        const size_t p = primeira.find(bloco);
        ASSERT_NE(p, std::string::npos) << bloco;
        EXPECT_GT(p, anterior) << bloco;
        anterior = p;
    }
    EXPECT_EQ(primeira.find("000000777"), std::string::npos);
    EXPECT_NE(tx2.find("CHNFE_58=35260112111222000130550010000007771000007775", santos), std::string::npos);
}

struct CasoVigenciaMDFe {
    const char* data;
    bool emVigor;
};

// After 01/01/2021 and not after the server's clock (20/01/2026).
TEST_F(TX2MDFeTest, TechnicalNoteValidity) {
    const CasoVigenciaMDFe casos[] = {
        {nullptr, false},     {"01/01/2021", false}, {"02/01/2021", true},
        {"20/01/2026", true}, {"21/01/2026", false},
    };
    for (const CasoVigenciaMDFe& c : casos) {
        SCOPED_TRACE(c.data ? c.data : "none");
        Db().Execute("DELETE FROM DURNA_PDV.NOTA_TECNICA_VIGENCIA");
        if (c.data)
            Vigencia("2021.001", 1.01, c.data);
        EXPECT_EQ(gerador->notaTecnica2021001VigenteMDFe(hostdb::kMDFeCompleto), c.emVigor);
    }
    // a manifest that does not exist has no note in force
    Vigencia("2021.001", 1.01, "02/01/2021");
    EXPECT_FALSE(gerador->notaTecnica2021001VigenteMDFe(999));
}

// Without note 2021.001 a PIX payment still sends its bank, agency and institution and no PIX key; with it
// the PIX key replaces them.
TEST_F(TX2MDFeTest, PixPaymentByTechnicalNote) {
    const std::string sem = Gera(hostdb::kMDFeCompleto);
    EXPECT_EQ(sem.find("PIX_215"), std::string::npos);
    EXPECT_NE(sem.find("CODBANCO_191=001\nCODAGENCIA_192=1234-5\nCNPJIPEF_193=22333444000105\n"),
              std::string::npos);
    EXPECT_EQ(sem.find("CATEGCOMBVEIC_RODO_213"), std::string::npos);
    EXPECT_EQ(sem.find("TPVALEPED_RODO_212"), std::string::npos);
    NotasEmVigor();
    const std::string com = Gera(hostdb::kMDFeCompleto);
    EXPECT_NE(com.find("PIX_215=carreteiro@pix.example\n"), std::string::npos);
    EXPECT_EQ(com.find("CODBANCO_191"), std::string::npos);
    EXPECT_NE(com.find("CATEGCOMBVEIC_RODO_213=06\n"), std::string::npos);
}

// The older insurance codes 4 and 5 go as 1 and 2; an insurance without endorsements has none inside, and
// a blank endorsement number is left out.
TEST_F(TX2MDFeTest, InsuranceCodesAndEndorsements) {
    const std::string tx2 = Gera(hostdb::kMDFeCompleto);
    EXPECT_NE(tx2.find("incluirseg\nRESPSEG_153=1\n"), std::string::npos);
    const size_t segundo = tx2.find("incluirseg\nRESPSEG_153=2\n");
    ASSERT_NE(segundo, std::string::npos);
    EXPECT_LT(tx2.find("salvarseg", segundo), tx2.find("INCLUIRNAVER", segundo));
    EXPECT_NE(tx2.find("INCLUIRNAVER\nNAVER_159=AV0001\nSALVARNAVER\nsalvarseg\n"), std::string::npos);
    EXPECT_EQ(tx2.find("INCLUIRNAVER\nSALVARNAVER"), std::string::npos);
}

// A manifest with a toll voucher or a complete CIOT sends no contracting party; one whose CIOT lacks its
// CNPJ sends its parties and no CIOT.
TEST_F(TX2MDFeTest, ContractingPartiesOnlyWithoutVoucherOrCiot) {
    EXPECT_EQ(Gera(hostdb::kMDFeCompleto).find("INCLUIRINFCONTRATANTE"), std::string::npos);
    const std::string outro = Gera(hostdb::kMDFeContratante);
    EXPECT_NE(outro.find("INCLUIRINFCONTRATANTE\nCNPJ_RODO_173=12111222000130\n"), std::string::npos);
    EXPECT_NE(outro.find("INCLUIRINFCONTRATANTE\nCPF_RODO_172=98765432100\n"), std::string::npos);
    EXPECT_EQ(outro.find("INCLUIRINFCIOT"), std::string::npos);
    Db().Execute("UPDATE DURNA_FIS.MDFE_CIOT SET CNPJ_RESPONSAVEL = '77888777000188' WHERE ID_MDFE = :I",
                 {{"I", hostdb::kMDFeContratante}});
    const std::string comCiot = Gera(hostdb::kMDFeContratante);
    EXPECT_EQ(comCiot.find("INCLUIRINFCONTRATANTE"), std::string::npos);
    EXPECT_NE(comCiot.find("INCLUIRINFCIOT\nCIOT_RODO_3=000000000111\n"), std::string::npos);
}

// The gross weight goes with 0.0001 added, with four decimals; the values of the documents typed without a
// key go as the platform writes a number (the regional decimal comma, no trailing zeros).
TEST_F(TX2MDFeTest, GrossWeightAndDocumentValues) {
    struct Caso {
        double peso, valor;
        const char *qCarga, *vCarga, *vNF;
    } casos[] = {
        {1000, 800.4, "QCARGA_75=1000.0001\n", "VCARGA_56=800,4\n", "VNF_66=800,4\n"},
        {12.5, 1200, "QCARGA_75=12.5001\n", "VCARGA_56=1200\n", "VNF_66=1200\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.qCarga);
        Db().Execute("UPDATE DURNA_FIS.MDFE SET PESO_BRUTO = :P WHERE ID_MDFE = :I",
                     {{"P", c.peso}, {"I", hostdb::kMDFeCompleto}});
        Db().Execute(
            "UPDATE DURNA_FIS.MDFE_DOCUMENTO SET VALOR = :V WHERE ID_MDFE = :I AND MODELO_TIPO IN (2, 4)",
            {{"V", c.valor}, {"I", hostdb::kMDFeCompleto}});
        const std::string tx2 = Gera(hostdb::kMDFeCompleto);
        EXPECT_NE(tx2.find(c.qCarga), std::string::npos);
        EXPECT_NE(tx2.find(c.vCarga), std::string::npos);
        EXPECT_NE(tx2.find(c.vNF), std::string::npos);
    }
}

// A manifest without a key: the error, nothing stored, every query closed.
TEST_F(TX2MDFeTest, AKeyNotGeneratedStopsTheBuild) {
    Db().Execute("UPDATE DURNA_FIS.MDFE SET CHAVE_ACESSO = NULL WHERE ID_MDFE = :I",
                 {{"I", hostdb::kMDFeCompleto}});
    TMDFe mdfe;
    mdfe.id_mdfe = hostdb::kMDFeCompleto;
    try {
        gerador->gerarTX2MDFe(mdfe, 1);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), TextosTX2::kChaveNaoGerada);
    }
    std::unique_ptr<rtl::TStringList> lista(mdfe.MDFe);
    EXPECT_EQ(lista->Count(), 0);
    EXPECT_TRUE(
        Value("SELECT ARQUIVO_TX2 FROM DURNA_FIS.MDFE WHERE ID_MDFE = :I", {{"I", hostdb::kMDFeCompleto}})
            .IsNull());
    ExpectTodasFechadas();
}

} // namespace
