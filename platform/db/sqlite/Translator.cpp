#include "platform/db/sqlite/Translator.h"

#include <cstdio>
#include <map>

#include "platform/db/sqlite/Errors.h"
#include "platform/db/sqlite/OracleFunctions.h"
#include "platform/db/sqlite/TranslatorParser.h"
#include "platform/db/sqlite/Values.h"

namespace db::sqlite {

bool IsDateType(const std::string& t) {
    return t.rfind("DATE", 0) == 0 || t.rfind("TIMESTAMP", 0) == 0;
}

namespace parse {

const std::set<std::string>& Reserved() {
    static const std::set<std::string> words = {
        "SELECT",  "FROM",    "WHERE", "GROUP",     "BY",      "HAVING", "ORDER",     "UNION",   "INTERSECT",
        "MINUS",   "EXCEPT",  "ON",    "JOIN",      "INNER",   "LEFT",   "RIGHT",     "FULL",    "OUTER",
        "CROSS",   "NATURAL", "USING", "AND",       "OR",      "NOT",    "AS",        "CONNECT", "START",
        "FETCH",   "OFFSET",  "FOR",   "WITH",      "INTO",    "VALUES", "SET",       "WHEN",    "THEN",
        "ELSE",    "END",     "CASE",  "IS",        "NULL",    "IN",     "LIKE",      "BETWEEN", "EXISTS",
        "ASC",     "DESC",    "NULLS", "RETURNING", "LIMIT",   "WINDOW", "PARTITION", "ESCAPE",  "PIVOT",
        "UNPIVOT", "MODEL",   "LOOP",  "RETURN",    "DEFAULT", "PRIOR"};
    return words;
}

std::string Join(const std::vector<std::string>& parts, const char* sep) {
    std::string r;
    for (size_t i = 0; i < parts.size(); ++i)
        r += (i ? sep : "") + parts[i];
    return r;
}

Translation Translator::Statement() {
    Translation r;
    const Token& f = Peek();
    if (f.Is("SELECT") || f.Is("WITH") || f.Is("(")) {
        r.kind = StatementKind::Query;
        top_ = true;
        std::string sql = SelectStmt();
        r.sql.push_back(comments_ + sql);
        r.columnTypes = topTypes_;
        r.columnsAligned = topAligned_;
    } else if (f.Is("INSERT")) {
        r.kind = StatementKind::Dml;
        r.sql.push_back(comments_ + Insert());
    } else if (f.Is("UPDATE")) {
        r.kind = StatementKind::Dml;
        r.sql.push_back(comments_ + Update());
    } else if (f.Is("DELETE")) {
        r.kind = StatementKind::Dml;
        r.sql.push_back(comments_ + Delete());
    } else if (f.Is("MERGE")) {
        throw Unsupported("MERGE");
    } else if (f.Is("ALTER") && Peek(1).Is("SESSION")) {
        pos_ += 2;
        Expect("SET");
        r.kind = StatementKind::Other;
        r.special = Special::SetSession;
        while (Peek().IsWord()) {
            std::string key = Word();
            // the session's identity is the host's to set
            if (key == "UID" || key == "USER")
                throw EngineError(2248,
                                  ErrorText(2248, "invalid option for ALTER SESSION") + " (" + key + ")");
            Expect("=");
            const Token& v = Next();
            if (v.kind != Tok::String && v.kind != Tok::Ident && v.kind != Tok::Number)
                throw SyntaxError("\"" + v.raw + "\"");
            r.settings[key] = v.kind == Tok::String ? v.text : v.raw;
        }
    } else if (f.Is("CREATE") || f.Is("DROP") || f.Is("ALTER") || f.Is("COMMENT") || f.Is("GRANT") ||
               f.Is("REVOKE") || f.Is("TRUNCATE") || f.Is("ANALYZE")) {
        r.kind = StatementKind::Ddl;
        Ddl(r);
    } else if (f.Is("SET") && Peek(1).Is("ROLE")) {
        pos_ += 2;
        r.kind = StatementKind::Other;
        r.special = Special::SetRole;
        r.name = Word();
        if (Accept("IDENTIFIED")) {
            Expect("BY");
            const Token& p = Peek();
            if (p.kind == Tok::Bind) {
                r.passwordIsParam = true;
                r.password = p.text;
                Param(p.text);
            } else if (p.IsWord() || p.kind == Tok::String) {
                r.password = p.kind == Tok::Ident ? p.raw : p.text; // passwords keep their case
            } else {
                throw SyntaxError("IDENTIFIED BY");
            }
            ++pos_;
        }
        // nothing of the password may show in an error
        if (Peek().kind != Tok::End)
            throw EngineError(900, ErrorText(900, "invalid SQL statement (SET ROLE)"));
    } else if (f.Is("COMMIT") || f.Is("ROLLBACK")) {
        r.kind = StatementKind::Other;
        r.special = f.Is("COMMIT") ? Special::Commit : Special::Rollback;
        ++pos_;
        Accept("WORK");
        if (Peek().Is("TO"))
            throw Unsupported("ROLLBACK TO SAVEPOINT");
    } else if (f.Is("LOCK")) {
        r.kind = StatementKind::Other;
        r.special = Special::Noop;
        pos_ = t_.size() - 1;
    } else {
        throw SyntaxError(Near());
    }
    if (Peek().Is(";") && Peek(1).kind != Tok::End)
        throw EngineError(933, ErrorText(933, "SQL command not properly ended") + " (a second statement, " +
                                   Peek(1).raw + ", in one call)");
    if (Peek().kind != Tok::End)
        throw SyntaxError(Near());
    r.params = params_;
    r.bindTyped = bindTyped_;
    return r;
}

Translation Translator::ExpressionStatement(bool asCondition) {
    Translation r;
    r.kind = StatementKind::Query;
    Expr e = Expression();
    if (Peek().kind != Tok::End)
        throw SyntaxError(Near());
    r.sql.push_back(asCondition ? "SELECT CASE WHEN " + e.sql + " THEN 1 ELSE 0 END" : "SELECT " + e.sql);
    r.columnTypes.push_back(asCondition ? "NUMBER" : e.type);
    r.columnsAligned = true;
    r.params = params_;
    r.bindTyped = bindTyped_;
    return r;
}

Translation Translator::CallStatement(const Routine& routine, const std::string& link) {
    Translation r;
    r.kind = StatementKind::Query;
    std::vector<std::string> targets;
    std::string args = RoutineArgs(routine, &targets);
    if (Peek().kind != Tok::End)
        throw SyntaxError(Near());
    std::string at = link.empty() ? cat_.DefaultLink() : link;
    if (!at.empty()) {
        cat_.LinkSchema(at);
        args = LinkArgument(at) + (args.empty() ? "" : ", " + args);
    }
    r.sql.push_back("SELECT " + QuoteIdent(routine.name) + "(" + args + ")");
    r.targets = targets;
    r.params = params_;
    r.bindTyped = bindTyped_;
    return r;
}

// ---- token helpers
const Token& Translator::Peek(size_t k) const {
    size_t i = pos_ + k;
    return i < t_.size() ? t_[i] : t_.back();
}

const Token& Translator::Next() {
    const Token& t = Peek();
    if (pos_ < t_.size() - 1)
        ++pos_;
    return t;
}

bool Translator::Accept(const char* s) {
    if (Peek().Is(s)) {
        ++pos_;
        return true;
    }
    return false;
}

void Translator::Expect(const char* s) {
    if (!Accept(s))
        throw SyntaxError(Near() + " (expected " + std::string(s) + ")");
}

std::string Translator::Near() const {
    const Token& t = Peek();
    return t.kind == Tok::End ? std::string("end of statement") : "\"" + t.raw + "\"";
}

std::string Translator::Word() {
    const Token& t = Peek();
    if (!t.IsWord())
        throw SyntaxError(Near() + " (expected a name)");
    ++pos_;
    return t.text;
}

bool Translator::IsAliasToken(const Token& t) const {
    return t.kind == Tok::QIdent || (t.kind == Tok::Ident && !Reserved().count(t.text));
}

std::string Translator::Param(const std::string& name) {
    for (size_t i = 0; i < params_.size(); ++i)
        if (params_[i] == name)
            return "?" + std::to_string(i + 1);
    params_.push_back(name);
    return "?" + std::to_string(params_.size());
}

// A dotted name: parts folded (unquoted) or as written (quoted); @link dropped.
std::vector<std::string> Translator::DottedName(bool allowStar, bool* star) {
    link_.clear();
    std::vector<std::string> parts;
    parts.push_back(Word());
    while (Peek().Is(".")) {
        if (allowStar && Peek(1).Is("*")) {
            pos_ += 2;
            if (star)
                *star = true;
            break;
        }
        ++pos_;
        parts.push_back(Word());
    }
    if (Accept("@")) {
        link_ = Word();
        while (Peek().Is(".") && Peek(1).IsWord()) {
            link_ += "." + Peek(1).text;
            pos_ += 2;
        }
    }
    return parts;
}

std::string Translator::NameLink() {
    std::string link = link_.empty() ? cat_.DefaultLink() : link_;
    if (!link.empty())
        cat_.LinkSchema(link); // an unknown link fails here
    return link;
}

std::string Translator::LinkArgument(const std::string& link) {
    return link.empty() ? std::string() : QuoteString(kLinkMarker + link);
}

std::string Translator::FindAlias(const std::string& alias) const {
    for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it) {
        auto f = it->aliases.find(alias);
        if (f != it->aliases.end())
            return f->second;
    }
    return {};
}

const Source* Translator::FindSource(const std::string& alias) const {
    for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it)
        for (const auto& s : it->sources)
            if (!s.alias.empty() && s.alias == alias)
                return &s;
    return nullptr;
}

