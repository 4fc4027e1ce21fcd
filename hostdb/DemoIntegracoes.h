#pragma once
// Demonstration rows of the outside-service integrations: the registry's webhook receiver and card checkout
// APIs with their resources (addresses on 127.0.0.1 that a walk points at its stand-ins), a reception of
// the incoming note kNotaReclassificacaoDemo whose product is in a composition (so that the note has a
// reclassification to post), and a sales order charged through the card checkout.
#include "hostdb/Demo.h"

namespace hostdb {

// Called by FillDemo once the notes, products and orders are there.
void FillDemoIntegracoes(db::driver::Connection& conn);

inline constexpr int kNotaReclassificacaoDemo = 451;
inline constexpr int kPedidoCartaoDemo = 70100;
inline constexpr int kEspecieCartaoDemo = 903;

} // namespace hostdb
