#pragma once
// The managers' side of their auxiliary windows: the pending-EPEC list and the number voidings, opened
// through what the auxiliary library registered.
#include "edoc/ContextoAbaEdoc.h"

class TF_eDocBase;

class AuxiliaresEdoc : private AbaEdoc {
public:
    explicit AuxiliaresEdoc(TF_eDocBase& janela);

    // The pending-EPEC list over the in-process manager: this window, or the one the company's choice
    // created; refused when there is none.
    void abrirContingenciaEPEC();
    // The number voidings of the auxiliary windows: NF-e (0) or NFS-e (1), and CT-e for the carrier.
    void abrirInutilizacao(double tipo);
    void abrirInutilizacaoCTe();

private:
    TF_eDocBase& janela_;
    const double& vEmitenteCTe;
};
