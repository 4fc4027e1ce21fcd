#pragma once
// The restricted operations of both managers on a received document that the incoming-notes window opens,
// over the window's context: its stored XML saved where the person says, or its official image viewed or
// printed by each manager's means.
#include <string>

#include "edoc/ContextoAbaEdoc.h"

class DocumentoImportado : protected AbaEdoc {
public:
    explicit DocumentoImportado(IContextoAbaEdoc& contexto) : AbaEdoc(contexto) {}
    virtual ~DocumentoImportado() = default;

    // A facade in restricted mode: `tipo` into vTipo, the routine run, its error into the log in red.
    void operarDocumentoImportado(const char* tipo);
    // The operation by `vTipo`, over the current row of Q_NotasDestinadas.
    void processarDocumentoImportado();
    // The last operation ("Visualizar", "Imprimir", "Exportar").
    std::string vTipo;

protected:
    // "Visualizar" or "Imprimir" of a received NF-e or CT-e, by each manager's means.
    virtual void obterDocumentoImportado(db::TDataSet& nota, bool cte) = 0;

private:
    void salvarXmlDocumentoImportado(const std::string& chave);
};
