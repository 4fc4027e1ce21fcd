#pragma once
// The statements of the receipt operations, all on the point of sale's connection unless said.
namespace NFCeSQL {

// The point of sale's parameters (Q_Parametros_NFCe_DBE): :CODIGO_EMPRESA, :SEQUENCIAL_PDV (0: any terminal
// of the company).
extern const char* const ParametrosPDV;
// One receipt (Q_NFCe): :P_ID_CUPOM.
extern const char* const Cupom;
// The receipt's cancellation columns (Q_Cancelamento_NFCe): :P_ID_CUPOM.
extern const char* const CancelamentoCupom;
// The receipt's stored sale log: :ID_CUPOM.
extern const char* const LogVenda;
// The receipt's sale log and last send occurrence: :LOG, :ID_CUPOM.
extern const char* const GravaLogVenda;
extern const char* const GravaLogEnvio;
// The database's date and time, column DATA.
extern const char* const DataServidor;
// The receipt's form of issue while it was never transmitted: :TIPO, :ID_CUPOM.
extern const char* const TipoEmissaoCupom;
// The issue date moved to now within the current month while not authorised: :ID_CUPOM.
extern const char* const DataEmissaoCupom;
// The receipt's situation: :SITUACAO, :ID_CUPOM; and read back: :ID_CUPOM.
extern const char* const GravaSituacao;
extern const char* const SituacaoCupom;
// Authorised: :PROTOCOLO, :DATA_AUTORIZACAO (null: left as it was), :CHAVE, :ID_CUPOM.
extern const char* const Autorizada;
// :XML, :RETORNO, :ID_CUPOM.
extern const char* const GravaXMLRetorno;
// :TXT2, :ID_CUPOM.
extern const char* const GravaTX2;
extern const char* const LoteNFCe;
extern const char* const LoteNFe;
// The first 100 characters of the situation's text: :SITUACAO.
extern const char* const DescricaoSituacao;
// Cancelled: :DATA (dd/mm/yyyy hh24:mi:ss), :MOTIVO, :USUARIO, :ID_CUPOM; its payments to be sent again
// when a store-credit form is active: :ID_CUPOM.
extern const char* const Cancelada;
extern const char* const RecebimentosCancelados;
// :PROTOCOLO, :ID_CUPOM.
extern const char* const ProtocoloCancelamento;
// Closings of the receipt's terminal on or after its creation: :ID_CUPOM.
extern const char* const FechamentosCupom;
// The company's active terminals: :TIPO, :DATA (text or null), :MOTIVO, :EMPRESA.
extern const char* const TipoEmissaoPDVs;
// One log row per active online terminal: :SEQ_PDV, :MOTIVO, :MOTIVO_OUTROS, :TIPO, :USUARIO, :ID_USUARIO,
// :FORMA, :EMPRESA.
extern const char* const LogTipoEmissao;
// :ID_CUPOM.
extern const char* const ContingenciaOfflineResolvida;

} // namespace NFCeSQL
