// The NF-e TX2 of both managers against reference files, the builder's checks and the lot's road through
// the HTTP client to the stand-in server.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

#include "edoc/U_NFeRotinas.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/nfce/U_TX2NFCe.h"
#include "edoc/tx2/U_TX2NFe.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/FormDump.h"
#include "tests/notes/NotasFixture.h"
#include "tests/support/ManagerStandIn.h"
#include "tests/support/NFeTeste.h"
#include "tests/support/RawEngine.h"

using rtl::Variant;

namespace {

std::string Esperado(const std::string& nome) {
    return std::string(NOTAS_SOURCE_DIR) + "/tests/edoc/expected/" + nome;
}

class TX2NFeTest : public NotasFixture {
protected:
    std::unique_ptr<rtl::TComponent> dono;
    TManagerAPI* api = nullptr;
    std::vector<std::pair<std::string, vcl::TColor>> logs;

    void SetUp() override {
        NotasFixture::SetUp();
        rtl::SetClock([] { return rtl::EncodeDateTime(2026, 1, 20, 8, 0, 0, 0); });
        nfeteste::Prepara(Db());
        dono = std::make_unique<rtl::TComponent>(nullptr);
        api = rtl::NewOwned<TManagerAPI>(dono.get());
        api->codigoEmpresa = 1;
    }
    void TearDown() override {
        dono.reset();
        rtl::SetClock(nullptr);
        NotasFixture::TearDown();
    }
    TTX2NFe* Gerador(bool nativo, const std::string& ambiente = "Homologação") {
        if (nativo) {
            api = rtl::NewOwned<TManagerAPI>(dono.get(), true);
            api->codigoEmpresa = 1;
        }
        api->carregarParametros();
        auto* g = rtl::NewOwned<TTX2NFe>(dono.get(), nativo);
        g->Q_Parametros = api->Q_Parametros;
        g->lblAmbiente = ambiente;
        g->exibirLog = [this](const std::string& t, vcl::TColor c) { logs.emplace_back(t, c); };
        return g;
    }
    // Builds one note; the caller's list is freed here.
    std::string Gera(TTX2NFe& g, int id) {
        TNFe nota;
        nota.id_nota = id;
        std::unique_ptr<rtl::TStringList> dono;
        try {
            g.gerarTX2NFe(nota);
        } catch (...) {
            dono.reset(nota.NFe);
            throw;
        }
        dono.reset(nota.NFe);
        EXPECT_EQ(nota.chave_acesso, nfeteste::Chave(id));
        return nota.NFe->Text();
    }
    void ExpectTodasFechadas(const TTX2NFe& g) {
        for (rtl::TComponent* c : g.Components())
            if (auto* q = dynamic_cast<db::TDataSet*>(c)) {
                EXPECT_FALSE(q->Active()) << c->Name();
            }
    }
};

TEST_F(TX2NFeTest, ServerManagerReferenceFile) {
    nfeteste::AdicionaNota(Db(), {.id = 501});
    auto* g = Gerador(false);
    const std::string tx2 = Gera(*g, 501);
    auto m = vcl::MatchDump(tx2, Esperado("nfe_servidor.tx2"));
    EXPECT_TRUE(m.Ok) << m.Message;
    EXPECT_EQ(Value("SELECT ARQUIVO_TX2 FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 501").AsString(),
              tx2);
    ExpectTodasFechadas(*g);
}

// The in-process copy writes the references after the items, once per key: the return that names the key
// of the last item's DF-e reference is left out.
TEST_F(TX2NFeTest, InProcessManagerReferenceFile) {
    nfeteste::AdicionaNota(Db(), {.id = 502});
    Db().Execute("UPDATE DURNA_FIS.EMPRESA SET UF = 'SP' WHERE CODIGO_EMPRESA = 1");
    Db().Execute("INSERT INTO DURNA_FIS.PARAMETRO_LIVROS VALUES (1, 1)");
    auto* g = Gerador(true);
    const std::string tx2 = Gera(*g, 502);
    auto m = vcl::MatchDump(tx2, Esperado("nfe_nativo.tx2"));
    EXPECT_TRUE(m.Ok) << m.Message;
    EXPECT_EQ(tx2.find("REFNFE_BA02=" + nfeteste::Chave(7001)), std::string::npos);
    EXPECT_NE(tx2.find("CHAVEACESSO_VC02=" + nfeteste::Chave(7001)), std::string::npos);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.CLAUSULA_IN WHERE CHAVE = 33").AsInteger(), 0);
    ExpectTodasFechadas(*g);
}

// A note whose only instalment row has no value has no billing: the invoice query and the instalment
// query both read instalments of some value, so no other row can make an empty invoice.
TEST_F(TX2NFeTest, InvoiceWithoutInstalmentsAndSimpleNote) {
    nfeteste::AdicionaNota(Db(), {.id = 503, .itens = 1, .completa = false});
    Db().Execute("INSERT INTO DURNA_NFE.NOTA_FISCAL_DUPLICATA VALUES (503, 1, SYSDATE, 0)");
    auto* g = Gerador(false);
    const std::string tx2 = Gera(*g, 503);
    auto m = vcl::MatchDump(tx2, Esperado("nfe_simples.tx2"));
    EXPECT_TRUE(m.Ok) << m.Message;
    EXPECT_EQ(tx2.find("INCLUIRCOBRANCA"), std::string::npos);
    // a value with line breaks and indented lines is one line
    EXPECT_NE(tx2.find("INFCPL_Z03=Pedido 77 entrega pela manhã\n"), std::string::npos);
}

// A lot reads its tables once for all its notes, and each note's text is still the note's own: in a lot with
// notes of other contents around them, the reference notes come out as their reference files, and a note
// outside the open lot is built on its own.
TEST_F(TX2NFeTest, EachNoteOfALotIsWrittenAsItsOwn) {
    for (int id : {499, 501, 502, 505})
        nfeteste::AdicionaNota(Db(), {.id = id});
    nfeteste::AdicionaNota(Db(), {.id = 503, .itens = 1, .completa = false});
    Db().Execute("INSERT INTO DURNA_NFE.NOTA_FISCAL_DUPLICATA VALUES (503, 1, SYSDATE, 0)");
    auto* g = Gerador(false);
    g->iniciarLoteTX2({499, 501, 503, 505});
    for (const auto& [id, referencia] : {std::pair{501, "nfe_servidor.tx2"}, {503, "nfe_simples.tx2"}}) {
        auto m = vcl::MatchDump(Gera(*g, id), Esperado(referencia));
        EXPECT_TRUE(m.Ok) << id << m.Message;
        ExpectTodasFechadas(*g);
    }
    // 502 is not in the lot
    const std::string fora = Gera(*g, 502);
    EXPECT_NE(fora.find("NNF_B08=502\n"), std::string::npos);
    EXPECT_EQ(fora.find("NNF_B08=501\n"), std::string::npos);
    g->encerrarLoteTX2();

    Db().Execute("UPDATE DURNA_FIS.EMPRESA SET UF = 'SP' WHERE CODIGO_EMPRESA = 1");
    Db().Execute("INSERT INTO DURNA_FIS.PARAMETRO_LIVROS VALUES (1, 1)");
    auto* nativo = Gerador(true);
    nativo->iniciarLoteTX2({499, 502, 503});
    auto m = vcl::MatchDump(Gera(*nativo, 502), Esperado("nfe_nativo.tx2"));
    EXPECT_TRUE(m.Ok) << m.Message;
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.CLAUSULA_IN WHERE CHAVE = 33").AsInteger(), 0);
    ExpectTodasFechadas(*nativo);
    nativo->encerrarLoteTX2();
}

// A send records each note's form of issue just before its build, after the lot was read for its first note:
// the note's text carries the form it was given.
TEST_F(TX2NFeTest, AFormOfIssueRecordedDuringALotGoesInItsNotesText) {
    for (int id : {580, 581})
        nfeteste::AdicionaNota(Db(), {.id = id, .itens = 1, .completa = false});
    auto* g = Gerador(false);
    g->iniciarLoteTX2({580, 581});
    EXPECT_NE(rtl::UpperCase(Gera(*g, 580)).find("TPEMIS_B22=1\n"), std::string::npos);
    g->formaEmissaoSelecionada = {6, "SVC-AN", ""};
    g->motivoContingenciaSelecionado = "FALHA NA SEFAZ DE ORIGEM";
    TNFe nota;
    nota.id_nota = 581;
    g->aplicarFormaEmissaoNFe(nota);
    const std::string texto = rtl::UpperCase(Gera(*g, 581));
    EXPECT_NE(texto.find("TPEMIS_B22=6\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("XJUST_B29=FALHA NA SEFAZ DE ORIGEM\n"), std::string::npos);
    g->encerrarLoteTX2();
}

// In process the tax-reform fields of the items and of the header's totals follow each note's own issue date,
// also within one lot.
TEST_F(TX2NFeTest, TheReformSwitchOfALotIsEachNotesOwn) {
    for (int id : {570, 571})
        nfeteste::AdicionaNota(Db(), {.id = id, .itens = 1, .completa = false});
    Db().Execute(
        "UPDATE DURNA_NFE.ITEM_NOTA SET CST_IBS_CBS = '000', CLASSE_TRIB = '000001', BC_IBS_CBS = 500");
    Db().Execute(
        "INSERT INTO DURNA_FIS.REFORMA_TRIBUTARIA_VIGENCIA VALUES (TO_DATE('01/01/2026', 'DD/MM/YYYY'))");
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET DATA_EMISSAO = TO_DATE('31/12/2025', 'DD/MM/YYYY')"
                 " WHERE ID_NOTA_FISCAL = 571");
    auto* g = Gerador(true);
    g->iniciarLoteTX2({570, 571});
    const std::string depois = Gera(*g, 570), antes = Gera(*g, 571);
    EXPECT_NE(depois.find("CST_UB13=000\n"), std::string::npos);
    EXPECT_EQ(antes.find("CST_UB13"), std::string::npos);
    // and so do the header's totals
    EXPECT_NE(depois.find("VDIF_W38=0.00\n"), std::string::npos);
    EXPECT_EQ(antes.find("VDIF_W38"), std::string::npos);
    g->encerrarLoteTX2();
}

// Items go in their sequence within their note and are numbered from 1 in it, whatever order they were
// stored in and whatever other notes share the lot.
TEST_F(TX2NFeTest, ItemsAreNumberedInTheirSequenceWithinTheirNote) {
    nfeteste::AdicionaNota(Db(), {.id = 579, .itens = 2, .completa = false});
    nfeteste::AdicionaNota(Db(), {.id = 580, .itens = 3, .completa = false});
    Db().Execute("UPDATE DURNA_NFE.ITEM_NOTA SET SEQUENCIA = 4 - SEQUENCIA WHERE ID_NOTA_FISCAL = 580");
    for (bool nativo : {false, true}) {
        auto* g = Gerador(nativo);
        g->iniciarLoteTX2({579, 580});
        const std::string tx2 = Gera(*g, 580);
        g->encerrarLoteTX2();
        const size_t um = tx2.find("NITEM_H02=1\nCPROD_I02=PROD3\n");
        const size_t dois = tx2.find("NITEM_H02=2\nCPROD_I02=PROD2\n");
        const size_t tres = tx2.find("NITEM_H02=3\nCPROD_I02=PROD1\n");
        ASSERT_NE(um, std::string::npos) << tx2;
        EXPECT_TRUE(um < dois && dois < tres && tres != std::string::npos) << tx2;
        EXPECT_EQ(tx2.find("NITEM_H02=4"), std::string::npos) << nativo;
    }
}

// The header's single-phase ICMS totals go only for a note with an item in situation 002, 015 or 053; within
// a lot each note answers by its own items.
TEST_F(TX2NFeTest, SinglePhaseTotalsFollowEachNotesOwnItems) {
    const struct {
        int id;
        const char *primeiro, *segundo;
        bool monofasica;
    } casos[] = {{590, "002", "000", true},  {591, "000", "015", true},  {592, "053", "053", true},
                 {593, "900", "051", false}, {594, "151", "251", false}, {595, "000", "000", false},
                 {596, "900", "053", true}};
    std::vector<int32_t> lote;
    for (const auto& c : casos) {
        nfeteste::AdicionaNota(Db(), {.id = c.id, .itens = 2, .completa = false});
        Db().Execute("UPDATE DURNA_NFE.ITEM_NOTA SET CST_ICMS = CASE SEQUENCIA WHEN 1 THEN :A ELSE :B END"
                     " WHERE ID_NOTA_FISCAL = :N",
                     {{"A", c.primeiro}, {"B", c.segundo}, {"N", c.id}});
        lote.push_back(c.id);
    }
    const std::string totais = "QBCMONO_W06B1=0.00\nVICMSMONO_W06C=0.00\nQBCMONORETEN_W06C1=0.00\n"
                               "VICMSMONORETEN_W06D=0.00\nQBCMONORET_W06D1=0.00\nVICMSMONORET_W06E=0.00\n";
    for (bool nativo : {false, true}) {
        auto* g = Gerador(nativo);
        g->iniciarLoteTX2(lote);
        for (const auto& c : casos) {
            const std::string tx2 = Gera(*g, c.id);
            EXPECT_EQ(tx2.find(totais) != std::string::npos, c.monofasica) << c.id << " " << nativo;
            if (!c.monofasica)
                EXPECT_EQ(tx2.find("MONO"), std::string::npos) << c.id << " " << nativo;
        }
        g->encerrarLoteTX2();
    }
}

// A note's references go group after group (complement, indirect export, return, entry, outgoing, fiscal
// printer, receipt, producer, return of indirect export) and by their order within a group; each carries its
// group's fields, by key when authorised, else by its number fields.
TEST_F(TX2NFeTest, ReferencesGoGroupByGroup) {
    for (int id : {598, 599})
        nfeteste::AdicionaNota(Db(), {.id = id, .itens = 1, .completa = false});
    auto referencia = [&](int nota, const char* tipo, int ordem, const std::string& campos,
                          const std::string& valores) {
        Db().Execute("INSERT INTO DURNA_NFE.NOTA_FISCAL_REFERENCIADA (ID_NOTA_FISCAL, TIPO, ORDEM, " +
                         campos + ") VALUES (:N, :T, :O, " + valores + ")",
                     {{"N", nota}, {"T", tipo}, {"O", ordem}});
    };
    using nfeteste::Chave;
    referencia(598, "DI", 1, "AUTORIZADA, CODIGO_UF, ANO_MES, CNPJ, SERIE, NUMERO",
               "0, 35, '2601', '11222333000181', '2', 10");
    referencia(598, "PR", 1, "CHAVE_ACESSO", "'" + Chave(7013) + "'");
    referencia(598, "CP", 1, "CHAVE_ACESSO, AUTORIZADA", "'" + Chave(7014) + "', NULL");
    referencia(598, "EC", 1, "NUMERO_ECF, NUMERO_COO", "3, 1234");
    referencia(598, "SA", 1, "CHAVE_ACESSO", "'" + Chave(7012) + "'");
    referencia(598, "CE", 2, "CHAVE_ACESSO", "'" + Chave(7011) + "'");
    referencia(598, "CE", 1, "CHAVE_ACESSO", "'" + Chave(7010) + "'");
    referencia(599, "DV", 1, "CHAVE_ACESSO", "'" + Chave(7015) + "'");
    auto parte = [](const std::string& campos) {
        return "INCLUIRPARTE=Nref\n" + campos + "SALVARPARTE=Nref\n";
    };
    const std::string esperado =
        parte("REFNFE_BA02=" + Chave(7010) + "\n") + parte("REFNFE_BA02=" + Chave(7011) + "\n") +
        parte("REFNFE_BA02=" + Chave(7012) + "\n") + parte("MOD_BA21=2D\nNECF_BA22=3\nNCOO_BA23=1234\n") +
        parte("MOD_BA07=01\nSERIE_BA08=0\n") + parte("REFNFE_BA02=" + Chave(7013) + "\n") +
        parte("CUF_BA04=35\nAAMM_BA05=2601\nCNPJ_BA06=11222333000181\nMOD_BA07=01\nSERIE_BA08=2\nNNF_BA09="
              "10\n");
    for (bool nativo : {false, true}) {
        auto* g = Gerador(nativo);
        g->iniciarLoteTX2({598, 599});
        const std::string tx2 = Gera(*g, 598);
        EXPECT_NE(tx2.find(esperado), std::string::npos) << nativo << tx2;
        EXPECT_EQ(tx2.find(Chave(7015)), std::string::npos) << nativo;
        EXPECT_NE(Gera(*g, 599).find(parte("REFNFE_BA02=" + Chave(7015) + "\n")), std::string::npos)
            << nativo;
        g->encerrarLoteTX2();
    }
}

// The presumed-credit part goes always in the server copy; in process only for a company whose books
// parameters send it.
TEST_F(TX2NFeTest, PresumedCreditByTheCompanysBooksParameters) {
    nfeteste::AdicionaNota(Db(), {.id = 589, .itens = 2});
    const std::string parte = "INCLUIRPARTE=I05G\nCCREDPRESUMIDO_I05H=SP800001\nPCREDPRESUMIDO_I05I=1.5000\n"
                              "VCREDPRESUMIDO_I05J=7.50\nSALVARPARTE=I05G\n";
    EXPECT_NE(Gera(*Gerador(false), 589).find(parte), std::string::npos);
    EXPECT_EQ(Gera(*Gerador(true), 589).find("I05G"), std::string::npos); // no parameters row
    Db().Execute("INSERT INTO DURNA_FIS.PARAMETRO_LIVROS VALUES (1, 0)");
    EXPECT_EQ(Gera(*Gerador(true), 589).find("I05G"), std::string::npos);
    Db().Execute("UPDATE DURNA_FIS.PARAMETRO_LIVROS SET ENVIA_GRUPO_CRED_PRESUMIDO_XML = 1");
    const std::string tx2 = Gera(*Gerador(true), 589);
    EXPECT_NE(tx2.find(parte), std::string::npos) << tx2;
    // the drawback number of the same reading still goes with the other item
    EXPECT_NE(tx2.find("nDraw_I51=20260000123\n"), std::string::npos);
}

// An item's first direct export goes straight into the item; each indirect one is a detExport part that holds
// it as ExportInd, without the drawback of the export row itself.
TEST_F(TX2NFeTest, DirectAndIndirectExportsOfAnItem) {
    nfeteste::AdicionaNota(Db(), {.id = 597, .itens = 1, .completa = false});
    const std::string chave = nfeteste::Chave(7002);
    for (const char* linha :
         {"0, 'DB-1', 'RE-1', :K, 2", "0, 'DB-2', 'RE-2', :K, 3", "1, 'DB-X', 'RE-3', :K, 4"})
        Db().Execute(std::string("INSERT INTO DURNA_NFE.ITEM_NOTA_EXPORTACAO VALUES (59701, ") + linha + ")",
                     {{"K", chave}});
    const std::string esperado = "NDRAW_I51=DB-1\nNRE_I53=RE-1\nCHNFE_I54=" + chave +
                                 "\nQEXPORT_I55=2.0000\nINCLUIRPARTE=detExport\nINCLUIRPARTE=ExportInd\n"
                                 "NRE_I53=RE-3\nCHNFE_I54=" +
                                 chave +
                                 "\nQEXPORT_I55=4.0000\nSALVARPARTE=ExportInd\nSALVARPARTE=detExport\n"
                                 "SALVARITEM\n";
    for (bool nativo : {false, true}) {
        const std::string tx2 = Gera(*Gerador(nativo), 597);
        EXPECT_NE(tx2.find(esperado), std::string::npos) << nativo << tx2;
        EXPECT_EQ(tx2.find("RE-2"), std::string::npos) << nativo;
        EXPECT_EQ(tx2.find("DB-X"), std::string::npos) << nativo;
    }
}

// Each item's import declaration numbers its own additions from 1 and carries only its own rows.
TEST_F(TX2NFeTest, EachItemsAdditionsAreNumberedWithinItsDeclaration) {
    nfeteste::AdicionaNota(Db(), {.id = 564});
    Db().Execute(
        "INSERT INTO DURNA_NFE.ITEM_NOTA_DI VALUES (56402, '2600067890', NULL, 'Porto de Itajaí', 'SC',"
        " NULL, 4, NULL, 1, 'EXP-7')");
    Db().Execute("INSERT INTO DURNA_NFE.ITEM_NOTA_ADICAO VALUES (56402, 7, 'FAB-7', 0, NULL)");
    Db().Execute("INSERT INTO DURNA_NFE.ITEM_NOTA_ADICAO VALUES (56402, 5, 'FAB-5', 0, NULL)");
    for (bool nativo : {false, true}) {
        const std::string tx2 = Gera(*Gerador(nativo), 564);
        const size_t segundo = tx2.find("INCLUIRITEM", tx2.find("INCLUIRITEM") + 1);
        ASSERT_NE(segundo, std::string::npos);
        const std::string item1 = tx2.substr(0, segundo), item2 = tx2.substr(segundo);
        EXPECT_NE(item1.find("NADICAO_I26=1\nNSEQADIC_I27=1\nCFABRICANTE_I28=FAB-1\n"), std::string::npos);
        EXPECT_NE(item1.find("NADICAO_I26=2\nNSEQADIC_I27=2\nCFABRICANTE_I28=FAB-2\n"), std::string::npos);
        EXPECT_EQ(item1.find("FAB-5"), std::string::npos) << nativo;
        EXPECT_NE(item2.find("NDI_I19=2600067890\nXLOCDESEMB_I21=Porto de Itajaí\nUFDESEMB_I22=SC\n"
                             "TPVIATRANSP_I23A=4\nTPINTERMEDIO_I23C=1\nCEXPORTADOR_I24=EXP-7\n"
                             "INCLUIRPARTE=ADI\nNADICAO_I26=5\nNSEQADIC_I27=1\nCFABRICANTE_I28=FAB-5\n"
                             "SALVARPARTE=ADI\nINCLUIRPARTE=ADI\nNADICAO_I26=7\nNSEQADIC_I27=2\n"
                             "CFABRICANTE_I28=FAB-7\nSALVARPARTE=ADI\nSALVARPARTE=DI\n"),
                  std::string::npos)
            << item2;
        EXPECT_EQ(item2.find("FAB-1"), std::string::npos) << nativo;
    }
}

// The animal transit guide goes only when the company's livestock parameters send it.
TEST_F(TX2NFeTest, TheTransitGuideGoesWhenTheLivestockParametersSendIt) {
    nfeteste::AdicionaNota(Db(), {.id = 506});
    Db().Execute("INSERT INTO DURNA_FIS.PARAMETRO_LIVROS VALUES (1, 1)");
    for (const char* envia : {"1", "0", "NULL"}) {
        Db().Execute(std::string("UPDATE DURNA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET ENVIA_GTA_XML = ") +
                     envia + " WHERE CODIGO_EMPRESA = 1");
        const std::string tx2 = Gera(*Gerador(true), 506);
        EXPECT_EQ(tx2.find("TPGUIA_ZF05=1\nUFGUIA_ZF06=MS\n") != std::string::npos, std::string(envia) == "1")
            << envia;
    }
    Db().Execute("DELETE FROM DURNA_PEC.PARAMETRO_ORDEM_COMPRA_GADO");
    EXPECT_EQ(Gera(*Gerador(true), 506).find("ZF05"), std::string::npos);
}

// A key already referenced leaves out only the references sent by their key: a row that is not authorised
// goes by its number fields although it names the same key.
TEST_F(TX2NFeTest, TheKeyDedupeLeavesOutOnlyReferencesByKey) {
    nfeteste::AdicionaNota(Db(), {.id = 507});
    Db().Execute("INSERT INTO DURNA_FIS.PARAMETRO_LIVROS VALUES (1, 1)");
    Db().Execute("INSERT INTO DURNA_NFE.NOTA_FISCAL_REFERENCIADA (ID_NOTA_FISCAL, TIPO, ORDEM, CHAVE_ACESSO,"
                 " AUTORIZADA, CODIGO_UF, ANO_MES, CNPJ, MODELO, SERIE, NUMERO)"
                 " VALUES (507, 'SA', 1, :K, 0, 35, '2601', '12345678000195', '55', '1', 7001)",
                 {{"K", nfeteste::Chave(7001)}});
    Db().Execute("INSERT INTO DURNA_NFE.NOTA_FISCAL_REFERENCIADA (ID_NOTA_FISCAL, TIPO, ORDEM, CHAVE_ACESSO,"
                 " AUTORIZADA) VALUES (507, 'SA', 2, :K, 1)",
                 {{"K", nfeteste::Chave(7003)}});
    const std::string tx2 = Gera(*Gerador(true), 507);
    // the return by key 7001 (the item's DF-e reference) and the second 7003 are left out
    EXPECT_EQ(tx2.find("REFNFE_BA02=" + nfeteste::Chave(7001)), std::string::npos) << tx2;
    size_t primeira = tx2.find("REFNFE_BA02=" + nfeteste::Chave(7003));
    ASSERT_NE(primeira, std::string::npos);
    EXPECT_EQ(tx2.find("REFNFE_BA02=" + nfeteste::Chave(7003), primeira + 1), std::string::npos);
    EXPECT_NE(tx2.find("INCLUIRPARTE=Nref\nCUF_BA04=35\nAAMM_BA05=2601\nCNPJ_BA06=12345678000195\n"
                       "MOD_BA07=55\nSERIE_BA08=1\nNNF_BA09=7001\nSALVARPARTE=Nref"),
              std::string::npos)
        << tx2;
}

TEST_F(TX2NFeTest, CardCodesSixteenToNineteenWaitForTheirDate) {
    nfeteste::AdicionaNota(Db(), {.id = 504, .itens = 1, .completa = false});
    Db().Execute("INSERT INTO DURNA_NFE.NOTA_FISCAL_PAGAMENTO (ID_NOTA_FISCAL, ORDEM, CARTAO, TIPO_PAGAMENTO,"
                 " VALOR, TIPO_INTEGRACAO, CNPJ_CREDENCIADORA, BANDEIRA, AUTORIZACAO)"
                 " VALUES (504, 1, 1, '17', 1050, 1, '01027058000191', '01', 'A1B2')");
    Db().Execute(
        "UPDATE DURNA_PDV.NOTA_TECNICA_VIGENCIA SET DATA_VIGENCIA = TO_DATE('21/01/2026', 'DD/MM/YYYY')"
        " WHERE CODIGO_NOTA = '2020.006' AND VERSAO = 1");
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 504");
    auto* g = Gerador(false);
    EXPECT_THROW(Gera(*g, 504), rtl::EAbort);
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back().first,
              std::string(TextosTX2::kMeioPagamento) + "21/01/2026 00:00:00 para o ambiente de Homologação.");
    EXPECT_EQ(logs.back().second, vcl::clRed);
    EXPECT_EQ(Value("SELECT SITUACAO FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 504").AsString(), "D");
    ExpectTodasFechadas(*g);
    // the day after, the card goes in with the intermediary group
    rtl::SetClock([] { return rtl::EncodeDateTime(2026, 1, 21, 8, 0, 0, 0); });
    const std::string tx2 = Gera(*g, 504);
    EXPECT_NE(tx2.find("INCLUIRPARTE=YA\nTPAG_YA02=17\nVPAG_YA03=1050.00\n"), std::string::npos) << tx2;
    EXPECT_NE(
        tx2.find("INCLUIRPARTE=YB\nCNPJ_YB02=11111111000191\nIDCADINTTRAN_YB03=LOJA-77\nSALVARPARTE=YB"),
        std::string::npos)
        << tx2;
}

TEST_F(TX2NFeTest, IntermediaryIndicatorGoesWhileItsNoteIsNotInForce) {
    nfeteste::AdicionaNota(Db(), {.id = 505, .itens = 1, .completa = false});
    auto* g = Gerador(false);
    std::string tx2 = Gera(*g, 505);
    EXPECT_NE(tx2.find("INDINTERMED_B25C=1"), std::string::npos); // version 1.00 in force since 2021
    Db().Execute(
        "UPDATE DURNA_PDV.NOTA_TECNICA_VIGENCIA SET DATA_VIGENCIA = TO_DATE('01/01/2030', 'DD/MM/YYYY')"
        " WHERE CODIGO_NOTA = '2020.006'");
    tx2 = Gera(*g, 505);
    EXPECT_EQ(rtl::UpperCase(tx2).find("INDINTERMED_B25C"), std::string::npos);
    EXPECT_EQ(tx2.find("INCLUIRPARTE=YB"), std::string::npos);
}

TEST_F(TX2NFeTest, IndividualIssuerSeries) {
    Db().Execute("UPDATE DURNA_FIS.EMPRESA SET TIPO_PESSOA = 'F' WHERE CODIGO_EMPRESA = 1");
    const std::pair<const char*, bool> casos[] = {
        {"919", false}, {"920", true}, {"969", true}, {"970", false}};
    int id = 510;
    for (const auto& [serie, aceita] : casos) {
        nfeteste::AdicionaNota(Db(), {.id = id, .serie = serie, .itens = 1, .completa = false});
        auto* g = Gerador(false);
        if (aceita) {
            EXPECT_NO_THROW(Gera(*g, id)) << serie;
        } else {
            try {
                Gera(*g, id);
                ADD_FAILURE() << serie;
            } catch (const rtl::Exception& E) {
                EXPECT_EQ(E.Message,
                          std::string("Atenção! Série ") + serie +
                              " não permitida para emitente Pessoa Física. Para este tipo de emitente"
                              " utilize série entre 920 e 969");
            }
            ExpectTodasFechadas(*g);
        }
        ++id;
    }
}

TEST_F(TX2NFeTest, FailedBuildsLeaveNoQueryOpen) {
    nfeteste::AdicionaNota(Db(), {.id = 520, .itens = 1, .completa = false});
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = NULL WHERE ID_NOTA_FISCAL = 520");
    auto* g = Gerador(false);
    try {
        Gera(*g, 520);
        FAIL();
    } catch (const rtl::Exception& E) {
        EXPECT_EQ(E.Message, TextosTX2::kChaveNaoGerada);
    }
    ExpectTodasFechadas(*g);
    // an entry note of a category without its reversal movement
    nfeteste::AdicionaNota(Db(), {.id = 521, .itens = 1, .completa = false});
    Db().Execute("UPDATE DURNA_MAT.CATEGORIA_NOTA_ENTRADA SET ATUALIZA_ESTOQUE_ENTRADA = 'N'"
                 " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 0, CATEGORIA = 1, ORIGEM = 'ES'"
                 " WHERE ID_NOTA_FISCAL = 521");
    try {
        Gera(*g, 521);
        FAIL();
    } catch (const rtl::Exception& E) {
        EXPECT_EQ(E.Message, std::string(TextosTX2::kCategoria) + "\rCategoria de Entrada: 1-Revenda");
    }
    EXPECT_EQ(logs.back().first, TextosTX2::kValidandoCategoria);
    ExpectTodasFechadas(*g);
}

TEST_F(TX2NFeTest, TechnicalResponsibleHashCoversTheKey) {
    nfeteste::AdicionaNota(Db(), {.id = 530, .itens = 1, .completa = false});
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET ENVIA_HASH_RESP_TECNICO = 1, CSRT_RESP_TECNICO = "
                 "'G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO'"
                 " WHERE CODIGO_EMPRESA = 1");
    auto* g = Gerador(false);
    const std::string tx2 = Gera(*g, 530);
    const std::string hash = hashCSRT("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO", nfeteste::Chave(530));
    EXPECT_EQ(hash.size(), 28u);
    EXPECT_NE(tx2.find("HASHCSRT_ZD09=" + hash + "\n"), std::string::npos) << tx2;
    EXPECT_NE(tx2.find("IDCSRT_ZD08=01\n"), std::string::npos);
    EXPECT_EQ(tx2.find("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"), std::string::npos);
    // base64 of SHA-1("abc")
    EXPECT_EQ(hashCSRT("a", "bc"), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
}

TEST_F(TX2NFeTest, CarrierRuleAndEmissionForm) {
    nfeteste::AdicionaNota(Db(), {.id = 540, .itens = 1, .completa = false});
    auto* g = Gerador(false);
    Db().Execute("UPDATE DURNA_NFE.NOTA_FISCAL SET ID_ENTIDADE_TRANSP = NULL WHERE ID_NOTA_FISCAL = 540");
    try {
        g->validarRegraTransportadora(540);
        FAIL();
    } catch (const rtl::Exception& E) {
        EXPECT_EQ(E.Message.rfind(std::string(TextosTX2::kValidacao) + "\r\nORA-20002", 0), 0u) << E.Message;
    }
    g->formaEmissaoSelecionada = {6, "SVC-AN", ""};
    g->motivoContingenciaSelecionado = "Falha na SEFAZ de origem";
    TNFe nota;
    nota.id_nota = 540;
    g->aplicarFormaEmissaoNFe(nota);
    EXPECT_EQ(nota.descricaoFormaEmissao, "SVC-AN");
    EXPECT_EQ(Rows(Db(), "SELECT FORMA_EMISSAO, MOTIVO_CONTINGENCIA FROM DURNA_NFE.NOTA_FISCAL"
                         " WHERE ID_NOTA_FISCAL = 540"),
              std::vector<std::string>{"6\tFalha na SEFAZ de origem"});
    g->aplicarFormaEmissaoNFe(nota); // only a note in the normal form takes the chosen one
    EXPECT_EQ(Value("SELECT FORMA_EMISSAO FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 540").AsInteger(),
              6);
    EXPECT_EQ(modeloDocumentoNFe(540), "55");
    EXPECT_EQ(modeloDocumentoNFe(99999), "55");
    EXPECT_EQ(tipoDocumentoNFe(540), 1);
    EXPECT_EQ(empresaDaNotaFiscal(540), 1);
}

// A lot of fixture notes goes through the HTTP client to the stand-in, and its consult by lot answers
// one line per note with the asked fields.
TEST_F(TX2NFeTest, ALotTravelsToTheServerAndItsConsultComesBack) {
    standin::ManagerStandIn server;
    server.EnableNFeBook("|");
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = :P, EDOC_GRUPO = 'G',"
                 " EDOC_USUARIO = 'u', EDOC_SENHA = 's', EDOC_DELIMITADOR = '|' WHERE CODIGO_EMPRESA = 1",
                 {{"P", server.Port()}});
    api->carregarParametros(rtl::Null);
    ASSERT_TRUE(api->Configurado());
    auto* g = Gerador(false);
    rtl::TStringList lote;
    const double numero = g->adicionarNumeroLoteTX2(lote);
    lote.Add("Formato=tx2");
    for (int id : {601, 602, 603}) {
        nfeteste::AdicionaNota(Db(), {.id = id});
        setarSituacaoNFeProcessamento(id);
        TNFe nota;
        nota.id_nota = id;
        g->gerarTX2NFe(nota);
        std::unique_ptr<rtl::TStringList> tx2(nota.NFe);
        lote.AddStrings(*tx2);
    }
    lote.LineBreak = "\r\n";
    rtl::TStringList campos;
    campos.Add(linhaFormulario("arquivo", lote.Text()));
    api->validaException(api->Post("/ManagerAPIWeb/nfe/envia", campos));
    const std::string numeroLote = rtl::IntToStr(static_cast<int64_t>(numero));
    EXPECT_EQ(server.LotKeys(numeroLote),
              (std::vector<std::string>{nfeteste::Chave(601), nfeteste::Chave(602), nfeteste::Chave(603)}));
    const std::string retorno =
        api->Get("/ManagerAPIWeb/nfe/consulta", "?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,"
                                                "email,dtCancelamento,dtAutorizacao,nnf,serie,"
                                                "nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=lote=" +
                                                    numeroParaURL(numeroLote));
    api->validaException(retorno);
    const auto linhas = linhasRetorno(retorno);
    ASSERT_EQ(linhas.size(), 3u);
    for (size_t i = 0; i < linhas.size(); ++i) {
        const auto c = api->separarCampos(linhas[i]);
        ASSERT_EQ(c.size(), 13u);
        EXPECT_EQ(chaveLinhaLote(linhas[i]), nfeteste::Chave(601 + static_cast<int>(i)));
        EXPECT_EQ(c[2], "100");
        EXPECT_EQ(c[4], "AUTORIZADA");
        EXPECT_EQ(c[9], "00000060" + std::to_string(1 + i));
    }
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_NFE.NOTA_FISCAL WHERE SITUACAO = 'P' AND USUARIO_TRANSMISSAO "
                    "IS NOT NULL")
                  .AsInteger(),
              3);
}

} // namespace

