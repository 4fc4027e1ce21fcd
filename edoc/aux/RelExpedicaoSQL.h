#pragma once
// The statements of the loading list of shipping manifests.
#include <string>

namespace RelExpedicaoSQL {

// The companies the user may work with, "(NN) NAME", by name.
extern const char* const Empresas;
// The manifests of :CODIGO_EMPRESA dated :DATA_INICIAL to :DATA_FINAL that the user's regions show, newest
// first; :TELA 1 keeps only those under key 12. It holds the seal condition and the filter tag below, which
// the search rewrites.
extern const char* const Romaneios;
inline constexpr const char* kCondicaoLacre = "AND R.NUMERO_LACRE IS NULL";
inline constexpr const char* kTagFiltro = "/*FILTRO*/";
// The list: one row per order item of the manifests under key 0, in the designed order of its text; the
// run appends OrdemRelatorio.
extern const char* const Relatorio;
extern const char* const OrdemRelatorio;
// The product summary of a packaging type of a manifest (:SEQUENCIAL_ROMANEIO, :LOCAL_EMBARQUE,
// :TIPO_EMBALAGEM, empty for all, :ORDENAR_CODIGO 1 by code), boxes and pieces apart.
extern const char* const ResumoLocalEmbarque;
// The same by conservation type for the user's sales team (or none), each product with the boxes the manifest
// shipped per production and validity date.
extern const char* const ResumoDataProducao;
// The slaughter batches of :SEQUENCIAL_ROMANEIO with the earliest and latest validity of them all.
extern const char* const ResumoAbate;
// The batch rows of the orders of :SEQUENCIAL_ROMANEIO.
extern const char* const LotesRomaneio;
// The company's setting for returns in first-in-first-out control (0 without a row).
extern const char* const IncluirDevolucaoPeps;
// Product lines with first-in-first-out control.
extern const char* const LinhasPeps;
// Prepares the shipment work tables for the company and period.
extern const char* const CalculaEstoqueEmbarque;
// Product lines with a shipping point or first-in-first-out control.
extern const char* const LinhasPreferencias;

} // namespace RelExpedicaoSQL
