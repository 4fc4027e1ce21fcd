#pragma once
// The company's CT-e of the demonstration: one trip with two CT-e of each TX2 layout ("2.00", "3.00",
// "4.00"), a complement CT-e and a multimodal one, with their parties, carried documents, components,
// cargo, insurance, previous documents, toll voucher, vehicles and drivers.
#include <string>

#include "hostdb/Demo.h"

namespace hostdb {

// The ids the demonstration gives its trip and CT-e.
inline constexpr int kDemoViagem = 1;
enum DemoCTeId {
    kCTe200 = 1,           // layout 2.00, other taker, every group, five vehicles
    kCTe200Simples = 2,    // layout 2.00, the sender takes
    kCTe300 = 3,           // layout 3.00, ICMS 20, an exempt recipient takes
    kCTe300Simples = 4,    // layout 3.00, Simples Nacional
    kCTe400 = 5,           // layout 4.00
    kCTe400Substituto = 6, // layout 4.00, substitutes the CT-e 5 with another taker
    kCTeComplemento = 7,   // layout 4.00, complements the CT-e 5
    kCTeMultimodal = 8,    // layout 3.00, multimodal service
};

// Writes the trip and its CT-e for company `empresa`, which must exist with its NF-e parameters.
void FillDemoCTe(db::driver::Connection& conn, int empresa = 1);
// One more trip `viagem` with the same eight CT-e, their ids from `primeiro` on (the demonstration's ids
// moved by primeiro - 1).
void AdicionaViagemDemoCTe(db::driver::Connection& conn, int empresa, int viagem, int primeiro);
// The trip of the in-process company (2): the same eight CT-e from id 9 on, the first authorised with its
// freight letter to the partner carrier (CIOT registered), and two fuelling orders.
inline constexpr int kDemoViagemNativa = 2;
inline constexpr int kDemoCTeCartaFrete = 9;
void FillDemoViagemNativa(db::driver::Connection& conn);
// The server manager's letter and fuelling orders (company 1): CT-e 1 of trip 1 subcontracted to the
// partner carrier without CIOT, its freight letter, three fuelling orders of the trip; the second-copy right
// of the schema owner's login; and the incoming-note category of freight letters for companies 1 and 2.
inline constexpr int kDemoCartaFreteServidor = 64001;
void FillDemoCartaFreteServidor(db::driver::Connection& conn);
// The in-process company's delivery receipt (company 2): load list 64000 with one order and its authorised
// NF-e of fourteen items, two receipt pages.
inline constexpr int kDemoComprovanteNativo = 64000;
void FillDemoComprovanteNativo(db::driver::Connection& conn);
// A load list `id` of company 2 with one authorised NF-e, its order and its outgoing note, all numbered `id`
// and dated `dia`.
void InsereRomaneioComNotaAutorizada(db::driver::Connection& conn, int id, const rtl::Variant& dia,
                                     double valorNota);
// The 44-digit key of a demonstration CT-e of the company with that CNPJ, issued in January 2026 in the
// state of that code.
std::string ChaveDemoCTe(const std::string& cnpj, int id, int uf = 35);

} // namespace hostdb
