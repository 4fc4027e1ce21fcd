/*
 * Shows the divergences of one title's homologation check in the report preview. The constructor
 * loads the form, sets the query's statement and hooks two print events;
 * Pr_ImprimeDivergenciaHomologacao then binds three keys, opens the query and hands the report to
 * a preview form. The detail event reads the query's current row while the report prints, so the
 * query has to stay open until Execute returns.
 */
#include "slips/window/U_Rel_DivergenciaHomologacao.h"

#include "frame/U_DURNA.h"
#include "frame/U_Preview.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/FormReader.h"
#include "slips/window/U_Rel_DivergenciaHomologacaoSQL.h"

TF_Rel_DivergenciaHomologacao* F_Rel_DivergenciaHomologacao = nullptr;

namespace {

// Gives empty text when the query is closed or has no row, so a band printed without data gets
// blank columns instead of a field read.
std::string texto(db::TDataSet& ds, const char* campo) {
    return ds.Active() && !ds.IsEmpty() ? ds.FieldByName(campo)->AsString() : std::string();
}

} // namespace

TF_Rel_DivergenciaHomologacao::TF_Rel_DivergenciaHomologacao(rtl::TComponent* AOwner) : TFilter(AOwner) {
    vcl::ReadFormResource(*this, TF_Rel_DivergenciaHomologacao_Components::kResourceName,
                          TF_Rel_DivergenciaHomologacao_Components::Fields());
    Q_DivergenciaHomologacaoBoleto->SQL().SetText(Rel_DivergenciaHomologacaoSQL::Divergencias);
    // Report events are not published: they are assigned here.
    ppR_DivergenciaHomologacao->BeforePrint = [this](report::TQuickRep* s, bool& p) {
        ppR_DivergenciaHomologacaoBeforePrint(s, p);
    };
    ppDetalhe->BeforePrint = [this](report::TQRBand* s, bool& p) { ppDetalheBeforePrint(s, p); };
}

void TF_Rel_DivergenciaHomologacao::ppR_DivergenciaHomologacaoBeforePrint(report::TQuickRep*, bool&) {
    CarregaLogotipoEmpresa(*ppLogo);
}

// The field and both values whole, wrapped in their columns.
void TF_Rel_DivergenciaHomologacao::ppDetalheBeforePrint(report::TQRBand*, bool&) {
    db::TQuery& q = *Q_DivergenciaHomologacaoBoleto;
    ppCampoAlterado->Lines.SetText(texto(q, "CAMPO_ALTERADO"));
    ppValorAntigo->Lines.SetText(texto(q, "VALOR_ANTIGO"));
    ppValorNovo->Lines.SetText(texto(q, "VALOR_NOVO"));
}

void TF_Rel_DivergenciaHomologacao::Pr_ImprimeDivergenciaHomologacao(double SequencialContaCorrente,
                                                                     double IdEspecieCobranca,
                                                                     double SequencialTituloReceber) {
    db::TQuery& q = *Q_DivergenciaHomologacaoBoleto;
    rtl::ScopeExit fecha([&q] { q.Close(); });
    // Open on a query that is already open would keep the old rows, so it is closed before the new
    // keys are bound.
    q.Close();
    q.ParamByName("CONTA").SetAsFloat(SequencialContaCorrente);
    q.ParamByName("ESPECIE").SetAsFloat(IdEspecieCobranca);
    q.ParamByName("TITULO").SetAsFloat(SequencialTituloReceber);
    q.Open();
    ppUsuario->Caption = UsuarioBanco();
    ppTitulo->Caption = kTituloDivergenciaHomologacao;
    ppEmissao->Caption = rtl::FormatDateTime("dd/mm/yyyy h:nn", rtl::Now());
    ppR_DivergenciaHomologacao->DeviceType = "Screen";
    TF_Preview* preview = vcl::NewForm<TF_Preview>(this);
    // Declared after the query's guard, so it runs first: the preview is freed before the rows
    // behind its report are closed.
    rtl::ScopeExit libera([preview] { preview->Free(); });
    preview->Execute(ppR_DivergenciaHomologacao);
}
