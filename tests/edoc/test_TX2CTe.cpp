// The CT-e TX2 against reference files for each layout, a complement and a multimodal CT-e, and the
// builder's rules: the header's field count, the hash, the reform switch, homologation names, the
// vehicles taken and a key that was not generated.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "edoc/cte/CTeSQL.h"
#include "edoc/tx2/U_TX2CTe.h"
#include "edoc/tx2/U_TX2NFe.h"
#include "hostdb/DemoCTe.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/FormDump.h"
#include "tests/notes/NotasFixture.h"
#include "tests/support/NFeTeste.h"

namespace {

std::string EsperadoCTe(const std::string& nome) {
    return std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/" + nome;
}

size_t Conta(const std::string& texto, const std::string& parte) {
    size_t n = 0;
    for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1))
        ++n;
    return n;
}

class TX2CTeTest : public NotasFixture {
protected:
    std::unique_ptr<rtl::TComponent> dono;
    db::TQuery* parametros = nullptr;
    TTX2CTe* gerador = nullptr;

    void SetUp() override {
        NotasFixture::SetUp();
        rtl::SetClock([] { return rtl::EncodeDateTime(2026, 1, 20, 8, 0, 0, 0); });
        nfeteste::Prepara(Db());
        hostdb::FillDemoCTe(Db());
        dono = std::make_unique<rtl::TComponent>(nullptr);
        parametros = rtl::NewOwned<db::TQuery>(dono.get());
        parametros->SetDatabaseName("Data_Base");
        parametros->SQL().SetText("SELECT * FROM DURNA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1");
        gerador = rtl::NewOwned<TTX2CTe>(dono.get());
        gerador->Q_Parametros = parametros;
    }
    void TearDown() override {
        dono.reset();
        rtl::SetClock(nullptr);
        NotasFixture::TearDown();
    }
    std::string Chave(int id) {
        return Value("SELECT CHAVE_ACESSO FROM DURNA_FIS.CTE WHERE ID_CTE = :I", {{"I", id}}).AsString();
    }
    // Builds one CT-e as the send does: its id and key set from the list row; the list is freed here.
    std::string Gera(int id, bool comChave = true) {
        TCTe cte;
        cte.id_cte = id;
        if (comChave)
            cte.chave_acesso = Chave(id);
        std::unique_ptr<rtl::TStringList> lista;
        try {
            gerador->gerarTX2CTe(cte);
        } catch (...) {
            lista.reset(cte.CTe);
            throw;
        }
        lista.reset(cte.CTe);
        EXPECT_EQ(cte.chave_acesso, Chave(id));
        return cte.CTe->Text();
    }
    void ExpectTodasFechadas() {
        for (rtl::TComponent* c : gerador->Components())
            if (auto* q = dynamic_cast<db::TDataSet*>(c)) {
                EXPECT_FALSE(q->Active()) << c->Name();
            }
    }
};

struct CasoReferencia {
    int id;
    const char* arquivo;
};

// Each layout, the substitute, the complement and the multimodal CT-e, built with the tax reform on.
const CasoReferencia kReferencias[] = {
    {hostdb::kCTe200, "cte_200.tx2"},
    {hostdb::kCTe300, "cte_300.tx2"},
    {hostdb::kCTe300Simples, "cte_300_simples.tx2"},
    {hostdb::kCTe400, "cte_400.tx2"},
    {hostdb::kCTe400Substituto, "cte_400_substituto.tx2"},
    {hostdb::kCTeComplemento, "cte_complemento.tx2"},
    {hostdb::kCTeMultimodal, "cte_multimodal.tx2"},
};

// Byte for byte; the text is stored on the CT-e and every query is closed.
TEST_F(TX2CTeTest, ReferenceFiles) {
    Db().Execute(
        "INSERT INTO DURNA_FIS.REFORMA_TRIBUTARIA_VIGENCIA VALUES (TO_DATE('01/01/2026', 'DD/MM/YYYY'))");
    for (const CasoReferencia& c : kReferencias) {
        SCOPED_TRACE(c.arquivo);
        const std::string tx2 = Gera(c.id);
        auto m = vcl::MatchDump(tx2, EsperadoCTe(c.arquivo));
        EXPECT_TRUE(m.Ok) << m.Message;
        EXPECT_EQ(Value("SELECT ARQUIVO_TX2 FROM DURNA_FIS.CTE WHERE ID_CTE = :I", {{"I", c.id}}).AsString(),
                  tx2);
        ExpectTodasFechadas();
    }
}

