#include "platform/db/sqlite/Errors.h"
#include "platform/db/sqlite/RawStatement.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace db::sqlite {

namespace {

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \"'");
    size_t e = s.find_last_not_of(" \"'");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

std::string UpperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool StartsWith(const std::string& s, const char* p) {
    return s.rfind(p, 0) == 0;
}

// "DURNA.T.ID" -> table "DURNA.T", column "ID"
void SplitColumn(const std::string& item, std::string& table, std::string& column) {
    size_t dot = item.rfind('.');
    if (dot == std::string::npos) {
        table.clear();
        column = item;
    } else {
        table = item.substr(0, dot);
        column = item.substr(dot + 1);
    }
}

std::string ConstraintName(sqlite3* db, const std::string& table, const std::string& columns) {
    std::string name;
    if (RawStatement st =
            TryPrepare(db, "SELECT NAME FROM \"ORA$CONSTRAINTS\" WHERE TABLE_NAME = ?1 AND COLUMNS = ?2")) {
        sqlite3_bind_text(st.get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st.get(), 2, columns.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st.get()) == SQLITE_ROW && sqlite3_column_text(st.get(), 0))
            name = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
    }
    return name;
}

std::string IndexConstraint(sqlite3* db, const std::string& index) {
    std::string name;
    if (RawStatement st = TryPrepare(db, "SELECT NAME FROM \"ORA$CONSTRAINTS\" WHERE INDEX_NAME = ?1")) {
        sqlite3_bind_text(st.get(), 1, index.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st.get()) == SQLITE_ROW && sqlite3_column_text(st.get(), 0))
            name = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
    }
    return name;
}

std::string QuotedPath(const std::string& table, const std::string& column) {
    std::string r = "\"";
    size_t dot = table.find('.');
    if (dot != std::string::npos)
        r.append(table, 0, dot).append("\".\"").append(table, dot + 1);
    else
        r.append(table);
    return r.append("\".\"").append(column).append("\"");
}

} // namespace

EngineError Unsupported(const std::string& construct) {
    return EngineError(900, ErrorText(900, "unsupported construct " + construct));
}
EngineError InvalidIdentifier(const std::string& name) {
    return EngineError(904, ErrorText(904, "\"" + name + "\": invalid identifier"));
}
EngineError WrongArguments(const std::string& routine, const std::string& why) {
    return EngineError(6550, "PLS-00306: wrong number or types of arguments in call to '" + routine + "'" +
                                 (why.empty() ? std::string() : " (" + why + ")"));
}
EngineError NotDeclared(const std::string& name) {
    return EngineError(6550, "PLS-00201: identifier '" + name + "' must be declared");
}
EngineError SyntaxError(const std::string& near) {
    return EngineError(900, ErrorText(900, "invalid SQL statement" + (near.empty() ? "" : " near " + near)));
}
EngineError ParamNotFound(const std::string& name) {
    return EngineError(0, "parameter " + name + " not found");
}
EngineError NoDataFound() {
    return EngineError(1403, ErrorText(1403, "no data found"));
}
EngineError TooManyRows() {
    return EngineError(1422, ErrorText(1422, "exact fetch returns more than requested number of rows"));
}
EngineError InvalidNumber() {
    return EngineError(1722, ErrorText(1722, "invalid number"));
}
EngineError DivisorIsZero() {
    return EngineError(1476, ErrorText(1476, "divisor is equal to zero"));
}

int OracleCode(const std::string& m) {
    if ((StartsWith(m, "ORA-") || StartsWith(m, "PLS-")) && m.size() > 4)
        return std::atoi(m.c_str() + 4);
    return 0;
}

EngineError ErrorOf(sqlite3* db, const char* message) {
    std::string m = message ? message : "unknown error";
    if (!m.empty() && m[0] == kPlainMark)
        return EngineError(OracleCode(m.substr(1)), m.substr(1));
    return MapSqliteError(db, m);
}

