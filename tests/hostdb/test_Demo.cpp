// The demonstration data: consistent, repeatable, any size.
#include <gtest/gtest.h>

#include "hostdb/Demo.h"
#include "hostdb/DemoCancelamento.h"
#include "hostdb/DemoNotas.h"
#include "tests/support/HostDbFixture.h"

namespace {

// Fills empty host databases with generated demo data and checks the outcome through SQL:
// references that resolve, valid tax numbers, rights per user, repeatability by size and seed, and
// id sequences that stay ahead of the stored rows. The fill has to go into an empty database,
// since FillDemo throws on one that already holds a company. Tests that need a second database
// open another file in Dir() or add a linked one. Dump turns tables into text so that two
// databases can be compared in one step, while Count reduces a query on Db() to one number. The
// CNPJ test at the end uses no database.
class Demo : public HostDbFixture {
protected:
    // Every demo table, in a fixed order, as text.
    std::vector<std::string> Dump(db::driver::Connection& conn) {
        std::vector<std::string> all;
        // A table takes part in the comparison only if it is listed here. The ORDER BY clauses
        // keep the text independent of the order in which rows are stored; CONFIG_DURNA goes
        // without one because the demo gives it a single row. Rows are appended table after table
        // with no mark of where they came from.
        for (const char* sql :
             {"SELECT * FROM DURNA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA",
              "SELECT * FROM DURNA.USUARIO ORDER BY USUARIO",
              "SELECT * FROM DURNA.USUARIO_EMPRESA ORDER BY USUARIO, CODIGO_EMPRESA",
              "SELECT * FROM DURNA.USUARIO_PERMISSAO ORDER BY USUARIO, FORM, ACAO",
              "SELECT * FROM DURNA_FIS.FILIAL ORDER BY 1, 2", "SELECT * FROM DURNA_VEN.ENTIDADE ORDER BY 1",
              "SELECT * FROM DURNA.CONFIG_DURNA", "SELECT * FROM DURNA_MAT.INTEGRACAO_RECURSO ORDER BY 1"})
            for (const std::string& row : Rows(conn, sql))
                all.push_back(row);
        return all;
    }
    int64_t Count(const std::string& sql) { return Value(sql).AsInteger(); }
};

TEST_F(Demo, DataIsConsistent) {
    // The expected numbers below belong to this size: at scale 2 the fill makes 6 companies and 14
    // users. Another scale means changing them, including the 6 expected from the distinct tax
    // numbers and from EMPRESAS_PERMITIDAS.
    hostdb::FillDemo(Db(), hostdb::DemoSize::Scaled(2));

    EXPECT_EQ(Count("SELECT COUNT(*) FROM DURNA_FIS.EMPRESA"), 6);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DURNA.USUARIO"), 2 + 12);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DURNA.CONFIG_DURNA"), 1);
    // Nothing points at a company, user, entity or country that does not exist.
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM DURNA.USUARIO_EMPRESA UE WHERE NOT EXISTS (SELECT 1 FROM"
              " DURNA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = UE.CODIGO_EMPRESA) OR NOT EXISTS (SELECT 1 FROM"
              " DURNA.USUARIO U WHERE U.USUARIO = UE.USUARIO)"),
        0);
    // The tax number is held twice, as CGC in the company and as CPF_CNPJ in its entity, and both
    // copies must agree. With NOT EXISTS a null ID_ENTIDADE or ID_PAIS counts as a violation as
    // well, because null equals nothing.
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM DURNA_FIS.EMPRESA E WHERE NOT EXISTS (SELECT 1 FROM DURNA_VEN.ENTIDADE N"
              " WHERE N.ID_ENTIDADE = E.ID_ENTIDADE AND N.CPF_CNPJ = E.CGC) OR NOT EXISTS (SELECT 1 FROM"
              " DURNA_FIS.PAIS P WHERE P.ID_PAIS = E.ID_PAIS)"),
        0);
    // Only the branch end of the link is looked at here. The head office end, CODIGO_EMPRESA, is
    // covered by the joined count further down, which loses a row when that company is missing.
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM DURNA_FIS.FILIAL F WHERE NOT EXISTS (SELECT 1 FROM DURNA_FIS.EMPRESA E"
              " WHERE E.CODIGO_EMPRESA = F.CODIGO_EMPRESA_FILIAL)"),
        0);
    // Valid, distinct tax numbers; a branch shares the head office's root.
    for (const std::string& cnpj : Rows(Db(), "SELECT CGC FROM DURNA_FIS.EMPRESA"))
        EXPECT_TRUE(hostdb::IsValidCnpj(cnpj)) << cnpj;
    // COUNT(DISTINCT) skips nulls, so 6 out of 6 companies means that no number repeats and that
    // none is absent.
    EXPECT_EQ(Count("SELECT COUNT(DISTINCT CGC) FROM DURNA_FIS.EMPRESA"), 6);
    // The root is the first ten characters of the formatted number: 11.222.333 in
    // 11.222.333/0001-81. One side counts the links whose two companies share it and the other
    // counts all links, so a single branch with a foreign root makes them differ.
    EXPECT_EQ(Rows(Db(),
                   "SELECT COUNT(*) FROM DURNA_FIS.FILIAL F JOIN DURNA_FIS.EMPRESA M ON M.CODIGO_EMPRESA ="
                   " F.CODIGO_EMPRESA JOIN DURNA_FIS.EMPRESA B ON B.CODIGO_EMPRESA = F.CODIGO_EMPRESA_FILIAL"
                   " WHERE SUBSTR(M.CGC, 1, 10) = SUBSTR(B.CGC, 1, 10)"),
              Rows(Db(), "SELECT COUNT(*) FROM DURNA_FIS.FILIAL"));

    // The host's default user may do everything everywhere; the others show every kind of right.
    auto notas = Connect("NOTAS");
    // Asked over the NOTAS connection and not over Db(), because the answer depends on the user of
    // the session.
    EXPECT_EQ(Value(*notas, "SELECT COUNT(*) FROM DURNA.EMPRESAS_PERMITIDAS").AsInteger(), 6);
    // These flags forbid, so 0 means allowed, and NVL lets a flag left null pass as allowed too.
    // Rows separates the columns of a row with tabs.
    EXPECT_EQ(Rows(*notas,
                   "SELECT NVL(DURNA.PKG_DURNA.get_NO_INSERT,0), NVL(DURNA.PKG_DURNA.get_NO_UPDATE,0),"
                   " NVL(DURNA.PKG_DURNA.get_NO_DELETE,0) FROM DUAL"),
              std::vector<std::string>{"0\t0\t0"});
    EXPECT_EQ(Value(*notas, "SELECT DURNA.PKG_DURNA.TEM_PERMISSAO('print', 'F_NotasEntrada') FROM DUAL")
                  .AsInteger(),
              1);
    // Each string holds the insert, update and delete flags in that order, with 1 for forbidden:
    // 001 may not delete, 010 may not update, 111 may do none of the three. The match is exact, so
    // a demo user with another mix, such as 100, needs its string added here.
    EXPECT_EQ(Rows(Db(), "SELECT DISTINCT NVL(NO_INSERT,0) || NVL(NO_UPDATE,0) || NVL(NO_DELETE,0) FROM"
                         " DURNA.USUARIO ORDER BY 1"),
              (std::vector<std::string>{"000", "001", "010", "111"}));
    // The demo must also offer the awkward users: at least one inactive, and at least one linked
    // to no company.
    EXPECT_GT(Count("SELECT COUNT(*) FROM DURNA.USUARIO WHERE ATIVO = 0"), 0);
    EXPECT_GT(
        Count("SELECT COUNT(*) FROM DURNA.USUARIO U WHERE NOT EXISTS (SELECT 1 FROM DURNA.USUARIO_EMPRESA UE"
              " WHERE UE.USUARIO = U.USUARIO)"),
        0);
}

