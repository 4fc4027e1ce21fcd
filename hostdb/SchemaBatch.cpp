#include "hostdb/SchemaBatch.h"

#include <map>
#include <set>

#include "platform/db/sqlite/Lexer.h"

namespace hostdb {

namespace {

using db::sqlite::Tok;
using db::sqlite::Token;

struct Statement {
    std::string_view file;
    std::vector<const Token*> t; // without comments
    std::string Text() const {
        const size_t from = t.front()->pos;
        return std::string(file.substr(from, t.back()->pos + t.back()->raw.size() - from));
    }
};

// A dotted name starting at t[i] ("DURNA_FIN.TITULO_PAGAR"); i moves past it. Empty when t[i] is no name.
std::string Name(const std::vector<const Token*>& t, size_t& i) {
    std::string name;
    while (i < t.size() && t[i]->IsWord()) {
        name += t[i]->text;
        ++i;
        if (i + 1 < t.size() && t[i]->Is(".") && t[i + 1]->IsWord()) {
            name += '.';
            ++i;
        } else {
            break;
        }
    }
    return name;
}

// The index of the ")" that closes the "(" at t[open]; t.size() when none does.
size_t Closing(const std::vector<const Token*>& t, size_t open) {
    int depth = 0;
    for (size_t i = open; i < t.size(); ++i) {
        if (t[i]->Is("("))
            ++depth;
        else if (t[i]->Is(")") && --depth == 0)
            return i;
    }
    return t.size();
}

// ALTER TABLE name ADD (col type ..., ...) or ADD col type ...: the table and the text of each column, in
// the order the statement adds them, which is the list's last first; nothing when the statement adds a
// constraint or is anything else.
std::optional<std::pair<std::string, std::vector<std::string>>> AddedColumns(const Statement& s) {
    const auto& t = s.t;
    if (t.size() < 5 || !t[0]->Is("ALTER") || !t[1]->Is("TABLE"))
        return std::nullopt;
    size_t i = 2;
    std::string table = Name(t, i);
    if (table.empty() || i >= t.size() || !t[i]->Is("ADD") || ++i >= t.size())
        return std::nullopt;
    size_t first = i, last = t.size() - 1;
    if (t[i]->Is("(")) {
        if (Closing(t, i) != last)
            return std::nullopt;
        first = i + 1;
        --last;
    }
    if (first > last)
        return std::nullopt;
    std::vector<std::string> columns;
    auto item = [&](size_t from, size_t to) {
        if (t[from]->Is("CONSTRAINT") || t[from]->Is("PRIMARY") || t[from]->Is("UNIQUE") ||
            t[from]->Is("FOREIGN") || t[from]->Is("CHECK") || !t[from]->IsWord())
            return false;
        const size_t at = t[from]->pos;
        columns.insert(columns.begin(), std::string(s.file.substr(at, t[to]->pos + t[to]->raw.size() - at)));
        return true;
    };
    int depth = 0;
    size_t start = first;
    for (size_t k = first; k <= last; ++k) {
        if (t[k]->Is("("))
            ++depth;
        else if (t[k]->Is(")"))
            --depth;
        else if (depth == 0 && t[k]->Is(",")) {
            if (k == start || !item(start, k - 1))
                return std::nullopt;
            start = k + 1;
        }
    }
    if (start > last || !item(start, last))
        return std::nullopt;
    return std::make_pair(table, columns);
}

// CREATE [OR REPLACE] VIEW. The engine reads a view's "*" anew each time it runs one, so a view never
// depends on when its tables' columns came.
bool IsView(const std::vector<const Token*>& t) {
    const size_t view = t.size() > 3 && t[1]->Is("OR") && t[2]->Is("REPLACE") ? 3 : 1;
    return view < t.size() && t[view]->Is("VIEW");
}

// Every dotted name the statement mentions.
std::set<std::string> Names(const Statement& s) {
    std::set<std::string> out;
    for (size_t i = 0; i < s.t.size();) {
        std::string n = Name(s.t, i);
        if (n.empty())
            ++i;
        else
            out.insert(std::move(n));
    }
    return out;
}

} // namespace

std::optional<std::string> SchemaBatch(const std::vector<SchemaFile>& files) {
    std::vector<std::vector<Token>> tokens;
    tokens.reserve(files.size());
    std::vector<Statement> statements;
    for (const SchemaFile& f : files) {
        tokens.push_back(db::sqlite::Tokenize(std::string(f.text)));
        Statement s{f.text, {}};
        for (const Token& tk : tokens.back()) {
            if (tk.kind == Tok::Comment)
                continue;
            if (tk.kind == Tok::End || tk.Is(";")) {
                if (!s.t.empty())
                    statements.push_back(std::move(s));
                s = Statement{f.text, {}};
                continue;
            }
            // A block, or the line that ends one.
            if (tk.Is("/") || (s.t.empty() && (tk.Is("BEGIN") || tk.Is("DECLARE"))))
                return std::nullopt;
            s.t.push_back(&tk);
        }
    }

    // The tables created here and not yet used by anything their added columns could change, by name: the
    // statement that created each.
    std::map<std::string, size_t> open;
    // For a CREATE TABLE that gains columns: the index of the ")" closing its list, and the columns.
    std::map<size_t, std::pair<size_t, std::vector<std::string>>> added;
    std::vector<bool> folded(statements.size(), false);
    for (size_t n = 0; n < statements.size(); ++n) {
        const Statement& s = statements[n];
        const auto& t = s.t;
        if (t.size() > 3 && t[0]->Is("CREATE") && t[1]->Is("TABLE")) {
            size_t i = 2;
            std::string table = Name(t, i);
            if (i < t.size() && t[i]->Is("(") && Closing(t, i) < t.size()) {
                open[table] = n;
                added[n].first = Closing(t, i);
                continue;
            }
        }
        if (auto cols = AddedColumns(s)) {
            auto it = open.find(cols->first);
            if (it != open.end()) {
                auto& list = added[it->second].second;
                list.insert(list.end(), cols->second.begin(), cols->second.end());
                folded[n] = true;
                continue;
            }
        }
        // Indexes, sequences and views change nothing a column added afterwards would; anything else that
        // names a table (a drop, a rename, a constraint, an insert) keeps the columns after it where they
        // were.
        if (t.size() > 1 && t[0]->Is("CREATE") &&
            (t[1]->Is("INDEX") || t[1]->Is("UNIQUE") || t[1]->Is("SEQUENCE") || IsView(t)))
            continue;
        for (const std::string& name : Names(s))
            open.erase(name);
    }

    std::string script;
    for (size_t n = 0; n < statements.size(); ++n) {
        if (folded[n])
            continue;
        const Statement& s = statements[n];
        std::string text = s.Text();
        auto more = added.find(n);
        if (more != added.end() && !more->second.second.empty()) {
            std::string columns;
            for (const std::string& c : more->second.second)
                columns += ",\n    " + c;
            text.insert(s.t[more->second.first]->pos - s.t.front()->pos, columns);
        }
        script += text;
        script += ";\n";
    }
    return script;
}

} // namespace hostdb
