#pragma once
// File helpers of U_DURNA: grid export to XLSX, XLS and CSV, PDF merging (in-process), opening and printing a
// file through the desktop's opener, and the workstation name.
#include <string>
#include <vector>

#include "platform/db/DB.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/cxGrid.h"

// What a grid shows: the column titles and the rows' values, in the grid's order.
struct TDadosGrade {
    std::vector<std::string> Colunas;
    std::vector<std::vector<rtl::Variant>> Linhas;
};
// The visible fields of a dataset from its first record (the position is kept).
TDadosGrade DadosDoDataSet(db::TDataSet& DataSet);

// The save dialog of the export; an empty name when the person cancels or keeps an existing file.
void EscolheArquivoExportacao(std::string& NomeArquivo);
// Writes the grid by the name's extension (.xlsx, .xls, .csv, any letter case); another extension raises
// "Extensão de arquivo não suportada!" and writes nothing.
void ExportaGradeArquivo(const TDadosGrade& Dados, const std::string& NomeArquivo);
// The view's visible columns and every row it holds in its order (in grid mode, every row of the dataset).
TDadosGrade DadosDaGrade(vcl::TcxGridTableView& View);
// The dialog, the file, and "Exportação do grid concluída.".
void ExportaGridExcel(const TDadosGrade& Dados);
void ExportaGridExcel(vcl::TcxGrid* Grid);

// `NomePlanilha` names the sheet (the writer's default when empty).
void ExportaGradeXLSX(const TDadosGrade& Dados, const std::string& NomeArquivo,
                      const std::string& NomePlanilha = "");
// SpreadsheetML 2003: the XML workbook that spreadsheet programs open as .xls.
void ExportaGradeXLS(const TDadosGrade& Dados, const std::string& NomeArquivo);
// Semicolon-separated UTF-8 text with a byte-order mark, fields quoted as RFC 4180 asks; a text that starts
// with =, +, - or @ is prefixed with ' so that no spreadsheet runs it as a formula.
void ExportaGradeCSV(const TDadosGrade& Dados, const std::string& NomeArquivo);
std::string CampoCSV(const rtl::Variant& Valor);

// Folder + name, refusing a name that would leave the folder (separators, "..", empty).
std::string CaminhoDentroDaPasta(const std::string& Pasta, const std::string& Nome);

// Merges the PDF files in list order into the temporary folder under Nome; Resultado gets that path.
void JuntaPDFs(const rtl::TStrings& Arquivos, const std::string& Nome, std::string& Resultado);
std::string JuntaPDFs(const std::vector<std::string>& Arquivos, const std::string& Nome);
// Merging runs in-process: there is nothing to install or register.
void InstalaDLLsPDF(bool MostraMensagem);
// True when the shared library loads (it is unloaded again).
bool DLLCarregavel(const std::string& Caminho);

// The desktop's opener and printer commands (a program and its leading arguments); the file is passed as
// one more argument, never through a shell.
struct TComandosArquivo {
    std::vector<std::string> Abrir{"xdg-open"};
    std::vector<std::string> Imprimir{"lp"};
    // Wait for the command to end: a copy must be done before the private temporary folder goes at exit.
    bool Esperar = false;
};
void SetComandosArquivo(const TComandosArquivo& Comandos);
// False when the file does not exist or the command cannot start.
bool AbreArquivo(const std::string& Arquivo);
// The folder in the desktop's file manager; false when it is not a folder or the command cannot start.
bool AbrePasta(const std::string& Pasta);
// Prints on the installed printer of that name ("-d" to the printer command), the system's default when
// empty.
bool ImprimeArquivo(const std::string& Arquivo, const std::string& Impressora = {});

// "ClientName" of a remote session when usable, else the computer name (at most 15 characters); upper case.
std::string NomeEstacao(std::string& Resultado);
std::string NomeEstacao();
