#pragma once
// The data layer's driver interface: connections, statements, the stored
// routines registered on a connection, its session state and the engine's
// errors. An engine (the embedded driver today) implements it and is
// installed at start-up; the data layer and the host's database kit reach
// the engine only through it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"

namespace db::driver {

// An error of the engine, with the database's own text ("ORA-00001: ...").
class EngineError : public rtl::Exception {
public:
    EngineError(int code, std::string message) : rtl::Exception(std::move(message)), Code(code) {}
    const char* ClassName() const override { return "EDBEngineError"; }
    int Code; // the ORA number (1, 1400, 20001, ...); 0 for the driver's own errors
};

enum class ParamMode { In, Out, InOut };

struct RoutineParam {
    std::string name; // upper case
    ParamMode mode = ParamMode::In;
    bool hasDefault = false;
    rtl::Variant defaultValue;
};

class Connection;

// An engine's own connection handle, as the engine hands it out.
using NativeHandle = void*;

// Arguments in declaration order (named notation and defaults already
// resolved); a procedure writes its out and in/out arguments in place.
using RoutineBody = std::function<rtl::Variant(Connection& conn, std::vector<rtl::Variant>& args)>;

struct TableRows {
    std::vector<std::string> columns;
    std::vector<std::vector<rtl::Variant>> rows;
};
using TableBody = std::function<TableRows(Connection& conn, const std::vector<rtl::Variant>& args)>;

enum class RoutineKind { Function, Procedure, TableFunction };

struct Routine {
    std::string name; // full dotted name, e.g. "DURNA.PKG_DURNA.GET_EMPRESA"
    RoutineKind kind = RoutineKind::Function;
    std::vector<RoutineParam> params;
    RoutineBody body;                      // Function and Procedure
    TableBody table;                       // TableFunction
    std::vector<std::string> tableColumns; // TableFunction: the row shape
    std::string resultType;                // Function: declared type of the answer ("DATE", "NUMBER", ...)
};

// Raised from a routine body to answer as a stored routine's
// RAISE_APPLICATION_ERROR: the text reads "ORA-<code>: <message>".
[[noreturn]] void RaiseApplicationError(int code, const std::string& message);

struct ColumnInfo {
    std::string name; // as the select list names it, upper case unless quoted
    std::string
        declType; // Oracle type text when known ("VARCHAR2(60)", "NUMBER(15,2)", "DATE", "CLOB", "BLOB")
};

enum class StatementKind { Query, Dml, Block, Ddl, Other };

class Statement {
public:
    virtual ~Statement() = default;
    virtual StatementKind Kind() const = 0;
    // Parameter names in order of first appearance, upper case.
    virtual const std::vector<std::string>& ParamNames() const = 0;
    // Binds by name (case-insensitive); "" binds as Null. Unknown names raise.
    virtual void Bind(const std::string& name, const rtl::Variant& value) = 0;
    // Binds the place `index` of ParamNames() as Bind binds it by its name; a place past the last raises.
    virtual void BindAt(size_t index, const rtl::Variant& value);
    // Queries: advance to the next row; false at the end.
    virtual bool Step() = 0;
    virtual int ColumnCount() const = 0;
    virtual const ColumnInfo& Column(int i) const = 0;
    // Value of the current row; a DATE column answers a date-time Variant.
    virtual rtl::Variant Value(int i) const = 0;
    // The current row's column i without a copy: true and its text when the
    // value is text (never empty: '' is Null), false for anything else, which
    // Value then answers. The view is valid until the next Step or Reset.
    virtual bool ColumnText(int i, std::string_view& out) const = 0;
    // The current row's columns by their storage type, without a Variant: a number, a date (a DATE
    // column's number), a text view as ColumnText lends it, Null, or Other (a blob, which Value reads).
    struct Cell {
        enum Kind { Null, Integer, Real, Date, Text, Other } kind = Null;
        int64_t integer = 0;
        double real = 0;
        std::string_view text;
    };
    // The first out.size() columns of the current row in one call (a whole row as a fetch reads it);
    // columns past the last, or every one without a current row, read as Null.
    virtual void ColumnCells(std::span<Cell> out) const = 0;
    // Non-queries: run to completion.
    virtual void Execute() = 0;
    // After Execute: the value of a parameter, changed when the block wrote it.
    virtual rtl::Variant Param(const std::string& name) const = 0;
    virtual int64_t RowsAffected() const = 0;
    // Back to before the first Step, bindings kept.
    virtual void Reset() = 0;
};

struct OpenOptions {
    bool create = true;
    std::string user; // the session's database user (USER)
    // The engine's page cache and memory map in megabytes; negative keeps the engine's default.
    int cacheMegabytes = -1;
    int mapMegabytes = -1;
    // How long a statement waits for another session's lock before it fails, in milliseconds; negative
    // keeps the driver's default.
    int busyTimeoutMs = -1;
    // Journal in write-ahead-log mode, so that readers never block a writer: the file is switched to it
    // when it is not in it yet (a file that cannot be written keeps its mode).
    bool writeAheadLog = false;
};

class Connection {
public:
    virtual ~Connection() = default;
    // The engine's own connection handle, the one the host hands the module.
    virtual NativeHandle Handle() const = 0;
    // The operating system's error number behind the last failed call (errno), 0 when none.
    virtual int LastSystemError() const = 0;

