#pragma once
// TCieloCheckout: card payment links of sales orders at the card checkout service: a link is created,
// updated, read or deleted, the payments of a link or of a checkout order number are read, and the card
// transaction is captured or voided. Each operation reads the order, checks that its charge species uses
// the checkout, calls the service with a bearer token it keeps valid, and has the reply recorded on the
// order and its card history. No operation raises: the answer is "OK" or the error text, and the reply
// comes back in AJsonRetorno.
#include <string>

#include "integrations/registry/ServicosIntegracao.h"

class TCieloCheckout : public ICieloCheckout {
public:
    std::string CriarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
    std::string AtualizarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
    std::string ConsultarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
    std::string ExcluirLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
    std::string ConsultarPagamentoIDLink(const std::string& AIdPedido, std::string& AJsonRetorno);
    std::string ConsultarPagamentoCheckoutOrderNumber(const std::string& AIdPedido,
                                                      std::string& AJsonRetorno);
    std::string CapturarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno) override;
    std::string CancelarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno);

    // The application that uses the client; "VortelCRM" describes a new link by its products only.
    std::string AplicacaoChamadora;

    struct TOperacao;

private:
    std::string executa(const TOperacao& op, const std::string& AIdPedido, std::string& AJsonRetorno);
};

// An amount as the service takes it: whole cents (1234.50 gives "123450"), or with `casas` 3 thousandths.
std::string TextoCentavos(double Valor, int casas = 2);

// Registers the client for the document managers, and takes it back.
void RegisterCheckoutClasses();
void ReleaseCheckoutClasses();

namespace TextosCieloCheckout {
inline constexpr const char* kPedidoNaoEncontrado = "Pedido não foi encontrado, Verifique.";
inline constexpr const char* kEspecieNaoConfigurada =
    "Espécie de Cobrança não configurada para Checkout Cielo, Verifique.";
inline constexpr const char* kSemIdLink = "ID Link Checkout Cielo não localizado, Verifique.";
inline constexpr const char* kSemOrderNumber = "Order Number Link não gerado para o pedido, Verifique.";
inline constexpr const char* kJaCancelado = "A Transação já está cancelado no sistema Cielo, Verifique.";
inline constexpr const char* kValorMaior = "O Valor Total da Nota Fiscal é maior que o Valor enviado para "
                                           "Pagamento Cartão de Crédito, Verifique.";
inline constexpr const char* kFalhaNovoToken = "Falha ao gerar novo token.";
inline constexpr const char* kFalhaToken = "Falha ao gerar o Token de Autenticação.";
inline constexpr const char* kRecursoNaoConfigurado = "Recurso de integração não configurado: ";
inline constexpr const char* kRecursoToken = "Token";
inline constexpr const char* kAplicacaoSomenteProduto = "VortelCRM";
} // namespace TextosCieloCheckout
