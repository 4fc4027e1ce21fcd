#pragma once
// The statements of notes printed on the pre-printed form: the note header and items a template reads,
// the category's template and the mark of a printed note.

namespace ImpressaoFormularioSQL {
extern const char* const Q_NotaFiscal;
extern const char* const Q_ItemNota;
extern const char* const Reports;
extern const char* const NotaImpressa;
} // namespace ImpressaoFormularioSQL