// The type of a subquery's column, "" when not known.
static std::string DerivedColumnType(const Source& s, const std::string& column) {
    for (const auto& c : s.columns)
        if (c.name == column)
            return c.type;
    return {};
}

std::string Translator::TypeOfColumn(const std::string& qualifier, const std::string& column) {
    if (!qualifier.empty()) {
        std::string table = FindAlias(qualifier);
        if (!table.empty())
            return cat_.ColumnType(table, column);
        const Source* s = FindSource(qualifier);
        return s ? DerivedColumnType(*s, column) : std::string();
    }
    for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it) {
        for (const auto& table : it->tables) {
            std::string ty = cat_.ColumnType(table, column);
            if (!ty.empty())
                return ty;
        }
        for (const auto& s : it->sources) {
            std::string ty = s.table.empty() ? DerivedColumnType(s, column) : std::string();
            if (!ty.empty())
                return ty;
        }
    }
    return {};
}

bool Translator::StarColumns(const std::string& qualifier, std::vector<ResultColumn>& out) const {
    if (scopes_.empty())
        return false;
    const Scope& scope = scopes_.back();
    if (!scope.joinsPlain || (qualifier.empty() && !scope.starKnown))
        return false;
    bool any = false;
    for (const auto& s : scope.sources) {
        if (!qualifier.empty() && s.alias != qualifier)
            continue;
        any = true;
        if (s.table.empty()) {
            if (!s.known)
                return false;
            out.insert(out.end(), s.columns.begin(), s.columns.end());
            continue;
        }
        std::vector<std::string> names = cat_.ColumnNames(s.table);
        if (names.empty())
            return false;
        for (const auto& n : names)
            out.push_back({n, cat_.ColumnType(s.table, n)});
    }
    return any;
}

const Routine* Translator::FindRoutine(const std::vector<std::string>& parts) {
    std::string full = Join(parts, ".");
    if (const Routine* r = cat_.LookupRoutine(full))
        return r;
    std::string user = cat_.SessionUser();
    if (!user.empty() && !cat_.IsSchema(parts[0]))
        return cat_.LookupRoutine(user + "." + full);
    return nullptr;
}

// ---- SELECT
std::string Translator::SelectStmt() {
    DepthGuard g(depth_);
    bool top = top_;
    top_ = false;
    // the column types an INSERT stores this select's rows into
    std::vector<StoreTarget> into;
    into.swap(intoTypes_);
    std::string out;
    if (Accept("WITH")) {
        out += "WITH ";
        bool first = true;
        do {
            if (Peek().Is("RECURSIVE"))
                throw Unsupported("WITH RECURSIVE");
            std::string name = Word();
            scopes_.emplace_back();
            out += (first ? "" : ", ") + QuoteIdent(name);
            first = false;
            if (Peek().Is("(")) {
                out += " " + NameList();
            }
            Expect("AS");
            Expect("(");
            out += " AS (" + SelectStmt() + ")";
            Expect(")");
            scopes_.pop_back();
        } while (Accept(","));
        out += " ";
    }
    std::string first = Member(top, into);
    // the result columns are the first member's
    std::vector<ResultColumn> items = std::move(lastItems_);
    bool itemsKnown = lastItemsKnown_;
    // ORDER BY of a single select names its tables as the select does
    Scope scope = std::move(lastScope_);
    std::string rownum;
    rownum.swap(rownumLimit_);
    bool compound = false;
    for (;;) {
        std::string op;
        if (Accept("UNION")) {
            op = Accept("ALL") ? " UNION ALL " : " UNION ";
        } else if (Accept("INTERSECT")) {
            op = " INTERSECT ";
        } else if (Accept("MINUS") || Accept("EXCEPT")) {
            op = " EXCEPT ";
        } else {
            break;
        }
        if (!compound)
            out += Limited(first, rownum);
        compound = true;
        std::string member = Member(false, into);
        std::string limit;
        limit.swap(rownumLimit_);
        out += op + Limited(member, limit);
    }
    if (!compound)
        out += first;
    if (Peek().Is("ORDER") && Peek(1).Is("BY")) {
        pos_ += 2;
        if (!compound)
            scopes_.push_back(std::move(scope));
        out += " ORDER BY " + OrderItems();
        if (!compound)
            scopes_.pop_back();
    }
    std::string limit, offset;
    if (Accept("OFFSET")) {
        offset = Additive().sql;
        if (!Accept("ROWS"))
            Accept("ROW");
    }
    if (Accept("FETCH")) {
        if (!Accept("FIRST"))
            Expect("NEXT");
        limit = Peek().Is("ROW") || Peek().Is("ROWS") ? std::string("1") : Additive().sql;
        if (Accept("PERCENT"))
            throw Unsupported("FETCH PERCENT");
        if (!Accept("ROWS"))
            Expect("ROW");
        if (Peek().Is("WITH"))
            throw Unsupported("FETCH WITH TIES");
        Expect("ONLY");
    }
    if (Peek().Is("FOR") && Peek(1).Is("UPDATE")) {
        pos_ += 2;
        if (Accept("OF")) {
            DottedName();
            while (Accept(","))
                DottedName();
        }
        if (Accept("WAIT"))
            Next();
        else if (!Accept("NOWAIT") && Accept("SKIP"))
            Expect("LOCKED");
    }
    // ROWNUM limits a single select; with FETCH FIRST as well the smaller wins
    if (!compound && !rownum.empty())
        limit = limit.empty() ? rownum : "MIN(" + limit + ", " + rownum + ")";
    if (!limit.empty() || !offset.empty())
        out += " LIMIT " + (limit.empty() ? std::string("-1") : limit) +
               (offset.empty() ? std::string() : " OFFSET " + offset);
    lastItems_ = std::move(items);
    lastItemsKnown_ = itemsKnown;
    return out;
}

// A member of a compound select under its own ROWNUM limit.
std::string Translator::Limited(const std::string& member, const std::string& limit) {
    return limit.empty() ? member : "SELECT * FROM (" + member + " LIMIT " + limit + ")";
}

std::string Translator::Member(bool top, const std::vector<StoreTarget>& into) {
    if (Peek().Is("(")) {
        ++pos_;
        intoTypes_ = into;
        std::string inner = SelectStmt();
        lastScope_ = Scope();
        Expect(")");
        return "SELECT * FROM (" + inner + ")";
    }
    return SelectCore(top, into);
}

std::string Translator::SelectCore(bool top, const std::vector<StoreTarget>& into) {
    Expect("SELECT");
    std::string out = "SELECT ";
    bool distinct = false;
    if (Accept("DISTINCT") || Accept("UNIQUE")) {
        out += "DISTINCT ";
        distinct = true;
    } else {
        Accept("ALL");
    }
    size_t itemsAt = pos_;
    // Find the FROM of this level, so the select list is read knowing the aliases.
    int depth = 0;
    size_t i = pos_;
    for (; i < t_.size(); ++i) {
        const Token& t = t_[i];
        if (t.kind == Tok::End)
            break;
        if (t.Is("("))
            ++depth;
        else if (t.Is(")")) {
            if (depth == 0)
                break;
            --depth;
        } else if (depth == 0 && (t.Is("FROM") || t.Is("UNION") || t.Is("INTERSECT") || t.Is("MINUS") ||
                                  t.Is("ORDER") || t.Is("INTO")))
            break;
    }
    scopes_.emplace_back();
    std::string rest;
    pos_ = i;
    std::vector<FromPart> parts;
    if (Accept("FROM"))
        parts = FromParts();
    std::vector<Condition> conds;
    std::string rownum;
    if (Accept("WHERE"))
        conds = WhereConditions(rownum);
    size_t whereEnd = pos_;
    bool grouped = false;
    if (!rownum.empty()) {
        // look ahead for GROUP BY, ORDER BY, DISTINCT or an aggregate of this select
        grouped = distinct || Peek().Is("GROUP") || Peek().Is("HAVING") || Peek().Is("ORDER");
        for (size_t k = itemsAt; k < i && !grouped; ++k)
            grouped = (t_[k].Is("COUNT") || t_[k].Is("SUM") || t_[k].Is("AVG") || t_[k].Is("MIN") ||
                       t_[k].Is("MAX")) &&
                      k + 1 < i && t_[k + 1].Is("(");
    }
    pos_ = whereEnd;
    if (!parts.empty())
        rest += FromAndWhere(std::move(parts), std::move(conds), rownum, grouped);
    else if (!conds.empty())
        throw SyntaxError("WHERE (expected FROM)");
    if (Peek().Is("CONNECT") || Peek().Is("START"))
        throw Unsupported("CONNECT BY");
    if (Peek().Is("GROUP") && Peek(1).Is("BY")) {
        pos_ += 2;
        rest += " GROUP BY " + ExprList();
    }
    if (Accept("HAVING"))
        rest += " HAVING " + Expression().sql;
    if (Peek().Is("CONNECT") || Peek().Is("START"))
        throw Unsupported("CONNECT BY");
    if (Peek().Is("PIVOT") || Peek().Is("UNPIVOT") || Peek().Is("MODEL"))
        throw Unsupported(Peek().text);
    size_t endAt = pos_;
    pos_ = itemsAt;
    bool savedRownum = rownumColumn_;
    rownumColumn_ = true;
    std::string items = SelectItems(top, i, into);
    rownumColumn_ = savedRownum;
    pos_ = endAt;
    lastScope_ = std::move(scopes_.back());
    scopes_.pop_back();
    rownumLimit_ = rownum;
    return out + items + rest;
}

