/*
 * Builds a withholding receipt report from two queries and shows it in the preview. The receipt is
 * read first because its row names the layout; the layout row then supplies the template loaded
 * into the report. The report is a local object, so it and its open pipeline last until the
 * preview returns.
 */
#include "edoc/aux/ComprovanteRetencaoIva.h"

#include "edoc/aux/LayoutNotaFiscalSQL.h"
#include "edoc/print/ModeloNotaFiscal.h"
#include "frame/CommonHelpers.h"
#include "frame/U_Preview.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

namespace TCR = TextosComprovanteRetencao;

db::TQuery& PipelineComprovanteRetencao(report::TQuickRep& relatorio) {
    // The report owns the query and frees it, so the reference returned is valid no longer than
    // the report.
    auto* q = rtl::NewOwned<db::TQuery>(&relatorio);
    q->SetName(kPipelineComprovanteRetencao);
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(LayoutNotaFiscalSQL::Q_Imprime_Comprovante_Retencao);
    return *q;
}

void VisualizaComprovanteRetencao(rtl::TComponent& dono, double idRelacionamento) {
    report::TQuickRep relatorio(nullptr); // with its pipeline, for this run only
    db::TQuery& comprovante = PipelineComprovanteRetencao(relatorio);
    comprovante.ParamByName("ID_RELACIONAMENTO_RETENCAO_IVA").SetAsFloat(idRelacionamento);
    comprovante.Open();
    if (comprovante.IsEmpty()) {
        vcl::MessageDlg(TCR::kNaoEncontrado, vcl::mtError, {vcl::mbOK});
        // Abort leaves by exception, so the code below can count on a receipt row.
        rtl::Abort();
    }
    auto layout = NewQuery({LayoutNotaFiscalSQL::LayoutPorId});
    layout->ParamByName("ID_LAYOUT_NOTA_FISCAL")
        .SetValue(comprovante.FieldByName("ID_LAYOUT_COMPROVANTE")->Value());
    layout->Open();
    // A layout row whose LAYOUT is null is treated like a missing one.
    if (layout->IsEmpty() || layout->FieldByName("LAYOUT")->IsNull()) {
        vcl::MessageDlg(TCR::kSemLayout, vcl::mtError, {vcl::mbOK});
        rtl::Abort();
    }
    CarregarModeloNota(relatorio, layout->FieldByName("LAYOUT")->AsString(),
                       layout->FieldByName("DESCRICAO")->AsString());
    vcl::TFormRef<TF_Preview> preview = vcl::MakeForm<TF_Preview>(&dono);
    preview->Execute(&relatorio);
}

double UltimoComprovanteRetencao(double empresa) {
    auto q = NewQuery({LayoutNotaFiscalSQL::UltimoComprovante});
    q->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    q->Open();
    return q->Fields()[0]->Value().AsFloat(0);
}
