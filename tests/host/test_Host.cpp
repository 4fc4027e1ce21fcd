// notas-host end to end: the built binary opens a database, leaves the session rows, loads the module,
// shows what the module shows, and unloads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <linux/fs.h>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "host/Options.h"
#include "hostdb/Demo.h"
#include "hostdb/DemoNotaDetalhe.h"
#include "hostdb/DemoNotas.h"
#include "hostdb/HostDatabase.h"
#include "notes/NotasEntradaSQL.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "tests/host/HostRun.h"
#include "tests/support/HostDbFixture.h"
#include "tests/support/RawEngine.h"
#include "tests/support/StandInProgram.h"

namespace {

TEST_F(HostRun, ModalAndModelessRunsLoadAndUnloadTheModule) {
    AddCompany(1, "Empresa Um");
    for (const char* mode : {"--modal", "--modeless"}) {
        Result r = RunHost(Env(), "--database '" + Path() + "' --dump --language 3 --company 1 " + mode);
        EXPECT_EQ(r.code, 0) << r.out;
        EXPECT_NE(r.out.find("TF_NotasEntrada F_NotasEntrada Caption=\"Notas Entrada\""), std::string::npos)
            << r.out;
        EXPECT_EQ(r.out.find("TF_Erro F_Erro"), std::string::npos) << r.out;
        EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA.DURNA_SESSION").AsInteger(0), 0)
            << "the module read and deleted the session rows";
    }
}

TEST_F(HostRun, DemoDatabaseIsCreatedOnFirstUse) {
    Result r = RunHost(Env(), "--dump");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(std::filesystem::exists(Dir() + "/data/notas/demo.db"));
    EXPECT_EQ(r.out.find(kRolePassword), std::string::npos);
    EXPECT_EQ(std::filesystem::status(Dir() + "/data/notas/demo.db").permissions() &
                  std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Links planted in the shared temporary folder under the names a walk's files once had (the host's pid in
// them) are never written through: the walk, its failure and the dump live in a private folder, gone
// when the host ends.
TEST_F(HostRun, AWalkWritesNothingThroughLinksPlantedInTheTemporaryFolder) {
    const std::string tmp = Dir() + "/tmp";
    std::filesystem::create_directories(tmp);
    const std::string target = Dir() + "/alvo";
    Result r = RunHost("TMPDIR='" + tmp + "' " + Env() +
                           " sh -c 'for s in walk fail txt; do ln -s \"$0\" \"$TMPDIR/notas-host-$$.$s\"; "
                           "done; exec \"$@\"' '" +
                           target + "'",
                       "--database '" + Path() + "' --click b_naoexiste --dump");
    EXPECT_NE(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("b_naoexiste"), std::string::npos) << r.out;
    EXPECT_FALSE(std::filesystem::exists(target)) << "written through a planted link";
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(tmp))
        if (!e.is_symlink())
            left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{}) << "the private folder stayed";
}

TEST_F(HostRun, ScreenshotAfterClickingTheSearchShowsTheNotes) {
#ifndef NOTAS_HAVE_QT
    GTEST_SKIP() << "screenshots need the Qt back end";
#endif
    const std::string db = Dir() + "/demo.db";
    const std::string png = Dir() + "/main.png";
    // --dump beside --screenshot also writes the captured window, grid rows included.
    Result r =
        RunHost(Env(), "--database '" + db + "' --demo --screenshot '" + png + "' --click b_executa --dump");
    ASSERT_EQ(r.code, 0) << r.out;
    std::ifstream in(png, std::ios::binary);
    std::string signature(8, '\0');
    in.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
    EXPECT_NE(r.out.find("| [ ] |"), std::string::npos) << r.out;

    // Beside a picture the dump still prints every window and message of the walk: the first note of the
    // search, opened and closed unchanged, asks nothing on its way out.
    const std::string nota = Dir() + "/nota.png";
    r = RunHost(Env(), "--database '" + db + "' --screenshot '" + nota +
                           "' --click b_executa --click B_Altera"
                           " --dump");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(std::filesystem::exists(nota));
    EXPECT_NE(r.out.find("TF_NotasEntradaDetalhe F_NotasEntradaDetalhe"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("TF_NotasEntrada F_NotasEntrada"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Dados alterados"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Divergencia entre Chave de Acesso"), std::string::npos) << r.out;

    // A control the window does not have fails the run and leaves no picture.
    const std::string bad = Dir() + "/bad.png";
    r = RunHost(Env(), "--database '" + db + "' --screenshot '" + bad + "' --click b_naoexiste");
    EXPECT_NE(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("b_naoexiste"), std::string::npos) << r.out;
    EXPECT_FALSE(std::filesystem::exists(bad));
}

// A tester's walk without code: the period set with --set, the search and "Selecionar Todos" clicked,
// on a result larger than the grid's buffer. The footer counts and sums every row of the result (as the
// same statement says through the driver), money shows as money, and every row is ticked down to the last.
TEST_F(HostRun, AWalkSearchesAPeriodAndSelectsTheWholeResult) {
    const std::string db = Dir() + "/walk.db";
    {
        hostdb::HostOptions o = Options();
        o.path = db;
        auto conn = hostdb::CreateDemoDatabase(o);
        hostdb::AddDemoNotas(*conn, 150, 7);
    }
    Result r =
        RunHost(Env(), "--database '" + db +
                           "' --set AdrockDateTimeEdit1=01/01/2020 --set AdrockDateTimeEdit2=31/12/2030"
                           " --set 'Combo_Empresa=<Todas>' --click b_executa --click btnSelecionarTodos"
                           " --dump");
    ASSERT_EQ(r.code, 0) << r.out;
    hostdb::HostOptions o = Options();
    o.path = db;
    o.create = false;
    auto conn = hostdb::OpenHostDatabase(o);
    conn->Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(1); END;");
    auto q =
        conn->Prepare("SELECT COUNT(*), SUM(VALOR_TOTAL) FROM (" + NotasEntradaSQL::PesquisaGrid() + ")");
    for (const std::string& n : q->ParamNames())
        q->Bind(n, n == "CODIGO_EMPRESA" ? rtl::Variant(0)
                   : n == "DATA_INICIAL" ? rtl::Variant::DateTime(rtl::EncodeDate(2020, 1, 1))
                   : n == "DATA_FINAL"   ? rtl::Variant::DateTime(rtl::EncodeDate(2030, 12, 31))
                   : n == "CHAVE"        ? rtl::Variant(0)
                                         : rtl::Variant("S"));
    ASSERT_TRUE(q->Step());
    const int64_t count = q->Value(0).AsInteger();
    ASSERT_GT(count, 100) << "the result passes the grid's buffer";
    const std::string footer = "footer: " + std::to_string(count) + "; " +
                               rtl::FormatFloat("###,###,##0.00", q->Value(1).AsFloat()) + ";";
    // The window as the walk left it: written once more after its steps, at the end of the result.
    const size_t last = r.out.rfind("TF_NotasEntrada F_NotasEntrada");
    ASSERT_NE(last, std::string::npos) << r.out;
    const std::string after = r.out.substr(last);
    EXPECT_NE(after.find(footer), std::string::npos) << footer << "\n" << after;
    EXPECT_NE(after.find("rows " + std::to_string(count - 99) + "-" + std::to_string(count) + " of " +
                         std::to_string(count)),
              std::string::npos)
        << after;
    EXPECT_EQ(after.find("| [ ] |"), std::string::npos) << after;
    EXPECT_NE(after.find("| [x] |"), std::string::npos) << after;
    // "Valor Total" in two decimals with thousands separators, in every row shown.
    const std::regex money(R"(\| \d{1,3}(\.\d{3})*,\d{2} \| \d+ \|)");
    EXPECT_EQ(std::distance(std::sregex_iterator(after.begin(), after.end(), money), std::sregex_iterator()),
              100)
        << after;
}

// A message takes the walk's answer; an answer the message has no button for, and a name the window does
// not have, fail the run and say why (the unknown name with the names there are).
TEST_F(HostRun, AWalkAnswersMessagesAndRefusesWhatIsNotThere) {
    Result r = RunHost(Env(), "--database '" + Path() + "' --click btnHistorico --answer ok --dump");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("[mtInformation] Este documento não possui histórico"), std::string::npos) << r.out;

    r = RunHost(Env(), "--database '" + Path() + "' --click btnHistorico --answer yes --dump");
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("has no button for the answer given"), std::string::npos) << r.out;

