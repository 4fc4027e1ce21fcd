#pragma once
// The embedded driver: SQLite with the Oracle semantics the module's SQL
// relies on, one implementation of the data layer's driver interface.
// Everything a second copy of this driver needs (routines, their
// signatures, sequences, session user) lives on the sqlite3 connection
// itself, so a module that adopts the host's handle finds it there.
#include "platform/db/Driver.h"

struct sqlite3;

namespace db::sqlite {

// The interface's names, as the driver's own code spells them.
using driver::ColumnInfo;
using driver::Connection;
using driver::EngineError;
using driver::ErrorText;
using driver::OpenOptions;
using driver::ParamMode;
using driver::RaiseApplicationError;
using driver::Routine;
using driver::RoutineBody;
using driver::RoutineKind;
using driver::RoutineParam;
using driver::Statement;
using driver::StatementKind;
using driver::TableBody;
using driver::TableRows;

// A database link (`table@LINK`, `seq.NEXTVAL@LINK`, `pkg.routine@LINK`) reaches the database file that the
// session value "DB_LINK.<LINK>" names, the connection's setting of that link; the file is attached at the
// link's first use. A link without a setting is ORA-02019.
inline constexpr const char* kLinkSettingPrefix = "DB_LINK.";

// Opens (or creates) a database file and prepares it for Oracle SQL.
std::unique_ptr<Connection> Open(const std::string& path, const OpenOptions& options = {});
// Adopts a handle that another copy of the driver opened; not closed here.
std::unique_ptr<Connection> Adopt(sqlite3* handle);
// The engine's handle of a connection this driver opened or adopted.
sqlite3* RawHandle(const Connection& conn);
// Makes this driver the data layer's driver.
void InstallDriver();

} // namespace db::sqlite
