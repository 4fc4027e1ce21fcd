#pragma once
// The statements of the trip-monitoring window's Ravex invoiced-trip send and cancellation.

namespace MonitoramentoRavexSQL {
// The manifest as an invoiced trip: totals of its outgoing notes, the shipper and unit, the vehicle's and
// its owner's Ravex ids, the trip's Ravex id ('0' when none); no row for a transshipment, a cancelled
// manifest or one with a returned note (:sequencial_romaneio, :codigo_empresa, 0 for any).
extern const char* const ViagemFaturada;
// One delivery per order, numbered in descending loading order (same parameters).
extern const char* const Entregas;
// The authorised NF-e of the manifest's notes with the authorised CT-e carrying each (same parameters).
extern const char* const NotasFiscais;
// The items of one NF-e (:id_nota_fiscal, :sequencial_romaneio, :codigo_empresa).
extern const char* const ItensNotasFiscais;

// Ravex ids stored back (:valor, :chave).
extern const char* const AtualizaViagem;
extern const char* const AtualizaEntrega;
extern const char* const AtualizaNota;
extern const char* const AtualizaItemNota;
} // namespace MonitoramentoRavexSQL
