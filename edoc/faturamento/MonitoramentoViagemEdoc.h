#pragma once
// The load lists of the selected notes (key 1) to the trip monitoring's SOAP export after a send (those whose
// carrier is monitored, with no note pending, not sent yet), their trips cancelled after a cancellation (no
// authorised note left), and to the traceability service; a line per load list. For a company whose
// monitoring goes through the trip-monitoring window, each load list of the tab (key 14) with no note pending
// and not sent yet is handed to a window of its own.
#include "edoc/faturamento/ContextoFaturamentoEdoc.h"
#include "platform/rtl/Classes.h"

class MonitoramentoViagemEdoc : private ServicoFaturamentoEdoc {
public:
    explicit MonitoramentoViagemEdoc(IContextoFaturamentoEdoc& contexto) : ServicoFaturamentoEdoc(contexto) {}

    void enviarXmlViagemMonitoramento();
    void cancelarIntegracaoViagemMonitoramento();
    void enviarXmlSafeTraceRomaneios();
    bool integraMonitoramentoViagem();
    void integrarMonitoramentoViagem();
    // "Monitoramento": the trip send of the ticked notes, once confirmed.
    void BtnMonitoramentoClick(rtl::TObject* Sender);
};
