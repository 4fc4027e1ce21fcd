#pragma once
// The e-document manager over the document-manager server: the window, its mode and status reads from the
// server, and its NF-e send, resolve, consult and recording.
#include <string>

#include "edoc/window/C_eDoc.h"
#include "forms/edoc/window/U_eDoc.dfm.h"

class TTX2CTe;

class AbaMDFeServidor;

class TF_eDoc : public TF_eDocBase, public TF_eDoc_Components, public IContextoServidorEdoc {
public:
    explicit TF_eDoc(rtl::TComponent* AOwner);
    ~TF_eDoc() override;
    std::string ClassName() const override { return "TF_eDoc"; }
    // The server MDF-e tab's status and mode, as the window's own.
    void alterarModoMDFe(const std::string& modo);
    void consultarStatusServicoMDFe();

    // Server copies of the window's helpers.
    void sincronizarModoManager();
    // A long text in a small plain font, a short one as the window's own panel shows it.
    void exibirFalhaComunicacao(bool mostrar, const std::string& texto) override;
    void carregarModosNFe();
    std::string recortarXmlProc(const std::string& retorno);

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
    void preencherRetornoManager(const std::string& s, TRetornoManager& retorno, double id) override;
    void interpretarRetornoNFe(double id, const std::string& chave, TRetornoManager& retorno, bool consultar,
                               const std::string& formaEmissao, const std::string& texto) override;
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

    void carregarModosAba(TipoDocumentoEdoc tipo) override;
    TTX2CTe* TX2CTe = nullptr;

    // Printing through the server: the user's choice of the server's printing and of one of the printers
    // the company offers (IMPRESSORAS_EDOC, ";" between names), loaded on show and saved on close.
    void carregarPreferenciasImpressao() override;
    void CheckUtilizaImpressaoEdocClick(rtl::TObject* Sender);
    void ComboBoxImpressorasCloseUp(rtl::TObject* Sender);
    void carregarImpressorasEdoc(const std::string& lista, const std::string& salva);
    void FormCloseQuery(rtl::TObject* Sender, bool& CanClose);
    void gravarPreferenciasImpressao();
    std::string impressoraEdocSelecionada() override;
    // Tells the server whether the DANFE shows the tributable units (some item's unit differs).
    void configurarImpressaoUnidadeTributada();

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
    void prepararNFe() override;
    void sincronizarModo() override { sincronizarModoManager(); }
    std::string pdfNFe(db::TDataSet& nota, bool visualizacao) override;
    void obterDocumentoImportado(db::TDataSet& nota, bool cte) override;
    void imprimirNFeNaImpressora(db::TDataSet& nota) override;
    void prepararImpressaoNFe() override { configurarImpressaoUnidadeTributada(); }
    TF_eDocCancelamento* criarDialogoCancelamento() override;
    void carregarParametrosEmpresa() override;
    // The certificate's expiry as the server reads it for a kind ("nfe", "cte", "mdfe", "nfse"); 0 when it
    // answers none.
    rtl::TDateTime vencimentoCertificado(const std::string& tipo) override;

private:
    AbaMDFeServidor* abaMDFeServidor_ = nullptr;
    // The consult by lot of a sent lot, one reply line per note.
    std::string consultarLote(double lote);
    void montarLote(rtl::TStrings& lote, TNFe& nota);
    void registrarRotinasCTe();
    bool prepararListaCTe(db::TQuery& lista, const char* semDocumento) override;
    // The layout 4.00 goes one CT-e per request, read back by its key.
    bool envioIndividualCTe();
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
inline constexpr const char* kNumeracaoAutomaticaCTe =
    "Atenção! Operação não permitida!\r    O ducumento CT-e está com numeração\r      automática ativa no "
    "ManagerEdoc.";
inline constexpr const char* kCamposLoteCTe =
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,emailtomador,dtCancelamento,dtAutorizacao,nct,serie,"
    "nprotcanc,xmlcteautorizado";
inline constexpr const char* kCamposChaveCTe = "nprotenvio,chave,cstat,motivo,situacao,envemail,emailtomador,"
                                               "dtCancelamento,dtAutorizacao,numero,serie";
inline constexpr const char* kDescarteCTe = "Problemas ao descartar CTe do Manager e-Doc!";
inline constexpr const char* kSemDocumentoTX2 =
    "CTe sem documento para enviar: a conferência dos campos falhou.";
inline constexpr const char* kParalisadoMomentaneamente = "SEFAZ: Serviço paralizado Momentaneamente";
inline constexpr const char* kParalisadoSemPrevisao = "SEFAZ: Serviço paralizado sem Previsão";
} // namespace TextosEdocServidor
