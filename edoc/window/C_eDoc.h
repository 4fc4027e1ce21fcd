#pragma once
// The e-document manager window as both managers share it: the layout, the list queries, the entry
// operations, the log box, the button switch, the selection table, the emission-form readers, the send
// and resolve checks and the dispatch by document kind. TF_eDoc (document-manager server) and
// TF_eDoc_Nativo (in-process fiscal components) add their transport.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "edoc/ClientesAuxiliares.h"
#include "edoc/ContextoAbaEdoc.h"
#include "edoc/ItensComboEdoc.h"
#include "edoc/TextosEdocJanela.h"
#include "edoc/U_GerenciadorEdoc.h"
#include "edoc/cancel/CancelamentoNFe.h"
#include "edoc/cte/AbaCTe.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/mdfe/AbaMDFe.h"
#include "edoc/nfe/AbaNFe.h"
#include "edoc/nfe/U_GravacaoNFe.h"
#include "edoc/print/DocumentosEdoc.h"
#include "edoc/print/ImpressaoEdoc.h"
#include "edoc/print/ImpressaoFormulario.h"
#include "edoc/print/PdfEdoc.h"
#include "edoc/print/PreferenciasImpressao.h"
#include "edoc/window/ComprovantesEntrega.h"
#include "edoc/window/DocumentoImportado.h"
#include "edoc/window/ObservacoesEdoc.h"
#include "forms/edoc/window/C_eDoc.dfm.h"
#include "frame/C_Form5.h"
#include "frame/U_DURNA_Records.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/cxGrid.h"
#include "slips/SlipWindow.h"

class TTX2NFe;
class TTX2NFSe;
class TTX2MDFe;
class TOperacoesNFCe;
class TF_eDocCancelamento;
class TF_DanfeConferencia;
class ContextoDocumentosJanela;
class TF_DanfeConferenciaNFSe;
class AbaNFSe;
struct TRelatoriosCTe;
namespace report {
class TQuickRep;
}

