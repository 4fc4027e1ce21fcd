#include <gtest/gtest.h>

#include <functional>

#include "platform/db/DBTables.h"
#include "platform/rtl/DateUtils.h"
#include "tests/platform/db/DbFixture.h"
#include "tests/support/RawEngine.h"

using namespace db;
using dbtest::DbTest;

namespace {

const char* kSchema = R"(
CREATE TABLE DURNA.CLIENTE (
  ID NUMBER(10) PRIMARY KEY,
  NOME VARCHAR2(40) NOT NULL,
  LIMITE NUMBER(15,2),
  NASC DATE,
  OBS CLOB,
  FOTO BLOB,
  UF CHAR(2),
  QTD NUMBER(4));
INSERT INTO DURNA.CLIENTE VALUES (1, 'Ana', 1234.5, TO_DATE('15/01/1990','DD/MM/YYYY'), 'nota', NULL, 'SP', 3);
INSERT INTO DURNA.CLIENTE VALUES (2, 'bruno', NULL, NULL, NULL, NULL, 'RJ', 0);
INSERT INTO DURNA.CLIENTE VALUES (3, 'Cecília', 99.99, TO_DATE('29/02/2000','DD/MM/YYYY'), NULL, NULL, 'SP', 7);
CREATE TABLE DURNA.PEDIDO (ID_PEDIDO NUMBER(10) PRIMARY KEY, ID NUMBER(10), VALOR NUMBER(15,2));
INSERT INTO DURNA.PEDIDO VALUES (10, 1, 5);
INSERT INTO DURNA.PEDIDO VALUES (11, 1, 6);
INSERT INTO DURNA.PEDIDO VALUES (12, 3, 7);
)";

class Datasets : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        Exec(kSchema);
    }
};

// Records what the data layer tells a control.
class RecordingLink : public TDataLink {
public:
    std::vector<std::string> events;

protected:
    void ActiveChanged() override { events.push_back(Active() ? "active" : "inactive"); }
    void DataSetChanged() override { events.push_back("changed"); }
    void DataSetScrolled(int distance) override { events.push_back("scrolled " + std::to_string(distance)); }
    void LayoutChanged() override { events.push_back("layout"); }
    void RecordChanged(TField* field) override {
        events.push_back("record " + (field ? field->FieldName() : ""));
    }
    void EditingChanged() override { events.push_back(Editing() ? "editing" : "browsing"); }
    void UpdateData() override { events.push_back("update"); }
};

} // namespace

