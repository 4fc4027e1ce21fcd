#pragma once
// The translator's parser, shared by its two files: queries, DML and
// expressions in Translator.cpp, DDL in TranslatorDdl.cpp.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/sqlite/Errors.h"
#include "platform/db/sqlite/Lexer.h"
#include "platform/db/sqlite/Translator.h"

namespace db::sqlite::parse {

const std::set<std::string>& Reserved();
std::string Join(const std::vector<std::string>& parts, const char* sep);

struct Expr {
    Expr() = default;
    Expr(std::string s, std::string t) : sql(std::move(s)), type(std::move(t)) {}
    std::string sql;
    std::string type;
    bool stringLiteral = false;
    bool nullLiteral = false;
    std::string column; // set when the expression is a plain column reference
    int bind = -1;      // the parameter's index when the expression is a bind alone
};

// A column a value is stored into.
struct StoreTarget {
    std::string table, column;
};

// A column of a select's result: its name and type ("" unknown).
struct ResultColumn {
    std::string name, type;
};

// A FROM item, in FROM order: what "*" and "Q.*" bring from it.
struct Source {
    std::string alias;                 // "" for an unnamed subquery
    std::string table;                 // a table of the catalog, its columns read from there
    std::vector<ResultColumn> columns; // a subquery's items
    bool known = false;                // a subquery whose items are all known
};

struct Scope {
    std::map<std::string, std::string> aliases; // alias or table name -> SQLite table
    std::set<std::string> byName;               // aliases that are the table's own name
    std::vector<std::string> tables;
    std::vector<Source> sources;
    bool starKnown = true;  // "*" lists the sources' columns in FROM order (no (+) moved a table)
    bool joinsPlain = true; // no USING or NATURAL join, which list the columns they match once
};

class Translator {
public:
    Translator(const std::vector<Token>& toks, size_t b, size_t e, Catalog& cat,
               const std::set<std::string>* vars, std::string_view bindTypes = {})
        : cat_(cat), vars_(vars), bindTypes_(bindTypes) {
        for (size_t i = b; i < e && i < toks.size(); ++i) {
            if (toks[i].kind == Tok::End)
                break;
            if (toks[i].kind == Tok::Comment) {
                std::string c = toks[i].text;
                if (c.rfind("--", 0) == 0)
                    c = c.substr(2).find("*/") == std::string::npos ? "/*" + c.substr(2) + " */" : "";
                if (!c.empty())
                    comments_ += c + " ";
                continue;
            }
            t_.push_back(toks[i]);
        }
        while (!t_.empty() && t_.back().Is(";"))
            t_.pop_back();
        Token end;
        end.kind = Tok::End;
        end.pos = t_.empty() ? 0 : t_.back().pos + t_.back().raw.size();
        t_.push_back(end);
    }

    Translation Statement();

    Translation ExpressionStatement(bool asCondition);

    Translation CallStatement(const Routine& routine, const std::string& link = {});

private:
    Catalog& cat_;
    const std::set<std::string>* vars_;
    std::string_view bindTypes_; // one letter per parameter (BindTypeLetter); empty: not known
    bool bindTyped_ = false;     // a bind was compared with a text or a number
    std::vector<Token> t_;
    size_t pos_ = 0;
    std::string link_; // the @link of the last dotted name
    std::string comments_;
    std::vector<std::string> params_;
    std::vector<Scope> scopes_;
    bool top_ = false;
    std::vector<std::string> topTypes_;
    bool topAligned_ = false;
    int depth_ = 0;
    Scope lastScope_;                     // the scope of the select just read
    std::string rownumLimit_;             // the row limit of the select just read (ROWNUM)
    bool rownumColumn_ = false;           // ROWNUM reads as the row's number here
    bool outerAllowed_ = false;           // (+) may mark a column here
    std::vector<std::string> outerMarks_; // aliases of the columns marked (+)
    std::vector<StoreTarget> intoTypes_;  // for the next SelectStmt: see Insert
    std::vector<ResultColumn> lastItems_; // the result columns of the select just read
    bool lastItemsKnown_ = false;         // ... all of them known

    struct DepthGuard {
        explicit DepthGuard(int& d) : d_(d) {
            if (++d_ > 150)
                throw EngineError(900, ErrorText(900, "statement too deeply nested"));
        }
        ~DepthGuard() { --d_; }
        int& d_;
    };

    // ---- token helpers
    const Token& Peek(size_t k = 0) const;
    const Token& Next();
    bool Accept(const char* s);
    void Expect(const char* s);
    std::string Near() const;
    std::string Word();
    bool IsAliasToken(const Token& t) const;

    std::string Param(const std::string& name);

    // A dotted name: parts folded (unquoted) or as written (quoted); its @link goes to link_.
    std::vector<std::string> DottedName(bool allowStar = false, bool* star = nullptr);
    // The link of the name just read, or the routine's default link; "" at home.
    std::string NameLink();
    // The first argument of a call at a link ("" at home).
    std::string LinkArgument(const std::string& link);

    std::string FindAlias(const std::string& alias) const;

    std::string TypeOfColumn(const std::string& qualifier, const std::string& column);

    const Routine* FindRoutine(const std::vector<std::string>& parts);

    // ---- SELECT
    std::string SelectStmt();

    // A member of a compound select under its own ROWNUM limit.
    static std::string Limited(const std::string& member, const std::string& limit);

    std::string Member(bool top, const std::vector<StoreTarget>& into);

    std::string SelectCore(bool top, const std::vector<StoreTarget>& into);

    std::string SelectItems(bool top, size_t stopAt, const std::vector<StoreTarget>& into);

    std::string OrderItems();

    std::string ExprList();

    std::vector<std::string> Names();

    std::string NameList();

