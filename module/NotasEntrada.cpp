// The module library: its three exported routines; the host's first call
// starts it, unloading stops it.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>

#include "module/HostBackend.h"
#include "module/U_Biblioteca.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/Forms.h"
#include "startup/StartUp.h"

#define NOTAS_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The module's start-up, on the first call of the host: the run time's own
// initialisers have all run by then, whatever the link order.
struct Carga {
    std::unique_ptr<vcl::TBackend> backend;
    bool iniciada = false;

    Carga() {
        try {
            startup::StartUp();
            backend = biblioteca::EscolheBackend();
            if (backend)
                vcl::SetBackend(backend.get());
            biblioteca::Inicia();
            iniciada = true;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "notasentrada: start-up failed: %s\n", e.what());
        }
    }
    // LibExit stops the module while the host's window system still runs: the back end it installed is
    // torn down then, not at unload, when a host's toolkit may already have shut down.
    void Encerra() {
        startup::ShutDown();
        if (backend && &vcl::Backend() == backend.get())
            vcl::SetBackend(nullptr);
        backend.reset();
        iniciada = false;
    }
    ~Carga() { Encerra(); }
};

Carga& Modulo() {
    static Carga carga;
    return carga;
}

// No exception may leave a C entry point: the host cannot catch it, and unwinding into a library
// it may already be unloading crashes. What the error handler could not take is told on stderr.
template <class F> void NoThrow(const char* routine, F&& f) noexcept {
    try {
        f();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "notasentrada: %s failed: %s\n", routine, e.what());
    } catch (...) {
        std::fprintf(stderr, "notasentrada: %s failed\n", routine);
    }
}

} // namespace

NOTAS_EXPORT void DBSync(intptr_t /*unused*/, intptr_t handle, intptr_t /*unused*/) {
    NoThrow("DBSync", [handle] {
        if (Modulo().iniciada)
            biblioteca::DBSync(reinterpret_cast<db::driver::NativeHandle>(handle));
    });
}

NOTAS_EXPORT void Ex_F_NotasEntrada(intptr_t /*unused*/, bool Modal) {
    NoThrow("Ex_F_NotasEntrada", [Modal] {
        if (Modulo().iniciada)
            biblioteca::Ex_F_NotasEntrada(Modal);
    });
}

NOTAS_EXPORT void LibExit() {
    NoThrow("LibExit", [] {
        if (!Modulo().iniciada)
            return;
        rtl::ScopeExit encerra([] { Modulo().Encerra(); });
        biblioteca::LibExit();
    });
}
