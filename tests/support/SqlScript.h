#pragma once
// Runs .test scripts in the sqllogictest style against a connection:
//
//   statement ok | statement error <text the error must contain>
//   <SQL, up to a blank line>
//   [----
//   :NAME <value the parameter must have afterwards>]
//
//   query
//   <SQL>
//   ----
//   <rows, tab-separated; NULL for Null; dates dd/mm/yyyy[ hh:nn:ss]>
//
// Before a record: "bind :name <value>" (NULL, 'text', a number, or
// "date yyyy-mm-dd[ hh:nn:ss]"), "set clock yyyy-mm-dd hh:nn:ss", "set user NAME";
// "set link NAME": a new database file behind the database link NAME (gone after the script);
// "on NAME": the next record runs on that linked database itself. "#" starts a comment line.
#include <string>
#include <vector>

#include "platform/db/Driver.h"
#include "platform/rtl/Variant.h"

namespace testsupport {

struct ScriptFailure {
    int line = 0; // where the record starts
    std::string message;
};

struct ScriptResult {
    std::string name;
    int records = 0;
    std::vector<ScriptFailure> failures;
    bool Ok() const { return failures.empty(); }
    // All failures, one block each, with expected and actual text.
    std::string Report() const;
};

ScriptResult RunSqlScript(db::driver::Connection& conn, const std::string& path);
ScriptResult RunSqlScriptText(db::driver::Connection& conn, const std::string& text,
                              const std::string& name = "script");

// How a query result prints: 1.5 not 1.50, dates as dd/mm/yyyy[ hh:nn:ss].
std::string FormatValue(const rtl::Variant& v);

} // namespace testsupport
