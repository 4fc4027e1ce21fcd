#pragma once
// One Ravex send of the trip-monitoring window as most of them go: progress line, resource row with the
// stop-style guard, the call, and on "success" the answered id stored, a green line and a log row; any
// other answer or a failed call takes the send's failure path.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "integrations/monitoring/MonitoramentoFormatos.h"
#include "platform/db/DBTables.h"
#include "platform/net/RESTClient.h"
#include "platform/rtl/Variant.h"

struct TEnvioRavex {
    // Any other answer: the failure path, false, true, or the answer in red and true.
    enum TOutraResposta { orErro, orFalso, orVerdadeiro, orLinha };

    std::string progresso;   // written first; empty for none
    std::string relatorio;   // the failure report's resource name
    bool guardaFlag = false; // the flag-style guard: a resource that is not registered answers false
    net::TRESTRequestMethod metodo = net::TRESTRequestMethod::rmPOST;
    // The resource's address with these placeholders replaced, then the suffix appended (both encoded).
    std::vector<std::pair<std::string, std::string>> marcas;
    std::string sufixo;
    std::string corpo = "{}";
    // Runs after the guard, before the call; it may end the chain itself.
    std::function<void()> antesDaChamada;
    // The answered id (member `membro`) is stored by this statement under `chave`.
    const char* atualiza = nullptr;
    std::string membro = "data";
    rtl::Variant chave;
    std::string sucesso; // green line; empty for none
    // The log row's identifier and key; none: the stored id.
    std::optional<std::string> identificador;
    std::optional<std::string> chaveLog;
    TOutraResposta outra = orErro;
    // The failure line is falha + the answer + sufixoFalha.
    std::string falha, sufixoFalha, identificadorFalha;
    bool aborta = false;    // a failure ends the chain (silent abort) instead of answering false
    bool marcaErro = false; // another answer of style orLinha, or a failure, sets the window's vErro
    // Runs after the log row of a success; a failure in it takes the failure path.
    std::function<void()> depoisDoSucesso;
};

// A column's text as Ravex is sent it, and a decimal column with its first comma as a point.
inline std::string RavexTexto(const db::TQuery& q, const char* coluna) {
    return q.FieldByName(coluna)->AsString();
}
inline std::string RavexDecimal(const db::TQuery& q, const char* coluna) {
    return MonitoramentoFormatos::DecimalPonto(RavexTexto(q, coluna));
}
