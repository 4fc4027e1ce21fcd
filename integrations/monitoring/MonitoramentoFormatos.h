#pragma once
// The pure parts of the trip-monitoring window: reading provider answers, the texts and dates the
// providers are sent, the status messages and the log situation.
#include <optional>
#include <string>
#include <utility>

#include "platform/rtl/DateUtils.h"

namespace MonitoramentoFormatos {

// The text of the first member of that name (surrounding blanks ignored, case ignored) whose value is
// not an object or array, depth first through objects and the first element of arrays; empty when there
// is none or the answer is not an object. The answer is reduced to ASCII first ("?" for other characters).
std::string CampoJson(const std::string& json, const std::string& nome);
// A top-level member's text (a string's content, else its JSON text); none when the answer is not an
// object or lacks the member.
std::optional<std::string> MembroJson(const std::string& json, const std::string& nome);
// The JSON text of a top-level member when it is an array; empty otherwise.
std::string ListaJson(const std::string& json, const std::string& nome);

// The first comma replaced by a point.
std::string DecimalPonto(const std::string& texto);
// A number as plain decimal text: no thousands separator, no decimals for whole numbers.
std::string NumeroTexto(double v);
// A number with a point and two decimals ("1234.50"), whatever the process's decimal separator.
std::string DuasCasas(double v);
// "2024-03-05T10:20:30.000Z": the date and time as they stand, marked as UTC.
std::string DataIsoUtc(rtl::TDateTime dt);
// "2024-03-05T10:20:30.000-03:00": a local date and time with its offset from UTC in minutes (Z for 0).
std::string DataIsoLocal(rtl::TDateTime dt, int offsetMinutos);
// The machine's offset from UTC, in minutes, at that local date and time.
int OffsetLocalMinutos(rtl::TDateTime dt);

// "Ç", "Ã" and "Õ" become "C", "A" and "O".
std::string TextoLimpo(const std::string& texto);
// Street, "," and number, at most 50 characters: a long street is cut so that the number fits.
std::string Logradouro(const std::string& rua, const std::string& numero);
std::string SomenteDigitos(const std::string& texto);

// A plate without hyphens and blanks.
std::string PlacaSemSeparadores(const std::string& placa);
// The loading order of the entry at `posicao` (0 for the first) of a route of `total` orders: the first
// is loaded last.
int OrdemCarregamento(int total, int posicao);

// The message raised for a failed HTTP status; empty for the statuses that pass.
std::string MensagemStatusCode(int status);

// A login's request or answer with its secret members ("uuid", "password", "token", "access_token",
// "refresh_token") replaced by "***", for the log.
std::string SemSegredos(const std::string& json);

} // namespace MonitoramentoFormatos
