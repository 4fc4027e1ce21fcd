#pragma once
// Card sales through the checkout's payment link, around an NF-e send and resolve of both managers: the
// pre-authorisation of each authorised note's order checked, and its transaction captured.
#include <functional>
#include <string>

#include "edoc/faturamento/ContextoFaturamentoEdoc.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Variant.h"

class ICieloCheckout;

// Card sales of the selected notes (key 1) at the checkout: before a load list's send each authorised note's
// pre-authorisation is checked, after a send or resolve its transaction is captured. A note that fails goes
// back to "P" with one red line; nothing reaches the caller.
class CartaoEdoc : private ServicoFaturamentoEdoc {
public:
    explicit CartaoEdoc(IContextoFaturamentoEdoc& contexto) : ServicoFaturamentoEdoc(contexto) {}

    void consultarPagamentosCartao();
    void capturarTransacoesCartao();

private:
    void recusarVendaCartao(const rtl::Variant& id_nota_fiscal, const std::string& texto);
    // Each card sale of the selected notes: its line (`texto` and the document), the checkout made on first
    // use, then `passo`; a sale whose step fails is refused with the translated text and the next follows.
    void paraCadaVendaCartao(const char* texto,
                             const std::function<void(ICieloCheckout&, db::TDataSet&)>& passo);
};

// A card pre-authorisation as the order's newest history row of operation "F" gives it.
struct PreAutorizacaoCartao {
    rtl::TDateTime vigencia = 0; // an order without such a row reads 0, so it is past
    int status = 0;
    std::string descricaoStatus;
    double valor = 0;
};

// The red line of a note whose pre-authorisation does not cover it, empty when it does. The checks run
// expired, then status (2 "Pago" and 7 "Autorizado" pass), then value, and only the first failure is said.
std::string verificarPreAutorizacaoCartao(const PreAutorizacaoCartao& autorizacao, rtl::TDateTime agora,
                                          double valorNota, const std::string& pedido);

namespace TextosCartao {
inline constexpr const char* kAtualizando = "Integração Vendas Cartão - Atualizando valor da transação ...";
inline constexpr const char* kTransacaoOk = "Integração Vendas Cartão - Transação OK";
inline constexpr const char* kConsultando = "Integração Vendas Cartão - Consultando Pagamento ...";
inline constexpr const char* kPreAutorizacao = "A Pré Autorização do Cartão de Crédito do Pedido ";
inline constexpr const char* kExpirou = " expirou!";
inline constexpr const char* kComStatus = " está com status (";
inline constexpr const char* kValorNota = "O Valor da Nota Fiscal (";
inline constexpr const char* kUltrapassa = ") ultrapassa o valor Pré Autorizado no Cartão de Crédito (";
} // namespace TextosCartao
