/*
 * Turns what a grid or dataset shows into spreadsheet or CSV files, merges PDFs, starts external
 * programs on files and folders, and works out the workstation name. An export first takes a
 * snapshot of titles and values, then a name from the save dialog, and the name's extension picks
 * the writer. The writers see only that snapshot, never the grid or dataset. Opening and printing
 * share one mutex-guarded set of commands, copied before each launch. Failed writes and merges
 * raise rtl::Exception, while a command that cannot start is reported as false.
 */
#include "frame/U_DURNA_Arquivos.h"

// qpdf: use its current smart-pointer API without the transition warning
#define POINTERHOLDER_TRANSITION 4

#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include "frame/U_DURNA_PastaPrivada.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Dialogs.h"

// POSIX leaves this declaration to the program. Both spawn calls pass it, so a started command
// inherits the current environment.
extern char** environ;

namespace fs = std::filesystem;

namespace {

namespace txt {
constexpr const char* kTituloExportacao = "Exportar dados do grid";
// CSV added to the system's two spreadsheet kinds
constexpr const char* kFiltroExportacao =
    "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS|CSV (*.csv)|*.CSV";
constexpr const char* kArquivoExiste = "Arquivo já existe. Deseja substituí-lo?";
constexpr const char* kExtensaoNaoSuportada = "Extensão de arquivo não suportada!";
constexpr const char* kExportacaoConcluida = "Exportação do grid concluída.";
constexpr const char* kNaoGravou = "Não foi possível gravar o arquivo %s";
constexpr const char* kNomeInvalido = "Nome de arquivo inválido: %s";
constexpr const char* kErroJuntaPDF = "Não foi possível juntar os arquivos PDF: %s";
} // namespace txt

// Works character by character, so the ampersand of an entity just written is not escaped again.
// Carriage returns are dropped and line feeds become character references: "a\r\nb" gives
// "a&#10;b", which keeps the line break inside a cell.
std::string XmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\r':
            break;
        case '\n':
            out += "&#10;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Replaces whatever the file held. The stream is tested only after close, because buffered bytes
// may reach the disk just then; a failed open leaves the stream in error too, so one test covers
// opening, writing and closing.
void WriteFile(const std::string& path, const std::string& data) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(data.data(), static_cast<std::streamsize>(data.size()));
    f.close();
    if (!f)
        throw rtl::Exception(rtl::Format(txt::kNaoGravou, path));
}

// Text of a value as the grid shows it.
std::string ValueText(const rtl::Variant& v) {
    // Integers and reals go through the default branch together with strings.
    switch (v.Type()) {
    case rtl::VarType::Null:
        return "";
    case rtl::VarType::DateTime:
        return rtl::DateTimeToStr(v.AsDateTime());
    case rtl::VarType::Boolean:
        return v.AsBoolean() ? "True" : "False";
    default:
        return v.AsString();
    }
}

// Built on first use with the default commands. Hold ComandosMutex while touching the returned
// reference.
TComandosArquivo& Comandos() {
    static TComandosArquivo comandos;
    return comandos;
}
std::mutex& ComandosMutex() {
    static std::mutex m;
    return m;
}

