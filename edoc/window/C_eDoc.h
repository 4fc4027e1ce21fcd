#pragma once
// The e-document manager window as both managers share it: the layout, the list queries, the entry
// operations, the log box, the button switch, the selection table, the emission-form readers, the send
// and resolve checks and the dispatch by document kind. TF_eDoc (document-manager server) and
// TF_eDoc_Nativo (in-process fiscal components) add their transport.
#include <cstdint>
#include <string>

#include "edoc/U_GerenciadorEdoc.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/nfe/U_GravacaoNFe.h"
#include "frame/C_Form5.h"
#include "frame/U_DURNA_Records.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/cxGrid.h"

class TTX2NFe;

class TF_eDocBase : public TF_Single_Form5, public IImplementsEdoc {
public:
    TF_eDocBase(rtl::TComponent* AOwner, bool nativo);
    std::string ClassName() const override { return "TF_eDocBase"; }

    const bool Nativo;

    vcl::TPageControl* PageControl1;
    vcl::TTabSheet *TabSheetNFe, *TabSheetCTe, *TabSheetNFSe, *TabSheetRomaneio, *TabSheetOrdemCompra,
        *TabSheetViagem, *TabSheetMDFe, *TabSheetDFe;
    vcl::TDBEdit *edtIdNFe, *edtTipoNFe, *edtDocumentoNFe, *edtEntidadeNFe, *edtRazaoSocialNFe,
        *edtEmissaoNFe, *edtValorNFe, *edtChaveAcessoNFe, *edtSituacaoNFe, *edtModoNFe, *edtProtocoloNFe,
        *edtFeitoPorNFe;
    vcl::TGroupBox* GroupCancelamento;
    vcl::TDBEdit *edtIdDFe, *edtEspecieDFe, *edtDocumentoDFe, *edtChaveAcessoDFe, *edtEntidadeDFe,
        *edtRazaoSocialDFe, *edtEmissaoDFe, *edtValorDFe, *edtSituacaoDFe, *edtModoDFe, *edtProtocoloDFe,
        *edtFeitoPorDFe;
    vcl::TPanel* Panel1;
    vcl::TLabel *lblOperacoes, *LblDanfeDacte, *lblExtras;
    vcl::TButton *btnEnvia, *btnResolve, *btnCancela, *btnImprime, *btnPreview, *btnReenvia, *btnExporta,
        *btnInutiliza, *btnDocumentos, *BtnCertificados, *btnComprovantes, *btnEncerra, *btnMonitoramento,
        *btnTermoCompromisso, *btnObservacoesRomaneio, *btnObservacoesCompraGado;
    vcl::TPanel *pnlGerenciador, *pnlFalhaComunicacao;
    vcl::TMemo* MemoMensagemFalhaComunicacao;
    vcl::TGroupBox *GroupProgresso, *GroupBoxEdoc, *GroupBoxMotivoContingencia;
    vcl::TRichEdit* RichProgresso;
    vcl::TLabel *lblAmbiente, *lblModo, *lblSefaz, *Label22, *lblScan;
    vcl::TComboBox *comboModo, *ComboBoxMotivoContingencia;
    vcl::TButton* btnAtualizaStatus;
    vcl::TPanel* Panel4;
    vcl::TSpeedButton *b_InverterSelecao, *b_DesmarcarTodos, *b_SelecionarTodos, *btnExportarExcel;
    vcl::TPanel *Pnl_Impressao, *pnlVerificaCertificado, *pnlAlerta;
    vcl::TButton* btnFormulario;
    vcl::TLabel *lblInfoCertificado, *lblInfoDataCertificado, *lblTextoDocumentosPendentes;
    vcl::TSpeedButton* btnContingencia;
    vcl::TTimer *TimerAtualizaStatus, *TimerStandBy;
    vcl::TcxGrid *grdRomaneio, *grdOrdemCompra;
    vcl::TcxGridDBTableView *grdRomaneioView, *grdOrdemCompraView;
    db::TQuery *Q_NFe, *Q_NotasDestinadas, *Q_NFeSelecionada, *Q_ParametrosVendas, *Q_Romaneio,
        *Q_OrdemCompra;
    db::TDataSource *DS_NFe, *DS_NotasDestinadas, *DS_Romaneio, *DS_OrdemCompra;

