#include "platform/db/sqlite/Block.h"

#include <cctype>
#include <cmath>
#include <set>

#include "platform/db/sqlite/Core.h"
#include "platform/db/sqlite/Errors.h"
#include "platform/db/sqlite/Values.h"

namespace db::sqlite {

using rtl::Variant;

namespace {

int ExceptionCode(const std::string& name) {
    if (name == "NO_DATA_FOUND")
        return 1403;
    if (name == "DUP_VAL_ON_INDEX")
        return 1;
    if (name == "TOO_MANY_ROWS")
        return 1422;
    if (name == "ZERO_DIVIDE")
        return 1476;
    if (name == "INVALID_NUMBER" || name == "VALUE_ERROR")
        return name == "INVALID_NUMBER" ? 1722 : 6502;
    return 0;
}

class Compiler {
public:
    Compiler(const std::vector<Token>& t, size_t b, size_t e, Catalog& cat) : cat_(cat) {
        for (size_t i = b; i < e && i < t.size(); ++i)
            if (t[i].kind != Tok::Comment && t[i].kind != Tok::End)
                t_.push_back(t[i]);
        Token end;
        end.kind = Tok::End;
        end.pos = t_.empty() ? 0 : t_.back().pos + t_.back().raw.size();
        t_.push_back(end);
    }

    std::shared_ptr<const BlockProgram> Program() {
        auto p = std::make_shared<BlockProgram>();
        p->root = Block();
        while (Accept(";")) {
        }
        if (Peek().kind != Tok::End)
            throw SyntaxError(Near());
        p->binds = binds_;
        return p;
    }

    std::shared_ptr<const BlockProgram> Call() {
        auto p = std::make_shared<BlockProgram>();
        size_t e = t_.size() - 1;
        while (e > 0 && t_[e - 1].Is(";"))
            --e;
        p->root.body.push_back(CallNode(pos_, e));
        pos_ = e;
        p->binds = binds_;
        return p;
    }

private:
    Catalog& cat_;
    std::vector<Token> t_;
    size_t pos_ = 0;
    std::set<std::string> vars_;
    std::vector<std::string> binds_;
    int depth_ = 0;

    const Token& Peek(size_t k = 0) const { return pos_ + k < t_.size() ? t_[pos_ + k] : t_.back(); }
    bool Accept(const char* s) {
        if (Peek().Is(s)) {
            ++pos_;
            return true;
        }
        return false;
    }
    void Expect(const char* s) {
        if (!Accept(s))
            throw SyntaxError(Near() + " (expected " + std::string(s) + ")");
    }
    std::string Near() const {
        return Peek().kind == Tok::End ? std::string("end of block") : "\"" + Peek().raw + "\"";
    }

    void Collect(const Translation& tr) {
        for (const auto& p : tr.params) {
            if (!p.empty() && p[0] == '@')
                continue;
            bool seen = false;
            for (const auto& b : binds_)
                seen = seen || b == p;
            if (!seen)
                binds_.push_back(p);
        }
    }

    void CollectBind(const std::string& name) {
        Translation t;
        t.params.push_back(name);
        Collect(t);
    }

    // Index of the ";" that ends the statement at pos_ (parentheses and CASE ... END nest).
    size_t StatementEnd(size_t from) const {
        int paren = 0, cases = 0;
        for (size_t i = from; i < t_.size(); ++i) {
            const Token& t = t_[i];
            if (t.kind == Tok::End)
                return i;
            if (t.Is("("))
                ++paren;
            else if (t.Is(")"))
                --paren;
            else if (t.Is("CASE"))
                ++cases;
            else if (t.Is("END") && cases > 0)
                --cases;
            else if (t.Is(";") && paren <= 0 && cases == 0)
                return i;
        }
        return t_.size() - 1;
    }

    // Index of the keyword word at depth 0 from pos_ (THEN of an IF).
    size_t Find(size_t from, const char* word) const {
        int paren = 0, cases = 0;
        for (size_t i = from; i < t_.size(); ++i) {
            const Token& t = t_[i];
            if (t.kind == Tok::End)
                break;
            if (t.Is("("))
                ++paren;
            else if (t.Is(")"))
                --paren;
            else if (t.Is("CASE"))
                ++cases;
            else if (t.Is("END") && cases > 0)
                --cases;
            else if (paren == 0 && cases == 0 && t.Is(word))
                return i;
        }
        throw SyntaxError("end of block (expected " + std::string(word) + ")");
    }

