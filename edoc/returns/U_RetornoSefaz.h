#pragma once
// The tax authority's XML returns read into the shared result records, and the maps from status codes to
// the situation letters stored on the documents. Readers only fill fields: they write nothing and show
// nothing. Returns are outside input: the parser reads no network resource and no document type.
#include <string>

#include "frame/U_DURNA_Records.h"
#include "platform/rtl/DateUtils.h"

TRetornoManager lerRetornoStatusServico(const std::string& xml);
TRetornoManager lerRetornoEnvio(const std::string& xml);
TRetornoManager lerRetornoEventoCCe(const std::string& xml);
TRetornoManager lerRetornoConsulta(const std::string& xml);
// `n`: the number of documents of the lot; the array grows when the return holds more.
TRetornoRecibo lerRetornoRecibo(const std::string& xml, int n);
TRetornoManager lerRetornoEventoCancelamento(const std::string& xml);
TRetornoManager lerRetornoInutilizacao(const std::string& xml);
// Raises "656 - Consumo Indevido" for that status.
TRetEventos lerRetornoProcEvento(const std::string& xml);

std::string situacaoPorCStat(int cStat);
std::string situacaoEventoPorCStat(int cStat);
// The name of an event type; a code without a name leaves `atual` as it is. A text that is not a number
// raises.
std::string descricaoTipoEvento(const std::string& codigo, const std::string& atual = "");
// "yyyy-mm-ddThh:nn:ss…" to "dd/mm/yyyy hh:nn:ss".
std::string formatarDataHoraXml(const std::string& dataHora);
// "yyyy-mm-ddThh:nn:ss" followed by the time-zone suffix when there is one.
std::string dataHoraXml(const std::string& fuso, rtl::TDateTime data);
// The text between the first `inicio` and the first `fim`, skipping the one character after `inicio`.
std::string textoEntre(const std::string& texto, const std::string& inicio, const std::string& fim);

namespace TextosRetorno {
inline constexpr const char* kConsumoIndevido = "656 - Consumo Indevido";
inline constexpr const char* kSemElemento = "Retorno sem o elemento obrigatório ";
inline constexpr const char* kXmlInvalido = "XML de retorno inválido: ";
inline constexpr const char* kDoctype = "XML de retorno com declaração de tipo de documento não é aceito";
} // namespace TextosRetorno
