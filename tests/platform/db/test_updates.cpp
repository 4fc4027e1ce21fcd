/*
 * Follows edits made in a dataset until they reach the table, or are refused or taken back. Cached
 * changes wait in the dataset until ApplyUpdates sends them through the update object, a handler
 * or SQL made for the table the query reads; without the cache, Post and Delete write at once. The
 * caller opens and ends the transaction around ApplyUpdates, and CommitUpdates then clears the
 * cache. Tests compare what the dataset shows with a separate read of the table. The rest covers
 * transaction guards, stored procedures, attaching a database to a connection, and the FireDAC
 * classes over the same connection.
 */
#include <gtest/gtest.h>

#include "platform/db/DBTables.h"
#include "platform/db/FireDAC.h"
#include "platform/db/TransactionGuard.h"
#include "tests/platform/db/DbFixture.h"

using namespace db;
using dbtest::DbTest;
using dbtest::Rows;

namespace {

// DESCRICAO must have a value while PRECO may be null, and the primary key lets a test provoke a
// duplicate by giving row 2 the key 3.
const char* kUpdateSchema = R"(
CREATE TABLE DURNA.ITEM (
  CODIGO NUMBER(10) PRIMARY KEY,
  DESCRICAO VARCHAR2(30) NOT NULL,
  PRECO NUMBER(15,2));
INSERT INTO DURNA.ITEM VALUES (1, 'Parafuso', 1.5);
INSERT INTO DURNA.ITEM VALUES (2, 'Porca', 0.75);
INSERT INTO DURNA.ITEM VALUES (3, 'Arruela', 0.1);
)";

class Updates : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        Exec(kUpdateSchema);
    }

    // A cached query over DURNA.ITEM with its update object; the key may change.
    TQuery* CachedItems() {
        // The order by key fixes which record First, Next and Last reach, and the tests rely on
        // it: Parafuso, Porca, Arruela.
        TQuery* q = NewQuery("SELECT CODIGO, DESCRICAO, PRECO FROM DURNA.ITEM ORDER BY CODIGO");
        auto* upd = rtl::NewOwned<TUpdateSQL>(owner_.get());
        // The SET part binds the new values and the WHERE binds the old key. With :CODIGO in the
        // WHERE, a row whose key went from 1 to 100 would be looked for under 100 and not found.
        upd->ModifySQL().SetText(
            "UPDATE DURNA.ITEM SET CODIGO = :CODIGO, DESCRICAO = :DESCRICAO, PRECO = :PRECO\n"
            "WHERE CODIGO = :OLD_CODIGO");
        upd->InsertSQL().SetText(
            "INSERT INTO DURNA.ITEM (CODIGO, DESCRICAO, PRECO) VALUES (:CODIGO, :DESCRICAO, :PRECO)");
        upd->DeleteSQL().SetText("DELETE FROM DURNA.ITEM WHERE CODIGO = :OLD_CODIGO");
        q->SetCachedUpdates(true);
        q->SetUpdateObject(upd);
        return q;
    }

    // Reads the table apart from the dataset under test and without going through database_, so it
    // still works after database_ is detached. A null shows here as "NULL", while a null field's
    // AsString gives an empty text.
    Rows Stored() { return Select("SELECT CODIGO, DESCRICAO, PRECO FROM DURNA.ITEM ORDER BY CODIGO"); }

    // The rows of kUpdateSchema as they read back, with a decimal comma: 1.5 is "1,5". Keep the
    // two in step.
    Rows Original() { return {{"1", "Parafuso", "1,5"}, {"2", "Porca", "0,75"}, {"3", "Arruela", "0,1"}}; }
};

} // namespace

