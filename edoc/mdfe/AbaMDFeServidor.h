#pragma once
// The MDF-e tab of the manager over the document-manager server: the lot send and its read-back by key, the
// resolve, the consult by key, the service status and modes, the recording of each answer, the XML export
// and e-mail, the DAMDFE print and the cancellation and closing events.
#include <string>
#include <vector>

#include "edoc/mdfe/AbaMDFe.h"
#include "platform/rtl/Classes.h"

class AbaMDFeServidor : public AbaMDFe, protected AbaServidorEdoc {
public:
    AbaMDFeServidor(IContextoEdoc& contexto, IContextoServidorEdoc& servidor, TTX2MDFe& tx2);

    // MDF-e over the server: the tab, the lot send and its read-back by key, the resolve, the consult by
    // key, the service status and modes, the recording of each answer, the XML export and e-mail, and the
    // cancellation and closing events.
    void registrarRotinasMDFe() override;
    void gerenciarMDFe() override;
    bool prepararMDFe();
    void enviarMDFeSelecionados(db::TDataSet& query);
    void enviarLoteMDFe(db::TDataSet& query, TRetornoManager& retorno);
    // The steps of the lot send: the lot's text, the consult of each key of the reply, the consult lines
    // recorded.
    std::string montarLoteMDFe(db::TDataSet& query, double lote, const TFormaEmissao& forma,
                               const std::string& motivo, rtl::TStringList& envio);
    std::vector<std::string> consultarLoteMDFe(const std::string& resposta, const std::string& ultimoNumero);
    void gravarConsultasLoteMDFe(db::TDataSet& query, const std::vector<std::string>& consultas,
                                 const TFormaEmissao& forma, const std::string& motivo,
                                 TRetornoManager& retorno);
    double proximoLoteMDFe();
    void resolverMDFeSelecionados(db::TDataSet& query);
    void resolverMDFe(double id_mdfe, const std::string& chave, const std::string& numero,
                      TRetornoManager& retorno);
    void consultarMDFe(const std::string& chave, TRetornoManager& retorno, double id_mdfe) override;
    void consultarStatusServicoMDFe();
    void lerStatusServicoMDFe(const std::string& resposta);
    void alterarModoMDFe(const std::string& modo);
    void atualizarSituacaoMDFe(const TRetornoManager& retorno, bool resolvendo);
    void gravarXMLMDFe(const TRetornoManager& retorno);
    std::string lerXmlCancelamentoMDFe(const std::string& chave);
    void setarSituacaoMDFeCancelado(const std::string& chave, double id_mdfe);
    void descartarMDFe(const std::string& chave);
    void exportarXmlMDFe(const std::string& chave, const std::string& pasta);
    void verificaSelecaoReenviarEmailMDFe(db::TDataSet& query);
    void gerenciaReenvioEmailsMDFe(db::TDataSet& query);
    void enviarEmailMDFe(const std::string& chave, double id_mdfe, const std::string& numero);
    // The DAMDFE as a PDF the server renders, fetched from its own address.
    std::string pdfDAMDFE(db::TDataSet& mdfe) override;
    // The DAMDFE printed by the server on the printer chosen among its own.
    void imprimirDAMDFE(db::TDataSet& mdfe) override;
    void cancelarMDFe(double id_mdfe) override;
    std::string validaRetornoCancelamentoMDFe(const std::string& retorno, double id_mdfe);
    void encerrarMDFe(double id_mdfe) override;
    // The last cancellation answer's text.
    std::string mensagemCancelamentoMDFe;

protected:
    void mostrarAbaMDFe() override;
    void antesEventosMDFe() override { consultarStatusServicoMDFe(); }
};
