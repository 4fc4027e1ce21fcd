// The list's receipts: the selected titles go to the selection table under key 0, the layout comes from the
// setting, and the payment-date dialog asks for the day where the layout prints one day's payments.
#include <cmath>

#include "frame/U_DURNA.h"
#include "frame/U_Preview.h"
#include "payables/ReciboSQL.h"
#include "payables/TitlePageHelpers.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_DataPagamento.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"

using rtl::Variant;
using namespace TextosRecibo;

void TF_Titulo_Pagar::CriaDialogoRecibo() {
    vcl::FreeAndNil(F_Titulo_Pagar_DataPagamento);
    vcl::CreateForm<TF_Titulo_Pagar_DataPagamento>(this, F_Titulo_Pagar_DataPagamento);
}

void TF_Titulo_Pagar::FormDestroy(rtl::TObject* Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    if (F_Titulo_Pagar_DataPagamento && F_Titulo_Pagar_DataPagamento->Owner() == this)
        vcl::FreeAndNil(F_Titulo_Pagar_DataPagamento);
}

// The selection of key 0 is read by the database's concatenations while the receipt is prepared; it is
// removed afterwards, whatever the outcome, so that no later statement of the session reads it.
void TF_Titulo_Pagar::B_ReciboClick(rtl::TObject*) {
    db::TQuery* q = Q_TituloPagar;
    if (!q->Active() || q->IsEmpty())
        return;
    if (DBGrid1->SelectedRows.Count() == 0 || !DBGrid1->SelectedRows.CurrentRowSelected()) {
        vcl::Application->MessageBox(kSelecione, Caption().c_str(), vcl::MB_OK | vcl::MB_ICONINFORMATION);
        DBGrid1->SetFocus();
        return;
    }
    TF_Titulo_Pagar_DataPagamento* d = F_Titulo_Pagar_DataPagamento;
    rtl::ScopeExit limpa([] { LimpaClausulaIn(0); });
    LimpaClausulaIn(0);
    {
        const db::TBookmark atual = q->GetBookmark();
        q->DisableControls();
        rtl::ScopeExit volta([q, &atual] {
            q->GotoBookmark(atual);
            q->EnableControls();
        });
        for (int i = 0; i < DBGrid1->SelectedRows.Count(); ++i) {
            q->GotoBookmark(DBGrid1->SelectedRows.Items(i));
            InsereClausulaIn(0, q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
        }
    }
    const Variant empresa = q->FieldByName("CODIGO_EMPRESA")->Value();
    for (db::TQuery* e : {d->Q_Empresa_Report, d->Q_Firma})
        TitlePages::Reabre(e, {{"CODIGO_EMPRESA", empresa}});
    const LayoutRecibo layout = EscolheLayoutRecibo(ValorConfig("IMPRIME_RECIBO_PAGAR"));
    if (LayoutPedeData(layout)) {
        auto ultimo = TitlePages::Le(ReciboSQL::UltimoPagamento(),
                                     {{"CHAVE", q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()}});
        const Variant data = ultimo->FieldByName("DATA")->Value();
        if (data.IsNull()) {
            vcl::Application->MessageBox(kSemPagamentoData, Caption().c_str(),
                                         vcl::MB_OK | vcl::MB_ICONWARNING);
            return;
        }
        d->data_pagamento->Date = std::floor(data.AsFloat());
        if (d->ShowModal() != vcl::mrOk)
            return;
    }
    if (layout == LayoutRecibo::A) {
        d->Q_Recibo_layoutA->Close();
        d->Q_Recibo_layoutA->Open();
    } else {
        d->Q_Recibo->Close();
        d->Q_Recibo->Open();
        d->AbrePagamento();
        const Variant pago = d->Q_Pagamento->FieldByName("VALOR_PAGO")->Value();
        if (pago.IsNull() || pago.AsFloat(0) <= 0) {
            vcl::Application->MessageBox(kSemPagamentoTitulo + q->FieldByName("NUMERO_TITULO")->AsString() +
                                             "!",
                                         Caption().c_str(), vcl::MB_OK | vcl::MB_ICONWARNING);
            return;
        }
    }
    report::TQuickRep* relatorio = d->Report(layout);
    relatorio->DeviceType = "Screen";
    TF_Preview* preview = vcl::NewForm<TF_Preview>(this);
    rtl::ScopeExit libera([preview] { preview->Free(); });
    preview->Execute(relatorio);
}