    r = RunHost(Env(), "--database '" + Path() + "' --click b_naoexiste --dump");
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("has no control \"b_naoexiste\"; the nearest names: "), std::string::npos) << r.out;
    // A name mistyped is answered with the few nearest to it and how to see them all, not every name.
    r = RunHost(Env(), "--database '" + Path() + "' --click btnSelecionarTodo --dump");
    EXPECT_EQ(r.code, 1) << r.out;
    const size_t falha =
        r.out.find("has no control \"btnSelecionarTodo\"; the nearest names: btnSelecionarTodos");
    ASSERT_NE(falha, std::string::npos) << r.out;
    const std::string linha = r.out.substr(falha, r.out.find('\n', falha) - falha);
    EXPECT_NE(linha.find("--dump"), std::string::npos) << linha;
    EXPECT_EQ(linha.find("AdrockDateTimeEdit1"), std::string::npos) << linha;
    EXPECT_LE(std::count(linha.begin(), linha.end(), ','), 4) << linha;

    // A dialog a click opened takes the next steps; its cancel button brings the walk back to the window.
    r = RunHost(Env(),
                "--database '" + Path() + "' --click B_Filtro --click B_Cancela --click naoexiste --dump");
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("TF_FiltroGlobal"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("F_NotasEntrada has no control \"naoexiste\""), std::string::npos) << r.out;

    r = RunHost(Env(), "--database '" + Path() + "' --set AdrockDateTimeEdit1=ontem --dump");
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("is not a date"), std::string::npos) << r.out;
}

