#include "frame/U_JanelaNotasEntrada.h"

#include <optional>

namespace {
std::optional<TJanelaNotasEntrada>& Registrada() {
    static std::optional<TJanelaNotasEntrada> janela;
    return janela;
}
} // namespace

void RegistraJanelaNotasEntrada(TJanelaNotasEntrada janela) {
    if (janela.Cria)
        Registrada() = std::move(janela);
    else
        Registrada().reset();
}

const TJanelaNotasEntrada* JanelaNotasEntrada() {
    return Registrada() ? &*Registrada() : nullptr;
}
