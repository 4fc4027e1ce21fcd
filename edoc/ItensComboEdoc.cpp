#include "edoc/ItensComboEdoc.h"

#include <cstdint>

using namespace vcl;

namespace {

// The object value of an item that may not be chosen.
rtl::TObject* ItemDesabilitado() {
    return reinterpret_cast<rtl::TObject*>(intptr_t{1});
}

} // namespace

bool itemDesabilitado(const TComboBox& combo, int indice) {
    return indice >= 0 && indice < combo.Items->Count() && combo.Items->Objects(indice) == ItemDesabilitado();
}

void desabilitarItemCombo(TComboBox& combo, int indice, bool desabilitar) {
    // Disabling an item twice (the modes are reloaded) must not mark its caption twice.
    if (!desabilitar || indice < 0 || indice >= combo.Items->Count() || itemDesabilitado(combo, indice))
        return;
    combo.Items->PutObject(indice, ItemDesabilitado());
    combo.Items->Put(indice, combo.Items->Get(indice) + " (Desabilitado)");
    if (combo.ItemIndex() == indice)
        combo.Tag = -1;
}
