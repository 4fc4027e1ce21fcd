#include "platform/vcl/Printers.h"

namespace vcl {

TPrinter* Printer() {
    static TPrinter printer;
    return &printer;
}

} // namespace vcl
