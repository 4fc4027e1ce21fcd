/*
 * Declares one component that takes a receipt through its dealings with the document-manager
 * server, and the Portuguese texts that go with them. The public operations take a receipt id, a
 * key where one is needed and the document kind; the shared steps further down consult, send, turn
 * a reply into a TRetornoManager and set the receipt's state from it. How a reply is read and
 * which state follows is decided by the pure functions of U_RetornoNFCe, and the text of a
 * document is built by TTX2NFCe. The client, the queries and the connection type are members, so
 * the operations share them from call to call.
 */
#pragma once
// The receipt (NFC-e, and NF-e from a sale) operations that both manager windows offer a point-of-sale
// host: the set-up, the receipt log, status and server date, send, resolve, consult and discard with the
// receipt states, cancellation, voiding, printing, e-mail and XML recovery, the emission modes and the
// re-send. Everything goes to the document-manager server; the FireDAC statements run on the point of
// sale's connection (DM_PontoVenda). One instance serves one operation at a time.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "edoc/U_GerenciadorEdoc.h"
#include "frame/U_DURNA_Records.h"
#include "platform/db/FireDAC.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/StdCtrls.h"

// Just pointers to these two types appear below, so a forward declaration is enough; a file that
// dereferences Manager or TX2 has to include their own headers.
class TManagerAPI;
class TTX2NFCe;

// Receipt ids travel as double, which holds whole numbers exactly up to 2^53, so an id must stay a
// whole number below that. The const member Nativo also means that one instance cannot be assigned
// to another.
class TOperacoesNFCe : public rtl::TComponent {
public:
    // `nativo`: the in-process window's copy (tax-reform groups in the TX2).
    TOperacoesNFCe(rtl::TComponent* owner, bool nativo);
    ~TOperacoesNFCe() override;
    std::string ClassName() const override { return "TOperacoesNFCe"; }

    using TMemo = vcl::TCustomRichEdit;

    // Fixed at construction because it decides which SQL texts and parameters belong together.
    // TTX2NFCe takes a flag of the same name, and there it binds REFORMA_TRIBUTARIA_ATIVA and
    // GATE_2023; a builder made with the other value would produce the other window's text.
    const bool Nativo;
    // The environment the window shows (lblAmbiente); empty: asked of the server when a TX2 is built.
    std::string Ambiente;
    // Opens a file the shell way ("open" or "print"); the host decides how. Nothing by default.
    std::function<void(const std::string& arquivo, const std::string& verbo)> OnAbrirArquivo;
    // The manager window's own progress log, cleared when an NF-e of a sale starts; none without a window.
    std::function<void()> OnLimparProgresso;
    // The window's expired-certificate check, which shows its own warning; without a window the reply is
    // only read.
    std::function<bool(const std::string& retorno)> OnCertificadoVencido;

    // Set-up and shared services.
    void setarParametrosEDocNFCe(int32_t empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                 TOrigemEnvio_Log Origem_Envio_log);
    void RegistrarLogNFCe(const std::string& Ocorrencia, TMemo* mmFita, double idCupom);
    // The result type is the one that ValidarStatusNFCe fills: the environment, a mode number and
    // two situation texts. That function keeps the mode it was given when the server's mode name
    // is unknown, so Modo alone does not prove that the server named a mode.
    TStatusNFCe ConsultarStatusNFCe(TMemo* mmFita);
    TStatusNFCe ConsultarStatusNFe(TMemo* mmFita);
    bool verificarManagerAtivoNFCe();
    void CarregarMotivosContingenciaNFCe(vcl::TComboBox& Combo);
    rtl::TDateTime fDataServidor();
    rtl::TDateTime ServerDate();
    std::string GetNomeDiretorioTemp();

