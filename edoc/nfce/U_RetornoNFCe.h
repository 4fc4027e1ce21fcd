#pragma once
// The receipts' server replies read as text: the consult record, the status texts, the CDATA wrapper, the
// contingency recognition, and the decisions of the receipt states (recording, send result, mode codes,
// print routing, re-send). Pure functions, so each rule can be tested without a server.
#include <string>

#include "edoc/U_GerenciadorEdoc.h"
#include "frame/U_DURNA_Records.h"

// A consult record (nprotenvio, chave, cstat, xmotivo, situacao, envemail, email, dtCancelamento,
// dtAutorizacao, nnf, serie, nprotcanc, xmldestinatario) cut at `delimitador`; the situation text mapped
// to its letter and the processing-list rule applied. `descricaoSituacao` is left to the caller.
TRetornoManager situacaoPorTextoManager(const std::string& retorno, double id_cupom,
                                        const std::string& delimitador);

// Drops the "<![CDATA[" opening (when the text holds "<![CDATA[<"), the first "\\linedelimiter]]>" and the
// first "]]>".
std::string removerCDATA(const std::string& texto);

// The NFC-e status text: Ambiente, mode (Normal 0, FSDA/FS 1, DPEC 2, SCAN 3; any other keeps `atual`),
// SitScan, SitSefaz.
TStatusNFCe ValidarStatusNFCe(const std::string& retorno, int32_t modoAtual = 0);
// The NF-e status text of the point-of-sale side (adds SVCAN/EPEC 4 and SVCRS 5; skips the code after
// "SCAN=" and "NORMAL=").
TStatusNFCe ValidarStatusNFeParametros(const std::string& retorno);

// Whether a reply is a recognised contingency for the form-of-issue name ("FS-DA", "DPEC", "OFFLINE",
// "FSDA", "Contingencia Offline").
bool contingenciaReconhecida(const std::string& nomeForma, const std::string& retorno);
// The answer of a recognised contingency, changed as the form's name says.
void aplicarContingencia(TRetornoManager& r, const std::string& nomeForma, TTipoEnvioNFCe tipo);

// What recording an answer does to the receipt.
enum class EfeitoSituacaoNFCe { Autorizar, AutorizarEDenegar, Processamento, DescartarEDigitar, Nenhum };
EfeitoSituacaoNFCe efeitoSituacaoNFCe(const std::string& situacao);

// The key's form-of-issue digit is 9 (offline) and the receipt is sent in another form: the server must
// not apply its own mode.
bool ignorarModo(const std::string& chaveArmazenada, int16_t codigoForma);

// The mode value sent for an emission code: "1" -> "1", "5" -> "FSDA", "9" -> "10", else "".
std::string modoManagerNFCe(const std::string& codigo);
// The NF-e mode name as the server takes it ("FS-DA" -> "FSDA").
std::string modoManagerNFe(const std::string& nome);

// The receipt's print road by the point of sale's FORMA_IMPRESSAO and the print type ("I" after the
// authorisation, "R" a reprint).
enum class RotaImpressaoNFCe { Nenhuma, PdfNFe, ImpressoraServidor, GerenciadorImpressao, PdfLocal };
RotaImpressaoNFCe rotaImpressaoNFCe(TTipoEnvioNFCe tipo, const std::string& formaImpressao,
                                    const std::string& tipoImpressao);

// What a re-send does with the server's situation of the key.
enum class AcaoReenvioNFCe { Autorizar, Cancelar, Resolver, Informar, EnviarNovamente, Anular };
AcaoReenvioNFCe acaoReenvioNFCe(const std::string& situacaoServidor, const std::string& situacaoCupom,
                                const std::string& cupomIgnorado);

// Accented letters replaced by their plain ones (the resolve's reply as the point of sale reads it).
std::string semAcentosNFCe(const std::string& texto);

// The terminals' log reason of a terminal other than the one that changed: the first 256 characters.
std::string motivoLogOutroPDV(double sequencialPDV, const std::string& motivo);
