#pragma once
// A received document viewed or printed by the in-process fiscal components.
#include "edoc/window/DocumentoImportado.h"

class DocumentoImportadoNativo : public DocumentoImportado {
public:
    DocumentoImportadoNativo(IContextoAbaEdoc& contexto, IContextoNativoEdoc& nativo)
        : DocumentoImportado(contexto), nativo_(nativo) {}

protected:
    void obterDocumentoImportado(db::TDataSet& nota, bool cte) override;

private:
    IContextoNativoEdoc& nativo_;
};