std::string Translator::SelectItems(bool top, size_t stopAt, const std::vector<StoreTarget>& into) {
    std::string out;
    bool known = true;  // every result column's type is known, in order
    bool stored = true; // each item is its own result column, stored into `into`
    std::vector<ResultColumn> columns;
    bool first = true;
    do {
        if (!first)
            out += ", ";
        first = false;
        // "*" and "Q.*" bring their sources' columns, when these are known
        if (Peek().Is("*")) {
            ++pos_;
            out += "*";
            stored = false;
            known = known && StarColumns("", columns);
            continue;
        }
        if (Peek().IsWord() && Peek(1).Is(".") && Peek(2).Is("*")) {
            std::string q = Peek().text;
            pos_ += 3;
            out += QuoteIdent(q) + ".*";
            stored = false;
            known = known && StarColumns(q, columns);
            continue;
        }
        if (Peek().IsWord() && Peek(1).Is(".") && Peek(2).IsWord() && Peek(3).Is(".") && Peek(4).Is("*")) {
            std::string q = Peek(2).text;
            pos_ += 5;
            out += QuoteIdent(q) + ".*";
            stored = false;
            known = known && StarColumns(q, columns);
            continue;
        }
        size_t from = pos_;
        Expr e = Expression();
        std::string name;
        if (Accept("AS")) {
            name = Word();
        } else if (IsAliasToken(Peek()) && pos_ < stopAt) {
            name = Next().text;
        } else if (!e.column.empty()) {
            name = e.column;
        } else {
            for (size_t k = from; k < pos_; ++k)
                name += t_[k].kind == Tok::Ident || t_[k].kind == Tok::Op ? t_[k].text : t_[k].raw;
        }
        size_t k = columns.size();
        out += (stored && k < into.size() ? Store(e, into[k]) : e.sql) + " AS " + QuoteIdent(name);
        columns.push_back({name, e.type});
    } while (Accept(","));
    if (pos_ != stopAt && Peek().kind != Tok::End)
        throw SyntaxError(Near());
    if (top) {
        topTypes_.clear();
        for (const auto& c : columns)
            topTypes_.push_back(c.type);
        topAligned_ = known;
    }
    lastItems_ = std::move(columns);
    lastItemsKnown_ = known;
    return out;
}

std::string Translator::OrderItems() {
    std::string out;
    bool first = true;
    do {
        out += first ? "" : ", ";
        first = false;
        out += Expression().sql;
        bool desc = false;
        if (Accept("DESC")) {
            desc = true;
            out += " DESC";
        } else if (Accept("ASC")) {
            out += " ASC";
        }
        // Oracle puts Nulls last in ascending order, first in descending.
        if (Accept("NULLS")) {
            if (Accept("FIRST"))
                out += " NULLS FIRST";
            else {
                Expect("LAST");
                out += " NULLS LAST";
            }
        } else {
            out += desc ? " NULLS FIRST" : " NULLS LAST";
        }
    } while (Accept(","));
    return out;
}

std::string Translator::ExprList() {
    std::string out;
    bool first = true;
    do {
        out += (first ? "" : ", ") + Expression().sql;
        first = false;
    } while (Accept(","));
    return out;
}

std::vector<std::string> Translator::Names() {
    Expect("(");
    std::vector<std::string> names;
    do
        names.push_back(DottedName().back());
    while (Accept(","));
    Expect(")");
    return names;
}

std::string Translator::NameList() {
    Expect("(");
    std::vector<std::string> names;
    do {
        std::vector<std::string> parts = DottedName();
        names.push_back(QuoteIdent(parts.back()));
    } while (Accept(","));
    Expect(")");
    return "(" + Join(names, ", ") + ")";
}

// ---- FROM
std::string Translator::TableName(std::string* internal) {
    std::vector<std::string> parts = DottedName();
    if (parts.size() > 2)
        throw InvalidIdentifier(Join(parts, "."));
    std::string name = Join(parts, ".");
    if (internal)
        *internal = name;
    const std::string link = NameLink();
    if (!link.empty())
        return QuoteIdent(cat_.LinkSchema(link)) + "." + QuoteIdent(name);
    return QuoteIdent(name);
}

// A table a statement writes or defines: never one of the driver's own.
std::string Translator::TargetName(std::string* internal) {
    std::string mine;
    std::string name = TableName(&mine);
    std::string upper = UpperText(mine);
    size_t dot = upper.rfind('.');
    std::string last = dot == std::string::npos ? upper : upper.substr(dot + 1);
    if (last.rfind("ORA$", 0) == 0 || last.rfind("SQLITE_", 0) == 0 || upper.rfind("ORA$", 0) == 0 ||
        upper == "ALL_TAB_COLUMNS")
        throw EngineError(1031, ErrorText(1031, "insufficient privileges") + " (" + mine + ")");
    if (internal)
        *internal = mine;
    return name;
}

std::string Translator::Alias(const std::string& table, const std::string& defaultAlias,
                              const std::vector<ResultColumn>* columns) {
    std::string alias;
    if (Accept("AS"))
        alias = Word();
    else if (IsAliasToken(Peek()))
        alias = Next().text;
    Scope& s = scopes_.back();
    if (!table.empty())
        s.tables.push_back(table);
    Source src;
    src.alias = alias.empty() ? defaultAlias : alias;
    src.table = table;
    if (columns) {
        src.columns = *columns;
        src.known = true;
    }
    s.sources.push_back(std::move(src));
    if (!alias.empty()) {
        s.aliases[alias] = table;
        return " AS " + QuoteIdent(alias);
    }
    if (!defaultAlias.empty()) {
        s.aliases[defaultAlias] = table;
        s.byName.insert(defaultAlias);
        // Oracle lets the statement name DURNA.T by T: so does SQLite with the alias
        if (defaultAlias != table)
            return " AS " + QuoteIdent(defaultAlias);
    }
    return {};
}

std::string Translator::FromItem() {
    DepthGuard g(depth_);
    if (Peek().Is("(")) {
        ++pos_;
        if (Peek().Is("SELECT") || Peek().Is("WITH")) {
            std::string inner = SelectStmt();
            Expect(")");
            std::vector<ResultColumn> columns = std::move(lastItems_);
            return "(" + inner + ")" + Alias("", "", lastItemsKnown_ ? &columns : nullptr);
        }
        std::string inner = FromList();
        Expect(")");
        return "(" + inner + ")";
    }
    if (Peek().Is("TABLE") && Peek(1).Is("(")) {
        pos_ += 2;
        size_t at = pos_;
        std::vector<std::string> parts = DottedName();
        const Routine* r = FindRoutine(parts);
        if (!r)
            throw InvalidIdentifier(Join(parts, "."));
        if (r->kind != RoutineKind::TableFunction) {
            pos_ = at;
            throw Unsupported("TABLE() of " + r->name);
        }
        std::string args = Peek().Is("(") ? RoutineArgs(*r, nullptr) : RoutineDefaults(*r);
        Expect(")");
        return QuoteIdent(r->name) + "(" + args + ")" + Alias("", "");
    }
    std::string internal;
    std::string name = TableName(&internal);
    size_t dot = internal.rfind('.');
    std::string alias = Alias(internal, dot == std::string::npos ? internal : internal.substr(dot + 1));
    // a table at a link has columns the catalog here does not know
    if (name != QuoteIdent(internal))
        scopes_.back().sources.back().table.clear();
    return name + alias;
}

auto Translator::FromParts() -> std::vector<FromPart> {
    std::vector<FromPart> parts;
    auto item = [&] {
        std::set<std::string> before;
        for (const auto& [a, t] : scopes_.back().aliases)
            before.insert(a);
        FromPart p;
        p.table = !Peek().Is("(") && !(Peek().Is("TABLE") && Peek(1).Is("("));
        p.sql = FromItem();
        for (const auto& [a, t] : scopes_.back().aliases)
            if (!before.count(a))
                p.aliases.insert(a);
        return p;
    };
    parts.push_back(item());
    for (;;) {
        if (Accept(",")) {
            parts.push_back(item());
            continue;
        }
        std::string join;
        size_t save = pos_;
        if (Accept("NATURAL"))
            join += "NATURAL ";
        if (Accept("INNER"))
            join += "INNER ";
        else if (Accept("LEFT"))
            join += "LEFT ";
        else if (Accept("RIGHT"))
            join += "RIGHT ";
        else if (Accept("FULL"))
            join += "FULL ";
        else if (Accept("CROSS"))
            join += "CROSS ";
        if (Accept("OUTER"))
            join += "OUTER ";
        if (!Accept("JOIN")) {
            pos_ = save;
            break;
        }
        FromPart next = item();
        FromPart& p = parts.back();
        p.sql += " " + join + "JOIN " + next.sql;
        p.aliases.insert(next.aliases.begin(), next.aliases.end());
        p.joined = true;
        if (join.rfind("NATURAL", 0) == 0)
            scopes_.back().joinsPlain = false;
        if (Accept("ON")) {
            p.sql += " ON " + Expression().sql;
        } else if (Accept("USING")) {
            p.sql += " USING " + NameList();
            scopes_.back().joinsPlain = false;
        }
    }
    return parts;
}

