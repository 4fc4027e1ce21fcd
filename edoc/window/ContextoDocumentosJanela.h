#pragma once
// The window's side of "Documentos": what its narrow context asks, answered by the window and its tabs.
#include "edoc/print/DocumentosEdoc.h"

class TF_eDocBase;

class ContextoDocumentosJanela : public IContextoDocumentosEdoc {
public:
    explicit ContextoDocumentosJanela(TF_eDocBase& janela) : janela_(janela) {}

    // IContextoDocumentosEdoc
    std::string tipoRemessaContaPadrao() override;
    void incluirBoletosPlugBoleto() override;
    bool todosTitulosBaixados() override;
    bool confirmarAlertaBoleto(vcl::TModalResult& resposta) override;
    bool validarHomologacaoBoletosNota() override;
    void gravarSelecaoRomaneio() override;
    db::TDataSet* selecionarCTe() override;
    void imprimeCartaFrete(bool imprimir) override;
    void previewAbastecimentoViagem(bool imprimir) override;
    void geraNotaEntradaCartaFrete() override;
    void verificaSelecaoAutorizada(db::TDataSet& query) override;

private:
    TF_eDocBase& janela_;
};
