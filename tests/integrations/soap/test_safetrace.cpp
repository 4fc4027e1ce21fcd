// The traceability export of a manifest: the record tree and its XML, the rows stored, the hand-over to
// the library stand-in, the manifest's situation and the failure notice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "integrations/soap/U_IntegracaoSafeTrace.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "tests/integrations/soap/MonitoramentoFixture.h"

namespace {

class SafeTrace : public MonitoramentoFixture {
protected:
    std::string registro;

    void SetUp() override {
        // Must come first: the updates below change rows that the base inserts, and Dir() is
        // needed for the record file.
        MonitoramentoFixture::SetUp();
        registro = Dir() + "/safetrace.txt";
        setenv("NOTAS_SAFETRACE_RECORD", registro.c_str(), 1);
        unsetenv("NOTAS_SAFETRACE_REPLY");
        // The library's path is a string literal defined by the build, joined here to the
        // neighbouring literals. The role password is given again because these settings take the
        // place of the current ones.
        DataModule_Library->ArquivoConfiguracao = HostDbFixture::WriteSettings(
            "notas.ini", "[Database]\nRolePassword=" + std::string(kRolePassword) +
                             "\n[SafeTrace]\nLibrary=" NOTAS_SAFETRACE_LIBRARY "\n");
        // The blanks around user and password are deliberate input: the library is expected to
        // receive "frigo" and "segredo" without them.
        Exec("UPDATE DURNA_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 1, URL_SAFE_TRACE = "
             "'https://safetrace.invalid/ws', "
             "USUARIO_SAFE_TRACE = ' frigo ', SENHA_SAFE_TRACE = ' segredo ', DESTINATARIO_SAFE_TRACE = "
             "'qualidade@exemplo.com'");
        Exec("UPDATE DURNA_FIS.EMPRESA SET SIF = '1234'");
        Exec("UPDATE DURNA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 1");
        // Has 14 digits, one more than an EAN-13. The box is expected to carry the first 13,
        // 7891234567895.
        Exec("UPDATE DURNA_VEN.PRODUTO SET CODIGO_BARRA = '78912345678951'");
        // Order 101: one box of a lot whose production table 500 was deboned from slaughtered quarters.
        Exec("INSERT INTO DURNA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
             "SEQUENCIAL_PRODUTO) "
             "VALUES (1, 101, 61)");
        Exec("INSERT INTO DURNA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, PESO) "
             "VALUES (11, 1, 1234.5)");
        Exec("INSERT INTO DURNA_PCP.FAMILIA (ID_FAMILIA, DESCRICAO) VALUES (3, 'Dianteiro')");
        Exec("INSERT INTO DURNA_PCP.TABELA_PCP (ID_TABELA_PCP, ID_FAMILIA) VALUES (500, 3)");
        Exec("INSERT INTO DURNA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP) VALUES (50, 500)");
        // Lot 700 is the finished box: it hangs on item lot 11 on the sales side and on production
        // item 50 on the other. Its production time becomes the box's deboning date, its slaughter
        // date the lot's.
        Exec("INSERT INTO DURNA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, ID_ITEM_TABELA_PCP, "
             "NUMERO_CAIXA, DATA_PRODUCAO, DATA_ABATE, CODIGO_SIF, ID_PALLET_EXPEDICAO) VALUES (700, 11, 50, "
             "'CX-0001', TO_DATE('2026-03-01 08:15:00', 'YYYY-MM-DD HH24:MI:SS'), TO_DATE('2026-02-27', "
             "'YYYY-MM-DD'), '1234', 'PAL9')");
        // Production order 80 is the bridge from the finished box to its raw material: it belongs
        // to table 500, and the weighing below ties it to lot 701.
        Exec("INSERT INTO DURNA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP) VALUES (80, 500)");
        Exec("INSERT INTO DURNA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, CODIGO_SIF) VALUES (701, '1234')");
        Exec("INSERT INTO DURNA_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, ID_LOTE_ENTRADA, "
             "ID_REGISTRO_ABATE, DATA_MOVIMENTO) VALUES (90, 80, 701, 1, TO_DATE('2026-02-28 10:00:00', "
             "'YYYY-MM-DD HH24:MI:SS'))");
        // BANDA picks the half of the carcass and with it the weight: 1 takes PESO1, here 130.25,
        // and 2 takes PESO2.
        Exec("INSERT INTO DURNA_PCP.QUARTEIO (ID_QUARTEIO, ID_LOTE_ENTRADA, ID_REGISTRO_ABATE, BANDA) "
             "VALUES (1, 701, 1, 1)");
        Exec("INSERT INTO DURNA_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES (2, "
             "'Mediano')");
        Exec("INSERT INTO DURNA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_LOTE_ABATE, CODIGO_EMPRESA, "
             "SEQUENCIA_ABATE, SEXO, NUMERO_DENTES, ID_QUALIDADE_CARCACA) VALUES (1, 40, 1, 17, 'M', 4, 2)");
        Exec("INSERT INTO DURNA_PEC.CARCACA_PESAGEM (ID_REGISTRO_ABATE, PESO1, PESO2) VALUES (1, 130.25, "
             "128)");
        Exec("INSERT INTO DURNA_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA, SEQUENCIA, ID_ORDEM_COMPRA_GADO) VALUES "
             "(40, TO_DATE('2026-02-27 05:00:00', 'YYYY-MM-DD HH24:MI:SS'), 3, 60)");
        // From here the chain forks: the property and the producer's note hang on purchase order
        // 60, while the transit document and the species hang on receipt 61 of that order.
        Exec("INSERT INTO DURNA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, ID_ENTIDADE_PROPRIETARIO, "
             "ID_PROPRIEDADE_RURAL) VALUES (60, 501, 70)");
        // The CNPJ is stored with punctuation and exported as the plain number 33444555000166.
        Exec("INSERT INTO DURNA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, CNPJ_PROPRIEDADE, "
             "CEP, "
             "NIRF, NUMERO_CAR) VALUES (70, 'Fazenda Boa Vista', '33.444.555/0001-66', '85800000', 'N1', "
             "'CAR1')");
        Exec("INSERT INTO DURNA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO) VALUES (61, "
             "60)");
        Exec("INSERT INTO DURNA_PEC.GTA (ID_GTA, ID_RECEBIMENTO_GADO, NUMERO_GTA) VALUES (1, 61, 'GTA-77')");
        Exec("INSERT INTO DURNA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, "
             "NUMERO_NOTA_FISCAL_PRODUTOR) VALUES (1, 60, 321)");
        Exec("INSERT INTO DURNA_PEC.GRUPO_ESPECIE (ID_GRUPO_ESPECIE, DESCRICAO) VALUES (1, 'BOVINO')");
        // The exported protein type is the description of the group, "BOVINO", not that of the
        // species, "Boi".
        Exec("INSERT INTO DURNA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, ID_GRUPO_ESPECIE) VALUES (5, "
             "'Boi', 1)");
        Exec("INSERT INTO DURNA_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, ID_RECEBIMENTO_GADO, "
             "ID_ESPECIE_GADO) VALUES (1, 61, 5)");
    }
    void TearDown() override {
        // Environment variables belong to the process, so without this a set answer would reach
        // the tests that run afterwards.
        unsetenv("NOTAS_SAFETRACE_RECORD");
        unsetenv("NOTAS_SAFETRACE_REPLY");
        MonitoramentoFixture::TearDown();
    }
    // Returns an empty text when the file does not exist, which is how a test sees that the
    // library was not called. Binary mode keeps the line ends as written.
    std::string Registro() {
        std::ifstream in(registro, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // A second weighed lot, received from unit 7 whose database is behind the link ORIGEM, with a quarter
    // of slaughter record 2; the origin's database holds slaughter record `registro` with its carcass,
    // slaughter lot, purchase order and property.
    std::unique_ptr<db::driver::Connection> UnidadeDeOrigem(int registro) {
        // The parameter `registro` hides the member of the same name in this method. Statements
        // sent through Exec go to the local database, those through `origem` to the linked one.
        // The caller owns the returned connection and can use it to change the origin's rows
        // later.
        auto origem = AddLinkedDatabase("ORIGEM");
        Exec("INSERT INTO DURNA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, CODIGO_SIF) VALUES (702, '1234')");
        // Reuses production order 80, so lot 702 becomes a second raw lot of the same box. It
        // names slaughter record 2, which has no row in the local database.
        Exec("INSERT INTO DURNA_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, ID_LOTE_ENTRADA, "
             "ID_REGISTRO_ABATE, DATA_MOVIMENTO) VALUES (91, 80, 702, 2, TO_DATE('2026-02-28', "
             "'YYYY-MM-DD'))");
        Exec("INSERT INTO DURNA_PCP.QUARTEIO (ID_QUARTEIO, ID_LOTE_ENTRADA, ID_REGISTRO_ABATE, BANDA) "
             "VALUES (2, 702, 2, 2)");
        // The way to the link: lot 702 was received from company 7, and the unit of company 7
        // names the link ORIGEM.
        Exec("INSERT INTO DURNA.UNIDADE (ID_UNIDADE, CODIGO_EMPRESA, DBLINK) VALUES (1, 7, 'ORIGEM')");
        Exec("INSERT INTO DURNA_VEN.CONSISTENCIA_ITEM_RECEPCAO (ID_CONSISTENCIA_ITEM_RECEPCAO, "
             "CODIGO_EMPRESA_ORIGEM, ID_LOTE_ENTRADA) VALUES (1, 7, 702)");
        const std::string id = std::to_string(registro);
        // A braced list in a loop needs one element type, hence the explicit std::string around
        // the plain literals; those joined with `id` already are strings. The rows form the same
        // chain as the local one, from the slaughter record over lot 41 and purchase order 62 to
        // property 72.
        for (const std::string& sql :
             {std::string(
                  "INSERT INTO DURNA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, SIF, UF, CIDADE) "
                  "VALUES (7, 'Abatedouro Origem', '44555666000177', '777', 'MS', 'Dourados')"),
              std::string("INSERT INTO DURNA_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES "
                          "(2, 'Magro')"),
              "INSERT INTO DURNA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ID_LOTE_ABATE, CODIGO_EMPRESA, "
              "SEQUENCIA_ABATE, SEXO, NUMERO_DENTES, ID_QUALIDADE_CARCACA) VALUES (" +
                  id + ", 41, 7, 88, 'F', 2, 2)",
              "INSERT INTO DURNA_PEC.CARCACA_PESAGEM (ID_REGISTRO_ABATE, PESO1, PESO2) VALUES (" + id +
                  ", 101, 99.5)",
              std::string("INSERT INTO DURNA_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA, SEQUENCIA, "
                          "ID_ORDEM_COMPRA_GADO) VALUES (41, TO_DATE('2026-02-26', 'YYYY-MM-DD'), 9, 62)"),
              std::string("INSERT INTO DURNA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, "
                          "ID_ENTIDADE_PROPRIETARIO, ID_PROPRIEDADE_RURAL) VALUES (62, 1, 72)"),
              std::string("INSERT INTO DURNA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, "
                          "CNPJ_PROPRIEDADE) VALUES (72, 'Sitio Remoto', '55666777000188')")})
            origem->Execute(sql);
        return origem;
    }
    std::string Situacao() {
        return Texto("SELECT SITUACAO FROM DURNA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 900");
    }
    // The export's error text, empty when it passed.
    std::string Exportar() {
        std::string texto;
        try {
            EnviarXMLSafeTrace(texto, true, 1, kRomaneio);
        } catch (const rtl::Exception& e) {
            return e.Message;
        }
        return "";
    }
};

TEST_F(SafeTrace, OrderRecordTreeAndItsXml) {
    // The second argument narrows the manifest to a single order, so the tree has one element
    // although manifest 900 has three orders.
    auto r = CriarRomaneioSafeTrace(kRomaneio, 101);
    ASSERT_EQ(r->pedidos.size(), 1u);
    const safetrace::pedido& p = *r->pedidos[0];
    // One box per lot and outgoing invoice of the order.
    ASSERT_EQ(p.caixas.size(), 2u);
    EXPECT_EQ(p.caixas[0]->numeroNota, "1001");
    EXPECT_EQ(p.caixas[1]->numeroNota, "1002");
    const safetrace::caixa& c = *p.caixas[0];
    EXPECT_EQ(c.codigoProduto, 7891234567895);
    // Weights are texts with three decimals, a point for the fraction and a comma between
    // thousands: 1234.5 becomes "1,234.500".
    EXPECT_EQ(c.pesoLiquidoProduto, "1,234.500");
    // Stored times are labelled UTC without being shifted, and a date at midnight is written
    // without its time, as in the next expectation.
    EXPECT_EQ(c.dataDesossa, "2026-03-01 08:15:00 UTC");
    EXPECT_EQ(c.loteDesossa->inter, "2026-02-27 UTC");
    // CNPJ and EAN codes are held as numbers that exceed 32 bits, so these fields need a 64-bit
    // type.
    EXPECT_EQ(c.cnpjDestino, 22333444000155);
    ASSERT_EQ(p.entradas.size(), 1u);
    const safetrace::entrada& e = *p.entradas[0];
    // In an entry this field carries the production table, 500, and not the sales order 101.
    EXPECT_EQ(e.numeroPedido, "500");
    // The quarter has BANDA 1, so the weight is PESO1 of the carcass.
    EXPECT_EQ(e.pesoCarcacaQuente, "130.250");
    EXPECT_EQ(e.cnpjPropriedade, 33444555000166);
    EXPECT_EQ(e.GTA, "GTA-77");
    EXPECT_EQ(e.nfPropriedade, "321");
    EXPECT_EQ(e.nomeQuarto, "Dianteiro");
    EXPECT_EQ(p.tipoProteina, "BOVINO");
    const std::string xml = safetrace::GerarXML(p);
    // Searching backwards from position 0 can match at the very start alone, so this checks that
    // the text begins with the declaration and the root element.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\"?>\n<pedido><tipoProteina>BOVINO</tipoProteina>", 0), 0u)
        << xml;
    EXPECT_EQ(xml.find("Envelope"), std::string::npos);
    // A whole manifest gets the outer element pedidos, while a single order is its own root.
    EXPECT_EQ(safetrace::GerarXML(*r).rfind("<?xml version=\"1.0\"?>\n<pedidos><pedido>", 0), 0u);
    // An order without boxes.
    auto vazio = CriarRomaneioSafeTrace(kRomaneio, 103);
    ASSERT_EQ(vazio->pedidos.size(), 1u);
    // Order 103 has a note but no item lots. Missing values and empty lists still appear as
    // self-closed elements instead of being left out.
    EXPECT_NE(safetrace::GerarXML(*vazio->pedidos[0]).find("<tipoProteina/><numeroPedido>103</numeroPedido>"),
              std::string::npos);
    EXPECT_NE(safetrace::GerarXML(*vazio->pedidos[0]).find("<entradas/><caixas/></pedido>"),
              std::string::npos);
}

// Shows the fallback for a lot without a slaughter date of its own: the production order supplies
// it.
TEST_F(SafeTrace, WithoutSlaughterRecordsLotDatesComeFromProduction) {
    Exec("DELETE FROM DURNA_PEC.REGISTRO_ABATE");
    // Besides losing its date, lot 700 is tied directly to production order 80, the link through
    // which the fallback finds its values.
    Exec("UPDATE DURNA_PCP.LOTE_ENTRADA SET DATA_ABATE = NULL, ID_ORDEM_PRODUCAO = 80 WHERE ID_LOTE_ENTRADA "
         "= 700");
    // The order's SIF 999 differs from the lot's 1234, so the result shows which of the two was
    // taken.
    Exec("UPDATE DURNA_PCP.ORDEM_PRODUCAO SET DATA_ABATE = TO_DATE('2026-02-20', 'YYYY-MM-DD'), SIF = '999'");
    auto r = CriarRomaneioSafeTrace(kRomaneio, 101);
    EXPECT_EQ(r->pedidos[0]->caixas[0]->loteDesossa->inter, "2026-02-20 UTC");
    EXPECT_EQ(r->pedidos[0]->caixas[0]->sifFrigorifico, "999");
}

// An accepted export sets the manifest to 'E' and leaves one stored row per order: 3 for orders
// 101 to 103, although they have four notes.
TEST_F(SafeTrace, AcceptedExportStoresEachOrderAndHandsItToTheLibrary) {
    EXPECT_EQ(Exportar(), "");
    EXPECT_EQ(Situacao(), "E");
    EXPECT_EQ(Texto("SELECT COUNT(1) FROM DURNA_VEN.SAFETRACE_PEDIDO"), "3");
    const std::string r = Registro();
    // Checks what actually reached the library, including the trimmed user and password.
    EXPECT_NE(r.find("url=https://safetrace.invalid/ws\nusuario=frigo\nsenha=segredo\n"), std::string::npos)
        << r;
    // GerarXML ends the declaration with a bare line feed, but the library receives a carriage
    // return and line feed.
    EXPECT_NE(r.find("xml=<?xml version=\"1.0\"?>\r\n<pedido>"), std::string::npos);
    // The manifest row holds every order's record.
    const std::string manifesto = Texto("SELECT XML_REMESSA FROM DURNA_VEN.SAFETRACE");
    for (const char* pedido : {"101", "102", "103"})
        EXPECT_NE(manifesto.find(std::string("<numeroPedido>") + pedido + "</numeroPedido>"),
                  std::string::npos)
            << pedido;
    // No notice is queued when the export passes.
    EXPECT_EQ(Texto("SELECT COUNT(1) FROM DURNA.NOTIFICACAO"), "0");
    // The read-back's own connection is released with its order.
    EXPECT_EQ(db::Session->FindDatabase("SafeTrace"), nullptr);
}

TEST_F(SafeTrace, FailureInAnyCaseSetsPendingAndQueuesTheNotice) {
    // The answer has "falha" in lower case and in the middle of the text, and must still be taken
    // as a failure.
    setenv("NOTAS_SAFETRACE_REPLY", "Estrutura com falha: caixa", 1);
    // The error shown to the user ends with the order that failed; 101 is the first one sent. The
    // queued notice below names the manifest and the answer, but not the order.
    EXPECT_EQ(Exportar(), "Falha no envio do XML. Erro: Estrutura com falha: caixa Pedido: 101");
    EXPECT_EQ(Situacao(), "P");
    EXPECT_EQ(
        Texto("SELECT ASSUNTO || '|' || MENSAGEM || '|' || DESTINATARIO FROM DURNA.NOTIFICACAO"),
        "Falha envio/estrutura Integração Safe Trace|Falha ao enviar o XML de Integração Safe Trace para o "
        "romanenio 900.Estrutura com falha: caixa|qualidade@exemplo.com");
    // The later orders are not tried.
    EXPECT_EQ(Texto("SELECT COUNT(1) FROM DURNA_VEN.SAFETRACE_PEDIDO"), "1");
}

TEST_F(SafeTrace, NothingAnsweredIsPendingNotAccepted) {
    setenv("NOTAS_SAFETRACE_REPLY", "-", 1);
    // No error is raised here, yet the manifest stays 'P'. An empty error text is therefore no
    // proof of acceptance; the situation has to be read as well.
    EXPECT_EQ(Exportar(), "");
    EXPECT_EQ(Situacao(), "P");
}

TEST_F(SafeTrace, SettingsAndLibraryFailures) {
    // A row holds the assignment that spoils one setting and the text the export must then give.
    // The last row switches the integration off, which ends the export quietly, without an error.
    struct Caso {
        const char* ajuste;
        const char* mensagem;
    } casos[] = {
        {"URL_SAFE_TRACE = NULL", "URL do webservice não está parametrizado!"},
        {"USUARIO_SAFE_TRACE = NULL", "O Usuário do webservice não está parametrizado!"},
        {"SENHA_SAFE_TRACE = NULL", "A Senha do webservice não está parametrizado!"},
        {"DESTINATARIO_SAFE_TRACE = NULL", "O email do destinatário de Notificação em caso de falha de "
                                           "envio/estrutura não está parametrizado!"},
        {"INTEGRA_SAFE_TRACE = 0", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ajuste);
        // The change is made inside a transaction and rolled back at the end of the round, so a
        // case starts from complete settings and misses just its own.
        Db().StartTransaction();
        Exec(std::string("UPDATE DURNA_VEN.PARAMETROS SET ") + c.ajuste);
        EXPECT_EQ(Exportar(), c.mensagem);
        // The settings are checked before anything is stored, so no export row exists even within
        // the open transaction.
        EXPECT_EQ(Texto("SELECT COUNT(1) FROM DURNA_VEN.SAFETRACE"), "0");
        Db().Rollback();
    }
    // The record file is still missing after the whole loop: none of these cases got as far as the
    // library.
    EXPECT_EQ(Registro(), "");
    // Now the settings in the database are complete and the library's path leads nowhere. This
    // failure comes later than those above, after the manifest's row is stored, so it leaves the
    // situation 'P' and one notice.
    DataModule_Library->ArquivoConfiguracao =
        HostDbFixture::WriteSettings("notas.ini", "[Database]\nRolePassword=" + std::string(kRolePassword) +
                                                      "\n[SafeTrace]\nLibrary=" + Dir() + "/ausente.so\n");
    EXPECT_EQ(Exportar(), "Falha no envio do XML. Erro: DLLSafeTrace não localizada na raiz da aplicação! "
                          "Por favor verifique.");
    EXPECT_EQ(Situacao(), "P");
    EXPECT_EQ(Texto("SELECT COUNT(1) FROM DURNA.NOTIFICACAO"), "1");
}

TEST_F(SafeTrace, BadCodesNameTheirItemAndLinksAreChecked) {
    // The X makes the code unreadable as a number. The message names the product and quotes the
    // value, so the user can find the record to correct.
    Exec("UPDATE DURNA_VEN.PRODUTO SET CODIGO_BARRA = '78912X'");
    EXPECT_EQ(Exportar(),
              "Falha no envio do XML. Erro: Erro na geração dos dados de Integração Safe Trace: O "
              "código EAN do produto Picanha resfriada não é um número inteiro: '78912X'");
    // A valid code again, since otherwise the export would stop at the product and not reach the
    // link.
    Exec("UPDATE DURNA_VEN.PRODUTO SET CODIGO_BARRA = '7891234567895'");
    // A link's name is part of the SQL text and cannot be bound as a parameter, so it has to have
    // the form of a plain name before it is put into a statement. This one has a bracket and
    // blanks and is refused.
    Exec("INSERT INTO DURNA.UNIDADE (ID_UNIDADE, CODIGO_EMPRESA, DBLINK) VALUES (1, 7, 'X) UNION SELECT')");
    // Ties raw lot 701 to company 7, which makes the export look up that company's unit and its
    // link.
    Exec("INSERT INTO DURNA_VEN.CONSISTENCIA_ITEM_RECEPCAO (ID_CONSISTENCIA_ITEM_RECEPCAO, "
         "CODIGO_EMPRESA_ORIGEM, "
         "ID_LOTE_ENTRADA) VALUES (1, 7, 701)");
    EXPECT_NE(Exportar().find("Ligação de banco de dados inválida"), std::string::npos);
    // A well-formed name the database has no link of.
    Exec("UPDATE DURNA.UNIDADE SET DBLINK = 'OUTRA'");
    // A name of valid form passes the first check and fails the second, which reports it by name.
    EXPECT_NE(Exportar().find("Ligação de banco de dados desconhecida na unidade de origem: OUTRA"),
              std::string::npos);
}

TEST_F(SafeTrace, EntriesOfAUnitWithALinkAreReadThroughIt) {
    // With record 2 at the origin, the id matches the one that the local quarter of lot 702 refers
    // to.
    auto origem = UnidadeDeOrigem(2);
    auto r = CriarRomaneioSafeTrace(kRomaneio, 101);
    const auto& entradas = r->pedidos[0]->entradas;
    ASSERT_EQ(entradas.size(), 2u);
    // Index 0 is the local entry and index 1 the one read through the link. The quarter has BANDA
    // 2, so its weight is PESO2 of the remote carcass, 99.5.
    EXPECT_EQ(entradas[1]->sequencialAbateLote, "88");
    EXPECT_EQ(entradas[1]->pesoCarcacaQuente, "99.500");
    // The slaughterhouse is company 7 as the origin's database describes it, not the local company
    // 1.
    EXPECT_EQ(entradas[1]->cnpjFrigorifico, 44555666000177);
    EXPECT_EQ(entradas[1]->nomePropriedade, "Sitio Remoto");
}

// Holding another slaughter record but not the received lot's, the unit is not the lot's origin: its link
// stays unused, so its record joins no local quarter. Once it holds the lot's record, the link is read.
TEST_F(SafeTrace, AUnitsLinkIsReadOnlyWhenItHoldsTheLotsSlaughterRecords) {
    // The origin holds record 1 here, an id that also exists locally, while lot 702 asks for
    // record 2.
    auto origem = UnidadeDeOrigem(1);
    auto r = CriarRomaneioSafeTrace(kRomaneio, 101);
    std::vector<std::string> abates;
    for (const auto& e : r->pedidos[0]->entradas)
        abates.push_back(e->sequencialAbateLote);
    // The 17 is the local slaughter sequence. A second entry or an 88 would mean that the remote
    // record 1 had been joined to a quarter by its id.
    EXPECT_EQ(abates, std::vector<std::string>{"17"});
    // Record and carcass share the id, so both have to move to 2 to stay joined.
    origem->Execute("UPDATE DURNA_PEC.REGISTRO_ABATE SET ID_REGISTRO_ABATE = 2");
    origem->Execute("UPDATE DURNA_PEC.CARCACA_PESAGEM SET ID_REGISTRO_ABATE = 2");
    // The tree is built anew and now has the local entry and the remote one, so the decision about
    // the link is taken again on a later run.
    EXPECT_EQ(CriarRomaneioSafeTrace(kRomaneio, 101)->pedidos[0]->entradas.size(), 2u);
}

} // namespace