TEST_F(Demo, SameSizeAndSeedGiveTheSameData) {
    hostdb::DemoSize size;
    size.companies = 5;
    size.users = 9;
    hostdb::FillDemo(Db(), size);

    // Only the path differs from the fixture's own options, so the two files are set up alike and
    // any difference in the dumps comes from the fill.
    hostdb::HostOptions o = Options();
    o.path = Dir() + "/segunda.db";
    auto second = hostdb::OpenHostDatabase(o);
    hostdb::FillDemo(*second, size);
    EXPECT_EQ(Dump(Db()), Dump(*second));

    hostdb::HostOptions p = Options();
    p.path = Dir() + "/terceira.db";
    auto third = hostdb::OpenHostDatabase(p);
    // Companies and users stay as they were and only the seed moves. Without this half, a
    // generator that ignored the seed would still pass the equality above.
    size.seed += 1;
    hostdb::FillDemo(*third, size);
    EXPECT_NE(Dump(Db()), Dump(*third));
}

// Notes added to a demo whose NF-e ids reach the fixed ids of its later rows (64000, 66001, ...) take ids
// past them, as the notes of a large demo do.
TEST_F(Demo, MoreNotesTakeNFeIdsPastTheFixedOnes) {
    hostdb::FillDemo(Db());
    // Taken before the notes are added, as the figure to compare with. It has no upper bound while
    // the later count stops at 99999, so the two agree only if the fresh demo holds no id of
    // 100000 or more.
    const int64_t fixas = Count("SELECT COUNT(*) FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL >= 60000");
    // With no rows in the fixed range the comparison below would be 0 against 0 and prove nothing.
    ASSERT_GT(fixas, 0);
    hostdb::AddDemoNotas(Db(), 200, 11);
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL BETWEEN 60000 AND 99999"),
        fixas);
    // At least one new note must have jumped over the range. Had all 200 fitted below 60000, the
    // unchanged count above would say nothing about the jump.
    EXPECT_GT(Count("SELECT COUNT(*) FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL >= 100000"), 0);
}