namespace {

// The layout-3 branch of the queries, the tax-reform switch of the in-process copy and the user's
// printer preference.
TEST_F(TX2NFeTest, LayoutBranchesReformAndPrinter) {
    nfeteste::AdicionaNota(Db(), {.id = 550, .itens = 1, .completa = false});
    Db().Execute("UPDATE DURNA_NFE.ITEM_NOTA SET EAN = NULL, CST_IBS_CBS = '000', CLASSE_TRIB = '000001',"
                 " BC_IBS_CBS = 500, ALIQ_IBS_UF = 0.1, VALOR_IBS_UF = 0.5, ALIQ_CBS = 0.9, VALOR_CBS = 4.5"
                 " WHERE ID_NOTA_FISCAL = 550");
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET VERSAO_XML = '3.10', ENVIA_HASH_RESP_TECNICO = 1,"
                 " CSRT_RESP_TECNICO = 'X' WHERE CODIGO_EMPRESA = 1");
    std::string tx2 = Gera(*Gerador(false), 550);
    EXPECT_NE(tx2.find("VERSAO_A02=3.10\n"), std::string::npos);
    EXPECT_NE(tx2.find("INDPAG_B05=0\n"), std::string::npos);
    EXPECT_NE(tx2.find("CEAN_I03=\n"), std::string::npos); // the blank, trimmed by the writer
    EXPECT_EQ(tx2.find("_ZD"), std::string::npos); // the technical responsible only in the later layout
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET VERSAO_XML = '4.00', ENVIA_HASH_RESP_TECNICO = 0");
    tx2 = Gera(*Gerador(false), 550);
    EXPECT_NE(tx2.find("CEAN_I03=SEM GTIN\n"), std::string::npos);
    EXPECT_EQ(tx2.find("_ZD"), std::string::npos); // and only with the hash enabled
    EXPECT_EQ(tx2.find("CST_UB13"), std::string::npos);

