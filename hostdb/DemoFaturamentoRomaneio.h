#pragma once
// Demonstration load list of company 1 whose send runs what follows an invoicing: twelve NF-e in typing
// for a customer whose credit Supplier Pay analyses (each order with its transaction), two slips in the
// PlugBoleto account (one receivable already numbered, two to number) and a carrier that wants the notes
// by e-mail at two addresses (ten notes an e-mail).
#include "platform/db/Driver.h"

namespace hostdb {

// Called by FillDemo after the slip demo's bank, agency and wallet exist.
void FillDemoFaturamentoRomaneio(db::driver::Connection& conn);

inline constexpr int kRomaneioFaturamentoDemo = 73600;
inline constexpr int kClienteSupplierPayDemo = 73600;
inline constexpr int kTransportadoraEmailDemo = 73600;
inline constexpr int kContaPlugBoletoDemo = 73600;

} // namespace hostdb
