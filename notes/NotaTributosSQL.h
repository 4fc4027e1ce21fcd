#pragma once
// The statements of a note's tax summary and other taxes: the summary's observation update, the other-tax
// rows' insert, modify and delete, and the reads of the other-tax row form's field rules and lookups.
#include <string>

namespace NotaTributosSQL {

// Q_Grid_Tributacao's update: the observation only.
extern const char* const GridModifica;
// Q_Outra_Tributacao's statements.
extern const char* const OutraInsere;
extern const char* const OutraModifica;
extern const char* const OutraExclui;

// :codigo_tipo_imposto, :sequencial_categoria_entrada: the type with its flags and whether the category is
// linked to it; nothing for ICMS, IPI, PIS and COFINS.
extern const char* const TipoImposto;
// :codigo_pais, :sequencial_categoria_entrada: entry types of the country and category ("Código", "Nome").
std::string TipoImpostoPesquisa();
// :codigo_tipo_imposto, :codigo_pais, :sequencial_categoria_entrada, :eh_frete: a row when the type may be
// stored on the note.
std::string TipoImpostoValido();
// :codigo_natureza_operacao, :sequencial_nota_entrada: the operation's name when an item of the note has it.
extern const char* const NaturezaDosItens;
// :sequencial_nota_entrada: the operations of the note's supply items ("Código", "Descrição").
extern const char* const NaturezaPesquisa;
// :codigo_tipo_imposto, :codigo_retencao: the allowed withholding code's id and description.
extern const char* const RetencaoPermitida;
// :codigo_tipo_imposto: the allowed codes ("Código Retenção", "Descrição").
extern const char* const RetencaoPesquisa;

// Valor_Total: the highest hand-change flag of the note's items and how many have it set.
extern const char* const TributacaoManual; // :sequencial_nota_entrada
extern const char* const GeraRateioItens;  // :p_sequencial_nota_entrada

} // namespace NotaTributosSQL
