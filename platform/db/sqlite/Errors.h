#pragma once
// The driver's error texts, in Oracle's words, in one place.
#include <string>

#include "platform/db/sqlite/Driver.h"

struct sqlite3;

namespace db::sqlite {

// Ready-made errors the translator and the interpreter raise.
EngineError Unsupported(const std::string& construct);                          // ORA-00900
EngineError InvalidIdentifier(const std::string& name);                         // ORA-00904
EngineError WrongArguments(const std::string& routine, const std::string& why); // PLS-00306
EngineError NotDeclared(const std::string& name);                               // PLS-00201
EngineError SyntaxError(const std::string& near);                               // ORA-00900
EngineError ParamNotFound(const std::string& name);
EngineError NoDataFound();   // ORA-01403
EngineError TooManyRows();   // ORA-01422
EngineError InvalidNumber(); // ORA-01722
EngineError DivisorIsZero(); // ORA-01476

// Turns an SQLite message into the Oracle error a caller of the real server
// would have seen. Messages that already read "ORA-"/"PLS-" pass unchanged.
EngineError MapSqliteError(sqlite3* db, const std::string& message);

// Errors of routine bodies that are not the database's own keep their text, behind this mark.
inline constexpr char kPlainMark = '\x1e';

// The error of an engine message: a routine body's own as it was, the engine's as Oracle's.
EngineError ErrorOf(sqlite3* db, const char* message);

// Reads "ORA-20001: text" into its code; 0 when the text is not Oracle's.
int OracleCode(const std::string& message);

} // namespace db::sqlite
