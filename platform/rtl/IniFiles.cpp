#include "platform/rtl/IniFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/rtl/Math.h"
#include "platform/rtl/RtlConsts.h"

namespace rtl {

TCustomIniFile::TCustomIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

TIniFile::TIniFile(std::string fileName) : TCustomIniFile(std::move(fileName)) {}

TMemIniFile::TMemIniFile(std::string fileName) : TCustomIniFile(std::move(fileName)) {
    load();
}

void TCustomIniFile::load() const {
    preamble_.clear();
    sections_.clear();
    bom_ = crlf_ = false;
    badLine_ = 0;
    std::ifstream in(fileName_, std::ios::binary);
    if (!in) {
        const int err = errno;
        struct stat st {};
        if (::stat(fileName_.c_str(), &st) != 0 && errno == ENOENT)
            return; // a missing file reads as empty
        throw EIniFileException(
            consts::Fmt(consts::SIniFileReadErrorBecause, fileName_, std::strerror(err ? err : EIO)));
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad())
        throw EIniFileException(consts::Fmt(consts::SIniFileReadError, fileName_));
    std::string content = ss.str();
    if (content.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        content.erase(0, 3);
        bom_ = true;
    }
    const size_t firstBreak = content.find('\n');
    crlf_ = firstBreak != std::string::npos && firstBreak > 0 && content[firstBreak - 1] == '\r';
    std::istringstream lines(content);
    std::string raw;
    int number = 0;
    auto bad = [&] {
        if (!badLine_)
            badLine_ = number;
    };
    while (std::getline(lines, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        if (raw.find('\0') != std::string::npos)
            bad();
        std::string t = Trim(raw);
        const bool note = t.empty() || t[0] == ';' || t[0] == '#';
        if (!t.empty() && t[0] == '[') {
            size_t close = t.find(']');
            if (close != std::string::npos) {
                if (!Trim(t.substr(close + 1)).empty())
                    bad();
                sections_.push_back({Trim(t.substr(1, close - 1)), {}});
                continue;
            }
            bad();
        }
        if (sections_.empty()) {
            if (!note)
                bad();
            preamble_.push_back(raw);
            continue;
        }
        Line line;
        line.raw = raw;
        size_t eq = t.find('=');
        if (!note && eq != std::string::npos && eq > 0) {
            line.entry = true;
            line.key = Trim(t.substr(0, eq));
            line.value = Trim(t.substr(eq + 1));
            // One pair of surrounding quotes is not part of the value.
            if (line.value.size() >= 2 && ((line.value.front() == '"' && line.value.back() == '"') ||
                                           (line.value.front() == '\'' && line.value.back() == '\'')))
                line.value = line.value.substr(1, line.value.size() - 2);
        } else if (!note) {
            bad();
        }
        sections_.back().lines.push_back(std::move(line));
    }
}

std::string TCustomIniFile::text() const {
    const char* eol = crlf_ ? "\r\n" : "\n";
    std::string out = bom_ ? "\xEF\xBB\xBF" : "";
    for (const auto& p : preamble_)
        out += p + eol;
    for (const auto& s : sections_) {
        out += "[" + s.name + "]" + eol;
        for (const auto& l : s.lines)
            out += (l.entry && l.raw.empty() ? l.key + "=" + l.value : l.raw) + eol;
    }
    return out;
}

void TCustomIniFile::UpdateFile() {
    saveText(false);
}

void TCustomIniFile::saveText(bool privateFile) {
    auto fail = [this](int err) {
        throw EIniFileException(
            consts::Fmt(consts::SIniFileWriteErrorBecause, fileName_, std::strerror(err)));
    };
    struct stat st {};
    const bool exists = ::stat(fileName_.c_str(), &st) == 0;
    mode_t mode = 0600;
    if (!privateFile) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = exists ? (st.st_mode & 07777) : (0666 & ~mask);
    }
    // A fresh name each time: a stale or planted temporary is never reused or followed.
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        unsigned char r[6];
        if (::getentropy(r, sizeof r) != 0)
            fail(errno);
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%02x%02x%02x%02x%02x%02x", r[0], r[1], r[2], r[3], r[4], r[5]);
        tmp = fileName_ + suffix + ".tmp";
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && (errno != EEXIST || attempt > 8))
            fail(errno);
    }
    const std::string t = text();
    size_t done = 0;
    int err = 0;
    while (!err && done < t.size()) {
        ssize_t n = ::write(fd, t.data() + done, t.size() - done);
        if (n < 0 && errno != EINTR)
            err = errno;
        else if (n > 0)
            done += static_cast<size_t>(n);
    }
    if (!err && mode != 0600 && ::fchmod(fd, mode) != 0)
        err = errno;
    if (!err && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && !err)
        err = errno;
    if (!err && ::rename(tmp.c_str(), fileName_.c_str()) != 0)
        err = errno;
    if (err) {
        ::unlink(tmp.c_str());
        fail(err);
    }
    // The rename itself reaches the disk with its folder.
    const std::string folder = std::filesystem::path(fileName_).parent_path().string();
    if (int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

const TCustomIniFile::Section* TCustomIniFile::find(const std::string& section) const {
    for (const auto& s : sections_)
        if (AnsiSameText(s.name, section))
            return &s;
    return nullptr;
}

TCustomIniFile::Section* TCustomIniFile::find(const std::string& section) {
    return const_cast<Section*>(static_cast<const TCustomIniFile*>(this)->find(section));
}

const TCustomIniFile::Line* TCustomIniFile::findKey(const std::string& section,
                                                    const std::string& ident) const {
    const Section* s = find(section);
    if (!s)
        return nullptr;
    for (const auto& l : s->lines)
        if (l.entry && AnsiSameText(l.key, ident))
            return &l;
    return nullptr;
}

std::string TCustomIniFile::ReadString(const std::string& section, const std::string& ident,
                                       const std::string& def) const {
    beforeAccess();
    const Line* l = findKey(section, ident);
    return l ? l->value : def;
}

void TCustomIniFile::WriteString(const std::string& section, const std::string& ident,
                                 const std::string& value) {
    auto hasBreak = [](const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; };
    std::string sec = Trim(section), key = Trim(ident);
    if (sec.empty() || hasBreak(sec) || sec.find(']') != std::string::npos)
        throw EIniFileException(consts::Fmt(consts::SInvalidSectionName, section, fileName_));
    if (key.empty() || hasBreak(key) || key.find('=') != std::string::npos || key[0] == '[' || key[0] == ';')
        throw EIniFileException(consts::Fmt(consts::SInvalidKeyName, ident, fileName_));
    if (hasBreak(value))
        throw EIniFileException(consts::Fmt(consts::SMultilineValue, fileName_));
    beforeAccess();
    Section* s = find(sec);
    if (!s) {
        sections_.push_back({sec, {}});
        s = &sections_.back();
    }
    Line* target = nullptr;
    for (auto& l : s->lines)
        if (l.entry && AnsiSameText(l.key, key)) {
            target = &l;
            break;
        }
    // A value with surrounding blanks or quotes is quoted so it reads back the same.
    std::string stored = value;
    if (!value.empty() && (Trim(value) != value || value.front() == '"' || value.front() == '\''))
        stored = "\"" + value + "\"";
    if (target) {
        target->value = value;
        target->raw = target->key + "=" + stored;
    } else {
        Line l;
        l.entry = true;
        l.key = key;
        l.value = value;
        l.raw = key + "=" + stored;
        // After the last entry, before the blank lines that close the section.
        size_t at = s->lines.size();
        while (at > 0 && Trim(s->lines[at - 1].raw).empty() && !s->lines[at - 1].entry)
            --at;
        s->lines.insert(s->lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(l));
    }
    afterChange();
}

int64_t TCustomIniFile::ReadInteger(const std::string& section, const std::string& ident, int64_t def) const {
    return StrToIntDef(ReadString(section, ident, ""), def);
}

void TCustomIniFile::WriteInteger(const std::string& section, const std::string& ident, int64_t value) {
    WriteString(section, ident, IntToStr(value));
}

bool TCustomIniFile::ReadBool(const std::string& section, const std::string& ident, bool def) const {
    bool b = def;
    return TryStrToBool(ReadString(section, ident, ""), b) ? b : def;
}

void TCustomIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
    WriteString(section, ident, value ? "1" : "0");
}

