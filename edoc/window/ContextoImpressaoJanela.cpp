/*
 * Answers the printing context by handing each call to the window, with no checks or state of its
 * own. Slip, manifest and CT-e selection requests go to the window's own methods, while freight
 * letter, fuelling and authorisation calls go to its CT-e and NF-e tabs. Switching the print
 * controls goes through the window's form printing object. Only a reference to the window is kept,
 * so the window must outlive this object.
 */
#include "edoc/window/ContextoImpressaoJanela.h"

#include "edoc/window/C_eDoc.h"

std::string ContextoImpressaoJanela::tipoRemessaContaPadrao() {
    return janela_.tipoRemessaContaPadrao();
}

void ContextoImpressaoJanela::incluirBoletosPlugBoleto() {
    janela_.incluirBoletosPlugBoleto();
}

bool ContextoImpressaoJanela::todosTitulosBaixados() {
    return janela_.todosTitulosBaixados();
}

bool ContextoImpressaoJanela::confirmarAlertaBoleto(vcl::TModalResult& resposta) {
    return janela_.confirmarAlertaBoleto(resposta);
}

bool ContextoImpressaoJanela::validarHomologacaoBoletosNota() {
    return janela_.validarHomologacaoBoletosNota();
}

void ContextoImpressaoJanela::gravarSelecaoRomaneio() {
    janela_.gravarSelecaoRomaneio();
}

db::TDataSet* ContextoImpressaoJanela::selecionarCTe() {
    return janela_.selecionarCTe();
}

void ContextoImpressaoJanela::imprimeCartaFrete(bool imprimir) {
    janela_.abaCTe().imprimeCartaFrete(imprimir);
}

void ContextoImpressaoJanela::previewAbastecimentoViagem(bool imprimir) {
    janela_.abaCTe().previewAbastecimentoViagem(imprimir);
}

void ContextoImpressaoJanela::geraNotaEntradaCartaFrete() {
    janela_.abaCTe().geraNotaEntradaCartaFrete();
}

void ContextoImpressaoJanela::verificaSelecaoAutorizada(db::TDataSet& query) {
    janela_.abaNFe().verificaSelecaoAutorizada(query);
}

void ContextoImpressaoJanela::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException) {
    janela_.impressaoFormulario().habilitaControlesImpressao(habilitar, habilitarCasoException);
}
