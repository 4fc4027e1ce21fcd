#pragma once
// Demonstration of the VAT-withholding receipt: company 1 withholds 30 % of the VAT at 5 % and at 10 %, in
// guaraníes, and prints its receipts through the demo layout; one receipt of a supplier covers two of its
// payable titles.
#include "hostdb/Demo.h"

namespace hostdb {

inline constexpr int kComprovanteRetencaoDemo = 73300;
inline constexpr int kLayoutComprovanteRetencaoDemo = 73300;
inline constexpr int kIndiceGuaraniDemo = 73300;

// The demo's receipt layout: a template over the pipeline RBpp_Imprime_Comprovante_Retencao.
extern const char* const kModeloComprovanteRetencaoDemo;

// Called by FillDemo once suppliers and payable titles exist.
void FillDemoRetencaoIva(db::driver::Connection& conn);

} // namespace hostdb