// True only for a normal exit with status 0; a child killed by a signal counts as failure. A wait
// interrupted by a signal is retried, otherwise the child would stay unreaped.
bool Espera(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Starts the command with the file as its last argument. Unless told to wait, an intermediate child starts
// it and exits at once, so the command belongs to init and nothing of ours waits for it: a thread left
// waiting would run code of a library the host may have unloaded by the time the viewer closes.
bool Spawn(std::vector<std::string> argv, const std::string& file, bool esperar) {
    // An empty command list therefore turns the action off, and the caller gets false.
    if (argv.empty())
        return false;
    argv.push_back(fs::absolute(file).string()); // absolute: a name never reads as an option
    // These pointers refer to the strings inside argv, so argv must not change from here until the
    // spawn. The closing null pointer marks the end of the arguments.
    std::vector<char*> args;
    for (auto& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    // When waiting, the result reflects the command's own exit status; otherwise it only tells
    // whether the command could be started.
    if (esperar) {
        pid_t comando = 0;
        return posix_spawnp(&comando, args[0], nullptr, nullptr, args.data(), environ) == 0 &&
               Espera(comando);
    }
    const pid_t intermediario = fork();
    if (intermediario < 0)
        return false;
    // The child leaves with _exit so that exit handlers and stdio buffers inherited from the
    // parent are not run or flushed a second time. Status 127 makes the parent's wait return
    // false.
    if (intermediario == 0) {
        pid_t comando = 0;
        _exit(posix_spawnp(&comando, args[0], nullptr, nullptr, args.data(), environ) == 0 ? 0 : 127);
    }
    // Reaps the intermediate child, which would otherwise remain as a zombie. It ends right after
    // the spawn, so this wait is short even if the viewer stays open for hours.
    return Espera(intermediario);
}

} // namespace

TDadosGrade DadosDoDataSet(db::TDataSet& DataSet) {
    TDadosGrade out;
    if (!DataSet.Active())
        return out;
    // Titles and fields are collected in the same pass, so position n of every row belongs to
    // title n.
    std::vector<db::TField*> fields;
    for (int i = 0; i < DataSet.FieldCount(); ++i)
        if (DataSet.Fields()[i]->Visible()) {
            fields.push_back(DataSet.Fields()[i]);
            out.Colunas.push_back(DataSet.Fields()[i]->DisplayLabel());
        }
    db::TBookmark mark = DataSet.GetBookmark();
    // Keeps attached controls from following the scan record by record. The guard turns them on
    // again even if reading a value throws.
    DataSet.DisableControls();
    rtl::ScopeExit enable([&] { DataSet.EnableControls(); });
    for (DataSet.First(); !DataSet.Eof(); DataSet.Next()) {
        std::vector<rtl::Variant> row;
        for (auto* f : fields)
            row.push_back(f->Value());
        out.Linhas.push_back(std::move(row));
    }
    // The position is restored before the guard re-enables the controls, so they wake up on the
    // original record.
    if (DataSet.BookmarkValid(mark))
        DataSet.GotoBookmark(mark);
    return out;
}

TDadosGrade DadosDaGrade(vcl::TcxGridTableView& View) {
    TDadosGrade out;
    std::vector<vcl::TcxGridColumn*> columns;
    for (int i = 0; i < View.ColumnCount(); ++i)
        if (View.Columns(i)->Visible()) {
            columns.push_back(View.Columns(i));
            out.Colunas.push_back(View.Columns(i)->Caption());
        }
    // The view reaches every row of the result, in its own order.
    for (int v = 0; v < View.DataController->RecordCount(); ++v) {
        // Translates a position in the view into a record index, which is what Values expects.
        // Using v directly would lose the view's order.
        int record = View.RowAt(v);
        std::vector<rtl::Variant> r;
        // Index() is the column's own index, not its place among the visible ones. With columns 0,
        // 1 and 2 and column 1 hidden, column 2 is read with index 2 but becomes the second output
        // value.
        for (auto* c : columns)
            r.push_back(View.DataController->Values(record, c->Index()));
        out.Linhas.push_back(std::move(r));
    }
    return out;
}

void ExportaGridExcel(vcl::TcxGrid* Grid) {
    if (!Grid || !Grid->ActiveView())
        return;
    ExportaGridExcel(DadosDaGrade(*Grid->ActiveView()));
}

void EscolheArquivoExportacao(std::string& NomeArquivo) {
    // Owns the dialog, so it is freed on every return path and on exceptions.
    rtl::TComponent owner(nullptr);
    auto* dialog = rtl::NewOwned<vcl::TSaveDialog>(&owner);
    dialog->Title = txt::kTituloExportacao;
    dialog->Filter = txt::kFiltroExportacao;
    dialog->DefaultExt = "xlsx"; // a name typed without extension gets the newer format
    // Cleared first, so cancelling or declining the replacement leaves it empty, which the caller
    // reads as "do not export".
    NomeArquivo.clear();
    if (!dialog->Execute())
        return;
    if (fs::exists(dialog->FileName) &&
        vcl::MessageDlg(txt::kArquivoExiste, vcl::mtConfirmation, vcl::mbYesNo) == vcl::mrNo)
        return;
    NomeArquivo = dialog->FileName;
}

void ExportaGradeArquivo(const TDadosGrade& Dados, const std::string& NomeArquivo) {
    // Only the part from the last dot counts: "vendas.2.Xls" gives ".XLS", while a name with no
    // dot gives an empty extension and is refused.
    std::string ext = rtl::UpperCase(fs::path(NomeArquivo).extension().string());
    if (ext == ".XLS")
        ExportaGradeXLS(Dados, NomeArquivo);
    else if (ext == ".XLSX")
        ExportaGradeXLSX(Dados, NomeArquivo);
    else if (ext == ".CSV")
        ExportaGradeCSV(Dados, NomeArquivo);
    else
        throw rtl::Exception(txt::kExtensaoNaoSuportada);
}

void ExportaGridExcel(const TDadosGrade& Dados) {
    std::string nome;
    EscolheArquivoExportacao(nome);
    if (nome.empty())
        return;
    // A failed write raises here, so the completion message below appears only once the file is
    // written.
    ExportaGradeArquivo(Dados, nome);
    vcl::MessageDlg(txt::kExportacaoConcluida, vcl::mtInformation, {vcl::mbOK});
}

void ExportaGradeXLSX(const TDadosGrade& Dados, const std::string& NomeArquivo,
                      const std::string& NomePlanilha) {
    lxw_workbook* book = workbook_new(NomeArquivo.c_str());
    if (!book)
        throw rtl::Exception(rtl::Format(txt::kNaoGravou, NomeArquivo));
    lxw_worksheet* sheet =
        workbook_add_worksheet(book, NomePlanilha.empty() ? nullptr : NomePlanilha.c_str());
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "dd/mm/yyyy hh:mm:ss");
    for (size_t c = 0; c < Dados.Colunas.size(); ++c)
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), Dados.Colunas[c].c_str(), bold);
    for (size_t r = 0; r < Dados.Linhas.size(); ++r) {
        // Sheet row 0 holds the titles, so data row 0 goes to sheet row 1.
        const auto row = static_cast<lxw_row_t>(r + 1);
        for (size_t c = 0; c < Dados.Linhas[r].size(); ++c) {
            const auto col = static_cast<lxw_col_t>(c);
            const rtl::Variant& v = Dados.Linhas[r][c];
            switch (v.Type()) {
            case rtl::VarType::Null:
                break;
            case rtl::VarType::Integer:
            case rtl::VarType::Real:
                worksheet_write_number(sheet, row, col, v.AsFloat(), nullptr);
                break;
            case rtl::VarType::DateTime:
                // the serial day count of both systems starts at 1899-12-30
                worksheet_write_number(sheet, row, col, v.AsFloat(), date);
                break;
            case rtl::VarType::Boolean:
                worksheet_write_boolean(sheet, row, col, v.AsBoolean(), nullptr);
                break;
            default:
                worksheet_write_string(sheet, row, col, v.AsString().c_str(), nullptr);
            }
        }
    }
    // The library assembles and writes the file here, so an unwritable path or a full disk shows
    // up at this point. The call also frees the workbook with its sheet and formats; none of them
    // may be used afterwards.
    if (workbook_close(book) != LXW_NO_ERROR)
        throw rtl::Exception(rtl::Format(txt::kNaoGravou, NomeArquivo));
}