    BlockBody Block() {
        if (++depth_ > 60)
            throw EngineError(900, ErrorText(900, "block too deeply nested"));
        BlockBody b;
        std::set<std::string> outer = vars_;
        if (Accept("DECLARE")) {
            while (!Peek().Is("BEGIN") && Peek().kind != Tok::End)
                b.vars.push_back(Declaration());
        }
        Expect("BEGIN");
        b.body = Statements();
        if (Accept("EXCEPTION")) {
            b.hasHandlers = true;
            std::set<std::string> saved = vars_;
            vars_.insert("SQLCODE");
            vars_.insert("SQLERRM");
            while (Accept("WHEN")) {
                BlockHandler h;
                do {
                    std::string name = Peek().text;
                    if (!Peek().IsWord())
                        throw SyntaxError(Near());
                    ++pos_;
                    if (name == "OTHERS")
                        h.others = true;
                    else if (int code = ExceptionCode(name))
                        h.codes.push_back(code);
                    else
                        throw Unsupported("exception " + name);
                } while (Accept("OR"));
                Expect("THEN");
                h.body = Statements();
                b.handlers.push_back(std::move(h));
            }
            vars_ = saved;
        }
        Expect("END");
        if (Peek().kind == Tok::Ident && !Peek().Is(";"))
            ++pos_; // END label
        vars_ = outer;
        --depth_;
        return b;
    }

    BlockVar Declaration() {
        BlockVar v;
        if (!Peek().IsWord())
            throw SyntaxError(Near());
        std::string name = Peek().text;
        ++pos_;
        if (Peek().Is("CURSOR") || name == "CURSOR" || name == "TYPE" || name == "PRAGMA" ||
            name == "PROCEDURE" || name == "FUNCTION")
            throw Unsupported(name == "CURSOR" || Peek().Is("CURSOR") ? "CURSOR" : name);
        if (Accept("CONSTANT")) {
        }
        if (Peek().Is("EXCEPTION"))
            throw Unsupported("user-defined EXCEPTION");
        v.name = "@" + name;
        // the type: words, (n[,m]) and %TYPE
        std::string type;
        while (!Peek().Is(";") && !Peek().Is(":=") && !Peek().Is("DEFAULT") && Peek().kind != Tok::End) {
            if (Peek().Is("NOT") && Peek(1).Is("NULL")) {
                pos_ += 2;
                continue;
            }
            if (type.empty())
                type = Peek().text;
            if (Peek().Is("%") && Peek(1).Is("ROWTYPE"))
                throw Unsupported("%ROWTYPE");
            ++pos_;
        }
        v.isDate = type == "DATE" || type == "TIMESTAMP";
        if (Accept(":=") || Accept("DEFAULT")) {
            size_t e = StatementEnd(pos_);
            v.hasInit = true;
            v.init = TranslateExpression(t_, pos_, e, cat_, &vars_, false);
            Collect(v.init);
            pos_ = e;
        }
        Expect(";");
        vars_.insert(name);
        if (v.isDate)
            vars_.insert("DATE:" + name);
        return v;
    }

    bool AtEndOfList() const {
        return Peek().Is("END") || Peek().Is("EXCEPTION") || Peek().Is("ELSIF") || Peek().Is("ELSE") ||
               Peek().Is("WHEN") || Peek().kind == Tok::End;
    }

    std::vector<BlockNode> Statements() {
        std::vector<BlockNode> list;
        while (!AtEndOfList()) {
            if (Accept(";"))
                continue;
            list.push_back(Statement());
        }
        return list;
    }

