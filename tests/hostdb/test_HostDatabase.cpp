// Opening host databases: schema versions, the settings file and its role password.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "hostdb/HostDatabase.h"
#include "hostdb/SchemaBatch.h"
#include "tests/support/HostDbFixture.h"
#include "tests/support/RawEngine.h"

using rtl::Variant;

namespace {

// Exercises how a host database is opened and what opening depends on. The tests take the
// fixture's Options(), change the path, password source or sizes, and open again beside the
// fixture's own connection. The settings tests write an ini file, let EnsureSettingsFile or
// ReadRolePassword work on it, and compare the file byte by byte afterwards. The schema tests feed
// small scripts to ApplySchema and SchemaBatch, and the largest one builds the shipped schema in
// two ways and compares the catalogs SQLite holds for them.
class HostDatabase : public HostDbFixture {
protected:
    std::string WriteFile(const std::string& name, const std::string& text) {
        return WriteSettings(name, text);
    }
    // The text comes back byte for byte, with carriage returns and a byte order mark if there are
    // any, which the comparisons rely on. A file that cannot be opened reads as an empty string.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(HostDatabase, ReopeningKeepsDataAndSchema) {
    AddCompany(1, "Matriz");
    // The fixture's connection stays open, so this is a second session on the same file under
    // another user name.
    auto again = Connect("OUTRO");
    EXPECT_EQ(Value(*again, "SELECT RAZAO_SOCIAL FROM DURNA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString(),
              "Matriz");
    EXPECT_EQ(Value(*again, "SELECT USER FROM DUAL").AsString(), "OUTRO");
    // Every shipped file is recorded once.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.HOSTDB_SCHEMA").AsInteger(),
              static_cast<int64_t>(hostdb::SchemaFiles().size()));
}

TEST_F(HostDatabase, OpeningAMissingFileWithoutCreateFails) {
    // With create off, a missing path has to be an error; otherwise a mistyped path would quietly
    // become a new, empty database.
    hostdb::HostOptions o = Options();
    o.path = Dir() + "/nada.db";
    o.create = false;
    EXPECT_THROW(hostdb::OpenHostDatabase(o), rtl::Exception);
}

TEST_F(HostDatabase, SchemaFilesMayOnlyGrow) {
    const std::string v1 = "CREATE TABLE DURNA.TESTE_A (ID NUMBER(10) PRIMARY KEY);\n";
    // v2 begins with v1 unchanged, which is what makes it a permitted successor. The text called
    // changed has as many statements as v2 but alters the first, NUMBER(10) to NUMBER(12).
    const std::string v2 = v1 + "CREATE TABLE DURNA.TESTE_B (ID NUMBER(10) PRIMARY KEY);\n";
    const std::string changed = "CREATE TABLE DURNA.TESTE_A (ID NUMBER(12) PRIMARY KEY);\n"
                                "CREATE TABLE DURNA.TESTE_B (ID NUMBER(10) PRIMARY KEY);\n";

    hostdb::ApplySchema(Db(), {{"TESTE.sql", v1}});
    // The row is a witness: it would be lost if a later call made the table anew.
    Db().Execute("INSERT INTO DURNA.TESTE_A (ID) VALUES (1)");
    hostdb::ApplySchema(Db(), {{"TESTE.sql", v1}}); // nothing new: nothing runs
    hostdb::ApplySchema(Db(), {{"TESTE.sql", v2}}); // only the new statement runs
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.TESTE_A").AsInteger(), 1);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.TESTE_B").AsInteger(), 0);

    // By now v2 is the recorded text, so both an edited statement that already ran and a file with
    // fewer statements than recorded must be refused.
    EXPECT_THROW(hostdb::ApplySchema(Db(), {{"TESTE.sql", changed}}), rtl::Exception);
    EXPECT_THROW(hostdb::ApplySchema(Db(), {{"TESTE.sql", v1}}), rtl::Exception); // shrunk
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.TESTE_A").AsInteger(), 1);
}

