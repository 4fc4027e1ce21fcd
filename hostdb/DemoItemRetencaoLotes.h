#pragma once
// Demonstration data of the supply items' lots and social-security retention: a lot-managed material with
// two products whose item on the "registro 88" note carries its lots, a service item with the retention and
// two processes on the "importação" note, the tax types that retain, the REINF service classes, processes
// and suspensions, and a blocked material.
#include "platform/db/Driver.h"

namespace hostdb {

// The materials of this data set.
inline constexpr int kDemoMaterialLote = 150;
inline constexpr int kDemoMaterialServico = 160;
inline constexpr int kDemoMaterialBloqueado = 170;
// The tax types: every category, and only the imports category.
inline constexpr int kDemoTipoImpostoInss = 50;
inline constexpr int kDemoTipoImpostoRestrito = 51;

// Writes the data after FillDemoNotaDetalhe.
void FillDemoItemRetencaoLotes(db::driver::Connection& conn);

} // namespace hostdb
