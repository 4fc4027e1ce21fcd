#pragma once
// The document manager's answer to an NF-e event query read as text: every other line holds one event,
// its fields cut at the company's delimiter outside quotes. Outside input: an answer with a line that lacks
// a field is refused whole, a handle or a date that does not read raises.
#include <string>
#include <vector>

#include "platform/rtl/DateUtils.h"

namespace RespostaEventos {

inline constexpr int kCampos = 7; // handle, date and time, type, protocol, status, reason, recipient XML

struct TEventoManager {
    double handle = 0;
    rtl::TDateTime dataHora = 0;
    std::string tipo, protocolo, situacao, motivo, xml;
};

struct TLeitura {
    std::vector<TEventoManager> eventos;
    int linhaRecusada = 0; // the first line (from 1) with fewer than kCampos fields; 0 when none
};

// The fields of one line: cut at each delimiter that stands outside single or double quotes (the quotes
// stay in the field); empty fields are kept in their place.
std::vector<std::string> Campos(const std::string& linha, char delimitador);
// "yyyy-mm-ddThh:nn:ss…" with the clock time kept; a text without the time reads as the day.
rtl::TDateTime DataHora(const std::string& texto);
// The recipient XML without its CDATA markers.
std::string SemCData(const std::string& xml);
// The lines at odd positions (first, third, …) of the answer read as events; the XML is the rest of the line.
TLeitura Ler(const std::string& resposta, char delimitador);

} // namespace RespostaEventos
