#pragma once
// The VAT-withholding receipt, printed with the stored print layout that its company's withholding settings
// name: the receipt's row reaches the template as the pipeline "RBpp_Imprime_Comprovante_Retencao", the one
// the layout designer offers beside the note's two.
#include "platform/db/DBTables.h"
#include "platform/report/Report.h"

inline constexpr const char* kPipelineComprovanteRetencao = "RBpp_Imprime_Comprovante_Retencao";

// The receipt's pipeline owned by `relatorio`, not yet opened (parameter ID_RELACIONAMENTO_RETENCAO_IVA).
db::TQuery& PipelineComprovanteRetencao(report::TQuickRep& relatorio);

// Previews the receipt `idRelacionamento` through its layout (the preview prints it). A receipt that does
// not exist, or whose company names no stored layout, is refused with an error box and a silent abort.
void VisualizaComprovanteRetencao(rtl::TComponent& dono, double idRelacionamento);

// The newest receipt of the company (0 when it has none).
double UltimoComprovanteRetencao(double empresa);

namespace TextosComprovanteRetencao {
inline constexpr const char* kNaoEncontrado =
    "Comprovante de retenção de IVA não encontrado! Por favor, verifique!";
inline constexpr const char* kSemLayout =
    "Layout do comprovante de retenção de IVA não cadastrado! Por favor, verifique!";
} // namespace TextosComprovanteRetencao
