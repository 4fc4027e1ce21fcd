#include "slips/service/SlipServiceClasses.h"

#include "slips/service/U_MapeamentoPlugBoleto.h"

void RegisterSlipServiceClasses() {
    CriarMapeamentosPlugBoleto();
}

void ReleaseSlipServiceClasses() {
    LiberarMapeamentosPlugBoleto();
}