TEST_F(HostDatabase, AFailingSchemaFileLeavesTheDatabaseAsItWas) {
    // The first statement succeeds and the second fails on the existing name, so there is
    // something to undo.
    const std::string bad = "CREATE TABLE DURNA.TESTE_C (ID NUMBER(10) PRIMARY KEY);\n"
                            "CREATE TABLE DURNA.TESTE_C (ID NUMBER(10) PRIMARY KEY);\n";
    EXPECT_THROW(hostdb::ApplySchema(Db(), {{"RUIM.sql", bad}}), rtl::Exception);
    // A transaction left open here would swallow the caller's next writes, so the failure has to
    // close it as well as undo the table and the record.
    EXPECT_FALSE(Db().InTransaction());
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.HOSTDB_SCHEMA WHERE ARQUIVO = 'RUIM.sql'").AsInteger(), 0);
    EXPECT_THROW(Value("SELECT COUNT(*) FROM DURNA.TESTE_C"), db::driver::EngineError);
}

TEST_F(HostDatabase, ReadRolePasswordFromTheSettingsFile) {
    // A valid password has 29 characters: the 26 letters and three digits here.
    const std::string good = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012";
    struct Case {
        const char* text;
        std::string expected;
    } cases[] = {
        {"[Database]\nRolePassword=ABCDEFGHIJKLMNOPQRSTUVWXYZ012\n", good},
        {"; settings\n[Other]\nRolePassword=XXXX\n[database]\nrolepassword = "
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ012\r\n",
         good},
        {"[Database]\nServer=x\n", ""},
        {"[Database]\nRolePassword=\n", ""},
        {"", ""},
    };
    // Section and key names match in any letter case, and blanks and a carriage return around the
    // value are dropped. A key in another section does not count. No key, an empty value and an
    // empty file all give an empty password, not an error.
    for (const Case& c : cases)
        EXPECT_EQ(hostdb::ReadRolePassword(WriteFile("case.ini", c.text)), c.expected) << c.text;
    EXPECT_EQ(hostdb::ReadRolePassword(Dir() + "/missing.ini"), "");

    // In turn: lower case, 8 characters, 30 characters, and the right length but starting with a
    // digit.
    for (const char* bad : {"abcdefghijklmnopqrstuvwxyz012", "SHORT123", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123",
                            "0BCDEFGHIJKLMNOPQRSTUVWXYZ012"}) {
        std::string path = WriteFile("bad.ini", std::string("[Database]\nRolePassword=") + bad + "\n");
        try {
            hostdb::ReadRolePassword(path);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const rtl::Exception& e) {
            // Messages can end up in logs or on a screen, so the refused value must not appear in
            // them.
            EXPECT_EQ(std::string(e.Message).find(bad), std::string::npos) << e.Message;
        }
    }
}

TEST_F(HostDatabase, EnsureSettingsFileCreatesAPrivatePassword) {
    std::string path = Dir() + "/notas.ini";
    // The file does not exist yet, so this call both creates it and chooses the password.
    std::string password = hostdb::EnsureSettingsFile(path);
    EXPECT_TRUE(hostdb::IsValidRolePassword(password));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // Read and write for the owner and nothing for anybody else, because the password stands in
    // the file as plain text.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(hostdb::ReadRolePassword(path), password);
    EXPECT_EQ(hostdb::EnsureSettingsFile(path), password); // kept

    // An existing file keeps its other settings and gains the key.
    std::string other = WriteFile("outro.ini", "[Geral]\nIdioma=1\n\n[Database]\nServidor=local\n");
    // The section exists without the key, so the key joins it after its last setting and the lines
    // before it stay as they were.
    std::string added = hostdb::EnsureSettingsFile(other);
    EXPECT_EQ(ReadFile(other),
              "[Geral]\nIdioma=1\n\n[Database]\nServidor=local\nRolePassword=" + added + "\n");

    // The host then accepts exactly that password.
    hostdb::HostOptions o = Options();
    // The options' own password is emptied so that the one in the settings file is used. The
    // fixture's password, accepted otherwise, must then fail.
    o.rolePassword.clear();
    o.settingsPath = path;
    o.create = false;
    auto session = hostdb::OpenHostDatabase(o);
    session->Execute("SET ROLE DURNA_USER IDENTIFIED BY " + password);
    EXPECT_THROW(session->Execute(std::string("SET ROLE DURNA_USER IDENTIFIED BY ") + kRolePassword),
                 db::driver::EngineError);
}

