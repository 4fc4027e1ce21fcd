#pragma once
// What a tab of the e-document manager (NF-e, load list, order, CT-e, trip, MDF-e, NFS-e) reaches of the
// window: its controls as the resource declares them, the routine table of the action row, the log box,
// the button row, the selection, the company's parameters, the transport and the few window services a
// tab calls. Both managers implement it, split by what each tab reaches: a base every tab needs, then what
// only the CT-e and trip tabs, only the NF-e cancellation, only the NF-e tab and only the printing reach;
// each tab is a class over the ones it uses.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "edoc/EstadoEdoc.h"
#include "edoc/OperacoesEdoc.h"
#include "edoc/U_GerenciadorEdoc.h"
#include "forms/edoc/window/C_eDoc.dfm.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/cxGrid.h"

struct TRetornoManager;
class TManagerAPI;
class TF_eDocCancelamento;
namespace report {
class TQuickRep;
}
namespace fiscal {
class TspdCTe;
class TspdMDFe;
class TspdNFe;
class TspdNFCe;
} // namespace fiscal

// Select all, none or invert on a list: each displayed row's key locates its first query row.
enum class MarcacaoLista { Todos, Nenhum, Inverter };

// What every tab reaches.
class IContextoEdoc {
public:
    virtual ~IContextoEdoc() = default;

    // The window: its controls, and the owner of the dialogs a tab opens.
    virtual const TF_eDocBase_Components& Controles() const = 0;
    virtual vcl::TForm& Janela() = 0;
    // The routine of an action for a kind, in the window's table of the action row.
    virtual void registrarRotina(OperacaoEdoc operacao, TipoDocumentoEdoc tipo,
                                 std::function<void()> rotina) = 0;

    // The log box; an error of a send or resolve step (the selection again, the text in red).
    virtual void exibirLog(const std::string& texto, vcl::TColor cor) = 0;
    virtual void exibirLogRetorno(const TRetornoManager& retorno, const std::string& prefixo) = 0;
    virtual void registrarFalha(db::TDataSet& query, const std::string& texto) = 0;
    // The button row.
    virtual void habilitaBotoes(bool habilitar, bool manterExtras) = 0;
    // The selection: the ticks again, the current row's number and key into the list, the checks of a send
    // ("E") or a resolve ("R"), the tab's only page showing.
    virtual void restaurarSelecao(db::TDataSet& dataset) = 0;
    virtual void atualizarDadosNFeGrid(db::TDataSet& query) = 0;
    virtual bool verificaSelecaoEnvio(const std::string& operacao) = 0;
    virtual void mostrarSomenteAba(vcl::TTabSheet* aba) = 0;

    // The company's parameters (Q_Parametros), the sales parameters, the reasons and the certificate.
    virtual db::TQuery& Parametros() = 0;
    virtual bool carregarParametrosVendas() = 0;
    virtual void carregarMotivosContingencia(const std::string& lista) = 0;
    virtual void VerificaVencimentoCertificado(const std::string& tipo) = 0;
    virtual bool verificarCertificadoVencido(const std::string& retorno) = 0;
    // The transport: the document-manager server's client.
    virtual TManagerAPI& Servidor() = 0;

    // After a send: the slips of the authorised notes.
    virtual void processarBoletosFaturamento(db::TDataSet& query) = 0;
    // The cancel button's road: the note a cancellation acts on (null after the warning), the checks, the
    // question, the dialog and each note through `cancelarNota`.
    virtual std::unique_ptr<db::TQuery> notaCancelavel(double id_nota_fiscal, bool nativo) = 0;
    virtual void cancelarNotasSelecionadas(const std::function<db::TDataSet*()>& selecionar,
                                           const std::function<void(db::TDataSet& nota)>& cancelarNota,
                                           int32_t imprime, const char* pergunta,
                                           const std::function<void()>& depois) = 0;
    // The manager's own cancellation dialog (its answer cleared).
    virtual TF_eDocCancelamento* criarDialogoCancelamento() = 0;

