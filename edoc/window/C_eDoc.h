#pragma once
// The e-document manager window both managers share: its resource, the host's entry operations, its
// handlers, and the tabs and helpers it composes over the context it implements for them. TF_eDoc
// (document-manager server) and TF_eDoc_Nativo (in-process fiscal components) add their transport.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "edoc/ContextoAbaEdoc.h"
#include "edoc/EstadoEdoc.h"
#include "edoc/TextosEdocJanela.h"
#include "edoc/U_GerenciadorEdoc.h"
#include "edoc/U_GravacaoNFe.h"
#include "edoc/cancel/CancelamentoNFe.h"
#include "edoc/cte/AbaCTe.h"
#include "edoc/faturamento/ContextoFaturamentoEdoc.h"
#include "edoc/faturamento/FaturamentoEdoc.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/mdfe/AbaMDFe.h"
#include "edoc/nfe/AbaNFe.h"
#include "edoc/print/DocumentosEdoc.h"
#include "edoc/print/ImpressaoEdoc.h"
#include "edoc/print/ImpressaoFormulario.h"
#include "edoc/print/PdfEdoc.h"
#include "edoc/print/PreferenciasImpressao.h"
#include "edoc/window/AuxiliaresEdoc.h"
#include "edoc/window/ComprovantesEntrega.h"
#include "edoc/window/DespachoEdoc.h"
#include "edoc/window/DocumentoImportado.h"
#include "edoc/window/ModosEdoc.h"
#include "edoc/window/ObservacoesEdoc.h"
#include "edoc/window/SelecaoEdoc.h"
#include "forms/edoc/window/C_eDoc.dfm.h"
#include "frame/C_Form5.h"
#include "frame/U_DURNA_Records.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/cxGrid.h"

class TTX2NFe;
class TTX2NFSe;
class TTX2MDFe;
class TOperacoesNFCe;
class ContextoDocumentosJanela;
class AbaNFSe;
namespace report {
class TQuickRep;
}

