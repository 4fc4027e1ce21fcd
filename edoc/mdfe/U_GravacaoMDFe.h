#pragma once
// The writers of a manifest's situation, form of issue and XML. Each commits on its own; a database
// failure is raised with the writer's own text, a carriage return and the database's message.
#include <memory>
#include <string>

#include "edoc/U_GerenciadorEdoc.h"
#include "frame/U_DURNA_Records.h"
#include "platform/db/DBTables.h"

// A statement of one manifest (its `id_mdfe` parameter), opened.
std::unique_ptr<db::TQuery> abrirDoMDFe(const char* sql, double id_mdfe);

void setarSituacaoMDFeProcessamento(double id_mdfe);
// Only for a result in "A": its protocol and authorisation date ("dd/MM/YYYY HH24:MI:ss").
void setarSituacaoMDFeAutorizada(const TRetornoManager& retorno);
// Only for a result in "E": its closing protocol and date, and the database user.
void setarSituacaoMDFeEncerrado(const TRetornoManager& retorno);
void setarSituacaoMDFeDigitacao(double id_mdfe);
void setarSituacaoMDFeDenegado(double id_mdfe);
// An empty XML keeps the stored one; the date as "DD/MM/YYYY HH24:MI:SS".
void setarSituacaoMDFeCancelado(double id_mdfe, const std::string& xml, const std::string& dataCancelamento);
// A cancellation the authority refused: the manifest is authorised again.
void restaurarSituacaoMDFeAutorizada(double id_mdfe);
// The form code (2 contingency: the server's date and `justificativa` too; otherwise both cleared).
void setarFormaEmissaoMDFe(const TMDFe& mdfe, int forma_emissao, const std::string& justificativa);
// Nothing happens for an empty text.
void gravarXMLMDFe(double id_mdfe, const std::string& xml);

// By the result's situation: E, A, G, C, P, and D only when resolving; any other letter changes nothing.
void gravarSituacaoMDFe(const TRetornoManager& retorno, bool resolvendo);

namespace TextosGravacaoMDFe {
inline constexpr const char* kProcessamento = "Problemas ao setar a MDFe em processamento";
inline constexpr const char* kAutorizada = "Problemas ao setar a MDFe para Autorizada";
inline constexpr const char* kEncerrada = "Problemas ao setar a MDFe para Encerrada";
inline constexpr const char* kDigitacao = "Problemas ao setar a MDFe em digitação";
inline constexpr const char* kCancelado = "Problemas ao setar a MDFe Cancelado";
inline constexpr const char* kFormaEmissao = "Problemas ao setar a forma de Emissão do MDFe! ";
inline constexpr const char* kXml = "Problemas ao setar o XML no MDFe!";
} // namespace TextosGravacaoMDFe