// --form list prints the window classes one a line and ends well, whether there is a display or not and with
// or without --dump.
TEST_F(HostRun, TheFormListPrintsTheClassesOneALine) {
    const std::string db = Dir() + "/lista.db";
    for (const char* extra : {"", " --dump"}) {
        Result r = RunHost("env -u DISPLAY -u WAYLAND_DISPLAY " + Env(),
                           "--database '" + db + "' --demo --form list" + extra);
        ASSERT_EQ(r.code, 0) << extra << "\n" << r.out;
        std::vector<std::string> linhas;
        std::istringstream texto(r.out);
        for (std::string linha; std::getline(texto, linha);)
            linhas.push_back(linha);
        EXPECT_NE(std::find(linhas.begin(), linhas.end(), "TF_Titulo_Pagar"), linhas.end()) << r.out;
        EXPECT_NE(std::find(linhas.begin(), linhas.end(), "TF_eDoc_Nativo.Viagem"), linhas.end()) << r.out;
        for (const std::string& linha : linhas)
            EXPECT_EQ(linha.find_first_of(" ,"), std::string::npos) << "one class a line: " << linha;
    }
}

TEST_F(HostRun, AWindowChosenByNameOpensInPlaceOfTheMainOne) {
    const std::string db = Dir() + "/demo.db";
    Result r = RunHost(Env(), "--database '" + db + "' --demo --dump --form TF_Titulo_Pagar");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("TF_Titulo_Pagar F_Titulo_Pagar Caption=\"Título a Pagar\""), std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("TF_NotasEntrada"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("| Pendente |"), std::string::npos) << "the demo's open titles are listed";
    // Its change button opens the title form on the current title.
    r = RunHost(Env(), "--database '" + db + "' --form TF_Titulo_Pagar --click B_Altera --dump");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("TF_Titulo_Pagar_Detalhe F_Titulo_Pagar_Detalhe Caption=\"Título Pagar Detalhe\""),
              std::string::npos)
        << r.out;
#ifdef NOTAS_HAVE_QT
    const std::string png = Dir() + "/titulos.png";
    r = RunHost(Env(), "--database '" + db + "' --form TF_Titulo_Pagar --screenshot '" + png + "'");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(std::filesystem::exists(png));
#endif
    // An unknown name is refused with the names there are.
    r = RunHost(Env(), "--database '" + db + "' --dump --form TF_Nada");
    EXPECT_EQ(r.code, 1) << r.out;
    // The names come sorted, each once.
    const std::string prefixo = "notas-host: Janela desconhecida: TF_Nada. Janelas: ";
    const size_t inicio = r.out.find(prefixo);
    ASSERT_NE(inicio, std::string::npos) << r.out;
    std::vector<std::string> nomes;
    std::istringstream lista(
        r.out.substr(inicio + prefixo.size(), r.out.find('\n', inicio) - inicio - prefixo.size()));
    for (std::string nome; std::getline(lista, nome, ',');)
        nomes.push_back(rtl::Trim(nome));
    EXPECT_TRUE(std::is_sorted(nomes.begin(), nomes.end())) << r.out;
    EXPECT_EQ(std::adjacent_find(nomes.begin(), nomes.end()), nomes.end()) << r.out;
    for (const char* nome : {"TF_Banco",
                             "TF_ExportacaoProdutosExpedidos",
                             "TF_Inutilizacao_CTe",
                             "TF_MensagemNossoNumero",
                             "TF_Titulo_Pagar",
                             "TF_eDoc.CTe",
                             "TF_eDoc.Certificado",
                             "TF_eDoc.MDFe",
                             "TF_eDoc.NFSe",
                             "TF_eDoc.Romaneio",
                             "TF_eDoc.Viagem",
                             "TF_eDocImpressaoBoleto.Geracao",
                             "TF_eDocSetaChaveNFSe",
                             "TF_eDocValidaNumeroNota",
                             "TF_eDoc_MensagemBoleto",
                             "TF_eDoc_Nativo.CTe",
                             "TF_eDoc_Nativo.MDFe",
                             "TF_eDoc_Nativo.NFSe",
                             "TF_eDoc_Nativo.Romaneio",
                             "TF_eDoc_Nativo.Viagem"})
        EXPECT_NE(std::find(nomes.begin(), nomes.end(), nome), nomes.end()) << nome << "\n" << r.out;
}

// The slip command: the demo notes' slips stored and e-mailed, merged into the --pdf folder, the title past
// its account's range refused.
TEST_F(HostRun, TheSlipCommandGeneratesTheDemoSlips) {
    const std::string db = Dir() + "/boletos.db";
    const std::string pdf = Dir() + "/pdf";
    Result r = RunHost(Env(), "--database '" + db + "' --demo --company 1 --dump --pdf '" + pdf +
                                  "' --form TF_eDocImpressaoBoleto.Geracao");
    ASSERT_EQ(r.code, 0) << r.out;
    for (const char* parte :
         {"Título 80201 banco 341: nosso número 1, boletos gravados 1",
          "Título 80203 banco 399: nosso número 1000, boletos gravados 1",
          "O boleto do título 80204 não foi gerado: a faixa de nosso número da conta acabou.",
          "Título 80204 banco 399: nosso número -, boletos gravados 0",
          "e-mail para financeiro@bandeirantes.example", "Geração dos Boletos Concluída..."})
        EXPECT_NE(r.out.find(parte), std::string::npos) << parte << "\n" << r.out;
    // Copied before the host ends: its private temporary folder goes at exit.
    EXPECT_TRUE(std::filesystem::exists(pdf + "/Merge.pdf"));
}