// Sends one change of each kind through the cache in a single batch, and checks the dataset before
// and after the changes are made final.
TEST_F(Updates, CachedChangesApplyThroughTheUpdateObject) {
    TQuery* q = CachedItems();
    q->Open();
    // Change the key of row 1, insert row 9, delete row 2.
    q->Edit();
    q->FieldByName("CODIGO")->SetAsInteger(100);
    q->FieldByName("PRECO")->SetAsFloat(2);
    EXPECT_EQ(q->FieldByName("CODIGO")->OldValue().AsInteger(), 1);
    q->Post();
    EXPECT_EQ(q->UpdateStatus(), usModified);
    q->Append();
    q->FieldByName("CODIGO")->SetAsInteger(9);
    q->FieldByName("DESCRICAO")->SetAsString("Prego");
    q->Post();
    EXPECT_EQ(q->UpdateStatus(), usInserted);
    // A record that was never stored has no old values.
    EXPECT_TRUE(q->FieldByName("CODIGO")->OldValue().IsNull());
    // The append left the new record current, so the row to delete has to be found first.
    ASSERT_TRUE(q->Locate("CODIGO", 2));
    q->Delete();
    // Three rows, one added and one deleted, make 3 again. The deleted one is no longer counted,
    // though the cache still needs it for the DELETE.
    EXPECT_EQ(q->RecordCount(), 3);
    EXPECT_TRUE(q->UpdatesPending());
    EXPECT_EQ(Stored(), Original()) << "nothing is written before ApplyUpdates";

    database_->StartTransaction();
    q->ApplyUpdates();
    database_->Commit();
    // Comes after the database commit, because it forgets the pending changes. Were it called
    // before a commit that then failed, there would be nothing left to apply again.
    q->CommitUpdates();
    EXPECT_FALSE(q->UpdatesPending());
    EXPECT_EQ(Stored(), (Rows{{"3", "Arruela", "0,1"}, {"9", "Prego", "NULL"}, {"100", "Parafuso", "2"}}));
    // Counts and positions after the hidden row went for good.
    EXPECT_EQ(q->RecordCount(), 3);
    q->Last();
    // The last record's number agrees with the count, so the deleted row leaves no gap in the
    // numbering.
    EXPECT_EQ(q->RecNo(), 3);

    // The cache starts again from the applied values.
    ASSERT_TRUE(q->Locate("CODIGO", 100));
    q->Edit();
    q->FieldByName("PRECO")->SetAsFloat(3);
    q->Post();
    // The old key is now 100, the applied one. If it were still 1, the next UPDATE would look for
    // a row that no longer exists.
    EXPECT_EQ(q->FieldByName("CODIGO")->OldValue().AsInteger(), 100);
}

// Leaves a modified, a deleted and an inserted record pending together. Undoing them has to
// restore the text, bring Porca back in its place and drop record 50.
TEST_F(Updates, CancelUpdatesRevertsEveryCachedChange) {
    TQuery* q = CachedItems();
    q->Open();
    q->Edit();
    q->FieldByName("DESCRICAO")->SetAsString("Mudado");
    q->Post();
    q->Next();
    q->Delete();
    q->Insert();
    q->FieldByName("CODIGO")->SetAsInteger(50);
    q->FieldByName("DESCRICAO")->SetAsString("Novo");
    q->Post();
    q->CancelUpdates();
    EXPECT_FALSE(q->UpdatesPending());
    Rows rows;
    for (q->First(); !q->Eof(); q->Next())
        rows.push_back({q->FieldByName("CODIGO")->AsString(), q->FieldByName("DESCRICAO")->AsString(),
                        q->FieldByName("PRECO")->AsString()});
    EXPECT_EQ(rows, Original());
}