double TCustomIniFile::ReadFloat(const std::string& section, const std::string& ident, double def) const {
    return StrToFloatDef(ReadString(section, ident, ""), def);
}

void TCustomIniFile::WriteFloat(const std::string& section, const std::string& ident, double value) {
    WriteString(section, ident, FloatToStr(value));
}

TDateTime TCustomIniFile::ReadDateTime(const std::string& section, const std::string& ident,
                                       TDateTime def) const {
    TDateTime d = def;
    return TryStrToDateTime(ReadString(section, ident, ""), d) ? d : def;
}

void TCustomIniFile::WriteDateTime(const std::string& section, const std::string& ident, TDateTime value) {
    WriteString(section, ident, DateTimeToStr(value));
}

bool TCustomIniFile::SectionExists(const std::string& section) const {
    beforeAccess();
    return find(section) != nullptr;
}

bool TCustomIniFile::ValueExists(const std::string& section, const std::string& ident) const {
    beforeAccess();
    return findKey(section, ident) != nullptr;
}

void TCustomIniFile::ReadSections(TStrings& strings) const {
    beforeAccess();
    strings.BeginUpdate();
    strings.Clear();
    for (const auto& s : sections_)
        if (strings.IndexOf(s.name) < 0)
            strings.Add(s.name);
    strings.EndUpdate();
}

