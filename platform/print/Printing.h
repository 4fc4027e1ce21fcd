#pragma once
// Where the module's printouts go. The default device is the PDF device: every print becomes a new PDF file
// in the device's folder (private to the user unless a setting names another), so that any print can be
// read back as a file. A printer name sends the job to that installed printer through the spooler (`lp`,
// started without a shell), with its copies and paper form.
#include <optional>
#include <string>
#include <vector>

#include "platform/report/Report.h"

namespace print {

inline constexpr const char* kPdfDevice = "PDF";

// A paper form of the print service, in whole centimetres.
struct TPaperForm {
    std::string Name;
    int WidthCm = 0;
    int HeightCm = 0;
};

struct TPrintJob {
    std::string Printer; // an installed printer; empty or kPdfDevice: the PDF device
    int Copies = 1;
    std::string Form;  // a registered paper form; empty: the pages' own size
    std::string Title; // the start of the PDF file's name ("Relatorio" when empty)
};

// Registers the form (replacing one of the same name); a size below 1 cm raises.
void SetCustomForm(const std::string& name, int widthCm, int heightCm);
std::optional<TPaperForm> FindForm(const std::string& name);
// The printers' stored default form: a job without a form of its own prints on it. The form must be
// registered (raises otherwise); an empty name clears it.
void SetDefaultForm(const std::string& name);
std::string DefaultForm();

// The PDF device's folder; an empty text restores the default: the folder that NOTAS_PDF names when it is
// one, else the user's private temporary folder (removed when the session ends).
void SetPdfFolder(const std::string& folder);
std::string PdfFolder();

bool IsPdfDevice(const std::string& printer);

// "1a. Via", "2a. Via", …: the caption of a copy counted from 1.
std::string CopyCaption(int copy);

// What a print did: the PDF file written by the PDF device, empty when a printer took the job.
struct TPrintResult {
    std::string PdfFile;
};

// Prints the pages (each copy in turn; a form sets every page's size). Raises with the reason when the
// file cannot be written or the spooler refuses the job.
TPrintResult PrintReport(const report::TPreparedReport& pages, const TPrintJob& job);
// Prints an existing PDF file: copied as a new file by the PDF device, or handed to the spooler.
TPrintResult PrintPdfFile(const std::string& file, const TPrintJob& job);

// Prints a document file as it is (an office text, say): the PDF device keeps a copy under a new name with
// the file's own extension, a printer gets the file through the spooler.
TPrintResult PrintDocumentFile(const std::string& file, const TPrintJob& job);
// The number of jobs waiting on the printer's queue; 0 for the PDF device and whenever it cannot be read.
int QueuedJobs(const std::string& printer);

// The spooler's program and its leading arguments (tests point it at a recorder).
void SetSpoolCommand(std::vector<std::string> command);

namespace texts {
inline constexpr const char* kBadForm = "Tamanho inválido do formulário %s.";
inline constexpr const char* kUnknownForm = "O formulário %s não está registrado na impressora.";
inline constexpr const char* kNoFile = "O arquivo %s não existe.";
inline constexpr const char* kSpoolFailed = "A impressora %s não aceitou o trabalho de impressão.";
inline constexpr const char* kBadPrinter = "Nome de impressora inválido: %s";
} // namespace texts

} // namespace print