    // The manager: in-process (true) or over the server; the window's state (the caller's company, the
    // trip monitoring, the company's and the order's flags, the load list, the consult rhythm, the running
    // cancellation's dialog and the last dialog's answer).
    virtual bool ManagerNativo() const = 0;
    virtual EstadoEdoc& Estado() = 0;
    // The tab showing, the print row's caption, the chosen contingency reason, a mode-change reply.
    virtual bool abaMDFeAtiva() const = 0;
    virtual void ajustarLinhaImpressao(const char* rotulo, int esquerda) = 0;
    virtual std::string motivoContingenciaSelecionado() const = 0;
    virtual void validarModo(const std::string& retorno) = 0;
    // The server's numbering of a kind ("1": the server numbers), a PDF the server answered, its printer.
    virtual std::string numeracaoAutomaticaManager(const std::string& tipo) = 0;
    virtual std::string baixarPdf(const std::string& caminho, const std::string& consulta,
                                  const std::string& nome) = 0;
    virtual std::string impressoraEdocSelecionada() = 0;
    // One audit row in DURNA.LOG_DURNA.
    virtual void Registra_Log_Retorno(const std::string& form, const std::string& action,
                                      const std::string& obs) = 0;
    // The NF-e selection, the NF-e form of issue and the active list's company.
    virtual db::TDataSet* selecionarNFe() = 0;
    virtual TFormaEmissao formaEmissaoSelecionada() const = 0;
    virtual double empresaAtiva() = 0;
};

// What the CT-e and trip tabs reach besides: the marks of a list, the NF-e invoicing check, the export loop,
// Q_Parametros opened, the company's FS-DA permission, the trip's manifests, the printer of the window's
// reports and the company logo of the printouts.
class IContextoCTeEdoc : public virtual IContextoEdoc {
public:
    virtual void marcarLista(db::TQuery& lista, vcl::TcxGridTableView& grade, const std::string& chave,
                             MarcacaoLista marcacao) = 0;
    virtual void verificaSelecaoFaturamento(db::TDataSet& query) = 0;
    virtual void gerenciaExportacao(db::TDataSet& query, const std::string& caminho) = 0;
    virtual void abrirParametros() = 0;
    virtual bool permiteContingenciaFSDA(double codigo_empresa) = 0;
    virtual void verificarMDFeViagemRomaneio(int32_t sequencial_romaneio, int32_t id_cte_viagem) = 0;
    virtual std::string impressoraRelatorios() const = 0;
    virtual const std::string& logoImpressosCTe() = 0;
};

// What the NF-e cancellation reaches besides: the manager's cancellation of one note, the database-only
// cancellation of a printed note and the trips of a cancelled load list.
class IContextoCancelamentoEdoc : public virtual IContextoEdoc {
public:
    virtual void cancelarNFe(double id_nota_fiscal, const std::string& chave_acesso) = 0;
    virtual void cancelarNotaImpressa(double id_nota_fiscal) = 0;
    virtual void cancelarIntegracaoViagemMonitoramento() = 0;
};

// What the NF-e tab reaches besides: the CT-e and NF-e services tabs showing, one CT-e's XML for the export
// loop, the active list, the re-deliveries ticked on the load list and the reclassification webhook.
class IContextoNFeEdoc : public virtual IContextoEdoc {
public:
    virtual bool abaCTeAtiva() const = 0;
    virtual bool abaNFSeAtiva() const = 0;
    virtual void exportarXmlCTe(const std::string& nome, const std::string& pasta,
                                const std::string& xml) = 0;
    virtual db::TQuery* queryAtiva() = 0;
    virtual const int32_t& QuantidadeReentrega() const = 0;
    virtual void enviarReclassificacaoWebhook(const std::string& AId_Reclassificacao,
                                              const std::string& AOperacao) = 0;
    // After a resolve: the invoicing, slips and cancelled invoicings of the notes; a note's form of issue;
    // the status reply read (its mode).
    virtual void depoisDeResolverNFe(db::TDataSet& notas) = 0;
    virtual void setarFormaEmissaoNFe(int32_t id_nota, int forma_emissao) = 0;
    virtual std::string validarStatus(const std::string& retorno) = 0;
    // The invoicing of a cancelled note cancelled at Supplier Pay.
    virtual void cancelarFaturamentoSupplierPay(double id_nota_fiscal) = 0;
    // The mode combo's item remembered as the transport's mode, and that item.
    virtual void lembrarModoAplicado() = 0;
    virtual int indiceModoAplicado() const = 0;
    // The DANFE of a note as the server renders it.
    virtual std::string baixarPdfNFe(db::TDataSet& nota) = 0;
};

