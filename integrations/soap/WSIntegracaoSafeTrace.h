#pragma once
// The traceability records of a shipping manifest (the manifest, its orders, each order's boxes with their
// deboning lot, and the slaughter entries behind them), their XML, and the registration of the service's
// SOAP contract LeitorCarnesWS.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace soap {
struct TIntfMetaData;
}

namespace safetrace {

struct loteDesossa {
    std::string inter;
};

struct caixa {
    int32_t codigoArquivo = 2;
    std::string numeroPedido;
    int64_t codigoProduto = 0;
    std::string nomeProduto, pesoLiquidoProduto, idCaixa, dataDesossa;
    std::unique_ptr<safetrace::loteDesossa> loteDesossa = std::make_unique<safetrace::loteDesossa>();
    std::string sifFrigorifico, numeroNota, palete;
    int64_t cnpjDestino = 0;
};

struct entrada {
    int32_t codigoArquivo = 1;
    std::string numeroPedido, dataAbate, loteAbate, sequencialAbateLote, sexo, idBanda;
    int32_t qtdeDentes = 0;
    std::string acabamento, pesoCarcacaQuente, dataDesossa, loteDesossa, nomeQuarto, sifFrigorifico,
        razaosocialFrigorifico;
    int64_t cnpjFrigorifico = 0;
    std::string ufFrigorifico, municipioFrigorifico, nomePropriedade, razaoSocialPropriedade;
    int64_t cnpjPropriedade = 0;
    std::string ufPropriedade, nirfPropriedade, municipioPropriedade, latitudePropriedade,
        longitudePropriedade, CAR, codPropriedade, nfPropriedade, GTA, sifDesossa;
};

struct pedido {
    std::string tipoProteina, numeroPedido, emailRetorno, sifFrigorifico, siglaWebService = "SAFETRACE";
    std::vector<std::unique_ptr<entrada>> entradas;
    std::vector<std::unique_ptr<caixa>> caixas;
};

struct romaneio {
    std::vector<std::unique_ptr<pedido>> pedidos;
};

// The record's XML: the declaration, then the order element (for an order) or the orders element (for a
// manifest), without the envelope the writer starts from.
std::string GerarXML(const romaneio& r);
std::string GerarXML(const pedido& p);

// The contract LeitorCarnesWS: one operation xml(xml, codigoEmpresa, senha); registered, never called.
const soap::TIntfMetaData& LeitorCarnesWSInfo();
void RegisterWSIntegracaoSafeTrace();
void FinalizeWSIntegracaoSafeTrace();

} // namespace safetrace