TEST_F(HostDatabase, SettingsThatCannotBeReadAreAnErrorAndNeverRewritten) {
    // The text is a std::string because the binary case holds a zero byte, at which a plain C
    // string would end. Its length is given by hand: 11 for the section line, 9 for the key with
    // its equals sign, 3 binary bytes and the line end make 24.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"a line that is no setting", "[Geral]\nIdioma=1\nisto não é ini\n[Database]\nServidor=x\n"},
        {"a key before any section", "Servidor=x\n[Database]\n"},
        {"a section left open", "[Database\nServidor=x\n"},
        {"binary bytes", std::string("[Database]\nServidor=\0\x01\x02\n", 24)},
    };
    // Rewriting a file that was not understood would lose its settings, so both functions must
    // throw and leave the bytes alone. The same name is reused, each case replacing the one
    // before.
    for (const Case& c : cases) {
        const std::string path = WriteFile("ruim.ini", c.text);
        EXPECT_THROW(hostdb::EnsureSettingsFile(path), rtl::Exception) << c.what;
        EXPECT_THROW(hostdb::ReadRolePassword(path), rtl::Exception) << c.what;
        EXPECT_EQ(ReadFile(path), c.text) << c.what;
    }
    // A file its owner may not read (the superuser reads everything).
    if (::geteuid() != 0) {
        // Mode 0 shuts out the owner too. The mode is put back before the file is compared, as
        // ReadFile would otherwise see nothing.
        const std::string path = WriteFile("fechado.ini", "[Geral]\nIdioma=1\n");
        ::chmod(path.c_str(), 0);
        EXPECT_THROW(hostdb::EnsureSettingsFile(path), rtl::Exception);
        ::chmod(path.c_str(), 0600);
        EXPECT_EQ(ReadFile(path), "[Geral]\nIdioma=1\n");
    }
}

TEST_F(HostDatabase, SettingsKeepTheirByteOrderMarkAndLineEnds) {
    const std::string path = WriteFile("bom.ini", "\xEF\xBB\xBF[Database]\r\nServidor=x\r\n");
    // The mark comes right before the first section, so it has to be skipped for [Database] to be
    // recognised. The added line takes the file's own carriage return and line feed.
    const std::string password = hostdb::EnsureSettingsFile(path);
    EXPECT_EQ(ReadFile(path), "\xEF\xBB\xBF[Database]\r\nServidor=x\r\nRolePassword=" + password + "\r\n");
    EXPECT_EQ(hostdb::ReadRolePassword(path), password);
    EXPECT_EQ(hostdb::EnsureSettingsFile(path), password);
}

TEST_F(HostDatabase, SettingsFilesAreKeptFromOthers) {
    namespace fs = std::filesystem;
    // Shared with others, or a link: refused, left as it is.
    const std::string shared = WriteFile("aberto.ini", "[Geral]\nIdioma=1\n");
    ::chmod(shared.c_str(), 0644);
    // Mode 0644 lets others read the file, and that alone is enough for both functions to refuse
    // it.
    EXPECT_THROW(hostdb::EnsureSettingsFile(shared), rtl::Exception);
    EXPECT_THROW(hostdb::ReadRolePassword(shared), rtl::Exception);
    EXPECT_EQ(ReadFile(shared), "[Geral]\nIdioma=1\n");
    const std::string target = WriteFile("alvo.ini", "[Geral]\nIdioma=1\n");
    const std::string link = Dir() + "/link.ini";
    fs::create_symlink(target, link);
    // The target would be acceptable by itself; it is the link that is refused.
    EXPECT_THROW(hostdb::EnsureSettingsFile(link), rtl::Exception);
    EXPECT_EQ(ReadFile(target), "[Geral]\nIdioma=1\n");

    // A temporary planted beside the file is neither followed nor reused.
    const std::string path = Dir() + "/novo.ini";
    const std::string stolen = Dir() + "/roubado";
    // The link points to a file that does not exist. Opening the .tmp name for writing in the
    // ordinary way would follow it and create that file, which is what the check on stolen looks
    // for.
    fs::create_symlink(stolen, path + ".tmp");
    const std::string password = hostdb::EnsureSettingsFile(path);
    EXPECT_FALSE(fs::exists(stolen));
    EXPECT_EQ(hostdb::ReadRolePassword(path), password);
    struct stat st {};
    // lstat looks at the name itself, where stat would follow a link and report its target as a
    // regular file.
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // No temporary of its own left behind.
    std::set<std::string> beside;
    // The prefix ends in a dot, so novo.ini itself is left out and just the names derived from it
    // are gathered.
    for (const auto& e : fs::directory_iterator(Dir()))
        if (e.path().filename().string().rfind("novo.ini.", 0) == 0)
            beside.insert(e.path().filename().string());
    // The planted link is still there, neither used nor removed.
    EXPECT_EQ(beside, std::set<std::string>{"novo.ini.tmp"});
}

