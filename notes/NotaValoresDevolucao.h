#pragma once
// A customer-return note's values after one of its items changed: the freight and insurance of its return
// items, the return's own values, the note's value from its return and its summary taxes, all in the save of
// the header, so that a failure leaves the note and the return as they were.
#include "platform/rtl/Variant.h"

class INotaEntrada;

// The freight and insurance the items of a customer return carry.
struct TValoresDevolucao {
    rtl::Variant devolucao;
    double frete = 0;
    double seguro = 0;
};
// The sums of the return of the current return item, its freight put into the header (in edit).
TValoresDevolucao AtualizaValorNota(INotaEntrada& Nota);

// Recomputes the open note when it is a customer return; any other note is left as it is.
void CalculaValoresDevolucao(INotaEntrada& Nota);