std::string Translator::FromList() {
    std::vector<std::string> out;
    for (auto& p : FromParts())
        out.push_back(p.sql);
    return Join(out, ", ");
}

auto Translator::WhereConditions(std::string& rownumLimit) -> std::vector<Condition> {
    std::vector<Condition> out;
    bool saved = outerAllowed_;
    outerAllowed_ = true;
    do {
        if (Peek().Is("ROWNUM") && (Peek(1).Is("=") || Peek(1).Is("<") || Peek(1).Is("<="))) {
            std::string op = Peek(1).text;
            pos_ += 2;
            Expr n = Additive();
            rownumLimit = op == "<="  ? n.sql
                          : op == "<" ? "(" + n.sql + ") - 1"
                                      : "CASE WHEN " + n.sql + " = 1 THEN 1 ELSE 0 END";
            continue;
        }
        size_t before = outerMarks_.size();
        Condition c;
        c.sql = Not().sql;
        std::set<std::string> marked(outerMarks_.begin() + static_cast<std::ptrdiff_t>(before),
                                     outerMarks_.end());
        if (marked.size() > 1)
            throw EngineError(1468, ErrorText(1468, "a predicate may reference only one outer-joined table"));
        if (!marked.empty())
            c.outer = *marked.begin();
        out.push_back(c);
    } while (Accept("AND"));
    outerAllowed_ = saved;
    if (Peek().Is("OR")) {
        if (!rownumLimit.empty())
            throw Unsupported("ROWNUM under OR");
        for (const auto& c : out)
            if (!c.outer.empty())
                throw EngineError(
                    1719, ErrorText(1719, "outer join operator (+) not allowed in operand of OR or IN"));
        std::vector<std::string> all;
        for (const auto& c : out)
            all.push_back(c.sql);
        std::string e = Join(all, " AND ");
        while (Accept("OR"))
            e += " OR " + And().sql;
        out.assign(1, Condition{e, ""});
    }
    return out;
}

// The FROM list and WHERE of a select, with (+) conditions turned into
// LEFT JOINs of the tables they mark.
// ROWNUM counts rows before grouping and sorting: where the select groups
// or sorts, its limit picks the table's rows (by rowid) before that.
std::string Translator::FromAndWhere(std::vector<FromPart> parts, std::vector<Condition> conds,
                                     std::string& rownum, bool grouped) {
    std::vector<std::string> where, outerOrder;
    std::map<std::string, std::vector<std::string>> on;
    for (const auto& c : conds) {
        if (c.outer.empty()) {
            where.push_back(c.sql);
            continue;
        }
        if (!on.count(c.outer))
            outerOrder.push_back(c.outer);
        on[c.outer].push_back(c.sql);
    }
    // the outer-joined tables move to the end of the FROM list
    if (!outerOrder.empty())
        scopes_.back().starKnown = false;
    std::vector<std::string> inner, outer;
    for (auto& p : parts) {
        std::string alias;
        for (const auto& a : outerOrder)
            if (p.aliases.count(a))
                alias = a;
        if (alias.empty()) {
            inner.push_back(p.sql);
            continue;
        }
        if (p.joined)
            throw Unsupported("(+) on a table of an ANSI join");
        outer.push_back(" LEFT JOIN " + p.sql + " ON " + Join(on[alias], " AND "));
    }
    if (inner.empty())
        throw EngineError(1417, ErrorText(1417, "a table may be outer joined to at most one other table"));
    std::string out = " FROM " + Join(inner, ", ");
    for (const auto& o : outer)
        out += o;
    if (!rownum.empty() && grouped && parts.size() == 1 && parts[0].table && !parts[0].joined &&
        parts[0].aliases.size() == 1) {
        std::string row = QuoteIdent(*parts[0].aliases.begin()) + ".rowid";
        std::string first = "SELECT " + row + " FROM " + parts[0].sql +
                            (where.empty() ? std::string() : " WHERE " + Join(where, " AND ")) + " LIMIT " +
                            rownum;
        where.assign(1, row + " IN (" + first + ")");
        rownum.clear();
    } else if (!rownum.empty() && grouped) {
        throw Unsupported("ROWNUM in a grouped or sorted select of several tables");
    }
    if (!where.empty())
        out += " WHERE " + Join(where, " AND ");
    return out;
}

// ---- DML
std::string Translator::Insert() {
    Expect("INSERT");
    if (Peek().Is("ALL") || Peek().Is("FIRST"))
        throw Unsupported("INSERT ALL");
    Expect("INTO");
    scopes_.emplace_back();
    std::string internal;
    std::string out = "INSERT INTO " + TargetName(&internal);
    if (IsAliasToken(Peek()) && !Peek().Is("VALUES"))
        out += Alias(internal, "");
    else
        scopes_.back().tables.push_back(internal);
    std::vector<std::string> cols;
    if (Peek().Is("(") && !(Peek(1).Is("SELECT") || Peek(1).Is("WITH"))) {
        cols = Names();
        std::vector<std::string> q;
        for (auto& c : cols)
            q.push_back(QuoteIdent(c));
        out += " (" + Join(q, ", ") + ")";
    } else {
        cols = cat_.ColumnNames(internal);
    }
    if (Accept("VALUES")) {
        Expect("(");
        std::vector<std::string> vals;
        do {
            Expr v = Expression();
            vals.push_back(vals.size() < cols.size() ? Store(v, {internal, cols[vals.size()]}) : v.sql);
        } while (Accept(","));
        out += " VALUES (" + Join(vals, ", ") + ")";
        Expect(")");
    } else {
        // the selected values are converted as VALUES are
        for (const auto& c : cols)
            intoTypes_.push_back({internal, c});
        out += " " + SelectStmt();
    }
    if (Peek().Is("RETURNING") || Peek().Is("RETURN"))
        throw Unsupported("RETURNING");
    if (Peek().Is("LOG"))
        throw Unsupported("LOG ERRORS");
    scopes_.pop_back();
    return out;
}

std::string Translator::Update() {
    Expect("UPDATE");
    scopes_.emplace_back();
    std::string internal;
    std::string out = "UPDATE " + TargetName(&internal);
    size_t dot = internal.rfind('.');
    out += Alias(internal, dot == std::string::npos ? internal : internal.substr(dot + 1));
    Expect("SET");
    out += " SET ";
    bool first = true;
    do {
        out += first ? "" : ", ";
        first = false;
        if (Peek().Is("(")) {
            out += NameList();
            Expect("=");
            Expect("(");
            out += " = (" + SelectStmt() + ")";
            Expect(")");
        } else {
            std::vector<std::string> parts = DottedName();
            Expect("=");
            Expr v = Expression();
            out += QuoteIdent(parts.back()) + " = " + Store(v, {internal, parts.back()});
        }
    } while (Accept(","));
    if (Accept("WHERE"))
        out += " WHERE " + Expression().sql;
    if (Peek().Is("RETURNING") || Peek().Is("RETURN"))
        throw Unsupported("RETURNING");
    scopes_.pop_back();
    return out;
}

std::string Translator::Delete() {
    Expect("DELETE");
    Accept("FROM");
    scopes_.emplace_back();
    std::string internal;
    std::string out = "DELETE FROM " + TargetName(&internal);
    size_t dot = internal.rfind('.');
    out += Alias(internal, dot == std::string::npos ? internal : internal.substr(dot + 1));
    if (Accept("WHERE"))
        out += " WHERE " + Expression().sql;
    if (Peek().Is("RETURNING") || Peek().Is("RETURN"))
        throw Unsupported("RETURNING");
    scopes_.pop_back();
    return out;
}

// A text literal compared with or stored into a date reads as a date.
std::string Translator::Coerce(const Expr& v, const std::string& type) {
    if (v.stringLiteral && IsDateType(type))
        return "ORA_TO_DATE(" + v.sql + ", NULL)";
    return v.sql;
}

// Oracle converts a value stored into a column to the column's type:
// text into NUMBER reads with the session's decimal character, into DATE with its date format.
bool Translator::NumericColumn(const std::string& t) {
    return t.rfind("NUMBER", 0) == 0 || t.rfind("FLOAT", 0) == 0 || t.rfind("DECIMAL", 0) == 0 ||
           t.rfind("NUMERIC", 0) == 0 || t.rfind("INTEGER", 0) == 0;
}

std::string Translator::Convert(const Expr& v, const std::string& type) {
    if (v.nullLiteral || type.empty())
        return v.sql;
    if (IsDateType(type) && !IsDateType(v.type) && v.type != "NUMBER")
        return "ORA_TO_DATE(" + v.sql + ", NULL)";
    if (NumericColumn(type) && v.type.rfind("NUMBER", 0) != 0 && !IsDateType(v.type))
        return "ORA_TO_NUMBER(" + v.sql + ", NULL)";
    return v.sql;
}

