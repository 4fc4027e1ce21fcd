/*
 * Passes each request of the documents context to the part of the window that answers it, and adds
 * no logic or state of its own. Billing slip questions go through the window's billing part, the
 * manifest selection through its selection part, and freight letter, fuelling and authorisation
 * requests to the CT-e and NF-e tabs. The window is held by reference and looked up again on each
 * call, so it must outlive this object.
 */
#include "edoc/window/ContextoDocumentosJanela.h"

#include "edoc/window/C_eDoc.h"

std::string ContextoDocumentosJanela::tipoRemessaContaPadrao() {
    return janela_.faturamento().boletos().tipoRemessaContaPadrao();
}

void ContextoDocumentosJanela::incluirBoletosPlugBoleto() {
    janela_.faturamento().boletos().incluirBoletosPlugBoleto();
}

bool ContextoDocumentosJanela::todosTitulosBaixados() {
    return janela_.faturamento().boletos().todosTitulosBaixados();
}

bool ContextoDocumentosJanela::confirmarAlertaBoleto(vcl::TModalResult& resposta) {
    return janela_.faturamento().boletos().confirmarAlertaBoleto(resposta);
}

bool ContextoDocumentosJanela::validarHomologacaoBoletosNota() {
    return janela_.faturamento().boletos().validarHomologacaoBoletosNota();
}

void ContextoDocumentosJanela::gravarSelecaoRomaneio() {
    janela_.selecaoEdoc().gravarSelecaoRomaneio();
}

db::TDataSet* ContextoDocumentosJanela::selecionarCTe() {
    return janela_.selecionarCTe();
}

void ContextoDocumentosJanela::imprimeCartaFrete(bool imprimir) {
    janela_.abaCTe().imprimeCartaFrete(imprimir);
}

void ContextoDocumentosJanela::previewAbastecimentoViagem(bool imprimir) {
    janela_.abaCTe().previewAbastecimentoViagem(imprimir);
}

void ContextoDocumentosJanela::geraNotaEntradaCartaFrete() {
    janela_.abaCTe().geraNotaEntradaCartaFrete();
}

void ContextoDocumentosJanela::verificaSelecaoAutorizada(db::TDataSet& query) {
    janela_.abaNFe().verificaSelecaoAutorizada(query);
}