// What the printing of the NF-e side reaches besides: the NFS-e as the server renders it; a report or a PDF
// file sent to the printer of the window's reports.
class IContextoImpressaoEdoc : public virtual IContextoEdoc {
public:
    virtual std::string baixarPdfNFSe(db::TDataSet& nota) = 0;
    virtual void imprimirRelatorio(report::TQuickRep& relatorio, const std::string& titulo) = 0;
    virtual void imprimirArquivo(const std::string& arquivo) = 0;
};

// All of the window a tab may reach; the window implements it.
class IContextoAbaEdoc : public IContextoCTeEdoc,
                         public IContextoCancelamentoEdoc,
                         public IContextoNFeEdoc,
                         public IContextoImpressaoEdoc {};

// What the tabs of the manager over the document-manager server reach besides: the reading of a consult
// line into an answer, and of an answer line by its document (consulting it again when asked).
class IContextoServidorEdoc {
public:
    virtual ~IContextoServidorEdoc() = default;
    virtual void preencherRetornoManager(const std::string& s, TRetornoManager& retorno, double id) = 0;
    virtual void interpretarRetornoNFe(double id, const std::string& chave, TRetornoManager& retorno,
                                       bool consultar, const std::string& formaEmissao,
                                       const std::string& texto) = 0;
    // The last cancellation answer's text.
    virtual std::string& MensagemCancelamento() = 0;
    // The NF-e modes the server offers, and the choice of printing through the server.
    virtual void carregarModosNFe() = 0;
    virtual vcl::TCheckBox* CaixaUtilizaImpressaoEdoc() = 0;
};

// What the tabs of the in-process manager reach besides: the CT-e and MDF-e components, their service
// status and the window's printer.
class IContextoNativoEdoc {
public:
    virtual ~IContextoNativoEdoc() = default;
    virtual std::unique_ptr<fiscal::TspdCTe>& ComponenteCTe() = 0;
    virtual void statusServicoCTe() = 0;
    virtual std::unique_ptr<fiscal::TspdMDFe>& ComponenteMDFe() = 0;
    virtual void statusServicoMDFe() = 0;
    virtual std::string& NomeImpressora() = 0;
    // The NF-e component and the DANFE template it renders with.
    virtual std::unique_ptr<fiscal::TspdNFe>& ComponenteNFe() = 0;
    virtual std::string& ArquivoRTM() = 0;
    // The NFC-e component, whether the window issues receipts, and the NF-e service status.
    virtual std::unique_ptr<fiscal::TspdNFCe>& ComponenteNFCe() = 0;
    virtual const bool& EmiteNFCe() const = 0;
    virtual void statusServicoNFe() = 0;
    // A document's XML the component wrote to its recipient folder (empty without one), and a note's stored.
    virtual std::string xmlDestinatario(const std::string& chave, bool cte) const = 0;
    virtual void gravarXMLDoArquivo(double id, const std::string& chave) = 0;
    // "Gerar Boleto", among the buttons a tab shows or hides.
    virtual vcl::TButton* BotaoGerarBoleto() = 0;
    // An answer of a component read by its document (consulting it again when asked).
    virtual void preencherRetornoManager(const TRetornoManager& consulta, TRetornoManager& retorno,
                                         double id) = 0;
    virtual void interpretarRetornoNFe(double id, const TRetornoManager& consulta, TRetornoManager& retorno,
                                       bool consultar, const std::string& formaEmissao) = 0;
};

