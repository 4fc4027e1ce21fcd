#pragma once
// The statements of a note's divergences window, as plain texts.
namespace ConsultaDivergenciaDetalheSQL {

// The divergences of a note (:SEQUENCIAL_NOTA_ENTRADA), the note form's "Conferência" statement.
extern const char* const DivergenciasNota;

} // namespace ConsultaDivergenciaDetalheSQL
