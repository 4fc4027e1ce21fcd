// notas-sql: statement splitting, value format, and the built program end to end.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "hostdb/Demo.h"
#include "hostdb/HostDatabase.h"
#include "hostdb/SqlShell.h"
#include "tests/support/HostDbFixture.h"

extern char** environ;

using rtl::Variant;

namespace {

TEST(SqlShell, SplitsStatementsAndBlocks) {
    struct Case {
        const char* script;
        std::vector<std::string> statements;
    } cases[] = {
        {"select 1 from dual;\nselect 2 from dual;\n", {"select 1 from dual", "select 2 from dual"}},
        {"select ';' x from dual;\n", {"select ';' x from dual"}},
        {"select 1 -- a; comment;\n from dual;", {"select 1 -- a; comment;\n from dual"}},
        {"select 'a;\nb' from dual;\n", {"select 'a;\nb' from dual"}},
        {"insert into t values (1); insert into t values (2);\n",
         {"insert into t values (1); insert into t values (2)"}},
        {"BEGIN\n  x;\n  COMMIT;\nEND;\n/\nselect 1 from dual;\n",
         {"BEGIN\n  x;\n  COMMIT;\nEND;", "select 1 from dual"}},
        {"/* lead */ begin null; end;\n", {"/* lead */ begin null; end;"}},
        {"select 1 from dual\n/\n", {"select 1 from dual"}},
        {"-- only a comment\n\n;\n", {}},
        {"select \"a;\" from dual;\n", {"select \"a;\" from dual"}},
        {"select 1 /* ;\n */ from dual;\n", {"select 1 /* ;\n */ from dual"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hostdb::SplitStatements(c.script), c.statements) << c.script;
}

TEST(SqlShell, FormatsValues) {
    struct Case {
        Variant value;
        const char* text;
    } cases[] = {
        {Variant(), ""},
        {Variant(42), "42"},
        {Variant(-7.0), "-7"},
        {Variant(1.5), "1.5"},
        {Variant(0.1), "0.1"},
        {Variant::DateTime(46006.0), "15/12/2025"},
        {Variant::DateTime(46006.5), "15/12/2025 12:00:00"},
        {Variant::DateTime(46006.0 + (10 * 3600 + 5 * 60 + 9) / 86400.0), "15/12/2025 10:05:09"},
        {Variant("a\tb\nc\\d"), "a\\tb\\nc\\\\d"},
        {Variant("Razão"), "Razão"},
        // Nothing from the database acts on the terminal: C0, DEL and C1 controls escaped.
        {Variant("a\x1b[31mb\x07"), "a\\x1B[31mb\\x07"},
        {Variant("x\x7f\x01"), "x\\x7F\\x01"},
        {Variant("c\xc2\x9b"
                 "2J\xc2\xa0"),
         "c\\u009B2J\xc2\xa0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hostdb::FormatShellValue(c.value), c.text) << c.text;
}

// Runs the built notas-sql with its settings in the test's folder.
class NotasSql : public HostDbFixture {
protected:
    struct Result {
        int code = -1;
        std::string out, err;
    };

    Result Run(const std::vector<std::string>& args, const std::string& input = "") {
        std::string in = Dir() + "/stdin", out = Dir() + "/stdout", err = Dir() + "/stderr";
        std::ofstream(in) << input;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<std::string> argv{NOTAS_SQL_PATH};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> cargv;
        for (std::string& a : argv)
            cargv.push_back(a.data());
        cargv.push_back(nullptr);
        std::string config = "NOTAS_CONFIG=" + Settings();
        std::vector<char*> env{config.data()};
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("NOTAS_CONFIG=", 0) != 0)
                env.push_back(*e);
        env.push_back(nullptr);
        pid_t pid = 0;
        Result r;
        int rc = posix_spawn(&pid, NOTAS_SQL_PATH, &actions, nullptr, cargv.data(), env.data());
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0)
            return r;
        int status = 0;
        waitpid(pid, &status, 0);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = ReadFile(out);
        r.err = ReadFile(err);
        return r;
    }
    std::string Settings() const { return Dir() + "/notas.ini"; }
    static std::string ReadFile(const std::string& path) {
        std::ifstream f(path);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

TEST_F(NotasSql, CreatesADemoDatabaseAndItsSettings) {
    std::string db = Dir() + "/demo.db";
    Result created = Run({"--create", db, "--demo"});
    ASSERT_EQ(created.code, 0) << created.err;

    struct stat st {};
    ASSERT_EQ(::stat(Settings().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::string password = hostdb::ReadRolePassword(Settings());
    EXPECT_TRUE(hostdb::IsValidRolePassword(password));
    EXPECT_EQ(created.out.find(password), std::string::npos);
    EXPECT_EQ(created.err.find(password), std::string::npos);

    Result rows =
        Run({db, "SELECT CODIGO_EMPRESA, UF, NVL2(DURNA.SO_NUMERO(CGC), 1, 0) OK FROM DURNA_FIS.EMPRESA"
                 " WHERE CODIGO_EMPRESA <= 2 ORDER BY 1"});
    EXPECT_EQ(rows.code, 0) << rows.err;
    std::istringstream lines(rows.out);
    std::string header, first, second, extra;
    std::getline(lines, header);
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(header, "CODIGO_EMPRESA\tUF\tOK");
    EXPECT_EQ(first.substr(0, 2), "1\t");
    EXPECT_EQ(second.substr(0, 2), "2\t");
    EXPECT_FALSE(std::getline(lines, extra));

    // The role from the settings file; the user as given.
    Result role = Run({"--user", "outro", db},
                      "SET ROLE DURNA_USER IDENTIFIED BY " + password + ";\nselect user u from dual;\n");
    EXPECT_EQ(role.code, 0) << role.err;
    EXPECT_EQ(role.out, "U\nOUTRO\n");

    Result again = Run({"--create", db});
    EXPECT_EQ(again.code, 1);
    EXPECT_NE(again.err.find("already exists"), std::string::npos) << again.err;
}

TEST_F(NotasSql, PrintsRowsOfStatementsFromStandardInput) {
    AddCompany(1, "Matriz\tCentral");
    Db().Execute("INSERT INTO DURNA.LOG_DURNA (USUARIO, DATA, FORM, ACTION, OBSERVACAO) VALUES ('NOTAS',"
                 " TO_DATE('15/12/2025 10:05:09', 'DD/MM/YYYY HH24:MI:SS'), 'F', 'update', NULL)");
    Db().Execute("INSERT INTO DURNA.LOG_DURNA (USUARIO, DATA, FORM, ACTION, OBSERVACAO) VALUES ('NOTAS',"
                 " TO_DATE('16/12/2025', 'DD/MM/YYYY'), 'G', 'print', 'x')");
    Result r = Run({Path()}, "select razao_social, 1.5 n from DURNA_FIS.EMPRESA;\n"
                             "insert into DURNA.PARAMETERS (NAME, VALUE) values ('1', 10);\n"
                             "BEGIN\n  DELETE DURNA.PARAMETERS WHERE NAME = '2';\n  COMMIT;\nEND;\n/\n"
                             "select DATA, FORM, OBSERVACAO from DURNA.LOG_DURNA order by DATA;\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "RAZAO_SOCIAL\tN\nMatriz\\tCentral\t1.5\n"
                     "\n"
                     "DATA\tFORM\tOBSERVACAO\n15/12/2025 10:05:09\tF\t\n16/12/2025\tG\tx\n");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.PARAMETERS WHERE NAME = '1'").AsInteger(), 1);
}

TEST_F(NotasSql, FailsWithTheDatabasesText) {
    struct Case {
        std::vector<std::string> args;
        std::string input;
        int code;
        const char* err;
    } cases[] = {
        {{Path(), "select * from DURNA.NAO_EXISTE"}, "", 1, "ORA-00942"},
        {{Path()},
         "select 1 x from dual;\nselect * from DURNA.NAO_EXISTE;\nselect 2 y from dual;\n",
         1,
         "ORA-00942"},
        {{Path(), "INSERT INTO DURNA_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (9)"}, "", 1, "ORA-01400"},
        {{Dir() + "/nada.db", "select 1 from dual"}, "", 1, "not found"},
        {{}, "", 2, "usage"},
        {{"--bogus", Path()}, "", 2, "unknown option"},
        {{"--create", Dir() + "/s.db", "--scale", "2"}, "", 2, "--scale goes with --demo"},
    };
    for (const Case& c : cases) {
        Result r = Run(c.args, c.input);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    // The second statement failed: the third did not run, the first printed its rows.
    Result partial =
        Run({Path()}, "select 1 x from dual;\nselect * from DURNA.NAO_EXISTE;\nselect 2 y from dual;\n");
    EXPECT_EQ(partial.out, "X\n1\n");
    EXPECT_FALSE(std::ifstream(Dir() + "/nada.db").good());
}

TEST_F(NotasSql, ChangesWaitForCommitAsInOraclesShell) {
    auto count = [&](int chave) {
        return Value("SELECT COUNT(*) FROM DURNA.PARAMETERS WHERE NAME = :C", {{"C", std::to_string(chave)}})
            .AsInteger();
    };
    auto insert = [](int chave) {
        return "insert into DURNA.PARAMETERS (NAME, VALUE) values ('" + std::to_string(chave) + "', 1);\n";
    };
    // ROLLBACK undoes what is pending, COMMIT keeps it, leaving the shell commits.
    Result r = Run({Path()}, insert(1) + "rollback;\n" + insert(2) + "commit;\n" + insert(3));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(count(1), 0);
    EXPECT_EQ(count(2), 1);
    EXPECT_EQ(count(3), 1);

    // DDL commits what is pending before it, and itself.
    r = Run({Path()}, insert(4) + "create table DURNA.TESTE_DDL (ID NUMBER(5));\nrollback;\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(count(4), 1);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.TESTE_DDL").AsInteger(), 0);

    // A failing statement stops the script: named by number and first line, what was committed
    // said, the rest rolled back.
    r = Run({Path()},
            insert(5) + "commit;\n" + insert(6) + "select *\n  from DURNA.NAO_EXISTE;\n" + insert(7));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("statement 4 of 5 failed: select *\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("ORA-00942"), std::string::npos) << r.err;
    EXPECT_NE(
        r.err.find("Statements 1 to 2 were committed. The changes of statements 3 to 3 were rolled back."),
        std::string::npos)
        << r.err;
    EXPECT_EQ(count(5), 1);
    EXPECT_EQ(count(6), 0);
    EXPECT_EQ(count(7), 0);

    Result help = Run({"--help"});
    EXPECT_NE(help.out.find("Leaving the shell at the end of the input commits"), std::string::npos);
    EXPECT_NE(help.out.find("ROLLBACK undoes"), std::string::npos);
}

TEST_F(NotasSql, OutputAndErrorsCarryNoControlCharacters) {
    AddCompany(1, "Matriz\x1b]0;titulo\x07");
    Result r = Run({Path(), "select razao_social \"R\x1b[2J\" from DURNA_FIS.EMPRESA"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "R\\x1B[2J\nMatriz\\x1B]0;titulo\\x07\n");
    r = Run({Path(), "select * from DURNA.\"X\x1b[2J\""});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
}

TEST_F(NotasSql, TheScaleIsAWholeNumberWithinTheGeneratorsLimit) {
    for (const char* bad : {"1e3", "2x", "0x2", " 2", "+2", "0", "-1", "101", "99999999999999999999"}) {
        Result r = Run({"--create", Dir() + "/s.db", "--demo", "--scale", bad});
        EXPECT_EQ(r.code, 2) << bad;
        EXPECT_NE(r.err.find("from 1 to 100"), std::string::npos) << bad << ": " << r.err;
        EXPECT_FALSE(std::filesystem::exists(Dir() + "/s.db")) << bad;
    }
    EXPECT_THROW(hostdb::DemoSize::Scaled(101), rtl::Exception);
}

} // namespace
