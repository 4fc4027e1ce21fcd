#pragma once
// The risk-management send's statements on "Data_Base" (:empresa, :romaneio unless said).
namespace ApisulSMPSQL {
// The SMP identity of the manifest split into NumeroSMP and AnoSMP.
extern const char* const ValidaStatusRomaneio;
// Departure, company state, operation type, carrier CNPJ and remarks.
extern const char* const Q_RomaneioApisul;
// The operation type's code at the service (:id_tipo).
extern const char* const Q_TipoOPeracaoApisul;
// One row per plate of the manifest with its fleet type, carrier CNPJ and the main equipment's tracker.
extern const char* const Q_VeiculoApisul;
// The manifest's driver with the entity's document and kind.
extern const char* const Q_MotoristaApisul;
// The trip's points: the company first, then the delivery places by loading order descending, one per
// customer, address, district, city, CEP, coordinates, CNPJ, IBGE code and loading order.
extern const char* const Q_LocalEntregaApisul;
// The SMP recorded (:identidade) or released (:identidade null, status 0) on the manifest.
extern const char* const GravaSMP;
} // namespace ApisulSMPSQL
