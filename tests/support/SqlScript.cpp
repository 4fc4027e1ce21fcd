/*
 * Reads a script line by line and runs its records in order, comparing what the database gives
 * with the expected text. Directive lines prepare what follows: binds and "on" hold for the next
 * record only, while the clock, the user and the links last until changed or until the script
 * ends. Values read from the script become Variants, and results go back to text through
 * FormatValue, so comparisons are between strings. A mismatch or a database error in a record is
 * added to the failures and the run goes on.
 */
#include "tests/support/SqlScript.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "platform/rtl/DateUtils.h"

namespace testsupport {

using rtl::Variant;

namespace {

// Keeps blank lines, because they end records and because a line's index plus one is the line
// number shown in failures.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out.push_back(line);
    }
    return out;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    size_t e = s.find_last_not_of(" \t");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

bool Blank(const std::string& s) {
    return Trim(s).empty();
}

// "2024-01-31[ 10:00:00]" as a TDateTime
bool ParseStamp(const std::string& s, rtl::TDateTime& out) {
    int y = 0, m = 0, d = 0, hh = 0, mi = 0, ss = 0;
    // Three fields read are enough: the time parts stay 0 when absent. "2024-01-31 10:00:00" gives
    // the day plus 36000 / 86400, the fraction of a day a TDateTime holds.
    int n = std::sscanf(s.c_str(), "%d-%d-%d %d:%d:%d", &y, &m, &d, &hh, &mi, &ss);
    if (n < 3)
        return false;
    try {
        out = rtl::EncodeDate(y, m, d) + (hh * 3600 + mi * 60 + ss) / 86400.0;
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Tries the forms from the strictest to the loosest and clears ok when none fits, since a Null
// result alone could also mean the word NULL. Quoted text keeps its inner spaces and is not
// unescaped.
Variant ParseValue(const std::string& raw, bool& ok) {
    ok = true;
    std::string s = Trim(raw);
    if (s == "NULL")
        return Variant();
    if (s.size() >= 2 && s.front() == '\'' && s.back() == '\'')
        return Variant(s.substr(1, s.size() - 2));
    if (s.rfind("date ", 0) == 0) {
        rtl::TDateTime t;
        if (ParseStamp(s.substr(5), t))
            return Variant::DateTime(t);
        ok = false;
        return Variant();
    }
    char* end = nullptr;
    long long i = std::strtoll(s.c_str(), &end, 10);
    // The whole text must be consumed: "15" is an integer, while "1.5" stops at the point and
    // falls through to the real number below. Empty text would also end at once, hence the last
    // test.
    if (end && *end == 0 && !s.empty())
        return Variant(i);
    double d = std::strtod(s.c_str(), &end);
    if (end && *end == 0 && !s.empty())
        return Variant(d);
    ok = false;
    return Variant();
}

std::string Join(const std::vector<std::string>& lines) {
    std::string r;
    for (const auto& l : lines)
        r += "  " + l + "\n";
    return r.empty() ? std::string("  (nothing)\n") : r;
}

} // namespace

// Defines the text that expected rows and parameters have to match. Strings come out without
// quotes, so a Null and the string "NULL" look the same.
std::string FormatValue(const Variant& v) {
    char buf[64];
    switch (v.Type()) {
    case rtl::VarType::Null:
        return "NULL";
    case rtl::VarType::Integer:
        return std::to_string(v.AsInteger());
    case rtl::VarType::Boolean:
        return v.AsBoolean() ? "1" : "0";
    case rtl::VarType::Real: {
        double d = v.AsFloat();
        // Whole values lose their point, so 2.0 prints as "2" and matches an integer 2. Others use
        // 15 significant digits, which hides binary noise: 0.1 + 0.2 prints as "0.3".
        if (d == std::trunc(d) && std::fabs(d) < 1e15) {
            std::snprintf(buf, sizeof buf, "%.0f", d);
            return buf;
        }
        std::snprintf(buf, sizeof buf, "%.15g", d);
        return buf;
    }
    case rtl::VarType::DateTime: {
        double dt = v.AsFloat();
        int y, m, d, hh, mi, ss, ms;
        rtl::DecodeDate(dt, y, m, d);
        double frac = dt - std::floor(dt);
        long secs = std::lround(frac * 86400.0);
        // Rounding to whole seconds can reach the next midnight: a fraction of 0.999999 is
        // 86399.91 seconds, rounds to 86400, and must print as the following day instead of as
        // 24:00:00.
        if (secs >= 86400) {
            rtl::DecodeDate(std::floor(dt) + 1, y, m, d);
            secs = 0;
        }
        (void)ms;
        hh = static_cast<int>(secs / 3600);
        mi = static_cast<int>(secs / 60 % 60);
        ss = static_cast<int>(secs % 60);
        if (secs == 0)
            std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d, m, y);
        else
            std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", d, m, y, hh, mi, ss);
        return buf;
    }
    case rtl::VarType::String:
        return v.AsString();
    }
    return "?";
}

std::string ScriptResult::Report() const {
    std::string r;
    for (const auto& f : failures)
        r += name + ":" + std::to_string(f.line) + ": " + f.message + "\n";
    return r;
}

ScriptResult RunSqlScriptText(db::driver::Connection& conn, const std::string& text,
                              const std::string& name) {
    ScriptResult result;
    result.name = name;
    std::vector<std::string> lines = Lines(text);
    std::vector<std::pair<std::string, Variant>> binds;
    size_t i = 0;
    // Notes a failure without leaving the loop, so one run reports the failures of later records
    // too.
    auto fail = [&](int line, const std::string& msg) { result.failures.push_back({line, msg}); };
    // The databases behind the script's links, each in a folder of this run, and the one the next record
    // runs on ("on NAME").
    std::map<std::string, std::unique_ptr<db::driver::Connection>> linked;
    std::vector<std::filesystem::path> folders;
    db::driver::Connection* next = &conn;
    while (i < lines.size()) {
        std::string head = Trim(lines[i]);
        int at = static_cast<int>(i + 1);
        if (head.empty() || head[0] == '#') {
            ++i;
            continue;
        }
        if (head.rfind("bind ", 0) == 0) {
            std::string rest = Trim(head.substr(5));
            // The first space ends the name, so a quoted value may contain spaces. The name keeps
            // its colon as written.
            size_t sp = rest.find(' ');
            bool ok = sp != std::string::npos;
            Variant v = ok ? ParseValue(rest.substr(sp + 1), ok) : Variant();
            if (!ok)
                fail(at, "cannot read the bind line \"" + head + "\"");
            else
                binds.emplace_back(rest.substr(0, sp), v);
            ++i;
            continue;
        }
        if (head.rfind("set clock ", 0) == 0) {
            rtl::TDateTime t;
            if (ParseStamp(head.substr(10), t))
                rtl::SetClock([t] { return t; });
            else
                fail(at, "cannot read the clock \"" + head + "\"");
            ++i;
            continue;
        }
        if (head.rfind("set user ", 0) == 0) {
            conn.SetUser(Trim(head.substr(9)));
            ++i;
            continue;
        }
        if (head.rfind("set link ", 0) == 0) {
            const std::string link = Trim(head.substr(9));
            // mkdtemp overwrites the X's with a unique name, so this must be a writable array and
            // not a pointer to a literal.
            char pattern[] = "/tmp/notas-link-XXXXXX";
            if (!::mkdtemp(pattern)) {
                fail(at, "cannot make a folder for the link " + link);
            } else {
                folders.emplace_back(pattern);
                const std::string file = (folders.back() / "link.db").string();
                db::driver::OpenOptions options;
                // The link takes the user of this moment; a later "set user" changes only the main
                // connection.
                options.user = conn.User();
                linked[link] = db::driver::Open(file, options);
                conn.SetSessionValue("DB_LINK." + link, Variant(file));
            }
            ++i;
            continue;
        }
        if (head.rfind("on ", 0) == 0) {
            auto it = linked.find(Trim(head.substr(3)));
            if (it == linked.end())
                fail(at, "no link \"" + Trim(head.substr(3)) + "\" set");
            else
                next = it->second.get();
            ++i;
            continue;
        }
        bool isQuery = head == "query" || head.rfind("query ", 0) == 0;
        bool isStatement = head.rfind("statement ", 0) == 0;
        if (!isQuery && !isStatement) {
            fail(at, "unknown record \"" + head + "\"");
            // Skips the rest of the block, whose SQL lines would otherwise each be reported as an
            // unknown record.
            while (i < lines.size() && !Blank(lines[i]))
                ++i;
            continue;
        }
        ++result.records;
        ++i;
        std::string sql;
        // A blank line always ends the SQL, so a statement cannot contain one.
        while (i < lines.size() && !Blank(lines[i]) && Trim(lines[i]) != "----")
            sql += lines[i++] + "\n";
        std::vector<std::string> expected;
        bool hasExpected = false;
        if (i < lines.size() && Trim(lines[i]) == "----") {
            hasExpected = true;
            ++i;
            // Rows are kept untrimmed, because leading or trailing tabs stand for empty columns. A
            // query without "----" is expected to return no rows.
            while (i < lines.size() && !Blank(lines[i]))
                expected.push_back(lines[i++]);
        }
        std::vector<std::pair<std::string, Variant>> myBinds;
        // The binds and the target are taken and reset before anything runs, so a record that
        // fails leaves nothing behind for the next one.
        myBinds.swap(binds);
        std::string sqlShown = Trim(sql);
        db::driver::Connection& target = *next;
        next = &conn;
        // Prepare and Bind are inside the try as well, so an error raised while preparing can
        // satisfy "statement error" just as one from Execute can.
        try {
            auto st = target.Prepare(sql);
            for (const auto& [n, v] : myBinds)
                st->Bind(n, v);
            if (isQuery) {
                std::vector<std::string> actual;
                while (st->Step()) {
                    std::string row;
                    for (int c = 0; c < st->ColumnCount(); ++c)
                        row += (c ? "\t" : "") + FormatValue(st->Value(c));
                    actual.push_back(row);
                }
                if (actual != expected)
                    fail(at, "query\n" + sqlShown + "\nexpected:\n" + Join(expected) + "actual:\n" +
                                 Join(actual));
            } else {
                std::string want = Trim(head.substr(10));
                st->Execute();
                if (want != "ok") {
                    // Drops the first word to show only the awaited text: "error no rows" shows
                    // "no rows", and a bare "error" shows an empty text.
                    fail(at, "statement\n" + sqlShown + "\nexpected an error containing \"" +
                                 Trim(want.substr(want.find(' ') == std::string::npos ? want.size()
                                                                                      : want.find(' '))) +
                                 "\" but it succeeded");
                } else if (hasExpected) {
                    for (const auto& line : expected) {
                        std::string l = Trim(line);
                        size_t sp = l.find(' ');
                        std::string pname = l.substr(0, sp);
                        // A name with no value after it expects an empty string; a Null parameter
                        // has to be written as NULL.
                        std::string want2 = sp == std::string::npos ? std::string() : Trim(l.substr(sp + 1));
                        std::string got = FormatValue(st->Param(pname));
                        if (got != want2)
                            fail(at, "statement\n" + sqlShown + "\nparameter " + pname + ": expected \"" +
                                         want2 + "\", actual \"" + got + "\"");
                    }
                }
            }
        } catch (const std::exception& e) {
            std::string want = isStatement ? Trim(head.substr(10)) : std::string("ok");
            if (want.rfind("error", 0) == 0) {
                // The text may appear anywhere in the message. A bare "error" leaves it empty, and
                // an empty text is found in any message.
                std::string sub = Trim(want.substr(5));
                if (std::string(e.what()).find(sub) == std::string::npos)
                    fail(at, "statement\n" + sqlShown + "\nexpected an error containing \"" + sub +
                                 "\"\nactual error: " + e.what());
            } else {
                fail(at, std::string(isQuery ? "query" : "statement") + "\n" + sqlShown +
                             "\nfailed: " + e.what());
            }
        }
    }
    // The clock is shared by the whole process, so the script's fixed time must not reach later
    // tests. The linked connections go before their folders, so that no database is open when its
    // file is removed.
    rtl::SetClock({});
    linked.clear();
    for (const auto& f : folders) {
        std::error_code ec;
        std::filesystem::remove_all(f, ec);
    }
    return result;
}

ScriptResult RunSqlScript(db::driver::Connection& conn, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ScriptResult r;
        r.name = path;
        r.failures.push_back({0, "cannot read " + path});
        return r;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // Without a slash, find_last_of gives npos and adding 1 wraps to 0, so the whole path becomes
    // the name.
    std::string name = path.substr(path.find_last_of('/') + 1);
    return RunSqlScriptText(conn, ss.str(), name);
}

} // namespace testsupport
