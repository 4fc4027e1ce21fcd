#pragma once
// The office side of a document-model run, standing where the engine drove Word or OpenOffice: the
// template written to the private temporary folder, one filled document per slot, each saved as a copy
// beside the template (its name followed by the slot number), then opened with the desktop's program for
// a preview or handed to the print service, the copy removed once printed.
#include <memory>
#include <string>
#include <vector>

#include "edoc/aux/DocumentoOffice.h"
#include "platform/db/DB.h"

// "WORD" for an OOXML template, "OPENOFFICE" for an ODF one, "NENHUM" for anything else.
std::string SoftwareDoModelo(const std::string& modelo);

// The tag loop of one record: every field of the dataset's current record, in field order, replaces its
// tag "<<NAME>>" (Null by an empty text).
void PreencheDocumentoOffice(office::TDocumentoOffice& documento, db::TDataSet& registro);

class TDocumentosOffice {
public:
    // Forgets the documents of the previous run and removes its copies (fechaOffice).
    void Fecha();
    bool Aberto() const { return !modelo_.empty(); }
    // Writes the template under its file name (a plain name) in the private folder; answers the path.
    std::string GravaModelo(const std::string& nomeArquivo, const std::string& modelo);
    // Slots 0 .. n - 1, empty.
    void Dimensiona(int n);
    int Quantidade() const { return static_cast<int>(documentos_.size()); }
    // A fresh copy of the template into the slot (growing the slots when needed).
    office::TDocumentoOffice& Abre(int slot);
    office::TDocumentoOffice* Documento(int slot) const;
    // Saves the slot's document as its copy; answers the copy's path.
    std::string Salva(int slot);
    // Saves and opens every filled slot with the desktop's program.
    void Mostra();
    // Saves the slot's document, prints it on the printer (empty: the PDF device), waits for the queue to
    // empty (a bounded wait) and removes the copy and the slot. Answers the PDF device's file, if any.
    std::string Imprime(int slot, const std::string& impressora, int copias);

private:
    std::string modelo_;  // the template's bytes
    std::string arquivo_; // the template's path
    std::vector<std::unique_ptr<office::TDocumentoOffice>> documentos_;
    std::vector<std::string> copias_;
};

// The number of jobs queued on the printer; 0 when it cannot be read.
int trabalhosNaFila(const std::string& impressora);

namespace TextosDocumentosOffice {
inline constexpr int kEsperaPasso = 500;     // ms between looks at the queue
inline constexpr int kEsperaMaxima = 120000; // ms at most for one document's queue
} // namespace TextosDocumentosOffice
