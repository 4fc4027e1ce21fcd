#pragma once
// What the pending-EPEC list uses of the manager window that opens it.
#include "edoc/JanelasAuxiliares.h"
#include "edoc/window/C_eDoc.h"

// The window's selection query, its NF-e resolve and its progress box.
class GerenciadorContingenciaEPEC final : public IGerenciadorContingenciaEPEC {
public:
    explicit GerenciadorContingenciaEPEC(TF_eDocBase& janela) : janela_(janela) {}

    db::TDataSet& reabrirNFeSelecionada() override {
        janela_.Q_NFeSelecionada->Close();
        janela_.Q_NFeSelecionada->Open();
        return *janela_.Q_NFeSelecionada;
    }

    void resolverNFeFacade(db::TDataSet& Q_Notas) override { janela_.abaNFe().resolverNFeFacade(Q_Notas); }

    TProgressoGerenciador progresso() const override {
        TProgressoGerenciador p;
        p.texto = janela_.RichProgresso->Lines->Text();
        p.cor = janela_.RichProgresso->SelAttributes->Color;
        p.estilo = janela_.RichProgresso->SelAttributes->Style;
        return p;
    }

private:
    TF_eDocBase& janela_;
};