    // in process, the reform switch of the issue date brings the IBS/CBS fields
    tx2 = Gera(*Gerador(true), 550);
    EXPECT_EQ(tx2.find("CST_UB13"), std::string::npos);
    Db().Execute(
        "INSERT INTO DURNA_FIS.REFORMA_TRIBUTARIA_VIGENCIA VALUES (TO_DATE('01/01/2026', 'DD/MM/YYYY'))");
    tx2 = Gera(*Gerador(true), 550);
    EXPECT_NE(tx2.find("CST_UB13=000\nCCLASSTRIB_UB14=000001\nVBC_UB16=500.00\n"), std::string::npos) << tx2;
    EXPECT_NE(tx2.find("VDIF_W38=0.00\n"), std::string::npos);

    // the printer goes only for a preference other than 0 and, in the server copy, than the default entry
    Db().Execute(
        "INSERT INTO DURNA_RH.FUNCIONARIO (ID_FUNCIONARIO, USERNAME, ID_ENTIDADE) VALUES (1, 'notas', 902)");
    Db().Execute("INSERT INTO DURNA.USUARIO_PREFERENCIAS VALUES (1, 902, 1, 'Laser 2 andar')");
    auto* servidor = Gerador(false);
    EXPECT_EQ(Gera(*servidor, 550).find("IMPRESSORA="), std::string::npos);
    servidor->impressoraPadraoEdocSelecionada = false;
    EXPECT_NE(Gera(*servidor, 550).find("IMPRESSORA=Laser 2 andar\n"), std::string::npos);
    auto* nativo = Gerador(true);
    nativo->impressoraPadraoEdocSelecionada = false;
    EXPECT_EQ(Gera(*nativo, 550).find("IMPRESSORA="), std::string::npos);
    Db().Execute("UPDATE DURNA.USUARIO_PREFERENCIAS SET UTILIZA_IMPRESSAO_EDOC = 2");
    EXPECT_NE(Gera(*nativo, 550).find("IMPRESSORA=Laser 2 andar\n"), std::string::npos);
}

} // namespace

