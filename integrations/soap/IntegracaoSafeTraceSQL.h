#pragma once
// The traceability export's statements on "Data_Base".
#include <string>

namespace IntegracaoSafeTraceSQL {
// The key of DURNA.CLAUSULA_IN under which an order's production tables are listed.
inline constexpr int kChaveTabelas = 61;
// The company's traceability settings (:empresa).
extern const char* const Parametros;
// Any slaughter record at all (the first mode reads lot dates from the lots).
extern const char* const ExisteRegistroAbate;
// The orders of the manifest that take part (:romaneio; :pedido, 0 for all).
extern const char* const Pedidos;
// The order's boxes: one row per lot and outgoing invoice (:pedido).
extern const char* const Caixas;
// Slaughter date and SIF of a lot from its production order or its receipt (:lote).
extern const char* const DataLote;
// The database links of the units whose received lots the order's listed production tables descend
// from, with each lot and whether it was deboned straight into a listed table (DIRETO 1) or through an
// intermediate lot (0).
extern const char* const LigacaoOrigem;
// Whether the database has a link of this name (:link, upper case).
extern const char* const LigacaoConhecida;
// The lot's quarters whose slaughter records the database behind `link` holds (:lote); `link` is a
// checked name.
std::string QuarteiosAbatidos(const std::string& link);
// The slaughter entries behind the listed production tables: the local part, the same read through
// `link` when one is given, and the part deboned from intermediate lots.
std::string Entradas(const std::string& link);
// An order of the manifest, active itself, whose stored XML is missing (:romaneio, :pedido).
extern const char* const PedidoSemXML;
// The stored XML of the manifest's order whose own customer is active (:romaneio, :pedido).
extern const char* const XMLPedido;
// The manifest's and the order's stored rows.
extern const char* const IdSafeTrace;
extern const char* const AtualizaSafeTrace;
extern const char* const InsereSafeTrace;
extern const char* const IdSafeTracePedido;
extern const char* const AtualizaSafeTracePedido;
extern const char* const InsereSafeTracePedido;
// The manifest's situation, with the send's date and user (:situacao, :romaneio).
extern const char* const SituacaoEnvio;
extern const char* const Situacao;
// The failure notice: the auto-text with its process, and the insert.
extern const char* const AutoTexto;
extern const char* const InsereNotificacao;
} // namespace IntegracaoSafeTraceSQL
