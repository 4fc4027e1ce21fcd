// A query closed and opened again keeps its prepared statement; what it answers must be what a query
// opened for the first time would answer.
#include <gtest/gtest.h>

#include "platform/db/DBTables.h"
#include "tests/platform/db/DbFixture.h"

using namespace db;
using dbtest::DbTest;

namespace {

class Reopen : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        Exec("CREATE TABLE DURNA.MAT (CODIGO NUMBER(10) PRIMARY KEY, NOME VARCHAR2(40), BLOQ NUMBER(1));\n"
             "INSERT INTO DURNA.MAT VALUES (1, 'Parafuso', 0);\n"
             "INSERT INTO DURNA.MAT VALUES (2, 'Porca', 1);\n"
             "INSERT INTO DURNA.MAT VALUES (3, '3', 1);\n");
    }
    static void Reabre(TQuery* q, const rtl::Variant& valor) {
        q->Close();
        q->ParamByName("C").SetValue(valor);
        q->Open();
    }
    static std::vector<std::string> Campos(const TDataSet* q) {
        std::vector<std::string> nomes;
        for (int i = 0; i < q->FieldCount(); ++i)
            nomes.push_back(q->Fields()[i]->FieldName());
        return nomes;
    }
};

} // namespace

// New values for the same text: each open answers its own row, whatever the value's type.
TEST_F(Reopen, NewParameterValuesOfAnyTypeAnswerTheirOwnRow) {
    TQuery* q = NewQuery("SELECT NOME, NVL(BLOQ, 0) * 2 DOBRO FROM DURNA.MAT WHERE CODIGO = :C");
    q->Prepare();
    const struct {
        rtl::Variant valor;
        const char* nome; // "" for no row
    } casos[] = {
        {rtl::Variant(1), "Parafuso"}, {rtl::Variant(2.0), "Porca"},  {rtl::Variant("3"), "3"},
        {rtl::Variant(), ""},          {rtl::Variant(1), "Parafuso"},
    };
    for (const auto& c : casos) {
        Reabre(q, c.valor);
        EXPECT_EQ(q->IsEmpty(), *c.nome == '\0') << c.valor.AsString();
        if (!q->IsEmpty()) {
            EXPECT_EQ(q->FieldByName("NOME")->AsString(), c.nome);
        }
        EXPECT_EQ(Campos(q), (std::vector<std::string>{"NOME", "DOBRO"}));
    }
    EXPECT_TRUE(q->Prepared());
}

// A changed text, or a table changed under a prepared statement, shows in the fields of the next open.
TEST_F(Reopen, ChangedTextOrTableShowsInTheFields) {
    TQuery* q = NewQuery("SELECT * FROM DURNA.MAT WHERE CODIGO = :C");
    q->Prepare();
    Reabre(q, rtl::Variant(2));
    EXPECT_EQ(Campos(q), (std::vector<std::string>{"CODIGO", "NOME", "BLOQ"}));

    q->Close();
    Exec("ALTER TABLE DURNA.MAT ADD (OBS VARCHAR2(20));\n"
         "UPDATE DURNA.MAT SET OBS = 'nova' WHERE CODIGO = 2;\n");
    Reabre(q, rtl::Variant(2));
    EXPECT_EQ(Campos(q), (std::vector<std::string>{"CODIGO", "NOME", "BLOQ", "OBS"}));
    EXPECT_EQ(q->FieldByName("OBS")->AsString(), "nova");

    q->SQL().SetText("SELECT NOME FROM DURNA.MAT WHERE CODIGO = :C");
    Reabre(q, rtl::Variant(1));
    EXPECT_EQ(Campos(q), (std::vector<std::string>{"NOME"}));
    EXPECT_EQ(q->FieldByName("NOME")->AsString(), "Parafuso");
}