// A value stored into a column takes its declared type: NUMBER(p,s)
// rounds to its scale and refuses what exceeds its precision (ORA-01438),
// VARCHAR2(n) refuses a longer text (ORA-12899).
std::string Translator::Store(const Expr& v, const StoreTarget& target) {
    std::string type = cat_.ColumnType(target.table, target.column);
    std::string sql = Convert(v, type);
    if (v.nullLiteral)
        return sql;
    size_t open = type.find('(');
    if (open == std::string::npos || type.back() != ')')
        return sql;
    std::string base = type.substr(0, open), args = type.substr(open + 1, type.size() - open - 2);
    if (base == "NUMBER" || base == "DECIMAL" || base == "NUMERIC") {
        size_t comma = args.find(',');
        std::string precision = args.substr(0, comma),
                    scale = comma == std::string::npos ? "0" : args.substr(comma + 1);
        if (precision == "*")
            precision = "38";
        return "ORA_STORE_NUMBER(" + sql + ", " + std::to_string(std::atoi(precision.c_str())) + ", " +
               std::to_string(std::atoi(scale.c_str())) + ")";
    }
    if (base == "VARCHAR2" || base == "VARCHAR" || base == "NVARCHAR2" || base == "CHAR" || base == "NCHAR") {
        size_t dot = target.table.find('.');
        std::string path = dot == std::string::npos ? "\"" + target.table + "\""
                                                    : "\"" + target.table.substr(0, dot) + "\".\"" +
                                                          target.table.substr(dot + 1) + "\"";
        return "ORA_STORE_TEXT(" + sql + ", " + std::to_string(std::atoi(args.c_str())) + ", " +
               QuoteString(path + ".\"" + target.column + "\"") + ")";
    }
    return sql;
}

bool Translator::TextType(const std::string& t) {
    return t.rfind("VARCHAR", 0) == 0 || t.rfind("CHAR", 0) == 0 || t.rfind("NVARCHAR", 0) == 0 ||
           t.rfind("NCHAR", 0) == 0 || t.rfind("CLOB", 0) == 0;
}

// Both sides of a comparison as Oracle converts them: text against a
// number reads as a number (ORA-01722 when it is not one), a text
// literal against a date as a date.
std::pair<std::string, std::string> Translator::Operands(const Expr& l, const Expr& r) {
    std::string ls = Coerce(l, r.type), rs = Coerce(r, l.type);
    const std::string lt = OperandType(l, r), rt = OperandType(r, l);
    if (TextType(lt) && NumericColumn(rt))
        ls = "ORA_TO_NUMBER(" + l.sql + ", NULL)";
    else if (NumericColumn(lt) && TextType(rt))
        rs = "ORA_TO_NUMBER(" + r.sql + ", NULL)";
    return {ls, rs};
}

// A bind compares in the type of the value bound to it; the translation notes that it depends on it.
std::string Translator::OperandType(const Expr& v, const Expr& other) {
    if (v.bind < 0 || !v.type.empty())
        return v.type;
    if (TextType(other.type) || NumericColumn(other.type))
        bindTyped_ = true;
    const char letter = static_cast<size_t>(v.bind) < bindTypes_.size() ? bindTypes_[v.bind] : '-';
    return letter == 'N' ? "NUMBER" : letter == 'T' ? "VARCHAR2" : "";
}

// A value converted to a type, as DECODE converts its searches and results.
std::string Translator::ToType(const Expr& v, const std::string& type) {
    if (v.nullLiteral || type.empty() || v.type.empty())
        return v.sql;
    if (NumericColumn(type) && !NumericColumn(v.type) && !IsDateType(v.type))
        return "ORA_TO_NUMBER(" + v.sql + ", NULL)";
    if (TextType(type) && !TextType(v.type))
        return "ORA_TO_CHAR(" + v.sql + ", NULL, " + (IsDateType(v.type) ? "1" : "0") + ", NULL)";
    if (IsDateType(type) && !IsDateType(v.type))
        return "ORA_TO_DATE(" + v.sql + ", NULL)";
    return v.sql;
}

Expr Translator::Or() {
    Expr e = And();
    while (Accept("OR")) {
        Expr r = And();
        e.sql += " OR " + r.sql;
        e.type = "NUMBER";
        e.column.clear();
    }
    return e;
}

Expr Translator::And() {
    Expr e = Not();
    while (Accept("AND")) {
        Expr r = Not();
        e.sql += " AND " + r.sql;
        e.type = "NUMBER";
        e.column.clear();
    }
    return e;
}

Expr Translator::Not() {
    DepthGuard g(depth_);
    if (Accept("NOT")) {
        Expr e = Not();
        return Expr{"NOT " + e.sql, "NUMBER"};
    }
    return Predicate();
}

Expr Translator::Predicate() {
    if (Accept("EXISTS")) {
        Expect("(");
        std::string inner = SelectStmt();
        Expect(")");
        return Expr{"EXISTS (" + inner + ")", "NUMBER"};
    }
    Expr l = Additive();
    const Token& t = Peek();
    static const char* cmp[] = {"=", "<>", "!=", "<", ">", "<=", ">="};
    for (const char* op : cmp) {
        if (t.kind == Tok::Op && t.text == op) {
            ++pos_;
            if (Peek().Is("ANY") || Peek().Is("ALL") || Peek().Is("SOME"))
                throw Unsupported(Peek().text + " comparison");
            Expr r = Additive();
            auto [ls, rs] = Operands(l, r);
            return Expr{ls + " " + op + " " + rs, "NUMBER"};
        }
    }
    bool neg = false;
    size_t save = pos_;
    if (Accept("NOT"))
        neg = true;
    std::string n = neg ? " NOT" : "";
    if (Accept("LIKE")) {
        Expr r = Additive();
        std::string s = l.sql + n + " LIKE " + r.sql;
        if (Accept("ESCAPE"))
            s += " ESCAPE " + Additive().sql;
        return Expr{s, "NUMBER"};
    }
    if (Accept("IN")) {
        Expect("(");
        std::string inner, left = l.sql;
        if (Peek().Is("SELECT") || Peek().Is("WITH"))
            inner = SelectStmt();
        else {
            bool first = true;
            size_t items = 0;
            do {
                if (++items > 1000)
                    throw EngineError(1795,
                                      ErrorText(1795, "maximum number of expressions in a list is 1000"));
                Expr item = Additive();
                auto [ls, rs] = Operands(l, item);
                if (ls != l.sql)
                    left = ls;
                inner += (first ? "" : ", ") + rs;
                first = false;
            } while (Accept(","));
        }
        Expect(")");
        return Expr{left + n + " IN (" + inner + ")", "NUMBER"};
    }
    if (Accept("BETWEEN")) {
        Expr a = Additive();
        Expect("AND");
        Expr b = Additive();
        auto [la, ra] = Operands(l, a);
        auto [lb, rb] = Operands(l, b);
        return Expr{(la != l.sql ? la : lb) + n + " BETWEEN " + ra + " AND " + rb, "NUMBER"};
    }
    if (neg) {
        pos_ = save;
        return l;
    }
    if (Accept("IS")) {
        bool isNot = Accept("NOT");
        Expect("NULL");
        return Expr{l.sql + (isNot ? " IS NOT NULL" : " IS NULL"), "NUMBER"};
    }
    return l;
}

// Oracle: || has the precedence of + and -, evaluated left to right.
Expr Translator::Additive() {
    DepthGuard g(depth_);
    Expr acc = Multiplicative();
    std::vector<std::string> cat; // pending || operands
    auto flush = [&]() {
        if (!cat.empty()) {
            acc.sql = "ORA_CONCAT(" + Join(cat, ", ") + ")";
            acc.type = "VARCHAR2";
            acc.stringLiteral = false;
            acc.column.clear();
            cat.clear();
        }
    };
    for (;;) {
        const Token& t = Peek();
        if (t.Is("||")) {
            ++pos_;
            if (cat.empty())
                cat.push_back(acc.sql);
            cat.push_back(Multiplicative().sql);
            continue;
        }
        if (t.Is("+") || t.Is("-")) {
            flush();
            std::string op = t.text;
            ++pos_;
            Expr r = Multiplicative();
            bool dates = IsDateType(acc.type) || IsDateType(r.type);
            std::string type;
            if (IsDateType(acc.type) && op == "-" && IsDateType(r.type))
                type = "NUMBER";
            else if (IsDateType(acc.type) || (op == "+" && IsDateType(r.type)))
                type = "DATE";
            else
                type = "NUMBER";
            // day arithmetic stays SQLite's; numbers add as decimals
            acc = dates
                      ? Expr{"(" + acc.sql + " " + op + " " + r.sql + ")", type}
                      : Expr{std::string(op == "+" ? "ORA_ADD(" : "ORA_SUB(") + acc.sql + ", " + r.sql + ")",
                             type};
            continue;
        }
        break;
    }
    flush();
    return acc;
}

Expr Translator::Multiplicative() {
    Expr acc = Unary();
    for (;;) {
        if (Accept("*")) {
            Expr r = Unary();
            acc = Expr{"ORA_MUL(" + acc.sql + ", " + r.sql + ")", "NUMBER"};
        } else if (Accept("/")) {
            // SQLite divides integers as integers and answers Null for x/0.
            Expr r = Unary();
            acc = Expr{"ORA_DIV(" + acc.sql + ", " + r.sql + ")", "NUMBER"};
        } else {
            return acc;
        }
    }
}