// A complement CT-e: before layout 4 one block per complemented CT-e with its components; from layout 4
// on one block carrying only the complemented key.
TEST_F(TX2CTeTest, ComplementBlocksByLayout) {
    const struct {
        const char* versao;
        const char* blocos;
    } casos[] = {
        {"3.00",
         "incluirinfCTeComp\nCHAVE_467=35260112345678000195570010000000051700000054\nsalvarinfCTeComp\n"
         "incluircompComp\nXNOME_471=PEDAGIO\nVCOMP_472=80.00\nsalvarcompComp\n"
         "incluircompComp\nXNOME_471=FRETE PESO\nVCOMP_472=40.00\nsalvarcompComp\n"},
        {"4.00",
         "incluirinfCTeComp\nCHCTE_1414=35260112345678000195570010000000051700000054\nsalvarinfCTeComp\n"},
    };
    for (const auto& c : casos) {
        Db().Execute("UPDATE DURNA_FIS.CTE SET VERSAO_MODAL = :V WHERE ID_CTE = :I",
                     {{"V", std::string(c.versao)}, {"I", hostdb::kCTeComplemento}});
        const std::string tx2 = Gera(hostdb::kCTeComplemento);
        // The complement's blocks run until the next block of another kind.
        std::string blocos;
        std::istringstream linhas(tx2.substr(tx2.find("incluirinfCTeComp")));
        for (std::string l; std::getline(linhas, l);) {
            if (l.rfind("incluir", 0) == 0 && l != "incluirinfCTeComp" && l != "incluircompComp")
                break;
            blocos += l + "\n";
        }
        EXPECT_EQ(blocos, c.blocos) << c.versao;
    }
}

// Every layout answers the same 268 fields in the same order, and the key after them.
TEST_F(TX2CTeTest, TheHeaderHas268FieldsInEveryLayout) {
    db::TQuery& q = *gerador->Q_TagsCTe;
    std::vector<std::string> primeira;
    for (int id : {hostdb::kCTe200, hostdb::kCTe300, hostdb::kCTe400}) {
        q.Close();
        q.ParamByName("id_cte").SetAsInteger(id);
        q.ParamByName("hashCSRT").SetValue(rtl::Variant());
        q.ParamByName("REFORMA_TRIBUTARIA_ATIVA").SetAsInteger(0);
        q.Open();
        EXPECT_EQ(q.RecordCount(), 1) << id;
        ASSERT_EQ(q.FieldCount(), 269) << id;
        EXPECT_EQ(q.Fields()[0]->FieldName(), "VERSAO_2");
        EXPECT_EQ(q.Fields()[268]->FieldName(), "ID_CTE");
        q.Close();
    }
}

// The five vehicles of the CT-e give the first four, trailers first; the fifth is left out.
TEST_F(TX2CTeTest, AtMostFourVehiclesTrailersFirst) {
    const std::string tx2 = Gera(hostdb::kCTe200);
    EXPECT_EQ(Conta(tx2, "incluirveic\n"), 4u);
    EXPECT_EQ(tx2.find("PLACA_334=GHI7J89"), std::string::npos);
    const size_t reboque = tx2.find("PLACA_334=REB0A01");
    const size_t trator = tx2.find("PLACA_334=ABC1D23");
    ASSERT_NE(reboque, std::string::npos);
    ASSERT_NE(trator, std::string::npos);
    EXPECT_LT(reboque, trator);
    // the third party's vehicle carries its owner
    EXPECT_NE(tx2.find("PLACA_334=REB0A02\nTARA_335=8500"), std::string::npos);
    EXPECT_EQ(Conta(tx2, "TPPROP_350=2\n"), 2u);
}

// Layout 3.00: its version, no payment form, vehicles and drivers as free observations only.
TEST_F(TX2CTeTest, Layout300SendsVehiclesAndDriversAsObservations) {
    const std::string tx2 = Gera(hostdb::kCTe300);
    EXPECT_NE(tx2.find("VERSAO_2=3.00\n"), std::string::npos);
    EXPECT_EQ(tx2.find("FORPAG_9"), std::string::npos);
    EXPECT_EQ(tx2.find("incluirveic"), std::string::npos);
    EXPECT_EQ(tx2.find("incluirmoto"), std::string::npos);
    EXPECT_EQ(Conta(tx2, "incluirObsCont\n"), 3u);
    EXPECT_NE(tx2.find("incluirObsCont\nXCAMPO_89=MOTORISTA\nXTEXTO_90=JOAO CARRETEIRO\nsalvarObsCont"),
              std::string::npos);
    // insurance goes only in layout 2.00
    EXPECT_EQ(tx2.find("incluirseg"), std::string::npos);
}

