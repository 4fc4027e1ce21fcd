#pragma once
// Demonstration load list kRomaneioDocumentosDemo of company 1 (the server manager's): one NF-e in typing
// whose order is the card-checkout order kPedidoCartaoDemo, so that its send captures the card
// transaction; the order's customer holds a credit voucher and an older note whose delivery receipt is
// missing, and the note carries pallets, so that "Documentos" prints the voucher, the pending-receipts
// list and the pallet voucher.
#include "hostdb/Demo.h"

namespace hostdb {

// Called by FillDemo last, once the checkout order and the incoming notes exist.
void FillDemoDocumentosNota(db::driver::Connection& conn);

inline constexpr int kRomaneioDocumentosDemo = 66001;
inline constexpr int kNotaCartaoDemo = 66001;          // NF-e and outgoing note
inline constexpr int kNotaCanhotoPendenteDemo = 66002; // NF-e and outgoing note
inline constexpr int kClienteDocumentosDemo = 66001;

} // namespace hostdb
