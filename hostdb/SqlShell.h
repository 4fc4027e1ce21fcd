#pragma once
// The pieces of notas-sql: splitting a script into statements, running one
// and printing its rows as tab-separated text.
#include <ostream>
#include <string>
#include <vector>

#include "platform/db/Driver.h"

namespace hostdb {

// Statements end with ";" at the end of a line, or with "/" alone on a line.
// A block (BEGIN or DECLARE first) ends only at "/" alone on a line or at the
// end of the text, and keeps its final "END;". Quotes and comments are respected.
std::vector<std::string> SplitStatements(const std::string& script);

// One value as notas-sql prints it: Null empty, dates dd/mm/yyyy[ hh:nn:ss],
// numbers with a decimal point, text through EscapeShellText.
std::string FormatShellValue(const rtl::Variant& value);

// Text as notas-sql prints it: every control character (C0, DEL and C1) escaped
// (\t \n \r \\ \xHH \uHHHH), so that nothing from the database acts on the terminal.
std::string EscapeShellText(const std::string& text);
// The same for a message of several lines: its line breaks kept.
std::string EscapeMessage(const std::string& text);

// Runs one statement; a query prints a header line and its rows.
void RunShellStatement(db::driver::Connection& conn, const std::string& sql, std::ostream& out);

// The whole program; answers the exit code (0 done, 1 database error, 2 usage).
int SqlShellMain(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace hostdb
