#pragma once
// What the inclusion and the PDF retrieval share: the run's addresses and environment, an HTTP client with
// the service's identification headers, and the progress log.
#include <memory>
#include <string>

#include "platform/net/IdHTTP.h"
#include "platform/vcl/Graphics.h"
#include "slips/service/U_ServicosPlugBoleto.h"

namespace db {
class TDataSet;
}
namespace vcl {
class TRichEdit;
}

namespace plugboleto {

// The addresses in the environment of the dataset's current row (its conta_homologada, else homologation).
TServicosPlugBoleto Servicos(db::TDataSet& Titulos);
// A client for one kind of request: JSON, the software house's CNPJ and token, the beneficiary's CNPJ of
// the current row (or the fallback one).
std::unique_ptr<net::TIdHTTP> Conexao(const TServicosPlugBoleto& Servicos, db::TDataSet& Titulos);
// The integration id of the current row, trimmed.
std::string IdIntegracao(db::TDataSet& Titulos);
// A line in the log's colour, bold unless black, the log focused when it can be.
void AdicionaLog(vcl::TRichEdit& Log, const std::string& Texto, vcl::TColor Cor);
// Percent-encoding of a query value.
std::string CodificaUrl(const std::string& Valor);

} // namespace plugboleto