    // Send, resolve, consult, discard.
    bool EnviarNFCe(double idCupom, TMemo* mmFita, TFormaEmissao FormaEmissaoSelecionada,
                    TTipoEnvioNFCe TipoEnvio);
    // Settles a receipt whose outcome is still open. efeitoSituacaoNFCe keeps situations such as
    // "P", "R" or "RECEBIDA" in processing for this purpose: sending such a receipt again could
    // produce a second document for one sale.
    std::string ResolverNFCe(double id_cupom, const std::string& chave_Acesso, TMemo* mmFita,
                             TTipoEnvioNFCe TipoEnvio);
    // The answer's `situacao` is a letter when the server's word is a known one, as "AUTORIZADA"
    // becomes "A"; other words stay as the server wrote them, so callers must be ready for both.
    TRetornoManager ConsultarNFCe(double id_Cupom, const std::string& chave_Acesso, TMemo* mmFita,
                                  TTipoEnvioNFCe TipoEnvio);
    // Discarding belongs with the situation "D", to which both a rejected and a voided document
    // are mapped; the matching effect, DescartarEDigitar, discards and then puts the receipt back
    // to typing.
    void DescartarNFCe(double id_cupom, const std::string& chave_Acesso, TMemo* mmFita,
                       TTipoEnvioNFCe TipoEnvio);
    double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio);
    void GravarXMLRetornoSefaz(const std::string& XMLEnvio_RetornadoSEFAZ, const std::string& RetornoSEFAZ,
                               double id_cupom);

    // Cancellation, voiding, printing, e-mail, XML.
    void CancelarNFCe(double id_Cupom, const std::string& chave_Acesso, const std::string& Justificativa,
                      TMemo* mmFita, const std::string& UserName, TTipoEnvioNFCe TipoEnvio);
    TRetornoManager InutilizarNFCe(const std::string& Serie, const std::string& NotaIni,
                                   const std::string& NotaFin, const std::string& motivo, bool MostrarExcecao,
                                   TTipoEnvioNFCe TipoEnvio);
    void ImprimirNFCe(const std::string& chave_acesso, TMemo* mmFita);
    void PreviewNFCe(const std::string& chave_acesso, TMemo* mmFita);
    // Here the receipt id is text, unlike the double of the other operations. TipoImpressao is "I"
    // or "R", and rotaImpressaoNFCe chooses the road from it: with print form "E" or "P" just "R"
    // leads to a printer, while "L" gives the local PDF for both.
    std::string ImprimirNFe_NFCeManagerEdoc(const std::string& ID_CUPOM, const std::string& chave_acesso,
                                            TTipoEnvioNFCe TipoEnvio, const std::string& TipoImpressao);
    void EnviarEmailNFCe(double idCupom, const std::string& Emails, const std::string& Chave_Acesso,
                         TMemo* mmFita, TTipoEnvioNFCe TipoEnvio);
    void RecuperarXMLNFCe(const std::string& chave_acesso, TMemo* mmFita, double id_Cupom,
                          TTipoEnvioNFCe TipoEnvio);

    // Emission modes, terminals and re-send.
    std::string ConsultaFormaEmissaoNFCE();
    std::string ConsultaFormaEmissaoNFE();
    // The server's mode values are not the emission codes: modoManagerNFCe turns "1", "5" and "9"
    // into "1", "FSDA" and "10", and gives an empty text for other codes.
    void SetarModoManagerNFCe(const std::string& modo);
    void AlterarModoNFeParametros(const std::string& modo);
    // ValidarStatusNFeParametros is the reader for this side's status text. It knows more modes
    // than the NFC-e reader and skips 13 characters after "SCAN=" and "NORMAL=" instead of 4, so
    // the two readers cannot be swapped.
    std::string ConsultarStatusNFeParametros();
    void AtualizarTipoEmissaoPDVs(const std::string& TipoEmissao, TTipoConexao TipoConexao,
                                  double Codigo_Empresa, const std::string& Motivo_Contingencia,
                                  rtl::TDateTime Data_Contingencia);
    // The reason logged for another terminal comes from motivoLogOutroPDV, which limits the whole
    // text, its fixed beginning included, to 256 characters.
    void InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario,
                               double CodigoEmpresa, const std::string& Motivo, const std::string& Usuario,
                               const std::string& ContingenciaForma, TTipoConexao TipoConexao);
    void TratarRejeicaoManagerNFCe(const std::string& retorno, double idCupom);
    // acaoReenvioNFCe holds the decision: a situation known to the server leads to recording,
    // cancelling, resolving or informing, and just an empty one can lead to a new send or to
    // annulment.
    bool ReenviarNFCe(double idCupom, TMemo* mmFita, TFormaEmissao FormaEmissaoSelecionada,
                      const std::string& UserName, TTipoEnvioNFCe TipoEnvio, int32_t docPendente);
    // Returns nothing; the answer comes back through `retorno`, so the caller must pass a record
    // of its own and read it after the call.
    void enviarNFeManager(TMemo* mmFita, TFormaEmissao FormaEmissao, TRetornoManager& retorno,
                          TTipoEnvioNFCe TipoEnvio, double idCupom);

    // CF-e SAT receipts (TeCFE) through the SAT client: send (the in-process manager sends nothing),
    // re-send after a query, and cancel.
    TRetornoManager EnviarCFeSAT(double id_Cupom, TMemo* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                 TTipoEnvioNFCe TipoEnvio);
    bool ReenviarCFe(double idCupom, TMemo* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                     const std::string& UserName, TTipoEnvioNFCe TipoEnvio);
    void CancelarCFe(double id_Cupom, const std::string& chave_Acesso, const std::string& Justificativa,
                     TMemo* mmFita, const std::string& UserName, TTipoEnvioNFCe TipoEnvio);

    // The steps the operations share.
    TRetornoManager consultarNFeNFCeManager(const std::string& chave, TTipoEnvioNFCe tipo, double id_cupom);
    TRetornoManager enviarNFCeManager(TMemo* mmFita, const TFormaEmissao& forma, double id_cupom,
                                      TTipoEnvioNFCe tipo);
    // `nomeForma` has to be spelled as contingenciaReconhecida compares it, case and hyphen
    // included: "FS-DA" is tested against the reply, while "FSDA" counts as a contingency whatever
    // the reply says.
    TRetornoManager interpretarRetornoNFCe(const std::string& retorno, const std::string& nomeForma,
                                           TTipoEnvioNFCe tipo, double id_cupom);
    // The situation passes through efeitoSituacaoNFCe, whose effects pair with the setters below.
    // "G" is the double case: it authorises and then denies, so the denied receipt also gets the
    // data of the answer.
    void gravarSituacaoNFCe(const TRetornoManager& r, TMemo* mmFita, TTipoEnvioNFCe tipo);
    // Takes the whole answer, not just the id as the denied, typing and processing setters do,
    // because an authorisation brings values to keep, such as the protocol, the key and its date.
    void setarSituacaoNFCeAutorizada(const TRetornoManager& r);
    void setarSituacaoNFCeDenegada(double id_cupom);
    void setarSituacaoNFCeDigitacao(double id_cupom);
    void setarSituacaoNFCeProcessamento(double id_cupom);
    void setarSituacaoNFCeNaoTransmitida(double id_cupom);
    void setarSituacaoNFCeCancelada(const std::string& data, const std::string& motivo,
                                    const std::string& usuario, double id_cupom);
    void setarProtocoloCancelamentoNFCe(const std::string& chave, const std::string& protocolo,
                                        double id_cupom);
    bool verificarSituacaoNFCe(db::TDataSet& cupom, const std::string& operacao, const TFormaEmissao& forma);
    bool verificarFechamentoCaixa(double id_cupom);
    std::string numeracaoAutomaticaManager(const std::string& documento);
    std::string descricaoSituacaoNFCe(const std::string& situacao);
    void gravarTX2NFCe(const TNFCe& nfce);

    // The server client (ServerURL, delimitador, the cookie) and the queries of the receipts.
    TManagerAPI* Manager = nullptr;
    // The queries start as null pointers, as do Manager and TX2, so nothing may use them before
    // they have been created.
    db::TFDQuery* Q_Parametros_NFCe_DBE = nullptr;
    db::TFDQuery* Q_NFCe = nullptr;
    db::TFDQuery* Q_Cancelamento_NFCe = nullptr;
    TTX2NFCe* TX2 = nullptr;
    bool exceptionStandBy = false;
    // These starting values hold until others are set; setarParametrosEDocNFCe receives a
    // connection type and an origin of the same types, so it belongs before the first operation.
    TTipoConexao FtipoConexao = tcDBE;
    TOrigemEnvio_Log fOrigemEnvioNota = oePDV;

