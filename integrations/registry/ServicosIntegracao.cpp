/*
 * Keeps one factory per outside service and calls it for each object asked for. Registering again
 * replaces the earlier factory.
 */
#include "integrations/registry/ServicosIntegracao.h"

#include "platform/rtl/SysUtils.h"

namespace {

struct RegistroServicos {
    TCriaCieloCheckout cielo;
    TCriaReclassificacao reclassificacao;
};

// The static is built at the first call, so a unit that registers during static initialization
// already finds it ready.
RegistroServicos& registroServicos() {
    static RegistroServicos r;
    return r;
}

} // namespace

void RegistrarCieloCheckout(TCriaCieloCheckout Cria) {
    registroServicos().cielo = std::move(Cria);
}

void RegistrarReclassificacao(TCriaReclassificacao Cria) {
    registroServicos().reclassificacao = std::move(Cria);
}

std::unique_ptr<ICieloCheckout> CriaCieloCheckout() {
    if (!registroServicos().cielo)
        throw rtl::Exception(kIntegracaoIndisponivel);
    return registroServicos().cielo();
}

std::unique_ptr<IReclassificacao> CriaReclassificacao() {
    if (!registroServicos().reclassificacao)
        throw rtl::Exception(kIntegracaoIndisponivel);
    return registroServicos().reclassificacao();
}
