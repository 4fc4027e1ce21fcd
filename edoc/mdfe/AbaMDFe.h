#pragma once
// The MDF-e tab as both managers share it: the list and its ticks, the modes, the send and resolve checks,
// the result line, the coupling to load lists and trips, the export check, the DAMDFE print and preview, the
// cancellation and closing loops and the driver event; each manager's tab adds its own transport.
#include <cstdint>
#include <functional>
#include <string>

#include "edoc/ContextoAbaEdoc.h"
#include "frame/U_DURNA_Records.h"

class TTX2MDFe;

class AbaMDFe : protected AbaEdocBase {
public:
    AbaMDFe(IContextoEdoc& contexto, TTX2MDFe& tx2);
    virtual ~AbaMDFe() = default;

    // The manager's own entry, routines and consult by key.
    virtual void registrarRotinasMDFe() = 0;
    virtual void gerenciarMDFe() = 0;
    virtual void consultarMDFe(const std::string& chave, TRetornoManager& retorno, double id_mdfe) = 0;

    // The action row of the MDF-e tab when it comes forward; a manager without it leaves the row.
    virtual void mostrarAbaMDFe() {}
    // The MDF-e tab of both managers: the list and its ticks (key 1), the modes, the send and resolve
    // checks, the result line, the coupling to load lists and trips, the export check and the cancellation
    // and closing loops; each manager sends, resolves and posts the events through its own transport.
    db::TDataSet* selecionarMDFe();
    void Q_MDFeAfterOpen(db::TDataSet* DataSet);
    // The ticks again on the list reopened; an open transaction is its owner's and is left alone.
    void restaurarSelecaoMDFe(db::TDataSet& query);
    TFormaEmissao formaEmissaoSelecionadaMDFe() const;
    void carregarModosMDFe();
    bool verificaSelecaoEnvioMDFe(const std::string& operacao);
    // A selected manifest whose load list or documents hold a note not yet issued: said, then aborted.
    void verificaNotasPendentesMDFe(db::TDataSet& query);
    void exibirResultadoMDFe(const TRetornoManager& retorno);
    void verificaSelecaoExportaXMLMDFe(db::TDataSet& query);
    void verificarMDFeViagemRomaneio(int32_t sequencial_romaneio, int32_t id_cte_viagem);
    void habilitaEdocViagem(int32_t sequencial_romaneio, int32_t id_cte_viagem);
    void Q_ViagemAfterScroll(db::TDataSet* DataSet);
    void verificaSelecaoCancelamentoMDFe(db::TDataSet& query);
    void cancelarMDFeSelecionados();
    void gerenciaCancelamentoMDFe(db::TDataSet& query);
    void btnEncerraClick(rtl::TObject* Sender);
    void encerrarFacade();
    void gerenciaEncerramentoMDFe(db::TDataSet& query);
    virtual void cancelarMDFe(double id_mdfe) = 0;
    virtual void encerrarMDFe(double id_mdfe) = 0;
    // "Preview" of the MDF-e tab: the DAMDFE of the ticked printable manifests merged into one PDF and
    // opened; the others named. Each manager renders one manifest's PDF by its own means.
    void previewMDFe();
    virtual std::string pdfDAMDFE(db::TDataSet& mdfe) = 0;
    // "Imprime" of the MDF-e tab: the DAMDFE of each ticked printable manifest printed by the manager's own
    // means; the others named in the closing message.
    void imprimirMDFeSelecionados();
    virtual void imprimirDAMDFE(db::TDataSet& mdfe) = 0;
    // The MDF-e tab's routines as both managers register them, over each manager's own steps.
    struct RotinasMDFe {
        std::function<void(db::TDataSet&)> envia, resolve;
        std::function<void()> status;
        std::function<void(const std::string& descricao)> alteraModo;
        std::function<void(db::TDataSet&)> verificaReenvioEmail, reenviaEmail;
        // The buttons go off before the folder is asked for (the in-process manager).
        bool desabilitaAntesDaPasta = false;
        std::function<void(db::TDataSet& mdfe, const std::string& pasta)> exportaXml;
    };
    void registrarRotinasComunsMDFe(const RotinasMDFe& rotinas);
    // The step before a manifest's events: the server manager asks the service status.
    virtual void antesEventosMDFe() {}
    // "Inserir Condutor": a further driver of each ticked authorised manifest through the document-manager
    // server; the event's sequence follows the drivers stored. The in-process manager sets up its server
    // client first (false: not set up, already said).
    void btnInserirCondutorClick(rtl::TObject* Sender);
    void inserirCondutorMDFe();
    rtl::Variant selecionarCondutorMDFe();
    void gravarCondutorMDFe(db::TDataSet& condutor, double id_mdfe, const std::string& sequenciaEvento);
    virtual bool prepararServidorCondutorMDFe() { return true; }
    int32_t v_id_cte_viagem_mdfe = 0;

protected:
    TTX2MDFe* const TX2MDFe;
};

// The company's manager on its manifests, as the trip window opens it: the rows under the caller's key, then
// the window shown modally.
void gerenciarMDFeEmpresa(int32_t empresa);