private:
    void abrirCupom(double id_cupom);
    // An empty std::function throws std::bad_function_call when it is called, so the window's hook
    // must be tested first; the same goes for the other two hooks.
    bool certificadoVencido(const std::string& retorno);
    // The environment text of the server's NFC-e status.
    std::string ambienteServidor();
    void abrirParametrosPDV(int32_t empresa, double sequencialPDV);
    void escrever(TMemo* mmFita, double idCupom, const std::string& linha, vcl::TColor cor,
                  bool negrito = false);
    // Const, so building a path leaves the component's state alone.
    std::string caminho(TTipoEnvioNFCe tipo, const std::string& operacao) const;
    std::string baixarPdf(const std::string& chave, const std::string& endereco);
    // One statement on the point of sale's connection; a failure raises `falha` + the database's text.
    void executarNoPDV(const std::string& sql, const std::map<std::string, rtl::Variant>& valores,
                       const std::string& falha = "");
    rtl::Variant valorNoPDV(const std::string& sql, const std::map<std::string, rtl::Variant>& valores = {});
    // Returns a reference, so it has no way to answer "no connection" except by raising.
    db::TCustomConnection& conexaoPorTipo(TTipoConexao tipo);
};

namespace TextosNFCe {
// Texts that end in a colon, a blank or "\r" are openings to which a detail is appended, so their
// last characters matter. Where a text is split over lines the compiler joins the pieces with
// nothing between them, and the blank at the end of a piece is what separates the words.
inline constexpr const char* kSeparador = "----------------------------------------";
inline constexpr const char* kGravar = "Gravar";
inline constexpr const char* kErroLog = "Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: ";
inline constexpr const char* kConsultandoStatus = "Consultando Status do Serviço...";
inline constexpr const char* kErroDataServidor = "Erro ao buscar a Data Servidor";
// This text and the next one split the work: sending is for receipts in typing, resolving for
// those in processing, and each names the other button.
inline constexpr const char* kSomenteDigitacao =
    "Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o "
    "botão resolver caso tenha NFCe em Processamento.";
inline constexpr const char* kSomenteProcessamento =
    "Atenção! Somente é permitido resolver NFCe em "
    "Processamento!\rUtilize o botão enviar caso tenha NFCe em "
    "Digitação.";
inline constexpr const char* kMotivoContingencia =
    "Atenção! Informe o motivo da Contingência para prosseguir! ";
inline constexpr const char* kNumeracaoAutomatica =
    "Atenção! Operação não permitida!\r    O ducumento NFC-e está com "
    "numeração\r      automática ativa no ManagerEdoc.";
inline constexpr const char* kNumeracaoAutomaticaNFe =
    "Atenção! Operação não permitida!\r    O ducumento NF-e está "
    "com numeração\r      automática ativa no ManagerEdoc.";
inline constexpr const char* kProblemasManager = "Atenção! O Manager eDoc encontrou problemas com esta NFCe! "
                                                 "Verifique! \r";
inline constexpr const char* kErroAutorizada = "Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: ";
inline constexpr const char* kErroDenegada = "Problemas ao setar a situação da NFCe para Denegada!\r";
inline constexpr const char* kErroDigitacao = "Problemas ao setar a situação da NFCe para Digitação\r";
inline constexpr const char* kErroProcessamento =
    "Problemas ao setar a situação da NFCe para Em Processamento!\r";
inline constexpr const char* kErroNaoTransmitida =
    "Problemas ao setar a situação da NFCe para Não Transmitido\r\n";
inline constexpr const char* kErroXMLRetorno = "Ocorreu o seguinte erro ao gravar o XML de retorno: ";
inline constexpr const char* kErroSituacao = "Ocorreu o seguinte erro ao buscar a situação da NFCe:";
// Names more situations than kSomenteProcessamento, since a registered, sent or received document
// is also still waiting for its outcome.
inline constexpr const char* kSomenteResolviveis =
    "Somente os Cupons com a situação em: Processamento, Registrado, "
    "Enviado ou Recebido podem ser resolvidos!";
inline constexpr const char* kProblemasDescartar = "Problemas ao descartar no Manager e-Doc! ";
inline constexpr const char* kSomenteAutorizada = "Atenção! Somente é permitido cancelar uma nota fiscal de "
                                                  "consumidor eletrônica na situação \"Autorizada\"!";
inline constexpr const char* kFechamentoCaixa = "Fechamento de caixa já realizado.";
inline constexpr const char* kErroCancelamento = "Ocorreu um erro durante o cancelamento do Cupom! ";
inline constexpr const char* kErroProtocoloCancelamento =
    "Ocorreu o seguinte erro ao atualizar no banco de dados o "
    "XML de cancelamento: ";
inline constexpr const char* kSemChaveXml = "Não existe chave gerada para recuperar o xml.";
inline constexpr const char* kXmlNaoRecuperado = "  Não foi possível recuperar o xml.";
inline constexpr const char* kProblemasModo = "Problemas ao alterar Modo!";
// Ends in "para " so that the name of the new mode can follow it.
inline constexpr const char* kModoAlterado = "Modo de Emissão alterado com sucesso para ";
inline constexpr const char* kAutorizadoSistema =
    "O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a "
    "atualização da situação no sistema.";
inline constexpr const char* kCanceladoSistema =
    "O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a "
    "atualização da situação no sistema.";
inline constexpr const char* kAtualizacaoRealizada = "Atualização realizada!";
inline constexpr const char* kAnulada = "Documento Não encontrado. Cupom foi ANULADA";
inline constexpr const char* kContingenciaAutomatica =
    "Contingência OFFLINE configurada automaticamente pelo sistema";
} // namespace TextosNFCe

namespace TextosCFe {
// The SAT texts keep a namespace of their own because a name such as kSomenteAutorizada exists in
// both sets with different wording.
inline constexpr const char* kInicioEnvio = "Início do Envio da CFe ao SAT";
inline constexpr const char* kTerminoEnvio = "Término do Envio da CFe ao SAT";
inline constexpr const char* kEnviando = "   Enviando arquivo...";
inline constexpr const char* kAguardando = "   Aguardando retorno do SAT...";
inline constexpr const char* kProcessando = "   Processando retorno do SAT...";
inline constexpr const char* kAutorizado = "   Autorizado o uso da CFe";
inline constexpr const char* kSomenteAutorizada =
    "Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!";
} // namespace TextosCFe