TEST_F(Datasets, OpenWalksTheRowsWithFieldsTypedFromTheColumns) {
    TQuery* q = NewQuery("SELECT * FROM DURNA.CLIENTE ORDER BY ID");
    q->Open();
    struct Expect {
        const char* name;
        const char* cls;
        TFieldType type;
    };
    const Expect fields[] = {
        {"ID", "TLargeintField", ftLargeint}, {"NOME", "TStringField", ftString},
        {"LIMITE", "TFloatField", ftFloat},   {"NASC", "TDateTimeField", ftDateTime},
        {"OBS", "TMemoField", ftMemo},        {"FOTO", "TBlobField", ftBlob},
        {"UF", "TStringField", ftString},     {"QTD", "TSmallintField", ftSmallint},
    };
    ASSERT_EQ(q->FieldCount(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(q->Fields()[i]->FieldName(), fields[i].name);
        EXPECT_EQ(q->Fields()[i]->ClassName(), fields[i].cls) << fields[i].name;
    }
    EXPECT_EQ(q->FieldByName("nome")->Size(), 40);
    EXPECT_TRUE(q->Bof());
    EXPECT_FALSE(q->Eof());

    std::vector<std::string> names;
    while (!q->Eof()) {
        names.push_back(q->FieldByName("NOME")->AsString());
        q->Next();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Ana", "bruno", "Cecília"}));
    EXPECT_EQ(q->RecordCount(), 3);

    q->First();
    EXPECT_EQ(q->FieldByName("NASC")->Value().Type(), rtl::VarType::DateTime);
    EXPECT_DOUBLE_EQ(q->FieldByName("NASC")->AsDateTime(), rtl::EncodeDate(1990, 1, 15));
    EXPECT_DOUBLE_EQ(q->FieldByName("LIMITE")->AsFloat(), 1234.5);
    q->Last();
    EXPECT_TRUE(q->Eof());
    EXPECT_EQ(q->RecNo(), 3);
    EXPECT_EQ(q->FieldByName("ID")->AsInteger(), 3);
    q->Prior();
    EXPECT_EQ(q->FieldByName("ID")->AsInteger(), 2);
    EXPECT_TRUE(q->FieldByName("LIMITE")->IsNull());
    EXPECT_EQ(q->FieldByName("LIMITE")->AsFloat(), 0.0);
    EXPECT_EQ(q->MoveBy(5), 1);
    EXPECT_TRUE(q->Eof());

    try {
        q->FieldByName("NADA");
        FAIL() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message, "Field 'NADA' not found");
    }
}

// A field is found by its name without regard to case, accented letters included; where two names differ
// only in case, the first field answers to both spellings.
TEST_F(Datasets, FieldNamesAreFoundWithoutRegardToCaseAndTheFirstMatchAnswers) {
    TQuery* q = NewQuery("SELECT NOME \"Código\", ID \"nome\", UF \"NOME\" FROM DURNA.CLIENTE WHERE ID = 1");
    q->Open();
    for (const char* name : {"Código", "código", "CÓDIGO"})
        EXPECT_EQ(q->FieldByName(name)->AsString(), "Ana") << name;
    for (const char* name : {"nome", "NOME", "Nome"})
        EXPECT_EQ(q->FieldByName(name), q->Fields()[1]) << name;
    EXPECT_EQ(q->FindField("Códigos"), nullptr);
}

// A row holding a blob is fetched value by value, the blob as its bytes; the rows around it keep theirs.
TEST_F(Datasets, ABlobReadsAsItsBytesAmongOtherRows) {
    ASSERT_EQ(sqlite3_exec(RawEngine(*conn_), "UPDATE \"DURNA.CLIENTE\" SET FOTO = X'00FF41' WHERE ID = 2",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    TQuery* q = NewQuery("SELECT ID, NOME, FOTO, LIMITE FROM DURNA.CLIENTE ORDER BY ID");
    q->Open();
    std::vector<std::string> rows;
    for (; !q->Eof(); q->Next()) {
        const rtl::Variant foto = q->FieldByName("FOTO")->Value();
        rows.push_back(q->FieldByName("NOME")->AsString() + " " +
                       (foto.IsNull() ? "NULL" : std::to_string(foto.AsString().size())) + " " +
                       q->FieldByName("LIMITE")->AsString());
        if (!foto.IsNull()) {
            EXPECT_EQ(foto.AsString(), std::string("\0\xff"
                                                   "A",
                                                   3));
        }
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"Ana NULL 1234,5", "bruno 3 ", "Cecília NULL 99,99"}));
}

// Columns the engine gives no type (a routine's answer) take the type of their first value: a number, or
// else a text of 255 (a blob's bytes and Null among them); with no first row they are all texts. The first
// row is still the first one read.
TEST_F(Datasets, ColumnsOfNoTypeTakeTheTypeOfTheirFirstValue) {
    db::driver::Routine echo;
    echo.name = "DURNA.ECO";
    echo.params = {db::driver::RoutineParam{"P_VALOR", db::driver::ParamMode::In, false, {}}};
    echo.body = [](db::driver::Connection&, std::vector<rtl::Variant>& a) { return a[0]; };
    conn_->RegisterRoutine(echo);
    ASSERT_EQ(sqlite3_exec(RawEngine(*conn_), "UPDATE \"DURNA.CLIENTE\" SET FOTO = X'00FF41' WHERE ID = 1",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const std::string select = "SELECT ID, DURNA.ECO(ID) I, DURNA.ECO(LIMITE) R, DURNA.ECO(NOME) T, "
                               "DURNA.ECO(FOTO) B, DURNA.ECO(CASE WHEN ID > 5 THEN ID END) N "
                               "FROM DURNA.CLIENTE WHERE ID >= :DE ORDER BY ID";
    struct Case {
        int from;
        std::vector<std::string> types; // each field's class and size
        std::string first;              // the first row's texts
        int rows;
    } cases[] = {
        {1,
         {"TLargeintField 0", "TFloatField 0", "TFloatField 0", "TStringField 255", "TStringField 255",
          "TStringField 255"},
         std::string("1|1|1234,5|Ana|\0\xff"
                     "A|",
                     19),
         3},
        {9,
         {"TLargeintField 0", "TStringField 255", "TStringField 255", "TStringField 255", "TStringField 255",
          "TStringField 255"},
         "",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        TQuery* q = NewQuery(select);
        q->ParamByName("DE").SetAsInteger(c.from);
        q->Open();
        std::vector<std::string> types;
        for (int i = 0; i < q->FieldCount(); ++i)
            types.push_back(q->Fields()[i]->ClassName() + " " + std::to_string(q->Fields()[i]->Size()));
        EXPECT_EQ(types, c.types);
        std::string first;
        if (!q->Eof())
            for (int i = 0; i < q->FieldCount(); ++i)
                first += (i ? "|" : "") + q->Fields()[i]->AsString();
        EXPECT_EQ(first, c.first);
        int rows = 0;
        for (; !q->Eof(); q->Next())
            ++rows;
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(Datasets, PersistentFieldsBindByNameAndFormatTheirText) {
    TQuery* q = NewQuery("SELECT ID, LIMITE, NASC, NOME FROM DURNA.CLIENTE ORDER BY ID");
    auto* valor = rtl::NewOwned<TFloatField>(owner_.get());
    valor->SetFieldName("LIMITE");
    valor->SetDataSet(q);
    valor->SetDisplayFormat("###,###,##0.00");
    auto* nasc = rtl::NewOwned<TDateTimeField>(owner_.get());
    nasc->SetFieldName("NASC");
    nasc->SetDataSet(q);
    nasc->SetDisplayFormat("dd/mm/yyyy");
    auto* nome = rtl::NewOwned<TStringField>(owner_.get());
    nome->SetFieldName("NOME");
    nome->SetDataSet(q);
    nome->OnGetText = [](TField* f, std::string& text, bool display) {
        text = display ? rtl::UpperCase(f->AsString()) : f->AsString();
    };
    q->Open();

    // Only the declared fields exist.
    EXPECT_EQ(q->FieldCount(), 3);
    EXPECT_EQ(q->FindField("ID"), nullptr);
    EXPECT_EQ(valor->DisplayText(), "1.234,50");
    EXPECT_EQ(valor->Text(), "1234,5");
    EXPECT_EQ(nasc->DisplayText(), "15/01/1990");
    EXPECT_EQ(nome->DisplayText(), "ANA");
    EXPECT_EQ(nome->Text(), "Ana");
    q->Next();
    EXPECT_EQ(valor->DisplayText(), "");
    q->Close();

    // A declared field without its column fails the open.
    auto* missing = rtl::NewOwned<TStringField>(owner_.get());
    missing->SetFieldName("APELIDO");
    missing->SetDataSet(q);
    try {
        q->Open();
        FAIL() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message, "Field 'APELIDO' not found");
    }
    EXPECT_FALSE(q->Active());
}

TEST_F(Datasets, ChangingTheTextClosesAndRebuildsParamsKeepingValues) {
    TQuery* q = NewQuery("SELECT * FROM DURNA.CLIENTE WHERE UF = :UF AND QTD >= :QTD");
    ASSERT_EQ(q->ParamCount(), 2);
    q->ParamByName("UF").SetAsString("SP");
    q->ParamByName("QTD").SetAsInteger(4);
    q->Open();
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("NOME")->AsString(), "Cecília");

    q->SQL().Add("AND NOME <> ':NAO' /* :TAMBEM_NAO */ AND ID > :ID");
    EXPECT_FALSE(q->Active());
    ASSERT_EQ(q->ParamCount(), 3);
    EXPECT_EQ(q->Params()[0].Name(), "UF");
    EXPECT_EQ(q->ParamByName("uf").AsString(), "SP");
    EXPECT_EQ(q->ParamByName("QTD").AsInteger(), 4);
    EXPECT_FALSE(q->ParamByName("ID").Bound());
    q->ParamByName("ID").SetAsInteger(0);
    q->Open();
    EXPECT_EQ(q->RecordCount(), 1);

    // A parameter without value binds as Null.
    q->SQL().SetText("SELECT COUNT(*) N FROM DURNA.CLIENTE WHERE LIMITE = :L OR :L IS NULL");
    q->Open();
    EXPECT_EQ(q->FieldByName("N")->AsInteger(), 3);
}

// Each place of the text takes the value of the first parameter of its name, case aside, as the list
// stands at each open; a parameter without a value, a missing one and an empty text bind as Null.
TEST_F(Datasets, PlacesTakeTheFirstParameterOfTheirNameAtEachOpen) {
    TQuery* q = NewQuery("SELECT COUNT(*) N FROM DURNA.CLIENTE WHERE UF = :UF OR (:Uf IS NULL AND :QTD = 0)");
    q->SetParamCheck(false);
    q->Params().Clear();
    auto count = [&] {
        q->Close();
        q->Open();
        return q->FieldByName("N")->AsInteger();
    };
    q->Params().Add("uf").SetAsString("SP");
    EXPECT_EQ(count(), 2); // :QTD has no parameter
    q->Params().CreateParam(ftString, "Uf", ptInput).SetAsString("RJ");
    EXPECT_EQ(count(), 2); // the first "uf" still answers
    q->Params()[0].SetName("OUTRO");
    EXPECT_EQ(count(), 1); // now "Uf" is the first of the name
    q->Params()[1].SetAsString("");
    q->Params().Add("qtd").SetAsInteger(0);
    EXPECT_EQ(count(), 3); // the empty text is Null, so every row
    q->Params().Clear();
    q->Params().Add("QTD").SetAsInteger(1);
    q->Params().Add("UF");
    EXPECT_FALSE(q->ParamByName("UF").Bound());
    EXPECT_EQ(count(), 0); // UF without a value is Null, and QTD is not 0
    q->Params()[1].SetAsString("SP");
    EXPECT_EQ(count(), 2);
}

// A reopened query runs its text as it stands now, whichever way the lines changed since it last ran: a
// line written over, a line added, lines changed inside an update still open, or another line break.
TEST_F(Datasets, AReopenRunsTheTextAsItStands) {
    const struct {
        const char* name;
        std::function<void(rtl::TStringList&)> change;
        int ids; // rows the changed text reads
    } cases[] = {
        {"a line written over", [](rtl::TStringList& l) { l.Put(1, "WHERE ID >= 2 --"); }, 1},
        {"a line added", [](rtl::TStringList& l) { l.Add("OR ID = 3"); }, 3},
        {"inside an update",
         [](rtl::TStringList& l) {
             l.BeginUpdate();
             l.Put(1, "WHERE ID = 2 --");
         },
         1},
        {"another line break", [](rtl::TStringList& l) { l.LineBreak = " "; }, 3},
        {"the same text set again", [](rtl::TStringList& l) { l.SetText(l.Text()); }, 2},
        {"the same lines written again", [](rtl::TStringList& l) { l.Put(1, l.Get(1)); }, 2},
        {"its change hook replaced",
         [](rtl::TStringList& l) {
             l.OnChange = nullptr;
             l.Put(1, "WHERE ID = 2 --");
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TQuery* q = NewQuery("SELECT ID FROM DURNA.CLIENTE");
        q->SQL().Add("WHERE ID >= 1 --");
        q->SQL().Add("AND ID < 3");
        q->Open();
        EXPECT_EQ(q->RecordCount(), 2);
        q->Close();
        q->Open(); // the same text again
        EXPECT_EQ(q->RecordCount(), 2);
        q->Close();
        c.change(q->SQL());
        q->Open();
        EXPECT_EQ(q->RecordCount(), c.ids);
        q->Close();
    }
}

TEST_F(Datasets, DetailFollowsItsMaster) {
    TQuery* master = NewQuery("SELECT ID, NOME FROM DURNA.CLIENTE ORDER BY ID");
    auto* ds = rtl::NewOwned<TDataSource>(owner_.get());
    ds->SetDataSet(master);
    TQuery* detail = NewQuery("SELECT ID_PEDIDO, VALOR FROM DURNA.PEDIDO WHERE ID = :ID ORDER BY ID_PEDIDO");
    detail->SetDataSource(ds);
    int opens = 0;
    detail->AfterOpen = [&](TDataSet*) { ++opens; };
    master->Open();
    detail->Open();

    auto ids = [&] {
        std::vector<int64_t> v;
        for (detail->First(); !detail->Eof(); detail->Next())
            v.push_back(detail->FieldByName("ID_PEDIDO")->AsInteger());
        return v;
    };
    EXPECT_EQ(ids(), (std::vector<int64_t>{10, 11}));
    master->Next();
    EXPECT_TRUE(detail->IsEmpty());
    master->Next();
    EXPECT_EQ(ids(), (std::vector<int64_t>{12}));
    EXPECT_GE(opens, 3);

    // A value given to the parameter wins over the master's field.
    detail->ParamByName("ID").SetAsInteger(1);
    master->First();
    detail->Open();
    master->Next();
    EXPECT_EQ(ids(), (std::vector<int64_t>{10, 11}));
}

TEST_F(Datasets, LocateLookupAndBookmarks) {
    TQuery* q = NewQuery("SELECT ID, NOME, UF FROM DURNA.CLIENTE ORDER BY ID");
    q->Open();
    struct Case {
        const char* fields;
        std::vector<rtl::Variant> values;
        TLocateOptions options;
        int64_t id; // 0: not found
    };
    const Case cases[] = {
        {"NOME", {"bruno"}, {}, 2},
        {"NOME", {"BRUNO"}, {}, 0},
        {"NOME", {"BRUNO"}, {loCaseInsensitive}, 2},
        {"NOME", {"cec"}, {loCaseInsensitive, loPartialKey}, 3},
        {"NOME", {"CECÍLIA"}, {loCaseInsensitive}, 3},
        {"UF;ID", {"SP", 3}, {}, 3},
        {"UF;ID", {"SP", 2}, {}, 0},
        {"ID", {"2"}, {}, 2},
        {"ID", {rtl::Null}, {}, 0},
    };
    for (const auto& c : cases) {
        q->First();
        bool found = q->Locate(c.fields, c.values, c.options);
        EXPECT_EQ(found, c.id != 0) << c.fields << " " << c.values[0].AsString();
        if (found)
            EXPECT_EQ(q->FieldByName("ID")->AsInteger(), c.id) << c.fields;
        else
            EXPECT_EQ(q->RecNo(), 1) << "a failed Locate keeps the position";
    }

    q->First();
    EXPECT_EQ(q->Lookup("ID", 3, "NOME").AsString(), "Cecília");
    EXPECT_TRUE(q->Lookup("ID", 9, "NOME").IsNull());
    EXPECT_EQ(q->RecNo(), 1) << "Lookup does not move";

    q->Next();
    TBookmark mark = q->GetBookmark();
    q->Last();
    ASSERT_TRUE(q->BookmarkValid(mark));
    q->GotoBookmark(mark);
    EXPECT_EQ(q->FieldByName("ID")->AsInteger(), 2);
    q->Close();
    q->Open();
    EXPECT_FALSE(q->BookmarkValid(mark));
    EXPECT_THROW(q->GotoBookmark(mark), EDatabaseError);
}

TEST_F(Datasets, ReadOnlyQueryRefusesEdits) {
    TQuery* q = NewQuery("SELECT * FROM DURNA.CLIENTE");
    q->Open();
    try {
        q->Edit();
        FAIL() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message, "Cannot modify a read-only dataset");
    }
    EXPECT_EQ(q->State(), dsBrowse);
    try {
        q->FieldByName("NOME")->SetAsString("x");
        FAIL() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message, "Dataset not in edit or insert mode");
    }
    // A statement without a result cannot be opened.
    TQuery* upd = NewQuery("UPDATE DURNA.CLIENTE SET QTD = 1");
    EXPECT_THROW(upd->Open(), EDatabaseError);
    upd->ExecSQL();
    EXPECT_EQ(upd->RowsAffected(), 3);
}

TEST_F(Datasets, DataLinksHearChangesAndDisableControlsHoldsThem) {
    TQuery* q = NewQuery("SELECT ID, NOME FROM DURNA.CLIENTE ORDER BY ID");
    q->SetCachedUpdates(true);
    auto* ds = rtl::NewOwned<TDataSource>(owner_.get());
    std::vector<std::string> states;
    ds->OnStateChange = [&](rtl::TObject*) { states.push_back(std::to_string(ds->State())); };
    ds->SetDataSet(q);
    RecordingLink link;
    link.SetDataSource(ds);

    q->Open();
    EXPECT_EQ(link.events, (std::vector<std::string>{"active", "layout"}));
    link.events.clear();

    q->Next();
    q->Edit();
    q->FieldByName("NOME")->SetAsString("Bruno");
    q->Post();
    EXPECT_EQ(link.events, (std::vector<std::string>{"scrolled 1", "editing", "record ", "record NOME",
                                                     "update", "browsing", "changed"}));

    link.events.clear();
    q->DisableControls();
    q->First();
    q->Next();
    q->Next();
    q->Edit();
    q->Cancel();
    EXPECT_TRUE(q->ControlsDisabled());
    EXPECT_TRUE(link.events.empty());
    q->EnableControls();
    EXPECT_EQ(link.events, (std::vector<std::string>{"changed"}));

    link.events.clear();
    q->Close();
    EXPECT_EQ(link.events, (std::vector<std::string>{"inactive"}));
    EXPECT_EQ(states.back(), std::to_string(dsInactive));
}

// A link that keeps what it read of the rows trusts them while the change count stands: moving the current
// record leaves it, anything that may change a row or which rows there are moves it on, told at once or
// held by DisableControls.
TEST_F(Datasets, TheChangeCountStandsForMovesAndMovesOnForChanges) {
    TQuery* q = NewQuery("SELECT ID, NOME FROM DURNA.CLIENTE ORDER BY ID");
    q->SetCachedUpdates(true);
    auto* ds = rtl::NewOwned<TDataSource>(owner_.get());
    ds->SetDataSet(q);
    RecordingLink link;
    link.SetDataSource(ds);
    q->Open();
    TBookmark second;
    struct Step {
        const char* name;
        std::function<void()> act;
        bool changes;
    };
    const Step steps[] = {
        {"First", [&] { q->First(); }, false},
        {"Last", [&] { q->Last(); }, false},
        {"Next", [&] { q->First(), q->Next(); }, false},
        {"SetRecNo", [&] { q->SetRecNo(3); }, false},
        {"Locate", [&] { q->Locate("ID", 2); }, false},
        {"GotoBookmark", [&] { second = q->GetBookmark(), q->First(), q->GotoBookmark(second); }, false},
        {"a moving walk with controls disabled",
         [&] { q->DisableControls(), q->First(), q->Last(), q->EnableControls(); }, true},
        {"Edit", [&] { q->Edit(); }, true},
        {"a field written", [&] { q->FieldByName("NOME")->SetAsString("Bruno"); }, true},
        {"Post", [&] { q->Post(); }, true},
        {"a post with controls disabled",
         [&] {
             q->DisableControls();
             q->Edit();
             q->FieldByName("NOME")->SetAsString("Bruna");
             q->Post();
             EXPECT_EQ(link.events.size(), 0u);
             q->EnableControls();
         },
         true},
        {"Append", [&] { q->Append(), q->FieldByName("ID")->SetAsInteger(9); }, true},
        {"Cancel", [&] { q->Cancel(); }, true},
        {"Delete", [&] { q->First(), q->Delete(); }, true},
        {"CancelUpdates", [&] { q->CancelUpdates(); }, true},
        {"Refresh", [&] { q->Refresh(); }, true},
        {"SetFiltered", [&] { q->SetFiltered(true); }, true},
        {"Close and Open", [&] { q->Close(), q->Open(); }, true},
    };
    for (const Step& s : steps) {
        link.events.clear();
        const uint64_t before = q->ChangeCount();
        s.act();
        EXPECT_EQ(q->ChangeCount() != before, s.changes) << s.name;
    }
    // A move still tells the links what it always told them.
    link.events.clear();
    q->SetFiltered(false);
    q->Last();
    q->First();
    EXPECT_EQ(link.events, (std::vector<std::string>{"changed", "changed", "changed"}));
}

TEST_F(Datasets, CalculatedAndLookupFields) {
    TQuery* clientes = NewQuery("SELECT ID, NOME FROM DURNA.CLIENTE");
    clientes->Open();
    TQuery* q = NewQuery("SELECT ID_PEDIDO, ID, VALOR FROM DURNA.PEDIDO ORDER BY ID_PEDIDO");
    for (const char* name : {"ID_PEDIDO", "ID", "VALOR"}) {
        auto* f = rtl::NewOwned<TFloatField>(owner_.get());
        f->SetFieldName(name);
        f->SetDataSet(q);
    }
    auto* dobro = rtl::NewOwned<TFloatField>(owner_.get());
    dobro->SetFieldName("DOBRO");
    dobro->SetFieldKind(fkCalculated);
    dobro->SetDataSet(q);
    auto* nome = rtl::NewOwned<TStringField>(owner_.get());
    nome->SetFieldName("CLIENTE");
    nome->SetFieldKind(fkLookup);
    nome->SetLookupDataSet(clientes);
    nome->LookupKeyFields = "ID";
    nome->LookupResultField = "NOME";
    nome->KeyFields = "ID";
    nome->SetDataSet(q);
    q->OnCalcFields = [&](TDataSet* ds) {
        EXPECT_EQ(ds->State(), dsCalcFields);
        ds->FieldByName("DOBRO")->SetAsFloat(ds->FieldByName("VALOR")->AsFloat() * 2);
    };
    q->Open();
    EXPECT_DOUBLE_EQ(dobro->AsFloat(), 10);
    EXPECT_EQ(nome->AsString(), "Ana");
    q->Last();
    EXPECT_DOUBLE_EQ(dobro->AsFloat(), 14);
    EXPECT_EQ(nome->AsString(), "Cecília");
    EXPECT_TRUE(q->Locate("CLIENTE", "Ana", {}));
    EXPECT_EQ(q->RecNo(), 1);
    EXPECT_THROW(dobro->SetAsFloat(1), EDatabaseError);
}

TEST_F(Datasets, FilterRefreshAndOneWayWalks) {
    TQuery* q = NewQuery("SELECT ID, NOME, UF FROM DURNA.CLIENTE ORDER BY ID");
    q->OnFilterRecord = [](TDataSet* ds, bool& accept) {
        EXPECT_EQ(ds->State(), dsFilter);
        accept = ds->FieldByName("UF")->AsString() == "SP";
    };
    q->SetFiltered(true);
    q->Open();
    EXPECT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(q->FieldByName("ID")->AsInteger(), 1);
    q->Next();
    EXPECT_EQ(q->FieldByName("ID")->AsInteger(), 3);
    EXPECT_EQ(q->RecNo(), 2);
    EXPECT_FALSE(q->Locate("ID", 2));
    q->SetFiltered(false);
    EXPECT_EQ(q->RecordCount(), 3);

    // Refresh reads the rows again and keeps the position.
    q->Next();
    Exec("UPDATE DURNA.CLIENTE SET NOME = 'Bruno' WHERE ID = 2;");
    EXPECT_EQ(q->FieldByName("NOME")->AsString(), "bruno");
    q->Refresh();
    EXPECT_EQ(q->RecNo(), 2);
    EXPECT_EQ(q->FieldByName("NOME")->AsString(), "Bruno");

    TQuery* once = NewQuery("SELECT ID FROM DURNA.CLIENTE ORDER BY ID");
    once->SetUniDirectional(true);
    once->Open();
    int64_t sum = 0;
    for (; !once->Eof(); once->Next())
        sum += once->FieldByName("ID")->AsInteger();
    EXPECT_EQ(sum, 6);
    EXPECT_EQ(once->RecNo(), 3);
    EXPECT_THROW(once->Prior(), EDatabaseError);
    EXPECT_THROW(once->First(), EDatabaseError);
}

TEST_F(Datasets, OtherRecordsReadWithoutMoving) {
    TQuery* q = NewQuery("SELECT ID, NOME FROM DURNA.CLIENTE ORDER BY ID");
    q->SetCachedUpdates(true);
    int scrolls = 0;
    q->AfterScroll = [&](TDataSet*) { ++scrolls; };
    q->Open();
    scrolls = 0;
    q->Edit();
    q->FieldByName("NOME")->SetAsString("Ana Maria");
    std::vector<std::string> names;
    for (int r = 1; r <= q->RecordCount(); ++r)
        q->ReadRecord(r, [&] { names.push_back(q->FieldByName("NOME")->AsString()); });
    EXPECT_EQ(names, (std::vector<std::string>{"Ana Maria", "bruno", "Cecília"}));
    EXPECT_EQ(q->State(), dsEdit);
    EXPECT_EQ(q->RecNo(), 1);
    EXPECT_EQ(scrolls, 0);
    q->Post();
    q->Next();
    q->Delete();
    names.clear();
    for (int r = 1; r <= q->RecordCount(); ++r)
        q->ReadRecord(r, [&] { names.push_back(q->FieldByName("NOME")->AsString()); });
    EXPECT_EQ(names, (std::vector<std::string>{"Ana Maria", "Cecília"}));
    EXPECT_THROW(q->ReadRecord(3, [] {}), EDatabaseError);
}

// Every kind of value comes back as it went in, bit for bit, through fetching, edits that keep a cell's
// size, edits that change it, and cancelling them; more than sixteen columns and a text past 64 KB.
TEST_F(Datasets, CellsKeepEveryKindOfValueThroughEdits) {
    const std::string longo(70000, 'x');
    TQuery* q = NewQuery("SELECT 5 A, -200 B, 70000 C, 5000000000 D, 0.0 E, 2.5 F, 3.0 G, 1e300 H,"
                         " -4.0 I, TO_DATE('15/01/1990', 'DD/MM/YYYY') J,"
                         " TO_DATE('15/01/1990 13:45', 'DD/MM/YYYY HH24:MI') K, 'abc' L, NULL M,"
                         " :LONGO N, 'fim' O, 300.0 P, 70000.0 Q, 12.25 R, -1 S, 7 T, 8 U FROM DUAL");
    q->ParamByName("LONGO").SetAsString(longo);
    q->SetCachedUpdates(true);
    q->Open();
    using rtl::Variant;
    const std::vector<Variant> fetched = {Variant(5LL),
                                          Variant(-200LL),
                                          Variant(70000LL),
                                          Variant(5000000000LL),
                                          Variant(0.0),
                                          Variant(2.5),
                                          Variant(3.0),
                                          Variant(1e300),
                                          Variant(-4.0),
                                          Variant::DateTime(32888),
                                          Variant::DateTime(32888 + 13.75 / 24),
                                          Variant("abc"),
                                          Variant(),
                                          Variant(longo),
                                          Variant("fim"),
                                          Variant(300.0),
                                          Variant(70000.0),
                                          Variant(12.25),
                                          Variant(-1LL),
                                          Variant(7LL),
                                          Variant(8LL)};
    // The current values read field by field, then (as text and null) backwards and every other one.
    auto same = [&](const std::vector<Variant>& expected, bool old) {
        for (int c = 0; c < q->FieldCount(); ++c) {
            const Variant v = old ? q->Fields()[c]->OldValue() : q->Fields()[c]->Value();
            const Variant& e = expected[static_cast<size_t>(c)];
            SCOPED_TRACE(q->Fields()[c]->FieldName());
            ASSERT_EQ(v.IsNull(), e.IsNull());
            if (e.IsNull())
                continue;
            if (e.Type() == rtl::VarType::String)
                EXPECT_EQ(v.AsString(), e.AsString());
            else
                EXPECT_EQ(v.AsFloat(), e.AsFloat());
        }
        if (old)
            return;
        std::vector<int> order;
        for (int c = q->FieldCount() - 1; c >= 0; --c)
            order.push_back(c);
        for (int c = 0; c < q->FieldCount(); c += 2)
            order.push_back(c);
        for (int c : order) {
            const TField* f = q->Fields()[c];
            const Variant& e = expected[static_cast<size_t>(c)];
            SCOPED_TRACE(f->FieldName());
            EXPECT_EQ(f->IsNull(), e.IsNull());
            if (e.Type() == rtl::VarType::String) {
                EXPECT_EQ(f->AsString(), e.AsString());
            }
        }
    };
    same(fetched, false);
    std::vector<Variant> edited = fetched;
    edited[11] = Variant("xyz");   // same size: in place
    edited[0] = Variant(100000LL); // grows
    edited[13] = Variant("curta"); // shrinks
    edited[14] = Variant();        // to null
    edited[4] = Variant(-0.5);     // zero to a fraction
    edited[9] = Variant::DateTime(40000.5);
    q->Edit();
    for (int c : {11, 0, 13, 14, 4, 9})
        q->Fields()[c]->SetValue(edited[static_cast<size_t>(c)]);
    same(edited, false); // from the edit buffer
    q->Post();
    same(edited, false);
    same(fetched, true);
    q->Edit();
    q->Fields()[11]->SetValue(Variant("abd"));
    q->Post();
    edited[11] = Variant("abd");
    same(edited, false);
    // One written cell fits and the next does not: the record is packed anew, the old values stay.
    edited[11] = Variant("abe");
    edited[1] = Variant(5000000000LL);
    q->Edit();
    for (int c : {11, 1})
        q->Fields()[c]->SetValue(edited[static_cast<size_t>(c)]);
    q->Post();
    same(edited, false);
    same(fetched, true);
    q->CancelUpdates();
    same(fetched, false);
}