// The events of each open fire again, and the fields an open makes start anew: what was set on the last
// open's fields is gone.
TEST_F(Reopen, EachOpenFiresItsEventsWithFieldsOfItsOwn) {
    TQuery* q = NewQuery("SELECT NOME FROM DURNA.MAT WHERE CODIGO = :C");
    std::vector<std::string> eventos;
    q->BeforeOpen = [&](TDataSet*) { eventos.push_back("before"); };
    q->AfterOpen = [&](TDataSet* d) { eventos.push_back("after " + d->FieldByName("NOME")->AsString()); };
    q->AfterClose = [&](TDataSet*) { eventos.push_back("closed"); };
    Reabre(q, rtl::Variant(1));
    q->FieldByName("NOME")->SetDisplayLabel("Material");
    Reabre(q, rtl::Variant(2));
    EXPECT_EQ(eventos,
              (std::vector<std::string>{"before", "after Parafuso", "closed", "before", "after Porca"}));
    EXPECT_EQ(q->FieldByName("NOME")->DisplayLabel(), "NOME");
    q->Close();
    q->BeforeOpen = q->AfterOpen = q->AfterClose = nullptr;
}

// A reopen of the same columns makes its fields anew: a handler set on the last open's is gone, whoever
// watched one is told at the close, and a column that changed its kind gets a field of the new kind.
TEST_F(Reopen, FieldsOfAReopenAreMadeAnew) {
    TQuery* q = NewQuery("SELECT NOME, CODIGO FROM DURNA.MAT WHERE CODIGO = :C");
    Reabre(q, rtl::Variant(1));
    q->FieldByName("NOME")->OnGetText = [](TField*, std::string& texto, bool) { texto = "outro"; };
    auto* codigo = dynamic_cast<TNumericField*>(q->FieldByName("CODIGO"));
    ASSERT_NE(codigo, nullptr);
    codigo->SetDisplayFormat("000");
    EXPECT_EQ(q->FieldByName("NOME")->DisplayText(), "outro");
    EXPECT_EQ(q->FieldByName("CODIGO")->DisplayText(), "001");
    Reabre(q, rtl::Variant(2));
    EXPECT_EQ(q->FieldByName("NOME")->DisplayText(), "Porca");
    EXPECT_EQ(q->FieldByName("CODIGO")->DisplayText(), "2");

    bool avisado = false;
    rtl::TComponentLink<TField> vigia([&] { avisado = true; });
    vigia = q->FieldByName("NOME");
    q->Close();
    EXPECT_TRUE(avisado);
    EXPECT_EQ(vigia.get(), nullptr);
    EXPECT_EQ(q->FieldCount(), 0);

    q->SQL().SetText("SELECT TO_CHAR(CODIGO) NOME, NOME CODIGO FROM DURNA.MAT WHERE CODIGO = :C");
    Reabre(q, rtl::Variant(1));
    EXPECT_EQ(Campos(q), (std::vector<std::string>{"NOME", "CODIGO"}));
    EXPECT_EQ(q->FieldByName("CODIGO")->ClassName(), "TStringField");
    EXPECT_EQ(q->FieldByName("CODIGO")->AsString(), "Parafuso");
    EXPECT_EQ(q->FieldByName("NOME")->AsString(), "1");
}

// A column of a parameter's value takes the kind of each open's first value, whatever the last open's was.
TEST_F(Reopen, ParameterColumnsTakeTheKindOfEachOpensFirstValue) {
    TQuery* q = NewQuery("SELECT :V X FROM DURNA.MAT WHERE CODIGO = 1");
    const struct {
        rtl::Variant valor;
        const char* classe;
        const char* texto;
    } casos[] = {{rtl::Variant(), "TStringField", ""},
                 {rtl::Variant(4), "TFloatField", "4"},
                 {rtl::Variant(6), "TFloatField", "6"},
                 {rtl::Variant(), "TStringField", ""}};
    for (const auto& c : casos) {
        q->Close();
        q->ParamByName("V").SetValue(c.valor);
        q->Open();
        EXPECT_EQ(q->FieldByName("X")->ClassName(), c.classe) << c.texto;
        EXPECT_EQ(q->FieldByName("X")->AsString(), c.texto);
    }
}
