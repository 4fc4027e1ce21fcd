// Grid export (CSV, XLSX, XLS), PDF merging, the opener, the workstation name and the read-only switch.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "frame/U_DURNA_Arquivos.h"
#include "frame/U_DURNA_Controles.h"
#include "frame/U_DURNA_PastaPrivada.h"
#include "platform/report/PdfCanvas.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Headless.h"

namespace fs = std::filesystem;

namespace {

// Runs a shell command and hands back what it prints on standard output. The exit status is
// dropped when pclose runs, so a command that fails shows up as empty or short text in the
// caller's comparison. Paths go into the command inside single quotes, which the callers add
// themselves.
std::string Capture(const std::string& cmd) {
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 4096> buf{};
    size_t n;
    // A failed popen leaves p null, and the test on p then skips the read and returns an empty
    // string.
    while (p && (n = fread(buf.data(), 1, buf.size(), p.get())) > 0)
        out.append(buf.data(), n);
    return out;
}

// Binary mode keeps the \r\n pairs as they are on disk. A file that can't be opened gives an empty
// string, and the waiting loops of the opener test depend on that.
std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Gives each test a scratch directory, a two-row grid and a headless user interface. Tests queue
// the dialog answers they expect on ui before calling the code, and the destructor checks that
// none is left over.
class Arquivos : public ::testing::Test {
protected:
    Arquivos() {
        ui.OnFailure = [](const std::string& m) { ADD_FAILURE() << m; };
        // The process id keeps test programs running at the same time out of each other's
        // directory. Tests within one process reuse the same path, which the destructor has
        // emptied in between.
        dir = fs::temp_directory_path() / ("notas_arquivos_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        dados.Colunas = {"Código", "Descrição", "Valor", "Emissão"};
        // The first row holds a separator and quotes inside a text, a negative number and a date.
        // The second holds a text that looks like a formula, followed by two nulls.
        dados.Linhas = {
            {rtl::Variant(1), rtl::Variant("Peça; \"especial\""), rtl::Variant(-12.5),
             rtl::Variant::DateTime(rtl::EncodeDate(2024, 3, 15))},
            {rtl::Variant(2), rtl::Variant("=HYPERLINK(\"x\")"), rtl::Variant(), rtl::Variant()},
        };
    }
    ~Arquivos() override {
        // An expected dialog that did not appear fails the test here, with the pending ones in the
        // message.
        EXPECT_TRUE(ui.Done()) << ui.Pending();
        fs::remove_all(dir);
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    vcl::THeadless ui;
    fs::path dir;
    TDadosGrade dados;
};

// The guard against formulas depends on the type of the value: the text "-cmd" gets a leading
// apostrophe, while the number -12.5 is written as -12,5. The apostrophe goes on before the
// quoting, so =a;b becomes '=a;b and then "'=a;b" in quotes.
TEST_F(Arquivos, CsvQuotesFieldsAndNeutralisesFormulas) {
    struct Case {
        rtl::Variant value;
        const char* field;
    };
    const Case cases[] = {
        {rtl::Variant("simples"), "simples"},
        {rtl::Variant("a;b"), "\"a;b\""},
        {rtl::Variant("diz \"oi\""), "\"diz \"\"oi\"\"\""},
        {rtl::Variant("linha\r\noutra"), "\"linha\r\noutra\""},
        {rtl::Variant("=1+2"), "'=1+2"},
        {rtl::Variant("+55 11"), "'+55 11"},
        {rtl::Variant("-cmd"), "'-cmd"},
        {rtl::Variant("@SUM(A1)"), "'@SUM(A1)"},
        {rtl::Variant("=a;b"), "\"'=a;b\""},
        {rtl::Variant(-12.5), "-12,5"},
        {rtl::Variant(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CampoCSV(c.value), c.field) << c.field;

    ExportaGradeCSV(dados, Path("grade.csv"));
    std::string csv = Slurp(Path("grade.csv"));
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    // Rows end in \r\n, the last one included. The two nulls of the second row leave their
    // separators behind, hence the ;; at its end.
    EXPECT_EQ(csv.substr(3), "Código;Descrição;Valor;Emissão\r\n"
                             "1;\"Peça; \"\"especial\"\"\";-12,5;15/03/2024\r\n"
                             "2;\"'=HYPERLINK(\"\"x\"\")\";;\r\n");
}

TEST_F(Arquivos, XlsxHoldsTheValuesInItsSheet) {
    // the extension picks the format in any letter case
    ExportaGradeArquivo(dados, Path("grade.XlsX"));
    // An XLSX file is a zip archive, with the texts in a shared table and the numbers in the
    // sheet, so the two parts are read separately.
    std::string strings = Capture("unzip -p '" + Path("grade.XlsX") + "' xl/sharedStrings.xml");
    std::string sheet = Capture("unzip -p '" + Path("grade.XlsX") + "' xl/worksheets/sheet1.xml");
    for (const char* s : {"Código", "Descrição", "<t>Peça; \"especial\"</t>", "<t>=HYPERLINK(\"x\")</t>"})
        EXPECT_NE(strings.find(s), std::string::npos) << s << "\n" << strings;
    EXPECT_EQ(sheet.find("<f>"), std::string::npos) << "a text never becomes a formula";
    EXPECT_NE(sheet.find("<v>-12.5</v>"), std::string::npos) << sheet;
    // 1 January 2024 is serial day 45292; the 31 days of January, the 29 of February and 14 more
    // make 45366.
    EXPECT_NE(sheet.find("<v>45366</v>"), std::string::npos) << sheet; // 15/03/2024 as a serial day
}

TEST_F(Arquivos, XlsIsASpreadsheetXmlWorkbook) {
    ExportaGradeArquivo(dados, Path("grade.xls"));
    std::string x = Slurp(Path("grade.xls"));
    // The quotes inside the text come out as XML entities, and the number keeps a decimal point
    // where the CSV has a comma.
    EXPECT_NE(x.find("<Data ss:Type=\"String\">Peça; &quot;especial&quot;</Data>"), std::string::npos);
    EXPECT_NE(x.find("<Data ss:Type=\"Number\">-12.5</Data>"), std::string::npos);
    EXPECT_NE(x.find("<Data ss:Type=\"DateTime\">2024-03-15T00:00:00</Data>"), std::string::npos);
}

TEST_F(Arquivos, ExportDialogDecidesAndAnUnsupportedExtensionWritesNothing) {
    // cancelled: nothing, silently
    ui.ExpectFile(std::nullopt);
    ExportaGridExcel(dados);
    // an existing file kept
    std::ofstream(Path("existe.xlsx")) << "antigo";
    // Answering no must leave the old content untouched, and no closing message is queued for this
    // round.
    ui.ExpectFile(Path("existe.xlsx")).ExpectMessage("Arquivo já existe. Deseja substituí-lo?", vcl::mrNo);
    ExportaGridExcel(dados);
    EXPECT_EQ(Slurp(Path("existe.xlsx")), "antigo");
    // replaced
    ui.ExpectFile(Path("existe.xlsx"))
        .ExpectMessage("Deseja substituí-lo?", vcl::mrYes)
        .ExpectMessage("Exportação do grid concluída.");
    ExportaGridExcel(dados);
    EXPECT_NE(Slurp(Path("existe.xlsx")), "antigo");
    // a text file's extension
    ui.ExpectFile(Path("grade.txt"));
    // Written out rather than with EXPECT_THROW because the text of the error is checked too.
    try {
        ExportaGridExcel(dados);
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message, "Extensão de arquivo não suportada!");
    }
    EXPECT_FALSE(fs::exists(Path("grade.txt")));
}

TEST_F(Arquivos, PdfsMergeInOrderIntoThePrivateFolder) {
    // Builds a PDF whose pages each carry the file's name and their own number, so the merged text
    // shows where a page came from.
    auto pdf = [&](const std::string& name, int pages) {
        report::TPreparedReport r;
        for (int i = 0; i < pages; ++i) {
            report::TReportPage p{794, 1123, {}};
            report::TPageItem t;
            t.Width = 300;
            t.Height = 20;
            t.Left = t.Top = 50;
            t.Text = name + " página " + std::to_string(i + 1);
            p.Items.push_back(t);
            r.Pages.push_back(p);
        }
        report::SaveToPdf(r, Path(name + ".pdf"));
        return Path(name + ".pdf");
    };
    rtl::TStringList files;
    files.Add(pdf("primeiro", 2));
    files.Add(pdf("segundo", 3));
    std::string result;
    // The result goes to a folder outside the fixture's directory, so the name carries the process
    // id and the test removes the file itself.
    const std::string name = "junta_" + std::to_string(::getpid()) + ".pdf";
    JuntaPDFs(files, name, result);
    EXPECT_EQ(result, PastaPrivadaTemporaria() + name);
    EXPECT_EQ(Capture("qpdf --show-npages '" + result + "'"), "5\n");
    std::string text = Capture("pdftotext '" + result + "' -");
    // The last page of the first file has to come before the first page of the second, which shows
    // the order across the join.
    EXPECT_LT(text.find("primeiro página 2"), text.find("segundo página 1"));
    fs::remove(result);

    // The name has to be a plain file name: one with a directory part, an empty one and the parent
    // directory are refused with an exception.
    for (const char* bad : {"../fora.pdf", "a/b.pdf", "", ".."})
        EXPECT_THROW(JuntaPDFs(files, bad, result), rtl::Exception) << bad;
    // One missing input makes the whole merge fail and leaves no result behind. The earlier result
    // was removed above, so a file found here could only come from this call.
    files.Add(Path("nao_existe.pdf"));
    EXPECT_THROW(JuntaPDFs(files, name, result), rtl::Exception);
    EXPECT_FALSE(fs::exists(PastaPrivadaTemporaria() + name));

    // A link planted under the name in the shared temporary folder is never written through.
    const std::string alvo = Path("alvo.pdf");
    const fs::path plantado = fs::temp_directory_path() / name;
    fs::create_symlink(alvo, plantado);
    // Takes the missing file, the last one added, off the list again so that this merge can
    // succeed.
    files.Delete(files.Count() - 1);
    JuntaPDFs(files, name, result);
    // The link points to a file that does not exist, so writing through it would have created that
    // file.
    EXPECT_FALSE(fs::exists(alvo));
    fs::remove(plantado);
    fs::remove(result);
}

TEST_F(Arquivos, OpenerRunsWithTheFileAsOneArgument) {
    const std::string log = Path("args.txt");
    const std::string script = Path("opener.sh");
    // The script ends each argument it receives with a bar, which makes the borders between
    // arguments visible in the log.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s|' \"$@\" > '" << log << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    // The first command is the one AbreArquivo runs and the second the one ImprimeArquivo runs;
    // the file is appended to the words given here.
    SetComandosArquivo({{script, "--open"}, {script, "--print"}});
    // With a shell in between, the spaces would split this name and the semicolon would start a
    // second command.
    const std::string file = Path("a b; rm -rf x.pdf");
    std::ofstream(file) << "x";
    ASSERT_TRUE(ImprimeArquivo(file));
    // The command runs on its own, so the test polls for up to 500 times 10 ms. The shell creates
    // the log before printf fills it, which is why a second loop waits for content.
    for (int i = 0; i < 500 && !fs::exists(log); ++i)
        ::usleep(10000);
    std::string args;
    for (int i = 0; i < 500 && (args = Slurp(log)).empty(); ++i)
        ::usleep(10000);
    EXPECT_EQ(args, "--print|" + file + "|");
    // A chosen printer goes to the command by name, the file still last.
    fs::remove(log);
    ASSERT_TRUE(ImprimeArquivo(file, "Laser -2"));
    for (int i = 0; i < 500 && (args = Slurp(log)).empty(); ++i)
        ::usleep(10000);
    EXPECT_EQ(args, "--print|-d|Laser -2|" + file + "|");
    EXPECT_FALSE(AbreArquivo(Path("nao_existe.pdf")));
    EXPECT_FALSE(ImprimeArquivo(""));
    // The command is nobody's child of ours, so nothing here waits for it; one that cannot start says so.
    const std::string pais = Path("pais.log");
    const std::string pai = Path("pai.sh");
    std::ofstream(pai) << "#!/bin/sh\necho $PPID > '" << pais << "'\n";
    fs::permissions(pai, fs::perms::owner_all);
    SetComandosArquivo({{pai}, {"/nao/existe/lp"}});
    ASSERT_TRUE(AbreArquivo(file));
    std::string ppid;
    for (int i = 0; i < 500 && (ppid = Slurp(pais)).empty(); ++i)
        ::usleep(10000);
    ASSERT_FALSE(ppid.empty());
    // The script logs its parent's process id, which must differ from that of the test program.
    EXPECT_NE(std::stoi(ppid), static_cast<int>(::getpid()));
    // The file exists, so the false result comes from the command that can't be started.
    EXPECT_FALSE(ImprimeArquivo(file));
    SetComandosArquivo({});
}

TEST(NomeEstacao, RemoteClientNameOrTheComputerName) {
    // The buffer starts zeroed and its last byte is held back, so the name stays terminated even
    // when it is cut short.
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    // The expected fallback is the host name cut to 15 characters and put in upper case.
    const std::string computer = rtl::AnsiUpperCase(rtl::Copy(host, 1, 15));
    // Blank names, "Console", "abc", a name with inner spaces and one with a question mark fall
    // back to the computer name. An accepted name is trimmed and put in upper case.
    const std::pair<const char*, std::string> cases[] = {
        {"Console", computer}, {"abc", computer},      {"  ", computer},         {"MS Sans Serif", computer},
        {"est?cao", computer}, {"caixa01", "CAIXA01"}, {" caixa02 ", "CAIXA02"},
    };
    for (const auto& [client, expected] : cases) {
        setenv("ClientName", client, 1);
        std::string r;
        EXPECT_EQ(NomeEstacao(r), expected) << client;
        EXPECT_EQ(r, expected);
    }
    unsetenv("ClientName");
    EXPECT_EQ(NomeEstacao(), computer);
}

// A descendant of an editing class: left alone.
class TMeuEdit : public vcl::TEdit {
public:
    using vcl::TEdit::TEdit;
    std::string ClassName() const override { return "TMeuEdit"; }
};

TEST(HabilitaEdicao, ReadOnlyKeepsEnabledAndMemosKeepTheirTabStop) {
    rtl::TComponent owner(nullptr);
    auto* form = vcl::NewForm<vcl::TForm>(&owner);
    auto* edit = vcl::NewControl<vcl::TDBEdit>(form, "DBEdit1", form);
    auto* memo = vcl::NewControl<vcl::TDBMemo>(form, "DBMemo1", form);
    auto* mine = vcl::NewControl<TMeuEdit>(form, "Meu1", form);
    auto* currency = vcl::NewControl<vcl::TCurrencyEdit>(form, "Valor", form);
    // Starting out disabled shows which controls the switch really touches: those it handles end
    // up enabled.
    for (auto* c : std::initializer_list<vcl::TWinControl*>{edit, memo, mine, currency})
        c->Enabled = false;
    // Going read-only, editable and read-only again shows that a repeated switch ends in the same
    // state as a single one.
    for (auto* c : std::initializer_list<vcl::TWinControl*>{edit, memo, mine, currency}) {
        HabilitaEdicaoControle(c, 0);
        HabilitaEdicaoControle(c, 1);
        HabilitaEdicaoControle(c, 0);
    }
    struct Row {
        vcl::TWinControl* control;
        bool enabled, readOnly, tabStop;
        vcl::TColor color;
    };
    const Row rows[] = {
        {edit, true, true, false, kCorSomenteLeitura},
        {memo, true, true, true, kCorSomenteLeitura},
        {mine, false, false, true, vcl::clWindow},
        {currency, false, false, true, vcl::clWindow},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.control->Name());
        EXPECT_EQ(r.control->Enabled(), r.enabled);
        EXPECT_EQ(r.control->GetProp("ReadOnly").AsBoolean(), r.readOnly);
        EXPECT_EQ(r.control->TabStop(), r.tabStop);
        EXPECT_EQ(r.control->Color(), r.color);
    }
    // The call for the whole form also reaches the currency editor, which the call for a single
    // control left disabled.
    HabilitaEdicaoControles(form, true);
    EXPECT_FALSE(edit->ReadOnly());
    EXPECT_FALSE(mine->ReadOnly());
    EXPECT_TRUE(currency->Enabled());
}

} // namespace

namespace {

TEST(FocaControle, ActivatesThePagesOnTheWayAndFocuses) {
    vcl::THeadless ui;
    auto* form = vcl::NewForm<vcl::TForm>(vcl::Application);
    auto* pages = vcl::NewControl<vcl::TPageControl>(form, "PageControl1", form);
    auto* first = vcl::NewControl<vcl::TTabSheet>(form, "TabSheet1", pages);
    first->PageControl = pages;
    auto* second = vcl::NewControl<vcl::TTabSheet>(form, "TabSheet2", pages);
    second->PageControl = pages;
    auto* edit = vcl::NewControl<vcl::TEdit>(form, "Edit1", second);
    form->Show();
    // The first page is put in front so that the change to the second can only come from
    // FocaControle.
    pages->ActivePage = first;
    FocaControle(edit);
    EXPECT_EQ(pages->ActivePage(), second);
    EXPECT_EQ(form->ActiveControl(), edit);
    // The form belongs to the application and not to a local owner, so it has to be destroyed
    // before the test ends.
    vcl::Application->DestroyForms();
}

TEST(HabilitaEdicaoContainer, KitEditorsCountAsOneFieldAndButtonsFollowTheFlag) {
    rtl::TComponent owner(nullptr);
    auto* form = vcl::NewForm<vcl::TForm>(&owner);
    auto* panel = vcl::NewControl<vcl::TPanel>(form, "Panel1", form);
    auto* edit = vcl::NewControl<vcl::TEdit>(form, "Edit1", panel);
    auto* button = vcl::NewControl<vcl::TButton>(form, "Button1", panel);
    auto* check = vcl::NewControl<vcl::TCheckBox>(form, "CheckBox1", form);
    // The edit and the button sit inside the panel, so the switch has to go down through nested
    // containers.
    HabilitaEdicaoContainer(form, 0);
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_FALSE(edit->TabStop());
    EXPECT_FALSE(button->Enabled());
    EXPECT_FALSE(check->Enabled());
    HabilitaEdicaoContainer(form, 2); // editable, but not 1: the buttons stay off
    EXPECT_FALSE(edit->ReadOnly());
    EXPECT_FALSE(button->Enabled());
    HabilitaEdicaoContainer(form, 1);
    EXPECT_TRUE(button->Enabled());
    EXPECT_TRUE(check->Enabled());
}

} // namespace
