#pragma once
// Oracle SQL -> SQLite SQL, on tokens, with a light expression parse where
// Oracle and SQLite disagree (||, /, DECODE, dates, names of the schema).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/sqlite/Driver.h"
#include "platform/db/sqlite/Lexer.h"
#include "platform/rtl/Variant.h"

namespace db::sqlite {

// A row of the driver's constraint catalog. A foreign key ("R") names the
// table it references in `index`.
struct ConstraintInfo {
    std::string name, table, columns, kind, index;
};

// What the translation asks of the database it translates for.
class Catalog {
public:
    virtual ~Catalog() = default;
    virtual bool IsSchema(const std::string& name) = 0;
    virtual const Routine* LookupRoutine(const std::string& name) = 0;
    // Declared type of a column of a table or view ("" when unknown).
    virtual std::string ColumnType(const std::string& table, const std::string& column) = 0;
    // Columns of a table in their order.
    virtual std::vector<std::string> ColumnNames(const std::string& table) = 0;
    virtual std::string SessionUser() = 0;
    // The constraints of a table, and the foreign keys that reference it.
    virtual std::vector<ConstraintInfo> Constraints(const std::string& table) = 0;
    // The engine's schema of a database link, attached at its first use; ORA-02019 for an unknown link.
    virtual std::string LinkSchema(const std::string& link) = 0;
    // The link every name goes through while a routine runs at a link ("" at home).
    virtual std::string DefaultLink() = 0;
};

// What a call of a routine at a link passes first, before the routine's own arguments.
inline constexpr const char* kLinkMarker = "\x01LINK:";

// Statements the connection carries out itself rather than through SQLite.
enum class Special {
    None,
    Noop,
    CreateSequence,
    DropSequence,
    CreateSchema,
    SetRole,
    Commit,
    Rollback,
    SetSession
};

struct SequenceDef {
    std::string name;
    int64_t start = 1, increment = 1;
    int64_t minValue = 1, maxValue = INT64_MAX;
    bool cycle = false;
    bool hasStart = false, hasMin = false, hasMax = false;
};

struct Translation {
    StatementKind kind = StatementKind::Other;
    std::vector<std::string> sql;         // one for queries and DML, possibly several for DDL
    std::vector<std::string> params;      // ?1, ?2, ... by name; "@X" is the block variable X
    std::vector<std::string> columnTypes; // inferred type of each select item ("" unknown)
    bool columnsAligned = false;          // the select list has no "*"
    Special special = Special::None;
    SequenceDef sequence;
    std::string name;     // schema / role
    std::string password; // SET ROLE: literal password, or the bind it comes from
    bool passwordIsParam = false;
    std::map<std::string, std::string> settings; // ALTER SESSION SET name = 'value' ...
    // Procedure calls from blocks: per argument position the bind or variable
    // that receives the value after the call ("" for an expression).
    std::vector<std::string> targets;
    // A bind is compared with a text or a number: the translation depends on the types bound.
    bool bindTyped = false;
};

// A bound value's type as the translation compares it: 'N' number, 'T' text, 'D' date, '-' Null.
inline char BindTypeLetter(const rtl::Variant& v) {
    switch (v.Type()) {
    case rtl::VarType::Integer:
    case rtl::VarType::Real:
    case rtl::VarType::Boolean:
        return 'N';
    case rtl::VarType::String:
        return 'T';
    case rtl::VarType::DateTime:
        return 'D';
    default:
        return '-';
    }
}

// Whole statement; tokens [begin, end) exclusive of a trailing ";".
// bindTypes: one BindTypeLetter per parameter in order of first appearance; empty when not known, and a
// bind then compares as SQLite compares it.
Translation Translate(const std::vector<Token>& tokens, size_t begin, size_t end, Catalog& catalog,
                      const std::set<std::string>* variables = nullptr, std::string_view bindTypes = {});

// "SELECT <expr>" for a block's expression; asCondition wraps it into 1/0.
Translation TranslateExpression(const std::vector<Token>& tokens, size_t begin, size_t end, Catalog& catalog,
                                const std::set<std::string>* variables, bool asCondition);

// "SELECT <routine>(args...)" for a procedure call of a block.
// `link`: the database link the call goes through ("" for none).
Translation TranslateCall(const std::vector<Token>& tokens, size_t begin, size_t end, const Routine& routine,
                          Catalog& catalog, const std::set<std::string>* variables,
                          const std::string& link = {});

bool IsDateType(const std::string& declType);

// The routine behind UID when the host registered a lookup for it.
inline constexpr const char* kUidRoutine = "ORA$UID";

} // namespace db::sqlite
