#include "notes/FormItemSuprimento.h"

namespace {

TCriaFormItemSuprimento& Criador() {
    static TCriaFormItemSuprimento cria;
    return cria;
}

} // namespace

void RegistraFormItemSuprimento(TCriaFormItemSuprimento cria) {
    Criador() = std::move(cria);
}

IFormItemSuprimento* CriaFormItemSuprimento(INotaEntrada& nota) {
    return Criador() ? Criador()(nota) : nullptr;
}
