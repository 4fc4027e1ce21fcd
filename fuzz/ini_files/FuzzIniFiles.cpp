// Arbitrary bytes as an INI file: read as a plain INI file and as a settings file, every section
// and value read, one value written and the file written again and read back with the same
// contents. Errors are the expected answer to what does not parse.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/rtl/IniFiles.h"

namespace {

// The run's own folder, in memory where there is such a folder (every write is flushed to disk),
// removed at the end of the run.
struct Folder {
    std::string path;
    Folder() {
        std::string pattern =
            ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/fuzz-ini-XXXXXX" : "/tmp/fuzz-ini-XXXXXX";
        if (::mkdtemp(pattern.data()))
            path = pattern;
    }
    ~Folder() {
        std::error_code ec;
        if (!path.empty())
            std::filesystem::remove_all(path, ec);
    }
};

const std::string& FolderPath() {
    static const Folder folder;
    return folder.path;
}

void ReadAll(const rtl::TCustomIniFile& ini) {
    rtl::TStringList sections, values;
    ini.ReadSections(sections);
    for (int i = 0; i < sections.Count(); ++i) {
        ini.ReadSectionValues(sections[i], values);
        (void)ini.ReadInteger(sections[i], "Idioma", 0);
        (void)ini.ReadBool(sections[i], "Ativo", false);
        (void)ini.ReadFloat(sections[i], "Fator", 0);
        (void)ini.ReadDateTime(sections[i], "Data", 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192)
        return 0;
    if (FolderPath().empty())
        return 0;
    const std::string path = FolderPath() + "/notas.ini";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ::chmod(path.c_str(), 0600);
    try {
        rtl::TMemIniFile ini(path);
        ReadAll(ini);
        ini.WriteString("Database", "RolePassword", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012");
        ini.UpdateFile();
        rtl::TMemIniFile again(path);
        if (again.ReadString("Database", "RolePassword", "") != "ABCDEFGHIJKLMNOPQRSTUVWXYZ012")
            std::abort(); // a value written must read back
    } catch (const rtl::Exception&) {
    }
    try {
        rtl::TSettingsFile settings(path);
        ReadAll(settings);
    } catch (const rtl::Exception&) {
    }
    return 0;
}
