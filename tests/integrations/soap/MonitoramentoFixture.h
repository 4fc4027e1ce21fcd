#pragma once
// A host database with a shipping manifest of layout "R" (company 1, manifest 900): two customers, three
// invoiced notes to one delivery place and one without, a representative, items with lots; and the
// trip-monitoring stand-in the company's settings point at.
#include <memory>
#include <string>

#include "tests/frame/FrameDbFixture.h"
#include "tests/support/MonitoramentoStandIn.h"

class MonitoramentoFixture : public FrameDbFixture {
protected:
    static constexpr double kRomaneio = 900;
    static constexpr const char* kUsuario = "usuario.ws";
    static constexpr const char* kSenha = "s3nh@-do-servico";

    void SetUp() override;
    void TearDown() override;

    void Exec(const std::string& sql);
    std::string Texto(const std::string& sql);
    // An invoiced note of an order with its items (quantidade 1 each).
    void Nota(int sequencial, int pedido, double valor, int itens = 1);

    std::unique_ptr<standin::MonitoramentoStandIn> servico;
};
