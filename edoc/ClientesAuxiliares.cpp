/*
 * Keeps one process-wide set of client functions, which starts out with functions that raise, so
 * callers can call either one without testing it for empty.
 */
#include "edoc/ClientesAuxiliares.h"

namespace {

TClientesAuxiliaresEdoc Indisponiveis() {
    TClientesAuxiliaresEdoc c;
    c.EnviarAverbacaoCTe = [](int, double) -> TXMLAverbacao {
        throw rtl::Exception(TextosClientesAuxiliares::kClienteIndisponivel);
    };
    c.CriarSAT = [](double, TTipoConexao) -> std::unique_ptr<ISAT> {
        throw rtl::Exception(TextosClientesAuxiliares::kClienteIndisponivel);
    };
    return c;
}

TClientesAuxiliaresEdoc& RegistradosClientes() {
    static TClientesAuxiliaresEdoc clientes = Indisponiveis();
    return clientes;
}

} // namespace

void RegistraClientesAuxiliaresEdoc(TClientesAuxiliaresEdoc clientes) {
    // Only the functions supplied replace the current ones, so two registrations can each bring
    // one client; a later one for the same client wins.
    TClientesAuxiliaresEdoc& r = RegistradosClientes();
    if (clientes.EnviarAverbacaoCTe)
        r.EnviarAverbacaoCTe = std::move(clientes.EnviarAverbacaoCTe);
    if (clientes.CriarSAT)
        r.CriarSAT = std::move(clientes.CriarSAT);
}

const TClientesAuxiliaresEdoc& ClientesAuxiliaresEdoc() {
    return RegistradosClientes();
}