    // ---- FROM
    std::string TableName(std::string* internal = nullptr);

    // A table a statement writes or defines: never one of the driver's own.
    std::string TargetName(std::string* internal = nullptr);

    // `columns`: a subquery's result columns, when all are known.
    std::string Alias(const std::string& table, const std::string& defaultAlias,
                      const std::vector<ResultColumn>* columns = nullptr);

    const Source* FindSource(const std::string& alias) const;

    // Appends the columns "*" (qualifier "") or "Q.*" brings; false when not known.
    bool StarColumns(const std::string& qualifier, std::vector<ResultColumn>& out) const;

    std::string FromItem();

    // One comma-separated part of a FROM list, with the names it brings.
    struct FromPart {
        std::string sql;
        std::set<std::string> aliases;
        bool joined = false; // has JOINs of its own
        bool table = false;  // one table, not a subquery
    };

    std::vector<FromPart> FromParts();

    std::string FromList();

    // WHERE of a select: the conditions joined by AND at its top, each with
    // the table its (+) columns mark; ROWNUM = 1, ROWNUM <= n and ROWNUM < n
    // there become the select's row limit.
    struct Condition {
        std::string sql;
        std::string outer; // alias of the outer-joined table, "" for none
    };

    std::vector<Condition> WhereConditions(std::string& rownumLimit);

    // or sorts, its limit picks the table's rows (by rowid) before that.
    // ROWNUM counts rows before grouping and sorting: where the select groups
    // LEFT JOINs of the tables they mark.
    // The FROM list and WHERE of a select, with (+) conditions turned into
    std::string FromAndWhere(std::vector<FromPart> parts, std::vector<Condition> conds, std::string& rownum,
                             bool grouped);

    // ---- DML
    std::string Insert();

    std::string Update();

    std::string Delete();

    // A text literal compared with or stored into a date reads as a date.
    std::string Coerce(const Expr& v, const std::string& type);

    // text into NUMBER reads with the session's decimal character, into DATE with its date format.
    // Oracle converts a value stored into a column to the column's type:
    static bool NumericColumn(const std::string& t);
    std::string Convert(const Expr& v, const std::string& type);

    // VARCHAR2(n) refuses a longer text (ORA-12899).
    // rounds to its scale and refuses what exceeds its precision (ORA-01438),
    // A value stored into a column takes its declared type: NUMBER(p,s)
    std::string Store(const Expr& v, const StoreTarget& target);

    static bool TextType(const std::string& t);

    // literal against a date as a date.
    // number reads as a number (ORA-01722 when it is not one), a text
    // Both sides of a comparison as Oracle converts them: text against a
    std::pair<std::string, std::string> Operands(const Expr& l, const Expr& r);
    std::string OperandType(const Expr& v, const Expr& other);

    // A value converted to a type, as DECODE converts its searches and results.
    std::string ToType(const Expr& v, const std::string& type);

    // ---- expressions
    Expr Expression() { return Or(); }

    Expr Or();

    Expr And();

    Expr Not();

    Expr Predicate();

    // Oracle: || has the precedence of + and -, evaluated left to right.
    Expr Additive();

    Expr Multiplicative();

    Expr Unary();

    std::vector<Expr> CallArgs();

    static std::string ArgSql(const std::vector<Expr>& a, size_t from = 0);

    void Arity(const std::string& name, const std::vector<Expr>& a, size_t lo, size_t hi);

    std::string OverClause();

    // Known functions: Oracle's own, and SQLite's that mean the same.
    bool BuiltinCall(const std::string& name, Expr& out);

    Expr Cast();

    // LISTAGG(DISTINCT? value, separator) WITHIN GROUP (ORDER BY ...), after its name.
    Expr ListAgg();

    // and named (p => x) notation; defaults fill the gaps.
    // Positional argument list for a routine from Oracle's mix of positional
    std::string RoutineArgs(const Routine& r, std::vector<std::string>* targets);

    std::string RoutineDefaults(const Routine& r);

    Expr RoutineCall(const Routine& r);

    Expr Primary();

    Expr Case();

    // The alias of the table a column marked (+) belongs to.
    std::string OuterAlias(const std::vector<std::string>& parts);

    Expr Name();

    // ---- DDL
    static int64_t ParseInt(const Token& t);
    int64_t SignedInt();

    void SkipToEnd() { pos_ = t_.size() - 1; }

    // whatever is not one of them is left for the end-of-statement check.
    // Physical attributes after a table or index: they mean nothing here, and
    void StorageClauses();

    void Ddl(Translation& r);

    std::string ConstraintRow(const std::string& name, const std::string& table, const std::string& cols,
                              const char* kind, const std::string& index);

    std::string Qualified(const std::string& table, const std::string& name);

    struct ColumnDef {
        std::string name, type, defaultSql, checks;
        bool notNull = false, primary = false;
    };

    std::string TypeText();

    static bool NumericType(const std::string& t);

    void ColumnConstraints(ColumnDef& c, const std::string& table, Translation& r,
                           std::vector<std::string>& tableChecks);

    // "" (refuse), "CASCADE" or "SET NULL"
    std::string OnDelete();

    // triggers keep both sides as Oracle does (ORA-02291, ORA-02292).
    // REFERENCES parent [(columns)] [ON DELETE ...] after the child's columns:
    void References(Translation& r, const std::string& child, std::string name,
                    const std::vector<std::string>& cols);

    static std::string ForeignKeyTrigger(const std::string& name, char which);

    // The triggers of a foreign key go with it.
    static void DropForeignKey(Translation& r, const std::string& name);

    // A global temporary table keeps its definition in the file and its rows in each connection.
    void CreateTable(Translation& r, bool temporary = false);

    void AlterTable(Translation& r);
};

} // namespace db::sqlite::parse
