// The demonstration data: consistent, repeatable, any size.
#include <gtest/gtest.h>

#include "hostdb/Demo.h"
#include "hostdb/DemoNotas.h"
#include "tests/support/HostDbFixture.h"

namespace {

class Demo : public HostDbFixture {
protected:
    // Every demo table, in a fixed order, as text.
    std::vector<std::string> Dump(db::driver::Connection& conn) {
        std::vector<std::string> all;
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
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM DURNA_FIS.EMPRESA E WHERE NOT EXISTS (SELECT 1 FROM DURNA_VEN.ENTIDADE N"
              " WHERE N.ID_ENTIDADE = E.ID_ENTIDADE AND N.CPF_CNPJ = E.CGC) OR NOT EXISTS (SELECT 1 FROM"
              " DURNA_FIS.PAIS P WHERE P.ID_PAIS = E.ID_PAIS)"),
        0);
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM DURNA_FIS.FILIAL F WHERE NOT EXISTS (SELECT 1 FROM DURNA_FIS.EMPRESA E"
              " WHERE E.CODIGO_EMPRESA = F.CODIGO_EMPRESA_FILIAL)"),
        0);
    // Valid, distinct tax numbers; a branch shares the head office's root.
    for (const std::string& cnpj : Rows(Db(), "SELECT CGC FROM DURNA_FIS.EMPRESA"))
        EXPECT_TRUE(hostdb::IsValidCnpj(cnpj)) << cnpj;
    EXPECT_EQ(Count("SELECT COUNT(DISTINCT CGC) FROM DURNA_FIS.EMPRESA"), 6);
    EXPECT_EQ(Rows(Db(),
                   "SELECT COUNT(*) FROM DURNA_FIS.FILIAL F JOIN DURNA_FIS.EMPRESA M ON M.CODIGO_EMPRESA ="
                   " F.CODIGO_EMPRESA JOIN DURNA_FIS.EMPRESA B ON B.CODIGO_EMPRESA = F.CODIGO_EMPRESA_FILIAL"
                   " WHERE SUBSTR(M.CGC, 1, 10) = SUBSTR(B.CGC, 1, 10)"),
              Rows(Db(), "SELECT COUNT(*) FROM DURNA_FIS.FILIAL"));

    // The host's default user may do everything everywhere; the others show every kind of right.
    auto notas = Connect("NOTAS");
    EXPECT_EQ(Value(*notas, "SELECT COUNT(*) FROM DURNA.EMPRESAS_PERMITIDAS").AsInteger(), 6);
    EXPECT_EQ(Rows(*notas,
                   "SELECT NVL(DURNA.PKG_DURNA.get_NO_INSERT,0), NVL(DURNA.PKG_DURNA.get_NO_UPDATE,0),"
                   " NVL(DURNA.PKG_DURNA.get_NO_DELETE,0) FROM DUAL"),
              std::vector<std::string>{"0\t0\t0"});
    EXPECT_EQ(Value(*notas, "SELECT DURNA.PKG_DURNA.TEM_PERMISSAO('print', 'F_NotasEntrada') FROM DUAL")
                  .AsInteger(),
              1);
    EXPECT_EQ(Rows(Db(), "SELECT DISTINCT NVL(NO_INSERT,0) || NVL(NO_UPDATE,0) || NVL(NO_DELETE,0) FROM"
                         " DURNA.USUARIO ORDER BY 1"),
              (std::vector<std::string>{"000", "001", "010", "111"}));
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

    hostdb::HostOptions o = Options();
    o.path = Dir() + "/segunda.db";
    auto second = hostdb::OpenHostDatabase(o);
    hostdb::FillDemo(*second, size);
    EXPECT_EQ(Dump(Db()), Dump(*second));

    hostdb::HostOptions p = Options();
    p.path = Dir() + "/terceira.db";
    auto third = hostdb::OpenHostDatabase(p);
    size.seed += 1;
    hostdb::FillDemo(*third, size);
    EXPECT_NE(Dump(Db()), Dump(*third));
}

// Notes added to a demo whose NF-e ids reach the fixed ids of its later rows (64000, 66001, ...) take ids
// past them, as the notes of a large demo do.
TEST_F(Demo, MoreNotesTakeNFeIdsPastTheFixedOnes) {
    hostdb::FillDemo(Db());
    const int64_t fixas = Count("SELECT COUNT(*) FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL >= 60000");
    ASSERT_GT(fixas, 0);
    hostdb::AddDemoNotas(Db(), 200, 11);
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL BETWEEN 60000 AND 99999"),
        fixas);
    EXPECT_GT(Count("SELECT COUNT(*) FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL >= 100000"), 0);
}

TEST_F(Demo, RefusesADatabaseThatHoldsData) {
    AddCompany(1, "Já existe");
    EXPECT_THROW(hostdb::FillDemo(Db()), rtl::Exception);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DURNA_FIS.EMPRESA"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DURNA.USUARIO"), 0);
}

TEST(Cnpj, CheckDigits) {
    struct Case {
        const char* twelve;
        const char* formatted;
    } cases[] = {{"112223330001", "11.222.333/0001-81"}, {"000000000001", "00.000.000/0001-91"}};
    for (const Case& c : cases) {
        EXPECT_EQ(hostdb::FormatCnpj(c.twelve), c.formatted);
        EXPECT_TRUE(hostdb::IsValidCnpj(c.formatted));
    }
    EXPECT_FALSE(hostdb::IsValidCnpj("11.222.333/0001-82"));
    EXPECT_FALSE(hostdb::IsValidCnpj("11.222.333/0001"));
}

} // namespace