// A post writes only the fields written since Edit; the other columns and the old values stand, whether
// the new value fits where the old one was (a shorter text, a number, Null) or the record grows.
TEST_F(Updates, PostingOneFieldKeepsTheOtherColumnsAndTheOldValues) {
    struct Case {
        const char* field;
        rtl::Variant first, second; // two posts of the same record
        Rows expected;
    };
    const Case cases[] = {
        {"DESCRICAO", "Para", "Parafuso sextavado", {{"1", "Parafuso sextavado", "1,5"}}},
        {"DESCRICAO", "Parafuso longo", "Pino", {{"1", "Pino", "1,5"}}},
        {"PRECO", 2.25, rtl::Null, {{"1", "Parafuso", ""}}},
        {"CODIGO", 7, 8, {{"8", "Parafuso", "1,5"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.second.AsString());
        TQuery* q = CachedItems();
        q->Open();
        // The second post works on a record that already has a pending change. It must build on
        // the first post's values without taking them as the old ones: after CODIGO goes 1, 7, 8
        // the old value is still 1.
        for (const rtl::Variant* v : {&c.first, &c.second}) {
            q->Edit();
            q->FieldByName(c.field)->SetValue(*v);
            q->Post();
        }
        EXPECT_EQ(q->UpdateStatus(), usModified);
        Rows now = {{q->FieldByName("CODIGO")->AsString(), q->FieldByName("DESCRICAO")->AsString(),
                     q->FieldByName("PRECO")->AsString()}};
        EXPECT_EQ(now, c.expected);
        Rows old = {{q->FieldByName("CODIGO")->OldValue().AsString(),
                     q->FieldByName("DESCRICAO")->OldValue().AsString(),
                     q->FieldByName("PRECO")->OldValue().AsString()}};
        // The old values are those read from the table, whichever field was posted and however
        // often.
        EXPECT_EQ(old, Rows{Original()[0]});
        q->Next();
        EXPECT_EQ(q->FieldByName("DESCRICAO")->AsString(), "Porca") << "the next record is its own";
        // Goes back to the changed record, since the check above moved to its neighbour. Reverting
        // undoes both posts at once, not just the last.
        q->Prior();
        q->RevertRecord();
        EXPECT_EQ(q->UpdateStatus(), usUnmodified);
        EXPECT_EQ(q->FieldByName("DESCRICAO")->AsString(), "Parafuso");
        q->Close();
    }

    // A refused value leaves the field as it read before, written or not.
    TQuery* q = CachedItems();
    q->Open();
    TField* descricao = q->FieldByName("DESCRICAO");
    // The handler reads the new value through the field itself, so the field shows it while the
    // handler runs. When the handler throws, the earlier value has to be put back.
    descricao->OnValidate = [](TField* f) {
        if (f->AsString() == "X")
            throw EDatabaseError("recusado");
    };
    q->Edit();
    EXPECT_THROW(descricao->SetAsString("X"), EDatabaseError);
    EXPECT_EQ(descricao->AsString(), "Parafuso");
    // A refused first write must not mark the field as written, or the post would take it for a
    // change.
    EXPECT_FALSE(descricao->DataSet()->FieldWritten(descricao));
    descricao->SetAsString("Y");
    EXPECT_THROW(descricao->SetAsString("X"), EDatabaseError);
    // The value put back is the last accepted one, "Y", not the "Parafuso" the record had when the
    // edit began.
    EXPECT_EQ(descricao->AsString(), "Y");
    q->Post();
    EXPECT_EQ(descricao->AsString(), "Y");

    // A cached delete keeps the record's values for the update object and for CancelUpdates.
    q->Next();
    q->Edit();
    q->FieldByName("PRECO")->SetAsFloat(4);
    q->Post();
    // The record carries a pending price of 4 when it is deleted, so cancelling has to undo two
    // steps and end at the stored 0.75, not at 4.
    q->Delete();
    q->CancelUpdates();
    q->First();
    q->Next();
    EXPECT_EQ(q->FieldByName("PRECO")->AsString(), "0,75");
}

// A write keeps the field's own type whatever the value's kind; what cannot convert names the field.
TEST_F(Updates, WritesKeepTheFieldsOwnType) {
    struct Case {
        const char* field;
        rtl::Variant value;
        rtl::VarType stored;
        const char* text;
    };
    // Blank text becomes null in a number field, as empty text does in a string field. A whole
    // number put in PRECO is kept as a real, and 14.0 put in CODIGO as an integer.
    const Case cases[] = {
        {"CODIGO", 12, rtl::VarType::Integer, "12"},
        {"CODIGO", "13", rtl::VarType::Integer, "13"},
        {"CODIGO", 14.0, rtl::VarType::Integer, "14"},
        {"CODIGO", " ", rtl::VarType::Null, ""},
        {"PRECO", 2, rtl::VarType::Real, "2"},
        {"PRECO", 2.5, rtl::VarType::Real, "2,5"},
        {"PRECO", "3,25", rtl::VarType::Real, "3,25"},
        {"PRECO", rtl::Null, rtl::VarType::Null, ""},
        {"DESCRICAO", "Pino", rtl::VarType::String, "Pino"},
        {"DESCRICAO", "", rtl::VarType::Null, ""},
        {"DESCRICAO", 5, rtl::VarType::String, "5"},
    };
    TQuery* q = CachedItems();
    q->Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- " + c.value.AsString());
        q->Edit();
        q->FieldByName(c.field)->SetValue(c.value);
        q->Post();
        EXPECT_EQ(q->FieldByName(c.field)->Value().Type(), c.stored);
        EXPECT_EQ(q->FieldByName(c.field)->AsString(), c.text);
    }
    q->Edit();
    q->FieldByName("PRECO")->SetAsInteger(7);
    EXPECT_EQ(q->FieldByName("PRECO")->Value().Type(), rtl::VarType::Real);
    try {
        // The failed conversion leaves the dataset in edit with the 7 already put in PRECO, which
        // is why the post below still succeeds.
        q->FieldByName("CODIGO")->SetAsString("doze");
        ADD_FAILURE() << "a text that is no number was taken";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(e.Message.find("doze"), std::string::npos) << e.Message;
        EXPECT_NE(e.Message.find("CODIGO"), std::string::npos) << e.Message;
    }
    q->Post();
    EXPECT_EQ(q->FieldByName("PRECO")->AsFloat(), 7.0);
}

// Row 1 is a valid change and row 2 is not, so the batch fails after part of it was sent. The
// rollback has to take that part back as well.
TEST_F(Updates, FailingApplyInsideATransactionLeavesTheDatabaseUnchanged) {
    TQuery* q = CachedItems();
    q->Open();
    q->Edit();
    q->FieldByName("PRECO")->SetAsFloat(9);
    q->Post();
    q->Next();
    q->Edit();
    // Row 3 already has this key. The cache accepts it, and the table refuses it when the update
    // is applied.
    q->FieldByName("CODIGO")->SetAsInteger(3); // duplicate key
    q->Post();

    database_->StartTransaction();
    try {
        q->ApplyUpdates();
        FAIL() << "no error";
    } catch (const EDBEngineError& e) {
        EXPECT_NE(e.Message.find("ORA-00001"), std::string::npos) << e.Message;
        // The number in the ORA-00001 message is also given on its own, so code can test for it
        // without reading the text.
        EXPECT_EQ(e.NativeError, 1);
        // ApplyUpdates leaves the transaction open when it fails; ending it is up to the caller.
        database_->Rollback();
    }
    EXPECT_FALSE(database_->InTransaction());
    EXPECT_EQ(Stored(), Original());
    EXPECT_TRUE(q->UpdatesPending()) << "the changes stay cached for another try";

    // OnUpdateError may skip the failing row.
    q->OnUpdateError = [](TDataSet*, EDatabaseError&, TUpdateKind kind, TUpdateAction& action) {
        EXPECT_EQ(kind, ukModify);
        // Skipping lets the batch finish in spite of the duplicate key, so ApplyUpdates returns
        // without an error.
        action = uaSkip;
    };
    database_->StartTransaction();
    q->ApplyUpdates();
    database_->Commit();
    // Row 1 was sent again on the second try: the failed one had not marked it as applied,
    // although its UPDATE came before the error.
    EXPECT_EQ(Stored()[0], (std::vector<std::string>{"1", "Parafuso", "9"}));
}

// With the cache off the same three statements run straight from Post and Delete, with no
// ApplyUpdates.
TEST_F(Updates, UpdateObjectWithoutCacheWritesAtPostAndDelete) {
    TQuery* q = CachedItems();
    q->SetCachedUpdates(false);
    q->Open();
    q->Edit();
    q->FieldByName("DESCRICAO")->SetAsString("Parafuso sextavado");
    q->Post();
    EXPECT_EQ(Stored()[0][1], "Parafuso sextavado");
    q->Last();
    q->Delete();
    EXPECT_EQ(Stored().size(), 2u);

    // A change that reaches no row is reported, and the record stays in edit.
    Exec("DELETE FROM DURNA.ITEM WHERE CODIGO = 1;");
    q->First();
    q->Edit();
    q->FieldByName("PRECO")->SetAsFloat(5);
    // The row was deleted from the table after the dataset had read it, so the UPDATE matches
    // nothing. That counts as an error, and the user's values stay in the record.
    EXPECT_THROW(q->Post(), EDatabaseError);
    EXPECT_EQ(q->State(), dsEdit);
    q->Cancel();
}

TEST_F(Updates, UpdateHandlerAndStatementsOfCommentsOnly) {
    TQuery* q = CachedItems();
    auto* upd = static_cast<TUpdateSQL*>(q->UpdateObject());
    // A statement made of comments alone counts as applied without running anything. The new price
    // then lives in the dataset only, and stays there after CommitUpdates.
    upd->ModifySQL().SetText("/* guarda em memória */");
    q->Open();
    q->Edit();
    q->FieldByName("PRECO")->SetAsFloat(7);
    q->Post();
    q->ApplyUpdates();
    q->CommitUpdates();
    EXPECT_EQ(Stored(), Original());
    EXPECT_DOUBLE_EQ(q->FieldByName("PRECO")->AsFloat(), 7);

    std::vector<std::string> seen;
    // The handler stands in for the update object: by answering uaApplied it reports the change as
    // done, so no statement runs for it.
    q->OnUpdateRecord = [&](TDataSet* ds, TUpdateKind kind, TUpdateAction& action) {
        seen.push_back(std::to_string(kind) + ":" + ds->FieldByName("DESCRICAO")->AsString());
        action = uaApplied;
    };
    q->Edit();
    q->FieldByName("DESCRICAO")->SetAsString("X");
    q->Post();
    q->Next();
    q->Delete();
    q->ApplyUpdates();
    // The numbers are the update kinds, 0 for a modify and 2 for a delete. During a delete the
    // fields show the deleted record, hence "Porca". The price change committed above is not
    // offered again.
    EXPECT_EQ(seen, (std::vector<std::string>{"0:X", "2:Porca"}));
}

// The guard that starts the transaction owns it and decides how it ends. One made inside a running
// transaction owns nothing, so its Commit has no effect and nested code can use a guard without
// ending its caller's work.
TEST_F(Updates, TransactionGuardRollsBackUnlessCommitted) {
    {
        TransactionGuard guard(*database_);
        EXPECT_TRUE(guard.Owner());
        database_->Execute("DELETE FROM DURNA.ITEM");
        {
            TransactionGuard inner(*database_);
            EXPECT_FALSE(inner.Owner());
            inner.Commit();
        }
        EXPECT_TRUE(database_->InTransaction()) << "an inner guard does not commit";
    }
    // The outer guard went out of scope without a commit, so its DELETE is rolled back even though
    // the inner one called Commit.
    EXPECT_FALSE(database_->InTransaction());
    EXPECT_EQ(Stored(), Original());
    {
        TransactionGuard guard(*database_);
        database_->Execute("DELETE FROM DURNA.ITEM WHERE CODIGO = :C", {{"C", 3}});
        guard.Commit();
    }
    EXPECT_EQ(Stored().size(), 2u);
}

TEST_F(Updates, StoredProcedureWithOutAndInOutParameters) {
    db::driver::Routine proc;
    proc.name = "DURNA.PKG_TESTE.CALCULA";
    proc.kind = db::driver::RoutineKind::Procedure;
    auto param = [](const char* name, db::driver::ParamMode mode) {
        db::driver::RoutineParam p;
        p.name = name;
        p.mode = mode;
        return p;
    };
    proc.params = {param("P_VALOR", db::driver::ParamMode::In), param("P_DOBRO", db::driver::ParamMode::Out),
                   param("P_ACUMULADO", db::driver::ParamMode::InOut)};
    // Arguments arrive in the order of proc.params, and the body answers by writing into the same
    // places: 1 is the out parameter, 2 the in-out one. A procedure has no result, so it returns
    // an empty value.
    proc.body = [](db::driver::Connection&, std::vector<rtl::Variant>& args) {
        args[1] = rtl::Variant(args[0].AsFloat() * 2);
        args[2] = rtl::Variant(args[2].AsFloat() + args[0].AsFloat());
        return rtl::Variant();
    };
    conn_->RegisterRoutine(proc);
    db::driver::Routine fn;
    fn.name = "DURNA.PKG_TESTE.SAUDA";
    fn.kind = db::driver::RoutineKind::Function;
    fn.params = {param("P_NOME", db::driver::ParamMode::In)};
    fn.resultType = "VARCHAR2";
    fn.body = [](db::driver::Connection&, std::vector<rtl::Variant>& args) {
        return rtl::Variant("Olá, " + args[0].AsString());
    };
    conn_->RegisterRoutine(fn);

    auto* sp = rtl::NewOwned<TStoredProc>(owner_.get());
    sp->SetDatabaseName("DATA_BASE");
    sp->SetStoredProcName("DURNA.PKG_TESTE.CALCULA");
    // Fills Params from the registered routine, with name and direction, so the values can be set
    // by name afterwards.
    sp->Prepare();
    ASSERT_EQ(sp->Params().Count(), 3);
    EXPECT_EQ(sp->ParamByName("P_VALOR").ParamType(), ptInput);
    EXPECT_EQ(sp->ParamByName("P_DOBRO").ParamType(), ptOutput);
    EXPECT_EQ(sp->ParamByName("P_ACUMULADO").ParamType(), ptInputOutput);
    sp->ParamByName("P_VALOR").SetAsFloat(21);
    sp->ParamByName("P_ACUMULADO").SetAsFloat(100);
    // With 21 and 100 going in, P_DOBRO is 21 * 2 = 42 and P_ACUMULADO is 100 + 21 = 121.
    sp->ExecProc();
    EXPECT_DOUBLE_EQ(sp->ParamByName("P_DOBRO").AsFloat(), 42);
    EXPECT_DOUBLE_EQ(sp->ParamByName("P_ACUMULADO").AsFloat(), 121);
    // The in-out parameter keeps what the last run gave it and sends that in again: 121 + 21 =
    // 142.
    sp->ExecProc();
    EXPECT_DOUBLE_EQ(sp->ParamByName("P_ACUMULADO").AsFloat(), 142);

    auto* f = rtl::NewOwned<TStoredProc>(owner_.get());
    f->SetDatabaseName("Data_Base");
    f->SetStoredProcName("DURNA.PKG_TESTE.SAUDA");
    f->Prepare();
    // A function's result takes the first place in Params, before the declared ones, and is found
    // under the name "Result".
    EXPECT_EQ(f->Params()[0].ParamType(), ptResult);
    f->ParamByName("P_NOME").SetAsString("Ana");
    f->ExecProc();
    EXPECT_EQ(f->ParamByName("Result").AsString(), "Olá, Ana");

    // A block with an out parameter through a plain query.
    TQuery* q = NewQuery("BEGIN :SAIDA := DURNA.PKG_TESTE.SAUDA(P_NOME => :NOME); END;");
    q->ParamByName("NOME").SetAsString("Bia");
    // An out parameter has no value from which a type could be taken, so the type is set before
    // the run.
    q->ParamByName("SAIDA").SetDataType(ftString);
    q->ExecSQL();
    EXPECT_EQ(q->ParamByName("SAIDA").AsString(), "Olá, Bia");

    auto* bad = rtl::NewOwned<TStoredProc>(owner_.get());
    bad->SetDatabaseName("Data_Base");
    // Text that goes on past a routine name is refused before it runs; the count at the end shows
    // ITEM still there with its three rows.
    bad->SetStoredProcName("DURNA.X; DROP TABLE DURNA.ITEM");
    EXPECT_THROW(bad->ExecProc(), EDatabaseError);
    // An unknown routine is reported at Prepare, where its parameters are looked up.
    bad->SetStoredProcName("DURNA.PKG_TESTE.NAO_EXISTE");
    EXPECT_THROW(bad->Prepare(), EDatabaseError);
    EXPECT_EQ(Stored().size(), 3u);
}

// Covers the two ways a database gets its connection: a handle given by SetHandle, which belongs
// to someone else, and one the factory opens when needed. They differ in whether AfterConnect
// fires.
TEST_F(Updates, DatabaseAdoptsDetachesAndConnectsThroughTheFactory) {
    EXPECT_TRUE(database_->Connected());
    EXPECT_EQ(Session->FindDatabase("DATA_BASE"), database_);
    TQuery* q = NewQuery("SELECT COUNT(*) N FROM DURNA.ITEM");
    q->Open();
    database_->SetHandle(nullptr);
    EXPECT_FALSE(database_->Connected());
    EXPECT_FALSE(q->Active()) << "detaching closes the datasets";
    EXPECT_EQ(Stored().size(), 3u) << "an adopted handle is never closed";

    int afterConnect = 0;
    database_->AfterConnect = [&](rtl::TObject*) { ++afterConnect; };
    database_->SetHandle(conn_->Handle());
    EXPECT_EQ(afterConnect, 0) << "no after-connect on an adopted handle";
    database_->SetHandle(nullptr);

    // With no handle and no factory there is nothing to connect with, so Open fails.
    SetConnectionFactory({});
    EXPECT_THROW(database_->Open(), EDatabaseError);

    std::string seenPath;
    // The factory gets the database's Params, and the path it sees comes from there. It holds a
    // reference to a local variable, so it has to be cleared before this test returns.
    SetConnectionFactory([&](const rtl::TStrings& params) {
        seenPath = params.Values("PATH");
        return db::driver::Open(seenPath);
    });
    database_->Params().SetValue("PATH", path_);
    q->Open(); // connects on demand
    EXPECT_TRUE(database_->Connected());
    EXPECT_EQ(seenPath, path_);
    // The count is 1 because of this connection alone; the adopted handle above added nothing.
    EXPECT_EQ(afterConnect, 1);
    EXPECT_EQ(q->FieldByName("N")->AsInteger(), 3);
    database_->Close();
    SetConnectionFactory({});

    // A query may name a database that does not exist; the error comes when it opens.
    TQuery* lost = NewQuery("SELECT 1 FROM DUAL", "Outra_Base");
    try {
        lost->Open();
        FAIL() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message, "Database 'Outra_Base' not found");
    }
}

