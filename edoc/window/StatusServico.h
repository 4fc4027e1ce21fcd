#pragma once
// The tax authority's service status as the in-process manager shows it: each component asked in normal
// mode and at the contingency server of its state, the answers in the window's labels, the component
// left in the mode it had.
#include <functional>
#include <string>

#include "platform/fiscal/spdComponentes.h"
#include "platform/vcl/StdCtrls.h"

// One status answer in a label: "Serviço em operação" for 107, else its reason; the failure text when the
// call or the reading raises, or with `textoDoErro` (the contingency server's label) the error's own text.
// Answers the status code, empty after a failure.
std::string mostrarStatusServico(vcl::TLabel& label, const std::function<std::string()>& consulta,
                                 bool textoDoErro = false);

// CT-e: normal service, then always the contingency server of the component's state (SVC-SP or SVC-RS),
// or "UF não possui servidor de SCAN" for a state with none.
void statusServicoCTe(fiscal::TspdCTe& spdCTe, vcl::TLabel& lblSefaz, vcl::TLabel& lblScan);
// MDF-e: normal mode, then contingency mode.
void statusServicoMDFe(fiscal::TspdMDFe& spdMDFe, vcl::TLabel& lblSefaz, vcl::TLabel& lblScan);

namespace TextosStatus {
inline constexpr const char* kServicoEmOperacao = "Serviço em operação";
inline constexpr const char* kStatusFalhou = "Não foi possível verificar o status do serviço";
inline constexpr const char* kSefazEmOperacao = "Status do serviço não consultado - SEFAZ em Operação";
inline constexpr const char* kSemServidorScan = "UF não possui servidor de SCAN";
} // namespace TextosStatus
