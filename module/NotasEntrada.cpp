// The module library: its three exported routines and its start-up at load.
#include <cstdint>
#include <cstdio>
#include <memory>

#include "module/HostBackend.h"
#include "module/U_Biblioteca.h"
#include "platform/vcl/Forms.h"

#define NOTAS_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Runs when the library is loaded, after the run time's own start-up.
struct Carga {
    std::unique_ptr<vcl::TBackend> backend;
    bool iniciada = false;

    Carga() {
        try {
            backend = biblioteca::EscolheBackend();
            if (backend)
                vcl::SetBackend(backend.get());
            biblioteca::Inicia();
            iniciada = true;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "notasentrada: start-up failed: %s\n", e.what());
        }
    }
    ~Carga() {
        if (backend && &vcl::Backend() == backend.get())
            vcl::SetBackend(nullptr);
    }
};

Carga& Modulo() {
    static Carga carga;
    return carga;
}

[[maybe_unused]] Carga& gCarga = Modulo();

} // namespace

NOTAS_EXPORT void DBSync(intptr_t /*unused*/, intptr_t handle, intptr_t /*unused*/) {
    if (Modulo().iniciada)
        biblioteca::DBSync(reinterpret_cast<sqlite3*>(handle));
}

NOTAS_EXPORT void Ex_F_NotasEntrada(intptr_t /*unused*/, bool Modal) {
    if (Modulo().iniciada)
        biblioteca::Ex_F_NotasEntrada(Modal);
}

NOTAS_EXPORT void LibExit() {
    if (Modulo().iniciada)
        biblioteca::LibExit();
}
