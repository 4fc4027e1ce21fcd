#pragma once
// The print and preview buttons of both managers on the NF-e side, over the window's context: each selected
// note rendered by the manager's NF-e tab (into PDF files merged into one, or straight to a printer), NFS-e
// PDFs and prints from the document-manager server (with the DANFE of an NF-e the NFS-e list holds), and
// the conference copy of the notes that are not rendered (made on first use).
#include <functional>
#include <memory>

#include "edoc/ContextoAbaEdoc.h"

class AbaNFe;
class TF_DanfeConferencia;
class TF_DanfeConferenciaNFSe;

class ImpressaoEdoc : private AbaEdoc {
public:
    // The NF-e tab is the window's, made by each manager after this helper; `selecionarNFSe` gives the NFS-e
    // tab's selection.
    ImpressaoEdoc(IContextoAbaEdoc& contexto, const std::unique_ptr<AbaNFe>& abaNFe,
                  std::function<db::TDataSet*()> selecionarNFSe);

    void registrarRotinasImpressao();
    // Printing of the NF-e side: the selection to the printer or into one merged PDF, the preview.
    void imprimirNFeSelecionadas();
    void previewNFe();
    // The NFS-e tab's preview: the server's PDFs of the authorised notes, the others on their own
    // conference copy.
    void previewNFSe();
    TF_DanfeConferencia* conferencia();
    TF_DanfeConferenciaNFSe* conferenciaNFSe();

private:
    // The preview's files of the selection `selecionar` gives (errors into the log, an empty selection
    // refused); `progresso` writes the progress lines and takes the NF-e road off the NFS-e tab.
    db::TDataSet* selecaoVisualizacao(const std::function<db::TDataSet*()>& selecionar, bool progresso);
    void juntarPdfsVisualizacao(db::TDataSet& query, bool nfse, bool progresso);
    bool abaNFSeAtiva() const { return contexto_.abaNFSeAtiva(); }
    std::string baixarPdfNFe(db::TDataSet& nota) { return contexto_.baixarPdfNFe(nota); }
    std::string baixarPdfNFSe(db::TDataSet& nota) { return contexto_.baixarPdfNFSe(nota); }
    void imprimirRelatorio(report::TQuickRep& r, const std::string& t) { contexto_.imprimirRelatorio(r, t); }
    void imprimirArquivo(const std::string& arquivo) { contexto_.imprimirArquivo(arquivo); }

    const std::unique_ptr<AbaNFe>& abaNFe_;
    const std::function<db::TDataSet*()> selecionarNFSe_;
    TF_DanfeConferencia* conferencia_ = nullptr;
    TF_DanfeConferenciaNFSe* conferenciaNFSe_ = nullptr;
};
