#pragma once
// The e-document manager over the document-manager server: the window, its mode and status reads from the
// server, and its NF-e send, resolve, consult and recording.
#include <string>

#include "edoc/cte/AbaCTeServidor.h"
#include "edoc/nfe/AbaNFeServidor.h"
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
    void carregarModosNFe() override;
    std::string recortarXmlProc(const std::string& retorno);

    // The server's readings of an answer.
    void preencherRetornoManager(const std::string& s, TRetornoManager& retorno, double id) override;
    void interpretarRetornoNFe(double id, const std::string& chave, TRetornoManager& retorno, bool consultar,
                               const std::string& formaEmissao, const std::string& texto) override;

    // Cancellation: the dialog's answer and the reply's message.
    void dadosCancelamento(const std::string& justificativa, const std::string& motivo, int32_t reimprime,
                           int32_t id_recepcao_produto, int32_t sequencial_pedido_destino,
                           bool cancelamento_nota);
    std::string mensagemCancelamento;
    std::string& MensagemCancelamento() override { return mensagemCancelamento; }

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

    // The server CT-e and trip tabs.
    AbaCTeServidor& abaCTe() { return *abaCTeServidor_; }
    // The server NF-e tab.
    AbaNFeServidor& abaNFe() { return *abaNFeServidor_; }
    vcl::TCheckBox* CaixaUtilizaImpressaoEdoc() override { return CheckUtilizaImpressaoEdoc; }

protected:
    void prepararNFe() override;
    void sincronizarModo() override { sincronizarModoManager(); }
    TF_eDocCancelamento* criarDialogoCancelamento() override;
    void carregarParametrosEmpresa() override;
    // The certificate's expiry as the server reads it for a kind ("nfe", "cte", "mdfe", "nfse"); 0 when it
    // answers none.
    rtl::TDateTime vencimentoCertificado(const std::string& tipo) override;

private:
    AbaCTeServidor* abaCTeServidor_ = nullptr;
    AbaMDFeServidor* abaMDFeServidor_ = nullptr;
    AbaNFeServidor* abaNFeServidor_ = nullptr;
};

extern TF_eDoc* F_eDoc;

// Registers the server window with the factory.
void RegistraGerenciadorEdocServidor();
