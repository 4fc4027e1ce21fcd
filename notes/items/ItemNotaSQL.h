#pragma once
// The statements of the described-item form, as plain texts.
namespace ItemNotaSQL {

// The lookups of the unit, the fiscal classification, the ICMS and IPI situations, the PIS/COFINS credit
// bases and types and the PIS/COFINS situations of entries.
extern const char* const PesquisaUnidade;
extern const char* const PesquisaClassificacao;
extern const char* const PesquisaSituacaoIcms;
extern const char* const PesquisaSituacaoIpi;
extern const char* const PesquisaBaseCredito;
extern const char* const PesquisaTipoCredito;
extern const char* const PesquisaSituacaoPisCofins;
// An ICMS situation's tax and deferral kinds (:situacao_tributaria).
extern const char* const SituacaoIcms;
// The tax kind of an IPI situation (:situacao_tributaria) and of a PIS/COFINS one
// (:CODIGO_SITUACAO_PIS_COFINS).
extern const char* const TipoSituacaoIpi;
extern const char* const TipoSituacaoPisCofins;

} // namespace ItemNotaSQL
