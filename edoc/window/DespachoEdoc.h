#pragma once
// The dispatch of the action buttons by the kind of document of the tab showing: one table of routines per
// action and kind; an action whose kind has no routine in this build answers "not available" from here.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "edoc/OperacoesEdoc.h"
#include "platform/vcl/Graphics.h"

struct TRetornoManager;
class AbaCTe;
class AbaMDFe;
class AbaNFe;
class AbaNFSe;

// What the dispatch reaches of the window: the tab showing, the log box, the button row and the check of a
// received document, whose restricted operations take the place of print, preview and export.
class IContextoDespachoEdoc {
public:
    virtual ~IContextoDespachoEdoc() = default;
    virtual bool abaCTeAtiva() const = 0;
    virtual bool abaMDFeAtiva() const = 0;
    virtual bool abaNFSeAtiva() const = 0;
    virtual void exibirLog(const std::string& texto, vcl::TColor cor) = 0;
    virtual void habilitaBotoes(bool habilitar, bool manterExtras) = 0;
    virtual bool notaImportada() const = 0;
    virtual void operarDocumentoImportado(const char* tipo) = 0;
};

class DespachoEdoc {
public:
    // The tabs are the window's, made by each manager after the dispatch.
    DespachoEdoc(IContextoDespachoEdoc& contexto, const std::unique_ptr<AbaNFe>& abaNFe,
                 const std::unique_ptr<AbaCTe>& abaCTe, const std::unique_ptr<AbaMDFe>& abaMDFe,
                 const std::unique_ptr<AbaNFSe>& abaNFSe);

    // The kind an action reaches: each dispatcher tests the tabs in its own order, else NF-e.
    TipoDocumentoEdoc tipoDocumentoDaOperacao(OperacaoEdoc operacao) const;
    // The routine of an action for a kind; an action without one answers "not available" from here.
    void registrarRotina(OperacaoEdoc operacao, TipoDocumentoEdoc tipo, std::function<void()> rotina);
    bool possuiRotina(OperacaoEdoc operacao, TipoDocumentoEdoc tipo) const;
    void executarRotina(OperacaoEdoc operacao);
    void enviarFacade();
    void resolverFacade();
    void atualizarStatusFacade();
    void reenviarEmailFacade();
    void imprimeFacade();
    void cancelarFacade();
    void exportarXmlFacade();
    void previewFacade();
    void inutilizarFacade();
    void alterarModoFacade();
    void consultarPorChaveFacade(const std::string& chave, TRetornoManager& retorno, double id);

private:
    IContextoDespachoEdoc& contexto_;
    const std::unique_ptr<AbaNFe>& abaNFe_;
    const std::unique_ptr<AbaCTe>& abaCTe_;
    const std::unique_ptr<AbaMDFe>& abaMDFe_;
    const std::unique_ptr<AbaNFSe>& abaNFSe_;
    std::map<std::pair<OperacaoEdoc, TipoDocumentoEdoc>, std::function<void()>> rotinas_;
};
