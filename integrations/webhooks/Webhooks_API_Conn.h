#pragma once
// TConexao: posts JSON documents to webhook receivers of the integration registry with basic
// authentication, insists on a reply object with "status" and "message", and logs every exchange. One
// connector serves one call; it opens a database connection of its own beside the host's.
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "integrations/registry/U_RegistroIntegracao.h"
#include "platform/db/FireDAC.h"

class TConexao : private TConexaoIntegracao, public TRegistroIntegracao {
public:
    // Connects at once, beside the shared data module's connection; a failure reaches the creator.
    TConexao();
    ~TConexao() override;

    // Sends AJson to the resource AServico of the API ANomeApi (its name, case ignored) by the method of
    // AOperacao and logs it under the label of AMetodoLog with the key Aid_integracao. Answers the reply,
    // or with AJsonRetorno "N" the receiver's "OK"; the error JSON when the API has no address; the error
    // body of an HTTP error status. Raises the failure text of a refused connection, a reply that is not
    // the expected object, or a receiver status other than "OK".
    std::string RequestJson(const std::string& ANomeApi, const std::string& AOperacao,
                            const std::string& AServico, const std::string& Aid_integracao,
                            const nlohmann::ordered_json& AJson, int& AStatusCode,
                            const std::string& AMetodoLog, const std::string& AJsonRetorno);

    // The registry's questions, by an API name that the API's name contains.
    bool RecursoHabilitado(const std::string& ANomeApi, const std::string& ANomeRecurso);
    std::string RetornaNomeServico(const std::string& ANomeApi, const std::string& ANomeRecurso);

    // The database connection of the connector.
    db::TFDConnection& Conexao() { return *conexaoPropria; }

private:
    void gravaLog(const std::string& ANomeApi, const std::string& AServico, const TEntradaLog& entrada);
};

namespace TextosWebhook {
inline constexpr const char* kForaDoPadrao = "Atenção Json fora do padrão esperado pelo Morvelin ERP! Campos "
                                             "esperados: status e message, por favor verifique!";
inline constexpr const char* kPermissaoNegada = "403 : Permissão negada";
inline constexpr const char* kAccept = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
inline constexpr const char* kUserAgent = "Mozilla/3.0 (compatible; Indy Library)";
} // namespace TextosWebhook
