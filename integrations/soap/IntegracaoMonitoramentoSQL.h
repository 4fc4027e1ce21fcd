#pragma once
// The SOAP trip export's statements on "Data_Base".
namespace IntegracaoMonitoramentoSQL {
// The company's monitoring settings (:empresa).
extern const char* const Parametros;
// The manifest with its company, the company's city, its sales region, driver and weighing (:romaneio).
extern const char* const Romaneio;
// One row per delivery place of the manifest's invoiced notes, by loading order (:romaneio).
extern const char* const Entregas;
// The invoiced notes of one delivery: its place, or its customer's orders without a place (:romaneio,
// :local, :cliente).
extern const char* const Notas;
// The items of an invoiced note with their product, unit and lot summary (:nota).
extern const char* const Itens;
// A send's copies and state (:romaneio, :envio, :retorno, :status, :data, :usuario, :protocolo).
extern const char* const GravaEnvio;
// An accepted cancellation (:romaneio, :data, :usuario).
extern const char* const GravaCancelamento;
} // namespace IntegracaoMonitoramentoSQL