// A row the module numbers from a sequence never takes the id of a demo row: each sequence's next value is
// past every id of the table it numbers, on the demo and on its master database.
TEST_F(Demo, EverySequenceIsPastTheIdsOfItsTable) {
    // Ties a sequence to the table and column it numbers; the three texts are pasted into the SQL
    // as they stand.
    struct Numera {
        const char* sequencia;
        const char* tabela;
        const char* coluna;
    };
    // The list is kept by hand, so a new sequence is checked only once it has a line here. Names
    // are written out because they cannot be derived from each other:
    // DURNA_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON numbers RETORNO_ROTEIRIZADOR_INCONSIS through
    // ID_INCONSISTENCIA.
    constexpr Numera casos[] = {
        {"DURNA.SQ_NOTIFICACAO", "DURNA.NOTIFICACAO", "ID_NOTIFICACAO"},
        {"DURNA.SQ_NOTIFICACAO_ANEXO", "DURNA.NOTIFICACAO_ANEXO", "ID_NOTIFICACAO_ANEXO"},
        {"DURNA.SQ_USUARIO_PREFERENCIAS", "DURNA.USUARIO_PREFERENCIAS", "ID_USUARIO_PREFERENCIAS"},
        {"DURNA_FIN.SQ_BANCO_PRODUTO_FINANCEIRO", "DURNA_FIN.BANCO_PRODUTO_FINANCEIRO",
         "ID_BANCO_PRODUTO_FINANCEIRO"},
        {"DURNA_FIN.SQ_CONFIG_BOLETO", "DURNA_FIN.CONFIG_BOLETO", "SEQUENCIAL_CONFIG_BOLETO"},
        {"DURNA_FIN.SQ_CUSTO_TITULO_PAGAR", "DURNA_FIN.CUSTO_TITULO_PAGAR", "ID_CUSTO_TITULO_PAGAR"},
        {"DURNA_FIN.SQ_HISTORICO_HOMOLOGACAO", "DURNA_FIN.HISTORICO_HOMOLOGACAO", "ID_HISTORICO_HOMOLOGACAO"},
        {"DURNA_FIN.SQ_HISTORICO_OCORRENCIA", "DURNA_FIN.HISTORICO_OCORRENCIA", "ID_HISTORICO_OCORRENCIA"},
        {"DURNA_FIN.SQ_HISTORICO_PLUGBOLETO", "DURNA_FIN.HISTORICO_PLUGBOLETO", "ID_HISTORICO_PLUGBOLETO"},
        {"DURNA_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO", "DURNA_FIN.HISTORICO_CONCILIACAO_EXTRATO",
         "ID_HISTOR_CONCILIACAO_EXTRATO"},
        {"DURNA_FIN.SQ_TIPO_CODBAR", "DURNA_FIN.TIPO_CODBAR", "ID_TIPO_CODBAR"},
        {"DURNA_FIN.SQ_TITULO_PAGAR", "DURNA_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR"},
        {"DURNA_FIN.SQ_TITULO_PAGAR_ANEXOS", "DURNA_FIN.TITULO_PAGAR_ANEXOS", "ID_TITULO_PAGAR_ANEXOS"},
        {"DURNA_FIN.SQ_TITULO_PAGAR_APROVACAO", "DURNA_FIN.TITULO_PAGAR_APROVACAO",
         "ID_TITULO_PAGAR_APROVACAO"},
        {"DURNA_FIN.SQ_TITULO_PAGAR_MODALIDADE", "DURNA_FIN.TITULO_PAGAR_MODALIDADE",
         "ID_TITULO_PAGAR_MODALIDADE"},
        {"DURNA_FIN.SQ_TITULO_RECEBER_BOLETO", "DURNA_FIN.TITULO_RECEBER_BOLETO", "ID_TITULO_RECEBER_BOLETO"},
        {"DURNA_FIS.SQ_CTE", "DURNA_FIS.CTE", "ID_CTE"},
        {"DURNA_FIS.SQ_CTE_CARTA_FRETE_EMISSAO", "DURNA_FIS.CTE_CARTA_FRETE_EMISSAO",
         "ID_CTE_CARTA_FRETE_EMISSAO"},
        {"DURNA_FIS.SQ_CTE_INUTILIZACAO", "DURNA_FIS.CTE_INUTILIZACAO", "ID_CTE_INUTILIZACAO"},
        {"DURNA_FIS.SQ_CTE_VIAGEM", "DURNA_FIS.CTE_VIAGEM", "ID_CTE_VIAGEM"},
        {"DURNA_FIS.SQ_INCONSISTENCIA_CONTABILIZACAO", "DURNA_FIS.INCONSISTENCIA_CONTABILIZACAO",
         "ID_INCONSISTENCIA_CONTABILIZACAO"},
        {"DURNA_FIS.SQ_LAYOUT_NOTA_FISCAL", "DURNA_FIS.LAYOUT_NOTA_FISCAL", "ID_LAYOUT_NOTA_FISCAL"},
        {"DURNA_FIS.SQ_MDFE", "DURNA_FIS.MDFE", "ID_MDFE"},
        {"DURNA_FIS.SQ_MDFE_MOTORISTA", "DURNA_FIS.MDFE_MOTORISTA", "ID_MDFE_MOTORISTA"},
        {"DURNA_FIS.SQ_MDFE_SEGURO_AVERBACAO", "DURNA_FIS.MDFE_SEGURO_AVERBACAO", "ID_MDFE_SEGURO_AVERBACAO"},
        {"DURNA_MAT.SQ_HISTORICO_ALTERACAO_NF", "DURNA_MAT.HISTORICO_ALTERACAO_NF_ENTRADA", "ID_HISTORICO"},
        {"DURNA_MAT.SQ_INTEGRACAO_API", "DURNA_MAT.INTEGRACAO_API", "ID_INTEGRACAO_API"},
        {"DURNA_MAT.SQ_INTEGRACAO_LOG", "DURNA_MAT.INTEGRACAO_LOG", "ID_INTEGRACAO_LOG"},
        {"DURNA_MAT.SQ_INTEGRACAO_RECURSO", "DURNA_MAT.INTEGRACAO_RECURSO", "ID_INTEGRACAO_RECURSO"},
        {"DURNA_MAT.SQ_INUTILIZACAO_NFE", "DURNA_MAT.INUTILIZACAO_NFE", "ID_INUTILIZACAO_NFE"},
        {"DURNA_MAT.SQ_ITEM_ENTRADA", "DURNA_MAT.ITEM_ENTRADA", "SEQUENCIAL_ITEM_ENTRADA"},
        {"DURNA_MAT.SQ_ITEM_ENTRADA_PROCESSO", "DURNA_MAT.ITEM_ENTRADA_PROCESSO", "ID_ITEM_ENTRADA_PROCESSO"},
        {"DURNA_MAT.SQ_ITEM_NOTA_SERVICO", "DURNA_MAT.ITEM_NOTA_SERVICO", "SEQUENCIAL_ITEM_NOTA_SERVICO"},
        {"DURNA_MAT.SQ_LOTE_VALIDADE", "DURNA_MAT.LOTE_VALIDADE", "ID_LOTE_VALIDADE"},
        {"DURNA_MAT.SQ_LOTE_VALIDADE_TRANSFERENCIA", "DURNA_MAT.LOTE_VALIDADE_TRANSFERENCIA",
         "ID_LOTE_VALIDADE_TRANSFERENCIA"},
        {"DURNA_MAT.SQ_NOTA_ENTRADA", "DURNA_MAT.NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA"},
        {"DURNA_MAT.SQ_NOTA_ENTRADA_CUSTO", "DURNA_MAT.NOTA_ENTRADA_CUSTO", "ID_NOTA_ENTRADA_CUSTO"},
        {"DURNA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA", "DURNA_MAT.OBJETO_CUSTO_ITEM_ENTRADA",
         "ID_OBJETO_CUSTO_ITEM_ENTRADA"},
        {"DURNA_MAT.SQ_TRIBUTACAO_ENTRADA", "DURNA_MAT.TRIBUTACAO_ENTRADA", "SEQUENCIAL_TRIBUTACAO_ENTRADA"},
        {"DURNA_NFE.SQ_ITEM_NOTA", "DURNA_NFE.ITEM_NOTA", "ID_ITEM_NOTA"},
        {"DURNA_NFE.SQ_NOTA_FISCAL", "DURNA_NFE.NOTA_FISCAL", "ID_NOTA_FISCAL"},
        {"DURNA_NFE.SQ_NOTA_FISCAL_CCE", "DURNA_NFE.NOTA_FISCAL_CCE", "ID_NOTA_FISCAL_CCE"},
        {"DURNA_NFE.SQ_NOTA_FISCAL_EVENTOS", "DURNA_NFE.NOTA_FISCAL_EVENTOS", "ID_NOTA_FISCAL_EVENTOS"},
        {"DURNA_PDV.SQ_PDV_LOG_TIPO_EMISSAO", "DURNA_PDV.PDV_LOG_TIPO_EMISSAO", "ID_PDV_LOG_TIPO_EMISSAO"},
        {"DURNA_PEC.SQ_ITEM_DESCRICAO_NOTA", "DURNA_PEC.ITEM_DESCRICAO_NOTA", "ID_ITEM_DESCRICAO_NOTA"},
        {"DURNA_PEC.SQ_ITEM_ESPECIE_NOTA", "DURNA_PEC.ITEM_ESPECIE_NOTA", "ID_ITEM_ESPECIE_NOTA"},
        {"DURNA_PEC.SQ_PROPRIEDADE_RURAL", "DURNA_PEC.PROPRIEDADE_RURAL", "ID_PROPRIEDADE_RURAL"},
        {"DURNA_VEN.SQ_CONTROLE_ETIQUETA", "DURNA_VEN.CONTROLE_ETIQUETA", "ID_CONTROLE_ETIQUETA"},
        {"DURNA_VEN.SQ_DEVOLUCAO_CLIENTE", "DURNA_VEN.DEVOLUCAO_CLIENTE", "ID_DEVOLUCAO_CLIENTE"},
        {"DURNA_VEN.SQ_ENTIDADE", "DURNA_VEN.ENTIDADE", "ID_ENTIDADE"},
        {"DURNA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO", "DURNA_VEN.HISTORICO_TRANSACAO_CARTAO",
         "ID_HISTORICO_TRANSACAO_CARTAO"},
        {"DURNA_VEN.SQ_ITEM_PEDIDO", "DURNA_VEN.ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO"},
        {"DURNA_VEN.SQ_ITEM_PEDIDO_LOTE", "DURNA_VEN.ITEM_PEDIDO_LOTE", "ID_ITEM_PEDIDO_LOTE"},
        {"DURNA_VEN.SQ_PEDIDO_INTEGRACAO", "DURNA_VEN.PEDIDO_INTEGRACAO", "ID_PEDIDO_INTEGRACAO"},
        {"DURNA_VEN.SQ_RETORNO_ROTEIRIZADOR", "DURNA_VEN.RETORNO_ROTEIRIZADOR", "ID_RETORNO_ROTEIRIZADOR"},
        {"DURNA_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON", "DURNA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS",
         "ID_INCONSISTENCIA"},
        {"DURNA_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO", "DURNA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO",
         "ID_RETORNO_ROTEIRIZADOR_PEDIDO"},
        {"DURNA_VEN.SQ_ROMANEIO", "DURNA_VEN.ROMANEIO", "SEQUENCIAL_ROMANEIO"},
        {"DURNA_VEN.SQ_SAFETRACE", "DURNA_VEN.SAFETRACE", "ID_SAFETRACE"},
        {"DURNA_VEN.SQ_SAFETRACE_PEDIDO", "DURNA_VEN.SAFETRACE_PEDIDO", "ID_SAFETRACE_PEDIDO"},
        {"DURNA_VEN.SQ_SUPPLIER_PAY_CHAMADA", "DURNA_VEN.SUPPLIER_PAY_CHAMADA", "ID_SUPPLIER_PAY_CHAMADA"},
    };
    hostdb::FillDemo(Db());
    auto master = AddLinkedDatabase("MASTER");
    hostdb::FillDemoMaster(*master);
    // The raw pointers only borrow the two connections; master keeps its own alive until the test
    // ends.
    for (db::driver::Connection* base : {&Db(), master.get()})
        for (const Numera& c : casos) {
            // MAX over an empty table is null, which NVL turns into 0, so there the sequence only
            // has to start at 1 or higher.
            const int64_t maior =
                Value(*base, std::string("SELECT NVL(MAX(") + c.coluna + "), 0) FROM " + c.tabela)
                    .AsInteger();
            // NEXTVAL uses the number up, so the check itself moves each sequence on by one in
            // each database.
            const int64_t proximo =
                Value(*base, std::string("SELECT ") + c.sequencia + ".NEXTVAL FROM DUAL").AsInteger();
            // Strictly greater: with 40 as the largest id, 41 passes, while 40 would collide on
            // the first insert.
            EXPECT_GT(proximo, maior)
                << c.sequencia << " numbers " << c.tabela << (base == &Db() ? " (demo)" : " (master)");
        }
}

