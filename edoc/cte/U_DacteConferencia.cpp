/*
 * Feeds and adjusts the two conference reports while they print. reabrir loads the CT-e rows; from
 * then on the band handlers run for the current CT-e and reopen the document, service and vehicle
 * queries by its ID_CTE. Both reports share the same queries and handlers, so a handler looks at
 * Sender to find which report's controls to change. The page label comes from contador, which the
 * header handler advances.
 */
#include "edoc/cte/U_DacteConferencia.h"

#include "edoc/cte/DacteConferenciaSQL.h"
#include "frame/U_DURNA.h"
#include "platform/vcl/FormReader.h"

namespace {

// Closes the detail query, binds the current ID_CTE and opens it again. With no current CT-e the
// parameter is null, and an equality on null matches no row in SQL, so FieldByName is not read on
// an empty set.
void ReabreDoCTe(db::TQuery& detalhe, db::TQuery& ctes) {
    detalhe.Close();
    detalhe.ParamByName("id_cte").SetValue(
        ctes.Active() && !ctes.IsEmpty() ? ctes.FieldByName("ID_CTE")->Value() : rtl::Variant());
    detalhe.Open();
}

} // namespace

TF_DacteConferencia::TF_DacteConferencia(rtl::TComponent* AOwner) : TForm(AOwner) {
    // Must run first: the lines below already use the components it reads from the form resource.
    vcl::ReadFormResource(*this, TF_DacteConferencia_Components::kResourceName,
                          TF_DacteConferencia_Components::Fields());
    Q_DacteConferencia->SQL().SetText(DacteConferenciaSQL::Conferencia);
    Q_DocDacte->SQL().SetText(DacteConferenciaSQL::Documentos);
    Q_ServicoDacte->SQL().SetText(DacteConferenciaSQL::Servicos);
    Q_DacteTransportador->SQL().SetText(DacteConferenciaSQL::Transportador);
    Q_DacteConferencia->AfterOpen = [this](db::TDataSet* d) { Q_DacteConferenciaAfterOpen(d); };
    // Report events are not published: they are assigned here, one handler for both reports' bands.
    const auto cabecalho = [this](report::TQRBand* s, bool& p) { ppHeaderBand1BeforePrint(s, p); };
    const auto detalhe = [this](report::TQRBand* s, bool& p) { ppDetailBand4BeforePrint(s, p); };
    const auto documento = [this](report::TQRBand* s, bool& p) { ppDetailBand6BeforePrint(s, p); };
    ppHeaderBand1->BeforePrint = cabecalho;
    ppHeaderBand7->BeforePrint = cabecalho;
    ppDetailBand4->BeforePrint = detalhe;
    ppDetailBand15->BeforePrint = detalhe;
    ppDetailBand6->BeforePrint = documento;
    ppDetailBand16->BeforePrint = documento;
    ppRCT->BeforePrint = [this](report::TQuickRep* s, bool& p) { ppRCTBeforePrint(s, p); };
}

// Gives the money and rate fields two decimals. A field that is absent or not numeric fails the
// cast and is skipped.
void TF_DacteConferencia::Q_DacteConferenciaAfterOpen(db::TDataSet* DataSet) {
    for (const char* campo :
         {"ICMS_BASE_CALCULO", "ICMS_ALIQUOTA", "ICMS_ALIQUOTA_REDUCAO", "ICMS_VALOR", "VALOR_TOTAL_CARGA",
          "CTESUB_VALOR_DOCUMENTO", "VALOR_PRESTACAO_SERV_RECEBER", "VALOR_PREST_SERVICO_TOTAL"})
        if (auto* f = dynamic_cast<db::TNumericField*>(DataSet->FindField(campo)))
            f->SetDisplayFormat("#,0.00");
}

// Loads documents and services before the bands below the header need them.
void TF_DacteConferencia::ppHeaderBand1BeforePrint(report::TQRBand* Sender, bool&) {
    CarregaLogotipoEmpresa(*ppImageDacte);
    ReabreDoCTe(*Q_DocDacte, *Q_DacteConferencia);
    ReabreDoCTe(*Q_ServicoDacte, *Q_DacteConferencia);
    if (auto* valor = dynamic_cast<db::TNumericField*>(Q_ServicoDacte->FindField("VALOR")))
        valor->SetDisplayFormat("#,0.00");
    // The number grows with each header printed and is never reset here: after a reset to 0, the
    // third header shows "1/3".
    ++contador;
    (Sender == ppHeaderBand7 ? ppLabelPaginaRCT : ppLabelPagina)->Caption = "1/" + std::to_string(contador);
}

void TF_DacteConferencia::ppDetailBand4BeforePrint(report::TQRBand*, bool&) {
    ReabreDoCTe(*Q_DacteTransportador, *Q_DacteConferencia);
}

// Sets all three controls for each document, since Enabled would otherwise keep the value left by
// the previous one.
void TF_DacteConferencia::ppDetailBand6BeforePrint(report::TQRBand* Sender, bool&) {
    const bool rct = Sender == ppDetailBand16;
    // A document without an access key shows its series/number and the withdrawal CNPJ instead of the key.
    const bool semChave = Q_DocDacte->FieldByName("NFE_CHAVE_ACESSO")->IsNull();
    (rct ? ppDBDocumentoDescricaoRCT : ppDBDocumentoDescricao)->Enabled = semChave;
    (rct ? ppDBcpfEmitenteRCT : ppDBcpfEmitente)->Enabled = semChave;
    (rct ? ppDBChaveRCT : ppDBChave)->Enabled = !semChave;
}

void TF_DacteConferencia::ppRCTBeforePrint(report::TQuickRep*, bool&) {
    CarregaLogotipoEmpresa(*ppImage4);
}

bool TF_DacteConferencia::reabrir(bool manual) {
    Q_DacteConferencia->Close();
    // The parameter is changed while the query is closed, so the following Open selects by the new
    // value.
    Q_DacteConferencia->ParamByName("manual").SetAsInteger(manual ? 1 : 0);
    Q_DacteConferencia->Open();
    return !Q_DacteConferencia->IsEmpty();
}