    virtual std::unique_ptr<Statement> Prepare(const std::string& oracleSql) = 0;
    // The engine's text a statement runs as ("" for blocks and statements the
    // driver carries out itself); for shells and benchmarks.
    virtual std::string TranslateSql(const std::string& oracleSql) = 0;
    // Runs one statement with parameters; answers the rows affected.
    virtual int64_t Execute(const std::string& oracleSql,
                            const std::map<std::string, rtl::Variant>& params = {}) = 0;
    // Runs a script of statements separated by ";" at the end of a line, or by "/"
    // alone on a line after a block.
    virtual void ExecuteScript(const std::string& script) = 0;

    virtual void StartTransaction() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    virtual bool InTransaction() const = 0;

    // Routines registered here are visible to every copy of the driver that
    // uses this handle.
    virtual void RegisterRoutine(Routine routine) = 0;
    // The signature of a routine by its dotted name, or nullptr.
    virtual const Routine* FindRoutine(const std::string& name) = 0;

    virtual std::string User() const = 0;
    virtual void SetUser(const std::string& user) = 0;

    // UID, the session user's number: the session value "UID" when the host
    // set one, else what this lookup answers each time UID is read (the
    // lookup lives on the handle, so adopted connections use it too).
    virtual void SetUidLookup(std::function<rtl::Variant(Connection& conn)> lookup) = 0;

    // "SET ROLE <role> IDENTIFIED BY <password>" asks this; false fails the
    // statement with ORA-01979.
    virtual void
    SetRoleCheck(std::function<bool(const std::string& role, const std::string& password)> check) = 0;

    // Session state that routines keep per connection (current company, flags).
    virtual rtl::Variant SessionValue(const std::string& key) const = 0;
    virtual void SetSessionValue(const std::string& key, const rtl::Variant& value) = 0;

    // An insert trigger of the host database: after each row inserted into `table` (its dotted name), `hook`
    // runs with the row's `keyColumn`, inside the inserting statement; what it raises fails the insert.
    virtual void AddInsertHook(const std::string& table, const std::string& keyColumn,
                               std::function<void(Connection& conn, const rtl::Variant& key)> hook) = 0;

    // A connection of its own on the same database, as this one's session sees it: the same user, the
    // routines registered on this handle and its role check (a database opened anew would lack them).
    // Session values, transactions and insert triggers stay with each connection.
    virtual std::unique_ptr<Connection> OpenSibling() = 0;
};

// "ORA-00942: table or view does not exist": the engine's error text for a code.
std::string ErrorText(int code, const std::string& text);

// A column a typed filter condition may name, and what its values are.
enum class ColumnKind { Text, Date, Number };
struct ConditionColumn {
    std::string name;
    ColumnKind kind = ColumnKind::Text;
};

// An engine: opens databases and adopts handles that another copy of the
// same engine opened.
class Driver {
public:
    virtual ~Driver() = default;
    virtual std::string Name() const = 0;
    // Opens (or creates) a database and prepares it for Oracle SQL.
    virtual std::unique_ptr<Connection> Open(const std::string& database, const OpenOptions& options) = 0;
    // Adopts a handle; it is not closed with the connection.
    virtual std::unique_ptr<Connection> Adopt(NativeHandle handle) = 0;
    // A condition a person types for a filter, read as one boolean expression
    // over the columns and written again in the engine's SQL. Raises
    // EngineError with the reason when the text is anything else.
    virtual std::string CheckCondition(const std::string& condition,
                                       const std::vector<ConditionColumn>& columns) = 0;
};

// The engine the data layer uses; installing one replaces the previous one.
void InstallDriver(std::unique_ptr<Driver> driver);
bool DriverInstalled();
// Raises EngineError when no engine is installed.
Driver& CurrentDriver();

std::unique_ptr<Connection> Open(const std::string& database, const OpenOptions& options = {});
std::unique_ptr<Connection> Adopt(NativeHandle handle);
std::string CheckCondition(const std::string& condition, const std::vector<ConditionColumn>& columns);

} // namespace db::driver