TEST(SettingsPath, DefaultsToTheUsersConfigurationFolder) {
    // The optional keeps a variable that was unset apart from one set to an empty string, so that
    // each can be put back as it was.
    struct Saved {
        std::string name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"NOTAS_CONFIG", "XDG_CONFIG_HOME", "HOME"}) {
        const char* v = std::getenv(name);
        // The value is copied at once, since the pointer from getenv may no longer hold after the
        // setenv calls below.
        saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    }
    ::unsetenv("NOTAS_CONFIG");
    ::setenv("XDG_CONFIG_HOME", "/srv/cfg", 1);
    ::setenv("HOME", "/home/ana", 1);
    // The order of precedence is NOTAS_CONFIG, then XDG_CONFIG_HOME, then .config under HOME. HOME
    // is set from the start, so each result also shows that the stronger variable wins over it.
    EXPECT_EQ(hostdb::SettingsPath(), "/srv/cfg/notas/notas.ini");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(hostdb::SettingsPath(), "/home/ana/.config/notas/notas.ini");
    ::setenv("NOTAS_CONFIG", "/opt/demo/notas.ini", 1);
    EXPECT_EQ(hostdb::SettingsPath(), "/opt/demo/notas.ini");
    // The variables belong to the whole process, so they are restored for the tests that run after
    // this one.
    for (const Saved& s : saved)
        if (s.value)
            ::setenv(s.name.c_str(), s.value->c_str(), 1);
        else
            ::unsetenv(s.name.c_str());
}

TEST(RolePassword, NewPasswordsAreValidAndDiffer) {
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i) {
        std::string p = hostdb::NewRolePassword();
        EXPECT_TRUE(hostdb::IsValidRolePassword(p)) << p;
        seen.insert(p);
    }
    // The set drops duplicates, so 64 entries mean that no password came twice.
    EXPECT_EQ(seen.size(), 64u);
}

TEST(RolePassword, ConstantTimeEquals) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"ABC", "ABC", true}, {"ABC", "ABD", false}, {"ABC", "AB", false}, {"", "", true}, {"", "A", false}};
    // A string and its own beginning, such as ABC and AB, must differ, while two empty strings are
    // equal.
    for (const Case& c : cases)
        EXPECT_EQ(hostdb::ConstantTimeEquals(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

} // namespace

namespace {

// The page cache and the memory map follow the settings file, or the options when they name a size.
TEST_F(HostDatabase, PageCacheAndMemoryMapFollowTheSettings) {
    auto pragma = [](db::driver::Connection& c, const char* name) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(RawEngine(c), (std::string("PRAGMA ") + name).c_str(), -1, &st, nullptr);
        long long v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
        sqlite3_finalize(st);
        return v;
    };
    // An option of -1 leaves the size to the settings file. cacheKiB is negative because SQLite
    // reads a negative cache_size as KiB and a positive one as a number of pages.
    struct Case {
        std::string settings;
        int cacheOption, mapOption;
        long long cacheKiB, mapBytes;
    };
    // CacheMB=8 gives -8192, and MapMB=0 turns the map off. A value that is no number falls back
    // to the default. In the last case the options win over the file: 4 gives -4096, and 16 gives
    // 16 << 20 = 16777216 bytes.
    for (const Case& c :
         std::vector<Case>{{"", -1, -1, -1024LL * hostdb::kDefaultCacheMB,
                            static_cast<long long>(hostdb::kDefaultMapMB) << 20},
                           {"[Database]\nCacheMB=8\nMapMB=0\n", -1, -1, -8192, 0},
                           {"[Database]\nCacheMB=muito\n", -1, -1, -1024LL * hostdb::kDefaultCacheMB,
                            static_cast<long long>(hostdb::kDefaultMapMB) << 20},
                           {"[Database]\nCacheMB=8\n", 4, 16, -4096, 16LL << 20}}) {
        SCOPED_TRACE(c.settings);
        hostdb::HostOptions o = Options();
        o.settingsPath = WriteFile("cache.ini", c.settings);
        o.create = false;
        o.cacheMegabytes = c.cacheOption;
        o.mapMegabytes = c.mapOption;
        auto conn = hostdb::OpenHostDatabase(o);
        EXPECT_EQ(pragma(*conn, "cache_size"), c.cacheKiB);
        EXPECT_EQ(pragma(*conn, "mmap_size"), c.mapBytes);
    }
}

} // namespace