    // The company's document-manager parameters and client (Q_Parametros); owned by the window.
    TManagerAPI* ManagerAPI;
    db::TQuery* Q_Parametros;
    TTX2NFe* TX2;

    // IImplementsEdoc
    void parametroControleDataFaturamento(int32_t pParametroDataFaturamento,
                                          const std::string& pDataFaturamento,
                                          int32_t pCodigoEmpresa) override;
    void gerenciarRomaneio() override;
    void gerenciarCTe() override;
    void gerenciarMDFe() override;
    void gerenciarViagem() override;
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
    void b_SelecionarTodosClick(rtl::TObject* Sender);
    void b_DesmarcarTodosClick(rtl::TObject* Sender);
    void b_InverterSelecaoClick(rtl::TObject* Sender);
    void TimerAtualizaStatusTimer(rtl::TObject* Sender);
    void TimerStandByTimer(rtl::TObject* Sender);
    void btnContingenciaClick(rtl::TObject* Sender);

    // Services of every operation.
    void exibirLog(const std::string& texto, vcl::TColor cor);
    void habilitaBotoes(bool habilitar, bool manterExtras);
    db::TQuery* queryAtiva();
    vcl::TcxGridTableView* gridAtiva();
    void gravarSelecaoRomaneio();
    void gravarSelecaoOrdemCompra();
    void restaurarSelecao(db::TDataSet& dataset);
    // The observations of the chosen note; the dialog that edits them is not in this build.
    void observacoes();
    void verificaSelecaoObservacoes(db::TDataSet& query);

    // Emission form, contingency reasons and the outcome line.
    TFormaEmissao formaEmissaoSelecionada() const;
    std::string motivoContingenciaSelecionado() const;
    void carregarMotivosContingencia(const std::string& lista);
    void exibirLogRetorno(const TRetornoManager& retorno, const std::string& prefixo);
    std::string validarStatus(const std::string& retorno);
    void setarFormaEmissaoNFe(int32_t id_nota, int forma_emissao);
    void HabilitarControleContingenciaEPEC(bool Habilitar);
    void TrataIndicadoresContingencia(const TFormaEmissao& Forma_Emissao);

    // Checks of the NF-e tab.
    bool verificaSelecaoEnvio(const std::string& operacao);
    void VerificaVencimentoCertificado(const std::string& tipo);
    // Pre-send checks of load lists and cattle purchase orders.
    bool romaneioPendenteChaveAdquirente(int32_t romaneio);
    static bool possuiGuiaRecolhimentoICMS(double ordemCompra, double empresa);
    static bool possuiAbateApuradoOrdemCompra(int32_t ordemCompra);

    // Dispatch by the tab showing.
    bool abaCTeAtiva() const;
    bool abaMDFeAtiva() const;
    bool abaNFSeAtiva() const;
    void enviarFacade();
    void resolverFacade();
    void atualizarStatusFacade();
    void consultarPorChaveFacade(const std::string& chave, TRetornoManager& retorno, double id);

    // The NF-e road, per manager.
    void enviarNFeSelecionadas(db::TDataSet& query);
    virtual void enviarLoteNFe(db::TDataSet& query, TRetornoManager& retorno) = 0;
    virtual void resolverNFeFacade(db::TDataSet& Q_Notas) = 0;
    virtual void consultarNFePorChave(const std::string& chave, TRetornoManager& retorno, double id) = 0;
    virtual void consultarStatusServicoNFe() = 0;
    virtual void gravarSituacaoNFe(TRetornoManager& retorno, bool reenviar) = 0;