// The hash goes only when the parameters send it, over the CT-e's own key; the record's key may be
// missing, the stored one serves.
TEST_F(TX2CTeTest, TheTechnicalResponsibleHash) {
    EXPECT_EQ(Gera(hostdb::kCTe400).find("HASHCSRT_476"), std::string::npos);
    EXPECT_EQ(Gera(hostdb::kCTe400).find("IDCSRT_475"), std::string::npos);
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET ENVIA_HASH_RESP_TECNICO = 1, CSRT_RESP_TECNICO ="
                 " 'G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO' WHERE CODIGO_EMPRESA = 1");
    parametros->Close();
    const std::string esperado =
        "HASHCSRT_476=" + hashCSRT("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO", Chave(hostdb::kCTe400)) + "\n";
    for (bool comChave : {true, false}) {
        const std::string tx2 = Gera(hostdb::kCTe400, comChave);
        EXPECT_NE(tx2.find("IDCSRT_475=01\n"), std::string::npos) << comChave;
        EXPECT_NE(tx2.find(esperado), std::string::npos) << comChave;
    }
}

// With the reform switch off the IBS and CBS fields (ids 1580 to 1628) stay out and every other line is the
// one the reference file has.
TEST_F(TX2CTeTest, WithTheReformOffTheReferenceFilesLoseOnlyTheIBSAndCBSLines) {
    size_t retiradas = 0;
    for (const CasoReferencia& c : kReferencias) {
        SCOPED_TRACE(c.arquivo);
        std::ifstream arquivo(EsperadoCTe(c.arquivo));
        std::string esperado, linha;
        while (std::getline(arquivo, linha)) {
            const size_t igual = linha.find('=');
            const size_t traco = linha.rfind('_', igual);
            const int id = igual != std::string::npos && traco != std::string::npos
                               ? std::atoi(linha.substr(traco + 1, igual - traco - 1).c_str())
                               : 0;
            if (id >= 1580 && id <= 1628)
                ++retiradas;
            else
                esperado += linha + "\n";
        }
        EXPECT_EQ(Gera(c.id), esperado);
    }
    EXPECT_GT(retiradas, 0u);
}

// When the reform switch fails the IBS and CBS fields stay out (the reference file of layout 4.00 has
// them with the switch on).
TEST_F(TX2CTeTest, AFailingReformSwitchLeavesTheReformOut) {
    Db().Execute("DROP TABLE DURNA_FIS.REFORMA_TRIBUTARIA_VIGENCIA");
    const std::string tx2 = Gera(hostdb::kCTe400);
    for (const char* campo : {"CST_1580", "VBC_1582", "VCBS_1603", "VTOTDFE_1621"})
        EXPECT_EQ(tx2.find(campo), std::string::npos) << campo;
    EXPECT_NE(tx2.find("incluirCTe\n"), std::string::npos);
    ExpectTodasFechadas();
}

// In homologation every party's name is the fixed text (its own spelling in layout 4.00); in production
// the names.
TEST_F(TX2CTeTest, HomologationNames) {
    const std::string h200 = Gera(hostdb::kCTe200);
    EXPECT_EQ(Conta(h200, "=CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL\n"), 5u);
    const std::string h400 = Gera(hostdb::kCTe400);
    EXPECT_EQ(Conta(h400, "=CTE EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL\n"), 4u);
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET AMBIENTE = 1 WHERE CODIGO_EMPRESA = 1");
    const std::string p200 = Gera(hostdb::kCTe200);
    EXPECT_EQ(p200.find("HOMOLOGACAO"), std::string::npos);
    EXPECT_NE(p200.find("XNOME_97=Alfa Comercial Ltda\n"), std::string::npos);
    EXPECT_NE(p200.find("XNOME_168=Armazém Central Ltda\n"), std::string::npos);
}

// A CT-e without a key: the error, nothing written, every query closed.
TEST_F(TX2CTeTest, AKeyNotGeneratedStopsTheBuild) {
    Db().Execute("UPDATE DURNA_FIS.CTE SET CHAVE_ACESSO = NULL, ARQUIVO_TX2 = 'antes' WHERE ID_CTE = 2");
    TCTe cte;
    cte.id_cte = hostdb::kCTe200Simples;
    try {
        gerador->gerarTX2CTe(cte);
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_STREQ(e.what(), TextosTX2::kChaveNaoGerada);
    }
    std::unique_ptr<rtl::TStringList> lista(cte.CTe);
    ASSERT_NE(cte.CTe, nullptr);
    EXPECT_EQ(cte.CTe->Count(), 0);
    EXPECT_EQ(Value("SELECT ARQUIVO_TX2 FROM DURNA_FIS.CTE WHERE ID_CTE = 2").AsString(), "antes");
    ExpectTodasFechadas();
}