namespace {

TEST_F(TX2NFeTest, EmailLinesByWhoHasAnAddress) {
    nfeteste::AdicionaNota(Db(), {.id = 560, .itens = 1, .completa = false});
    auto linhas = [&] {
        TNFe nota;
        nota.id_nota = 560;
        rtl::TStringList lista;
        nota.NFe = &lista;
        adicionarEmailNFe(nota);
        return lista.ToVector();
    };
    const std::vector<std::string> fim = {"Assunto=NOTA FISCAL ELETRÔNICA : 560",
                                          "Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ",
                                          "AnexaPDF=1"};
    auto com = [&](std::vector<std::string> inicio) {
        inicio.insert(inicio.end(), fim.begin(), fim.end());
        return inicio;
    };
    EXPECT_EQ(linhas(), com({"EmailDestinatario=nfe@cliente.com.br,fiscal@cliente.com.br",
                             "EmailCCo=cte@rapidos.com.br"}));
    Db().Execute("DELETE FROM DURNA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 901");
    EXPECT_EQ(linhas(), com({"EmailDestinatario=nfe@cliente.com.br,fiscal@cliente.com.br"}));
    Db().Execute("INSERT INTO DURNA_VEN.ENTIDADE_EMAIL VALUES (901, 'FA', 'cte@rapidos.com.br')");
    Db().Execute("DELETE FROM DURNA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 900 AND TIPO = 'FA'");
    EXPECT_EQ(linhas(), com({"EmailDestinatario=cte@rapidos.com.br"}));
    Db().Execute("DELETE FROM DURNA_VEN.ENTIDADE_EMAIL");
    EXPECT_TRUE(linhas().empty());
}

TEST_F(TX2NFeTest, NFSeEmailLinesJoinAddressesBySemicolon) {
    nfeteste::AdicionaNota(Db(), {.id = 562, .itens = 1, .completa = false});
    auto linhas = [&] {
        TNFe nota;
        nota.id_nota = 562;
        rtl::TStringList lista;
        nota.NFe = &lista;
        adicionarEmailNFSe(nota);
        return lista.ToVector();
    };
    const std::vector<std::string> esperado = {
        "EmailDestinatario=nfe@cliente.com.br;fiscal@cliente.com.br", "EmailCCo=cte@rapidos.com.br",
        "Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 562",
        "Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica "};
    EXPECT_EQ(linhas(), esperado);
    Db().Execute("DELETE FROM DURNA_VEN.ENTIDADE_EMAIL");
    EXPECT_TRUE(linhas().empty());
}

// The stored copy of the text never fails a build: a note that cannot be written is left as it is.
TEST_F(TX2NFeTest, StoringTheTextNeverFails) {
    auto* g = Gerador(false);
    TNFe nota;
    nota.id_nota = 99999;
    rtl::TStringList lista{"INCLUIR", "SALVAR"};
    nota.NFe = &lista;
    EXPECT_NO_THROW(g->gravarTX2NFe(nota));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 99999").AsInteger(),
              0);
    nfeteste::AdicionaNota(Db(), {.id = 561, .itens = 1, .completa = false});
    Db().Execute(
        "UPDATE DURNA_NFE.NOTA_FISCAL SET ARQUIVO_TX2 = 'INCLUIR anterior' WHERE ID_NOTA_FISCAL = 561");
    const auto nota561 = [this] {
        return Rows(Db(), "SELECT * FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 561");
    };
    const auto antes = nota561();
    // A trigger refuses the write, as a locked or checked row would.
    ASSERT_EQ(sqlite3_exec(RawEngine(Db()),
                           "CREATE TRIGGER RECUSA_TX2 BEFORE UPDATE ON \"DURNA_NFE.NOTA_FISCAL\""
                           " BEGIN SELECT RAISE(ABORT, 'ORA-20001: recusada'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    nota.id_nota = 561;
    EXPECT_NO_THROW(g->gravarTX2NFe(nota));
    ASSERT_EQ(sqlite3_exec(RawEngine(Db()), "DROP TRIGGER RECUSA_TX2", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(nota561(), antes);
    EXPECT_EQ(Value("SELECT ARQUIVO_TX2 FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 561").AsString(),
              "INCLUIR anterior");
}

// Each field but the key (the last column) is one line: its value's lines trimmed and joined by a blank,
// a value on one line only trimmed, a null field left out. The receipt writes its fields the same way.
TEST_F(TX2NFeTest, EachFieldIsOneLineTrimmedAndJoined) {
    struct Caso {
        rtl::Variant valor;
        const char* texto; // what the list holds
    };
    const Caso casos[] = {
        {"abc", "V_01=abc\n"},
        {"  abc \t", "V_01=abc\n"},
        {"a\r\nb", "V_01=a b\n"},
        {"a\rb\nc", "V_01=a b c\n"},
        {" a \r\n  b  \r\n", "V_01=a b\n"},
        {"\na", "V_01=a\n"},
        {" ", "V_01=\n"},
        {rtl::Variant(), ""},
    };
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText("SELECT :V V_01, 'fim' CHAVE FROM DUAL");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        q.Close();
        q.ParamByName("V").SetValue(c.valor);
        q.Open();
        rtl::TStringList nfe, nfce;
        adicionarCamposTX2(nfe, q);
        adicionarCamposTX2NFCe(nfce, q);
        EXPECT_EQ(nfe.Text(), c.texto);
        EXPECT_EQ(nfce.Text(), c.texto);
    }
}

// The builder keeps its write for the lot: each note gets its own text, and a write the database refused
// neither stops the build nor spoils the next one.
TEST_F(TX2NFeTest, TheKeptWriteStoresEachNoteAfterARefusal) {
    nfeteste::AdicionaNota(Db(), {.id = 562, .itens = 1, .completa = false});
    nfeteste::AdicionaNota(Db(), {.id = 563, .itens = 1, .completa = false});
    auto* g = Gerador(false);
    struct Escrita {
        int id;
        const char* linha;
        bool recusada;
        const char* em562; // what each note holds after the write
        const char* em563;
    };
    const Escrita escritas[] = {
        {562, "A", false, "A\n", nullptr}, {563, "B", true, "A\n", nullptr}, {563, "C", false, "A\n", "C\n"},
        {562, "D", true, "A\n", "C\n"},    {562, "E", false, "E\n", "C\n"},
    };
    auto texto = [this](int id) {
        return Value("SELECT ARQUIVO_TX2 FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :I", {{"I", id}});
    };
    for (const Escrita& e : escritas) {
        SCOPED_TRACE(e.linha);
        if (e.recusada) {
            ASSERT_EQ(sqlite3_exec(RawEngine(Db()),
                                   "CREATE TRIGGER RECUSA_TX2 BEFORE UPDATE ON \"DURNA_NFE.NOTA_FISCAL\""
                                   " BEGIN SELECT RAISE(ABORT, 'ORA-20001: recusada'); END",
                                   nullptr, nullptr, nullptr),
                      SQLITE_OK);
        }
        rtl::TStringList lista{e.linha};
        TNFe nota;
        nota.id_nota = e.id;
        nota.NFe = &lista;
        EXPECT_NO_THROW(g->gravarTX2NFe(nota));
        if (e.recusada) {
            ASSERT_EQ(sqlite3_exec(RawEngine(Db()), "DROP TRIGGER RECUSA_TX2", nullptr, nullptr, nullptr),
                      SQLITE_OK);
        }
        for (const auto& [id, esperado] : {std::pair{562, e.em562}, std::pair{563, e.em563}}) {
            if (esperado)
                EXPECT_EQ(texto(id).AsString(), esperado) << id;
            else
                EXPECT_TRUE(texto(id).IsNull()) << id;
        }
    }
}

} // namespace
