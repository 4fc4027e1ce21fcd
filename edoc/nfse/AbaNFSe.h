#pragma once
// The NFS-e tab of both managers, over the document-manager server: the list and its ticks, the RPS lot
// send (an RPS the server holds is consulted instead), the resolve by integration id then by RPS, the
// recording of each consult line, the discard of a server copy, the pseudo status, the e-mail and the
// cancellation of RPS.
#include <cstdint>
#include <memory>
#include <string>

#include "edoc/ContextoAbaEdoc.h"

class TTX2NFSe;

class AbaNFSe : private AbaEdocBase {
public:
    AbaNFSe(IContextoEdoc& contexto, TTX2NFSe& tx2);

    void registrarRotinasNFSe();
    bool prepararNFSe(int32_t chave);
    void Q_NFSeAfterOpen(db::TDataSet* DataSet);
    void carregarModosNFSe();
    db::TDataSet* selecionarNFSe();
    void enviarNFSeSelecionadas(db::TDataSet& query);
    void enviarNFSe(db::TDataSet& query);
    void resolverNFSeSelecionadas(db::TDataSet& query);
    void resolverNFSe(db::TDataSet& query);
    void setarSituacaoNFSe(const TRetornoManager& retorno);
    void descartarNFSe(double id_nota_fiscal);
    void buscarHandleNFSe(std::string& handle, double id_nota_fiscal);
    std::string consultarNFSePorHandle(const std::string& handle);
    std::string consultarNFSePorIntegracao(const std::string& id);
    std::string consultarNFSePorRps(const std::string& cnpj, const std::string& rps,
                                    const std::string& serie);
    std::string consultarNFSeExistente(const std::string& linha);
    void atualizarStatusNFSe();
    void gerenciaReenvioemailsNFSe(db::TDataSet& query);
    // The e-mail of every NFS-e of the query, the buttons off meanwhile (and on again, also after an error).
    void gerenciaEnvioemailsNFSe(db::TDataSet& query);
    void verificaSelecaoReenviarEmailNFSe(db::TDataSet& query);
    void enviarEmailNFSe(const std::string& chave_acesso, int32_t id_nota_fiscal, double id_entidade_dest,
                         const std::string& numero, const std::string& nome_dest);
    // The step before the resolve of a sent RPS: the manual key dialog of that note.
    void informarChaveNFSe(const std::string& numero);
    // The consult by key of the NFS-e tab: the server's record of the RPS by its integration id (the note's
    // id), read as a consult line; an RPS the server does not hold answers no situation.
    void consultarNFSePorChave(const std::string& chave, TRetornoManager& retorno, double id);
    // The cancel button of the NFS-e tab: the ticked RPS checked as notes are, the dialog, then each one
    // cancelled at the server; the answer counts only when the server's record then says cancelled.
    void cancelarNFSeSelecionadas();
    void cancelarNFSe(double id_nota_fiscal);
    TRetornoManager validaRetornoCancelamentoNFSe(const std::string& retorno, double id_nota,
                                                  std::string& mensagem);

private:
    // A field of the company's parameters, which the NFS-e calls need loaded.
    std::string parametroNFSe(const char* campo) const;
    // The reply line is of a note of the lot being sent (the query is left on it).
    void conferirRetornoNFSe(db::TDataSet& query, const TRetornoManager& retorno);

    TTX2NFSe* const TX2NFSe;
};

// The company's manager on its NFS-e, as the caller opens it: the rows under the caller's key, then the
// window shown modally.
void gerenciarNFSeEmpresa(int32_t empresa);