    BlockNode Statement() {
        struct Depth {
            int& d;
            explicit Depth(int& x) : d(x) {
                if (++d > 60)
                    throw EngineError(900, ErrorText(900, "block too deeply nested"));
            }
            ~Depth() { --d; }
        } depth(depth_);
        const Token& t = Peek();
        BlockNode n;
        if (t.Is("BEGIN") || t.Is("DECLARE")) {
            n.kind = BlockNode::Nested;
            n.nested = std::make_shared<BlockBody>(Block());
            Expect(";");
            return n;
        }
        if (t.Is("NULL") && Peek(1).Is(";")) {
            pos_ += 2;
            return n;
        }
        if ((t.Is("COMMIT") || t.Is("ROLLBACK")) && (Peek(1).Is(";") || Peek(1).Is("WORK"))) {
            n.kind = t.Is("COMMIT") ? BlockNode::Commit : BlockNode::Rollback;
            pos_ += 1;
            Accept("WORK");
            Expect(";");
            return n;
        }
        if (t.Is("IF"))
            return If();
        if (t.Is("RAISE")) {
            ++pos_;
            n.kind = BlockNode::Raise;
            if (!Peek().Is(";")) {
                n.raiseCode = ExceptionCode(Peek().text);
                if (!n.raiseCode)
                    throw Unsupported("exception " + Peek().text);
                ++pos_;
            }
            Expect(";");
            return n;
        }
        static const char* unsupported[] = {"LOOP", "FOR",  "WHILE",  "OPEN",   "FETCH", "CLOSE",   "GOTO",
                                            "EXIT", "CASE", "RETURN", "FORALL", "PIPE",  "CONTINUE"};
        for (const char* u : unsupported)
            if (t.Is(u))
                throw Unsupported(u);
        if (t.Is("EXECUTE") && Peek(1).Is("IMMEDIATE"))
            throw Unsupported("EXECUTE IMMEDIATE");
        size_t e = StatementEnd(pos_);
        if (t.Is("SELECT") || t.Is("WITH"))
            return SelectInto(e);
        if (t.Is("INSERT") || t.Is("UPDATE") || t.Is("DELETE") || t.Is("MERGE")) {
            n.kind = BlockNode::Sql;
            n.tr = Translate(t_, pos_, e, cat_, &vars_);
            Collect(n.tr);
            pos_ = e;
            Expect(";");
            return n;
        }
        if ((t.kind == Tok::Bind || t.IsWord()) && Peek(1).Is(":=")) {
            if (t.kind != Tok::Bind && !vars_.count(t.text))
                throw NotDeclared(t.text);
            n.kind = BlockNode::Assign;
            n.target = t.kind == Tok::Bind ? t.text : "@" + t.text;
            if (t.kind == Tok::Bind)
                CollectBind(t.text);
            n.tr = TranslateExpression(t_, pos_ + 2, e, cat_, &vars_, false);
            Collect(n.tr);
            pos_ = e;
            Expect(";");
            return n;
        }
        if (t.IsWord()) {
            BlockNode c = CallNode(pos_, e);
            pos_ = e;
            Expect(";");
            return c;
        }
        throw SyntaxError(Near());
    }

    BlockNode CallNode(size_t b, size_t e) {
        size_t save = pos_;
        pos_ = b;
        std::vector<std::string> parts;
        if (!Peek().IsWord())
            throw SyntaxError(Near());
        parts.push_back(Peek().text);
        ++pos_;
        while (Peek().Is(".") && Peek(1).IsWord()) {
            parts.push_back(Peek(1).text);
            pos_ += 2;
        }
        std::string link;
        if (Accept("@")) {
            link = Peek().text;
            ++pos_;
            while (Peek().Is(".") && Peek(1).IsWord()) {
                link += "." + Peek(1).text;
                pos_ += 2;
            }
        }
        std::string name;
        for (size_t i = 0; i < parts.size(); ++i)
            name += (i ? "." : "") + parts[i];
        size_t argsAt = pos_;
        pos_ = save;
        BlockNode n;
        if (name == "RAISE_APPLICATION_ERROR" || name == "DBMS_STANDARD.RAISE_APPLICATION_ERROR") {
            // the two arguments as one row: SELECT code, message
            if (!t_[argsAt].Is("("))
                throw WrongArguments(name, "");
            Translation code =
                TranslateExpression(t_, argsAt + 1, Find(argsAt + 1, ","), cat_, &vars_, false);
            size_t comma = Find(argsAt + 1, ",");
            Translation msg = TranslateExpression(t_, comma + 1, e - 1, cat_, &vars_, false);
            n.kind = BlockNode::RaiseApplication;
            n.tr = code;
            // the message's parameters are numbered after the code's
            n.tr.sql[0] = code.sql[0] + ", " + Renumber(msg, n.tr.params);
            Collect(n.tr);
            return n;
        }
        if (name == "DBMS_OUTPUT.PUT_LINE" || name == "DBMS_OUTPUT.PUT" || name == "DBMS_LOCK.SLEEP" ||
            name == "DBMS_SESSION.SET_NLS")
            return n; // nothing to show or wait for here
        const Routine* r = cat_.LookupRoutine(name);
        if (!r) {
            std::string user = cat_.SessionUser();
            if (!user.empty() && !cat_.IsSchema(parts[0]))
                r = cat_.LookupRoutine(user + "." + name);
        }
        if (!r)
            throw NotDeclared(name);
        if (r->kind != RoutineKind::Procedure) {
            if (r->kind == RoutineKind::Function)
                throw EngineError(6550, "PLS-00221: '" + name + "' is not a procedure or is undefined");
            throw NotDeclared(name);
        }
        n.kind = BlockNode::Call;
        n.tr = TranslateCall(t_, argsAt, e, *r, cat_, &vars_, link);
        Collect(n.tr); // out targets are among the call's parameters
        return n;
    }

