#pragma once
// The NF-e tab of the manager over the document-manager server: the lot send and its consult by lot, the
// resend, the resolve, the consult by key, the service status, the recording of each answer, the XML export
// and the e-mail of a note.
#include <string>

#include "edoc/nfe/AbaNFe.h"
#include "platform/rtl/Classes.h"

struct TNFe;

class AbaNFeServidor : public AbaNFe, protected AbaServidorEdoc {
public:
    AbaNFeServidor(IContextoNFeEdoc& contexto, IContextoServidorEdoc& servidor, TTX2NFe& tx2);

    // NF-e send, resolve and consult.
    void enviarLoteNFe(db::TDataSet& query, TRetornoManager& retorno) override;
    void reenviarNFe(const std::string& id, const std::string& chave, TRetornoManager& retorno);
    void resolverNFeFacade(db::TDataSet& Q_Notas) override;
    void resolverNFe(double id, const std::string& chave, TRetornoManager& retorno);
    void consultarNFePorChave(const std::string& chave, TRetornoManager& retorno, double id) override;
    void consultarStatusServicoNFe() override;

    // E-mail and XML export.
    void enviarEmailNFe(const std::string& chave, const std::string& nome_dest, const std::string& numero,
                        double id_entidade_dest);
    void exportarXmlNFe(const std::string& chave, const std::string& caminho, double id_nota) override;
    void enviarEmailLinha(db::TDataSet& query, bool pEnviandoAposAutorizacao) override;

    // Recording.
    void gravarSituacaoNFe(TRetornoManager& retorno, bool reenviar) override;
    void gravarXMLNFe(const TRetornoManager& retorno);
    void descartarNFe(const std::string& chave);
    std::string xmlCancelamentoDestinatarioNFe(const std::string& chave);
    void setarSituacaoNFeCancelada(double id_nota, const std::string& chave, const std::string& protocolo,
                                   const std::string& dataCancelamento);

    // Cancellation: one note through the server, and the reply's message.
    void cancelarNFe(double id_nota_fiscal, const std::string& chave_acesso) override;
    TRetornoManager validaRetornoCancelamento(const std::string& retorno, double id_nota,
                                              const std::string& chave_acesso);

    // Modes.
    void alterarModoEmissaoNFe(const std::string& modo) override;

    // Printing through the server; before a run it is told whether the DANFE shows the tributable units
    // (some item's unit differs).
    std::string pdfNFe(db::TDataSet& nota, bool visualizacao) override;
    void imprimirNFeNaImpressora(db::TDataSet& nota) override;
    void prepararImpressaoNFe() override { configurarImpressaoUnidadeTributada(); }
    void configurarImpressaoUnidadeTributada();

private:
    // The consult by lot of a sent lot, one reply line per note.
    std::string consultarLote(double lote);
    void montarLote(rtl::TStrings& lote, TNFe& nota);
    void carregarModosNFe() { servidor_.carregarModosNFe(); }
    std::string baixarPdfNFe(db::TDataSet& nota) { return contexto_.baixarPdfNFe(nota); }

    vcl::TCheckBox* const CheckUtilizaImpressaoEdoc;
    std::string& mensagemCancelamento;
};
