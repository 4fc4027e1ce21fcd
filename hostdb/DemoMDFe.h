#pragma once
// The company's MDF-e of the demonstration: a load list's manifest with every group (two unloading
// cities, trailers, toll voucher, insurance with endorsements, a PIX payment in instalments) and a
// manifest with contracting parties and a bank payment.
#include <string>

#include "hostdb/Demo.h"

namespace hostdb {

enum DemoMDFeId {
    kMDFeCompleto = 1,    // load list, two unloading cities, toll voucher (no contracting party sent)
    kMDFeContratante = 2, // contracting parties, a CIOT without its CNPJ, a bank payment
};
inline constexpr int kDemoRomaneioMDFe = 901;

// Writes the manifests for company `empresa` (nothing when it does not exist); with `acoplar` the first
// one belongs to the demonstration load list and trip.
void FillDemoMDFe(db::driver::Connection& conn, int empresa = 1, bool acoplar = true);
// The 44-digit key of a demonstration manifest of the company with that CNPJ.
std::string ChaveDemoMDFe(const std::string& cnpj, int numero, int uf = 35);

} // namespace hostdb
