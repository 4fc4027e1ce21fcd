// A batch of receivables included at the slip-service stand-in: what is sent, stored and logged.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/rtl/DateUtils.h"
#include "platform/vcl/ComCtrls.h"
#include "slips/service/U_PlugBoleto.h"
#include "slips/service/U_ServicosPlugBoleto.h"
#include "tests/slips/service/PlugBoletoFixture.h"

using Json = nlohmann::json;

namespace {

class PlugBoletoTest : public PlugBoletoFixture {
protected:
    std::vector<standin::Request> Inclusoes() {
        std::vector<standin::Request> r;
        for (const auto& q : servico->Requests())
            if (q.method == "POST" && q.path == "/api/v1/boletos/lote")
                r.push_back(q);
        return r;
    }
    std::string Certificado(double dias) {
        return "10 certificado_boleto_dias_aviso, TO_DATE('" +
               rtl::FormatDateTime("dd/mm/yyyy", rtl::Date() + dias) +
               "', 'DD/MM/YYYY') certificado_boleto_vencimento, '11444777000161' CNPJ";
    }
};

TEST_F(PlugBoletoTest, IncludesTheTitlesTheServiceDoesNotKnow) {
    Titulo(1);
    Titulo(2, 1, "pbvelho");
    Titulo(3, 1, "pbperdido"); // stored here, forgotten by the service
    servico->Know("pbvelho");
    auto t = Titulos();
    vcl::TRichEdit log(nullptr);
    EnviarLoteBoletosPlugBoleto(*t, nullptr, &log);

    const auto inclusoes = Inclusoes();
    ASSERT_EQ(inclusoes.size(), 2u);
    EXPECT_EQ(Json::parse(inclusoes[0].body)[0]["TituloNossoNumero"], "90001");
    EXPECT_EQ(Json::parse(inclusoes[1].body)[0]["TituloNossoNumero"], "90003");
    EXPECT_EQ(inclusoes[0].Header("cnpj-sh"), kCnpjSh);
    EXPECT_EQ(inclusoes[0].Header("token-sh"), kTokenSh);
    EXPECT_EQ(inclusoes[0].Header("cnpj-cedente"), "11444777000161");
    EXPECT_EQ(inclusoes[0].Header("Authorization"), "");
    EXPECT_EQ(inclusoes[0].Header("Host").rfind("127.0.0.1", 0), 0u); // homologation without conta_homologada
    EXPECT_NE(Integracao(1), "");
    EXPECT_EQ(Integracao(2), "pbvelho");
    EXPECT_NE(Integracao(3), "pbperdido");
    EXPECT_NE(Integracao(3), "");
    EXPECT_EQ(Value("SELECT TIPO_REMESSA FROM DURNA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 1")
                  .AsString(),
              "PG");
    EXPECT_EQ(Logs(), 2);
    EXPECT_EQ(Logs("Sucesso"), 2);
    EXPECT_EQ(log.Lines->Count(), 2);
    EXPECT_EQ(log.Lines->Get(0), "Boleto com título nosso número 90001 foi incluído.");
}

// The receivables' query reads its dates through a subquery ("Q.*"), the due date and the fine's date
// computed there: they go out as dates, as the issue date does.
TEST_F(PlugBoletoTest, DatesComputedInASubqueryGoOutAsDates) {
    Titulo(1);
    Db().Execute("UPDATE DURNA_FIN.TITULO_RECEBER SET DATA_EMISSAO = DATE '2026-03-16', "
                 "DATA_VENCIMENTO = DATE '2026-04-15', MULTA = 2");
    auto t = Titulos("10 certificado_boleto_dias_aviso, NULL certificado_boleto_vencimento,"
                     " '11444777000161' CNPJ, T.DATA_EMISSAO, CASE WHEN T.VALOR < 0 THEN SYSDATE"
                     " ELSE T.DATA_VENCIMENTO END DATA_VENCIMENTO, CASE WHEN NVL(T.MULTA, 0) <> 0"
                     " THEN T.DATA_VENCIMENTO END TituloDataMulta");
    const std::string interna = t->SQL().Text();
    t->Close();
    t->SQL().SetText("SELECT Q.* FROM (" + interna + ") Q");
    t->Open();
    vcl::TRichEdit log(nullptr);
    EnviarLoteBoletosPlugBoleto(*t, nullptr, &log);

    const auto inclusoes = Inclusoes();
    ASSERT_EQ(inclusoes.size(), 1u);
    const Json titulo = Json::parse(inclusoes[0].body)[0];
    EXPECT_EQ(titulo["TituloDataEmissao"], "16/03/2026");
    EXPECT_EQ(titulo["TituloDataVencimento"], "15/04/2026");
    EXPECT_EQ(titulo["TituloDataMulta"], "15/04/2026");
}

TEST_F(PlugBoletoTest, FailuresComeInRedBeforeTheSuccesses) {
    Titulo(1);
    Titulo(2, 0); // no payer document
    auto t = Titulos();
    vcl::TRichEdit log(nullptr);
    EnviarLoteBoletosPlugBoleto(*t, nullptr, &log);
    ASSERT_EQ(log.Lines->Count(), 2);
    EXPECT_EQ(log.Lines->Get(0).rfind("Ocorreu um erro:", 0), 0u);
    EXPECT_NE(log.Lines->Get(0).find("SacadoCPFCNPJ"), std::string::npos);
    EXPECT_EQ(log.Lines->Get(0).find('{'), std::string::npos);
    EXPECT_EQ(log.Lines->Get(1), "Boleto com título nosso número 90001 foi incluído.");
    EXPECT_EQ(Logs("Erro"), 1);
    EXPECT_EQ(Integracao(2), "");
}

TEST_F(PlugBoletoTest, AFailureCarryingAnIdStoresIt) {
    Titulo(1);
    servico->Script(
        "POST", "/api/v1/boletos/lote",
        {.body = R"({"_dados":{"_sucesso":[],"_falha":[{"_erro":{"erros":{"TituloValor":"inv\u00e1lido"}},)"
                 R"("_dados":{"idintegracao":"pbfalho"}}]}})"});
    auto t = Titulos();
    EnviarLoteBoletosPlugBoleto(*t, nullptr, nullptr); // nothing reaches the failures: no exception
    EXPECT_EQ(Integracao(1), "pbfalho");
    EXPECT_EQ(Value("SELECT MENSAGEM FROM DURNA_FIN.HISTORICO_PLUGBOLETO").AsString(),
              "\"TituloValor\":\"inválido\"");
    EXPECT_EQ(Logs("Erro"), 1);
}

TEST_F(PlugBoletoTest, RejectedAccountsWarnPerTitleWithoutALog) {
    Titulo(1);
    Titulo(2);
    auto t = Titulos("", "23X");
    ui->ExpectMessage("Boleto 90001 não Gerado, Número do Banco").ExpectMessage("Boleto 90002 não Gerado");
    EnviarLoteBoletosPlugBoleto(*t, nullptr, nullptr);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Logs("Erro"), 2);