// A lot opened on CT-e of every layout, in another order, with a CT-e that does not exist and without one
// of those built: each CT-e gives the text and the e-mail findings it gives built alone, with the tax reform
// off and on, with or without the hash, and the one outside the lot builds as a lot of its own.
TEST_F(TX2CTeTest, ACTeInALotGivesTheTextItHasAlone) {
    const std::vector<int> ctes = {hostdb::kCTeMultimodal,    hostdb::kCTe200,        hostdb::kCTeComplemento,
                                   hostdb::kCTe400Substituto, hostdb::kCTe300Simples, hostdb::kCTe200Simples,
                                   hostdb::kCTe300,           hostdb::kCTe400};
    std::string achados;
    gerador->destinatariosEmail = [&](const std::string& texto, vcl::TColor) { achados += texto + "\n"; };
    for (const auto& [reforma, hash] : {std::pair{false, false}, {true, false}, {true, true}}) {
        SCOPED_TRACE(std::string(reforma ? "reform" : "no reform") + (hash ? ", hash" : ", no hash"));
        if (reforma)
            Db().Execute("INSERT INTO DURNA_FIS.REFORMA_TRIBUTARIA_VIGENCIA VALUES (TO_DATE('01/01/2026', "
                         "'DD/MM/YYYY'))");
        Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET ENVIA_HASH_RESP_TECNICO = :H, CSRT_RESP_TECNICO ="
                     " 'G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO' WHERE CODIGO_EMPRESA = 1",
                     {{"H", hash ? 1 : 0}});
        parametros->Close();
        std::map<int, std::pair<std::string, std::string>> sozinho;
        for (int id : ctes) {
            achados.clear();
            sozinho[id].first = Gera(id);
            sozinho[id].second = achados;
        }
        EXPECT_EQ(sozinho[hostdb::kCTe400].first.find("HASHCSRT_476=") != std::string::npos, hash);
        EXPECT_EQ(sozinho[hostdb::kCTe400].first.find("CST_1580=") != std::string::npos, reforma);
        gerador->iniciarLoteTX2({hostdb::kCTe400, 999, hostdb::kCTe200Simples, hostdb::kCTe300,
                                 hostdb::kCTeComplemento, hostdb::kCTe200, hostdb::kCTe300Simples,
                                 hostdb::kCTeMultimodal});
        for (int id : ctes) {
            achados.clear();
            EXPECT_EQ(Gera(id), sozinho[id].first) << id;
            EXPECT_EQ(achados, sozinho[id].second) << id;
            ExpectTodasFechadas();
        }
        gerador->encerrarLoteTX2();
    }
}

// The send records each CT-e's form of issue just before building it: a CT-e recorded after the lot was
// read goes with its new form, its contingency time and reason, as the CT-e built alone.
TEST_F(TX2CTeTest, TheFormOfIssueRecordedAfterTheLotReadGoesInTheText) {
    auto registra = [&](int id) {
        Db().Execute(
            CTeSQL::FormaEmissaoCTe,
            {{"forma_emissao", 5}, {"justificativa", std::string("Sem acesso a SEFAZ")}, {"id_cte", id}});
        gerador->registrarFormaEmissaoTX2(id);
    };
    gerador->iniciarLoteTX2({hostdb::kCTe300, hostdb::kCTe400});
    registra(hostdb::kCTe300);
    const std::string primeiro = Gera(hostdb::kCTe300); // its build reads the lot
    registra(hostdb::kCTe400);
    const std::string segundo = Gera(hostdb::kCTe400);
    gerador->encerrarLoteTX2();
    for (const std::string* tx2 : {&primeiro, &segundo}) {
        EXPECT_NE(tx2->find("TPEMIS_15=5\n"), std::string::npos);
        EXPECT_NE(tx2->find("XJUST_603=Sem acesso a SEFAZ\n"), std::string::npos);
        EXPECT_NE(tx2->find("DHCONT_602="), std::string::npos);
    }
    EXPECT_EQ(primeiro, Gera(hostdb::kCTe300));
    EXPECT_EQ(segundo, Gera(hostdb::kCTe400));
}

} // namespace
