// Demo payable titles and the payables routines.
#include <gtest/gtest.h>

#include "hostdb/Demo.h"
#include "hostdb/DemoTitulos.h"
#include "tests/support/HostDbFixture.h"

namespace {

// Checks the demo's payable titles and the database routines that work out a title's amounts. One
// test fills the whole demo and counts what the generators produced; the others start from the
// single title of UmTitulo, whose figures are small enough to follow by hand. Those read an
// amount, change the title, its payments or the quotations, and read it again on the same
// connection, so a result kept from before the change shows up as a wrong number. The order of
// reads and writes in them therefore matters as much as the values.
class DemoTitulos : public HostDbFixture {
protected:
    int64_t Count(const std::string& sql) { return Value(sql).AsInteger(); }
    // Title 1 of 1000 in the national currency, due on 10/03/2026, with one payment of 300 on 05/03/2026.
    void UmTitulo() {
        AddCompany(1, "Alfa");
        SetConfig("MOEDA_NACIONAL", 1);
        Db().Execute("INSERT INTO DURNA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (1, 'Real')");
        Db().Execute("INSERT INTO DURNA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (2, 'Dólar')");
        // A quotation holds until the next one: this 5 serves the 1st to the 9th, and the 5.5
        // below serves from the 10th on. Neither insert names its columns, so both lean on the
        // column order of the table.
        Db().Execute(
            "INSERT INTO DURNA_FIN.COTACAO_INDICE VALUES (2, TO_DATE('01/03/2026', 'DD/MM/YYYY'), 5)");
        Db().Execute(
            "INSERT INTO DURNA_FIN.COTACAO_INDICE VALUES (2, TO_DATE('10/03/2026', 'DD/MM/YYYY'), 5.5)");
        // Supplier 7 has a state of its own; supplier 8 has none and is inactive, so its state has
        // to come from ATIVO.
        Db().Execute("INSERT INTO DURNA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, SITUACAO, ATIVO)"
                     " VALUES (7, 'Fornecedor', 'B', 1)");
        Db().Execute("INSERT INTO DURNA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ATIVO)"
                     " VALUES (8, 'Outro', 0)");
        // Before payments the title owes 1000 + 10 - 5 = 1005. The fine of 20 and the 1.5 a day
        // enter only the updated amount. Three tests derive their expected values from these
        // figures.
        Db().Execute(
            "INSERT INTO DURNA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR,"
            " DATA_VENCIMENTO, VALOR, DESPESAS, ABATIMENTO, MULTA, MORA_DIARIA, CODIGO_INDICE)"
            " VALUES (1, 1, 7, TO_DATE('10/03/2026', 'DD/MM/YYYY'), 1000, 10, 5, 20, 1.5, 1)");
        Db().Execute(
            "INSERT INTO DURNA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA,"
            " CODIGO_INDICE, VALOR_LIQUIDO) VALUES (1, 1, TO_DATE('05/03/2026', 'DD/MM/YYYY'), 1, 300)");
    }
    double Aberto(db::driver::Connection& c) {
        // The date asked for is one day before the title falls due. A query without a row gives
        // -1, which none of the expected amounts equals, so a missing answer cannot pass for a
        // right one.
        auto st = c.Prepare("SELECT DURNA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(1,"
                            " TO_DATE('09/03/2026', 'DD/MM/YYYY')) FROM DUAL");
        return st->Step() ? st->Value(0).AsFloat() : -1;
    }
};

TEST_F(DemoTitulos, EveryOriginStateCurrencyApprovalGrantAndUser) {
    hostdb::FillDemo(Db());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DURNA_FIN.TITULO_PAGAR"), hostdb::DemoTitulosCount({}));
    EXPECT_EQ(Count("SELECT COUNT(DISTINCT ORIGEM) FROM DURNA_FIN.TITULO_PAGAR"), 8);
    EXPECT_EQ(Count("SELECT COUNT(DISTINCT SITUACAO_APROVACAO) FROM DURNA_FIN.TITULO_PAGAR"), 4);
    EXPECT_EQ(Count("SELECT COUNT(DISTINCT CODIGO_INDICE) FROM DURNA_FIN.TITULO_PAGAR"), 2);
    // COUNT(DISTINCT) skips nulls, so equality here means that the titles name as many creators as
    // there are users.
    EXPECT_EQ(Count("SELECT COUNT(DISTINCT USUARIO_CRIACAO) FROM DURNA_FIN.TITULO_PAGAR"),
              Count("SELECT COUNT(*) FROM DURNA.USUARIO"));
    // Open and settled titles must both exist: the check further down that settled titles have
    // payments counts offenders, and would pass with nothing to look at.
    EXPECT_GT(Count("SELECT COUNT(*) FROM DURNA_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NULL"), 0);
    EXPECT_GT(Count("SELECT COUNT(*) FROM DURNA_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NOT NULL"), 0);
    // Some titles are of a species granted to nobody but the schema owner.
    EXPECT_GT(
        Count("SELECT COUNT(*) FROM DURNA_FIN.TITULO_PAGAR T WHERE NOT EXISTS (SELECT 1 FROM"
              " DURNA_FIN.ESPECIE_TITULO_USUARIO U WHERE U.ID_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
              " AND U.USUARIO = 'NOTAS')"),
        0);
    // A school title's enrolment is one of its company's schools.
    EXPECT_GT(Count("SELECT COUNT(*) FROM DURNA_FIN.TITULO_PAGAR WHERE ORIGEM = 'C'"), 0);
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM DURNA_FIN.TITULO_PAGAR T WHERE T.ORIGEM = 'C' AND NOT EXISTS"
              " (SELECT 1 FROM DURNA_ACAD.MATRICULA M JOIN DURNA_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE"
              " JOIN DURNA_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO WHERE M.ID_MATRICULA = T.DOCUMENTO"
              " AND C.CODIGO_EMPRESA = T.CODIGO_EMPRESA)"),
        0);
    // A settled title has its payment and owes nothing; an approved one its approval rows.
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM DURNA_FIN.TITULO_PAGAR T WHERE T.DATA_BAIXA IS NOT NULL AND NOT EXISTS"
              " (SELECT 1 FROM DURNA_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR ="
              " T.SEQUENCIAL_TITULO_PAGAR)"),
        0);
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM DURNA_FIN.TITULO_PAGAR T WHERE T.SITUACAO_APROVACAO = 'A' AND NOT EXISTS"
              " (SELECT 1 FROM DURNA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR ="
              " T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'A')"),
        0);
    // The sequence goes on after the demo's keys.
    EXPECT_EQ(Value("SELECT DURNA_FIN.SQ_TITULO_PAGAR.NEXTVAL FROM DUAL").AsInteger(),
              Count("SELECT MAX(SEQUENCIAL_TITULO_PAGAR) FROM DURNA_FIN.TITULO_PAGAR") + 1);
    // The 50 titles come on top of the demo's own, and after the NEXTVAL above has used up a key,
    // so the new ones must cope with a gap in the numbering.
    hostdb::AddDemoTitulos(Db(), 50, 9);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DURNA_FIN.TITULO_PAGAR"), hostdb::DemoTitulosCount({}) + 50);
}

