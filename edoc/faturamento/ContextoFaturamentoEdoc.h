#pragma once
// What the steps after a send or a resolve (the slips, Supplier Pay, the card sales, the carrier e-mail, the
// trip monitoring, the traceability and the reclassification webhook) reach of the manager window: its
// controls as the resource declares them (the lists, the tabs, the log box), the log, the NF-e selection,
// the active list's company and the manager's kind. Both managers implement it.
#include <string>

#include "forms/edoc/window/C_eDoc.dfm.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"

class IContextoFaturamentoEdoc {
public:
    virtual ~IContextoFaturamentoEdoc() = default;

    // The window: its controls, and the owner of the windows a step opens.
    virtual const TF_eDocBase_Components& Controles() const = 0;
    virtual vcl::TForm& Janela() = 0;
    virtual void exibirLog(const std::string& texto, vcl::TColor cor) = 0;
    // The ticked notes of the tab showing, under key 1.
    virtual db::TDataSet* selecionarNFe() = 0;
    virtual double empresaAtiva() = 0;
    // In-process (true) or over the server.
    virtual bool ManagerNativo() const = 0;
};

// What a step starts from: the window's controls under their resource names and its services under the
// names the routines call them by.
class ServicoFaturamentoEdoc : protected TF_eDocBase_Components {
protected:
    explicit ServicoFaturamentoEdoc(IContextoFaturamentoEdoc& contexto)
        : TF_eDocBase_Components(contexto.Controles()), contexto_(contexto),
          Nativo(contexto.ManagerNativo()) {}
    ~ServicoFaturamentoEdoc() = default;

    void exibirLog(const std::string& texto, vcl::TColor cor) { contexto_.exibirLog(texto, cor); }
    db::TDataSet* selecionarNFe() { return contexto_.selecionarNFe(); }
    double empresaAtiva() { return contexto_.empresaAtiva(); }

    IContextoFaturamentoEdoc& contexto_;
    const bool Nativo;
};