    std::string vIdentificador;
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

protected:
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
    double empresaAtiva();
    // Q_ParametrosVendas for the active list's company and the flags it carries; answers UTILIZA_NFE = 1.
    bool carregarParametrosVendas();
    // The NF-e panels of a list of own notes: the pre-printed panel for a company without NF-e, else the
    // operations and certificate panels with the company's parameters, reasons and modes.
    void mostrarPaineisNFe(bool utilizaNFe, int altura);
    // Hides every tab but `aba` and brings it forward.
    void mostrarSomenteAba(vcl::TTabSheet* aba);
    // The cattle purchase order whose settlement holds the entry note; 0 without one.
    static double ordemCompraDaNota(const rtl::Variant& sequencialNota);
    // Select all, none or invert on the active tab: each displayed row's key locates its first query row.
    enum class Marcacao { Todos, Nenhum, Inverter };
    void marcarLinhas(Marcacao marcacao);
    bool notaImportada() const;
    // The load-list and purchase-order checks of the dispatchers (their tabs are not in this build).
    void validarDataFaturamentoRomaneio();
    // A button whose work this build does not carry.
    void naoDisponivel(rtl::TObject* Sender);
    // An error of a send or resolve step: the selection again, an empty red line and the text in red.
    void registrarFalha(db::TDataSet& query, const std::string& texto);

    std::string vTextoParametrosPlugBoleto;
};

bool EhImportadaNotaEntrada(const std::string& identificador);

namespace TextosEdocJanela {
inline constexpr const char* kIdentificadorNotaEntrada = "Ex_F_Nota_Entrada_Novo";
inline constexpr const char* kIndisponivel = "Esta operação não está disponível nesta versão.";
inline constexpr const char* kSemDocumento =
    "Não foi encontrado nenhum documento eletrônico a ser gerenciado";
inline constexpr const char* kSemDocumentoProprio = "Nenhum documento eletrônico (Próprio) a ser gerenciado";
inline constexpr const char* kApenas50 = "Deseja selecionar apenas as 50 primeiras NFe´s ?";
inline constexpr const char* kChaveAdquirente =
    "Não foi possível transmitir a nota. Para faturamentos do tipo Remessa por Conta e Ordem é necessário "
    "informar a Chave de Acesso da Nota de Venda do Adquirente no Fechamento do Romaneio e Fechar a Remessa.";
inline constexpr const char* kEnvioNFCe =
    "Atenção! Operação não permitida. O envio de documento NFC-e deve ser feito pelo PDV!";
inline constexpr const char* kResolverNFCe =
    "Atenção! Operação não permitida. Resolver documento NFC-e deve ser feito pelo PDV!";
inline constexpr const char* kEnvioSemControle =
    "Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle.";
inline constexpr const char* kCancelamentoSemControle =
    "Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem Controle.";
inline constexpr const char* kResolverSemControle =
    "Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle.";
inline constexpr const char* kAvisoPais =
    "Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.";
inline constexpr const char* kSelecioneNota = "Atenção! Selecione uma nota para prosseguir! ";
inline constexpr const char* kObservacaoSemNota = "Selecione uma nota para prosseguir!";
inline constexpr const char* kObservacaoDigitacao =
    "Somente é permitido alterar observações de notas fiscais em digitaçao!";
inline constexpr const char* kMaximo50 = "Atenção! Envio não permitido, selecione no máximo 50 NFe´s";
inline constexpr const char* kSomenteDigitacao =
    "Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha NFe em "
    "Processamento.";
inline constexpr const char* kSomenteProcessamento =
    "Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar caso tenha NFe em "
    "Digitação.";
inline constexpr const char* kInformeMotivo = "Atenção! Informe o motivo da Contingência para prosseguir! ";
inline constexpr const char* kResolveNormal =
    "Atenção! Somente é possível utilizar o Resolve no modo Normal!";
inline constexpr const char* kContingenciaModoNormal =
    "A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique";
inline constexpr const char* kIntervaloEPEC = "Intervalo para o Controle de Contingência EPEC não "
                                              "configurado nos Parametros da NFe. Por favor Verique!";
inline constexpr const char* kPendentesEPEC = "Documentos em Contingência não Autorizados: %s (Transmitir)";
inline constexpr const char* kCertificadoNaoEncontrado = "Data de Validade do Certificado não encontrada!";
inline constexpr const char* kCertificadoErro =
    "Não foi possível localizar o certificado digital. Favor verifique o parâmetro \"caminho do "
    "certificado\"!";
} // namespace TextosEdocJanela
