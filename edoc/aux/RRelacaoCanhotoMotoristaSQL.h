#pragma once
// The statements of the drivers' stub list.
#include <string>

namespace RRelacaoCanhotoMotoristaSQL {

// The companies the user may work with, "(NN) NAME", and code 0 "< Todas >", by code.
extern const char* const Empresas;
// The list: outgoing NF-e of orders loaded in a manifest, united with stand-alone notes, emitted between
// :DATA_INICIAL and :DATA_FINAL; :EMPRESA, :SEQUENCIAL_ROMANEIO and :ID_ESPECIE_COBRANCA 0 mean all;
// :CANHOTO_PENDENTE 1 keeps only notes whose stub has no number and that are not cancelled.
std::string Relatorio();
// The manifests for the lookup, newest first; :EMPRESA 0 means every company.
extern const char* const Romaneios;
// The charge kinds for the lookup, their kind spelled out.
extern const char* const Especies;
// "date - plate" of a manifest (:SEQUENCIAL_ROMANEIO, :EMPRESA 0 for any company).
extern const char* const DescricaoRomaneio;

} // namespace RRelacaoCanhotoMotoristaSQL