TEST_F(Updates, FireDACQueryAndTransaction) {
    auto* conn = rtl::NewOwned<TFDConnection>(owner_.get());
    // Shares the fixture's connection, so Stored sees what the FireDAC objects do, including
    // changes not yet committed.
    conn->SetHandle(conn_->Handle());
    auto* tx = rtl::NewOwned<TFDTransaction>(owner_.get());
    tx->SetConnection(conn);
    auto* q = rtl::NewOwned<TFDQuery>(owner_.get());
    q->SetConnection(conn);
    q->SQL().SetText("SELECT DESCRICAO FROM DURNA.ITEM WHERE CODIGO = :P_CODIGO");
    q->ParamByName("P_CODIGO").SetAsInteger(2);
    q->Open();
    EXPECT_EQ(q->FieldByName("DESCRICAO")->AsString(), "Porca");
    q->Close();

    tx->StartTransaction();
    EXPECT_TRUE(tx->Active());
    // Runs the given text instead of the query's own SELECT and answers how many rows it changed,
    // here all three.
    EXPECT_EQ(q->ExecSQL("UPDATE DURNA.ITEM SET PRECO = 0"), 3);
    tx->Rollback();
    // The transaction object works on its connection's transaction, so the connection reports it
    // as ended too.
    EXPECT_FALSE(conn->InTransaction());
    EXPECT_EQ(Stored(), Original());

    EXPECT_EQ(conn->ExecSQLScalar("SELECT MAX(CODIGO) FROM DURNA.ITEM").AsInteger(), 3);
    EXPECT_EQ(conn->ExecSQL("DELETE FROM DURNA.ITEM WHERE CODIGO = :C", {rtl::Variant(1)}), 1);
}