Expr Translator::Unary() {
    DepthGuard g(depth_);
    if (Accept("-")) {
        Expr e = Unary();
        return Expr{"(- " + e.sql + ")", IsDateType(e.type) ? "NUMBER" : e.type.empty() ? "NUMBER" : e.type};
    }
    if (Accept("+"))
        return Unary();
    if (Accept("PRIOR"))
        throw Unsupported("CONNECT BY");
    return Primary();
}

std::vector<Expr> Translator::CallArgs() {
    std::vector<Expr> args;
    Expect("(");
    if (Accept(")"))
        return args;
    if (Accept("DISTINCT")) {
        Expr e = Expression();
        e.sql = "DISTINCT " + e.sql;
        args.push_back(e);
    } else if (Peek().Is("*")) {
        ++pos_;
        args.push_back(Expr{"*", ""});
    } else {
        Accept("ALL");
        args.push_back(Expression());
    }
    while (Accept(","))
        args.push_back(Expression());
    Expect(")");
    return args;
}

std::string Translator::ArgSql(const std::vector<Expr>& a, size_t from) {
    std::string r;
    for (size_t i = from; i < a.size(); ++i)
        r += (i > from ? ", " : "") + a[i].sql;
    return r;
}

void Translator::Arity(const std::string& name, const std::vector<Expr>& a, size_t lo, size_t hi) {
    if (a.size() < lo || a.size() > hi)
        throw EngineError(909, ErrorText(909, "invalid number of arguments") + " in " + name);
}

std::string Translator::OverClause() {
    Expect("(");
    std::string out = "(";
    if (Peek().Is("PARTITION") && Peek(1).Is("BY")) {
        pos_ += 2;
        out += "PARTITION BY " + ExprList();
    }
    if (Peek().Is("ORDER") && Peek(1).Is("BY")) {
        pos_ += 2;
        out += " ORDER BY " + OrderItems();
    }
    if (Peek().Is("ROWS") || Peek().Is("RANGE")) {
        out += " " + Next().text;
        int guard = 0;
        while (!Peek().Is(")") && Peek().kind != Tok::End && ++guard < 20) {
            const Token& w = Next();
            if (w.kind == Tok::Number)
                out += " " + w.raw;
            else if (w.kind == Tok::Ident &&
                     (w.text == "BETWEEN" || w.text == "AND" || w.text == "UNBOUNDED" ||
                      w.text == "PRECEDING" || w.text == "FOLLOWING" || w.text == "CURRENT" ||
                      w.text == "ROW"))
                out += " " + w.text;
            else
                throw SyntaxError("\"" + w.raw + "\"");
        }
    }
    Expect(")");
    return out + ")";
}

// Known functions: Oracle's own, and SQLite's that mean the same.
bool Translator::BuiltinCall(const std::string& name, Expr& out) {
    static const std::map<std::string, std::pair<std::string, std::string>> direct = {
        // name -> (SQLite function, result type)
        {"TO_DATE", {"ORA_TO_DATE", "DATE"}},
        {"TO_NUMBER", {"ORA_TO_NUMBER", "NUMBER"}},
        {"ADD_MONTHS", {"ORA_ADD_MONTHS", "DATE"}},
        {"LAST_DAY", {"ORA_LAST_DAY", "DATE"}},
        {"MONTHS_BETWEEN", {"ORA_MONTHS_BETWEEN", "NUMBER"}},
        {"LPAD", {"ORA_LPAD", "VARCHAR2"}},
        {"RPAD", {"ORA_RPAD", "VARCHAR2"}},
        {"INSTR", {"ORA_INSTR", "NUMBER"}},
        {"SUBSTR", {"ORA_SUBSTR", "VARCHAR2"}},
        {"LENGTH", {"ORA_LENGTH", "NUMBER"}},
        {"UPPER", {"ORA_UPPER", "VARCHAR2"}},
        {"LOWER", {"ORA_LOWER", "VARCHAR2"}},
        {"INITCAP", {"ORA_INITCAP", "VARCHAR2"}},
        {"LTRIM", {"ORA_LTRIM", "VARCHAR2"}},
        {"RTRIM", {"ORA_RTRIM", "VARCHAR2"}},
        {"REPLACE", {"ORA_REPLACE", "VARCHAR2"}},
        {"TRANSLATE", {"ORA_TRANSLATE", "VARCHAR2"}},
        {"ABS", {"ORA_ABS", "NUMBER"}},
        {"MOD", {"ORA_MOD", "NUMBER"}},
        {"SIGN", {"ORA_SIGN", "NUMBER"}},
        {"FLOOR", {"ORA_FLOOR", "NUMBER"}},
        {"CEIL", {"ORA_CEIL", "NUMBER"}},
        {"POWER", {"ORA_POWER", "NUMBER"}},
        {"SQRT", {"ORA_SQRT", "NUMBER"}},
        {"CHR", {"ORA_CHR", "VARCHAR2"}},
        {"ASCII", {"ORA_ASCII", "NUMBER"}},
        {"COUNT", {"COUNT", "NUMBER"}},
        {"SUM", {"SUM", "NUMBER"}},
        {"AVG", {"AVG", "NUMBER"}},
        {"ROW_NUMBER", {"ROW_NUMBER", "NUMBER"}},
        {"RANK", {"RANK", "NUMBER"}},
        {"DENSE_RANK", {"DENSE_RANK", "NUMBER"}},
        {"NTILE", {"NTILE", "NUMBER"}},
    };
    static const std::map<std::string, std::pair<size_t, size_t>> arity = {{"TO_DATE", {1, 3}},
                                                                           {"TO_NUMBER", {1, 3}},
                                                                           {"ADD_MONTHS", {2, 2}},
                                                                           {"LAST_DAY", {1, 1}},
                                                                           {"MONTHS_BETWEEN", {2, 2}},
                                                                           {"LPAD", {2, 3}},
                                                                           {"RPAD", {2, 3}},
                                                                           {"INSTR", {2, 4}},
                                                                           {"SUBSTR", {2, 3}},
                                                                           {"LENGTH", {1, 1}},
                                                                           {"UPPER", {1, 1}},
                                                                           {"LOWER", {1, 1}},
                                                                           {"INITCAP", {1, 1}},
                                                                           {"LTRIM", {1, 2}},
                                                                           {"RTRIM", {1, 2}},
                                                                           {"REPLACE", {2, 3}},
                                                                           {"TRANSLATE", {3, 3}},
                                                                           {"ABS", {1, 1}},
                                                                           {"MOD", {2, 2}},
                                                                           {"SIGN", {1, 1}},
                                                                           {"FLOOR", {1, 1}},
                                                                           {"CEIL", {1, 1}},
                                                                           {"POWER", {2, 2}},
                                                                           {"SQRT", {1, 1}},
                                                                           {"CHR", {1, 1}},
                                                                           {"ASCII", {1, 1}},
                                                                           {"NVL", {2, 2}},
                                                                           {"NVL2", {3, 3}},
                                                                           {"TO_CHAR", {1, 3}},
                                                                           {"TRUNC", {1, 2}},
                                                                           {"ROUND", {1, 2}},
                                                                           {"GREATEST", {1, 255}},
                                                                           {"LEAST", {1, 255}},
                                                                           {"COALESCE", {1, 255}},
                                                                           {"NULLIF", {2, 2}},
                                                                           {"DECODE", {3, 255}},
                                                                           {"MAX", {1, 1}},
                                                                           {"MIN", {1, 1}},
                                                                           {"COUNT", {1, 1}},
                                                                           {"SUM", {1, 1}},
                                                                           {"AVG", {1, 1}}};
    if (name == "LISTAGG") {
        out = ListAgg();
        return true;
    }
    if (name == "SYS_CONNECT_BY_PATH" || name == "REGEXP_LIKE" || name == "REGEXP_SUBSTR" ||
        name == "REGEXP_REPLACE" || name == "REGEXP_INSTR" || name == "XMLAGG")
        throw Unsupported(name);
    if (name == "CAST") {
        out = Cast();
        return true;
    }
    if (name == "EXTRACT") {
        Expect("(");
        std::string field = Word();
        if (field != "YEAR" && field != "MONTH" && field != "DAY" && field != "HOUR" && field != "MINUTE" &&
            field != "SECOND")
            throw Unsupported("EXTRACT(" + field + ")");
        Expect("FROM");
        Expr d = Expression();
        Expect(")");
        out = Expr{"ORA_EXTRACT('" + field + "', " + d.sql + ")", "NUMBER"};
        return true;
    }
    if (name == "TRIM") {
        Expect("(");
        std::string mode = "BOTH";
        if (Peek().Is("LEADING") || Peek().Is("TRAILING") || Peek().Is("BOTH"))
            mode = Next().text;
        std::string chars = "NULL";
        Expr s;
        if (Accept("FROM")) {
            s = Expression();
        } else {
            Expr first = Expression();
            if (Accept("FROM")) {
                chars = first.sql;
                s = Expression();
            } else {
                s = first;
            }
        }
        Expect(")");
        out = Expr{"ORA_TRIM(" + s.sql + ", " + chars + ", '" + mode + "')", "VARCHAR2"};
        return true;
    }
    auto d = direct.find(name);
    auto ar = arity.find(name);
    bool known = d != direct.end() || ar != arity.end() || name == "LAG" || name == "LEAD" ||
                 name == "FIRST_VALUE" || name == "LAST_VALUE";
    if (!known)
        return false;
    std::vector<Expr> a = CallArgs();
    if (ar != arity.end())
        Arity(name, a, ar->second.first, ar->second.second);
    if (d != direct.end()) {
        std::string type = d->second.second;
        out = Expr{d->second.first + "(" + ArgSql(a) + ")", type};
    } else if (name == "NVL") {
        out = Expr{"COALESCE(" + ArgSql(a) + ")", a[0].type.empty() ? a[1].type : a[0].type};
    } else if (name == "COALESCE") {
        out = Expr{"COALESCE(" + ArgSql(a) + ")", a[0].type};
        if (a.size() == 1)
            out.sql = "(" + a[0].sql + ")";
    } else if (name == "NULLIF") {
        out = Expr{"NULLIF(" + ArgSql(a) + ")", a[0].type};
    } else if (name == "NVL2") {
        out = Expr{"CASE WHEN " + a[0].sql + " IS NOT NULL THEN " + a[1].sql + " ELSE " + a[2].sql + " END",
                   a[1].type.empty() ? a[2].type : a[1].type};
    } else if (name == "DECODE") {
        // Oracle compares in the type of the first search and answers in
        // the type of the first result (text when that is Null).
        const std::string& searchType = a[1].nullLiteral ? a[0].type : a[1].type;
        const std::string resultType = a[2].nullLiteral ? std::string("VARCHAR2") : a[2].type;
        std::string subject = ToType(a[0], searchType);
        std::string s = "CASE";
        size_t i = 1;
        for (; i + 1 < a.size(); i += 2)
            s += " WHEN " + subject +
                 (a[i].nullLiteral
                      ? " IS NULL"
                      : " IS " + (a[i].stringLiteral && IsDateType(a[0].type) ? Coerce(a[i], a[0].type)
                                                                              : ToType(a[i], searchType))) +
                 " THEN " + ToType(a[i + 1], resultType);
        if (i < a.size())
            s += " ELSE " + ToType(a[i], resultType);
        out = Expr{s + " END", resultType};
    } else if (name == "TO_CHAR") {
        bool date = IsDateType(a[0].type);
        out = Expr{"ORA_TO_CHAR(" + a[0].sql + ", " + (a.size() > 1 ? a[1].sql : "NULL") + ", " +
                       (date ? "1" : "0") + ", " + (a.size() > 2 ? a[2].sql : "NULL") + ")",
                   "VARCHAR2"};
    } else if (name == "TRUNC" || name == "ROUND") {
        bool date = IsDateType(a[0].type) || (a.size() > 1 && a[1].stringLiteral);
        std::string fn = name == "TRUNC" ? (date ? "ORA_TRUNC_DATE" : "ORA_TRUNC")
                                         : (date ? "ORA_ROUND_DATE" : "ORA_ROUND");
        out = Expr{fn + "(" + ArgSql(a) + ")", date ? "DATE" : "NUMBER"};
    } else if (name == "GREATEST" || name == "LEAST") {
        out = Expr{"ORA_" + name + "(" + ArgSql(a) + ")", a[0].type};
    } else if (name == "MAX" || name == "MIN") {
        out = Expr{name + "(" + ArgSql(a) + ")", a[0].type};
    } else {
        out = Expr{name + "(" + ArgSql(a) + ")", ""};
    }
    if (Peek().Is("KEEP") || Peek().Is("WITHIN"))
        throw Unsupported(Peek().text);
    if (Accept("OVER"))
        out.sql += " OVER " + OverClause();
    if (name == "SUM" || name == "AVG")
        out.sql = "ORA_DECIMAL(" + out.sql + ")";
    return true;
}

