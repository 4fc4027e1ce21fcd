#pragma once
// What the document managers use of the outside-service integrations, as a contract: the card checkout
// client and the reclassification webhook register themselves here at start-up, and until then each
// operation raises kIntegracaoIndisponivel.
#include <functional>
#include <memory>
#include <string>

inline constexpr const char* kIntegracaoIndisponivel =
    "A integração com serviços externos não está disponível nesta versão.";

// The card checkout client, one per call. Each operation answers "OK" or the error text and hands the
// service's reply back in AJsonRetorno.
class ICieloCheckout {
public:
    virtual ~ICieloCheckout() = default;
    virtual std::string CapturarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno) = 0;
    virtual std::string ConsultarPagamentoCheckoutOrderNumber(const std::string& AIdPedido,
                                                              std::string& AJsonRetorno) = 0;
};

// The reclassification webhook: "OK" when accepted or when there was nothing to send, else the error text.
class IReclassificacao {
public:
    virtual ~IReclassificacao() = default;
    virtual std::string Post_Reclassificacao(const std::string& AId_Reclassificacao,
                                             const std::string& AOperacao,
                                             const std::string& ATipoReclassificacao,
                                             const std::string& AJsonRetorno) = 0;
};

using TCriaCieloCheckout = std::function<std::unique_ptr<ICieloCheckout>()>;
using TCriaReclassificacao = std::function<std::unique_ptr<IReclassificacao>()>;

// Called by the units at start-up; an empty function takes the registration back.
void RegistrarCieloCheckout(TCriaCieloCheckout Cria);
void RegistrarReclassificacao(TCriaReclassificacao Cria);

std::unique_ptr<ICieloCheckout> CriaCieloCheckout();
std::unique_ptr<IReclassificacao> CriaReclassificacao();
