#pragma once
// The manager window's own state, as the caller and the company's parameters set it: the caller's
// identifier and company, the invoicing-date control, the consult rhythm of a lot, the flags the
// parameters and the order carry, the load lists of the tabs, the CT-e issuer and the cancellation dialog
// with its answer. The window holds it and hands it to its tabs by reference, so a tab reads a field under
// the name the window gives it.
#include <cstdint>
#include <string>

#include "edoc/U_GravacaoNFe.h"

class TF_eDocCancelamento;

struct EstadoEdoc {
    std::string vIdentificador;
    // The invoicing-date control the caller hands over (parametroControleDataFaturamento).
    int32_t vParametroDataFaturamento = 0;
    std::string vDataFaturamento;
    int32_t vCodigoEmpresa = 0;
    int32_t vIntervaloConsulta = 5000;
    int32_t vNumeroTentativas = 2;
    bool FSemControle = false;
    bool utilizaSistemaMonitoramento = false;
    bool utilizaIntegracaoSafeTrace = false;
    bool vPermiteContigenciaFSDA = true;
    bool vPossuiGuiaRecolhimentoICMS = false;
    bool vPossuiAbateApurado = false;
    // The load list of the first row of the load-list tab.
    int32_t vSequencialRomaneio = 0;
    // The load list the trip and MDF-e tabs were last coupled to by the load-list tab's scroll.
    int32_t v_sequencial_romaneio_selecionado = 0;
    double vEmitenteCTe = 0;
    // The last cancellation dialog's answer.
    CancellationAnswer respostaCancelamento;
    // The dialog of the running cancellation (owned by the facade while it runs).
    TF_eDocCancelamento* dialogoCancelamento = nullptr;
};
