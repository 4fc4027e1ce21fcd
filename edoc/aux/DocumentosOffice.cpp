/*
 * Turns one template into filled office documents that can be previewed or printed. GravaModelo
 * must come first, since Abre parses a new document from the template's bytes and Salva derives
 * the copy's name from the template's path. Documents and copy paths share one slot index, so both
 * vectors are resized together. Copies opened by Mostra stay on disk until Fecha, while Imprime
 * removes its own.
 */
#include "edoc/aux/DocumentosOffice.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "frame/U_DURNA_Arquivos.h"
#include "frame/U_DURNA_PastaPrivada.h"
#include "platform/print/Printing.h"
#include "platform/rtl/SysUtils.h"

namespace fs = std::filesystem;

std::string SoftwareDoModelo(const std::string& modelo) {
    switch (office::FormatoDocumento(modelo)) {
    case office::TFormatoOffice::OOXML:
        return "WORD";
    case office::TFormatoOffice::ODF:
        return "OPENOFFICE";
    default:
        return "NENHUM";
    }
}

void PreencheDocumentoOffice(office::TDocumentoOffice& documento, db::TDataSet& registro) {
    for (int i = 0; i < registro.Fields().Count(); ++i) {
        db::TField* f = registro.Fields()[i];
        documento.Substitui(office::TagCampo(f->FieldName()), f->IsNull() ? std::string() : f->AsString());
    }
}

int trabalhosNaFila(const std::string& impressora) {
    try {
        return print::QueuedJobs(impressora);
    } catch (...) {
        // A queue that cannot be read counts as empty, which ends the wait in Imprime instead of
        // failing a print already handed over.
        return 0;
    }
}

void TDocumentosOffice::Fecha() {
    std::error_code ec;
    for (const std::string& c : copias_)
        if (!c.empty())
            fs::remove(c, ec);
    if (!arquivo_.empty())
        fs::remove(arquivo_, ec);
    copias_.clear();
    documentos_.clear();
    modelo_.clear();
    arquivo_.clear();
}

std::string TDocumentosOffice::GravaModelo(const std::string& nomeArquivo, const std::string& modelo) {
    arquivo_ = GravaNaPastaPrivada(nomeArquivo, modelo);
    modelo_ = modelo;
    return arquivo_;
}

void TDocumentosOffice::Dimensiona(int n) {
    documentos_.clear();
    documentos_.resize(static_cast<size_t>(std::max(0, n)));
    copias_.resize(documentos_.size());
}

office::TDocumentoOffice& TDocumentosOffice::Abre(int slot) {
    if (slot >= Quantidade()) {
        documentos_.resize(static_cast<size_t>(slot) + 1);
        copias_.resize(documentos_.size());
    }
    // The new document is built before the old one is replaced, so a template that fails to parse
    // leaves an existing slot as it was. Growing the vector moves only the pointers, so references
    // to other slots stay valid.
    documentos_[static_cast<size_t>(slot)] = std::make_unique<office::TDocumentoOffice>(modelo_);
    return *documentos_[static_cast<size_t>(slot)];
}

office::TDocumentoOffice* TDocumentosOffice::Documento(int slot) const {
    return slot >= 0 && slot < Quantidade() ? documentos_[static_cast<size_t>(slot)].get() : nullptr;
}

std::string TDocumentosOffice::Salva(int slot) {
    office::TDocumentoOffice* d = Documento(slot);
    if (!d)
        return {};
    const fs::path modelo(arquivo_);
    // With a template named contrato.docx, slot 2 is saved as contrato2.docx.
    const std::string nome = modelo.stem().string() + std::to_string(slot) + modelo.extension().string();
    copias_[static_cast<size_t>(slot)] = GravaNaPastaPrivada(nome, d->Bytes());
    return copias_[static_cast<size_t>(slot)];
}

void TDocumentosOffice::Mostra() {
    for (int i = 0; i < Quantidade(); ++i)
        if (Documento(i))
            AbreArquivo(Salva(i));
}

std::string TDocumentosOffice::Imprime(int slot, const std::string& impressora, int copias) {
    const std::string copia = Salva(slot);
    if (copia.empty())
        return {};
    const fs::path modelo(arquivo_);
    const print::TPrintResult r = print::PrintDocumentFile(
        copia,
        {.Printer = impressora, .Copies = std::max(1, copias), .Form = {}, .Title = modelo.stem().string()});
    // The spooler reads the file after lp returns; it stays until the queue is empty or the wait ends.
    using namespace std::chrono;
    // At most 120000 / 500 = 240 pauses; time spent asking for the queue is not counted.
    for (int esperado = 0;
         esperado < TextosDocumentosOffice::kEsperaMaxima && trabalhosNaFila(impressora) > 0;
         esperado += TextosDocumentosOffice::kEsperaPasso)
        std::this_thread::sleep_for(milliseconds(TextosDocumentosOffice::kEsperaPasso));
    std::error_code ec;
    fs::remove(copia, ec);
    copias_[static_cast<size_t>(slot)].clear();
    // The slot becomes null but keeps its index: Quantidade is unchanged, Mostra skips it, and a
    // second Imprime returns an empty text until Abre fills it again.
    documentos_[static_cast<size_t>(slot)].reset();
    return r.PdfFile;
}
