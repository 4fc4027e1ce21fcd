// Every form of accounts payable, as it opens, against its expected dump (scripts/rebaseline rewrites them).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/vcl/FormDump.h"
#include "tests/payables/PayablesFixture.h"

namespace {

class PayablesFormDumps : public PayablesFixture {};

TEST_F(PayablesFormDumps, EveryFormOpensAsItsExpectedDump) {
    const std::pair<const char*, vcl::TCustomForm*> cases[] = {
        {"F_Titulo_Pagar", registro}, {"F_GerarParcelasContasPagar", F_GerarParcelasContasPagar}};
    for (const auto& [name, form] : cases) {
        const vcl::TDumpMatch m =
            vcl::MatchDump(vcl::DumpForm(*form),
                           std::string(NOTAS_SOURCE_DIR) + "/tests/payables/expected/" + name + ".txt");
        EXPECT_TRUE(m.Ok) << name << ": " << m.Message;
    }
}

} // namespace
