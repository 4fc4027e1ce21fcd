#pragma once
// The point of sale of the demonstration: the company's point-of-sale copy and parameters (the same
// document manager as its NF-e), two online terminals, a cash day still open, the payment forms and three
// receipts in typing: one paid in cash, one by card through TEF and one in cash with change; a producer's
// rural property no receipt names yet.
#include <string>

#include "hostdb/Demo.h"

namespace hostdb {

enum DemoCupomId {
    kCupomDinheiro = 1, // cash, anonymous consumer
    kCupomCartao = 2,   // credit card (Visa through TEF), consumer with CPF
    kCupomTroco = 3,    // cash with change, consumer with e-mail
};
inline constexpr int kDemoPDV = 1;
// A producer's rural property a receipt may be sold to, with its postal code's city.
inline constexpr int kDemoPropriedadeRural = 73401;

// Writes the point of sale for company `empresa` (nothing when it has no e-document parameters).
void FillDemoPDV(db::driver::Connection& conn, int empresa = 1);
// The 44-digit NFC-e key of a receipt number of the company with that CNPJ.
std::string ChaveDemoNFCe(const std::string& cnpj, int numero, int uf = 35);

} // namespace hostdb
