// Every form of accounts payable, as it opens, against its expected dump (scripts/rebaseline rewrites them).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_DataPagamento.h"
#include "payables/title/U_GerarParcelasContasPagar.h"
#include "payables/title/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/title/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "payables/title/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/title/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/title/U_Titulo_Pagar_Ocorrencia.h"
#include "payables/title/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "platform/vcl/FormDump.h"
#include "tests/payables/PayablesFixture.h"
#include "tests/support/LayoutCheck.h"

namespace {

class PayablesFormDumps : public PayablesFixture {};

TEST_F(PayablesFormDumps, EveryFormOpensAsItsExpectedDump) {
    auto notaAnexos = vcl::MakeForm<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(vcl::Application);
    auto vencimentos = vcl::MakeForm<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(vcl::Application);
    auto observacao = vcl::MakeForm<TF_Titulo_Pagar_Ocorrencia>(vcl::Application);
    const std::pair<const char*, vcl::TCustomForm*> cases[] = {
        {"F_Titulo_Pagar", registro},
        {"F_GerarParcelasContasPagar", F_GerarParcelasContasPagar},
        {"F_Titulo_Pagar_Detalhe_Custo", F_Titulo_Pagar_Detalhe_Custo},
        {"F_Titulo_Pagar_Detalhe_Ocorrencia", F_Titulo_Pagar_Detalhe_Ocorrencia},
        {"F_Titulo_Pagar_Detalhe_Anexos", F_Titulo_Pagar_Detalhe_Anexos},
        {"F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada", notaAnexos.get()},
        {"F_Titulo_Pagar_Vencimentos_Notas_Entrada", vencimentos.get()},
        {"F_Titulo_Pagar_Ocorrencia", observacao.get()},
        {"F_Titulo_Pagar_DataPagamento", F_Titulo_Pagar_DataPagamento}};
    for (const auto& [name, form] : cases) {
        const vcl::TDumpMatch m =
            vcl::MatchDump(vcl::DumpForm(*form),
                           std::string(NOTAS_SOURCE_DIR) + "/tests/payables/expected/" + name + ".txt");
        EXPECT_TRUE(m.Ok) << name << ": " << m.Message;
        EXPECT_TRUE(layout::LaidOut(*form));
    }
}

} // namespace
