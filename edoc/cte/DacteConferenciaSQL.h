#pragma once
// The statements of the CT-e conference reports: the CT-e the components do not render, their carried
// documents, service components with the tariff line, and vehicles.

namespace DacteConferenciaSQL {

// Q_DacteConferencia: the CT-e under key 5 (:manual 0) or the manual ones under key 25 (:manual 1).
extern const char* const Conferencia;
// Q_DocDacte: the documents a CT-e carries (:id_cte), described by key and note number or by series/number.
extern const char* const Documentos;
// Q_ServicoDacte: the service components of a CT-e (:id_cte) and its tariff per tonne.
extern const char* const Servicos;
// Q_DacteTransportador: the vehicles of a CT-e (:id_cte) with their kind and rolling type.
extern const char* const Transportador;

} // namespace DacteConferenciaSQL
