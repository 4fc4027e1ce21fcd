#pragma once
// A host database with receivables, the slip service's settings pointing at its stand-in, and the titles
// dataset the managers would hand over.
#include <memory>
#include <string>

#include "platform/db/DBTables.h"
#include "tests/frame/FrameDbFixture.h"
#include "tests/support/PlugBoletoStandIn.h"

class PlugBoletoFixture : public FrameDbFixture {
protected:
    static constexpr const char* kCnpjSh = "11222333000181";
    static constexpr const char* kTokenSh = "0123456789abcdef0123456789abcdef";

    void SetUp() override;
    void TearDown() override;

    // A receivable with its bank number; cliente 0 has no document, 9 is a payer whose print fails.
    void Titulo(int sequencial, int cliente = 1, const char* id = nullptr);
    // The titles, in order, with every column the client reads; `colunas` adds or replaces columns.
    std::unique_ptr<db::TQuery> Titulos(const std::string& colunas = "", const std::string& banco = "237");
    std::string Integracao(int sequencial);
    int Logs(const std::string& resultado = "");

    std::unique_ptr<standin::PlugBoletoStandIn> servico;
};