// Builds the whole document in memory and writes it once at the end. The style IDs "h" and "d"
// declared in the header are the ones title and date cells refer to.
void ExportaGradeXLS(const TDadosGrade& Dados, const std::string& NomeArquivo) {
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n"
                    "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                    "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
                    "<Styles><Style ss:ID=\"h\"><Font ss:Bold=\"1\"/></Style>"
                    "<Style ss:ID=\"d\"><NumberFormat ss:Format=\"dd/mm/yyyy hh:mm:ss\"/></Style></Styles>\n"
                    "<Worksheet ss:Name=\"Grid\"><Table>\n<Row>";
    for (const auto& title : Dados.Colunas)
        x += "<Cell ss:StyleID=\"h\"><Data ss:Type=\"String\">" + XmlEscape(title) + "</Data></Cell>";
    x += "</Row>\n";
    for (const auto& row : Dados.Linhas) {
        x += "<Row>";
        for (const auto& v : row) {
            switch (v.Type()) {
            case rtl::VarType::Null:
                // The empty cell holds the column's place; without it, the values after a Null
                // would shift one column to the left.
                x += "<Cell/>";
                break;
            case rtl::VarType::Integer:
            case rtl::VarType::Real: {
                char buf[40];
                // Gives up to 15 significant digits and switches to an exponent for large values:
                // 1e15 becomes "1e+15". The longest result, about 22 characters, fits the buffer.
                std::snprintf(buf, sizeof buf, "%.15g", v.AsFloat());
                x += std::string("<Cell><Data ss:Type=\"Number\">") + buf + "</Data></Cell>";
                break;
            }
            case rtl::VarType::DateTime:
                // The quoted T is copied literally and nn stands for minutes, giving a time part
                // such as "T14:30:00".
                x += "<Cell ss:StyleID=\"d\"><Data ss:Type=\"DateTime\">" +
                     rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", v.AsDateTime()) + "</Data></Cell>";
                break;
            case rtl::VarType::Boolean:
                x += std::string("<Cell><Data ss:Type=\"Boolean\">") + (v.AsBoolean() ? "1" : "0") +
                     "</Data></Cell>";
                break;
            default:
                x += "<Cell><Data ss:Type=\"String\">" + XmlEscape(v.AsString()) + "</Data></Cell>";
            }
        }
        x += "</Row>\n";
    }
    x += "</Table></Worksheet>\n</Workbook>\n";
    WriteFile(NomeArquivo, x);
}