// No update object here: the statements are made from the query's base table and the fields, so
// the query has to read a single table.
TEST_F(Updates, LiveQueriesWriteToTheTableTheyRead) {
    auto* conn = rtl::NewOwned<TFDConnection>(owner_.get());
    conn->SetHandle(conn_->Handle());
    auto* q = rtl::NewOwned<TFDQuery>(owner_.get());
    q->SetConnection(conn);
    q->SQL().SetText("SELECT CODIGO, DESCRICAO, PRECO FROM DURNA.ITEM ORDER BY CODIGO");
    // Names the columns that find the row again when a change is applied.
    q->UpdateOptions.KeyFields = "CODIGO";
    q->SetCachedUpdates(true);
    q->Open();
    q->Edit();
    q->FieldByName("PRECO")->SetAsFloat(2.5);
    q->Post();
    q->Append();
    q->FieldByName("CODIGO")->SetAsInteger(7);
    q->FieldByName("DESCRICAO")->SetAsString("Prego");
    q->Post();
    ASSERT_TRUE(q->Locate("CODIGO", 3));
    q->Delete();
    // Answers the number of errors, not of changes: three changes went through and it is 0.
    EXPECT_EQ(q->ApplyUpdates(), 0);
    q->CommitUpdates();
    EXPECT_EQ(Stored(), (Rows{{"1", "Parafuso", "2,5"}, {"2", "Porca", "0,75"}, {"7", "Prego", "NULL"}}));

    // A live TQuery without key fields finds its row by every old value, at Post.
    TQuery* live = NewQuery("SELECT * FROM DURNA.ITEM WHERE CODIGO = 2");
    live->RequestLive = true;
    live->Open();
    live->Edit();
    live->FieldByName("DESCRICAO")->SetAsString("Porca M8");
    live->Post();
    EXPECT_EQ(Stored()[1][1], "Porca M8");

    // A join has no one table to write to.
    TQuery* join =
        NewQuery("SELECT I.CODIGO, I.DESCRICAO FROM DURNA.ITEM I JOIN DURNA.ITEM J ON J.CODIGO = I.CODIGO");
    join->RequestLive = true;
    join->Open();
    join->Edit();
    join->FieldByName("DESCRICAO")->SetAsString("x");
    // The edit itself is accepted. The refusal comes at the post, when a table to write to is
    // needed, and Cancel then drops the edit.
    EXPECT_THROW(join->Post(), EDatabaseError);
    join->Cancel();

    // A read-only FireDAC query refuses edits.
    auto* ro = rtl::NewOwned<TFDQuery>(owner_.get());
    ro->SetConnection(conn);
    // Unlike the join, this is refused as soon as Edit is called, before a value can be changed.
    ro->UpdateOptions.ReadOnly = true;
    ro->Open("SELECT * FROM DURNA.ITEM");
    EXPECT_THROW(ro->Edit(), EDatabaseError);
}
