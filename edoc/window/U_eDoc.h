#pragma once
// The e-document manager over the document-manager server: the window, its mode and status reads from the
// server, and its NF-e send, resolve, consult and recording.
#include <string>

#include "edoc/window/C_eDoc.h"
#include "forms/edoc/window/U_eDoc.dfm.h"

class TF_eDoc : public TF_eDocBase, public TF_eDoc_Components {
public:
    explicit TF_eDoc(rtl::TComponent* AOwner);
    ~TF_eDoc() override;
    std::string ClassName() const override { return "TF_eDoc"; }

    // Server copies of the window's helpers.
    void sincronizarModoManager();
    // A long text in a small plain font, a short one as the window's own panel shows it.
    void exibirFalhaComunicacao(bool mostrar, const std::string& texto) override;
    void carregarModosNFe();
    std::string recortarXmlProc(const std::string& retorno);
    void atualizarDadosNFeGrid(db::TDataSet& query);

    // NF-e send, resolve and consult.
    void enviarLoteNFe(db::TDataSet& query, TRetornoManager& retorno) override;
    void reenviarNFe(const std::string& id, const std::string& chave, TRetornoManager& retorno);
    void resolverNFeFacade(db::TDataSet& Q_Notas) override;
    void resolverNFe(double id, const std::string& chave, TRetornoManager& retorno);
    void consultarNFePorChave(const std::string& chave, TRetornoManager& retorno, double id) override;
    void consultarStatusServicoNFe() override;

    // Modes, e-mail and XML export.
    void alterarModoEmissaoNFe(const std::string& modo) override;
    void enviarEmailNFe(const std::string& chave, const std::string& nome_dest, const std::string& numero,
                        double id_entidade_dest);
    void exportarXmlNFe(const std::string& chave, const std::string& caminho, double id_nota) override;
    void enviarEmailLinha(db::TDataSet& query, bool pEnviandoAposAutorizacao) override;

    // Recording.
    void preencherRetornoManager(const std::string& s, TRetornoManager& retorno, double id);
    void interpretarRetornoNFe(double id, const std::string& chave, TRetornoManager& retorno, bool consultar,
                               const std::string& formaEmissao, const std::string& texto);
    void gravarSituacaoNFe(TRetornoManager& retorno, bool reenviar) override;
    void gravarXMLNFe(const TRetornoManager& retorno);
    void descartarNFe(const std::string& chave);
    std::string xmlCancelamentoDestinatarioNFe(const std::string& chave);
    void setarSituacaoNFeCancelada(double id_nota, const std::string& chave, const std::string& protocolo,
                                   const std::string& dataCancelamento);

    // Cancellation: one note through the server, the reply's message and the dialog's answer.
    void cancelarNFe(double id_nota_fiscal, const std::string& chave_acesso) override;
    TRetornoManager validaRetornoCancelamento(const std::string& retorno, double id_nota,
                                              const std::string& chave_acesso);
    void dadosCancelamento(const std::string& justificativa, const std::string& motivo, int32_t reimprime,
                           int32_t id_recepcao_produto, int32_t sequencial_pedido_destino,
                           bool cancelamento_nota);
    std::string mensagemCancelamento;

protected:
    void prepararNFe() override;
    void sincronizarModo() override { sincronizarModoManager(); }
    TF_eDocCancelamento* criarDialogoCancelamento() override;
    void carregarParametrosEmpresa() override;

private:
    // The consult by lot of a sent lot, one reply line per note.
    std::string consultarLote(double lote);
    void montarLote(rtl::TStrings& lote, TNFe& nota);
};

extern TF_eDoc* F_eDoc;

// Registers the server window with the factory.
void RegistraGerenciadorEdocServidor();

namespace TextosEdocServidor {
inline constexpr const char* kNumeracaoAutomatica =
    "Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      automática ativa no "
    "ManagerEdoc.";
inline constexpr const char* kEntradaDevolucao =
    "Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!";
inline constexpr const char* kFalhaComunicacao =
    "Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo. [";
inline constexpr const char* kCamposLote =
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
    "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario";
inline constexpr const char* kCamposChave = "nprotenvio,chave,cstat,motivo,situacao,envemail,email,"
                                            "dtCancelamento,dtAutorizacao,numero,serie,nprotcanc";
} // namespace TextosEdocServidor