Expr Translator::ListAgg() {
    Expect("(");
    bool distinct = Accept("DISTINCT");
    Expr value = Expression();
    std::string separator = "NULL";
    if (Accept(","))
        separator = Expression().sql;
    Expect(")");
    std::string directions, keys;
    if (Accept("WITHIN")) {
        Expect("GROUP");
        Expect("(");
        Expect("ORDER");
        Expect("BY");
        do {
            keys += ", " + Expression().sql;
            if (Accept("DESC")) {
                directions += "D";
            } else {
                Accept("ASC");
                directions += "A";
            }
            if (Peek().Is("NULLS"))
                throw Unsupported("LISTAGG ... NULLS");
        } while (Accept(","));
        Expect(")");
    }
    if (Peek().Is("OVER"))
        throw Unsupported("LISTAGG ... OVER");
    return Expr{"ORA_LISTAGG(" + value.sql + ", " + separator + ", " + (distinct ? "1" : "0") + ", '" +
                    directions + "'" + keys + ")",
                "VARCHAR2"};
}

Expr Translator::Cast() {
    Expect("(");
    Expr v = Expression();
    Expect("AS");
    std::string type = Word();
    if (Accept("(")) {
        while (!Peek().Is(")") && Peek().kind != Tok::End)
            ++pos_;
        Expect(")");
    }
    Expect(")");
    if (type == "NUMBER" || type == "INTEGER" || type == "INT" || type == "FLOAT" || type == "DECIMAL")
        return Expr{"ORA_TO_NUMBER(" + v.sql + ", NULL)", "NUMBER"};
    if (type == "VARCHAR2" || type == "VARCHAR" || type == "CHAR" || type == "NVARCHAR2" || type == "CLOB")
        return Expr{"ORA_TO_CHAR(" + v.sql + ", NULL, " + (IsDateType(v.type) ? "1" : "0") + ", NULL)",
                    "VARCHAR2"};
    if (type == "DATE" || type == "TIMESTAMP")
        return IsDateType(v.type) ? Expr{v.sql, "DATE"} : Expr{"ORA_TO_DATE(" + v.sql + ", NULL)", "DATE"};
    throw Unsupported("CAST AS " + type);
}

// Positional argument list for a routine from Oracle's mix of positional
// and named (p => x) notation; defaults fill the gaps.
std::string Translator::RoutineArgs(const Routine& r, std::vector<std::string>* targets) {
    std::vector<std::string> vals(r.params.size());
    std::vector<bool> given(r.params.size(), false);
    if (targets)
        targets->assign(r.params.size(), "");
    if (Accept("(")) {
        size_t index = 0;
        bool named = false;
        if (!Peek().Is(")")) {
            do {
                size_t slot;
                if (Peek().IsWord() && Peek(1).Is("=>")) {
                    std::string pname = Next().text;
                    ++pos_;
                    named = true;
                    slot = r.params.size();
                    for (size_t k = 0; k < r.params.size(); ++k)
                        if (r.params[k].name == pname)
                            slot = k;
                    if (slot == r.params.size())
                        throw WrongArguments(r.name, "no parameter named " + pname);
                } else {
                    if (named)
                        throw WrongArguments(r.name, "a positional argument follows a named one");
                    slot = index++;
                    if (slot >= r.params.size())
                        throw WrongArguments(r.name, "too many arguments");
                }
                if (given[slot])
                    throw WrongArguments(r.name, "parameter " + r.params[slot].name + " given twice");
                given[slot] = true;
                const Token& at = Peek();
                bool simple =
                    (at.kind == Tok::Bind || (at.kind == Tok::Ident && vars_ && vars_->count(at.text))) &&
                    (Peek(1).Is(",") || Peek(1).Is(")"));
                if (targets && r.params[slot].mode != ParamMode::In) {
                    if (!simple)
                        throw WrongArguments(r.name, "argument " + r.params[slot].name +
                                                         " must be a variable or bind to receive the answer");
                    (*targets)[slot] = at.kind == Tok::Bind ? at.text : "@" + at.text;
                }
                if (!targets && r.params[slot].mode != ParamMode::In)
                    throw WrongArguments(r.name, "out parameter " + r.params[slot].name + " in SQL");
                vals[slot] = Expression().sql;
            } while (Accept(","));
        }
        Expect(")");
    }
    for (size_t k = 0; k < r.params.size(); ++k) {
        if (given[k])
            continue;
        if (r.params[k].mode == ParamMode::Out) {
            vals[k] = "NULL";
            continue;
        }
        if (!r.params[k].hasDefault)
            throw WrongArguments(r.name, "missing argument " + r.params[k].name);
        vals[k] = SqlLiteral(r.params[k].defaultValue);
    }
    return Join(vals, ", ");
}

std::string Translator::RoutineDefaults(const Routine& r) {
    std::vector<std::string> vals;
    for (const auto& p : r.params) {
        if (!p.hasDefault && p.mode != ParamMode::Out)
            throw WrongArguments(r.name, "missing argument " + p.name);
        vals.push_back(p.hasDefault ? SqlLiteral(p.defaultValue) : "NULL");
    }
    return Join(vals, ", ");
}

Expr Translator::RoutineCall(const Routine& r) {
    if (r.kind != RoutineKind::Function)
        throw EngineError(6576,
                          ErrorText(6576, "not a valid function or procedure name") + " (" + r.name + ")");
    const std::string link = NameLink();
    std::string args = RoutineArgs(r, nullptr);
    if (!link.empty())
        args = LinkArgument(link) + (args.empty() ? "" : ", " + args);
    return Expr{QuoteIdent(r.name) + "(" + args + ")", r.resultType};
}