// The demo slips' program answers --help with its usage and never takes an option for the PDF to write.
TEST_F(HostRun, TheSlipProgramTakesNoOptionForItsFile) {
    const std::string boletos = std::string(NOTAS_BINARY_DIR) + "/host/notas-boletos";
    const struct {
        std::string args;
        int code;
    } casos[] = {{"--help", 0}, {"-h", 0}, {"--pdf", 2}, {"", 2}};
    for (const auto& c : casos) {
        FILE* p = ::popen(("cd '" + Dir() + "' && '" + boletos + "' " + c.args + " 2>&1").c_str(), "r");
        ASSERT_NE(p, nullptr);
        char buf[512];
        std::string out;
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
            out.append(buf, n);
        const int status = ::pclose(p);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.code) << c.args << "\n" << out;
        EXPECT_NE(out.find("uso: notas-boletos ARQUIVO.pdf"), std::string::npos) << c.args << "\n" << out;
        if (!c.args.empty())
            EXPECT_FALSE(std::filesystem::exists(Dir() + "/" + c.args)) << c.args;
    }
}

TEST_F(HostRun, BadCommandLinesAreRefused) {
    for (const char* args : {"--bogus", "--language 9", "--company x", "--database", "--click b_executa",
                             "--set semigual --dump", "--set =1 --dump", "--form"}) {
        Result r = RunHost(Env(), args);
        EXPECT_EQ(r.code, 2) << args << "\n" << r.out;
        EXPECT_NE(r.out.find("usage: notas-host"), std::string::npos) << args;
    }
}

TEST_F(HostRun, WithoutAUsableDisplayTheHostSaysSoAndSuggestsTheTextRoads) {
    // No display at all, an X display nobody answers, a Wayland socket that is not there.
    for (const char* display : {"env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM",
                                "env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97",
                                "env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=nao-existe-0"}) {
        Result r = RunHost(std::string(display) + " " + Env(), "--database '" + Path() + "'");
        EXPECT_EQ(r.code, 1) << display << "\n" << r.out;
        EXPECT_NE(r.out.find("notas-host: "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("use --dump (text) or --screenshot FILE"), std::string::npos) << display << "\n"
                                                                                           << r.out;
    }
}

TEST_F(HostRun, TheHelpNamesTheDefaultDatabaseTheSettingsAndHowToListTheWindows) {
    Result r = RunHost(Env(), "--help");
    EXPECT_EQ(r.code, 0) << r.out;
    for (const std::string& seen :
         {Dir() + "/data/notas/demo.db", WriteSettings(), std::string("NOTAS_CONFIG"),
          std::string("demo/notas-demo.db"), std::string("--form list")})
        EXPECT_NE(r.out.find(seen), std::string::npos) << seen << "\n" << r.out;
    // A walk without a road to show it names every road.
    r = RunHost(Env(), "--click b_executa");
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find("notas-host: --set, --press, --click, --locate, --answer and --file need --dump, "
                         "--screenshot or --screenshot-each"),
              std::string::npos)
        << r.out;
}

// Run from a checkout where scripts/run made the demo database, the host opens it with the settings beside
// it.
TEST_F(HostRun, WithoutADatabaseTheCheckoutsDemoIsOpened) {
    const std::string checkout = Dir() + "/checkout";
    std::filesystem::create_directories(checkout + "/demo");
    AddCompany(1, "Empresa do Checkout");
    std::filesystem::copy_file(Path(), checkout + "/demo/notas-demo.db");
    // The company just added may still be in the write-ahead log.
    if (std::filesystem::exists(Path() + "-wal"))
        std::filesystem::copy_file(Path() + "-wal", checkout + "/demo/notas-demo.db-wal");
    std::filesystem::copy_file(WriteSettings(), checkout + "/demo/notas.ini");
    const std::string env = "cd '" + checkout + "' && env -u NOTAS_CONFIG XDG_DATA_HOME='" + Dir() +
                            "/data' XDG_CONFIG_HOME='" + Dir() + "/config'";
    Result r = RunHost(env, "--help");
    EXPECT_NE(r.out.find("demo/notas-demo.db (the checkout's demo database"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("settings (the database role password): demo/notas.ini"), std::string::npos)
        << r.out;
    r = RunHost(env, "--dump --company 1");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("TF_NotasEntrada F_NotasEntrada"), std::string::npos) << r.out;
    EXPECT_FALSE(std::filesystem::exists(Dir() + "/data/notas/demo.db"));
    EXPECT_FALSE(std::filesystem::exists(Dir() + "/config/notas/notas.ini"));
}

