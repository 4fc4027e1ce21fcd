#pragma once
// TMorvelinCheckoutConn: a REST connector on the integration registry (API by id, resource by name) with
// basic or bearer authentication, a path parameter after the service path, and a log row per call. It
// never raises: the answer is "OK" or the error JSON, the reply text comes back apart. Its database
// connection is also the one its user runs its own statements on.
#include <nlohmann/json.hpp>

#include <string>

#include "integrations/registry/U_RegistroIntegracao.h"

enum TAutenticacao { BASIC, OAUTH2 };

class TMorvelinCheckoutConn : private TConexaoIntegracao, public TRegistroIntegracao {
public:
    // The connection opens when first used.
    TMorvelinCheckoutConn();
    ~TMorvelinCheckoutConn() override;

    // Sends AJson to AServico (+ "/" + AParametro) of the API AIdAPI and logs it under the resource ARecurso
    // (no row: not logged) with the key Aid_integracao and the label of AMetodoLog. A 404 with an empty
    // body while AVerificaVigencia is set and ADataVigente is not gives the expired-payment substitute as
    // the reply, as a success.
    std::string RequestJson(const std::string& AIdAPI, const std::string& AOperacao,
                            const std::string& AServico, const std::string& ARecurso,
                            const std::string& Aid_integracao, const nlohmann::ordered_json& AJson,
                            const std::string& AParametro, int& AStatusCode, std::string& AJsonRetorno,
                            const std::string& AMetodoLog, TAutenticacao AAutenticacao,
                            bool AVerificaVigencia, bool ADataVigente);

    // The registry's questions, by API id (as text).
    bool RecursoHabilitado(const std::string& AIdAPI, const std::string& ANomeRecurso);
    std::string RetornaNomeServico(const std::string& AIdAPI, const std::string& ANomeRecurso);

    db::TFDConnection& FDConnection() { return *conexaoPropria; }
};

// What the checkout service answers for the payments of a link whose payment expired; every "createdDate"
// is the current time in universal time ("…Z").
std::string RetornaJsonExpirado();
// The API id text as a number; 0 when it is not one.
int64_t IdApiIntegracao(const std::string& AIdAPI);
// Now as ISO 8601 in universal time with milliseconds and "Z".
std::string AgoraUTCISO8601();
// An ISO 8601 date-time ("Z" or an offset: universal time; none: local) as local time; raises on bad text.
double ISO8601ParaLocal(const std::string& Texto);

namespace TextosCheckoutConn {
inline constexpr const char* kSemBanco = "Não foi possível conectar ao banco de dados.";
inline constexpr const char* kErroExecutar = "Erro ao executar ";
} // namespace TextosCheckoutConn