TEST_F(Demo, RefusesADatabaseThatHoldsData) {
    // A single company row is enough for the fill to refuse.
    AddCompany(1, "Já existe");
    EXPECT_THROW(hostdb::FillDemo(Db()), rtl::Exception);
    // Together the two counts show that the refused fill left nothing behind: the company added
    // above is still the only one, and no user remains.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DURNA_FIS.EMPRESA"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DURNA.USUARIO"), 0);
}

TEST(Cnpj, CheckDigits) {
    struct Case {
        // Twelve digits go in without check digits; FormatCnpj works out the last two and adds the
        // punctuation. For 000000000001 the weighted sum is 2, giving 11 - 2 = 9; the second sum
        // is 1*3 + 9*2 = 21, remainder 10 by 11, giving 1, hence 91.
        const char* twelve;
        const char* formatted;
    } cases[] = {{"112223330001", "11.222.333/0001-81"}, {"000000000001", "00.000.000/0001-91"}};
    for (const Case& c : cases) {
        EXPECT_EQ(hostdb::FormatCnpj(c.twelve), c.formatted);
        EXPECT_TRUE(hostdb::IsValidCnpj(c.formatted));
    }
    // Only the last digit is off, 82 for 81, so a check of the first digit alone would let it
    // through.
    EXPECT_FALSE(hostdb::IsValidCnpj("11.222.333/0001-82"));
    // A number that stops before its check digits is refused, not completed.
    EXPECT_FALSE(hostdb::IsValidCnpj("11.222.333/0001"));
}

} // namespace
