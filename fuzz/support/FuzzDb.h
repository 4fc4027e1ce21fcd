#pragma once
// The database the driver's fuzz targets run their inputs on: a small table, a sequence and two
// routines, renewed now and then so that what the inputs write cannot pile up; and a run of one
// statement that stops long queries and leaves no transaction behind.
#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>

#include "platform/db/sqlite/Driver.h"

namespace fuzzdb {

inline std::unique_ptr<db::sqlite::Connection> NewDb() {
    using db::sqlite::Connection;
    using rtl::Variant;
    db::sqlite::OpenOptions o;
    o.user = "DURNA";
    auto c = db::sqlite::Open(":memory:", o);
    sqlite3_limit(db::sqlite::RawHandle(*c), SQLITE_LIMIT_LENGTH, 1 << 20);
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

inline db::sqlite::Connection& Db() {
    static std::unique_ptr<db::sqlite::Connection> conn;
    static int runs = 0;
    if (!conn || ++runs % 500 == 0)
        conn = NewDb();
    return *conn;
}

// Runs one statement; parameters the input names get `params` by name, else 1. Errors are the
// expected answer to most inputs.
inline void Run(const std::string& sql, const std::map<std::string, rtl::Variant>& params = {}) {
    db::sqlite::Connection& c = Db();
    int steps = 0;
    sqlite3_progress_handler(
        db::sqlite::RawHandle(c), 1000, [](void* p) { return ++*static_cast<int*>(p) > 2000 ? 1 : 0; },
        &steps);
    try {
        auto st = c.Prepare(sql);
        for (const auto& name : st->ParamNames()) {
            auto it = params.find(name);
            st->Bind(name, it == params.end() ? rtl::Variant(1) : it->second);
        }
        if (st->Kind() == db::sqlite::StatementKind::Query) {
            for (int rows = 0; rows < 50 && st->Step(); ++rows)
                for (int i = 0; i < st->ColumnCount(); ++i)
                    (void)st->Value(i);
        } else {
            st->Execute();
        }
    } catch (const rtl::Exception&) {
    }
    sqlite3_progress_handler(db::sqlite::RawHandle(c), 0, nullptr, nullptr);
    if (c.InTransaction())
        c.Rollback();
}

} // namespace fuzzdb
