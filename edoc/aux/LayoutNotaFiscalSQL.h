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
// The layout :ID_LAYOUT_NOTA_FISCAL, with its template.
extern const char* const LayoutPorId;
// One VAT-withholding receipt (:ID_RELACIONAMENTO_RETENCAO_IVA) as its layout prints it: number, payment and
// receipt dates, the supplier's name and tax number, the titles covered, the transaction, VAT-included and
// total values, the withholdings at 5 % and 10 % and their total (also in Spanish words), the receipt's
// layout id, the two withholding rates and the currency symbol.
extern const char* const Q_Imprime_Comprovante_Retencao;
// The newest receipt's id of the company :CODIGO_EMPRESA (Null when it has none).
extern const char* const UltimoComprovante;

} // namespace LayoutNotaFiscalSQL
