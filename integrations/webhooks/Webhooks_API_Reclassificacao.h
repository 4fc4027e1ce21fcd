#pragma once
// TReclassificacao: tells the webhook receiver that goods were reclassified (an incoming note, a shipping
// manifest): the document's header and its origin/destination items as one JSON document, posted through
// the webhook connector to the registry resource "Reclassificacao" of the API "MorvelinWebhooks".
#include <nlohmann/json.hpp>

#include <string>

#include "integrations/registry/ServicosIntegracao.h"
#include "platform/db/DB.h"

class TReclassificacao : public IReclassificacao {
public:
    // "OK" when the receiver accepted the document or there was nothing to send, else the error text or the
    // receiver's reply. Errors of the connector's connection and of the resource check are raised.
    std::string Post_Reclassificacao(const std::string& AId_Reclassificacao, const std::string& AOperacao,
                                     const std::string& ATipoReclassificacao,
                                     const std::string& AJsonRetorno);
};

// The current row as an object: members named by the columns in lower case, texts as strings (Null ""),
// numbers in their shortest form (Null 0), date-times "yyyy-mm-dd hh:nn:ss" and dates "YYYY-MM-DD" (Null
// null).
nlohmann::ordered_json LinhaJson(db::TDataSet& Dados);

// Registers the webhook for the document managers, and takes it back.
void RegisterWebhooksClasses();
void ReleaseWebhooksClasses();

namespace TextosReclassificacao {
inline constexpr const char* kApi = "MorvelinWebhooks";
inline constexpr const char* kRecurso = "Reclassificacao";
inline constexpr const char* kSemItens = "Não foi encontrado o item para a Reclassificacao informada: ";
} // namespace TextosReclassificacao