EngineError MapSqliteError(sqlite3* db, const std::string& m) {
    if (StartsWith(m, "ORA-"))
        return EngineError(OracleCode(m), m);
    if (StartsWith(m, "PLS-"))
        return EngineError(6550, m);
    if (StartsWith(m, "UNIQUE constraint failed: ")) {
        std::string rest = m.substr(26);
        std::string name;
        if (StartsWith(rest, "index '")) {
            name = IndexConstraint(db, Trim(rest.substr(6)));
        } else {
            std::string table, columns;
            size_t b = 0;
            while (b <= rest.size()) {
                size_t e = rest.find(", ", b);
                std::string item = rest.substr(b, e == std::string::npos ? std::string::npos : e - b);
                std::string t, c;
                SplitColumn(item, t, c);
                table = t;
                columns += (columns.empty() ? "" : ",") + c;
                if (e == std::string::npos)
                    break;
                b = e + 2;
            }
            name = ConstraintName(db, table, columns);
            if (name.empty())
                name = table.substr(0, table.find('.') == std::string::npos ? 0 : table.find('.') + 1) +
                       "SYS_C_" + columns;
        }
        return EngineError(1, ErrorText(1, "unique constraint (" + name + ") violated"));
    }
    if (StartsWith(m, "NOT NULL constraint failed: ")) {
        std::string table, column;
        SplitColumn(m.substr(28), table, column);
        return EngineError(1400,
                           ErrorText(1400, "cannot insert NULL into (" + QuotedPath(table, column) + ")"));
    }
    if (StartsWith(m, "CHECK constraint failed: ")) {
        std::string name = Trim(m.substr(25));
        if (StartsWith(name, "ORA$NUM$"))
            return InvalidNumber();
        return EngineError(2290, ErrorText(2290, "check constraint (" + name + ") violated"));
    }
    if (StartsWith(m, "no such table: ") || StartsWith(m, "no such view: "))
        return EngineError(942, ErrorText(942, "table or view does not exist"));
    if (StartsWith(m, "no such column: ")) {
        // Oracle quotes each part: "DURNA"."T"."NOME"
        std::string name = UpperAscii(Trim(m.substr(16))), quoted;
        size_t b = 0;
        for (;;) {
            size_t e = name.find('.', b);
            quoted += (b ? "." : "") + std::string("\"") +
                      name.substr(b, e == std::string::npos ? e : e - b) + "\"";
            if (e == std::string::npos)
                break;
            b = e + 1;
        }
        return EngineError(904, ErrorText(904, quoted + ": invalid identifier"));
    }
    if (StartsWith(m, "no such function: "))
        return InvalidIdentifier(UpperAscii(Trim(m.substr(18))));
    if (StartsWith(m, "ambiguous column name: "))
        return EngineError(918, ErrorText(918, "column ambiguously defined"));
    if (m.find("already exists") != std::string::npos)
        return EngineError(955, ErrorText(955, "name is already used by an existing object"));
    if (m.find("values for") != std::string::npos || m.find("values were supplied") != std::string::npos) {
        return EngineError(913, ErrorText(913, "too many or not enough values"));
    }
    if (m.find("database is locked") != std::string::npos ||
        m.find("database table is locked") != std::string::npos)
        return EngineError(
            54, ErrorText(54, "resource busy and acquire with NOWAIT specified or timeout expired"));
    if (m == "datatype mismatch")
        return EngineError(932, ErrorText(932, "inconsistent datatypes"));
    if (m == "interrupted")
        return EngineError(1013, ErrorText(1013, "user requested cancel of current operation"));
    if (m.find("syntax error") != std::string::npos || m == "incomplete input")
        return EngineError(900, ErrorText(900, "invalid SQL statement (" + m + ")"));
    return EngineError(600, ErrorText(600, "internal error code, arguments: [sqlite], [" + m + "]"));
}

} // namespace db::sqlite
