#include "frame/U_JanelaNotasEntrada.h"

#include <map>
#include <optional>

namespace {
std::optional<TJanelaNotasEntrada>& Registrada() {
    static std::optional<TJanelaNotasEntrada> janela;
    return janela;
}
std::map<std::string, TJanelaNotasEntrada>& PorNome() {
    static std::map<std::string, TJanelaNotasEntrada> janelas;
    return janelas;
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

void RegistraJanela(const std::string& nome, TJanelaNotasEntrada janela) {
    PorNome()[nome] = std::move(janela);
}

const TJanelaNotasEntrada* JanelaPorNome(const std::string& nome) {
    auto it = PorNome().find(nome);
    return it == PorNome().end() ? nullptr : &it->second;
}

std::vector<std::string> NomesJanelas() {
    std::vector<std::string> nomes;
    for (const auto& [nome, janela] : PorNome())
        nomes.push_back(nome);
    return nomes;
}