class TF_eDocBase : public TF_Single_Form5,
                    public TF_eDocBase_Components,
                    public IImplementsEdoc,
                    public IContextoAbaEdoc {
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
    CancellationAnswer& RespostaCancelamento() override { return respostaCancelamento; }
    TF_eDocCancelamento*& DialogoCancelamento() override { return dialogoCancelamento; }
    bool ManagerNativo() const override { return Nativo; }
    const int32_t& CodigoEmpresa() const override { return vCodigoEmpresa; }
    const bool& UtilizaSistemaMonitoramento() const override { return utilizaSistemaMonitoramento; }
    bool& PermiteContingenciaFSDA() override { return vPermiteContigenciaFSDA; }
    const bool& SemControle() const override { return FSemControle; }
    const bool& PossuiAbateApurado() const override { return vPossuiAbateApurado; }
    const bool& PossuiGuiaRecolhimentoICMS() const override { return vPossuiGuiaRecolhimentoICMS; }
    const int32_t& QuantidadeReentrega() const override { return vQuantidadeReentrega; }
    const int32_t& SequencialRomaneio() const override { return vSequencialRomaneio; }
    const int32_t& NumeroTentativas() const override { return vNumeroTentativas; }
    const int32_t& IntervaloConsulta() const override { return vIntervaloConsulta; }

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
    db::TDataSet* selecionarCTe() override { return abaCTe_->selecionarCTe(); }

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
    void b_SelecionarTodosClick(rtl::TObject* Sender);
    void b_DesmarcarTodosClick(rtl::TObject* Sender);
    void b_InverterSelecaoClick(rtl::TObject* Sender);
    void TimerAtualizaStatusTimer(rtl::TObject* Sender);
    void TimerStandByTimer(rtl::TObject* Sender);
    void btnContingenciaClick(rtl::TObject* Sender);
    void btnReenviaClick(rtl::TObject* Sender);
    void btnExportaClick(rtl::TObject* Sender);
    void btnInutilizaClick(rtl::TObject* Sender);
    void btnPreviewClick(rtl::TObject* Sender);
    void btnImprimeClick(rtl::TObject* Sender);
    void btnObservacoesCompraGadoClick(rtl::TObject* Sender);
    // The load list's grid into a spreadsheet file the user chooses.
    void btnExportaRomaneioExcelClick(rtl::TObject* Sender);
    void comboModoChange(rtl::TObject* Sender);
    void comboModoCloseUp(rtl::TObject* Sender);
    void comboModoDrawItem(vcl::TWinControl* Control, int Index, vcl::TRect Rect, vcl::TOwnerDrawState State);

    // Services of every operation.
    void exibirLog(const std::string& texto, vcl::TColor cor) override;
    void habilitaBotoes(bool habilitar, bool manterExtras) override;
    db::TQuery* queryAtiva() override;
    vcl::TcxGridTableView* gridAtiva();
    void gravarSelecaoRomaneio();
    void gravarSelecaoOrdemCompra();
    // Select all (1), none (0) or invert on one list tab, by each displayed row's key.
    void marcarOrdemCompra(int valor);
    void marcarRomaneio(int valor);
    void inverterOrdemCompra();
    void inverterRomaneio();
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
    void verificarCTeViagemRomaneio(int32_t sequencial_romaneio) {
        abaCTe_->verificarCTeViagemRomaneio(sequencial_romaneio);
    }
    // One CT-e's XML as <pasta>/<nome>.xml, for the export loop.
    void exportarXmlCTe(const std::string& nome, const std::string& pasta, const std::string& xml) override {
        abaCTe_->exportarXmlCTe(nome, pasta, xml);
    }

    // The MDF-e tab (each manager's own transport), and what tests and the other tabs call it by here.
    AbaMDFe& abaMDFe() { return *abaMDFe_; }
    void gerenciarMDFe() override { abaMDFe_->gerenciarMDFe(); }
    db::TDataSet* selecionarMDFe() { return abaMDFe_->selecionarMDFe(); }
    TFormaEmissao formaEmissaoSelecionadaMDFe() const { return abaMDFe_->formaEmissaoSelecionadaMDFe(); }
    void restaurarSelecaoMDFe(db::TDataSet& query) { abaMDFe_->restaurarSelecaoMDFe(query); }
    void verificarMDFeViagemRomaneio(int32_t sequencial_romaneio, int32_t id_cte_viagem) override {
        abaMDFe_->verificarMDFeViagemRomaneio(sequencial_romaneio, id_cte_viagem);
    }
    void btnInserirCondutorClick(rtl::TObject* Sender) { abaMDFe_->btnInserirCondutorClick(Sender); }
    static bool vinculadaMDFeAtivo(double id_cte, double id_nota_fiscal, std::string* descricao = nullptr) {
        return AbaMDFe::vinculadaMDFeAtivo(id_cte, id_nota_fiscal, descricao);
    }
    // The NFS-e tab, over this window.
    AbaNFSe& abaNFSe() { return *abaNFSe_; }
    TTX2NFSe* TX2NFSe = nullptr;

    // The refill of the mode combo and the contingency group for the kind the tab shows.
    virtual void carregarModosAba(TipoDocumentoEdoc /*tipo*/) {}
    // The failure panel in place of the log and the manager groups; the action buttons follow it.
    virtual void exibirFalhaComunicacao(bool visivel, const std::string& texto);
    // A reply that tells of an expired certificate shows it in the failure panel.
    bool verificarCertificadoVencido(const std::string& retorno) override;
    int32_t v_sequencial_romaneio_selecionado = 0;
    // The pending-EPEC list over the in-process manager: this window, or the one the company's choice
    // created; refused when there is none.
    void abrirContingenciaEPEC();
    // The number voidings of the auxiliary windows: NF-e (0) or NFS-e (1), and CT-e for the carrier.
    void abrirInutilizacao(double tipo);
    void abrirInutilizacaoCTe();

    // Emission form, contingency reasons and the outcome line.
    TFormaEmissao formaEmissaoSelecionada() const override;
    std::string motivoContingenciaSelecionado() const override;
    void carregarMotivosContingencia(const std::string& lista) override;
    void exibirLogRetorno(const TRetornoManager& retorno, const std::string& prefixo) override;
    std::string validarStatus(const std::string& retorno) override;
    void setarFormaEmissaoNFe(int32_t id_nota, int forma_emissao) override;
    void HabilitarControleContingenciaEPEC(bool Habilitar);
    void TrataIndicadoresContingencia(const TFormaEmissao& Forma_Emissao);
    // Q_Parametros opened for the company of the active list when it is closed.
    void abrirParametros() override;
    // The text of a mode-change reply after its first delimiter, in black.
    void validarModo(const std::string& retorno) override;
    bool permiteContingenciaFSDA(double codigo_empresa) override;
    // One audit row in DURNA.LOG_DURNA; a failure of its own goes to the log box in red.
    void Registra_Log_Retorno(const std::string& form, const std::string& action,
                              const std::string& obs) override;
    // Remembers the combo item as the transport's mode: a question answered No puts the combo back to it.
    void lembrarModoAplicado() override;
    int indiceModoAplicado() const override { return indiceModoAplicado_; }

    // The NF-e tab (each manager's own writer and sender), and what the other tabs call it by here.
    AbaNFe& abaNFe() { return *abaNFe_; }
    bool verificaSelecaoEnvio(const std::string& operacao) override;
    void verificaSelecaoFaturamento(db::TDataSet& query) override {
        abaNFe_->verificaSelecaoFaturamento(query);
    }
    void gerenciaExportacao(db::TDataSet& query, const std::string& caminho) override {
        abaNFe_->gerenciaExportacao(query, caminho);
    }
    std::string numeracaoAutomaticaManager(const std::string& tipo) override;
    void VerificaVencimentoCertificado(const std::string& tipo) override;
    // Pre-send checks of load lists and cattle purchase orders.
    bool romaneioPendenteChaveAdquirente(int32_t romaneio) override;
    static bool possuiGuiaRecolhimentoICMS(double ordemCompra, double empresa);
    static bool possuiAbateApuradoOrdemCompra(int32_t ordemCompra);

    // Dispatch by the tab showing.
    bool abaCTeAtiva() const override;
    bool abaMDFeAtiva() const override;
    bool abaNFSeAtiva() const override;
    // The kind an action reaches: each dispatcher tests the tabs in its own order, else NF-e.
    TipoDocumentoEdoc tipoDocumentoDaOperacao(OperacaoEdoc operacao) const;
    // The routine of an action for a kind; an action without one answers "not available" from here.
    void registrarRotina(OperacaoEdoc operacao, TipoDocumentoEdoc tipo,
                         std::function<void()> rotina) override;
    bool possuiRotina(OperacaoEdoc operacao, TipoDocumentoEdoc tipo) const;
    void executarRotina(OperacaoEdoc operacao);
    void enviarFacade();
    void resolverFacade();
    void atualizarStatusFacade();
    void reenviarEmailFacade();
    void imprimeFacade();
    void cancelarFacade();
    void exportarXmlFacade();
    void previewFacade();
    void inutilizarFacade();
    void alterarModoFacade();
    void consultarPorChaveFacade(const std::string& chave, TRetornoManager& retorno, double id);
    // The restricted operations on an imported note, by each manager's means.
    DocumentoImportado& documentoImportado() { return *documentoImportado_; }

    // The NF-e road, per manager.
    void enviarNFeSelecionadas(db::TDataSet& query);
    // The customer expedition files of the sent notes of a load list.
    void enviarArquivosExpedicao(db::TDataSet& notas);

    std::string vIdentificador;
    // The invoicing-date control the caller hands over (parametroControleDataFaturamento).
    int32_t vParametroDataFaturamento = 0;
    std::string vDataFaturamento;
    int32_t vCodigoEmpresa = 0;
    int32_t vIntervaloConsulta = 5000;
    int32_t vNumeroTentativas = 2;
    bool FSemControle = false;
    bool utilizaSistemaMonitoramento = false;
    bool utilizaIntegracaoSafeTrace = false;
    bool vPermiteContigenciaFSDA = true;
    bool vPossuiGuiaRecolhimentoICMS = false;
    bool vPossuiAbateApurado = false;
    // Ticked load-list rows whose order is a re-delivery (set by gravarSelecaoRomaneio).
    int32_t vQuantidadeReentrega = 0;
    // The load list of the first row of the load-list tab.
    int32_t vSequencialRomaneio = 0;
    double vEmitenteCTe = 0;
    // The last cancellation dialog's answer.
    CancellationAnswer respostaCancelamento;

    // The print and preview buttons of the NF-e side, over this window.
    ImpressaoEdoc& impressaoEdoc() { return *impressaoEdoc_; }
    // The pre-printed panel's printing, over this window.
    ImpressaoFormulario& impressaoFormulario() { return *impressaoFormulario_; }
    // The user's print preferences; the server manager adds its printer choice on load.
    virtual void carregarPreferenciasImpressao() { preferenciasImpressao_->carregarPreferenciasImpressao(); }
    // The printer chosen for the document-manager server's printing; empty for its default.
    std::string impressoraEdocSelecionada() override { return ""; }

    // Bank slips of invoiced notes. The remittance type of the account of the first receivable the slip
    // service would take picks the way: "SM" (also when there is none) the slip window's own slips,
    // "PM", "PA" or "PG" the PlugBoleto slip service.
    std::string tipoRemessaContaPadrao();
    // After a send or resolve: the slips of the query's authorised notes by the remittance type.
    void processarBoletosFaturamento(db::TDataSet& query) override;
    // The slip window's slips of the query's authorised notes (gerarBoletosFaturamento of the in-process
    // manager); errors go to the log in red.
    void gerarBoletosNotas(db::TDataSet& query, TOperacaoBoleto operacao);
    // Every slip group of the notes under key 7 is homologated (or has a Supplier Pay authorisation).
    bool validarHomologacaoBoletosNota();
    // No receivable of the outgoing notes under key 9 is still open.
    bool todosTitulosBaixados();
    // Some receivable of the outgoing notes under key 9 has no stored slip.
    bool existeTituloSemBoleto();
    // The pending-slip alert before the slips of "Documentos": false when the person gave up; `resposta`
    // is the alert's answer (Yes when it was not needed).
    bool confirmarAlertaBoleto(vcl::TModalResult& resposta);
    // The receivables of the tab's notes to the slip service: bank numbers where they lack one, the batch
    // of those that have one, then their PDFs fetched and printed.
    void incluirBoletosPlugBoleto();
    // The title's bank number in a transaction of its own; the error's text when it was refused.
    static std::string gerarNossoNumeroTitulo(int32_t sequencial_titulo_receber);

    // Supplier Pay around an NF-e send of the selected notes (key 1): the pre-authorisations revalidated
    // before the lot (the first failure stops the send), the invoicing sent and the slips asked for after
    // it (a failure is logged and the next note follows; a failed invoicing puts its note back to "P"),
    // and the invoicing of a cancelled note cancelled (a failure puts the note back to "P" and is raised).
    void validarPreAutorizacoesSupplierPay();
    void enviarFaturamentoSupplierPay();
    void solicitarBoletosSupplierPay();
    void cancelarFaturamentoSupplierPay(double id_nota_fiscal) override;
    // Tells the reclassification webhook about a load list (operation "D": its invoicing was undone), when
    // the list has items from stock batches and the integration has the resource; raises on failure.
    void enviarReclassificacaoWebhook(const std::string& AId_Reclassificacao,
                                      const std::string& AOperacao) override;
    // Card sales of the selected notes (key 1) at the checkout: before a load list's send each authorised
    // note's pre-authorisation is checked, after a send or resolve its transaction is captured. A note that
    // fails goes back to "P" with one red line; nothing reaches the caller.
    void consultarPagamentosCartao();
    void capturarTransacoesCartao();
    // The authorised notes of `query` to the carriers of their load lists that want them by e-mail: one
    // queued notification per carrier address and group of at most ten notes of a load list (the
    // in-process manager attaches each selected note's XML and DANFE).
    void EnviarEmailTransportadora(db::TDataSet& query);
    // The load lists of the selected notes (key 1) to the trip monitoring's SOAP export after a send (those
    // whose carrier is monitored, with no note pending, not sent yet), their trips cancelled after a
    // cancellation (no authorised note left), and to the traceability service; a line per load list.
    void enviarXmlViagemMonitoramento();
    void cancelarIntegracaoViagemMonitoramento() override;
    void enviarXmlSafeTraceRomaneios();
    // After an NF-e send, for a company whose monitoring goes through the trip-monitoring window: each load
    // list of the tab (key 14) with no note pending and not sent yet, handed to a window of its own.
    bool integraMonitoramentoViagem();
    void integrarMonitoramentoViagem();
    void BtnMonitoramentoClick(rtl::TObject* Sender);
    // After a resolve: the Supplier Pay invoicing and slips, the in-process manager's slips, and the
    // invoicing of each cancelled note cancelled at Supplier Pay (a failure logged in red).
    void depoisDeResolverNFe(db::TDataSet& notas) override;

    // NF-e cancellation, over this window.
    CancelamentoNFe& cancelamentoNFe() { return *cancelamentoNFe_; }
    void cancelarNotaImpressa(double id) override { impressaoFormulario_->cancelarNotaImpressa(id); }
    void cancelarNFe(double id, const std::string& chave) override { abaNFe_->cancelarNFe(id, chave); }
    // The dialog of the running cancellation (owned by the facade while it runs).
    TF_eDocCancelamento* dialogoCancelamento = nullptr;

protected:
    std::unique_ptr<AbaCTe> abaCTe_;
    std::unique_ptr<AbaMDFe> abaMDFe_;
    std::unique_ptr<CancelamentoNFe> cancelamentoNFe_;
    std::unique_ptr<AbaNFe> abaNFe_;
    std::unique_ptr<ImpressaoFormulario> impressaoFormulario_;
    std::unique_ptr<ImpressaoEdoc> impressaoEdoc_;
    std::unique_ptr<ContextoDocumentosJanela> contextoDocumentos_;
    std::unique_ptr<DocumentosEdoc> documentosEdoc_;
    std::unique_ptr<ComprovantesEntrega> comprovantesEntrega_;
    std::unique_ptr<PreferenciasImpressao> preferenciasImpressao_;
    std::unique_ptr<ObservacoesEdoc> observacoesEdoc_;
    std::unique_ptr<PdfEdoc> pdfEdoc_;
    std::unique_ptr<DocumentoImportado> documentoImportado_;
    void cancelarNFeSelecionadas(int32_t imprime = 0, const char* pergunta = nullptr) {
        cancelamentoNFe_->cancelarNFeSelecionadas(imprime, pergunta);
    }
    std::unique_ptr<db::TQuery> notaCancelavel(double id_nota_fiscal, bool nativo) override {
        return cancelamentoNFe_->notaCancelavel(id_nota_fiscal, nativo);
    }
    void cancelarNotasSelecionadas(const std::function<db::TDataSet*()>& selecionar,
                                   const std::function<void(db::TDataSet& nota)>& cancelarNota,
                                   int32_t imprime, const char* pergunta,
                                   const std::function<void()>& depois) override {
        cancelamentoNFe_->cancelarNotasSelecionadas(selecionar, cancelarNota, imprime, pergunta, depois);
    }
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
    // The cattle purchase order whose settlement holds the entry note; 0 without one.
    static double ordemCompraDaNota(const rtl::Variant& sequencialNota);
    // Select all, none or invert on the active tab: each displayed row's key locates its first query row.
    using Marcacao = MarcacaoLista;
    void marcarLinhas(Marcacao marcacao);
    void marcarLista(db::TQuery& lista, vcl::TcxGridTableView& grade, const std::string& chave,
                     Marcacao marcacao) override;
    bool notaImportada() const;
    // The load list's invoicing-date check, run first by the send, cancel and resolve buttons.
    void validarDataFaturamentoRomaneio();
    bool abaRomaneioAtiva() const;
    // An error of a send or resolve step: the selection again, an empty red line and the text in red.
    void registrarFalha(db::TDataSet& query, const std::string& texto) override;

    // The printer of the window's own reports.
    std::string impressoraRelatorios() const override { return ""; }
    // The PDFs the server renders and the prints of the window's reports.
    std::string baixarPdf(const std::string& c, const std::string& q, const std::string& n) override {
        return pdfEdoc_->baixarPdf(c, q, n);
    }
    std::string baixarPdfNFSe(db::TDataSet& nota) override { return pdfEdoc_->baixarPdfNFSe(nota); }
    std::string baixarPdfNFe(db::TDataSet& nota) override { return pdfEdoc_->baixarPdfNFe(nota); }
    void imprimirRelatorio(report::TQuickRep& r, const std::string& t) override {
        pdfEdoc_->imprimirRelatorio(r, t);
    }
    void imprimirArquivo(const std::string& arquivo) override { pdfEdoc_->imprimirArquivo(arquivo); }

private:
    TOperacoesNFCe* operacoesNFCe_ = nullptr;
    void recusarVendaCartao(const rtl::Variant& id_nota_fiscal, const std::string& texto);
    std::unique_ptr<AbaNFSe> abaNFSe_;
    void registrarRotinasNFe();
    const std::string& logoImpressosCTe() override { return comprovantesEntrega_->logoImpressosCTe(); }
    std::map<std::pair<OperacaoEdoc, TipoDocumentoEdoc>, std::function<void()>> rotinas_;
    int indiceModoAplicado_ = 0;
    // The change handler puts a disabled pick back before the list closes; the close-up still refuses it.
    bool escolhaDesabilitada_ = false;
};

bool EhImportadaNotaEntrada(const std::string& identificador);
