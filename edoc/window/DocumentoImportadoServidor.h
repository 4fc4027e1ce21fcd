#pragma once
// A received document viewed or printed by the document-manager server.
#include "edoc/window/DocumentoImportado.h"

class PdfEdoc;

class DocumentoImportadoServidor : public DocumentoImportado {
public:
    DocumentoImportadoServidor(IContextoAbaEdoc& contexto, PdfEdoc& pdf)
        : DocumentoImportado(contexto), pdf_(pdf) {}

protected:
    void obterDocumentoImportado(db::TDataSet& nota, bool cte) override;

private:
    PdfEdoc& pdf_;
};
