#include "platform/rtl/IniFiles.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/rtl/Math.h"

namespace rtl {

TCustomIniFile::TCustomIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

TIniFile::TIniFile(std::string fileName) : TCustomIniFile(std::move(fileName)) {}

TMemIniFile::TMemIniFile(std::string fileName) : TCustomIniFile(std::move(fileName)) {
    load();
}

void TCustomIniFile::load() const {
    preamble_.clear();
    sections_.clear();
    std::ifstream in(fileName_, std::ios::binary);
    if (!in)
        return; // a missing file reads as empty
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string content = ss.str();
    if (content.compare(0, 3, "\xEF\xBB\xBF") == 0)
        content.erase(0, 3);
    std::istringstream lines(content);
    std::string raw;
    while (std::getline(lines, raw)) {
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        std::string t = Trim(raw);
        if (!t.empty() && t[0] == '[') {
            size_t close = t.find(']');
            if (close != std::string::npos) {
                sections_.push_back({Trim(t.substr(1, close - 1)), {}});
                continue;
            }
        }
        if (sections_.empty()) {
            preamble_.push_back(raw);
            continue;
        }
        Line line;
        line.raw = raw;
        size_t eq = t.find('=');
        if (!t.empty() && t[0] != ';' && t[0] != '#' && eq != std::string::npos && eq > 0) {
            line.entry = true;
            line.key = Trim(t.substr(0, eq));
            line.value = Trim(t.substr(eq + 1));
            // One pair of surrounding quotes is not part of the value.
            if (line.value.size() >= 2 && ((line.value.front() == '"' && line.value.back() == '"') ||
                                           (line.value.front() == '\'' && line.value.back() == '\'')))
                line.value = line.value.substr(1, line.value.size() - 2);
        }
        sections_.back().lines.push_back(std::move(line));
    }
}

std::string TCustomIniFile::text() const {
    std::string out;
    for (const auto& p : preamble_)
        out += p + "\n";
    for (const auto& s : sections_) {
        out += "[" + s.name + "]\n";
        for (const auto& l : s.lines)
            out += (l.entry && l.raw.empty() ? l.key + "=" + l.value : l.raw) + "\n";
    }
    return out;
}

void TCustomIniFile::UpdateFile() {
    // Written beside the file and renamed over it, so a failed write leaves the old file whole.
    const std::string tmp = fileName_ + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out)
            throw EIniFileException("Unable to write to " + fileName_);
        std::string t = text();
        out.write(t.data(), static_cast<std::streamsize>(t.size()));
        out.close();
        if (!out) {
            std::remove(tmp.c_str());
            throw EIniFileException("Unable to write to " + fileName_);
        }
    }
    if (std::rename(tmp.c_str(), fileName_.c_str()) != 0) {
        std::remove(tmp.c_str());
        throw EIniFileException("Unable to write to " + fileName_);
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
        throw EIniFileException("Invalid section name '" + section + "' for " + fileName_);
    if (key.empty() || hasBreak(key) || key.find('=') != std::string::npos || key[0] == '[' || key[0] == ';')
        throw EIniFileException("Invalid key name '" + ident + "' for " + fileName_);
    if (hasBreak(value))
        throw EIniFileException("A value for " + fileName_ + " cannot span lines");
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

} // namespace rtl