Expr Translator::Primary() {
    DepthGuard g(depth_);
    const Token& t = Peek();
    switch (t.kind) {
    case Tok::Number:
        ++pos_;
        return Expr{t.raw, "NUMBER"};
    case Tok::String: {
        ++pos_;
        if (t.text.empty()) {
            Expr e{"NULL", ""};
            e.nullLiteral = true;
            return e;
        }
        Expr e{QuoteString(t.text), "VARCHAR2"};
        e.stringLiteral = true;
        return e;
    }
    case Tok::Bind: {
        ++pos_;
        Expr e{Param(t.text), ""};
        for (size_t i = 0; i < params_.size(); ++i)
            if (params_[i] == t.text)
                e.bind = static_cast<int>(i);
        return e;
    }
    case Tok::Op:
        if (t.Is("(")) {
            ++pos_;
            if (Peek().Is("SELECT") || Peek().Is("WITH")) {
                std::string inner = SelectStmt();
                Expect(")");
                return Expr{"(" + inner + ")", ""};
            }
            Expr e = Expression();
            if (Peek().Is(",")) {
                std::string list = e.sql;
                while (Accept(","))
                    list += ", " + Expression().sql;
                Expect(")");
                return Expr{"(" + list + ")", ""};
            }
            Expect(")");
            return Expr{"(" + e.sql + ")", e.type};
        }
        throw SyntaxError(Near());
    case Tok::Ident:
    case Tok::QIdent:
        return Name();
    default:
        throw SyntaxError(Near());
    }
}

Expr Translator::Case() {
    std::string s = "CASE";
    if (!Peek().Is("WHEN"))
        s += " " + Expression().sql;
    std::string type;
    bool any = false;
    while (Accept("WHEN")) {
        any = true;
        s += " WHEN " + Expression().sql;
        Expect("THEN");
        Expr r = Expression();
        if (type.empty())
            type = r.type;
        s += " THEN " + r.sql;
    }
    if (!any)
        throw SyntaxError(Near() + " (expected WHEN)");
    if (Accept("ELSE")) {
        Expr r = Expression();
        if (type.empty())
            type = r.type;
        s += " ELSE " + r.sql;
    }
    Expect("END");
    return Expr{s + " END", type};
}

// The alias of the table a column marked (+) belongs to.
std::string Translator::OuterAlias(const std::vector<std::string>& parts) {
    if (parts.size() == 2)
        return parts[0];
    if (parts.size() == 3)
        return parts[1];
    if (!scopes_.empty())
        for (const auto& [alias, table] : scopes_.back().aliases)
            if (!table.empty() && !cat_.ColumnType(table, parts[0]).empty())
                return alias;
    throw InvalidIdentifier(parts[0]);
}

Expr Translator::Name() {
    const Token& t = Peek();
    bool quoted = t.kind == Tok::QIdent;
    if (!quoted) {
        const std::string& w = t.text;
        if (w == "CASE") {
            ++pos_;
            return Case();
        }
        if (w == "NULL") {
            ++pos_;
            Expr e{"NULL", ""};
            e.nullLiteral = true;
            return e;
        }
        if ((w == "DATE" || w == "TIMESTAMP") && Peek(1).kind == Tok::String) {
            std::string lit = Peek(1).text;
            pos_ += 2;
            return Expr{"ORA_TO_DATE(" + QuoteString(lit) + ", 'YYYY-MM-DD HH24:MI:SS')", "DATE"};
        }
        if (w == "ROWNUM" && rownumColumn_ && !Peek(1).Is(".") && !Peek(1).Is("(")) {
            ++pos_;
            return Expr{"ROW_NUMBER() OVER ()", "NUMBER"};
        }
        if (w == "ROWNUM" || w == "LEVEL" || w == "CONNECT_BY_ROOT" || w == "INTERVAL")
            throw Unsupported(w);
        if (Reserved().count(w) && w != "LEFT" && w != "RIGHT" && w != "REPLACE")
            throw SyntaxError(Near());
    }
    size_t at = pos_;
    std::vector<std::string> parts = DottedName();
    bool outer = Peek().Is("(") && Peek(1).Is("+") && Peek(2).Is(")");
    if (outer) {
        if (!outerAllowed_)
            throw Unsupported("(+) outside the WHERE of a select");
        pos_ += 3;
        outerMarks_.push_back(OuterAlias(parts));
    }
    if (!outer && Peek().Is("(")) {
        if (parts.size() == 1 && !quoted) {
            Expr e;
            if (BuiltinCall(parts[0], e))
                return e;
        }
        if (const Routine* r = FindRoutine(parts))
            return RoutineCall(*r);
        if (parts.size() > 1)
            throw InvalidIdentifier(Join(parts, "."));
        // SQLite's own functions that Oracle shares; any other name is not Oracle's
        static const std::set<std::string> shared = {"CUME_DIST", "PERCENT_RANK", "STDDEV", "VARIANCE"};
        if (quoted || !shared.count(parts[0]))
            throw InvalidIdentifier(parts[0]);
        std::vector<Expr> a = CallArgs();
        Expr e{parts[0] + "(" + ArgSql(a) + ")", ""};
        if (Accept("OVER"))
            e.sql += " OVER " + OverClause();
        return e;
    }
    if (Peek().Is("(") == false && Peek().Is("%"))
        throw Unsupported("%" + Peek(1).text);
    size_t n = parts.size();
    if (n >= 2 && (parts[n - 1] == "NEXTVAL" || parts[n - 1] == "CURRVAL")) {
        std::vector<std::string> seq(parts.begin(), parts.end() - 1);
        const std::string link = NameLink();
        const std::string at = link.empty() ? std::string() : "@" + cat_.LinkSchema(link);
        return Expr{std::string(parts[n - 1] == "NEXTVAL" ? "ORA_NEXTVAL(" : "ORA_CURRVAL(") +
                        QuoteString(Join(seq, ".") + at) + ")",
                    "NUMBER"};
    }
    if (n == 1 && !quoted) {
        const std::string& w = parts[0];
        if (vars_ && vars_->count(w)) // "DATE:X" marks a variable declared DATE
            return Expr{Param("@" + w), vars_->count("DATE:" + w) ? "DATE" : ""};
        if (w == "SYSDATE" || w == "CURRENT_DATE" || w == "SYSTIMESTAMP" || w == "CURRENT_TIMESTAMP" ||
            w == "LOCALTIMESTAMP")
            return Expr{"ORA_SYSDATE()", "DATE"};
        if (w == "USER")
            return Expr{"ORA_USER()", "VARCHAR2"};
        if (w == "UID")
            return Expr{cat_.LookupRoutine(kUidRoutine) ? QuoteIdent(kUidRoutine) + "()" : "ORA_UID()",
                        "NUMBER"};
        if (w == "SESSIONTIMEZONE" || w == "DBTIMEZONE")
            return Expr{"ORA_SESSIONTIMEZONE()", "VARCHAR2"};
        if (w == "TRUE" || w == "FALSE")
            return Expr{w == "TRUE" ? "1" : "0", "NUMBER"};
        if (w == "ROWID")
            return Expr{"rowid", ""};
    }
    if (n >= 2 && !(n == 2 && !FindAlias(parts[0]).empty())) {
        if (const Routine* r = FindRoutine(parts)) {
            pos_ = at;
            DottedName();
            return RoutineCall(*r);
        }
    }
    if (n == 1) {
        Expr e{QuoteIdent(parts[0]), TypeOfColumn("", parts[0])};
        e.column = parts[0];
        return e;
    }
    if (n == 2) {
        if (cat_.IsSchema(parts[0]) && FindAlias(parts[0]).empty())
            throw InvalidIdentifier(Join(parts, "."));
        Expr e{QuoteIdent(parts[0]) + "." + QuoteIdent(parts[1]), TypeOfColumn(parts[0], parts[1])};
        e.column = parts[1];
        return e;
    }
    if (n == 3 && cat_.IsSchema(parts[0])) {
        std::string table = parts[0] + "." + parts[1];
        bool named = false;
        for (auto it = scopes_.rbegin(); it != scopes_.rend() && !named; ++it)
            named = it->byName.count(parts[1]) && it->aliases[parts[1]] == table;
        if (!named)
            throw EngineError(904, ErrorText(904, "\"" + parts[0] + "\".\"" + parts[1] + "\".\"" + parts[2] +
                                                      "\": invalid identifier"));
        // the table is in the statement under its own name (see Alias)
        Expr e{QuoteIdent(parts[1]) + "." + QuoteIdent(parts[2]), cat_.ColumnType(table, parts[2])};
        e.column = parts[2];
        return e;
    }
    throw InvalidIdentifier(Join(parts, "."));
}

} // namespace parse

using parse::Translator;

Translation Translate(const std::vector<Token>& tokens, size_t begin, size_t end, Catalog& catalog,
                      const std::set<std::string>* variables, std::string_view bindTypes) {
    Translator t(tokens, begin, end, catalog, variables, bindTypes);
    return t.Statement();
}

Translation TranslateExpression(const std::vector<Token>& tokens, size_t begin, size_t end, Catalog& catalog,
                                const std::set<std::string>* variables, bool asCondition) {
    Translator t(tokens, begin, end, catalog, variables);
    return t.ExpressionStatement(asCondition);
}

Translation TranslateCall(const std::vector<Token>& tokens, size_t begin, size_t end, const Routine& routine,
                          Catalog& catalog, const std::set<std::string>* variables, const std::string& link) {
    Translator t(tokens, begin, end, catalog, variables);
    return t.CallStatement(routine, link);
}

} // namespace db::sqlite
