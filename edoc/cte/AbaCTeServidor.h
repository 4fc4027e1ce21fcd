#pragma once
// The CT-e and trip tabs of the manager over the document-manager server: the modes and service status read
// from the server, the send (a lot, or one at a time for layout 4.00), the resolve, the consult by key and
// the discard, the recording of each answer, the cancellation request, the XML export, the DACTE and e-mail.
#include <string>

#include "edoc/cte/AbaCTe.h"
#include "platform/rtl/Classes.h"

class AbaCTeServidor : public AbaCTe, protected AbaServidorEdoc {
public:
    AbaCTeServidor(IContextoCTeEdoc& contexto, IContextoServidorEdoc& servidor, TTX2CTe& tx2);

    void registrarRotinasCTe() override;
    bool prepararListaCTe(db::TQuery& lista, const char* semDocumento) override;

    // CT-e modes and service status on the server.
    void carregarModosCTe();
    TFormaEmissao formaEmissaoSelecionadaCTe() const override;
    void consultarStatusServicoCTe();
    void lerStatusServicoCTe(const std::string& resposta);
    void alterarModoCTe(const std::string& descricao);
    // A status or resolve reply that reports the tax authority's service paralysed (108 or 109), in red.
    bool verificarParalisacaoSefaz(const std::string& status);

    // CT-e send (a lot, or one at a time for layout 4.00), resolve, consult and discard.
    void enviarCTeSelecionados(db::TDataSet& query);
    void enviarCTe(db::TDataSet& query, TRetornoManager& retorno);
    // The two send modes of enviarCTe and the post of one TX2 text.
    void enviarLoteCTe(db::TDataSet& query, TRetornoManager& retorno);
    void enviarCTeIndividual(db::TDataSet& query, TRetornoManager& retorno);
    void postarEnvioCTe(const rtl::TStrings& envio);
    void resolverCTeSelecionados(db::TDataSet& query);
    TRetornoManager resolverCTe(double id_cte, const std::string& chave);
    void consultarCTe(const std::string& chave, TRetornoManager& retorno, double id_cte) override;
    void descartarCTe(const std::string& chave);
    double gerarCabecalhoLoteCTe(rtl::TStrings& lote);
    void gerarTX2CTe(TCTe& cte);
    bool validarCamposCTe(const std::string& identificacao, double id_cte);

    // CT-e recording of the server's answers.
    void atualizarSituacaoCTe(const TRetornoManager& retorno, bool aposResolve);
    void gravarXMLCTe(const TRetornoManager& retorno);
    void exibirResultadoCTe(const TRetornoManager& retorno);
    std::string lerXmlCancelamentoCTe(const std::string& chave);

    // One CT-e cancelled through the server (inside the database cancellation's transaction) and one
    // CT-e's XML fetched from the server into a folder.
    void cancelarCTe(double id_cte) override;
    void exportarXmlCTe(const std::string& nome, const std::string& pasta, const std::string& xml) override;

    // The DACTE and the e-mail of a CT-e through the server.
    void imprimirDACTE(db::TDataSet& cte) override;
    std::string pdfDACTE(db::TDataSet& cte) override;
    void enviarEmailCTeDaLinha(db::TDataSet& cte, const std::string& nome_dest, double id_entidade_dest,
                               bool reportar) override;
    void enviarEmailCTe(const std::string& chave, const std::string& nome_dest, const std::string& numero,
                        double id_entidade_dest);

protected:
    void antesAverbacaoCTe() override { consultarStatusServicoCTe(); }

private:
    // The layout 4.00 goes one CT-e per request, read back by its key.
    bool envioIndividualCTe();
    // The last cancellation answer's text, the window's.
    std::string& mensagemCancelamento;
};