TEST_F(HostRun, ACompanyTheDatabaseLacksIsRefusedWithTheCompaniesThereAre) {
    AddCompany(1, "Empresa Um");
    AddCompany(2, "Empresa Dois");
    Result r = RunHost(Env(), "--database '" + Path() + "' --dump --company 7");
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(
        r.out.find("notas-host: --company 7: no such company in the database; its companies: 1 Empresa Um, "
                   "2 Empresa Dois"),
        std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("TF_NotasEntrada"), std::string::npos) << r.out;
}

// Read-only for anyone: by its mode, and for root (who writes whatever the mode says) by the immutable flag.
bool SetReadOnly(const std::string& path, bool on) {
    const auto mode = [&] {
        std::filesystem::permissions(path, on ? std::filesystem::perms::owner_read
                                              : std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::owner_write);
    };
    if (::geteuid() != 0) {
        mode();
        return true;
    }
    // An immutable file's mode cannot change: the mode goes first when setting, the flag first when clearing.
    if (on)
        mode();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!on)
        mode();
    return done;
}

TEST_F(HostRun, AReadOnlyDatabaseIsNamedNotAnEngineError) {
    if (!SetReadOnly(Path(), true))
        GTEST_SKIP() << "the file system keeps no immutable flag, and root writes read-only files";
    Result r = RunHost(Env(), "--database '" + Path() + "' --dump");
    SetReadOnly(Path(), false);
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("notas-host: The host database " + Path() + " is read-only"), std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("ORA-00600"), std::string::npos) << r.out;
}

// A walk's failure is printed once, by the host, with its prefix.
TEST_F(HostRun, AWalkFailureIsPrintedOnce) {
    Result r = RunHost(Env(), "--database '" + Path() + "' --click b_naoexiste --dump");
    EXPECT_EQ(r.code, 1) << r.out;
    const std::string failure = "has no control \"b_naoexiste\"";
    const size_t first = r.out.find(failure);
    ASSERT_NE(first, std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(failure, first + 1), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("notas-host: F_NotasEntrada " + failure), std::string::npos) << r.out;
}

TEST_F(HostRun, AMissingDatabaseIsNeverCreatedEmpty) {
    const std::string db = Dir() + "/novo.db";
    Result r = RunHost(Env(), "--database '" + db + "' --dump");
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("Host database not found: " + db), std::string::npos) << r.out;
    EXPECT_FALSE(std::filesystem::exists(db));
}

TEST_F(HostRun, AnUnfinishedDemoFailsClearly) {
    // What an interrupted first start once left: the schema without the demo data.
    const std::string db = Dir() + "/data/notas/demo.db";
    std::filesystem::create_directories(Dir() + "/data/notas");
    std::filesystem::copy_file(Path(), db);
    db::driver::Open(db)->Execute("DROP TABLE DURNA.HOSTDB_BASE");
    Result r = RunHost(Env(), "--dump");
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("is incomplete"), std::string::npos) << r.out;
}

TEST_F(HostRun, ADamagedTableBehindTheWindowEndsTheHostWithAnError) {
    const std::string db = Dir() + "/demo.db";
    ASSERT_EQ(RunHost(Env(), "--database '" + db + "' --demo --dump").code, 0);
    // The pages of the notes table overwritten, the file's header and catalogue kept.
    int root = 0;
    {
        auto conn = db::driver::Open(db);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(RawEngine(*conn),
                           "SELECT rootpage FROM sqlite_master WHERE name = 'DURNA_MAT.NOTA_ENTRADA'", -1,
                           &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW)
            root = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    ASSERT_GT(root, 1);
    {
        std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(root - 1) * 4096);
        const std::string garbage(4096, '\xff');
        f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    Result r = RunHost(Env(), "--database '" + db + "' --dump");
    EXPECT_NE(r.out.find("TF_Erro F_Erro"), std::string::npos) << r.out;
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("notas-host: the database " + db + " is damaged"), std::string::npos) << r.out;
}

TEST(HostOptions, NumbersAreReadStrictly) {
    for (const char* bad : {"1e3", "2x", "0x1", "$1", " 1", "+1", "", "99999999999"})
        EXPECT_THROW(host::ParseOptions({"--company", bad}), std::invalid_argument) << bad;
    EXPECT_EQ(host::ParseOptions({"--company", "12"}).company, 12);
}

TEST(HostOptions, SessionRowsInTheirOrder) {
    host::Options o = host::ParseOptions({"--language", "2", "--company", "3", "--user", "maria"});
    auto rows = host::SessionRows(o, "/x/db");
    ASSERT_EQ(rows.size(), 4u);
    const std::pair<const char*, const char*> expected[] = {{"*BDE*LANGUAGE", "2"},
                                                            {"*BDE*DEFAULT COMPANY", "3"},
                                                            {"*BDE*USER NAME", "MARIA"},
                                                            {"*BDE*SERVER NAME", "/x/db"}};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name, expected[i].first);
        EXPECT_EQ(rows[i].value, expected[i].second);
        EXPECT_EQ(rows[i].order, static_cast<int>(i) + 1);
    }
    EXPECT_FALSE(host::ParseOptions({"--modeless"}).modal);
    // The invoicing window's date travels as a session row after the window choice.
    rows = host::SessionRows(
        host::ParseOptions({"--form", "TF_eDoc.Romaneio", "--invoicing-date", "02/12/2026"}), "/x/db");
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[4].name, "*BDE*FORM");
    EXPECT_EQ(rows[5].name, "*BDE*INVOICING DATE");
    EXPECT_EQ(rows[5].value, "02/12/2026");
    EXPECT_EQ(rows[5].order, 6);
    EXPECT_THROW(host::ParseOptions({"--invoicing-date", "2026-12-02"}), std::invalid_argument);
}

} // namespace

