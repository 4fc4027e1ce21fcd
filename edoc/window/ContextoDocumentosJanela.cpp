#include "edoc/window/ContextoDocumentosJanela.h"

#include "edoc/window/C_eDoc.h"

std::string ContextoDocumentosJanela::tipoRemessaContaPadrao() {
    return janela_.tipoRemessaContaPadrao();
}

void ContextoDocumentosJanela::incluirBoletosPlugBoleto() {
    janela_.incluirBoletosPlugBoleto();
}

bool ContextoDocumentosJanela::todosTitulosBaixados() {
    return janela_.todosTitulosBaixados();
}

bool ContextoDocumentosJanela::confirmarAlertaBoleto(vcl::TModalResult& resposta) {
    return janela_.confirmarAlertaBoleto(resposta);
}

bool ContextoDocumentosJanela::validarHomologacaoBoletosNota() {
    return janela_.validarHomologacaoBoletosNota();
}

void ContextoDocumentosJanela::gravarSelecaoRomaneio() {
    janela_.gravarSelecaoRomaneio();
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
