#include "hostdb/SqlShell.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <sstream>

#include "hostdb/Demo.h"
#include "hostdb/HostDatabase.h"
#include "hostdb/Texts.h"
#include "platform/rtl/DateUtils.h"

namespace hostdb {

using db::driver::Connection;
using rtl::Variant;

namespace {

bool IsBlank(const std::string& s) {
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// The first word of a statement outside comments, upper case.
std::string FirstWord(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        if (std::isspace(static_cast<unsigned char>(s[i]))) {
            ++i;
        } else if (s.compare(i, 2, "--") == 0) {
            i = s.find('\n', i);
            if (i == std::string::npos)
                return {};
        } else if (s.compare(i, 2, "/*") == 0) {
            i = s.find("*/", i + 2);
            if (i == std::string::npos)
                return {};
            i += 2;
        } else {
            break;
        }
    }
    std::string word;
    while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_'))
        word += static_cast<char>(std::toupper(static_cast<unsigned char>(s[i++])));
    return word;
}

// True when the text holds more than blanks and comments.
bool HasCode(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        if (std::isspace(static_cast<unsigned char>(s[i]))) {
            ++i;
        } else if (s.compare(i, 2, "--") == 0) {
            i = s.find('\n', i);
            if (i == std::string::npos)
                return false;
        } else if (s.compare(i, 2, "/*") == 0) {
            i = s.find("*/", i + 2);
            if (i == std::string::npos)
                return false;
            i += 2;
        } else {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<std::string> SplitStatements(const std::string& script) {
    std::vector<std::string> statements;
    std::string current;
    enum class State { Code, Quote, Ident, LineComment, BlockComment } state = State::Code;
    auto finish = [&](bool dropSemicolon) {
        if (dropSemicolon && !current.empty() && current.back() == ';')
            current.pop_back();
        if (HasCode(current)) {
            size_t b = current.find_last_not_of(" \t\r\n");
            statements.push_back(current.substr(0, b + 1));
        }
        current.clear();
    };
    size_t i = 0;
    bool lineStart = true;
    while (i < script.size()) {
        char c = script[i];
        if (lineStart && state == State::Code) {
            size_t eol = script.find('\n', i);
            std::string line = script.substr(i, eol == std::string::npos ? std::string::npos : eol - i);
            size_t a = line.find_first_not_of(" \t\r");
            size_t b = line.find_last_not_of(" \t\r");
            if (a != std::string::npos && line.substr(a, b - a + 1) == "/") {
                finish(false);
                i = eol == std::string::npos ? script.size() : eol + 1;
                continue;
            }
        }
        lineStart = false;
        switch (state) {
        case State::Code:
            if (c == '\'') {
                state = State::Quote;
            } else if (c == '"') {
                state = State::Ident;
            } else if (c == '-' && i + 1 < script.size() && script[i + 1] == '-') {
                state = State::LineComment;
            } else if (c == '/' && i + 1 < script.size() && script[i + 1] == '*') {
                current += "/*";
                i += 2;
                state = State::BlockComment;
                continue;
            } else if (c == ';') {
                std::string word = FirstWord(current);
                bool block = word == "BEGIN" || word == "DECLARE";
                size_t eol = script.find('\n', i);
                std::string after =
                    script.substr(i + 1, eol == std::string::npos ? std::string::npos : eol - i - 1);
                if (!block && IsBlank(after)) {
                    current += c;
                    finish(true);
                    i = eol == std::string::npos ? script.size() : eol + 1;
                    lineStart = true;
                    continue;
                }
            }
            break;
        case State::Quote:
            if (c == '\'')
                state = State::Code; // a doubled quote re-enters at once
            break;
        case State::Ident:
            if (c == '"')
                state = State::Code;
            break;
        case State::LineComment:
            if (c == '\n')
                state = State::Code;
            break;
        case State::BlockComment:
            if (c == '*' && i + 1 < script.size() && script[i + 1] == '/') {
                current += "*/";
                i += 2;
                state = State::Code;
                continue;
            }
            break;
        }
        current += c;
        if (c == '\n')
            lineStart = true;
        ++i;
    }
    finish(FirstWord(current) != "BEGIN" && FirstWord(current) != "DECLARE");
    return statements;
}

std::string FormatShellValue(const Variant& value) {
    switch (value.Type()) {
    case rtl::VarType::Null:
        return {};
    case rtl::VarType::Integer:
        return std::to_string(value.AsInteger());
    case rtl::VarType::Boolean:
        return value.AsBoolean() ? "1" : "0";
    case rtl::VarType::Real: {
        double d = value.AsFloat();
        if (std::floor(d) == d && std::fabs(d) < 1e15)
            return std::to_string(static_cast<long long>(d));
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.15g", d);
        return buf;
    }
    case rtl::VarType::DateTime: {
        rtl::TDateTime dt = value.AsDateTime();
        double seconds = std::round((dt - std::floor(dt)) * 86400.0);
        if (seconds == 0 || seconds == 86400)
            return rtl::FormatDateTime("dd/mm/yyyy", std::round(dt));
        return rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", dt + 0.5 / 86400000.0);
    }
    case rtl::VarType::String:
        break;
    }
    return EscapeShellText(value.AsString());
}

std::string EscapeShellText(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        char buf[8];
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (c < 0x20 || c == 0x7f) {
                std::snprintf(buf, sizeof buf, "\\x%02X", c);
                out += buf;
            } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                       static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
                // The C1 controls (U+0080..U+009F), which terminals obey as well.
                std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned char>(text[++i]));
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out;
}

std::string EscapeMessage(const std::string& text) {
    std::string out;
    size_t b = 0;
    for (;;) {
        size_t e = text.find('\n', b);
        out += EscapeShellText(text.substr(b, e == std::string::npos ? e : e - b));
        if (e == std::string::npos)
            return out;
        out += '\n';
        b = e + 1;
    }
}

void RunShellStatement(Connection& conn, const std::string& sql, std::ostream& out) {
    auto stmt = conn.Prepare(sql);
    if (stmt->Kind() != db::driver::StatementKind::Query) {
        stmt->Execute();
        return;
    }
    for (int i = 0; i < stmt->ColumnCount(); ++i)
        out << (i ? "\t" : "") << EscapeShellText(stmt->Column(i).name);
    out << '\n';
    while (stmt->Step()) {
        for (int i = 0; i < stmt->ColumnCount(); ++i)
            out << (i ? "\t" : "") << FormatShellValue(stmt->Value(i));
        out << '\n';
    }
}

namespace {

const char kUsage[] =
    "usage: notas-sql [--user NAME] FILE [SQL]\n"
    "       notas-sql --create FILE [--demo [--scale N]]\n"
    "Runs SQL on the host database FILE (a file name, never a URI) through the embedded driver, as\n"
    "the module does: Oracle's syntax, names such as DURNA_MAT.NOTA_ENTRADA.\n"
    "  --user NAME   the session's database user (USER in SQL; default NOTAS)\n"
    "  --create      create FILE, a new host database: the schemas and stored routines, no rows\n"
    "  --demo        with --create: fill it with the demonstration data (companies, notes, titles, ...)\n"
    "  --scale N     with --demo: about N times the default size, N from 1 to 100 (default 1)\n"
    "The settings file ($NOTAS_CONFIG, else $XDG_CONFIG_HOME/notas/notas.ini, ~/.config when unset)\n"
    "holds the installation's [Database] RolePassword; --create writes one (mode 0600) when missing.\n"
    "Without SQL the statements come from standard input, each ending with ';' at the end\n"
    "of a line or with '/' alone on a line (blocks end only with '/').\n"
    "Changes are pending until COMMIT; ROLLBACK undoes\n"
    "them; DDL (CREATE, ALTER, DROP, TRUNCATE, ...) commits what is pending and itself.\n"
    "Leaving the shell at the end of the input commits what is pending; a statement that\n"
    "fails stops the script and rolls back what was not committed yet.\n"
    "The tables: SELECT DISTINCT OWNER, TABLE_NAME FROM ALL_TAB_COLUMNS ORDER BY 1, 2\n"
    "Their columns: ... FROM ALL_TAB_COLUMNS WHERE OWNER = 'DURNA_MAT' AND TABLE_NAME = 'NOTA_ENTRADA'\n";

static_assert(DemoSize::kMaxScale == 100, "the usage text states the largest --scale");

int Usage(std::ostream& err, const std::string& problem) {
    if (!problem.empty())
        err << "notas-sql: " << problem << '\n';
    err << kUsage;
    return 2;
}

// A whole decimal number and nothing else: "1e3", "2x", "0x10" or " 3" are refused.
bool StrictNumber(const std::string& text, int64_t& value) {
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && text[0] != '-' && ec == std::errc() && stop == end;
}

// The first line of a statement holding code, for messages.
std::string FirstLine(const std::string& statement) {
    std::istringstream lines(statement);
    for (std::string line; std::getline(lines, line);) {
        size_t a = line.find_first_not_of(" \t\r");
        if (a == std::string::npos)
            continue;
        line = line.substr(a, line.find_last_not_of(" \t\r") - a + 1);
        return EscapeShellText(line.size() > 80 ? line.substr(0, 77) + "..." : line);
    }
    return {};
}

// Runs the statements as one session: DML waits for COMMIT, DDL commits, the end commits.
class Session {
public:
    Session(Connection& conn, const std::string& path) : conn_(conn), path_(path) {}

    void Run(const std::vector<std::string>& statements, std::ostream& out) {
        bool first = true;
        for (size_t i = 0; i < statements.size(); ++i) {
            std::ostringstream rows;
            try {
                Statement(statements[i], rows);
            } catch (const std::exception& e) {
                out << rows.str();
                out.flush();
                if (conn_.InTransaction())
                    conn_.Rollback();
                Fail(i, statements, e);
            }
            if (!conn_.InTransaction())
                committed_ = i + 1;
            if (!rows.str().empty()) {
                out << (first ? "" : "\n") << rows.str();
                first = false;
            }
            out.flush();
        }
        if (conn_.InTransaction())
            conn_.Commit();
    }

private:
    void Statement(const std::string& sql, std::ostream& out) {
        const std::string word = FirstWord(sql);
        const bool ddl = word == "CREATE" || word == "ALTER" || word == "DROP" || word == "TRUNCATE" ||
                         word == "GRANT" || word == "REVOKE" || word == "RENAME" || word == "COMMENT";
        if (ddl && conn_.InTransaction())
            conn_.Commit(); // as Oracle: what is pending is committed before the DDL runs
        if (!ddl && !conn_.InTransaction())
            conn_.StartTransaction();
        RunShellStatement(conn_, sql, out);
        if (ddl && conn_.InTransaction())
            conn_.Commit();
    }

    [[noreturn]] void Fail(size_t index, const std::vector<std::string>& statements,
                           const std::exception& e) {
        std::string done;
        if (committed_ == 0)
            done = "Nothing was committed.";
        else if (committed_ == 1)
            done = "Statement 1 was committed.";
        else
            done = "Statements 1 to " + std::to_string(committed_) + " were committed.";
        if (index > committed_)
            done += " The changes of statements " + std::to_string(committed_ + 1) + " to " +
                    std::to_string(index) + " were rolled back.";
        std::string what = e.what();
        try {
            RaiseFileError(path_, e, &conn_);
        } catch (const std::exception& known) {
            what = known.what();
        }
        throw rtl::Exception("statement " + std::to_string(index + 1) + " of " +
                             std::to_string(statements.size()) + " failed: " + FirstLine(statements[index]) +
                             "\n" + what + "\n" + done);
    }

    Connection& conn_;
    std::string path_;
    size_t committed_ = 0;
};

} // namespace

int SqlShellMain(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool create = false, demo = false;
    std::string user = "NOTAS", file, sql;
    bool haveSql = false;
    int scale = 1;
    bool scaleGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--create") {
            create = true;
        } else if (a == "--demo") {
            demo = true;
        } else if (a == "--help" || a == "-h") {
            out << kUsage;
            return 0;
        } else if (a == "--user" || a == "--scale") {
            if (i + 1 >= args.size())
                return Usage(err, a + " needs a value");
            if (a == "--user") {
                user = args[++i];
            } else {
                int64_t n = 0;
                if (!StrictNumber(args[++i], n) || n < 1 || n > DemoSize::kMaxScale)
                    return Usage(err, "--scale needs a whole number from 1 to " +
                                          std::to_string(DemoSize::kMaxScale) + ", not \"" +
                                          EscapeShellText(args[i]) + "\"");
                scale = static_cast<int>(n);
                scaleGiven = true;
            }
        } else if (a.size() > 1 && a[0] == '-' && a.substr(0, 2) == "--") {
            return Usage(err, "unknown option " + EscapeShellText(a));
        } else if (file.empty()) {
            file = a;
        } else if (!haveSql) {
            sql = a;
            haveSql = true;
        } else {
            return Usage(err, "too many arguments");
        }
    }
    if (file.empty())
        return Usage(err, "no database file");
    if (!create && demo)
        return Usage(err, "--demo goes with --create");
    if (!demo && scaleGiven)
        return Usage(err, "--scale goes with --demo");
    try {
        HostOptions options;
        options.path = file;
        options.user = user;
        if (create) {
            if (haveSql)
                return Usage(err, "--create takes no statement");
            if (demo) {
                CreateDemoDatabase(options, DemoSize::Scaled(scale));
                return 0;
            }
            if (std::filesystem::exists(std::filesystem::symlink_status(file)))
                throw rtl::Exception(texts::AlreadyExists(file));
            options.rolePassword = EnsureSettingsFile(SettingsPath());
            CreateHostDatabase(options);
            return 0;
        }
        options.create = false;
        auto conn = OpenHostDatabase(options);
        Session session(*conn, file);
        if (haveSql) {
            // One statement; a closing ";" as typed at a prompt is fine.
            std::vector<std::string> parts = SplitStatements(sql);
            session.Run({parts.size() == 1 ? parts[0] : sql}, out);
            return 0;
        }
        std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        session.Run(SplitStatements(script), out);
        return 0;
    } catch (const std::exception& e) {
        out.flush();
        err << "notas-sql: " << EscapeMessage(e.what()) << '\n';
        return 1;
    }
}

} // namespace hostdb
