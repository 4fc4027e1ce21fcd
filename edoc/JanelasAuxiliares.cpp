/*
 * Holds one set of window openers, which each registration replaces whole.
 */
#include "edoc/JanelasAuxiliares.h"

namespace {
TJanelasAuxiliaresEdoc& Registradas() {
    // Built on the first call, so registration at start-up always finds it constructed.
    static TJanelasAuxiliaresEdoc janelas;
    return janelas;
}
} // namespace

void RegistraJanelasAuxiliaresEdoc(TJanelasAuxiliaresEdoc janelas) {
    Registradas() = std::move(janelas);
}

const TJanelasAuxiliaresEdoc& JanelasAuxiliaresEdoc() {
    return Registradas();
}
