#pragma once
// INI files: [sections] of key=value lines; sections and keys compare without
// regard to case. Comments and blank lines survive a rewrite.
//
// TIniFile works on the file itself: every read sees the file as it is and
// every write is saved at once. TMemIniFile reads once and writes on UpdateFile.
// A byte-order mark and CRLF line ends are read and written back as found.
// A missing file reads as empty; one that exists but cannot be read raises.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/Classes.h"

namespace rtl {

class TCustomIniFile : public TObject {
public:
    explicit TCustomIniFile(std::string fileName);
    std::string ClassName() const override { return "TCustomIniFile"; }
    const std::string& FileName() const { return fileName_; }

    std::string ReadString(const std::string& section, const std::string& ident,
                           const std::string& def) const;
    // Raises EIniFileException for a name or value that would break the file
    // (line breaks, '=' in a key, ']' in a section name).
    void WriteString(const std::string& section, const std::string& ident, const std::string& value);
    int64_t ReadInteger(const std::string& section, const std::string& ident, int64_t def) const;
    void WriteInteger(const std::string& section, const std::string& ident, int64_t value);
    bool ReadBool(const std::string& section, const std::string& ident,
                  bool def) const; // a number, or True/False
    void WriteBool(const std::string& section, const std::string& ident, bool value); // "1" / "0"
    double ReadFloat(const std::string& section, const std::string& ident, double def) const;
    void WriteFloat(const std::string& section, const std::string& ident, double value);
    TDateTime ReadDateTime(const std::string& section, const std::string& ident, TDateTime def) const;
    void WriteDateTime(const std::string& section, const std::string& ident, TDateTime value);

    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& ident) const;
    void ReadSections(TStrings& strings) const;                                  // section names, file order
    void ReadSection(const std::string& section, TStrings& strings) const;       // its keys
    void ReadSectionValues(const std::string& section, TStrings& strings) const; // its key=value lines
    void EraseSection(const std::string& section);
    void DeleteKey(const std::string& section, const std::string& ident);

    // Writes the contents to the file; raises EIniFileException when it cannot.
    virtual void UpdateFile();

protected:
    // Hooks around each access: TIniFile rereads before and saves after.
    virtual void beforeAccess() const {}
    virtual void afterChange() {}
    void load() const;
    // Replaces the file through a temporary beside it: created exclusively, never through a
    // link, mode 0600 until complete, flushed to disk, then renamed over the file.
    void saveText(bool privateFile);
    // 1-based number of the first line that is neither blank, a comment, a section nor
    // key=value (a key before any section included); 0 when every line reads.
    int firstBadLine() const { return badLine_; }

private:
    struct Line {
        std::string raw; // as read, for lines that are not entries or were not changed
        std::string key;
        std::string value;
        bool entry = false;
    };
    struct Section {
        std::string name;
        std::vector<Line> lines;
    };
    const Section* find(const std::string& section) const;
    Section* find(const std::string& section);
    const Line* findKey(const std::string& section, const std::string& ident) const;
    std::string text() const;

    std::string fileName_;
    mutable std::vector<std::string> preamble_;
    mutable std::vector<Section> sections_;
    mutable bool bom_ = false;
    mutable bool crlf_ = false;
    mutable int badLine_ = 0;
};

class TIniFile : public TCustomIniFile {
public:
    explicit TIniFile(std::string fileName);
    std::string ClassName() const override { return "TIniFile"; }

protected:
    void beforeAccess() const override { load(); }
    void afterChange() override { UpdateFile(); }
};

class TMemIniFile : public TCustomIniFile {
public:
    explicit TMemIniFile(std::string fileName);
    std::string ClassName() const override { return "TMemIniFile"; }
};

// An installation's settings file, which may hold secrets. It must be a regular file (not a
// symbolic link) that only its owner may read, and must read entirely; otherwise the
// constructor raises EIniFileException and the file is left as it is. A missing file reads
// as empty; UpdateFile creates it (and its folder) private to the owner.
class TSettingsFile : public TCustomIniFile {
public:
    explicit TSettingsFile(std::string fileName);
    std::string ClassName() const override { return "TSettingsFile"; }
    void UpdateFile() override;
};

// Where a program keeps its settings file: the file named by the environment variable
// `variable` when set, else `relative` under the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config).
std::string UserSettingsPath(const std::string& variable, const std::string& relative);

} // namespace rtl
