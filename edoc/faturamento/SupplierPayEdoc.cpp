// The Supplier Pay steps of both managers: the receivables-financing service is reached through the
// database package DURNA_VEN.PKG_SUPPLIER_PAY; the window picks the notes and logs each step.
#include "edoc/faturamento/SupplierPayEdoc.h"

#include <memory>

#include "edoc/U_NFeRotinas.h"
#include "edoc/faturamento/FaturamentoEdocSQL.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
namespace FES = FaturamentoEdocSQL;

namespace {

// Each statement run through here has to name its parameter p_id_nota_fiscal. No transaction is
// opened, so a caller that needs one has to begin it first.
void executarSupplierPay(const char* sql, const rtl::Variant& id_nota_fiscal) {
    auto q = NewQuery({sql});
    q->ParamByName("p_id_nota_fiscal").SetValue(id_nota_fiscal);
    q->ExecSQL();
}

// 0 takes the notes as they stand before the send, 1 is used by the steps that follow it. The
// query comes back open on its first row, which is why the callers loop without First().
std::unique_ptr<db::TQuery> clientesSupplierPay(int filtrarAutorizada) {
    auto q = NewQuery({FES::Q_SupplierPayClientes});
    q->ParamByName("filtrarAutorizada").SetAsInteger(filtrarAutorizada);
    q->Open();
    return q;
}

} // namespace

void SupplierPayEdoc::validarPreAutorizacoesSupplierPay() {
    auto clientes = clientesSupplierPay(0);
    for (; !clientes->Eof(); clientes->Next()) {
        exibirLog("Supplier Pay - Validando Pré-Autorizações..." +
                      clientes->FieldByName("DOCUMENTO")->AsString(),
                  clBlack);
        try {
            executarSupplierPay(FES::Q_SupplierPayPreAutorizacao,
                                clientes->FieldByName("ID_NOTA_FISCAL")->Value());
        } catch (const std::exception& e) {
            // Leaves the loop at the first refusal, so the notes after it are not validated; the
            // caller gets the translated text.
            throw rtl::Exception(TraduzMensagemErro(e.what()));
        }
        exibirLog("", clGreen);
        exibirLog("Supplier Pay - Pré-Autorizações - Ok", clGreen);
    }
}

void SupplierPayEdoc::enviarFaturamentoSupplierPay() {
    auto clientes = clientesSupplierPay(1);
    for (; !clientes->Eof(); clientes->Next()) {
        // Read ahead of the try because the handler needs it to put the right note back.
        const rtl::Variant id = clientes->FieldByName("ID_NOTA_FISCAL")->Value();
        exibirLog("Supplier Pay - Enviando Faturamento ..." + clientes->FieldByName("DOCUMENTO")->AsString(),
                  clBlack);
        try {
            executarSupplierPay(FES::Q_SupplierPayFaturamento, id);
            exibirLog("Supplier Pay - Faturamento OK", clGreen);
        } catch (const std::exception& e) {
            // The status is reset before the error is logged, and the loop then goes on with the
            // next note.
            setarSituacaoNFeProcessamento(id.AsFloat(0));
            exibirLog(TraduzMensagemErro(e.what()), clRed);
        }
    }
}

void SupplierPayEdoc::solicitarBoletosSupplierPay() {
    auto clientes = clientesSupplierPay(1);
    for (; !clientes->Eof(); clientes->Next()) {
        exibirLog("Supplier Pay - Solicitando Boletos ..." + clientes->FieldByName("DOCUMENTO")->AsString(),
                  clBlack);
        try {
            executarSupplierPay(FES::Q_SupplierPayBoletos, clientes->FieldByName("ID_NOTA_FISCAL")->Value());
            exibirLog("Supplier Pay - Boletos Ok", clGreen);
        } catch (const std::exception& e) {
            // Unlike a failed invoicing, a failed slip request leaves the note's status alone.
            exibirLog(TraduzMensagemErro(e.what()), clRed);
        }
    }
}

void SupplierPayEdoc::cancelarFaturamentoSupplierPay(double id_nota_fiscal) {
    auto nota = NewQuery({FES::Q_SupplierNotaCancelamento});
    nota->ParamByName("id_nota_fiscal").SetAsFloat(id_nota_fiscal);
    nota->Open();
    // With no row for the note there is nothing to cancel at the service, and the method ends
    // without a log line or an error.
    if (nota->IsEmpty())
        return;
    exibirLog("Supplier Pay - Solicitando Cancelamento ...", clBlack);
    try {
        db::TDatabase& banco = *nota->Database();
        // Remembers who owns the transaction: only one begun here is committed or rolled back
        // here.
        const bool abriu = !banco.InTransaction();
        if (abriu)
            banco.StartTransaction();
        try {
            executarSupplierPay(FES::Q_SupplierPayCancelamento, rtl::Variant(id_nota_fiscal));
            // A transaction the caller holds commits with the caller's work.
            if (abriu)
                banco.Commit();
        } catch (...) {
            // The rollback covers this method's own transaction only; the rethrow hands the error
            // to the outer handler, and a caller's transaction stays open for the caller to
            // settle.
            if (abriu && banco.InTransaction())
                banco.Rollback();
            throw;
        }
    } catch (const std::exception& e) {
        // Done after the inner rollback, so that putting the note back to processing is not undone
        // together with the failed cancellation.
        setarSituacaoNFeProcessamento(id_nota_fiscal);
        throw rtl::Exception(TraduzMensagemErro(e.what()));
    }
    nota->Close();
    exibirLog("Supplier Pay - Cancelamento Ok", clGreen);
}
