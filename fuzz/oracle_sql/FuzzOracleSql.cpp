// Arbitrary text as a statement: translated, run when it translates, never a
// crash, a hang or a sanitizer report. Errors are the expected answer.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/db/sqlite/Driver.h"

namespace {

using db::sqlite::Connection;
using rtl::Variant;

int StopLongRuns(void* p) {
    return ++*static_cast<int*>(p) > 2000 ? 1 : 0;
}

std::unique_ptr<Connection> NewDb() {
    {
        db::sqlite::OpenOptions o;
        o.user = "DURNA";
        auto c = Connection::Open(":memory:", o);
        sqlite3_limit(c->Handle(), SQLITE_LIMIT_LENGTH, 1 << 20);
        c->ExecuteScript("CREATE TABLE DURNA.T (ID NUMBER(10) PRIMARY KEY, NOME VARCHAR2(30), DT DATE);\n"
                         "INSERT INTO DURNA.T VALUES (1, 'um', SYSDATE);\n"
                         "CREATE SEQUENCE DURNA.SEQ;\n");
        db::sqlite::Routine proc;
        proc.name = "DURNA.PKG.PROC";
        proc.kind = db::sqlite::RoutineKind::Procedure;
        proc.params = {{"P_A", db::sqlite::ParamMode::In, true, 1},
                       {"P_B", db::sqlite::ParamMode::Out, false, {}}};
        proc.body = [](Connection&, std::vector<Variant>& a) {
            a[1] = a[0];
            return Variant();
        };
        c->RegisterRoutine(proc);
        db::sqlite::Routine fn;
        fn.name = "DURNA.PKG.FN";
        fn.params = {{"P_X", db::sqlite::ParamMode::In, true, 0}};
        fn.body = [](Connection&, std::vector<Variant>& a) {
            if (a[0].AsInteger(0) < 0)
                db::sqlite::RaiseApplicationError(-20001, "negativo");
            return a[0];
        };
        c->RegisterRoutine(fn);
        return c;
    }
}

// A fresh database now and then, so what the inputs insert cannot pile up.
Connection& Db() {
    static std::unique_ptr<Connection> conn;
    static int runs = 0;
    if (!conn || ++runs % 500 == 0)
        conn = NewDb();
    return *conn;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096)
        return 0;
    Connection& c = Db();
    std::string text(reinterpret_cast<const char*>(data), size);
    int steps = 0;
    sqlite3_progress_handler(c.Handle(), 1000, StopLongRuns, &steps);
    try {
        auto st = c.Prepare(text);
        for (const auto& name : st->ParamNames())
            st->Bind(name, Variant(1));
        if (st->Kind() == db::sqlite::StatementKind::Query) {
            for (int rows = 0; rows < 50 && st->Step(); ++rows)
                for (int i = 0; i < st->ColumnCount(); ++i)
                    (void)st->Value(i);
        } else {
            st->Execute();
        }
    } catch (const rtl::Exception&) {
    }
    sqlite3_progress_handler(c.Handle(), 0, nullptr, nullptr);
    if (c.InTransaction())
        c.Rollback();
    return 0;
}