    // Text of a "SELECT expr" translation without its SELECT, with its ?N
    // parameters moved after those already in params.
    static std::string Renumber(const Translation& t, std::vector<std::string>& params) {
        std::string body = t.sql[0].substr(7);
        std::string out;
        for (size_t i = 0; i < body.size(); ++i) {
            if (body[i] == '?' && i + 1 < body.size() &&
                std::isdigit(static_cast<unsigned char>(body[i + 1]))) {
                size_t j = i + 1;
                size_t n = 0;
                while (j < body.size() && std::isdigit(static_cast<unsigned char>(body[j])))
                    n = n * 10 + static_cast<size_t>(body[j++] - '0');
                const std::string& name = t.params.at(n - 1);
                size_t k = 0;
                while (k < params.size() && params[k] != name)
                    ++k;
                if (k == params.size())
                    params.push_back(name);
                out.append("?").append(std::to_string(k + 1));
                i = j - 1;
            } else if (body[i] == '\'') {
                // copy the literal whole: a '?' inside it is text
                size_t j = i + 1;
                while (j < body.size()) {
                    if (body[j] == '\'' && !(j + 1 < body.size() && body[j + 1] == '\''))
                        break;
                    j += body[j] == '\'' ? 2 : 1;
                }
                out += body.substr(i, j - i + 1);
                i = j;
            } else {
                out += body[i];
            }
        }
        return out;
    }

    BlockNode SelectInto(size_t e) {
        // SELECT items INTO targets FROM ...: the query runs without the INTO
        size_t into = Find(pos_, "INTO");
        if (into >= e)
            throw EngineError(6550, "PLS-00428: an INTO clause is expected in this SELECT statement");
        BlockNode n;
        n.kind = BlockNode::SelectInto;
        size_t i = into + 1;
        while (i < e && !t_[i].Is("FROM")) {
            const Token& t = t_[i];
            if (t.kind == Tok::Bind) {
                n.targets.push_back(t.text);
                CollectBind(t.text);
            } else if (t.IsWord()) {
                if (!vars_.count(t.text))
                    throw NotDeclared(t.text);
                n.targets.push_back("@" + t.text);
            } else if (!t.Is(",")) {
                throw SyntaxError("\"" + t.raw + "\"");
            }
            ++i;
        }
        std::vector<Token> q(t_.begin() + static_cast<long>(pos_), t_.begin() + static_cast<long>(into));
        q.insert(q.end(), t_.begin() + static_cast<long>(i), t_.begin() + static_cast<long>(e));
        Token end;
        end.kind = Tok::End;
        q.push_back(end);
        n.tr = Translate(q, 0, q.size() - 1, cat_, &vars_);
        Collect(n.tr);
        pos_ = e;
        Expect(";");
        return n;
    }

    BlockNode If() {
        BlockNode n;
        n.kind = BlockNode::If;
        Expect("IF");
        for (;;) {
            size_t then = Find(pos_, "THEN");
            Translation cond = TranslateExpression(t_, pos_, then, cat_, &vars_, true);
            Collect(cond);
            pos_ = then + 1;
            std::vector<BlockNode> body = Statements();
            n.branches.emplace_back(std::move(cond), std::move(body));
            if (Accept("ELSIF"))
                continue;
            if (Accept("ELSE")) {
                n.hasElse = true;
                n.elseBody = Statements();
            }
            break;
        }
        Expect("END");
        Expect("IF");
        Expect(";");
        return n;
    }
};

// ---- running

class Runner {
public:
    Runner(const BlockProgram& p, Core& core, std::map<std::string, Variant>& binds)
        : p_(p), core_(core), binds_(binds) {}