    auto semConta = Titulos("", "");
    vcl::TRichEdit log(nullptr);
    EnviarLoteBoletosPlugBoleto(*semConta, nullptr, &log);
    EXPECT_EQ(log.Lines->Get(0), "Boleto com o título nosso número 90001 não foi incluído. ");
    EXPECT_EQ(log.Lines->Get(1).rfind("Verifique os campos Cedente Conta Número", 0), 0u);
}

TEST_F(PlugBoletoTest, WithoutALogTheFailuresRaiseTogether) {
    Titulo(1, 0);
    Titulo(2, 0);
    auto t = Titulos();
    try {
        EnviarLoteBoletosPlugBoleto(*t, nullptr, nullptr);
        FAIL() << "no exception";
    } catch (const rtl::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("\r\nOcorreu um erro:"), std::string::npos) << e.what();
    }
}

TEST_F(PlugBoletoTest, TheCertificateIsCheckedFirst) {
    Titulo(1);
    auto vence = Titulos(Certificado(0));
    EXPECT_THROW(
        {
            try {
                EnviarLoteBoletosPlugBoleto(*vence, nullptr, nullptr);
            } catch (const rtl::Exception& e) {
                EXPECT_EQ(std::string(e.what()).rfind("O Certificado está Vencido desde ", 0), 0u);
                throw;
            }
        },
        rtl::Exception);
    EXPECT_TRUE(servico->Requests().empty());

    auto semColuna = Titulos("NULL certificado_boleto_vencimento");
    EXPECT_THROW(EnviarLoteBoletosPlugBoleto(*semColuna, nullptr, nullptr), rtl::Exception);

    auto cinco = Titulos(Certificado(5));
    ui->ExpectMessage("Faltam 5 dias para o vencimento do Certificado!");
    EnviarLoteBoletosPlugBoleto(*cinco, nullptr, nullptr);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Inclusoes().size(), 1u);
}

