#pragma once
// The items of a manager's mode combo that may not be chosen.
#include "platform/vcl/StdCtrls.h"

// Marks an item unavailable (object value 1, " (Desabilitado)"); a selected one leaves the tag at -1.
void desabilitarItemCombo(vcl::TComboBox& combo, int indice, bool desabilitar);
bool itemDesabilitado(const vcl::TComboBox& combo, int indice);