TEST_F(DemoTitulos, RatesAndAmountsOfATitle) {
    UmTitulo();
    // The amounts are compared exactly, which works because values such as 5.5 and 732.5 have an
    // exact binary form. A figure such as 0.1 would need a tolerance.
    auto v = [this](const std::string& expr) { return Value("SELECT " + expr + " FROM DUAL").AsFloat(); };
    EXPECT_EQ(v("DURNA_FIN.VALOR_INDICE(1, TO_DATE('15/03/2026', 'DD/MM/YYYY'))"), 1.0);
    EXPECT_EQ(v("DURNA_FIN.VALOR_INDICE(2, TO_DATE('09/03/2026', 'DD/MM/YYYY'))"), 5.0);
    EXPECT_EQ(v("DURNA_FIN.VALOR_INDICE(2, TO_DATE('15/03/2026', 'DD/MM/YYYY'))"), 5.5);
    // A payment counts from its own day: nothing on the 4th, all of it on the 5th. In currency 2
    // the 300 become 300 / 5 = 60, at the quotation of the payment's day.
    EXPECT_EQ(v("DURNA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(1, TO_DATE('04/03/2026', 'DD/MM/YYYY'), 1)"),
              0.0);
    EXPECT_EQ(v("DURNA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(1, TO_DATE('05/03/2026', 'DD/MM/YYYY'), 2)"),
              60.0);
    // 1005 owed less the 300 paid gives 705; the fine and interest stay out.
    EXPECT_EQ(v("DURNA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(1, TO_DATE('09/03/2026', 'DD/MM/YYYY'))"), 705.0);
    // Five days late: the fine and five days of interest.
    EXPECT_EQ(v("DURNA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(1, TO_DATE('15/03/2026', 'DD/MM/YYYY'))"),
              732.5);
    EXPECT_EQ(v("DURNA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(1)"), 300.0);
    EXPECT_EQ(Value("SELECT DURNA_FIN.DESCRICAO_TITULO(1) FROM DUAL").AsString(), "Fornecedor");
    EXPECT_EQ(Value("SELECT DURNA_MAT.SITUACAO_FORNECEDOR(7) FROM DUAL").AsString(), "B");
    EXPECT_EQ(Value("SELECT DURNA_MAT.SITUACAO_FORNECEDOR(8) FROM DUAL").AsString(), "I");
    // Once the title is settled it owes nothing, although its payment covers just 300 of the 1005.
    Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET DATA_BAIXA = SYSDATE");
    EXPECT_EQ(v("DURNA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(1)"), 0.0);
}

