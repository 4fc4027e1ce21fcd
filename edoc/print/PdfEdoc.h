#pragma once
// The window's PDFs and prints for every tab, over the window's context: a PDF whose address the
// document-manager server answered, fetched only from the server's own address; the DANFE and the NFS-e as
// the server renders them; and a report or a PDF file sent to the printer of the window's own reports.
#include <string>

#include "edoc/ContextoAbaEdoc.h"

class PdfEdoc : private AbaEdoc {
public:
    explicit PdfEdoc(IContextoAbaEdoc& contexto) : AbaEdoc(contexto) {}

    // A PDF whose address the server answered to `caminho` + `consulta`, into the private folder.
    std::string baixarPdf(const std::string& caminho, const std::string& consulta, const std::string& nome);
    // A PDF at an address the server answered, once it is the server's own, into the private folder.
    std::string baixarPdfDoEndereco(const std::string& endereco, const std::string& nome);
    // The DANFE of a note and the NFS-e as the server renders them.
    std::string baixarPdfNFe(db::TDataSet& nota);
    std::string baixarPdfNFSe(db::TDataSet& nota);
    void imprimirRelatorio(report::TQuickRep& relatorio, const std::string& titulo);
    void imprimirArquivo(const std::string& arquivo);
};
