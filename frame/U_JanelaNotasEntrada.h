#pragma once
// How Ex_F_NotasEntrada creates the incoming-notes main window without depending on its unit: the
// main-window unit registers its class at library start-up (tests register a window of their own).
#include <functional>

#include "platform/vcl/Forms.h"

struct TJanelaNotasEntrada {
    // Creates the window owned by `owner`, with its global reference set before its creation handlers run.
    std::function<vcl::TCustomForm*(rtl::TComponent* owner)> Cria;
    // Clears the global reference after the window was freed.
    std::function<void()> LimpaReferencia;
};

void RegistraJanelaNotasEntrada(TJanelaNotasEntrada janela);
// The registered window, or nullptr.
const TJanelaNotasEntrada* JanelaNotasEntrada();

// Registers a window class F whose global reference is `referencia` (F_NotasEntrada).
template <class F> void RegistraJanelaNotasEntrada(F*& referencia) {
    RegistraJanelaNotasEntrada(
        TJanelaNotasEntrada{[&referencia](rtl::TComponent* owner) -> vcl::TCustomForm* {
                                return vcl::CreateForm<F>(owner, referencia);
                            },
                            [&referencia] { referencia = nullptr; }});
}
