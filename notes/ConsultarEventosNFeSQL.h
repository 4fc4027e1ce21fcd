#pragma once
// The statements of the NF-e events window, as plain texts.
#include <string>

namespace ConsultarEventosNFeSQL {

// The note (:id_nota_fiscal) with its issuer, kind, situation, mode, protocols and typed line.
std::string NFe();
// The note's recorded events (:id_nota_fiscal), with a check column.
extern const char* const Eventos;
// The e-document parameters of a company (:codigo_empresa, 0 for the session's).
extern const char* const Parametros;
// How many of the note's events (:id_nota_fiscal) have the protocol (:protocolo) or the manager's handle
// (:handle_edoc).
extern const char* const EventosDoProtocolo;
extern const char* const EventosDoHandle;
// Records an event (:id, :id_nota_fiscal, :handle_edoc, :data_hora, :tipo, :protocolo, :situacao, :motivo,
// :xml).
extern const char* const InsereEvento;

} // namespace ConsultarEventosNFeSQL
