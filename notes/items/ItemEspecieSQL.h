#pragma once
// The statements of the livestock item form, as plain texts.
namespace ItemEspecieSQL {

// The lookups of the species, the unit, the ICMS and IPI situations, the PIS/COFINS credit bases and types
// and the PIS/COFINS situations of entries.
extern const char* const PesquisaEspecie;
extern const char* const PesquisaUnidade;
extern const char* const PesquisaSituacaoIcms;
extern const char* const PesquisaSituacaoIpi;
extern const char* const PesquisaBaseCredito;
extern const char* const PesquisaTipoCredito;
extern const char* const PesquisaSituacaoPisCofins;
// An ICMS situation's tax, substitution, reduction and deferral kinds (:codigo).
extern const char* const SituacaoIcms;
// The tax kind of an IPI and of a PIS/COFINS situation (:codigo).
extern const char* const TipoSituacaoIpi;
extern const char* const TipoSituacaoPisCofins;
// The name and kind of a fiscal operation (:codigo).
extern const char* const NaturezaOperacao;
// An entry IPI situation with its description and tax kind (:codigo).
extern const char* const SituacaoIpiEntrada;
// A PIS/COFINS situation's tax kind, average-cost flag and the company's default rates (:CODIGO,
// :CODIGO_EMPRESA).
extern const char* const SituacaoPisCofins;

} // namespace ItemEspecieSQL
