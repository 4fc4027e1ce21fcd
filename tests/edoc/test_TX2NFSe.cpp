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
        {"BIRIGUI", 0, "rps_birigui_parcelas.tx2"},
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
    Cidade("BIRIGUI");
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
        Cidade("BIRIGUI");
        EXPECT_NE(Gera(primeira).find("INSCRICAOMUNICIPALEMISSOR" + esperado), std::string::npos) << ambiente;
    }
}

// The layout is the "BIRIGUI" one only for a city that equals it exactly.
TEST_F(TX2NFSeTest, BiriguiLayoutByExactEquality) {
    const struct {
        const char* cidade;
        bool birigui;
    } casos[] = {{"BIRIGUI", true}, {"Birigui", false}, {" BIRIGUI", false}, {"Araçatuba", false}};
    for (const auto& c : casos)
        EXPECT_EQ(layoutBirigui(c.cidade), c.birigui) << c.cidade;
}

// Dates in the short date format and numbers with the regional decimal comma; PIS and COFINS on the
// lines' base, CSLL, IR and INSS on the lines' totals, each line rounded to the cent.
TEST_F(TX2NFSeTest, ValuesAsThePlatformWritesThemAndRetentionsOnTheirBase) {
    Db().Execute("UPDATE DURNA_MAT.ITEM_NOTA_SERVICO SET BASE_CALCULO = 100");
    const std::string tx2 = Gera(primeira);
    for (const char* linha : {"\nDATAEMISSAO=10/03/2026\n", "\nVALORPIS=1,3\n", "\nVALORCOFINS=6\n",
                              "\nVALORCSLL=8,81\n", "\nVALORIR=13,21\n", "\nALIQUOTAISS=2\n"})
        EXPECT_NE(tx2.find(linha), std::string::npos) << linha << tx2;
}

// The company's city is the one its postcode names; the billing address is the client's, else its address;
// the service line's activity is the exit note's.
TEST_F(TX2NFSeTest, CityByPostcodeBillingAddressAndActivity) {
    Db().Execute("UPDATE DURNA_FIS.EMPRESA SET CEP = '16200000' WHERE CODIGO_EMPRESA = 1");
    Db().Execute("INSERT INTO DURNA_FIN.CIDADE (ID_CIDADE, NOME, UF, CODIGO_MUNICIPIO_IBGE)"
                 " VALUES (901, 'Birigui', 'SP', 3506508)");
    Db().Execute("INSERT INTO DURNA_FIN.CEP (CEP, ID_CIDADE) VALUES ('16200000', 901)");
    Db().Execute("DELETE FROM DURNA_FIN.CLIENTE WHERE ID_ENTIDADE ="
                 " (SELECT ID_ENTIDADE_DEST FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :I)",
                 {{"I", primeira}});
    Db().Execute("INSERT INTO DURNA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE, ENDERECO,"
                 " ENDERECO_COBRANCA) SELECT 9901, 'Cliente', ID_ENTIDADE_DEST, 'Rua do Cliente, 1',"
                 " 'Caixa Postal 77' FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :I",
                 {{"I", primeira}});
    Db().Execute(
        "UPDATE DURNA_MAT.NOTA_SAIDA SET CODIGO_ATIVIDADE_SERVICO = '0802' WHERE ID_NOTA_FISCAL = :I",
        {{"I", primeira}});
    const std::string padrao = Gera(primeira);
    EXPECT_NE(padrao.find("\nCODIGOCIDADEPRESTACAO=3506508\n"), std::string::npos) << padrao;
    EXPECT_NE(padrao.find("|EndCobranca=Caixa Postal 77|"), std::string::npos) << padrao;
    Db().Execute("UPDATE DURNA_FIN.CLIENTE SET ENDERECO_COBRANCA = NULL WHERE CODIGO_CLIENTE = 9901");
    Cidade("BIRIGUI");
    const std::string birigui = Gera(primeira);
    EXPECT_NE(birigui.find("|EndCobranca=Rua do Cliente, 1\n"), std::string::npos) << birigui;
    EXPECT_NE(birigui.find("INCLUIRSERVICO\nQUANTIDADE=2\nDESCRICAO=Manutenção preventiva de balanças\n"
                           "CODATIVIDADE=0802\n"),
              std::string::npos)
        << birigui;
}

struct CasoImpressoraNFSe {
    bool preferencia;
    int utiliza;
    const char* impressora;
    bool linha;
};

// The printer line before "SALVARRPS", unless the user has no preference row, prints without the manager
// (0), or prints through it (1) with the first printer of the company's list chosen.
TEST_F(TX2NFSeTest, PrinterLineByPreference) {
    Db().Execute("INSERT INTO DURNA_RH.FUNCIONARIO (ID_FUNCIONARIO, USERNAME, ID_ENTIDADE)"
                 " SELECT 1, USER, 900 FROM DUAL");
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET IMPRESSORAS_EDOC = ' Laser Padrao ; Laser Fiscal;'"
                 " WHERE CODIGO_EMPRESA = 1");
    auto* parametros = rtl::NewOwned<db::TQuery>(dono.get());
    parametros->SetDatabaseName("Data_Base");
    parametros->SQL().SetText("SELECT * FROM DURNA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1");
    parametros->Open();
    gerador->TX2->Q_Parametros = parametros;
    const CasoImpressoraNFSe casos[] = {
        {false, 0, "", false},     {true, 0, "Laser Fiscal", false}, {true, 1, "Laser Padrao", false},
        {true, 1, "Outra", false}, {true, 1, "Laser Fiscal", true},  {true, 2, "Laser Padrao", true},
    };
    for (const CasoImpressoraNFSe& c : casos) {
        SCOPED_TRACE(std::to_string(c.utiliza) + " " + c.impressora);
        Db().Execute("DELETE FROM DURNA.USUARIO_PREFERENCIAS");
        if (c.preferencia)
            Db().Execute("INSERT INTO DURNA.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, ID_ENTIDADE,"
                         " UTILIZA_IMPRESSAO_EDOC, IMPRESSORA) VALUES (1, 900, :U, :P)",
                         {{"U", c.utiliza}, {"P", std::string(c.impressora)}});
        const std::string tx2 = Gera(primeira);
        EXPECT_EQ(tx2.find("IMPRESSORA=") != std::string::npos, c.linha);
        if (c.linha) {
            EXPECT_NE(tx2.find(std::string("\nIMPRESSORA=") + c.impressora + "\n"), std::string::npos);
            EXPECT_LT(tx2.find("IMPRESSORA="), tx2.find("SALVARRPS"));
        }
    }
}

} // namespace
