#pragma once
// The module's life cycle behind its three exported routines: what the library creates when it is
// loaded, how it adopts the host's connection, opens the main window and releases its globals.
#include <cstdint>

#include "platform/db/Driver.h"
#include "platform/rtl/Variant.h"

namespace biblioteca {

// Library start-up: the global lookup forms, the error form and the data module, and the module's
// short date format.
void Inicia();
// The routines behind the exports. Errors go to the application's exception handler: a C entry point
// cannot carry them to the host.
void DBSync(db::driver::NativeHandle handle);
void Ex_F_NotasEntrada(bool Modal);
void LibExit();

// The rule of the modal road: the window opens unless the server clock is more than 0.125 day away
// from the local one, either way.
bool RelogiosCompativeis(rtl::TDateTime servidor, rtl::TDateTime local);

inline constexpr const char* kRelogioDiferente =
    "Data/hora do servidor é muito diferente do computador local.";
inline constexpr const char* kSemJanela = "A janela de notas de entrada não está disponível neste módulo.";

} // namespace biblioteca
