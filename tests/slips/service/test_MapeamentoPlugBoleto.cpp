// The service's JSON of a titles dataset: values by kind, defaults for absent columns, the slip messages.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "slips/service/U_MapeamentoPlugBoleto.h"
#include "tests/slips/service/PlugBoletoFixture.h"

using JsonOrdenado = nlohmann::ordered_json;

namespace {

class MapeamentoPlugBoletoTest : public PlugBoletoFixture {
protected:
    std::unique_ptr<db::TQuery> Observacao(const std::string& texto) {
        auto q = std::make_unique<db::TQuery>(nullptr);
        q->SetDatabaseName("Data_Base");
        q->SQL().SetText("SELECT :obs OBSERVACAO_BOLETO FROM DUAL");
        q->ParamByName("obs").SetAsString(texto);
        return q;
    }
    JsonOrdenado Inclusao(db::TDataSet& titulos, db::TDataSet* observacao = nullptr) {
        return JsonOrdenado::parse(
            MontarJsonBoletosPlugBoleto(&titulos, MapeamentoInclusaoBoleto(), observacao));
    }
};

TEST_F(MapeamentoPlugBoletoTest, ValuesByKindAndDefaults) {
    Db().Execute("INSERT INTO DURNA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, VALOR, NOSSO_NUMERO) "
                 "VALUES (1, 1234.5, '77')");
    auto t = Titulos("1 hibrido, 'Água' TituloDocEspecie");
    const JsonOrdenado j = Inclusao(*t);
    ASSERT_EQ(j.size(), 1u);
    const JsonOrdenado& b = j[0];
    ASSERT_EQ(b.size(), 59u) << b.dump(); // no messages without an observation
    EXPECT_EQ(b["TituloValor"], "1.234,50");
    EXPECT_EQ(b["SacadoNome"], "AGUA CLARA LTDA");
    EXPECT_EQ(b["TituloDocEspecie"], "Agua"); // only the capital A with acute goes
    EXPECT_EQ(b["SacadoEnderecoCep"], "");    // a column the dataset lacks
    EXPECT_EQ(b["TituloCodDesconto"], "");    // a field that reads no column
    EXPECT_EQ(b["hibrido"], true);
    EXPECT_EQ(b["TituloNossoNumero"], "77");
    EXPECT_EQ(b["CedenteContaCodigoBanco"], "237");
    EXPECT_EQ(b.begin().key(), "TituloLocalPagamento"); // the list's order
    EXPECT_TRUE(b.contains("titulocodprotesto"));

    const JsonOrdenado p =
        JsonOrdenado::parse(MontarJsonImpressaoPlugBoleto(*t, MapeamentoImpressaoBoleto(), {"abc12"}));
    EXPECT_EQ(p, JsonOrdenado::parse(R"({"TipoImpressao":0,"Boletos":["abc12"]})"));
    EXPECT_EQ(JsonOrdenado::parse(
                  MontarJsonImpressaoPlugBoleto(*t, MapeamentoImpressaoBoleto(), {"123"}))["Boletos"][0],
              123);
}

TEST_F(MapeamentoPlugBoletoTest, PrintRequestWithoutItsColumnCarriesZero) {
    Titulo(1);
    auto t = std::make_unique<db::TQuery>(nullptr);
    t->SetDatabaseName("Data_Base");
    t->SQL().SetText("SELECT SEQUENCIAL_TITULO_RECEBER FROM DURNA_FIN.TITULO_RECEBER");
    t->Open();
    EXPECT_EQ(JsonOrdenado::parse(MontarJsonImpressaoPlugBoleto(*t, MapeamentoImpressaoBoleto(), {"x\"1"})),
              JsonOrdenado::parse(R"({"TipoImpressao":0,"Boletos":["x\"1"]})"));
}

TEST_F(MapeamentoPlugBoletoTest, MessagesAreTheObservationsSentences) {
    Titulo(1);
    auto t = Titulos();
    struct Caso {
        std::string observacao;
        std::vector<std::string> mensagens;
    } casos[] = {
        {"Não receber após o vencimento.\r\nCobrar juros é devido. resto sem ponto",
         {"Nao receber apos o vencimento.", "Cobrar juros e devido."}},
        {"a. b. c. d. e. f. g. h. i. j.", {"a.", "b.", "c.", "d.", "e.", "f.", "g.", "h."}},
        {std::string(80, 'x') + ".", {std::string(70, 'x')}},
        {"   ", {}},
        {"Protesto <dias protesto>. Cliente <codigo cliente>.", {"Protesto .", "Cliente 1."}},
    };
    for (const auto& c : casos) {
        auto obs = Observacao(c.observacao);
        const JsonOrdenado b = Inclusao(*t, obs.get())[0];
        std::vector<std::string> achadas;
        for (int i = 1; i <= 8; ++i)
            if (b.contains("TituloMensagem0" + std::to_string(i)))
                achadas.push_back(b["TituloMensagem0" + std::to_string(i)]);
        EXPECT_EQ(achadas, c.mensagens) << c.observacao;
    }
}

} // namespace
