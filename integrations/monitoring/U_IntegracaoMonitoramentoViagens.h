#pragma once
// The trip-monitoring window: hands one shipping manifest of one company to the provider that the company's
// commercial parameters name (PathFind "P", Trafegus "T" and Ravex "X" over REST, Apisul "A" over SOAP),
// writes its progress lines to the server manager's log while that is showing and to its own otherwise, and
// one integration-log row per call. The managers drive it unseen: company and manifest, FormShow,
// btn_EnviaClick, then the log text and vViagemFaturada.
#include <memory>
#include <string>

#include "forms/integrations/monitoring/U_IntegracaoMonitoramentoViagens.dfm.h"
#include "platform/net/RESTClient.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"

struct TBuscaTrafegus;
struct TEnvioTrafegus;
struct TAtualizacaoTrafegus;
struct TEnvioRavex;
struct TJanelaApisul;
namespace soap {
class THTTPRIO;
}

// The kinds of a log row, in the order of their labels.
enum TOperacaoLog { opInclusao = 0, opAlteracao = 1, opConsulta = 2, opExclusao = 3, opPatch = 4 };

class TF_IntegracaoMonitoramentoViagens : public vcl::TForm,
                                          public TF_IntegracaoMonitoramentoViagens_Components {
public:
    explicit TF_IntegracaoMonitoramentoViagens(rtl::TComponent* AOwner);
    ~TF_IntegracaoMonitoramentoViagens() override;
    std::string ClassName() const override { return "TF_IntegracaoMonitoramentoViagens"; }

    // Set by the caller before FormShow.
    int vCodigoEmpresa = 0;
    double vSequencialRomaneio = 0;
    // Chosen by FormShow from the company's layout.
    int vIdApi = 0;
    bool vViagemFaturada = false;
    bool vErro = false;
    std::string actionButton;
    // The failure report the button handlers log when a chain ends by an error.
    int vStatusCode = 0;
    std::string vRecurso, vJsonEnvio, vIdentificador;
    std::string vJsonRetorno;
    // Trafegus outcome ("Sucesso", "Falha"), the message of its log rows.
    std::string vMsgRetorno;
    std::string accessToken;
    // The order, NF-e (id_nota_fiscal) and NF-e item (id_item_nota) under way in the Ravex chains, the
    // order's item and product, and its client and client type.
    double vSequencialPedido = 0, vSequencialNota = 0, vSequencialItemNota = 0;
    double vSequencialItemPedido = 0, vSequencialProduto = 0, vCodigoCliente = 0, vSequencialTipoCliente = 0;
    // The carrier and the reference point already known at Ravex.
    bool vExisteTransportadora = false, vExistePontoReferencia = false;
    // The equipment of the cargo send; 0 sends the manifest's vehicle.
    double vCodigoEquipamento = 0;
    // The route of the planner import under way, and the planner return the route cancellation names.
    std::string vIdRota;
    double vidRetornoRoteirizador = 0;

    void FormShow(rtl::TObject* Sender);
    void CarregaDadosRomaneio(double CodigoEmpresa, double SequencialRomaneio);
    void exibirLog(const std::string& texto, vcl::TColor cor);
    std::string getCamposJsonString(const std::string& json, const std::string& value) const;

    double Sequence(const std::string& ANome_Sequence);
    // Raises the message of a failed status.
    void ValidaStatusCode(int AStatusCode);
    bool ValidaParametrizacao(double AIdAPI, const std::string& AIntegracao);
    bool Autenticacao(double AIdAPI, const std::string& ARecurso);

    // Trafegus master data: lookups that fall back on insertions, and updates.
    bool BuscarVeiculoTrafegus(double AIdAPI, const std::string& ARecurso);
    bool EnviarVeiculoTrafegus(double AIdAPI, const std::string& ARecurso);
    bool AtualizarVeiculo(double AIdAPI, const std::string& ARecurso);
    bool BuscarMotorista(double AIdAPI, const std::string& ARecurso);
    bool EnviarMotorista(double AIdAPI, const std::string& ARecurso);
    bool AtualizarMotorista(double AIdAPI, const std::string& ARecurso);
    bool BuscarAjudante(double AIdAPI, const std::string& ARecurso);
    bool EnviarAjudante(double AIdAPI, const std::string& ARecurso);
    bool AtualizarAjudante(double AIdAPI, const std::string& ARecurso);
    bool BuscarTransportador(double AIdAPI, const std::string& ARecurso);
    bool EnviarTransportador(double AIdAPI, const std::string& ARecurso);
    // Trafegus trip: insertion, into effect, cancellation.
    bool InserirViagem(double AIdAPI, const std::string& ARecurso);
    bool AtualizarViagem(double AIdAPI, const std::string& ARecurso);
    bool CancelarViagem(double AIdAPI, const std::string& ARecurso);
    // PathFind: loading, release request, release check and reversal.
    bool ConfirmarCarregamento(double AIdAPI, const std::string& ARecurso);
    bool LiberarViagem(double AIdAPI, const std::string& ARecurso);
    bool ConsultarLiberacaoViagem(double AIdAPI, const std::string& ARecurso);
    bool ReverterLiberacaoViagem(double AIdAPI, const std::string& ARecurso);

    // Reopens a query group (layout "X" only): "MonitoramentoRavex" the trip, deliveries and invoices,
    // "EnviaPedidoRavex" the order vSequencialPedido with its client.
    void openQuerys(const std::string& vProcesso);
    // Ravex invoiced trip: lookups, the trip, its deliveries, invoices and their items, the cancellation.
    bool localizarViagemFaturadaIdentificador(double AIdApi, const std::string& ARecurso);
    bool localizarEntrega(double AIdApi, const std::string& ARecurso);
    bool enviarViagemFaturada(double AIdAPI, const std::string& ARecurso);
    bool enviarEntrega(double AIdAPI, const std::string& ARecurso);
    bool enviarNotasFiscais(double AIdAPI, const std::string& ARecurso);
    bool enviarItensNotasFiscais(double AIdAPI, const std::string& ARecurso);
    bool cancelarViagemFaturada(double AIdAPI, const std::string& ARecurso);

    // Ravex orders: the client's type, its city and state, the client as a reference point, the products,
    // the order and its items.
    bool enviarGrupoReferencia(double AIdAPI, const std::string& ARecurso);
    bool ObterEstado(double AIdAPI, const std::string& ARecurso);
    bool ObterCidade(double AIdAPI, const std::string& ARecurso);
    bool validarPontoReferencia(double AIdAPI, const std::string& ARecurso);
    bool enviarPontoReferencia(double AIdAPI, const std::string& ARecurso);
    bool enviarProdutos(double AIdAPI, const std::string& ARecurso);
    bool enviarPedido(double AIdAPI, const std::string& ARecurso);
    bool enviarItensPedido(double AIdAPI, const std::string& ARecurso);
    // Ravex cargo: the vehicle's fleet type, the vehicle, its update, and its owner as the carrier.
    bool enviarTipoVeiculo(double AIdAPI, const std::string& ARecurso);
    bool enviarVeiculoRavex(double AIdAPI, const std::string& ARecurso);
    bool alterarVeiculoRavex(double AIdAPI, const std::string& ARecurso);
    bool localizarTransportadora(double AIdAPI, const std::string& ARecurso);

    // The route planner: routes imported as new manifests with their orders, a route cancelled.
    bool obterRotas(double AIdAPI, const std::string& ARecurso);
    bool obterItensRota(double AIdAPI, const std::string& ARecurso, const std::string& APlaca,
                        double idRetornoRoterizador);
    bool cancelarRota(double AIdAPI, const std::string& ARecurso);
    bool cancelarPedido(double AIdAPI, const std::string& ARecurso);

    // The chains; each answers an empty text.
    std::string OperacaoEnvia(double AIdAPI, const std::string& AIntegracao);
    std::string OperacaoResolve(double AIdAPI, const std::string& AIntegracao);
    std::string OperacaoCancela(double AIdAPI, const std::string& AIntegracao);
    std::string OperacaoEnviaCarga(double AIdAPI, const std::string& AIntegracao);
    std::string OperacaoEnviaPedido(double AIdAPI, const std::string& AIntegracao);

    std::string OperacaoRoteirizadorRetorno(double AIdAPI, const std::string& AIntegracao);
    std::string OperacaoRoteirizadorCancelaRotas(double AIdAPI, const std::string& AIntegracao);

    void btn_EnviaClick(rtl::TObject* Sender);
    void btnCorrigeClick(rtl::TObject* Sender);
    void btnCancelaClick(rtl::TObject* Sender);
    void btnEnviaCargaClick(rtl::TObject* Sender);
    // The risk-management SMP send, query and cancellation (layout "A"), pressed by the chains.
    void btnApisulEnviaClick(rtl::TObject* Sender);
    void btnApisulBuscaClick(rtl::TObject* Sender);
    void btnApisulCancelaClick(rtl::TObject* Sender);
    // The window's SOAP transport of the SMP send, one for the window's life; its before-execute event
    // puts each request it carries into the hidden memo mmRequest.
    std::shared_ptr<soap::THTTPRIO> HTTPRIO;
    void HTTPRIOBeforeExecute(const std::string& MethodName, const std::string& Request);
    void btnEnviaPedidosClick(rtl::TObject* Sender);
    void btnProcessaRetornoClick(rtl::TObject* Sender);
    void btnCancelaRotaClick(rtl::TObject* Sender);

private:
    // The Ravex part of the send chain.
    void enviaViagemRavex(double AIdAPI);
    void abreItensNota();
    // Sends the current NF-e's items that Ravex does not know; false when one failed.
    bool enviaItensPendentes(double AIdAPI);
    // Order checks of the route import: true when they refuse the order, after its red line.
    bool ValidaPedidoEmpresa(const std::string& placa, int empresa, double pedido);
    bool ValidaPedidoRomaneio(const std::string& placa, int empresa, double pedido);
    bool ValidaPedidoCancelado(const std::string& placa, int empresa, double pedido, double romaneio);
    std::string mensagemPedidoCancelado(double pedido, double romaneio) const;
    // The first active equipment of the plate; an unknown plate is recorded and ends the import.
    int BuscaVeiculoPlaca(const std::string& APlaca, int empresa, double romaneio);
    bool sucessoRavex() const;
    bool enviaRavex(double AIdAPI, const std::string& ARecurso, const TEnvioRavex& e);
    void apisul(void (*operacao)(TJanelaApisul&), bool comTransporte);
    bool verificaEAutentica(double AIdAPI, const std::string& l);
    // The city or state lookup of the order's delivery place or client.
    bool obtemLocalidade(double AIdAPI, const std::string& ARecurso, bool estado);
    // One order of the order send; false when a step stopped the send.
    bool enviaPedidoRavex(double AIdAPI);
    void abreConsulta(db::TQuery& q, const char* parametro, const rtl::Variant& valor);
    void abreVeiculo(db::TQuery& q);
    // The manifest's vehicle, and its planner return into vidRetornoRoteirizador when none is set.
    int veiculoRetorno();
    bool cancelaPlanejador(double AIdAPI, const std::string& ARecurso, const char* progresso,
                           const char* relatorio);
    std::string layout() const;
    std::string romaneioTexto() const;
    // The resource row of (API, resource) in Q_ParametrosIntegracao.
    void abreRecurso(double AIdAPI, const std::string& ARecurso);
    // Registry guard: stop style ends the chain silently; the flag style answers whether it passed.
    void guardaRecurso(double AIdAPI, const std::string& ARecurso, const std::string& relatorio,
                       const std::string& jsonEnvio = "");
    bool guardaRecursoFlag(double AIdAPI, const std::string& ARecurso, const std::string& relatorio);
    void relata(int status, const std::string& recurso, const std::string& json,
                const std::string& identificador);
    // Resets client, request and response for one call to `url`; Trafegus calls carry the application header.
    void preparaChamada(net::TRESTRequestMethod metodo, const std::string& url);
    std::string endereco() const;
    // The address with the manifest's PathFind route id in place of ":idRoute".
    std::string enderecoRota() const;
    // Runs the call; the status and content are in restResponse afterwards (status 0 without an answer).
    void executa();
    std::string resposta() const { return restResponse->Content; }
    void atualiza(const char* sql, const std::string& valor, const rtl::Variant& chave);
    void atualizaStatus(const std::string& status);
    void GravaLogIntegracao(const std::string& recurso, TOperacaoLog operacao, double idApi, int status,
                            const std::string& chave, const std::string& enviado, const std::string& recebido,
                            const std::string& identificador);
    // A stored token less than 120 minutes past its resource's last log row becomes accessToken.
    bool tokenValido(double AIdAPI, const std::string& ARecurso);
    bool login(double AIdAPI, const std::string& ARecurso);
    // The answer's top-level member as text; empty when absent or when the answer is not an object.
    std::string membro(const std::string& nome) const;
    std::string documentoViagemTrafegus();
    bool buscaTrafegus(double AIdAPI, const std::string& ARecurso, const TBuscaTrafegus& b);
    bool enviaTrafegus(double AIdAPI, const std::string& ARecurso, const TEnvioTrafegus& e);
    bool atualizaTrafegus(double AIdAPI, const std::string& ARecurso, const TAtualizacaoTrafegus& a);
    // The error of a chain as a progress line and a failure row: the send shows the status messages and an
    // empty line for the silent abort; the others the message as it stands, their row on the last resource.
    enum TEstiloErro { eeEnvia, eeEnviaCarga, eeOutro };
    void trataErroBotao(const rtl::Exception& E, TEstiloErro estilo);
    void executaBotao(const std::string& acao,
                      std::string (TF_IntegracaoMonitoramentoViagens::*cadeia)(double, const std::string&));
};

extern TF_IntegracaoMonitoramentoViagens* F_IntegracaoMonitoramentoViagens;