void TCustomIniFile::ReadSection(const std::string& section, TStrings& strings) const {
    beforeAccess();
    strings.BeginUpdate();
    strings.Clear();
    if (const Section* s = find(section))
        for (const auto& l : s->lines)
            if (l.entry)
                strings.Add(l.key);
    strings.EndUpdate();
}

void TCustomIniFile::ReadSectionValues(const std::string& section, TStrings& strings) const {
    beforeAccess();
    strings.BeginUpdate();
    strings.Clear();
    if (const Section* s = find(section))
        for (const auto& l : s->lines)
            if (l.entry)
                strings.Add(l.key + "=" + l.value);
    strings.EndUpdate();
}

void TCustomIniFile::EraseSection(const std::string& section) {
    beforeAccess();
    bool changed = false;
    for (auto it = sections_.begin(); it != sections_.end();) {
        if (AnsiSameText(it->name, section)) {
            it = sections_.erase(it);
            changed = true;
        } else {
            ++it;
        }
    }
    if (changed)
        afterChange();
}

void TCustomIniFile::DeleteKey(const std::string& section, const std::string& ident) {
    beforeAccess();
    Section* s = find(section);
    if (!s)
        return;
    for (auto it = s->lines.begin(); it != s->lines.end(); ++it) {
        if (it->entry && AnsiSameText(it->key, ident)) {
            s->lines.erase(it);
            afterChange();
            return;
        }
    }
}

TSettingsFile::TSettingsFile(std::string fileName) : TCustomIniFile(std::move(fileName)) {
    struct stat st {};
    if (::lstat(FileName().c_str(), &st) != 0) {
        if (errno != ENOENT)
            throw EIniFileException(
                consts::Fmt(consts::SIniFileReadErrorBecause, FileName(), std::strerror(errno)));
        return;
    }
    if (S_ISLNK(st.st_mode))
        throw EIniFileException(consts::Fmt(consts::SSettingsFileIsLink, FileName()));
    if (!S_ISREG(st.st_mode))
        throw EIniFileException(consts::Fmt(consts::SSettingsFileNotRegular, FileName()));
    if (st.st_mode & 077) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%03o", static_cast<unsigned>(st.st_mode & 0777));
        throw EIniFileException(consts::Fmt(consts::SSettingsFileOpen, FileName(), mode));
    }
    load();
    if (firstBadLine())
        throw EIniFileException(
            consts::Fmt(consts::SSettingsFileBadLine, FileName(), std::to_string(firstBadLine())));
}

void TSettingsFile::UpdateFile() {
    const std::filesystem::path folder = std::filesystem::path(FileName()).parent_path();
    if (!folder.empty() && !std::filesystem::exists(folder)) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec)
            throw EIniFileException(consts::Fmt(consts::SIniFileWriteErrorBecause, FileName(), ec.message()));
        ::chmod(folder.c_str(), 0700);
    }
    saveText(true);
}

std::string UserSettingsPath(const std::string& variable, const std::string& relative) {
    if (const char* env = std::getenv(variable.c_str()); env && *env)
        return env;
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.config";
    else
        base = ".config";
    return base + "/" + relative;
}

} // namespace rtl