    void Run() { Body(p_.root); }

private:
    const BlockProgram& p_;
    Core& core_;
    std::map<std::string, Variant>& binds_;
    std::map<std::string, Variant> vars_;
    std::map<std::string, bool> dateVars_;
    std::vector<std::string> frames_;
    uint64_t epoch_ = 0;

    Variant Get(const std::string& name) const {
        if (!name.empty() && name[0] == '@') {
            auto it = vars_.find(name);
            return it == vars_.end() ? Variant() : it->second;
        }
        auto it = binds_.find(name);
        return it == binds_.end() ? Variant() : it->second;
    }

    void Set(const std::string& name, Variant v) {
        if (v.Type() == rtl::VarType::String && v.AsString().empty())
            v = Variant();
        if (!name.empty() && name[0] == '@') {
            if (dateVars_[name] && v.IsNumeric())
                v = Variant::DateTime(v.AsFloat());
            vars_[name] = v;
        } else {
            binds_[name] = v;
        }
    }

    ParamLookup Lookup() {
        return [this](const std::string& n) { return Get(n); };
    }

    std::string Open() {
        std::string name = "ora_blk_" + std::to_string(++core_.savepoints);
        if (sqlite3_get_autocommit(core_.db()) != 0)
            core_.BeginSavepointTransaction(name);
        else
            core_.Exec("SAVEPOINT " + name);
        epoch_ = core_.txnEpoch;
        return name;
    }

    void Undo(const std::string& name) {
        core_.CountUndo();
        sqlite3_exec(core_.db(), ("ROLLBACK TO " + name + "; RELEASE " + name).c_str(), nullptr, nullptr,
                     nullptr);
    }

    // After a COMMIT or ROLLBACK no savepoint is left: every running block
    // starts afresh from that point.
    void Reopen() {
        for (auto& f : frames_)
            f = Open();
        epoch_ = core_.txnEpoch;
    }

    // A routine may have committed or rolled back on the session meanwhile.
    void Resync() {
        // savepoints keep a transaction open: none open means they are gone
        if (epoch_ != core_.txnEpoch || (!frames_.empty() && sqlite3_get_autocommit(core_.db())))
            Reopen();
    }

    void Body(const BlockBody& b) {
        frames_.push_back(Open());
        size_t me = frames_.size() - 1;
        try {
            for (const auto& v : b.vars) {
                dateVars_[v.name] = v.isDate;
                vars_[v.name] = Variant();
                if (v.hasInit)
                    Set(v.name, Scalar(v.init));
            }
            try {
                List(b.body);
            } catch (const EngineError& e) {
                const BlockHandler* h = nullptr;
                for (const auto& cand : b.handlers) {
                    if (cand.others && !h)
                        h = &cand;
                    for (int c : cand.codes)
                        if (c == e.Code)
                            h = &cand;
                }
                if (!h)
                    throw;
                vars_["@SQLCODE"] = Variant(-static_cast<long long>(e.Code));
                vars_["@SQLERRM"] = Variant(e.Message);
                List(h->body);
            }
        } catch (...) {
            Resync();
            Undo(frames_[me]);
            frames_.pop_back();
            throw;
        }
        Resync();
        core_.Exec("RELEASE " + frames_[me]);
        frames_.pop_back();
    }

    Variant Scalar(const Translation& tr) {
        if (tr.params.size() == 1 && tr.sql[0] == "SELECT ?1")
            return Get(tr.params[0]); // a plain copy keeps the kind of value
        size_t count = 0;
        auto rows = core_.Rows(tr, Lookup(), 1, &count);
        if (rows.empty() || rows[0].empty())
            return Variant();
        Variant v = rows[0][0];
        if (!tr.columnTypes.empty() && IsDateType(tr.columnTypes[0]) && v.IsNumeric())
            v = Variant::DateTime(v.AsFloat());
        return v;
    }

    bool Condition(const Translation& tr) {
        Variant v = Scalar(tr);
        return !v.IsNull() && v.AsInteger(0) == 1;
    }

    void List(const std::vector<BlockNode>& list) {
        for (const auto& n : list) {
            Node(n);
            Resync();
        }
    }