// What a tab starts from: the window's controls under their resource names, and the services every tab
// reaches under the names the routines call them by.
class AbaEdocBase : protected TF_eDocBase_Components {
protected:
    explicit AbaEdocBase(IContextoEdoc& contexto);
    ~AbaEdocBase() = default;

    void registrarRotina(OperacaoEdoc o, TipoDocumentoEdoc t, std::function<void()> r) {
        contexto_.registrarRotina(o, t, std::move(r));
    }
    void exibirLog(const std::string& texto, vcl::TColor cor) { contexto_.exibirLog(texto, cor); }
    void exibirLogRetorno(const TRetornoManager& r, const std::string& p) {
        contexto_.exibirLogRetorno(r, p);
    }
    void registrarFalha(db::TDataSet& q, const std::string& t) { contexto_.registrarFalha(q, t); }
    void habilitaBotoes(bool h, bool m) { contexto_.habilitaBotoes(h, m); }
    void restaurarSelecao(db::TDataSet& q) { contexto_.restaurarSelecao(q); }
    void atualizarDadosNFeGrid(db::TDataSet& q) { contexto_.atualizarDadosNFeGrid(q); }
    bool verificaSelecaoEnvio(const std::string& o) { return contexto_.verificaSelecaoEnvio(o); }
    void mostrarSomenteAba(vcl::TTabSheet* aba) { contexto_.mostrarSomenteAba(aba); }
    bool carregarParametrosVendas() { return contexto_.carregarParametrosVendas(); }
    void carregarMotivosContingencia(const std::string& l) { contexto_.carregarMotivosContingencia(l); }
    void VerificaVencimentoCertificado(const std::string& t) { contexto_.VerificaVencimentoCertificado(t); }
    bool verificarCertificadoVencido(const std::string& r) {
        return contexto_.verificarCertificadoVencido(r);
    }
    void processarBoletosFaturamento(db::TDataSet& q) { contexto_.processarBoletosFaturamento(q); }
    std::unique_ptr<db::TQuery> notaCancelavel(double id, bool nativo) {
        return contexto_.notaCancelavel(id, nativo);
    }
    template <class... A> void cancelarNotasSelecionadas(A&&... a) {
        contexto_.cancelarNotasSelecionadas(std::forward<A>(a)...);
    }
    TF_eDocCancelamento* criarDialogoCancelamento() { return contexto_.criarDialogoCancelamento(); }
    bool abaMDFeAtiva() const { return contexto_.abaMDFeAtiva(); }
    void ajustarLinhaImpressao(const char* r, int esquerda) { contexto_.ajustarLinhaImpressao(r, esquerda); }
    std::string motivoContingenciaSelecionado() const { return contexto_.motivoContingenciaSelecionado(); }
    void validarModo(const std::string& r) { contexto_.validarModo(r); }
    std::string numeracaoAutomaticaManager(const std::string& t) {
        return contexto_.numeracaoAutomaticaManager(t);
    }
    std::string baixarPdf(const std::string& c, const std::string& q, const std::string& n) {
        return contexto_.baixarPdf(c, q, n);
    }
    std::string impressoraEdocSelecionada() { return contexto_.impressoraEdocSelecionada(); }
    void Registra_Log_Retorno(const std::string& f, const std::string& a, const std::string& o) {
        contexto_.Registra_Log_Retorno(f, a, o);
    }
    vcl::TModalResult ShowModal() { return contexto_.Janela().ShowModal(); }
    using Marcacao = MarcacaoLista;
    db::TDataSet* selecionarNFe() { return contexto_.selecionarNFe(); }
    TFormaEmissao formaEmissaoSelecionada() const { return contexto_.formaEmissaoSelecionada(); }
    double empresaAtiva() { return contexto_.empresaAtiva(); }
    // "Exporta XML" of a list: the selection's checks, the question, the folder the person picks, each
    // document's XML into it and the closing line.
    void
    exportarXmlSelecao(const std::function<db::TDataSet*()>& selecionar,
                       const std::function<void(db::TDataSet& query)>& verificar,
                       const std::function<void(db::TDataSet& query, const std::string& pasta)>& exportar);

