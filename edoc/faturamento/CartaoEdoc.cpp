// The card checks of both managers. The checkout client is reached through the integrations' contract;
// each note stands alone: a failure puts it back in processing with one red line and the next follows.
#include "edoc/faturamento/CartaoEdoc.h"

#include <cmath>
#include <memory>

#include "edoc/U_NFeRotinas.h"
#include "edoc/faturamento/FaturamentoEdocSQL.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "integrations/registry/ServicosIntegracao.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
namespace TCA = TextosCartao;

std::string verificarPreAutorizacaoCartao(const PreAutorizacaoCartao& autorizacao, rtl::TDateTime agora,
                                          double valorNota, const std::string& pedido) {
    // Strictly later: at the exact moment of `vigencia` the authorisation still holds.
    if (agora > autorizacao.vigencia)
        return TCA::kPreAutorizacao + pedido + TCA::kExpirou;
    if (autorizacao.status != 2 && autorizacao.status != 7)
        return TCA::kPreAutorizacao + pedido + TCA::kComStatus + autorizacao.descricaoStatus + ")";
    // Compared in cents, so that an equal amount read back from the database is never above itself.
    if (std::llround(valorNota * 100) > std::llround(autorizacao.valor * 100))
        return TCA::kValorNota + rtl::FormatFloat("#,##0.00", valorNota) + TCA::kUltrapassa +
               rtl::FormatFloat("#,##0.00", autorizacao.valor) + ")";
    return "";
}

namespace {

// Handed back already open. It reads the notes under key 1, so the selection has to be stored
// there before either public method runs.
std::unique_ptr<db::TQuery> vendasCartao() {
    auto q = NewQuery({FaturamentoEdocSQL::Q_VendasCartao});
    q->Open();
    return q;
}

PreAutorizacaoCartao preAutorizacao(const rtl::Variant& pedido) {
    auto q = NewQuery({FaturamentoEdocSQL::Q_HistoricoTransacaoCartao});
    q->ParamByName("sequencial_pedido").SetValue(pedido);
    q->Open();
    PreAutorizacaoCartao a;
    // Only the first row is read, which the statement's order makes the newest. An order with no
    // row keeps the struct's zeros and is refused as expired.
    if (q->IsEmpty())
        return a;
    const db::TField* vigencia = q->FieldByName("VIGENCIA_AUTORIZACAO");
    // A null expiry also becomes 0, so it counts as past and not as unlimited.
    a.vigencia = vigencia->IsNull() ? 0 : vigencia->AsDateTime();
    a.status = static_cast<int>(q->FieldByName("STATUS")->Value().AsInteger(0));
    a.descricaoStatus = q->FieldByName("DESCRICAO_STATUS")->AsString();
    a.valor = q->FieldByName("VALOR")->Value().AsFloat(0);
    return a;
}

} // namespace

void CartaoEdoc::recusarVendaCartao(const rtl::Variant& id_nota_fiscal, const std::string& texto) {
    // Guarded on its own, so that a failure to change the note's situation is logged and the
    // reason for the refusal still follows it.
    try {
        setarSituacaoNFeProcessamento(id_nota_fiscal.AsFloat(0));
    } catch (const std::exception& e) {
        exibirLog(e.what(), clRed);
    }
    exibirLog(texto, clRed);
}

void CartaoEdoc::paraCadaVendaCartao(const char* texto,
                                     const std::function<void(ICieloCheckout&, db::TDataSet&)>& passo) {
    auto vendas = vendasCartao();
    if (vendas->IsEmpty())
        return;
    // Made inside the loop's try: if creation fails, that sale is refused and the pointer stays
    // empty, so the next sale tries again. Once made, the same client serves the remaining sales.
    std::unique_ptr<ICieloCheckout> checkout;
    for (vendas->First(); !vendas->Eof(); vendas->Next()) {
        // Read before the try because the catch below needs it to refuse the note.
        const rtl::Variant id = vendas->FieldByName("ID_NOTA_FISCAL")->Value();
        try {
            exibirLog(texto + vendas->FieldByName("DOCUMENTO")->AsString(), clBlack);
            if (!checkout)
                checkout = CriaCieloCheckout();
            passo(*checkout, *vendas);
        } catch (const rtl::EAbort&) {
            // An abort ends the whole run: this sale is not refused and the ones after it are not
            // reached.
            throw;
        } catch (const std::exception& e) {
            recusarVendaCartao(id, TraduzMensagemErro(e.what()));
        }
    }
}

void CartaoEdoc::capturarTransacoesCartao() {
    paraCadaVendaCartao(TCA::kAtualizando, [this](ICieloCheckout& checkout, db::TDataSet& venda) {
        std::string json;
        const std::string resultado =
            checkout.CapturarTransacao(venda.FieldByName("SEQUENCIAL_PEDIDO")->AsString(), json);
        // Thrown to reach the catch in paraCadaVendaCartao, which translates the text and refuses
        // the note.
        if (resultado != "OK")
            throw rtl::Exception(resultado);
        exibirLog(TCA::kTransacaoOk, clGreen);
    });
}

void CartaoEdoc::consultarPagamentosCartao() {
    paraCadaVendaCartao(TCA::kConsultando, [this](ICieloCheckout& checkout, db::TDataSet& venda) {
        const std::string pedido = venda.FieldByName("SEQUENCIAL_PEDIDO")->AsString();
        std::string json;
        const std::string resultado = checkout.ConsultarPagamentoCheckoutOrderNumber(pedido, json);
        if (resultado != "OK")
            throw rtl::Exception(resultado);
        const std::string falha = verificarPreAutorizacaoCartao(
            preAutorizacao(venda.FieldByName("SEQUENCIAL_PEDIDO")->Value()), DataHoraServidor(),
            venda.FieldByName("VALOR_TOTAL")->Value().AsFloat(0), pedido);
        // Refused directly instead of thrown, so the text is logged as built, without translation.
        // A sale that passes gets no further line.
        if (!falha.empty())
            recusarVendaCartao(venda.FieldByName("ID_NOTA_FISCAL")->Value(), falha);
    });
}