namespace {

// What a database's schema is, as the engine keeps it: every table's columns (order, type, null, default,
// key), every index's columns, the views' and triggers' text and the rows of the driver's own catalog.
std::vector<std::string> Catalogo(db::driver::Connection& conn) {
    sqlite3* db = RawEngine(conn);
    std::vector<std::string> out;
    // Runs a query and returns its rows as text. The values are copied because SQLite's pointers
    // last only until the next step, and a null becomes <null> so that it differs from an empty
    // string.
    auto linhas = [&](const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sql;
        std::vector<std::vector<std::string>> rows;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<std::string> r;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const unsigned char* v = sqlite3_column_text(st, c);
                r.push_back(v ? reinterpret_cast<const char*>(v) : "<null>");
            }
            rows.push_back(r);
        }
        sqlite3_finalize(st);
        return rows;
    };
    // Sorting by type and name makes the order of creation irrelevant. A table's SQL text is not
    // compared, since a folded CREATE TABLE reads differently from one altered later even when the
    // columns agree.
    for (const auto& o : linhas("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name")) {
        const std::string& tipo = o[0];
        const std::string& nome = o[1];
        // The version table is the host's own, not the schema's.
        if (o[2].find("HOSTDB_SCHEMA") != std::string::npos)
            continue;
        if (tipo == "table") {
            out.push_back("table " + nome);
            for (const auto& c : linhas("PRAGMA table_xinfo(\"" + nome + "\")"))
                out.push_back("  " + c[1] + " " + c[2] + " notnull=" + c[3] + " default=" + c[4] +
                              " pk=" + c[5]);
            std::vector<std::string> catalogo;
            // The condition is a constant for the whole query: it holds when the table's own name
            // begins with ORA$, so ordinary tables yield no rows and just the driver's catalog is
            // read.
            for (const auto& r : linhas("SELECT * FROM \"" + nome + "\" WHERE '" + nome + "' LIKE 'ORA$%'")) {
                std::string row = "  row";
                for (const auto& v : r)
                    row += " " + v;
                if (row.find("HOSTDB_SCHEMA") == std::string::npos)
                    catalogo.push_back(row);
            }
            // Catalog rows come in the order they were inserted, which may differ between two ways
            // of building the same schema.
            std::sort(catalogo.begin(), catalogo.end());
            out.insert(out.end(), catalogo.begin(), catalogo.end());
        } else if (tipo == "index") {
            out.push_back("index " + nome + " on " + o[2]);
            for (const auto& c : linhas("PRAGMA index_info(\"" + nome + "\")"))
                out.push_back("  " + c[2]);
        } else {
            out.push_back(tipo + " " + nome + " on " + o[2] + ": " + o[3]);
        }
    }
    return out;
}

} // namespace