// The apostrophe goes in before the quoting decision, so it ends up inside the quotes: the text
// =A1;B becomes "'=A1;B". A leading tab or carriage return is treated like the formula signs.
std::string CampoCSV(const rtl::Variant& Valor) {
    std::string text = ValueText(Valor);
    // only texts are neutralised: a negative number stays a number
    if (Valor.Type() == rtl::VarType::String && !text.empty() &&
        std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos)
        text = "'" + text;
    if (text.find_first_of(";\"\r\n") == std::string::npos)
        return text;
    std::string out = "\"";
    // Doubles inner quotes: a "b" becomes "a ""b""".
    for (char c : text)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

void ExportaGradeCSV(const TDadosGrade& Dados, const std::string& NomeArquivo) {
    // UTF-8 byte-order mark, by which spreadsheet programs recognise the encoding of accented
    // letters.
    std::string out = "\xEF\xBB\xBF";
    auto line = [&](const std::vector<rtl::Variant>& values) {
        for (size_t i = 0; i < values.size(); ++i)
            out += (i ? ";" : "") + CampoCSV(values[i]);
        out += "\r\n";
    };
    // Titles are turned into variants so that they get the same prefixing and quoting as the
    // cells.
    std::vector<rtl::Variant> header(Dados.Colunas.begin(), Dados.Colunas.end());
    line(header);
    for (const auto& row : Dados.Linhas)
        line(row);
    WriteFile(NomeArquivo, out);
}

// Refusing separators also stops absolute names, which the path operator would otherwise put in
// place of the folder. An embedded null is refused because C functions would cut the name there.
// The file itself need not exist.
std::string CaminhoDentroDaPasta(const std::string& Pasta, const std::string& Nome) {
    if (Nome.empty() || Nome == "." || Nome == ".." || Nome.find_first_of("/\\") != std::string::npos ||
        Nome.find('\0') != std::string::npos)
        throw rtl::Exception(rtl::Format(txt::kNomeInvalido, Nome));
    return (fs::path(Pasta) / Nome).string();
}

std::string JuntaPDFs(const std::vector<std::string>& Arquivos, const std::string& Nome) {
    // In the private folder: a name in the shared temporary folder could be a link planted there.
    const std::string destino = CaminhoDentroDaPasta(PastaPrivadaTemporaria(), Nome);
    try {
        QPDF saida;
        saida.emptyPDF();
        QPDFPageDocumentHelper paginas(saida);
        std::vector<std::unique_ptr<QPDF>> entradas; // pages copied from them are written at the end
        for (const auto& arquivo : Arquivos) {
            auto entrada = std::make_unique<QPDF>();
            entrada->processFile(arquivo.c_str());
            // The false argument appends at the end, so a two-page file followed by a one-page
            // file gives pages 1, 2 and then 3.
            for (auto& pagina : QPDFPageDocumentHelper(*entrada).getAllPages())
                paginas.addPage(pagina, false);
            entradas.push_back(std::move(entrada));
        }
        QPDFWriter writer(saida, destino.c_str());
        writer.write();
    } catch (const std::exception& e) {
        throw rtl::Exception(rtl::Format(txt::kErroJuntaPDF, std::string(e.what())));
    }
    return destino;
}

// Resultado is assigned only after the merge succeeds; if it raises, the previous text stays.
void JuntaPDFs(const rtl::TStrings& Arquivos, const std::string& Nome, std::string& Resultado) {
    std::vector<std::string> lista;
    for (int i = 0; i < Arquivos.Count(); ++i)
        lista.push_back(Arquivos.Get(i));
    Resultado = JuntaPDFs(lista, Nome);
}

void InstalaDLLsPDF(bool) {}

// Loading really runs the library's initialisers, and unloading may run its finalisers. A name
// without a slash is looked up on the dynamic linker's search path.
bool DLLCarregavel(const std::string& Caminho) {
    void* h = dlopen(Caminho.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!h)
        return false;
    dlclose(h);
    return true;
}

// Replaces the whole set. A launch already under way works on its own copy and is not affected.
void SetComandosArquivo(const TComandosArquivo& c) {
    std::lock_guard lock(ComandosMutex());
    Comandos() = c;
}

namespace {
bool AbreComOpener(const std::string& Caminho) {
    // The copy lets the lock go before the launch, so a command that is waited for does not hold
    // up other threads.
    TComandosArquivo c;
    {
        std::lock_guard lock(ComandosMutex());
        c = Comandos();
    }
    return Spawn(c.Abrir, Caminho, c.Esperar);
}
} // namespace

// The checks run in order, so an empty or missing path returns false without starting a process.
bool AbreArquivo(const std::string& Arquivo) {
    return !Arquivo.empty() && fs::is_regular_file(Arquivo) && AbreComOpener(Arquivo);
}

bool AbrePasta(const std::string& Pasta) {
    return !Pasta.empty() && fs::is_directory(Pasta) && AbreComOpener(Pasta);
}

bool ImprimeArquivo(const std::string& Arquivo, const std::string& Impressora) {
    if (Arquivo.empty() || !fs::is_regular_file(Arquivo))
        return false;
    TComandosArquivo c;
    {
        std::lock_guard lock(ComandosMutex());
        c = Comandos();
    }
    // Option and printer name are separate arguments, so a name with spaces stays whole; Spawn
    // adds the file last, as in lp -d Caixa /dir/a.pdf. With an empty command nothing is added,
    // otherwise "-d" itself would be taken as the program.
    if (!c.Imprimir.empty() && !Impressora.empty()) {
        c.Imprimir.push_back("-d");
        c.Imprimir.push_back(Impressora);
    }
    return Spawn(c.Imprimir, Arquivo, c.Esperar);
}

std::string NomeEstacao(std::string& Resultado) {
    const char* env = std::getenv("ClientName");
    std::string nome = rtl::Trim(env ? env : "");
    // A name that fails any of these tests is dropped for the computer name; "PC1", with three
    // characters, is too short.
    bool usavel = !nome.empty() && nome != "Console" && nome != "MS Sans Serif" && rtl::Length(nome) >= 4 &&
                  nome.find('?') == std::string::npos && nome.find("ÿ") == std::string::npos;
    if (!usavel) {
        char host[256] = {};
        // One byte is held back so the zeroed buffer stays terminated even if the name is cut. On
        // failure the name, and so the result, is empty.
        if (gethostname(host, sizeof host - 1) != 0)
            host[0] = '\0';
        // Copy counts from 1, so this keeps the first 15 characters. A usable ClientName is not
        // shortened.
        nome = rtl::Copy(host, 1, 15);
    }
    Resultado = rtl::AnsiUpperCase(nome);
    return Resultado;
}

std::string NomeEstacao() {
    std::string r;
    return NomeEstacao(r);
}
