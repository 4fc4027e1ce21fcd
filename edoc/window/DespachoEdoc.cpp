#include "edoc/window/DespachoEdoc.h"

#include <vector>

#include "edoc/TextosEdocJanela.h"
#include "edoc/U_GerenciadorEdoc.h"
#include "edoc/cte/AbaCTe.h"
#include "edoc/mdfe/AbaMDFe.h"
#include "edoc/nfe/AbaNFe.h"
#include "edoc/nfse/AbaNFSe.h"
#include "frame/U_DURNA.h"
#include "platform/rtl/ScopeGuard.h"

using namespace vcl;

namespace {

using Tipo = TipoDocumentoEdoc;

// The order in which an action's dispatcher tests the tabs; NF-e when none holds.
std::vector<TipoDocumentoEdoc> OrdemDosTestes(OperacaoEdoc operacao) {
    switch (operacao) {
    case OperacaoEdoc::Preview:
        return {Tipo::CTe, Tipo::MDFe, Tipo::NFSe};
    case OperacaoEdoc::AlteraModo:
        return {Tipo::CTe, Tipo::MDFe};
    case OperacaoEdoc::Imprime:
    case OperacaoEdoc::ExportaXml:
    case OperacaoEdoc::Inutiliza:
        return {Tipo::MDFe, Tipo::CTe};
    default:
        return {Tipo::MDFe, Tipo::CTe, Tipo::NFSe};
    }
}

// An error of a facade's guard: into the log box in red (after an empty red line where the facade writes
// one). A silent abort and "not available" go on to the caller.
template <class F> void ComGuarda(IContextoDespachoEdoc& f, bool linhaVazia, F&& corpo) {
    try {
        corpo();
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const EFuncaoIndisponivel&) {
        throw;
    } catch (const std::exception& e) {
        if (linhaVazia)
            f.exibirLog("", clRed);
        f.exibirLog(e.what(), clRed);
    }
}

} // namespace

DespachoEdoc::DespachoEdoc(IContextoDespachoEdoc& contexto, const std::unique_ptr<AbaNFe>& abaNFe,
                           const std::unique_ptr<AbaCTe>& abaCTe, const std::unique_ptr<AbaMDFe>& abaMDFe,
                           const std::unique_ptr<AbaNFSe>& abaNFSe)
    : contexto_(contexto), abaNFe_(abaNFe), abaCTe_(abaCTe), abaMDFe_(abaMDFe), abaNFSe_(abaNFSe) {}

TipoDocumentoEdoc DespachoEdoc::tipoDocumentoDaOperacao(OperacaoEdoc operacao) const {
    for (TipoDocumentoEdoc tipo : OrdemDosTestes(operacao)) {
        const bool ativa = tipo == Tipo::CTe    ? contexto_.abaCTeAtiva()
                           : tipo == Tipo::MDFe ? contexto_.abaMDFeAtiva()
                                                : contexto_.abaNFSeAtiva();
        if (ativa)
            return tipo;
    }
    return Tipo::NFe;
}

void DespachoEdoc::registrarRotina(OperacaoEdoc operacao, TipoDocumentoEdoc tipo,
                                   std::function<void()> rotina) {
    rotinas_[{operacao, tipo}] = std::move(rotina);
}

bool DespachoEdoc::possuiRotina(OperacaoEdoc operacao, TipoDocumentoEdoc tipo) const {
    return rotinas_.count({operacao, tipo}) > 0;
}

void DespachoEdoc::executarRotina(OperacaoEdoc operacao) {
    auto it = rotinas_.find({operacao, tipoDocumentoDaOperacao(operacao)});
    if (it == rotinas_.end())
        throw EFuncaoIndisponivel(TextosEdocJanela::kIndisponivel);
    it->second();
}

void DespachoEdoc::enviarFacade() {
    executarRotina(OperacaoEdoc::Envia);
}

void DespachoEdoc::resolverFacade() {
    executarRotina(OperacaoEdoc::Resolve);
}

void DespachoEdoc::atualizarStatusFacade() {
    if (ValorConfig("CODIGO_PAIS_EMPRESA").AsInteger(0) == 5860)
        return;
    ComGuarda(contexto_, false, [this] { executarRotina(OperacaoEdoc::AtualizaStatus); });
}

void DespachoEdoc::reenviarEmailFacade() {
    rtl::ScopeExit habilita([this] { contexto_.habilitaBotoes(true, false); });
    ComGuarda(contexto_, true, [this] { executarRotina(OperacaoEdoc::ReenviaEmail); });
}

void DespachoEdoc::exportarXmlFacade() {
    if (contexto_.notaImportada()) {
        contexto_.operarDocumentoImportado("Exportar");
        return;
    }
    rtl::ScopeExit habilita([this] { contexto_.habilitaBotoes(true, false); });
    ComGuarda(contexto_, true, [this] { executarRotina(OperacaoEdoc::ExportaXml); });
}

void DespachoEdoc::imprimeFacade() {
    if (contexto_.notaImportada()) {
        contexto_.operarDocumentoImportado("Imprimir");
        return;
    }
    rtl::ScopeExit habilita([this] { contexto_.habilitaBotoes(true, false); });
    executarRotina(OperacaoEdoc::Imprime);
}

void DespachoEdoc::previewFacade() {
    if (contexto_.notaImportada()) {
        contexto_.operarDocumentoImportado("Visualizar");
        return;
    }
    ComGuarda(contexto_, false, [this] { executarRotina(OperacaoEdoc::Preview); });
}

void DespachoEdoc::cancelarFacade() {
    rtl::ScopeExit habilita([this] { contexto_.habilitaBotoes(true, false); });
    executarRotina(OperacaoEdoc::Cancela);
}

void DespachoEdoc::inutilizarFacade() {
    executarRotina(OperacaoEdoc::Inutiliza);
}

void DespachoEdoc::alterarModoFacade() {
    executarRotina(OperacaoEdoc::AlteraModo);
}

void DespachoEdoc::consultarPorChaveFacade(const std::string& chave, TRetornoManager& retorno, double id) {
    if (contexto_.abaMDFeAtiva()) {
        abaMDFe_->consultarMDFe(chave, retorno, id);
        return;
    }
    if (contexto_.abaCTeAtiva()) {
        abaCTe_->consultarCTe(chave, retorno, id);
        return;
    }
    if (contexto_.abaNFSeAtiva()) {
        abaNFSe_->consultarNFSePorChave(chave, retorno, id);
        return;
    }
    abaNFe_->consultarNFePorChave(chave, retorno, id);
}
