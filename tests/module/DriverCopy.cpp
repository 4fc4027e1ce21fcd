// A library with its own hidden copy of the database driver, as the module has: it adopts a handle the
// loading program prepared and does there what the module's own connections do.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "platform/db/Driver.h"
#include "platform/db/sqlite/Driver.h"

extern "C" __attribute__((visibility("default"))) int OutraCopiaAbreIrma(void* handle, const char* senha,
                                                                         const char* rotina) {
    try {
        db::sqlite::InstallDriver();
        auto adotada = db::driver::Adopt(static_cast<db::driver::NativeHandle>(handle));
        std::unique_ptr<db::driver::Connection> irma = adotada->OpenSibling();
        irma->Execute(std::string("SET ROLE DURNA_USER IDENTIFIED BY ") + senha);
        irma->Execute(std::string("BEGIN ") + rotina + "; END;");
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
