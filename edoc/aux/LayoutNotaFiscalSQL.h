#pragma once
// The statements of the invoice print layouts (DURNA_FIS.LAYOUT_NOTA_FISCAL).

namespace LayoutNotaFiscalSQL {

// Every layout, by id.
extern const char* const Lista;
// The list's update object: the name by id (:OLD_ID_LAYOUT_NOTA_FISCAL), a new id and name, a delete.
extern const char* const Atualiza;
extern const char* const Insere;
extern const char* const Exclui;
// The layout named :NOME, with its template.
extern const char* const Layout;
// Writes :LAYOUT of the layout :ID_LAYOUT_NOTA_FISCAL.
extern const char* const GravaLayout;

} // namespace LayoutNotaFiscalSQL