    IContextoEdoc& contexto_;
    const bool Nativo;
    TManagerAPI* const ManagerAPI;
    db::TQuery* const Q_Parametros;
    CancellationAnswer& respostaCancelamento;
    TF_eDocCancelamento*& dialogoCancelamento;
    vcl::Property<int>& Height;
    const int32_t& vCodigoEmpresa;
    const bool& utilizaSistemaMonitoramento;
};

// What the CT-e and trip tabs start from besides: the services only they reach, under the names the routines
// call them by.
class AbaCTeEdoc : protected AbaEdocBase {
protected:
    explicit AbaCTeEdoc(IContextoCTeEdoc& contexto) : AbaEdocBase(contexto), contexto_(contexto) {}
    ~AbaCTeEdoc() = default;

    void marcarLista(db::TQuery& l, vcl::TcxGridTableView& g, const std::string& c, Marcacao m) {
        contexto_.marcarLista(l, g, c, m);
    }
    void verificaSelecaoFaturamento(db::TDataSet& q) { contexto_.verificaSelecaoFaturamento(q); }
    void gerenciaExportacao(db::TDataSet& q, const std::string& c) { contexto_.gerenciaExportacao(q, c); }
    void abrirParametros() { contexto_.abrirParametros(); }
    bool permiteContingenciaFSDA(double e) { return contexto_.permiteContingenciaFSDA(e); }
    void verificarMDFeViagemRomaneio(int32_t r, int32_t v) { contexto_.verificarMDFeViagemRomaneio(r, v); }
    std::string impressoraRelatorios() const { return contexto_.impressoraRelatorios(); }
    const std::string& logoImpressosCTe() { return contexto_.logoImpressosCTe(); }

    IContextoCTeEdoc& contexto_;
};

// What a helper over the whole of the window's context starts from.
class AbaEdoc : protected AbaCTeEdoc {
protected:
    explicit AbaEdoc(IContextoAbaEdoc& contexto) : AbaCTeEdoc(contexto), contexto_(contexto) {}
    ~AbaEdoc() = default;

    IContextoAbaEdoc& contexto_;
};

// What a tab of the manager over the document-manager server starts from besides: the server's readings under
// the names the routines call them by.
class AbaServidorEdoc {
protected:
    explicit AbaServidorEdoc(IContextoServidorEdoc& servidor) : servidor_(servidor) {}
    ~AbaServidorEdoc() = default;

    void preencherRetornoManager(const std::string& s, TRetornoManager& retorno, double id) {
        servidor_.preencherRetornoManager(s, retorno, id);
    }
    void interpretarRetornoNFe(double id, const std::string& chave, TRetornoManager& retorno, bool consultar,
                               const std::string& formaEmissao, const std::string& texto) {
        servidor_.interpretarRetornoNFe(id, chave, retorno, consultar, formaEmissao, texto);
    }

    IContextoServidorEdoc& servidor_;
};

// What a tab of the in-process manager starts from besides: the readings of a component's answer under the
// names the routines call them by.
class AbaNativoEdoc {
protected:
    explicit AbaNativoEdoc(IContextoNativoEdoc& nativo) : nativo_(nativo) {}
    ~AbaNativoEdoc() = default;

    void preencherRetornoManager(const TRetornoManager& consulta, TRetornoManager& retorno, double id) {
        nativo_.preencherRetornoManager(consulta, retorno, id);
    }
    void interpretarRetornoNFe(double id, const TRetornoManager& consulta, TRetornoManager& retorno,
                               bool consultar, const std::string& formaEmissao) {
        nativo_.interpretarRetornoNFe(id, consulta, retorno, consultar, formaEmissao);
    }

    IContextoNativoEdoc& nativo_;
};
