#pragma once
// What the trip monitoring above the managers offers them and uses of them: after notes are sent the
// managers hand each of their shipping manifests to the registered send; that send writes its lines to the
// server manager's progress log while that manager (TF_eDoc) is showing.
#include <functional>
#include <string>

#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"

struct TEnvioMonitoramentoResultado {
    bool viagemFaturada = false; // a Trafegus trip was inserted
    std::string log;             // the send's own progress text (empty when its lines went to the manager)
};
// Sends one manifest of the company to its monitoring provider; the window it opens belongs to `dono`.
using TEnvioMonitoramento =
    std::function<TEnvioMonitoramentoResultado(vcl::TForm& dono, int empresa, double romaneio)>;

void RegistraEnvioMonitoramento(TEnvioMonitoramento envio);
// Empty when no monitoring is registered.
const TEnvioMonitoramento& EnvioMonitoramento();

// The SOAP trip export of a load list (layout "R") and its cancellation, and the traceability send, as
// the integrations above the managers register them; empty functions until they do.
struct TExportacaoViagem {
    std::function<void(double empresa, double romaneio, bool gravar, std::string& xmlEnvio,
                       std::string& xmlRetorno, int& protocolo, std::string& mensagem)>
        Importar;
    std::function<void(int idViagem, const std::string& romaneio, const std::string& cnpj, double empresa,
                       bool gravar, std::string& xmlRetorno, int& protocolo, std::string& mensagem)>
        Cancelar;
    std::function<void(std::string& texto, bool gravar, double empresa, double romaneio)> EnviarSafeTrace;
};
void RegistraExportacaoViagem(TExportacaoViagem exportacao);
const TExportacaoViagem& ExportacaoViagem();

// Writes the line through TF_eDoc.exibirLog when F_eDoc is set and visible; false otherwise (nothing
// written).
bool ExibeLogGerenciadorServidor(const std::string& texto, vcl::TColor cor);