// A new database takes the schema as one script, the columns added later folded into their tables; it
// comes out as the files statement by statement leave it, columns in the same order (an ALTER TABLE adds
// its list last first).
TEST_F(HostDatabase, TheSchemaInOneScriptIsTheSchemaStatementByStatement) {
    db::driver::OpenOptions o;
    // Both files are opened through the driver rather than OpenHostDatabase, so that the schema is
    // applied by the calls below.
    auto lote = db::driver::Open(Dir() + "/lote.db", o);
    auto passo = db::driver::Open(Dir() + "/passo.db", o);
    hostdb::ApplySchema(*lote, hostdb::SchemaFiles());
    passo->StartTransaction();
    for (const hostdb::SchemaFile& f : hostdb::SchemaFiles())
        passo->ExecuteScript(std::string(f.text));
    passo->Commit();
    std::vector<std::string> a = Catalogo(*lote), b = Catalogo(*passo);
    // Two empty lists would compare as equal, so a catalog of real size is required first.
    ASSERT_GT(b.size(), 1000u);
    EXPECT_EQ(a.size(), b.size());
    // One missing column shifts all the lines after it, so the loop stops at the first difference.
    // Lines beyond the shorter list are caught by the size check above.
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) {
            ADD_FAILURE() << "first difference at line " << i << ":\n" << a[i] << "\n" << b[i];
            break;
        }
}

TEST_F(HostDatabase, TheOneScriptFoldsOnlyColumnsNothingHasUsedYet) {
    // The semicolon inside 'x;y' must not end the statement, and the leading comment line does not
    // reach the result.
    const std::string texto =
        "-- a table and what it gains\n"
        "CREATE TABLE DURNA.TESTE_A (ID NUMBER(10), CONSTRAINT PK_TESTE_A PRIMARY KEY (ID));\n"
        "ALTER TABLE DURNA.TESTE_A ADD (NOME VARCHAR2(10) DEFAULT 'x;y', QTD NUMBER(5));\n"
        "CREATE INDEX DURNA.IX_TESTE_A ON DURNA.TESTE_A (NOME);\n"
        "ALTER TABLE DURNA.TESTE_A ADD OBS VARCHAR2(20);\n"
        "CREATE VIEW DURNA.V_TESTE_A AS SELECT * FROM DURNA.TESTE_A;\n"
        "ALTER TABLE DURNA.TESTE_A ADD (DEPOIS NUMBER(1));\n"
        "ALTER TABLE DURNA.TESTE_A RENAME COLUMN OBS TO NOTA;\n"
        "ALTER TABLE DURNA.TESTE_A ADD (FIM NUMBER(1));\n"
        "ALTER TABLE DURNA.TESTE_A ADD CONSTRAINT UK_TESTE_A UNIQUE (QTD);\n";
    const std::optional<std::string> lote = hostdb::SchemaBatch({{"TESTE.sql", texto}});
    ASSERT_TRUE(lote);
    // NOME and QTD were added in one list and so come out reversed, QTD first. OBS and DEPOIS
    // still fold in, past the index and the view. After the RENAME the additions stay as
    // statements, so FIM remains an ALTER, as does the constraint.
    EXPECT_EQ(*lote, "CREATE TABLE DURNA.TESTE_A (ID NUMBER(10), CONSTRAINT PK_TESTE_A PRIMARY KEY (ID),\n"
                     "    QTD NUMBER(5),\n"
                     "    NOME VARCHAR2(10) DEFAULT 'x;y',\n"
                     "    OBS VARCHAR2(20),\n"
                     "    DEPOIS NUMBER(1));\n"
                     "CREATE INDEX DURNA.IX_TESTE_A ON DURNA.TESTE_A (NOME);\n"
                     "CREATE VIEW DURNA.V_TESTE_A AS SELECT * FROM DURNA.TESTE_A;\n"
                     "ALTER TABLE DURNA.TESTE_A RENAME COLUMN OBS TO NOTA;\n"
                     "ALTER TABLE DURNA.TESTE_A ADD (FIM NUMBER(1));\n"
                     "ALTER TABLE DURNA.TESTE_A ADD CONSTRAINT UK_TESTE_A UNIQUE (QTD);\n");
    // A block cannot travel in the script: the files then go one by one.
    EXPECT_FALSE(hostdb::SchemaBatch({{"BLOCO.sql", "BEGIN NULL; END;\n/\n"}}));
}