TEST_F(PlugBoletoTest, EnvironmentAndBeneficiaryComeFromTheDataset) {
    Titulo(1);
    auto t =
        Titulos("10 certificado_boleto_dias_aviso, NULL certificado_boleto_vencimento, '1' conta_homologada");
    EnviarLoteBoletosPlugBoleto(*t, nullptr, nullptr);
    const auto inclusoes = Inclusoes();
    ASSERT_EQ(inclusoes.size(), 1u);
    EXPECT_EQ(inclusoes[0].Header("Host").rfind("localhost", 0), 0u);
    EXPECT_EQ(inclusoes[0].Header("cnpj-cedente"), "99888777000166");
}

} // namespace

namespace {

// The service's addresses go over https, or plain http to this machine only; the host reached is the host
// checked, so an address hiding another host behind a user-info part is refused with the key named.
TEST_F(PlugBoletoTest, AnAddressIsCheckedByTheHostItReaches) {
    const std::string porta = std::to_string(servico->Port());
    const struct {
        std::string endereco;
        bool aceito;
    } casos[] = {
        {"https://boletos.example", true},
        {"https://boletos.example:8443/base", true},
        {"http://127.0.0.1:" + porta, true},
        {"http://localhost:" + porta + "/", true},
        {"http://[::1]:" + porta, true},
        {"HTTP://LOCALHOST:" + porta, true},
        {"http://boletos.example", false},
        {"http://127.0.0.1:1@127.0.0.1:" + porta, false},
        {"http://127.0.0.1@boletos.example", false},
        {"https://usuario:senha@boletos.example", false},
        {"http://127.0.0.1.boletos.example", false},
        {"ftp://127.0.0.1", false},
        {"127.0.0.1:" + porta, false},
        {"", false},
    };
    for (const auto& c : casos) {
        const std::string arquivo = HostDbFixture::WriteSettings(
            "enderecos.ini",
            "[PlugBoleto]\nServiceProduction=https://boletos.example\nServiceHomologation=" + c.endereco +
                "\nPrintProduction=https://boletos.example\nPrintHomologation=https://"
                "boletos.example\nSoftwareHouseCNPJ=1\nSoftwareHouseToken=2\nFallbackCNPJ=3\n");
        try {
            LeConfiguracaoPlugBoleto(arquivo);
            EXPECT_TRUE(c.aceito) << c.endereco;
        } catch (const rtl::Exception& E) {
            EXPECT_FALSE(c.aceito) << c.endereco;
            EXPECT_EQ(E.Message, "O endereço ServiceHomologation do PlugBoleto em " + arquivo +
                                     " deve ser https (http somente nesta máquina).");
        }
    }
    // The run that would have sent the token to the host after "@" sends nothing.
    DataModule_Library->ArquivoConfiguracao = HostDbFixture::WriteSettings(
        "notas.ini", "[PlugBoleto]\nServiceProduction=https://boletos.example\nServiceHomologation=http://"
                     "127.0.0.1:1@127.0.0.1:" +
                         porta +
                         "\nPrintProduction=https://boletos.example\nPrintHomologation=https://"
                         "boletos.example\nSoftwareHouseCNPJ=1\nSoftwareHouseToken=" +
                         kTokenSh + "\nFallbackCNPJ=3\n");
    Titulo(1);
    auto t = Titulos();
    EXPECT_THROW(EnviarLoteBoletosPlugBoleto(*t, nullptr, nullptr), rtl::Exception);
    EXPECT_TRUE(servico->Requests().empty());
}

} // namespace