// The note form reached by a walk: the showcase note of each origin located in the grid and opened, its
// pages in the dump; a tab clicked comes forward; a header value typed and saved is stored.
TEST_F(HostRun, AWalkOpensTheNoteOfEachOriginAndSavesAHeaderChange) {
    const std::string db = Dir() + "/notas.db";
    std::map<std::string, long long> notas;
    {
        hostdb::HostOptions o = Options();
        o.path = db;
        auto conn = hostdb::CreateDemoDatabase(o);
        for (const auto& v : hostdb::DemoNotasVitrine(*conn))
            notas[v.descricao] = v.sequencial;
    }
    const std::string periodo = std::string(" --set AdrockDateTimeEdit1=") + hostdb::kDemoDetalheLivro +
                                " --set AdrockDateTimeEdit2=" + hostdb::kDemoDetalheLivro +
                                " --set 'Combo_Empresa=<Todas>' --click b_executa";
    auto abre = [&](const std::string& nota, const std::string& depois) {
        return RunHost(Env(), "--database '" + db + "'" + periodo +
                                  " --locate qryGrid:SEQUENCIAL_NOTA_ENTRADA=" +
                                  std::to_string(notas.at(nota)) + " --click B_Altera" + depois + " --dump");
    };
    struct Caso {
        const char* nota;
        const char* pagina; // the item page shown
    } casos[] = {{"origem M", "TabSheet2"},
                 {"origem F, espécies", "TabSheet8"},
                 {"origem E, itens descritos", "TabSheet7"},
                 {"devolução de cliente", "TabSheet4"},
                 {"serviços", "TabSheet10"}};
    for (const Caso& c : casos) {
        Result r = abre(c.nota, std::string(" --click ") + c.pagina);
        ASSERT_EQ(r.code, 0) << c.nota << "\n" << r.out;
        const size_t form = r.out.rfind("TF_NotasEntradaDetalhe F_NotasEntradaDetalhe");
        ASSERT_NE(form, std::string::npos) << c.nota << "\n" << r.out;
        const std::string dump = r.out.substr(form);
        EXPECT_NE(dump.find(std::string("ActivePage=") + c.pagina), std::string::npos) << c.nota << "\n"
                                                                                       << dump;
        EXPECT_NE(dump.find(std::string("TTabSheet ") + c.pagina + " Caption=\"Itens\"\n"), std::string::npos)
            << c.nota << "\n"
            << dump;
    }
    Result r = abre("origem M", " --set 'DBMemoOBSLivro=Conferida no recebimento' --click B_Grava");
    ASSERT_EQ(r.code, 0) << r.out;
    hostdb::HostOptions o = Options();
    o.path = db;
    o.create = false;
    auto conn = hostdb::OpenHostDatabase(o);
    EXPECT_EQ(
        Value(*conn,
              "SELECT OBSERVACAO_MANUAL_LIVRO FROM DURNA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
              {{"N", notas.at("origem M")}}),
        rtl::Variant("Conferida no recebimento"));

    r = RunHost(Env(), "--database '" + db + "'" + periodo +
                           " --locate qryGrid:SEQUENCIAL_NOTA_ENTRADA=999999 --dump");
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.out.find("qryGrid has no row with SEQUENCIAL_NOTA_ENTRADA = 999999"), std::string::npos)
        << r.out;
    r = RunHost(Env(), "--database '" + db + "' --locate qryGrid --dump");
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.out.find("--locate expects DATASET:COLUMN=VALUE"), std::string::npos) << r.out;
    // Before the search the grid's dataset is closed: it says so rather than missing the column.
    r = RunHost(Env(), "--database '" + db + "' --locate qryGrid:SEQUENCIAL_NOTA_ENTRADA=1 --dump");
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("notas-host: qryGrid is not open"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("has no column"), std::string::npos) << r.out;
}

