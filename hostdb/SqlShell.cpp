#include "hostdb/SqlShell.h"

#include <cctype>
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

using db::sqlite::Connection;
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
    std::string out;
    for (char c : value.AsString()) {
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
            out += c;
        }
    }
    return out;
}

void RunShellStatement(Connection& conn, const std::string& sql, std::ostream& out) {
    auto stmt = conn.Prepare(sql);
    if (stmt->Kind() != db::sqlite::StatementKind::Query) {
        stmt->Execute();
        return;
    }
    for (int i = 0; i < stmt->ColumnCount(); ++i)
        out << (i ? "\t" : "") << stmt->Column(i).name;
    out << '\n';
    while (stmt->Step()) {
        for (int i = 0; i < stmt->ColumnCount(); ++i)
            out << (i ? "\t" : "") << FormatShellValue(stmt->Value(i));
        out << '\n';
    }
}

namespace {

const char kUsage[] = "usage: notas-sql [--user NAME] FILE [SQL]\n"
                      "       notas-sql --create FILE [--demo] [--scale N]\n"
                      "Without SQL the statements come from standard input, each ending with ';' at the end\n"
                      "of a line or with '/' alone on a line (blocks end only with '/').\n";

int Usage(std::ostream& err, const std::string& problem) {
    if (!problem.empty())
        err << "notas-sql: " << problem << '\n';
    err << kUsage;
    return 2;
}

} // namespace

int SqlShellMain(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool create = false, demo = false;
    std::string user = "NOTAS", file, sql;
    bool haveSql = false;
    int scale = 1;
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
                try {
                    scale = std::stoi(args[++i]);
                } catch (...) {
                    return Usage(err, "--scale needs a number");
                }
                if (scale < 1)
                    return Usage(err, "--scale needs a number of at least 1");
            }
        } else if (a.size() > 1 && a[0] == '-' && a.substr(0, 2) == "--") {
            return Usage(err, "unknown option " + a);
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
            if (std::filesystem::exists(file))
                throw rtl::Exception(texts::AlreadyExists(file));
            options.rolePassword = EnsureSettingsFile(SettingsPath());
            OpenHostDatabase(options);
            return 0;
        }
        options.create = false;
        auto conn = OpenHostDatabase(options);
        if (haveSql) {
            // One statement; a closing ";" as typed at a prompt is fine.
            std::vector<std::string> parts = SplitStatements(sql);
            RunShellStatement(*conn, parts.size() == 1 ? parts[0] : sql, out);
            return 0;
        }
        std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        bool first = true;
        for (const std::string& statement : SplitStatements(script)) {
            std::ostringstream rows;
            RunShellStatement(*conn, statement, rows);
            if (!rows.str().empty()) {
                out << (first ? "" : "\n") << rows.str();
                first = false;
            }
            out.flush();
        }
        return 0;
    } catch (const std::exception& e) {
        out.flush();
        err << e.what() << '\n';
        return 1;
    }
}

} // namespace hostdb