// The amounts a row asks for several times are read once, and never outlive a change of the title: a write,
// a rollback, a block undone to its savepoint, another connection's commit.
TEST_F(DemoTitulos, AmountsFollowEveryChangeOfTheirTitle) {
    UmTitulo();
    EXPECT_EQ(Aberto(Db()), 705.0);
    // The read before this update gives the routine a chance to keep 705; the next must give 2000
    // + 10 - 5 - 300 = 1705.
    Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET VALOR = 2000");
    EXPECT_EQ(Aberto(Db()), 1705.0);
    Db().StartTransaction();
    Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET VALOR = 3000");
    EXPECT_EQ(Aberto(Db()), 2705.0);
    Db().Rollback();
    EXPECT_EQ(Aberto(Db()), 1705.0);
    Db().StartTransaction();
    // The block reads the amount after its own update, so 3705 may be kept when the error undoes
    // the write. The transaction outside the block stays open, and the next read in it must be
    // back at 1705.
    EXPECT_ANY_THROW(Db().Execute("DECLARE X NUMBER; BEGIN UPDATE DURNA_FIN.TITULO_PAGAR SET VALOR = 4000;"
                                  " SELECT DURNA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(1,"
                                  " TO_DATE('09/03/2026', 'DD/MM/YYYY')) INTO X FROM DUAL;"
                                  " RAISE_APPLICATION_ERROR(-20001, 'desfeito'); END;"));
    EXPECT_EQ(Aberto(Db()), 1705.0);
    // The transaction has to end before the sibling writes, since SQLite allows one writer at a
    // time and an open read would go on seeing the old data.
    Db().Commit();
    auto outra = Db().OpenSibling();
    outra->Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET VALOR = 5000");
    EXPECT_EQ(Aberto(Db()), 4705.0);
}

// The routines keep their statements prepared on the connection: a later call reads a quotation and a payment
// added after the first call prepared them, and they go on after a rollback.
TEST_F(DemoTitulos, KeptStatementsReadLaterDataAndOutliveARollback) {
    UmTitulo();
    auto v = [this](const std::string& expr) { return Value("SELECT " + expr + " FROM DUAL").AsFloat(); };
    const std::string indice = "DURNA_FIN.VALOR_INDICE(2, TO_DATE('09/03/2026', 'DD/MM/YYYY'))";
    const std::string liquidado =
        "DURNA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(1, TO_DATE('09/03/2026', 'DD/MM/YYYY'), 2)";
    const std::string atualizado =
        "DURNA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(1, TO_DATE('15/03/2026', 'DD/MM/YYYY'))";
    EXPECT_EQ(v(indice), 5.0);
    EXPECT_EQ(v(liquidado), 60.0);
    EXPECT_EQ(v(atualizado), 732.5);
    // This quotation of the 8th lies between those of the 1st and the 10th, so the rate asked for
    // on the 9th drops from 5 to 4.
    Db().Execute("INSERT INTO DURNA_FIN.COTACAO_INDICE VALUES (2, TO_DATE('08/03/2026', 'DD/MM/YYYY'), 4)");
    Db().Execute("INSERT INTO DURNA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA,"
                 " CODIGO_INDICE, VALOR_LIQUIDO) VALUES (2, 1, TO_DATE('06/03/2026', 'DD/MM/YYYY'), 1, 100)");
    EXPECT_EQ(v(indice), 4.0);
    // 300 at 5 on 05/03 and 100 at 5 on 06/03: the new quotation is of a later day.
    EXPECT_EQ(v(liquidado), 80.0);
    // 1005 less 400 paid leaves 605; the fine of 20 and five days at 1.5 make 632.5.
    EXPECT_EQ(v(atualizado), 632.5);
    Db().StartTransaction();
    Db().Execute("UPDATE DURNA_FIN.TITULO_PAGAR SET VALOR = 2000");
    Db().Execute("DELETE FROM DURNA_FIN.COTACAO_INDICE WHERE CODIGO_INDICE = 2");
    // The title and its payments are in the national currency, so deleting the quotations of
    // currency 2 leaves this amount alone: just the extra 1000 shows.
    EXPECT_EQ(v(atualizado), 1632.5);
    // Without a quotation the rate falls back to 1.
    EXPECT_EQ(v(indice), 1.0);
    Db().Rollback();
    EXPECT_EQ(v(atualizado), 632.5);
    EXPECT_EQ(v(indice), 4.0);
    EXPECT_EQ(v(liquidado), 80.0);
}

} // namespace
