// The DDL part of the translator: tables, views, indexes, sequences and
// constraints, with the triggers that keep foreign keys.
#include <cstdint>

#include "platform/db/sqlite/OracleFunctions.h"
#include "platform/db/sqlite/TranslatorParser.h"

namespace db::sqlite::parse {

namespace {

// A number column holds numbers or nothing. Two names in the list, not three: the engine tests a short
// list in place, where a longer one builds a table on every run of an insert.
std::string NumericCheck(const std::string& column) {
    // The check sees the value after SQLite has applied the column's affinity: '12' put into a
    // NUMBER column is already the integer 12 and passes, while 'abc' is still text and is
    // refused. The typeof of a null is 'null', so an empty column passes as well.
    return " CONSTRAINT " + QuoteIdent("ORA$NUM$" + column) + " CHECK (typeof(" + QuoteIdent(column) +
           ") NOT IN ('text', 'blob'))";
}

} // namespace

// ---- DDL
int64_t Translator::ParseInt(const Token& t) {
    // Digits alone are accepted, so a token such as 1.5 or 1e3 is a syntax error here even though
    // the lexer may call it a number. The sign is left to SignedInt.
    int64_t v = 0;
    for (char c : t.raw) {
        if (c < '0' || c > '9')
            throw SyntaxError("\"" + t.raw + "\"");
        // Tested before the multiplication, so that v * 10 + 9 can never overflow. The limit is
        // 922337203685477579, which makes 9223372036854775799 the largest literal that gets
        // through.
        if (v > (INT64_MAX - 9) / 10)
            throw SyntaxError("\"" + t.raw + "\" (number too large)");
        v = v * 10 + (c - '0');
    }
    return v;
}

// The minus arrives as a token of its own. Negating cannot overflow, since ParseInt returns
// nothing below zero or above INT64_MAX.
int64_t Translator::SignedInt() {
    bool neg = Accept("-");
    const Token& t = Next();
    if (t.kind != Tok::Number)
        throw SyntaxError("\"" + t.raw + "\"");
    int64_t v = ParseInt(t);
    return neg ? -v : v;
}

// Physical attributes after a table or index: they mean nothing here, and
// whatever is not one of them is left for the end-of-statement check.
void Translator::StorageClauses() {
    // The clauses may come in any order and number. Accept moves on only when the word matches, so
    // the first foreign word is still unread when the loop returns.
    for (;;) {
        if (Accept("TABLESPACE")) {
            Word();
        } else if (Accept("PCTFREE") || Accept("PCTUSED") || Accept("INITRANS") || Accept("MAXTRANS")) {
            SignedInt();
        } else if (Accept("STORAGE")) {
            Expect("(");
            // Depth starts at 1 for the parenthesis just taken, and nested pairs are counted, so
            // only the matching ")" ends the clause. The test for End keeps an unclosed list from
            // running past the last token.
            for (int depth = 1; depth > 0 && Peek().kind != Tok::End;) {
                const Token& t = Next();
                depth += t.Is("(") ? 1 : t.Is(")") ? -1 : 0;
            }
        } else if (Accept("PARALLEL") || Accept("COMPRESS")) {
            // The degree is optional: both PARALLEL and PARALLEL 4 are accepted.
            if (Peek().kind == Tok::Number)
                SignedInt();
        } else if (Accept("COMPUTE")) {
            Expect("STATISTICS");
        } else if (!(Accept("LOGGING") || Accept("NOLOGGING") || Accept("NOPARALLEL") ||
                     Accept("NOCOMPRESS") || Accept("ONLINE") || Accept("REVERSE") || Accept("NOCACHE") ||
                     Accept("MONITORING") || Accept("NOMONITORING"))) {
            return;
        }
    }
}

// Reads one DDL statement from its first keyword on. The result is either a list in r.sql, whose
// order matters because later statements rely on earlier ones, or a value in r.special for work
// the connection does itself. Forms that cannot be carried over throw instead of being dropped
// silently.
void Translator::Ddl(Translation& r) {
    if (Accept("COMMENT") || Accept("GRANT") || Accept("REVOKE")) {
        r.special = Special::Noop;
        SkipToEnd();
        return;
    }
    // Statistics are gathered for the planner: of the whole database, or of one table.
    if (Accept("ANALYZE")) {
        if (Peek().kind == Tok::End) {
            r.sql.push_back("ANALYZE");
            return;
        }
        Expect("TABLE");
        const std::string table = TargetName();
        if (Accept("COMPUTE") || Accept("ESTIMATE"))
            Expect("STATISTICS");
        r.sql.push_back("ANALYZE " + table);
        return;
    }
    if (Accept("TRUNCATE")) {
        Expect("TABLE");
        // The statement turns into a DELETE without WHERE, hence the kind Dml. Delete triggers on
        // the table still fire, so truncating a parent with child rows fails with ORA-02292 or
        // follows the key's ON DELETE action.
        r.kind = StatementKind::Dml;
        r.sql.push_back("DELETE FROM " + TargetName());
        return;
    }
    if (Accept("DROP")) {
        std::string what = Word();
        if (what == "SEQUENCE") {
            r.special = Special::DropSequence;
            r.sequence.name = Join(DottedName(), ".");
            return;
        }
        if (what == "PUBLIC" || what == "SYNONYM" || what == "PACKAGE" || what == "PROCEDURE" ||
            what == "FUNCTION" || what == "TRIGGER" || what == "USER") {
            r.special = Special::Noop;
            SkipToEnd();
            return;
        }
        if (what != "TABLE" && what != "VIEW" && what != "INDEX")
            throw Unsupported("DROP " + what);
        // TargetName gives two forms: the returned one goes straight into SQL text, while the
        // internal one is the bare name under which the catalog tables keep their rows and must be
        // quoted before use.
        std::string internal;
        std::string name = TargetName(&internal);
        bool cascade = false;
        if (Accept("CASCADE")) {
            Expect("CONSTRAINTS");
            cascade = true;
        }
        Accept("PURGE");
        if (what == "TABLE")
            for (const auto& c : cat_.Constraints(internal)) {
                // The catalog returns the table's own constraints together with foreign keys of
                // other tables that point at it. Only foreign keys need work before the drop,
                // because they have triggers on two tables.
                if (c.kind != "R")
                    continue;
                // A key whose table is another one blocks the drop unless CASCADE CONSTRAINTS was
                // given. A table that references itself can be dropped without it.
                if (c.table != internal && !cascade)
                    throw EngineError(2449, ErrorText(2449, "unique/primary keys in table referenced by "
                                                            "foreign keys"));
                // SQLite removes the triggers attached to a dropped table, but not those on the
                // other side of the key. Left in place, a trigger on the parent would go on naming
                // a child that no longer exists, and deletes from the parent would fail.
                DropForeignKey(r, c.name);
                r.sql.push_back("DELETE FROM \"ORA$CONSTRAINTS\" WHERE NAME = " + QuoteString(c.name));
            }
        // Comes after the trigger drops queued above. For a temporary table the unqualified name
        // finds the connection's copy first, which is why main is named separately below; for an
        // ordinary table that second drop finds nothing and IF EXISTS lets it pass.
        r.sql.push_back("DROP " + what + " " + name);
        if (what == "TABLE") {
            // A global temporary table: the connection's rows went first, its definition goes now.
            r.sql.push_back("DROP TABLE IF EXISTS main." + name);
            r.sql.push_back("DELETE FROM \"ORA$TEMPORARY_TABLES\" WHERE NAME = " + QuoteString(internal));
            r.sql.push_back("DELETE FROM \"ORA$CONSTRAINTS\" WHERE TABLE_NAME = " + QuoteString(internal));
        } else if (what == "INDEX")
            r.sql.push_back("DELETE FROM \"ORA$CONSTRAINTS\" WHERE INDEX_NAME = " + QuoteString(internal));
        return;
    }
    if (Accept("ALTER")) {
        Expect("TABLE");
        AlterTable(r);
        return;
    }
    Expect("CREATE");
    bool replace = false;
    if (Accept("OR")) {
        Expect("REPLACE");
        replace = true;
    }
    Accept("FORCE");
    Accept("NOFORCE");
    bool unique = Accept("UNIQUE");
    Accept("BITMAP");
    bool temporary = false;
    if (Accept("GLOBAL")) {
        Expect("TEMPORARY");
        temporary = true;
    }
    std::string what = Word();
    if (temporary && what != "TABLE")
        throw Unsupported("CREATE GLOBAL TEMPORARY " + what);
    if (what == "TABLE") {
        CreateTable(r, temporary);
    } else if (what == "VIEW") {
        std::string internal;
        std::string name = TargetName(&internal);
        std::string cols;
        if (Peek().Is("("))
            cols = " " + NameList();
        Expect("AS");
        // The view's select goes through the same translation as a query, so the stored view holds
        // SQLite SQL and not the Oracle text.
        top_ = false;
        std::string body = SelectStmt();
        // Both endings are parsed and leave no trace in the generated SQL. A SQLite view cannot be
        // written to without INSTEAD OF triggers, so READ ONLY holds by itself.
        if (Accept("WITH")) {
            if (Accept("READ"))
                Expect("ONLY");
            else {
                Expect("CHECK");
                Expect("OPTION");
            }
        }
        // SQLite has no CREATE OR REPLACE VIEW, so the old view is dropped first. IF EXISTS covers
        // the case where there is none yet.
        if (replace)
            r.sql.push_back("DROP VIEW IF EXISTS " + name);
        r.sql.push_back("CREATE VIEW " + name + cols + " AS " + body);
    } else if (what == "INDEX") {
        std::string internal;
        std::string name = TargetName(&internal);
        Expect("ON");
        std::string tinternal;
        std::string table = TargetName(&tinternal);
        // The indexed expressions and the WHERE condition may name columns of the table, so its
        // scope has to stay open until both have been parsed.
        scopes_.emplace_back();
        scopes_.back().tables.push_back(tinternal);
        Expect("(");
        std::vector<std::string> items, cols;
        // Turns false as soon as one item is not a bare column. UNIQUE (A, UPPER(B)) is then
        // recorded with an empty column list, since "A" alone would claim more than the index
        // enforces.
        bool plain = true;
        do {
            Expr e = Expression();
            if (e.column.empty())
                plain = false;
            cols.push_back(e.column);
            std::string item = e.sql;
            if (Accept("DESC"))
                item += " DESC";
            else
                Accept("ASC");
            items.push_back(item);
        } while (Accept(","));
        Expect(")");
        // Called again after the WHERE, because physical attributes are accepted on either side of
        // it.
        StorageClauses();
        // a partial index: built as written
        std::string where;
        if (Accept("WHERE"))
            where = " WHERE " + Expression().sql;
        StorageClauses();
        scopes_.pop_back();
        r.sql.push_back(std::string("CREATE ") + (unique ? "UNIQUE " : "") + "INDEX " + name + " ON " +
                        table + " (" + Join(items, ", ") + ")" + where);
        // A unique index also gets a "U" row in the constraint catalog, with the index name as
        // both constraint name and INDEX_NAME. DROP INDEX finds the row by the latter.
        if (unique)
            r.sql.push_back(ConstraintRow(internal, tinternal, plain ? Join(cols, ",") : "", "U", internal));
    } else if (what == "SEQUENCE") {
        r.special = Special::CreateSequence;
        SequenceDef& s = r.sequence;
        s.name = Join(DottedName(), ".");
        // Options may come in any order, so the defaults that depend on the direction wait until
        // all of them have been read.
        while (Peek().kind != Tok::End) {
            if (Accept("START")) {
                Expect("WITH");
                s.start = SignedInt();
                s.hasStart = true;
            } else if (Accept("INCREMENT")) {
                Expect("BY");
                s.increment = SignedInt();
                if (s.increment == 0)
                    throw EngineError(4002, ErrorText(4002, "INCREMENT must be a non-zero integer"));
            } else if (Accept("MINVALUE")) {
                s.minValue = SignedInt();
                s.hasMin = true;
            } else if (Accept("MAXVALUE")) {
                s.maxValue = SignedInt();
                s.hasMax = true;
            } else if (Accept("CACHE")) {
                // The cache size is read to get past it and then discarded.
                SignedInt();
            } else if (Accept("CYCLE")) {
                s.cycle = true;
            } else if (Accept("NOCACHE") || Accept("NOCYCLE") || Accept("ORDER") || Accept("NOORDER") ||
                       Accept("NOMINVALUE") || Accept("NOMAXVALUE")) {
            } else {
                throw SyntaxError(Near());
            }
        }
        // A descending sequence needs other limits than the ascending defaults in SequenceDef.
        // INCREMENT BY -1 with nothing else gives a maximum of -1, a minimum of
        // -9223372036854775807 and, below, a start of -1.
        if (s.increment < 0 && !s.hasMax)
            s.maxValue = -1;
        if (s.increment < 0 && !s.hasMin)
            s.minValue = INT64_MIN + 1;
        // Must follow the two corrections above, because the start is taken from the limits.
        // INCREMENT BY 5 MINVALUE 10 starts at 10.
        if (!s.hasStart)
            s.start = s.increment > 0 ? s.minValue : s.maxValue;
    } else if (what == "USER" || what == "SCHEMA") {
        if (what == "SCHEMA")
            Expect("AUTHORIZATION");
        r.special = Special::CreateSchema;
        r.name = Word();
        SkipToEnd(); // the password is not kept
    } else if (what == "SYNONYM" || (what == "PUBLIC" && Accept("SYNONYM"))) {
        r.special = Special::Noop;
        SkipToEnd();
    } else {
        throw Unsupported("CREATE " + what);
    }
}

// Returns the INSERT that records a constraint, to be run along with the DDL it belongs to.
// COLUMNS is a plain comma-separated list; for kind "R" the index argument carries the referenced
// table.
std::string Translator::ConstraintRow(const std::string& name, const std::string& table,
                                      const std::string& cols, const char* kind, const std::string& index) {
    std::string n = name.empty() ? std::string() : QuoteString(name);
    if (name.empty()) {
        size_t dot = table.find('.');
        std::string schema = dot == std::string::npos ? std::string() : table.substr(0, dot + 1);
        // The generated name is an SQL expression and not a literal, so the count is taken when
        // the INSERT runs. Two unnamed constraints of one CREATE TABLE therefore get successive
        // numbers. With four rows in the catalog, a constraint on APP.T is named APP.SYS_C0000005.
        n = QuoteString(schema + "SYS_C") +
            " || printf('%07d', (SELECT COUNT(*) + 1 FROM \"ORA$CONSTRAINTS\"))";
    }
    return "INSERT INTO \"ORA$CONSTRAINTS\" (NAME, TABLE_NAME, COLUMNS, KIND, INDEX_NAME) VALUES (" + n +
           ", " + QuoteString(table) + ", " + QuoteString(cols) + ", '" + kind + "', " +
           (index.empty() ? std::string("NULL") : QuoteString(index)) + ")";
}

// Puts a constraint in the schema of its table: "APP.T" and "FK1" give "APP.FK1". A name that
// already has a dot, or a table without one, leaves the name as it is.
std::string Translator::Qualified(const std::string& table, const std::string& name) {
    if (name.find('.') != std::string::npos)
        return name;
    size_t dot = table.find('.');
    return dot == std::string::npos ? name : table.substr(0, dot + 1) + name;
}

std::string Translator::TypeText() {
    std::string type = Word();
    if (type == "DOUBLE" && Accept("PRECISION"))
        type = "NUMBER";
    // Returns before any parentheses are read. A column declared INTEGER PRIMARY KEY would
    // otherwise share its values with the rowid.
    if (type == "INTEGER" || type == "INT" || type == "SMALLINT")
        return "NUMBER(38)"; // not SQLite's rowid alias
    if (Accept("(")) {
        std::string args;
        // The length unit is dropped and the rest is joined without spaces: VARCHAR2(20 CHAR)
        // becomes VARCHAR2(20), and NUMBER(10, 2) becomes NUMBER(10,2).
        while (!Peek().Is(")") && Peek().kind != Tok::End) {
            const Token& a = Next();
            if (a.Is("CHAR") || a.Is("BYTE"))
                continue;
            args += a.raw;
        }
        Expect(")");
        type += "(" + args + ")";
    }
    // A prefix test, because the precision is already part of the text: TIMESTAMP(6) WITH LOCAL
    // TIME ZONE ends up as DATE, losing both precision and zone.
    if (type.rfind("TIMESTAMP", 0) == 0) {
        if (Accept("WITH")) {
            Accept("LOCAL");
            Expect("TIME");
            Expect("ZONE");
        }
        return "DATE";
    }
    return type;
}

bool Translator::NumericType(const std::string& t) {
    // Expects the text TypeText returns, so INTEGER and its relatives arrive as NUMBER(38).
    // Prefixes are compared because a precision may follow, as in DECIMAL(8,2).
    return t.rfind("NUMBER", 0) == 0 || t.rfind("FLOAT", 0) == 0 || t.rfind("DECIMAL", 0) == 0 ||
           t.rfind("NUMERIC", 0) == 0 || t.rfind("BINARY_", 0) == 0 || t == "REAL";
}

void Translator::ColumnConstraints(ColumnDef& c, const std::string& table, Translation& r,
                                   std::vector<std::string>& tableChecks) {
    // Each turn reads one clause, with its own optional CONSTRAINT name. Results go three ways:
    // into the column definition, into tableChecks for what must stand at table level, and into
    // r.sql for catalog rows and foreign key triggers. The caller has to put its own CREATE or
    // ALTER ahead of those.
    for (;;) {
        std::string cname;
        if (Accept("CONSTRAINT"))
            cname = Qualified(table, Word());
        if (Accept("DEFAULT")) {
            Expr e = Additive();
            // The default is converted to the column's type, so c.type has to be set before this
            // method is called.
            c.defaultSql = Coerce(e, c.type);
        } else if (Accept("NOT")) {
            Expect("NULL");
            c.notNull = true;
        } else if (Accept("NULL")) {
        } else if (Accept("PRIMARY")) {
            Expect("KEY");
            c.primary = true;
            c.notNull = true;
            r.sql.push_back(ConstraintRow(cname, table, c.name, "P", ""));
        } else if (Accept("UNIQUE")) {
            tableChecks.push_back("UNIQUE (" + QuoteIdent(c.name) + ")");
            r.sql.push_back(ConstraintRow(cname, table, c.name, "U", ""));
        } else if (Accept("CHECK")) {
            Expect("(");
            Expr e = Expression();
            Expect(")");
            // An unnamed check takes its name from the column: QTY in APP.T gives
            // APP.SYS_C_QTY_CK.
            std::string n = cname.empty() ? Qualified(table, "SYS_C_" + c.name + "_CK") : cname;
            c.checks += " CONSTRAINT " + QuoteIdent(n) + " CHECK (" + e.sql + ")";
        } else if (Accept("REFERENCES")) {
            References(r, table, cname, {c.name});
        } else if (Accept("ENABLE") || Accept("DISABLE") || Accept("VALIDATE") || Accept("NOVALIDATE")) {
        } else if (Peek().Is("USING") && Peek(1).Is("INDEX")) {
            pos_ += 2;
        } else {
            // A CONSTRAINT name must be followed by a constraint. Without a name, the unknown
            // token, normally a comma or a closing parenthesis, is left for the caller.
            if (!cname.empty())
                throw SyntaxError(Near());
            return;
        }
    }
}

// "" (refuse), "CASCADE" or "SET NULL"
std::string Translator::OnDelete() {
    if (!Accept("ON"))
        return {};
    Expect("DELETE");
    if (Accept("CASCADE"))
        return "CASCADE";
    Expect("SET");
    Expect("NULL");
    return "SET NULL";
}

// REFERENCES parent [(columns)] [ON DELETE ...] after the child's columns:
// triggers keep both sides as Oracle does (ORA-02291, ORA-02292).
void Translator::References(Translation& r, const std::string& child, std::string name,
                            const std::vector<std::string>& cols) {
    std::string parent;
    TableName(&parent);
    std::vector<std::string> keys;
    // Without a column list the key refers to the parent's primary key, which is looked up in the
    // catalog.
    if (Peek().Is("("))
        keys = Names();
    else
        for (const auto& c : cat_.Constraints(parent))
            if (c.kind == "P")
                for (size_t b = 0; b <= c.columns.size();) {
                    size_t e = c.columns.find(',', b);
                    keys.push_back(c.columns.substr(b, e == std::string::npos ? std::string::npos : e - b));
                    // Splits the stored list at its commas. For "ID,LINE" the first turn takes
                    // "ID" and moves b to 3, the second takes "LINE" and sets b to 8, one past the
                    // size, because the loop still runs when b equals the size.
                    b = e == std::string::npos ? c.columns.size() + 1 : e + 1;
                }
    if (keys.empty())
        throw EngineError(2268, ErrorText(2268, "referenced table does not have a primary key"));
    // Child and parent columns are paired by position from here on, so the loops below index both
    // lists with the same i.
    if (keys.size() != cols.size())
        throw EngineError(2256,
                          ErrorText(2256, "number of referencing columns must match referenced columns"));
    std::string action = OnDelete();
    while (Accept("ENABLE") || Accept("DISABLE") || Accept("VALIDATE") || Accept("NOVALIDATE")) {
    }
    // The name is built from child and columns: ORDER_ID in APP.LINES gives
    // APP.SYS_C_LINES_ORDER_ID_FK. It has to be settled here, because the triggers, the error text
    // and the catalog row all use it.
    if (name.empty()) {
        size_t dot = child.find('.');
        name = Qualified(child, "SYS_C_" + (dot == std::string::npos ? child : child.substr(dot + 1)) + "_" +
                                    Join(cols, "_") + "_FK");
    }
    // Builds the join condition for either direction. With childSide it selects child rows by a
    // parent row, as in "ORDER_ID" = OLD."ID"; without it, the parent row by a child row, as in
    // "ID" = NEW."ORDER_ID".
    auto match = [&](const char* row, bool childSide) {
        std::vector<std::string> parts;
        for (size_t i = 0; i < cols.size(); ++i)
            parts.push_back(childSide ? QuoteIdent(cols[i]) + " = " + row + "." + QuoteIdent(keys[i])
                                      : QuoteIdent(keys[i]) + " = " + row + "." + QuoteIdent(cols[i]));
        return Join(parts, " AND ");
    };
    // These lists serve different triggers: set clears the child's columns, given requires all of
    // them to be filled, and changed detects a new parent key. IS NOT is used there because it
    // also gives a definite answer when one side is null.
    std::vector<std::string> set, given, changed;
    for (size_t i = 0; i < cols.size(); ++i) {
        set.push_back(QuoteIdent(cols[i]) + " = NULL");
        given.push_back("NEW." + QuoteIdent(cols[i]) + " IS NOT NULL");
        changed.push_back("OLD." + QuoteIdent(keys[i]) + " IS NOT NEW." + QuoteIdent(keys[i]));
    }
    // RAISE(ABORT) undoes the statement that fired the trigger and leaves earlier work of the
    // transaction in place. The message carries the Oracle error text for the given code.
    auto raise = [&](int code, const char* why) {
        return " BEGIN SELECT RAISE(ABORT, " +
               QuoteString(ErrorText(code, "integrity constraint (" + name + ") violated - " + why)) +
               "); END";
    };
    std::string c = QuoteIdent(child), p = QuoteIdent(parent);
    // If any column of the key is null, the WHEN condition is false and the row is accepted
    // without a look at the parent.
    std::string orphan = " FOR EACH ROW WHEN " + Join(given, " AND ") + " AND NOT EXISTS (SELECT 1 FROM " +
                         p + " WHERE " + match("NEW", false) + ")" + raise(2291, "parent key not found");
    std::string children = "EXISTS (SELECT 1 FROM " + c + " WHERE " + match("OLD", true) + ")";
    std::vector<std::string> quotedCols, quotedKeys;
    for (size_t i = 0; i < cols.size(); ++i) {
        quotedCols.push_back(QuoteIdent(cols[i]));
        quotedKeys.push_back(QuoteIdent(keys[i]));
    }
    r.sql.push_back("CREATE TRIGGER " + QuoteIdent(ForeignKeyTrigger(name, 'I')) + " BEFORE INSERT ON " + c +
                    orphan);
    r.sql.push_back("CREATE TRIGGER " + QuoteIdent(ForeignKeyTrigger(name, 'U')) + " BEFORE UPDATE OF " +
                    Join(quotedCols, ", ") + " ON " + c + orphan);
    // Without an action the delete is refused before the row goes. With one, the child rows are
    // dealt with afterwards; SET NULL fires the U trigger on the child, which lets the nulls pass.
    if (action.empty())
        r.sql.push_back("CREATE TRIGGER " + QuoteIdent(ForeignKeyTrigger(name, 'D')) + " BEFORE DELETE ON " +
                        p + " FOR EACH ROW WHEN " + children + raise(2292, "child record found"));
    else
        r.sql.push_back(
            "CREATE TRIGGER " + QuoteIdent(ForeignKeyTrigger(name, 'D')) + " AFTER DELETE ON " + p +
            " FOR EACH ROW BEGIN " +
            (action == "CASCADE" ? "DELETE FROM " + c : "UPDATE " + c + " SET " + Join(set, ", ")) +
            " WHERE " + match("OLD", true) + "; END");
    // Created whatever the ON DELETE action is: changing a parent key still in use is refused even
    // for a cascading foreign key. An update that writes the same key again passes, since changed
    // is then false.
    r.sql.push_back("CREATE TRIGGER " + QuoteIdent(ForeignKeyTrigger(name, 'P')) + " BEFORE UPDATE OF " +
                    Join(quotedKeys, ", ") + " ON " + p + " FOR EACH ROW WHEN (" + Join(changed, " OR ") +
                    ") AND " + children + raise(2292, "child record found"));
    // The parent goes into INDEX_NAME, which is how the key can be found later from the table it
    // references.
    r.sql.push_back(ConstraintRow(name, child, Join(cols, ","), "R", parent));
}

std::string Translator::ForeignKeyTrigger(const std::string& name, char which) {
    return "ORA$FK$" + name + "$" + which;
}

// The triggers of a foreign key go with it.
void Translator::DropForeignKey(Translation& r, const std::string& name) {
    // IF EXISTS matters because ALTER TABLE DROP CONSTRAINT calls this for any constraint name,
    // including ones that never had triggers.
    for (char which : {'I', 'U', 'D', 'P'})
        r.sql.push_back("DROP TRIGGER IF EXISTS " + QuoteIdent(ForeignKeyTrigger(name, which)));
}

void Translator::CreateTable(Translation& r, bool temporary) {
    std::string internal;
    std::string name = TargetName(&internal);
    scopes_.emplace_back();
    scopes_.back().tables.push_back(internal);
    if (Accept("AS")) {
        if (temporary)
            throw Unsupported("CREATE GLOBAL TEMPORARY TABLE AS");
        r.sql.push_back("CREATE TABLE " + name + " AS " + SelectStmt());
        scopes_.pop_back();
        return;
    }
    Expect("(");
    // The parts are collected first and put together at the end. Catalog rows of table-level keys
    // wait in rows, while column clauses and foreign keys write to r.sql straight away.
    std::vector<ColumnDef> cols;
    std::vector<std::string> tableItems;
    std::vector<std::string> rows;
    do {
        std::string cname;
        if (Accept("CONSTRAINT"))
            cname = Qualified(internal, Word());
        if (Peek().Is("PRIMARY") || Peek().Is("UNIQUE")) {
            bool primary = Next().Is("PRIMARY");
            if (primary)
                Expect("KEY");
            std::vector<std::string> names = Names();
            std::vector<std::string> quoted;
            for (auto& n : names)
                quoted.push_back(QuoteIdent(n));
            std::string list = "(" + Join(quoted, ", ") + ")";
            tableItems.push_back(std::string(primary ? "PRIMARY KEY " : "UNIQUE ") + list);
            // SQLite accepts nulls in the primary key of an ordinary table and Oracle does not, so
            // the key's columns are marked NOT NULL explicitly.
            if (primary)
                for (auto& c : cols)
                    for (auto& n : names)
                        if (c.name == n)
                            c.notNull = true;
            rows.push_back(ConstraintRow(cname, internal, Join(names, ","), primary ? "P" : "U", ""));
            while (Accept("USING") || Accept("INDEX") || Accept("ENABLE") || Accept("DISABLE")) {
            }
        } else if (Accept("FOREIGN")) {
            Expect("KEY");
            std::vector<std::string> names = Names();
            Expect("REFERENCES");
            References(r, internal, cname, names);
        } else if (Accept("CHECK")) {
            Expect("(");
            Expr e = Expression();
            Expect(")");
            // An unnamed table check is numbered by the table items collected so far: the first
            // item of APP.T gives APP.SYS_C_CK0.
            std::string n =
                cname.empty() ? Qualified(internal, "SYS_C_CK" + std::to_string(tableItems.size())) : cname;
            tableItems.push_back("CONSTRAINT " + QuoteIdent(n) + " CHECK (" + e.sql + ")");
        } else {
            if (!cname.empty())
                throw SyntaxError(Near());
            ColumnDef c;
            c.name = Word();
            c.type = TypeText();
            std::vector<std::string> extra;
            ColumnConstraints(c, internal, r, extra);
            for (auto& x : extra)
                tableItems.push_back(x);
            cols.push_back(c);
        }
    } while (Accept(","));
    Expect(")");
    if (temporary && Accept("ON")) {
        Expect("COMMIT");
        // PRESERVE ROWS is what a SQLite temporary table does anyway, as its rows last until the
        // connection closes. Emptying at commit is refused and not ignored, because a program
        // would otherwise find old rows.
        if (!Accept("PRESERVE")) {
            Expect("DELETE");
            throw Unsupported("ON COMMIT DELETE ROWS");
        }
        Expect("ROWS");
    }
    StorageClauses();
    std::string body;
    for (const auto& c : cols) {
        std::string d = QuoteIdent(c.name) + " " + c.type;
        if (c.notNull)
            d += " NOT NULL";
        if (c.primary)
            d += " PRIMARY KEY";
        // SQLite requires parentheses around a default that is an expression, and they do no harm
        // around a literal.
        if (!c.defaultSql.empty())
            d += " DEFAULT (" + c.defaultSql + ")";
        d += c.checks;
        if (NumericType(c.type))
            d += NumericCheck(c.name);
        body += (body.empty() ? "" : ", ") + d;
    }
    for (const auto& t : tableItems)
        body += ", " + t;
    scopes_.pop_back();
    // r.sql already holds triggers and catalog rows from the parsing above, but a trigger cannot
    // be created before its table. The list is therefore rebuilt with the table first, then the
    // earlier statements, then the table-level rows.
    std::vector<std::string> all;
    all.push_back("CREATE TABLE " + name + " (" + body + ")");
    if (temporary) {
        // Every connection makes its own copy when it opens (this one at once); its copy hides the file's.
        const std::string copia = "CREATE TEMP TABLE IF NOT EXISTS " + name + " (" + body + ")";
        // The stored DDL has IF NOT EXISTS, so running it again on a connection that already has
        // its copy does no harm. The row is kept under the internal name, by which DROP TABLE
        // removes it.
        all.push_back("INSERT INTO \"ORA$TEMPORARY_TABLES\" (NAME, DDL) VALUES (" + QuoteString(internal) +
                      ", " + QuoteString(copia) + ")");
        all.push_back(copia);
    }
    for (auto& s : r.sql)
        all.push_back(s);
    for (auto& s : rows)
        all.push_back(s);
    r.sql = all;
}

void Translator::AlterTable(Translation& r) {
    std::string internal;
    std::string name = TargetName(&internal);
    scopes_.emplace_back();
    scopes_.back().tables.push_back(internal);
    if (Accept("ADD")) {
        // Oracle allows ADD with or without parentheses around the list; the closing one is
        // demanded only if the opening one was there.
        bool paren = Accept("(");
        do {
            std::string cname;
            if (Accept("CONSTRAINT"))
                cname = Qualified(internal, Word());
            if (Peek().Is("PRIMARY") || Peek().Is("UNIQUE")) {
                bool primary = Next().Is("PRIMARY");
                if (primary)
                    Expect("KEY");
                Expect("(");
                std::vector<std::string> names;
                do
                    names.push_back(Word());
                while (Accept(","));
                Expect(")");
                // SQLite cannot add a key to an existing table, so a unique index enforces it.
                // Without a constraint name the index is called after table and columns, as in
                // APP.T$A$B.
                std::string index = cname.empty() ? internal + "$" + Join(names, "$") : cname;
                std::vector<std::string> q;
                for (auto& n : names)
                    q.push_back(QuoteIdent(n));
                r.sql.push_back("CREATE UNIQUE INDEX " + QuoteIdent(index) + " ON " + name + " (" +
                                Join(q, ", ") + ")");
                r.sql.push_back(ConstraintRow(cname, internal, Join(names, ","), primary ? "P" : "U", index));
                while (Accept("USING") || Accept("INDEX") || Accept("ENABLE")) {
                }
            } else if (Accept("FOREIGN")) {
                Expect("KEY");
                std::vector<std::string> names = Names();
                Expect("REFERENCES");
                References(r, internal, cname, names);
            } else if (Peek().Is("CHECK")) {
                throw Unsupported("ALTER TABLE ADD CHECK");
            } else {
                ColumnDef c;
                c.name = Word();
                c.type = TypeText();
                std::vector<std::string> extra;
                ColumnConstraints(c, internal, r, extra);
                // SQLite's ADD COLUMN takes neither PRIMARY KEY nor UNIQUE. ColumnConstraints
                // reports the first through c.primary and the second through a non-empty extra.
                if (c.primary || !extra.empty())
                    throw Unsupported("ALTER TABLE ADD column with PRIMARY KEY or UNIQUE");
                std::string d = QuoteIdent(c.name) + " " + c.type;
                if (c.notNull)
                    d += " NOT NULL";
                if (!c.defaultSql.empty())
                    d += " DEFAULT (" + c.defaultSql + ")";
                d += c.checks;
                if (NumericType(c.type))
                    d += NumericCheck(c.name);
                // Goes to the front because ColumnConstraints may already have queued foreign key
                // triggers that name the new column.
                r.sql.insert(r.sql.begin(), "ALTER TABLE " + name + " ADD COLUMN " + d);
            }
        } while (Accept(","));
        if (paren)
            Expect(")");
    } else if (Accept("DROP")) {
        if (Accept("CONSTRAINT")) {
            std::string cname = Qualified(internal, Word());
            // Constraint names are stored with their schema, so the name is qualified the same way
            // as at creation; otherwise neither the triggers nor the catalog row would be found.
            DropForeignKey(r, cname);
            r.sql.push_back("DELETE FROM \"ORA$CONSTRAINTS\" WHERE NAME = " + QuoteString(cname));
        } else {
            Accept("COLUMN");
            r.sql.push_back("ALTER TABLE " + name + " DROP COLUMN " + QuoteIdent(Word()));
        }
    } else if (Accept("RENAME")) {
        if (Accept("COLUMN")) {
            std::string a = Word();
            Expect("TO");
            std::string b = Word();
            r.sql.push_back("ALTER TABLE " + name + " RENAME COLUMN " + QuoteIdent(a) + " TO " +
                            QuoteIdent(b));
        } else {
            Expect("TO");
            std::string to = Word();
            size_t dot = internal.find('.');
            // The new name stays in the table's schema: renaming APP.T to U gives APP.U, quoted as
            // a single identifier because the dot is part of the SQLite name.
            std::string full = dot == std::string::npos ? to : internal.substr(0, dot + 1) + to;
            r.sql.push_back("ALTER TABLE " + name + " RENAME TO " + QuoteIdent(full));
        }
    } else if (Peek().Is("MODIFY")) {
        throw Unsupported("ALTER TABLE MODIFY");
    } else {
        throw Unsupported("ALTER TABLE " + Peek().raw);
    }
    scopes_.pop_back();
}

} // namespace db::sqlite::parse