    void Node(const BlockNode& n) {
        switch (n.kind) {
        case BlockNode::Null:
            return;
        case BlockNode::Commit:
        case BlockNode::Rollback:
            core_.Exec(n.kind == BlockNode::Commit ? "COMMIT" : "ROLLBACK");
            ++core_.txnEpoch;
            Reopen();
            return;
        case BlockNode::Assign:
            Set(n.target, Scalar(n.tr));
            return;
        case BlockNode::Sql:
            core_.Run(n.tr, Lookup());
            return;
        case BlockNode::SelectInto: {
            size_t count = 0;
            auto rows = core_.Rows(n.tr, Lookup(), 1, &count);
            if (count == 0)
                throw NoDataFound();
            if (count > 1)
                throw TooManyRows();
            if (rows[0].size() != n.targets.size())
                throw EngineError(6550,
                                  "PLS-00394: wrong number of values in the INTO list of a FETCH statement");
            for (size_t i = 0; i < n.targets.size(); ++i)
                Set(n.targets[i], rows[0][i]);
            return;
        }
        case BlockNode::Call: {
            // one statement: its own savepoint, so a failing call leaves nothing behind
            std::string sp = Open();
            std::vector<Variant> out;
            try {
                size_t count = 0;
                auto rows = core_.Rows(n.tr, Lookup(), 1, &count);
                if (!rows.empty() && !rows[0].empty() && rows[0][0].Type() == rtl::VarType::String) {
                    std::string blob = rows[0][0].AsString();
                    out = DecodeValues(blob.data(), blob.size());
                }
            } catch (...) {
                if (epoch_ == core_.txnEpoch && !sqlite3_get_autocommit(core_.db()))
                    Undo(sp);
                throw;
            }
            if (epoch_ == core_.txnEpoch && !sqlite3_get_autocommit(core_.db()))
                core_.Exec("RELEASE " + sp);
            for (size_t i = 0; i < n.tr.targets.size() && i < out.size(); ++i)
                if (!n.tr.targets[i].empty())
                    Set(n.tr.targets[i], out[i]);
            return;
        }
        case BlockNode::If:
            for (const auto& [cond, body] : n.branches) {
                if (Condition(cond)) {
                    List(body);
                    return;
                }
            }
            if (n.hasElse)
                List(n.elseBody);
            return;
        case BlockNode::Nested:
            Body(*n.nested);
            return;
        case BlockNode::Raise: {
            if (n.raiseCode == 0) {
                Variant code = vars_["@SQLCODE"], msg = vars_["@SQLERRM"];
                if (msg.IsNull())
                    throw EngineError(6550,
                                      "PLS-00367: a RAISE statement with no exception name must be inside an "
                                      "exception handler");
                throw EngineError(static_cast<int>(-code.AsInteger(0)), msg.AsString());
            }
            static const std::map<int, std::string> texts = {
                {1403, "no data found"},
                {1, "unique constraint violated"},
                {1422, "exact fetch returns more than requested number of rows"},
                {1476, "divisor is equal to zero"},
                {1722, "invalid number"},
                {6502, "PL/SQL: numeric or value error"}};
            throw EngineError(n.raiseCode, ErrorText(n.raiseCode, texts.at(n.raiseCode)));
        }
        case BlockNode::RaiseApplication: {
            size_t count = 0;
            auto rows = core_.Rows(n.tr, Lookup(), 1, &count);
            int64_t code = rows.at(0).at(0).AsInteger(0);
            std::string msg = rows[0].size() > 1 ? rows[0][1].AsString() : std::string();
            if (code > -20000 || code < -20999)
                throw EngineError(21000,
                                  ErrorText(21000, "error number argument to raise_application_error of " +
                                                       std::to_string(code) + " is out of range"));
            RaiseApplicationError(static_cast<int>(code), msg);
        }
        }
    }
};

} // namespace

std::shared_ptr<const BlockProgram> CompileBlock(const std::vector<Token>& tokens, size_t begin, size_t end,
                                                 Catalog& catalog) {
    Compiler c(tokens, begin, end, catalog);
    return c.Program();
}

std::shared_ptr<const BlockProgram> CompileCall(const std::vector<Token>& tokens, size_t begin, size_t end,
                                                Catalog& catalog) {
    Compiler c(tokens, begin, end, catalog);
    return c.Call();
}

void RunBlock(const BlockProgram& program, Core& core, std::map<std::string, Variant>& binds) {
    Runner r(program, core, binds);
    r.Run();
}

} // namespace db::sqlite
