#pragma once
// How Ex_F_NotasEntrada creates the incoming-notes main window without depending on its unit: the
// main-window unit registers its class at library start-up (tests register a window of their own).
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"

struct TJanelaNotasEntrada {
    // Creates the window owned by `owner`, with its global reference set before its creation handlers run;
    // nullptr for a window that ran its own modal session (an e-document manager's entry operation).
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

// Other windows the host may open in place of the main window (notas-host --form NAME), each under its class
// name; registering a name again replaces it.
void RegistraJanela(const std::string& nome, TJanelaNotasEntrada janela);
// The window of that name, or nullptr.
const TJanelaNotasEntrada* JanelaPorNome(const std::string& nome);
// The registered names, sorted.
std::vector<std::string> NomesJanelas();

template <class F> void RegistraJanela(const std::string& nome, F*& referencia) {
    RegistraJanela(nome, TJanelaNotasEntrada{[&referencia](rtl::TComponent* owner) -> vcl::TCustomForm* {
                                                 return vcl::CreateForm<F>(owner, referencia);
                                             },
                                             [&referencia] { referencia = nullptr; }});
}
