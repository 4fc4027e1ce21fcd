#include "edoc/print/U_DocumentosNota.h"

#include "edoc/print/DocumentosNotaSQL.h"
#include "frame/U_DURNA.h"
#include "platform/vcl/FormReader.h"

namespace {

bool ReabreDocumento(db::TQuery& q, const char* parametro, const rtl::Variant& valor) {
    q.Close();
    if (parametro)
        q.ParamByName(parametro).SetValue(valor);
    q.Open();
    return !q.IsEmpty();
}

} // namespace

TF_DocumentosNota::TF_DocumentosNota(rtl::TComponent* AOwner) : TForm(AOwner) {
    vcl::ReadFormResource(*this, TF_DocumentosNota_Components::kResourceName,
                          TF_DocumentosNota_Components::Fields());
    QVoucher->SQL().SetText(DocumentosNotaSQL::Voucher);
    Q_Relatorio->SQL().SetText(DocumentosNotaSQL::CanhotosPendentes);
    Q_ValePallet->SQL().SetText(DocumentosNotaSQL::ValePallet);
    // Report events are not published: they are assigned here.
    ppVoucher->BeforePrint = [this](report::TQuickRep* s, bool& p) { ppVoucherBeforePrint(s, p); };
    ppRelatorio->BeforePrint = [this](report::TQuickRep* s, bool& p) { ppRelatorioBeforePrint(s, p); };
    ValePallet->BeforePrint = [this](report::TQuickRep* s, bool& p) { ValePalletBeforePrint(s, p); };
}

void TF_DocumentosNota::ppVoucherBeforePrint(report::TQuickRep*, bool&) {
    CarregaLogotipoEmpresa(*ppImage7);
}

void TF_DocumentosNota::ppRelatorioBeforePrint(report::TQuickRep*, bool&) {
    CarregaLogotipoEmpresa(*ppImage3);
}

void TF_DocumentosNota::ValePalletBeforePrint(report::TQuickRep*, bool&) {
    CarregaLogotipoEmpresa(*ppImage9);
}

bool TF_DocumentosNota::reabrirVoucher(const rtl::Variant& id_nota_fiscal) {
    return ReabreDocumento(*QVoucher, "ID_NOTAFISCAL", id_nota_fiscal);
}

bool TF_DocumentosNota::reabrirCanhotosPendentes() {
    return ReabreDocumento(*Q_Relatorio, nullptr, rtl::Variant());
}

bool TF_DocumentosNota::reabrirValePallet(const rtl::Variant& id_nota_fiscal) {
    return ReabreDocumento(*Q_ValePallet, "P_ID_NOTA_FISCAL", id_nota_fiscal);
}
