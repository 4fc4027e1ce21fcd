#pragma once
// NF-e rows written for the e-document cases and benchmarks: the issuing company's parameters, a recipient
// and a carrier, notes with items and every group the TX2 builder reads.
#include <string>

#include "platform/db/Driver.h"

namespace nfeteste {

struct Nota {
    int id = 0;
    int empresa = 1;
    int numero = 0;
    std::string serie = "1";
    int itens = 2;
    bool completa = true; // DI/ADI, exports, fuel origin, batch, references, invoice, observations
    std::string infCpl = "Pedido 77\n   entrega pela manhã";
};

// Company `empresa` (which must exist) as an NF-e issuer in SP, the recipient (entity 900), the carrier
// (entity 901) with their "FA" e-mail addresses, and the validity dates of the technical notes.
void Prepara(db::driver::Connection& conn, int empresa = 1);
void AdicionaNota(db::driver::Connection& conn, const Nota& n);
// "3526 01 <CNPJ> 55 001 <number> <emission form> <code> <check digit>": 44 digits.
std::string Chave(int id, char forma = '1');

} // namespace nfeteste
