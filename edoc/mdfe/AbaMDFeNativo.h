#pragma once
// The MDF-e tab of the manager over the in-process MDF-e component: the send, resolve, consult, status and
// modes, e-mail, XML export, the DAMDFE print and preview, and the cancellation and closing events.
#include <cstdint>
#include <memory>
#include <string>

#include "edoc/mdfe/AbaMDFe.h"
#include "platform/fiscal/spdComponentes.h"

class AbaMDFeNativo : public AbaMDFe, protected AbaNativoEdoc {
public:
    AbaMDFeNativo(IContextoEdoc& contexto, IContextoNativoEdoc& nativo, TTX2MDFe& tx2);

    // The MDF-e tab over the MDF-e component: the send, resolve, consult, status and modes, e-mail, XML
    // export, the DAMDFE preview and the cancellation and closing events.
    void registrarRotinasMDFe() override;
    void gerenciarMDFe() override;
    bool prepararMDFe();
    void enviarMDFeSelecionados(db::TDataSet& query);
    void enviarLoteMDFe(db::TDataSet& query, TRetornoManager& retorno);
    void resolverMDFeSelecionados(db::TDataSet& query);
    void resolverMDFe(int32_t id_mdfe, const std::string& chave, TRetornoManager& retorno);
    void consultarMDFePorChave(const std::string& chave, TRetornoManager& retorno, double id_mdfe);
    void consultarMDFe(const std::string& chave, TRetornoManager& retorno, double id_mdfe) override {
        consultarMDFePorChave(chave, retorno, id_mdfe);
    }
    void consultarStatusServicoMDFe();
    void alterarModoEmissaoMDFe(const std::string& descricao);
    void verificaSelecaoReenviarEmailMDFe(db::TDataSet& query, bool pEnviandoAposAutorizacao);
    void gerenciaReenvioEmailsMDFe(db::TDataSet& query, bool pEnviandoAposAutorizacao);
    void enviarEmailMDFe(const std::string& chave, double id_mdfe, double codigo_empresa,
                         const std::string& numero, const std::string& xml, bool progresso);
    void exportarXmlMDFe(const std::string& chave, const std::string& pasta, const std::string& xml);
    std::string pdfDAMDFE(db::TDataSet& mdfe) override;
    // The DAMDFE through the MDF-e component on the window's printer.
    void imprimirDAMDFE(db::TDataSet& mdfe) override;
    void cancelarMDFe(double id_mdfe) override;
    void encerrarMDFe(double id_mdfe) override;

private:
    void mostrarAbaMDFe() override;
    // The driver event needs the server client, set up for the manifests' issuer.
    bool prepararServidorCondutorMDFe() override;
    // The manifest's XML: the stored text, else the component's file (then stored).
    std::string xmlMDFe(db::TDataSet& mdfe);
    void statusServicoMDFe() { nativo_.statusServicoMDFe(); }
    std::unique_ptr<fiscal::TspdMDFe>& spdMDFe;
    std::string& FNomeImpressora;
    vcl::TButton* const btnGerarBoleto;
};