class TF_eDocBase : public TF_Single_Form5,
                    public TF_eDocBase_Components,
                    public EstadoEdoc,
                    public IImplementsEdoc,
                    public IContextoAbaEdoc,
                    public IContextoFaturamentoEdoc,
                    public IContextoDespachoEdoc {
public:
    TF_eDocBase(rtl::TComponent* AOwner, bool nativo);
    ~TF_eDocBase() override;
    std::string ClassName() const override { return "TF_eDocBase"; }

    const bool Nativo;

    // The company's document-manager parameters and client (Q_Parametros); owned by the window.
    TManagerAPI* ManagerAPI = nullptr;
    db::TQuery* Q_Parametros = nullptr;
    TTX2NFe* TX2 = nullptr;
    // The receipt operations a point-of-sale host calls on this window; made at their first use.
    TOperacoesNFCe& OperacoesNFCe();
    // The CT-e issuer a host hands over, as fncSetEmitenteCTe does.
    void parametroControleCTe(double vEmitente_CTe);

    // IContextoAbaEdoc, besides the services below that carry its names.
    const TF_eDocBase_Components& Controles() const override { return *this; }
    vcl::TForm& Janela() override { return *this; }
    db::TQuery& Parametros() override { return *Q_Parametros; }
    TManagerAPI& Servidor() override { return *ManagerAPI; }
    bool ManagerNativo() const override { return Nativo; }
    EstadoEdoc& Estado() override { return *this; }
    const int32_t& QuantidadeReentrega() const override { return selecaoEdoc_->vQuantidadeReentrega; }

    // IImplementsEdoc
    void parametroControleDataFaturamento(int32_t pParametroDataFaturamento,
                                          const std::string& pDataFaturamento,
                                          int32_t pCodigoEmpresa) override;
    void gerenciarRomaneio() override;
    // The CT-e and trip tabs, each entry in two steps so that a caller may show the window itself (false:
    // nothing to manage, already said).
    void gerenciarCTe() override;
    void gerenciarViagem() override;
    bool prepararCTe();
    bool prepararViagem();
    void gerenciarNFSe(int32_t id_nota_fiscal) override;
    void gerenciarOrdemCompra(int32_t id_ordem_compra) override;
    TNFe gerenciarNFe(int32_t id_nota_fiscal) override;
    void fncSetIdentificador(const std::string& pIdentificador) override;
    void fncSetEmitenteCTe(double pEmitente) override;
    db::TDataSet* selecionarNFe() override;
    db::TDataSet* selecionarCTe() override;

    // Handlers.
    void FormCreate(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    void FormClose(rtl::TObject* Sender, vcl::TCloseAction& Action);
    void btnEnviaClick(rtl::TObject* Sender);
    void btnResolveClick(rtl::TObject* Sender);
    void btnCancelaClick(rtl::TObject* Sender);
    void btnAtualizaStatusClick(rtl::TObject* Sender);
    void Q_NFeAfterOpen(db::TDataSet* DataSet);
    void Q_RomaneioAfterOpen(db::TDataSet* DataSet);
    void TimerAtualizaStatusTimer(rtl::TObject* Sender);
    void TimerStandByTimer(rtl::TObject* Sender);
    void btnContingenciaClick(rtl::TObject* Sender);
    void btnReenviaClick(rtl::TObject* Sender);
    // The load list's grid into a spreadsheet file the user chooses.
    void btnExportaRomaneioExcelClick(rtl::TObject* Sender);

    // Services of every operation.
    void exibirLog(const std::string& texto, vcl::TColor cor) override;
    void habilitaBotoes(bool habilitar, bool manterExtras) override;
    db::TQuery* queryAtiva() override;
    vcl::TcxGridTableView* gridAtiva();
    // The ticks of the lists: the selection table, the marks of the tab showing, the ticks again.
    SelecaoEdoc& selecaoEdoc() { return *selecaoEdoc_; }
    void restaurarSelecao(db::TDataSet& dataset) override;
    // The current row's number, series and key from the note, into the active list and the query.
    void atualizarDadosNFeGrid(db::TDataSet& query) override;
    // The observations of a note, trip CT-e or manifest, over this window.
    ObservacoesEdoc& observacoesEdoc() { return *observacoesEdoc_; }

    void Q_RomaneioAfterScroll(db::TDataSet* DataSet);
    void PageControl1Change(rtl::TObject* Sender);
    void ajustarAbaAtiva();
    // The print row of the tab: its caption at the tab's place, Preview under it and Imprime beside Preview
    // (in its place when Preview is hidden).
    void ajustarLinhaImpressao(const char* rotulo, int esquerda) override;
    TTX2MDFe* TX2MDFe = nullptr;

    // The CT-e and trip tabs (each manager's own transport), and what the other tabs call them by here.
    AbaCTe& abaCTe() { return *abaCTe_; }
    // One CT-e's XML as <pasta>/<nome>.xml, for the export loop.
    void exportarXmlCTe(const std::string& nome, const std::string& pasta, const std::string& xml) override;

    // The MDF-e tab (each manager's own transport), and what tests and the other tabs call it by here.
    AbaMDFe& abaMDFe() { return *abaMDFe_; }
    void gerenciarMDFe() override;
    void verificarMDFeViagemRomaneio(int32_t sequencial_romaneio, int32_t id_cte_viagem) override;
    TTX2NFSe* TX2NFSe = nullptr;

    // The refill of the mode combo and the contingency group for the kind the tab shows.
    virtual void carregarModosAba(TipoDocumentoEdoc /*tipo*/) {}
    // The failure panel in place of the log and the manager groups; the action buttons follow it.
    virtual void exibirFalhaComunicacao(bool visivel, const std::string& texto);
    // A reply that tells of an expired certificate shows it in the failure panel.
    bool verificarCertificadoVencido(const std::string& retorno) override;

    // Emission form, contingency reasons and the outcome line, the mode combo and the EPEC contingency.
    ModosEdoc& modosEdoc() { return *modosEdoc_; }
    TFormaEmissao formaEmissaoSelecionada() const override;
    std::string motivoContingenciaSelecionado() const override;
    void carregarMotivosContingencia(const std::string& lista) override;
    void exibirLogRetorno(const TRetornoManager& retorno, const std::string& prefixo) override;
    std::string validarStatus(const std::string& retorno) override;
    void setarFormaEmissaoNFe(int32_t id_nota, int forma_emissao) override;
    // Q_Parametros opened for the company of the active list when it is closed.
    void abrirParametros() override;
    void validarModo(const std::string& retorno) override;
    bool permiteContingenciaFSDA(double codigo_empresa) override;
    // One audit row in DURNA.LOG_DURNA; a failure of its own goes to the log box in red.
    void Registra_Log_Retorno(const std::string& form, const std::string& action,
                              const std::string& obs) override;
    void lembrarModoAplicado() override;
    int indiceModoAplicado() const override;

    // The NF-e tab (each manager's own writer and sender), and what the other tabs call it by here.
    AbaNFe& abaNFe() { return *abaNFe_; }
    bool verificaSelecaoEnvio(const std::string& operacao) override;
    void verificaSelecaoFaturamento(db::TDataSet& query) override;
    void gerenciaExportacao(db::TDataSet& query, const std::string& caminho) override;
    std::string numeracaoAutomaticaManager(const std::string& tipo) override;
    void VerificaVencimentoCertificado(const std::string& tipo) override;

    // Dispatch by the tab showing.
    bool abaCTeAtiva() const override;
    bool abaMDFeAtiva() const override;
    bool abaNFSeAtiva() const override;
    // The action row's table of routines by kind, and its dispatchers.
    DespachoEdoc& despachoEdoc() { return *despachoEdoc_; }
    void registrarRotina(OperacaoEdoc operacao, TipoDocumentoEdoc tipo,
                         std::function<void()> rotina) override;
    // The restricted operations on an imported note, by each manager's means.
    DocumentoImportado& documentoImportado() { return *documentoImportado_; }

    // The NF-e road, per manager.
    void enviarNFeSelecionadas(db::TDataSet& query);
    // The customer expedition files of the sent notes of a load list.
    void enviarArquivosExpedicao(db::TDataSet& notas);

    // The print and preview buttons of the NF-e side, over this window.
    ImpressaoEdoc& impressaoEdoc() { return *impressaoEdoc_; }
    // The pre-printed panel's printing, over this window.
    ImpressaoFormulario& impressaoFormulario() { return *impressaoFormulario_; }
    // The user's print preferences; the server manager adds its printer choice on load.
    virtual void carregarPreferenciasImpressao();
    // The printer chosen for the document-manager server's printing; empty for its default.
    std::string impressoraEdocSelecionada() override { return ""; }

    // The steps after a send or a resolve (slips, Supplier Pay, card sales, carrier e-mail, trip monitoring
    // and the reclassification webhook), over this window; the tabs reach them through the context.
    FaturamentoEdoc& faturamento() { return *faturamento_; }
    void processarBoletosFaturamento(db::TDataSet& query) override;
    void cancelarFaturamentoSupplierPay(double id_nota_fiscal) override;
    void cancelarIntegracaoViagemMonitoramento() override;
    void enviarReclassificacaoWebhook(const std::string& AId_Reclassificacao,
                                      const std::string& AOperacao) override;
    void depoisDeResolverNFe(db::TDataSet& notas) override;

    // NF-e cancellation, over this window.
    CancelamentoNFe& cancelamentoNFe() { return *cancelamentoNFe_; }
    void cancelarNotaImpressa(double id) override;
    void cancelarNFe(double id, const std::string& chave) override;

protected:
    std::unique_ptr<AbaCTe> abaCTe_;
    std::unique_ptr<AbaMDFe> abaMDFe_;
    std::unique_ptr<CancelamentoNFe> cancelamentoNFe_;
    std::unique_ptr<AbaNFe> abaNFe_;
    std::unique_ptr<ImpressaoFormulario> impressaoFormulario_;
    std::unique_ptr<ImpressaoEdoc> impressaoEdoc_;
    std::unique_ptr<FaturamentoEdoc> faturamento_;
    std::unique_ptr<db::TQuery> notaCancelavel(double id_nota_fiscal, bool nativo) override;
    std::unique_ptr<ContextoDocumentosJanela> contextoDocumentos_;
    std::unique_ptr<DocumentosEdoc> documentosEdoc_;
    std::unique_ptr<ComprovantesEntrega> comprovantesEntrega_;
    std::unique_ptr<PreferenciasImpressao> preferenciasImpressao_;
    std::unique_ptr<ObservacoesEdoc> observacoesEdoc_;
    std::unique_ptr<PdfEdoc> pdfEdoc_;
    std::unique_ptr<DocumentoImportado> documentoImportado_;
    void cancelarNotasSelecionadas(const std::function<db::TDataSet*()>& selecionar,
                                   const std::function<void(db::TDataSet& nota)>& cancelarNota,
                                   int32_t imprime, const char* pergunta,
                                   const std::function<void()>& depois) override;
    // "Gerar Boleto" of the in-process manager, among the extras the button switch keeps.
    vcl::TButton* botaoBoletos_ = nullptr;
    // The transport's part of the NF-e entry operation (modes, status, environment) and of the show step.
    virtual void prepararNFe() = 0;
    virtual void sincronizarModo() {}
    virtual void carregarParametrosEmpresa() = 0;
    // The expiry of the certificate of the kind's fiscal component; 0 when there is none to read.
    virtual rtl::TDateTime vencimentoCertificado(const std::string& /*tipo*/) { return 0; }
    // "nfeConfig.ini" beside the host executable, section NFe.
    void lerConfiguracaoNFe();
    // The company of the active list, for the parameters and the status reads.
    double empresaAtiva() override;
    // Q_ParametrosVendas for the active list's company and the flags it carries; answers UTILIZA_NFE = 1.
    bool carregarParametrosVendas() override;
    // The NF-e panels of a list of own notes: the pre-printed panel for a company without NF-e, else the
    // operations and certificate panels with the company's parameters, reasons and modes.
    void mostrarPaineisNFe(bool utilizaNFe, int altura);
    // Hides every tab but `aba` and brings it forward.
    void mostrarSomenteAba(vcl::TTabSheet* aba) override;
    void marcarLista(db::TQuery& lista, vcl::TcxGridTableView& grade, const std::string& chave,
                     MarcacaoLista marcacao) override;
    bool notaImportada() const override;
    // The load list's invoicing-date check, run first by the send, cancel and resolve buttons.
    void validarDataFaturamentoRomaneio();
    bool abaRomaneioAtiva() const;
    // An error of a send or resolve step: the selection again, an empty red line and the text in red.
    void registrarFalha(db::TDataSet& query, const std::string& texto) override;

    // The printer of the window's own reports.
    std::string impressoraRelatorios() const override { return ""; }
    // The PDFs the server renders and the prints of the window's reports.
    std::string baixarPdf(const std::string& caminho, const std::string& consulta,
                          const std::string& nome) override;
    std::string baixarPdfNFSe(db::TDataSet& nota) override;
    std::string baixarPdfNFe(db::TDataSet& nota) override;
    void imprimirRelatorio(report::TQuickRep& relatorio, const std::string& titulo) override;
    void imprimirArquivo(const std::string& arquivo) override;

private:
    TOperacoesNFCe* operacoesNFCe_ = nullptr;
    std::unique_ptr<AbaNFSe> abaNFSe_;
    void registrarRotinasNFe();
    // A facade in restricted mode, run by the imported-document operations.
    void operarDocumentoImportado(const char* tipo) override;
    const std::string& logoImpressosCTe() override;
    std::unique_ptr<DespachoEdoc> despachoEdoc_;
    std::unique_ptr<ModosEdoc> modosEdoc_;
    std::unique_ptr<SelecaoEdoc> selecaoEdoc_;
    std::unique_ptr<AuxiliaresEdoc> auxiliaresEdoc_;
};

bool EhImportadaNotaEntrada(const std::string& identificador);