namespace {

// The eDoc button on the search's current note opens the company's manager: the server one (company 1,
// its server not running here) with its communication-failure panel, the in-process one for company 2,
// whose failed contingency status query (no fiscal component here) shows the failure's own text.
TEST_F(HostRun, TheEDocButtonOpensTheCompanysManagerOnTheCurrentNote) {
    const std::string db = Dir() + "/edoc-demo.db";
    const struct {
        const char* args;
        std::vector<const char*> vistos;
    } casos[] = {
        {" --demo --company 1",
         {"TF_eDoc F_eDoc Caption=\"Gerenciador e-Doc\"", "Falha de comunicação com o Manager eDoc"}},
        {" --company 2",
         {"TF_eDoc_Nativo F_eDoc_Nativo Caption=\"Gerenciador e-Doc\"",
          "lblScan Caption=\"O componente fiscal não está disponível nesta versão: StatusDoServico\""}},
    };
    for (const auto& c : casos) {
        Result r =
            RunHost(Env(), "--database '" + db + "'" + c.args + " --click b_executa --click BtneDoc --dump");
        EXPECT_EQ(r.code, 0) << r.out;
        for (const char* visto : c.vistos)
            EXPECT_NE(r.out.find(visto), std::string::npos) << visto << "\n" << r.out;
        // Without the fiscal components only the in-process manager's contingency label says so, as a
        // failed status query's own text; nothing else of the window is refused.
        std::istringstream linhas(r.out);
        for (std::string linha; std::getline(linhas, linha);)
            if (linha.find("não está disponível") != std::string::npos)
                EXPECT_NE(linha.find("TLabel lblScan Caption="), std::string::npos) << linha;
    }
}

// The shipped demo's two boxes of order 70010 go to the master's order 80001 with ">>" and come back with
// "<<": each move copies the box under the receiver's own sequence, so neither meets a row it already holds.
TEST_F(HostRun, TheDemoBoxesGoToTheMasterAndComeBack) {
    hostdb::HostOptions o = Options();
    o.path = Dir() + "/caixas.db";
    const char* kCaixas =
        "SELECT L.NUMERO_CAIXA FROM DURNA_VEN.ITEM_PEDIDO_LOTE L JOIN DURNA_VEN.ITEM_PEDIDO I"
        " ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO WHERE I.SEQUENCIAL_PEDIDO = 70010"
        " ORDER BY 1";
    std::vector<std::string> caixas;
    {
        auto conn = hostdb::CreateDemoDatabase(o);
        caixas = Rows(*conn, kCaixas);
    }
    ASSERT_EQ(caixas.size(), 2u);
    const std::string janela =
        "--database '" + o.path +
        "' --form TF_ExportacaoProdutosExpedidos --dump --set nedtPedOrigem=70010 --press nedtPedOrigem=Tab"
        " --set Edt_ItemOrigem=0 --press Edt_ItemOrigem=Tab --set nedtPedDestino=80001 --press "
        "nedtPedDestino=Tab"
        " --set Edt_ItemDestino=0 --press Edt_ItemDestino=Tab";
    o.create = false;
    for (const char* botao : {"btnOrigemDestinoTodos", "btnDestinoOrigemTodos"}) {
        Result r = RunHost(Env(), janela + " --click " + botao + " --answer yes");
        ASSERT_EQ(r.code, 0) << r.out;
        EXPECT_EQ(r.out.find("TF_Erro"), std::string::npos) << botao << "\n" << r.out;
        auto conn = hostdb::OpenHostDatabase(o);
        EXPECT_EQ(Rows(*conn, kCaixas).size(), std::string(botao) == "btnOrigemDestinoTodos" ? 0u : 2u)
            << botao;
    }
    auto conn = hostdb::OpenHostDatabase(o);
    EXPECT_EQ(Rows(*conn, kCaixas), caixas);
}

// Demo NF-e 117133 sent from the host to notas-standin manager, as the walk of the README: the lot that
// reaches the manager is the whole note (issuer, recipient, items, totals) and the note comes back
// authorised; a resolve of it then asks the manager nothing and the dump says why, every line of it.
TEST_F(HostRun, TheDemoNFeReachesTheStandInManagerWholeAndAResolveOnceAuthorisedSaysWhyNot) {
    const std::string db = Dir() + "/lote.db", registro = Dir() + "/manager.jsonl", lotes = Dir() + "/lotes";
    std::filesystem::create_directory(lotes);
    const char* kNota =
        "SELECT NE.SEQUENCIAL_NOTA_ENTRADA, NF.SITUACAO, NE.VALOR_TOTAL FROM DURNA_MAT.NOTA_ENTRADA NE"
        " JOIN DURNA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL"
        " WHERE NF.NUMERO = 117133 AND NF.CODIGO_EMPRESA = 1";
    hostdb::HostOptions o = Options();
    o.path = db;
    std::vector<std::string> nota;
    {
        auto conn = hostdb::CreateDemoDatabase(o);
        nota = Rows(*conn, kNota);
    }
    ASSERT_EQ(nota.size(), 1u);
    const std::string sequencial = nota[0].substr(0, nota[0].find('\t'));
    ASSERT_NE(nota[0].find("\tD\t"), std::string::npos) << nota[0];
    standin::StandInProgram manager(
        NOTAS_STANDIN, {"manager", "--database", db, "--port", "0", "--record", registro, "--lots", lotes});
    ASSERT_GT(manager.Port(), 0) << manager.FirstLine();
    {
        o.create = false;
        auto conn = hostdb::OpenHostDatabase(o);
        conn->Execute("UPDATE DURNA_NFE.PARAMETROS SET EDOC_PORTA = :P WHERE CODIGO_EMPRESA = 1",
                      {{"P", rtl::Variant(std::to_string(manager.Port()))}});
    }
    const std::string gerenciador =
        "--database '" + db + "' --click b_executa --locate qryGrid:SEQUENCIAL_NOTA_ENTRADA=" + sequencial +
        " --click BtneDoc";
    Result r = RunHost(Env(), gerenciador + " --click btnEnvia --dump");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("NFe: 000117133 : Autorizado o uso da NF-e"), std::string::npos) << r.out;
    // The one lot, under its number.
    std::vector<std::filesystem::path> recebidos(std::filesystem::directory_iterator(lotes), {});
    ASSERT_EQ(recebidos.size(), 1u);
    EXPECT_EQ(recebidos[0].extension(), ".tx2");
    std::stringstream lido;
    lido << std::ifstream(recebidos[0]).rdbuf();
    const std::string lote = rtl::StringReplace(lido.str(), "\r\n", "\n", {rtl::rfReplaceAll});
    const double total = std::stod(nota[0].substr(nota[0].rfind('\t') + 1));
    char vNF[32];
    std::snprintf(vNF, sizeof vNF, "\nVNF_W16=%.2f\n", total);
    for (const std::string& campo : std::vector<std::string>{
             "NumLote=" + recebidos[0].stem().string().substr(5) + "\n", "\nFormato=tx2\n",
             "\nNNF_B08=117133\n", "\nCUF_B02=", "\nNATOP_B04=", "\nXNOME_E04=", "\nINCLUIRITEM\n",
             std::string(vNF)})
        EXPECT_NE(lote.find(campo), std::string::npos) << campo << "\n" << lote;
    // Authorised now: the resolve is refused with the warning, and nothing goes to the manager.
    r = RunHost(Env(), gerenciador + " --click btnResolve --dump");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("[mtWarning] Atenção! Somente é permitido resolver NFe em Processamento!\n"
                         "            Utilize o botão enviar caso tenha NFe em Digitação.\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find('\r'), std::string::npos);
    std::stringstream pedidos;
    pedidos << std::ifstream(registro).rdbuf();
    EXPECT_NE(pedidos.str().find("\"path\":\"/ManagerAPIWeb/nfe/envia\""), std::string::npos)
        << pedidos.str();
    EXPECT_EQ(pedidos.str().find("\"path\":\"/ManagerAPIWeb/nfe/resolve\""), std::string::npos)
        << pedidos.str();
    EXPECT_EQ(manager.Stop(), 0);
    {
        auto conn = hostdb::OpenHostDatabase(o);
        nota = Rows(*conn, kNota);
    }
    EXPECT_NE(nota[0].find("\tA\t"), std::string::npos) << nota[0];
}

// A company that does not allow FS-DA: picking it in the NF-e tab's mode combo warns, returns the combo to
// Normal and applies nothing: no question, no mode sent to notas-standin manager.
TEST_F(HostRun, AForbiddenFSDAPickReturnsToNormalAndSendsNoMode) {
    const std::string db = Dir() + "/fsda.db", registro = Dir() + "/fsda.jsonl";
    hostdb::HostOptions o = Options();
    o.path = db;
    hostdb::CreateDemoDatabase(o)->Execute(
        "UPDATE DURNA_VEN.PARAMETROS SET PERMITE_CONTIGENCIA_FSDA = 0 WHERE CODIGO_EMPRESA = 1");
    standin::StandInProgram manager(NOTAS_STANDIN,
                                    {"manager", "--database", db, "--port", "0", "--record", registro});
    ASSERT_GT(manager.Port(), 0) << manager.FirstLine();
    o.create = false;
    hostdb::OpenHostDatabase(o)->Execute(
        "UPDATE DURNA_NFE.PARAMETROS SET EDOC_PORTA = :P WHERE CODIGO_EMPRESA = 1",
        {{"P", rtl::Variant(std::to_string(manager.Port()))}});
    const Result r = RunHost(Env(), "--database '" + db +
                                        "' --click b_executa --locate qryGrid:SEQUENCIAL_NOTA_ENTRADA=1"
                                        " --click BtneDoc --set 'comboModo=FS-DA (Desabilitado)' --dump");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("[mtWarning] O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("Deseja realmente mudar o Modo de Transmissão?"), std::string::npos) << r.out;
    // The window as the walk leaves it.
    const size_t combo = r.out.rfind("TComboBox comboModo Text=");
    ASSERT_NE(combo, std::string::npos) << r.out;
    EXPECT_EQ(r.out.substr(combo, r.out.find('\n', combo) - combo), "TComboBox comboModo Text=\"Normal\"");
    EXPECT_EQ(manager.Stop(), 0);
    std::stringstream pedidos;
    pedidos << std::ifstream(registro).rdbuf();
    EXPECT_NE(pedidos.str().find("/ManagerAPIWeb/nfe/modo"), std::string::npos) << pedidos.str();
    EXPECT_EQ(pedidos.str().find("\"Modo\":"), std::string::npos) << pedidos.str();
}

} // namespace
