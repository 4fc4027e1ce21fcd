// The trip-monitoring window on the demo manifest against the Trafegus and PathFind stand-ins: the send,
// resolve and cancel chains, the stored ids and statuses, the log rows and the window as created.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>

#include "edoc/MonitoramentoEdoc.h"
#include "hostdb/DemoMonitoramento.h"
#include "integrations/monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/soap/ApisulLogProd.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/soap/SOAPHTTPClient.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/FormDump.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/frame/FrameDbFixture.h"
#include "tests/support/MonitoramentoStandIn.h"
#include "tests/support/MonitoringStandIn.h"

namespace {

class MonitoramentoViagens : public FrameDbFixture {
protected:
    Seed StartingDatabase() const override { return kDemo; }

    void Provedor(const std::string& provedor, const char* layout) {
        servico = std::make_unique<standin::MonitoringStandIn>(provedor, "demo", "demo-acesso", "123");
        DataModule_Library->ArquivoConfiguracao = HostDbFixture::WriteSettings(
            "notas.ini", "[Database]\nRolePassword=" + std::string(kRolePassword) +
                             "\n[MonitoramentoViagens]\nAplicativoTrafegus=123\n");
        Db().Execute("UPDATE DURNA_MAT.INTEGRACAO_API SET URL = :U || SUBSTR(URL, 22)",
                     {{"U", servico->Base()}});
        Db().Execute("UPDATE DURNA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = :L WHERE CODIGO_EMPRESA = 1",
                     {{"L", layout}});
        janela = std::make_unique<TF_IntegracaoMonitoramentoViagens>(nullptr);
        janela->vCodigoEmpresa = 1;
        janela->vSequencialRomaneio = hostdb::kDemoRomaneioMonitoramento;
        janela->FormShow(nullptr);
    }
    void TearDown() override {
        janela.reset();
        servico.reset();
        FrameDbFixture::TearDown();
    }
    std::string Status() {
        return Value("SELECT STATUS_MONITORAMENTO FROM DURNA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 9101")
            .AsString();
    }
    std::string Log() const { return janela->memoRetorno->Lines->Text(); }
    int Logs(const std::string& situacao) {
        return static_cast<int>(
            Value("SELECT COUNT(*) FROM DURNA_MAT.INTEGRACAO_LOG WHERE SITUACAO = :S", {{"S", situacao}})
                .AsInteger(0));
    }

    std::unique_ptr<standin::MonitoringStandIn> servico;
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> janela;
};

TEST_F(MonitoramentoViagens, TrafegusSendRegistersEveryoneInsertsAndPutsTheTripIntoEffect) {
    Provedor("trafegus", "T");
    EXPECT_EQ(janela->vIdApi, hostdb::kDemoApiTrafegus);
    EXPECT_EQ(janela->Caption(), "Integração Monioramento de Viagem - Trafegus");
    janela->btn_EnviaClick(nullptr);
    EXPECT_TRUE(janela->vViagemFaturada) << Log();
    EXPECT_EQ(Status(), "2");
    EXPECT_FALSE(
        Value("SELECT ID_VIAGEM_TRAFEGUS FROM DURNA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 9101").IsNull());
    EXPECT_FALSE(
        Value("SELECT ID_INTEGRACAO_TRAFEGUS FROM DURNA_FRO.EQUIPAMENTO WHERE NUMERO_PLACA = 'ABC1D23'")
            .IsNull());
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_RH.FUNCIONARIO WHERE ID_MOTORISTA_TRAFEGUS IS NOT NULL")
                  .AsInteger(0),
              2);
    std::vector<std::string> caminhos;
    for (const auto& r : servico->Requests())
        caminhos.push_back(r.method + " " + r.path);
    EXPECT_EQ(caminhos, (std::vector<std::string>{
                            "GET /trafegus/veiculo/ABC1D23", "POST /trafegus/veiculo",
                            "GET /trafegus/motorista/12345678909", "POST /trafegus/motorista",
                            "GET /trafegus/ajudante/98765432100", "POST /trafegus/ajudante",
                            "GET /trafegus/transportador/45997418000153", "POST /trafegus/transportador",
                            "POST /trafegus/viagem", "PUT /trafegus/viagem/5005/status"}));
    const auto pedidos = servico->Requests();
    EXPECT_EQ(pedidos[1].body, R"({"veiculo":[{"placa":"ABC1D23","tipo_veiculo":"2"}]})");
    EXPECT_NE(pedidos[8].body.find("\n  \"viagem\": [\n"), std::string::npos) << pedidos[8].body;
    EXPECT_NE(pedidos[8].body.find("\"viag_valor_carga\": \"1234.50\""), std::string::npos)
        << pedidos[8].body;
    EXPECT_NE(Log().find("Viagem Efetivada com sucesso!"), std::string::npos) << Log();
    EXPECT_EQ(Logs("Integração Pendente (Falha)"), 0);
    EXPECT_GE(Logs("Integração Concluida"), 6);

    // A second send is refused by the status; the cancellation moves it to 3.
    janela->btn_EnviaClick(nullptr);
    EXPECT_NE(Log().find("Atenção Viagem Enviada!"), std::string::npos);
    ui->ExpectMessage("Atenção! Confirma o cancelamento?!", vcl::mrYes);
    janela->btnCancelaClick(nullptr);
    EXPECT_EQ(Status(), "3");
    EXPECT_EQ(servico->Requests().back().body, R"( {"status_viagem":{"id_novo_status":2}})");
}

TEST_F(MonitoramentoViagens, PathFindLogsInConfirmsReleasesChecksAndReverts) {
    Provedor("pathfind", "P");
    janela->btn_EnviaClick(nullptr);
    EXPECT_EQ(Status(), "2") << Log();
    const auto pedidos = servico->Requests();
    ASSERT_EQ(pedidos.size(), 3u);
    EXPECT_EQ(pedidos[0].body, R"({"operationCode":"OP1","userCode":"demo","uuid":"demo-acesso"})");
    EXPECT_EQ(pedidos[1].body, R"([{"idRoute":"R-77","pois":["POI-1","POI-2"]}])");
    EXPECT_EQ(pedidos[2].path, "/pathfind/rota/R-77/liberar");
    // The login row keeps neither the password nor the token.
    for (const char* segredo : {"demo-acesso", servico->Token().c_str()})
        EXPECT_TRUE(
            Value("SELECT COUNT(*) FROM DURNA_MAT.INTEGRACAO_LOG WHERE JSON_ENVIO LIKE :S OR JSON_RETORNO "
                  "LIKE :S",
                  {{"S", std::string("%") + segredo + "%"}})
                .AsInteger(0) == 0)
            << segredo;
    // The resolve reuses the stored token and checks the release.
    janela->btnCorrigeClick(nullptr);
    EXPECT_EQ(Status(), "3") << Log();
    EXPECT_EQ(servico->Requests().size(), 4u);
    ui->ExpectMessage("Atenção! Confirma o cancelamento?!", vcl::mrYes);
    janela->btnCancelaClick(nullptr);
    EXPECT_EQ(Status(), "0") << Log();
}

TEST_F(MonitoramentoViagens, AStoredTokenIsReusedFor120MinutesAndAFailedLoginKeepsNone) {
    Provedor("pathfind", "P");
    const rtl::TDateTime agora = rtl::EncodeDateTime(2026, 5, 4, 10, 0, 0, 0);
    rtl::SetClock([&] { return agora; });
    janela->btn_EnviaClick(nullptr); // logs in at 10:00
    rtl::SetClock({});
    for (auto [minutos, logins] : {std::pair{119, 0}, std::pair{121, 1}}) {
        Db().Execute(
            "UPDATE DURNA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '0' WHERE SEQUENCIAL_ROMANEIO = 9101");
        const auto antes = servico->Requests().size();
        const rtl::TDateTime quando = rtl::IncMinute(agora, minutos);
        rtl::SetClock([&] { return quando; });
        Db().Execute("UPDATE DURNA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = '04/05/2026 10:00:00'"
                     " WHERE NOME_RECURSO = 'Authenticate'");
        janela->btn_EnviaClick(nullptr);
        rtl::SetClock({});
        int feitos = 0;
        for (size_t i = antes; i < servico->Requests().size(); ++i)
            feitos += servico->Requests()[i].path == "/pathfind/login";
        EXPECT_EQ(feitos, logins) << minutos;
    }
    servico->Script("POST", "/pathfind/login", standin::Reply{401, R"({"message":"bad"})"});
    Db().Execute("UPDATE DURNA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = '01/01/2000 00:00:00'");
    Db().Execute("UPDATE DURNA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '0' WHERE SEQUENCIAL_ROMANEIO = 9101");
    janela->btn_EnviaClick(nullptr);
    EXPECT_TRUE(Value("SELECT TOKEN FROM DURNA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 9201").IsNull());
    EXPECT_NE(Log().find("Erro ao executar "), std::string::npos);
}

// The trip document: transport kind by the invoices' states, the street cut so the number fits, and an
// answer without trip code stopping the chain before the trip is put into effect.
TEST_F(MonitoramentoViagens, TheTrafegusTripDocumentAndAnAnswerWithoutTripCode) {
    Provedor("trafegus", "T");
    const std::string rua(60, 'R');
    Db().Execute("UPDATE DURNA_FIN.CLIENTE SET ENDERECO = :R, NUMERO = '123' WHERE CODIGO_CLIENTE ="
                 " (SELECT MIN(CODIGO_CLIENTE) FROM DURNA_FIN.CLIENTE)",
                 {{"R", rua}});
    Db().Execute("UPDATE DURNA_MAT.NOTA_SAIDA SET UF_DEST = 'MG' WHERE SEQUENCIAL_PEDIDO IN"
                 " (SELECT SEQUENCIAL_PEDIDO FROM DURNA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 9101)");
    servico->Script("POST", "/trafegus/viagem", standin::Reply{200, R"({"error":["PGR inexistente"]})"});
    janela->btn_EnviaClick(nullptr);
    std::string documento;
    for (const auto& r : servico->Requests())
        if (r.path == "/trafegus/viagem")
            documento = r.body;
    EXPECT_NE(documento.find(R"("viag_ttra_codigo": "2")"), std::string::npos) << documento;
    EXPECT_NE(documento.find("\"logradouro\": \"" + std::string(46, 'R') + ",123\""), std::string::npos)
        << documento;
    EXPECT_NE(documento.find(R"("viag_previsao_inicio": ")"), std::string::npos);
    EXPECT_NE(Log().find(R"(["PGR inexistente"])"), std::string::npos) << Log();
    EXPECT_TRUE(janela->vErro);
    EXPECT_FALSE(janela->vViagemFaturada);
    EXPECT_EQ(Status(), "0");
    EXPECT_EQ(servico->Requests().back().path, "/trafegus/viagem"); // no trip put into effect
    EXPECT_EQ(Value("SELECT SITUACAO || '/' || MENSAGEM_RETORNO FROM DURNA_MAT.INTEGRACAO_LOG"
                    " WHERE IDENTIFICADOR = 'InserirViagem Romaneio: 9101 INCLUSÃO'")
                  .AsString(),
              "Integração Pendente (Falha)/Falha");
}

TEST_F(MonitoramentoViagens, TrafegusUpdatesStoreTheAnsweredCodeOnlyOn200) {
    Provedor("trafegus", "T");
    Db().Execute(
        "INSERT INTO DURNA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO,"
        " STORED_PROCEDURE) VALUES (9990, 9202, 'AtualizarMotorista', '/motorista/')");
    Db().Execute(
        "UPDATE DURNA_RH.FUNCIONARIO SET ID_MOTORISTA_TRAFEGUS = 'M 7' WHERE NOME = 'Joao Motorista'");
    janela->FormShow(nullptr);
    ASSERT_TRUE(janela->Autenticacao(hostdb::kDemoApiTrafegus, "Authenticate"));
    EXPECT_TRUE(janela->AtualizarMotorista(hostdb::kDemoApiTrafegus, "AtualizarMotorista"));
    const standin::Request r = servico->Requests().back();
    EXPECT_EQ(r.method + " " + r.path, "PUT /trafegus/motorista/M 7"); // sent percent-encoded
    EXPECT_EQ(r.body, R"({"cpf_motorista":"12345678909","nome":"Joao Motorista"})");
    auto codigo = [this] {
        return Value("SELECT ID_MOTORISTA_TRAFEGUS FROM DURNA_RH.FUNCIONARIO WHERE NOME = 'Joao Motorista'")
            .AsString();
    };
    EXPECT_EQ(codigo(), "U-M 7");
    EXPECT_EQ(Value("SELECT IDENTIFICADOR FROM DURNA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR LIKE '%ALTERA%'")
                  .AsString(),
              "9101 ALTERAÇÃO");
    servico->Script("PUT", "/trafegus/motorista/U-M 7", standin::Reply{404, "{}"});
    janela->FormShow(nullptr);
    EXPECT_TRUE(janela->AtualizarMotorista(hostdb::kDemoApiTrafegus, "AtualizarMotorista"));
    EXPECT_EQ(codigo(), "U-M 7");
}

TEST_F(MonitoramentoViagens, TheManagersHandOverSendsTheManifestUnseen) {
    Provedor("trafegus", "T");
    ASSERT_TRUE(EnvioMonitoramento());
    const TEnvioMonitoramentoResultado r =
        EnvioMonitoramento()(*janela, 1, hostdb::kDemoRomaneioMonitoramento);
    EXPECT_TRUE(r.viagemFaturada);
    EXPECT_NE(r.log.find("Viagem enviado com sucesso!"), std::string::npos) << r.log;
    EXPECT_FALSE(F_IntegracaoMonitoramentoViagens->Visible());
    EXPECT_EQ(Status(), "2");
}

// Which checks refuse which chain, per layout and status (the lines and the result).
TEST_F(MonitoramentoViagens, TheParameterCheckRefusesWhatTheStatusDoesNotAllow) {
    Provedor("trafegus", "T");
    struct Caso {
        const char* layout;
        const char* status;
        const char* acao;
        const char* linha; // nullptr: passes
    };
    for (const Caso& c :
         {Caso{"T", "1", "Envia", "Atenção Viagem Agendada, utilize a opção resolve!"},
          Caso{"T", "2", "Envia", "Atenção Viagem Enviada!"}, Caso{"T", "2", "Resolve", nullptr},
          Caso{"T", "3", "Cancela", "Atenção, Viagem Cancelada"},
          Caso{"T", "3", "Resolve", "Atenção Viagem Cancelada"},
          Caso{"T", "0", "Resolve", "Atenção, viagem não enviada, utilize o botão Envia"},
          Caso{"T", "0", "Envia", nullptr}, Caso{"P", "3", "Envia", "Viagem Liberada"},
          Caso{"P", "2", "Envia", "Viagem em Liberação, utilize a opção Resolve"},
          Caso{"P", "1", "Cancela", "Atenção viagem não liberada!"}, Caso{"P", "0", "Envia", nullptr},
          Caso{"X", "3", "Envia", nullptr}}) {
        Db().Execute("UPDATE DURNA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = :L, ID_API_RAVEX = 9201 WHERE "
                     "CODIGO_EMPRESA = 1",
                     {{"L", c.layout}});
        Db().Execute(
            "UPDATE DURNA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :S WHERE SEQUENCIAL_ROMANEIO = 9101",
            {{"S", c.status}});
        janela->memoRetorno->Lines->Clear();
        janela->FormShow(nullptr);
        janela->vErro = false;
        janela->actionButton = c.acao;
        const bool ok = janela->ValidaParametrizacao(janela->vIdApi, c.layout);
        const std::string caso = std::string(c.layout) + " " + c.status + " " + c.acao;
        EXPECT_EQ(ok, c.linha == nullptr) << caso << "\n" << Log();
        if (c.linha) {
            EXPECT_NE(Log().find(c.linha), std::string::npos) << caso << "\n" << Log();
        }
    }
    // No PGR code and a scheduled trip: both lines.
    Db().Execute("UPDATE DURNA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'T', CODIGO_PGR_PADRAO = NULL");
    Db().Execute("UPDATE DURNA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '1' WHERE SEQUENCIAL_ROMANEIO = 9101");
    janela->memoRetorno->Lines->Clear();
    janela->FormShow(nullptr);
    janela->actionButton = "Envia";
    EXPECT_FALSE(janela->ValidaParametrizacao(janela->vIdApi, "T"));
    EXPECT_NE(Log().find("Código PGR Padrão"), std::string::npos);
    EXPECT_NE(Log().find("Viagem Agendada"), std::string::npos);
    // PathFind orders with route ids but no point of interest.
    Db().Execute("UPDATE DURNA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'P'");
    Db().Execute("UPDATE DURNA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '0' WHERE SEQUENCIAL_ROMANEIO = 9101");
    Db().Execute(
        "UPDATE DURNA_VEN.PEDIDO SET ROTA_MONITORAMENTO_POI = NULL WHERE SEQUENCIAL_ROMANEIO = 9101");
    janela->memoRetorno->Lines->Clear();
    janela->FormShow(nullptr);
    EXPECT_FALSE(janela->ValidaParametrizacao(janela->vIdApi, "P"));
    EXPECT_NE(Log().find("Atenção, pedido  não possui poi de monitoramento informado "), std::string::npos)
        << Log();
}

// The button handlers: status messages of the send, the silent abort, and the failure row.
TEST_F(MonitoramentoViagens, TheHandlersShowTheStatusMessageAndLogTheFailure) {
    Provedor("trafegus", "T");
    servico->Script("GET", "/trafegus/veiculo/ABC1D23", standin::Reply{404, "{}"});
    servico->Script("GET", "/trafegus/veiculo/ABC1D23", standin::Reply{200, R"({"codigo":"V9"})"});
    janela->btn_EnviaClick(nullptr);
    EXPECT_NE(Log().find("Falha de Comunicação, verifique a URL no Cadastro de API"), std::string::npos)
        << Log();
    EXPECT_EQ(Value("SELECT IDENTIFICADOR FROM DURNA_MAT.INTEGRACAO_LOG WHERE SITUACAO LIKE '%Cliente%'")
                  .AsString(),
              "BuscarVeiculo Placa: ABC1D23 INCLUSÃO");
    EXPECT_EQ(Value("SELECT MENSAGEM_RETORNO FROM DURNA_MAT.INTEGRACAO_LOG WHERE SITUACAO LIKE '%Cliente%'")
                  .AsString(),
              "Falha");
    // An insertion without its code stops the chain before the assistant (the driver's red line).
    servico->Script("POST", "/trafegus/motorista", standin::Reply{200, R"({"error":["cpf inválido"]})"});
    const auto antes = servico->Requests().size();
    janela->btn_EnviaClick(nullptr);
    EXPECT_NE(Log().find(R"(Falha! ["cpf inválido"])"), std::string::npos) << Log();
    EXPECT_EQ(servico->Requests().size() - antes, 3u);
    EXPECT_FALSE(janela->vViagemFaturada);
    // A missing resource aborts silently: an empty red line under the send, "Operation aborted" otherwise.
    Db().Execute("DELETE FROM DURNA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'AtualizarViagem'");
    Db().Execute("UPDATE DURNA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '1' WHERE SEQUENCIAL_ROMANEIO = 9101");
    // The failed send left its flag; the resolve starts clean, logs in and reaches the missing resource.
    EXPECT_TRUE(janela->vErro);
    janela->btnCorrigeClick(nullptr);
    EXPECT_NE(Log().find("Atenção, recurso login não parametrizado no Console de Integração"),
              std::string::npos);
    EXPECT_NE(Log().find("Operation aborted"), std::string::npos) << Log();
    // An assistant the provider did not take stops the chain before the carrier.
    Db().Execute("UPDATE DURNA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '0' WHERE SEQUENCIAL_ROMANEIO = 9101");
    servico->Know("motorista/12345678909", "M1");
    servico->Script("POST", "/trafegus/ajudante", standin::Reply{200, R"({"error":"cpf do ajudante"})"});
    janela->btn_EnviaClick(nullptr);
    EXPECT_NE(Log().find("Falha! cpf do ajudante"), std::string::npos) << Log();
    EXPECT_EQ(servico->Requests().back().path, "/trafegus/ajudante");
    ui->ExpectMessage("Atenção! Confirma o cancelamento?!", vcl::mrNo);
    const auto linhas = janela->memoRetorno->Lines->Count();
    janela->btnCancelaClick(nullptr);
    EXPECT_EQ(janela->memoRetorno->Lines->Count(), linhas);
}

TEST_F(MonitoramentoViagens, TheWindowAsItIsCreated) {
    Provedor("trafegus", "T");
    const vcl::TDumpMatch m = vcl::MatchDump(
        vcl::DumpForm(*janela), std::string(NOTAS_SOURCE_DIR) + "/tests/integrations/monitoring/expected/"
                                                                "F_IntegracaoMonitoramentoViagens.txt");
    EXPECT_TRUE(m.Ok) << m.Message;
}

} // namespace

namespace {

// The route planner: routes imported as new manifests, the orders' checks and loading order, the
// inconsistency of an unknown plate, and the route cancellation naming the recorded return.
class RotasMonitoramento : public MonitoramentoViagens {
protected:
    void SetUp() override {
        MonitoramentoViagens::SetUp();
        // New manifests come after the demo's; orders 99001 to 99003 are free, 99004 is another company's,
        // 99005 cancelled.
        const auto maior = Value("SELECT MAX(SEQUENCIAL_ROMANEIO) + 1 FROM DURNA_VEN.ROMANEIO").AsInteger(1);
        Db().Execute("DROP SEQUENCE DURNA_VEN.SQ_ROMANEIO");
        Db().Execute("CREATE SEQUENCE DURNA_VEN.SQ_ROMANEIO START WITH " + std::to_string(maior));
        primeiro = maior;
        for (auto [pedido, empresa, situacao] :
             {std::tuple{99001, 1, "A"}, std::tuple{99002, 1, "A"}, std::tuple{99003, 1, "A"},
              std::tuple{99004, 2, "A"}, std::tuple{99005, 1, "C"}})
            Db().Execute(
                "INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, SITUACAO)"
                " VALUES (:P, :P, :E, :S)",
                {{"P", pedido}, {"E", empresa}, {"S", situacao}});
        Provedor("ravex", "X");
    }
    static std::string Rota(const char* id, const char* placa, std::initializer_list<int> pedidos) {
        std::string itens;
        int sequencia = 1;
        for (int p : pedidos)
            itens += std::string(itens.empty() ? "" : ",") + R"({"pedido":{"numero":)" + std::to_string(p) +
                     R"(},"sequencia":)" + std::to_string(sequencia++) + "}";
        return std::string(R"({"id":")") + id + R"(","veiculo":{"Placa":")" + placa +
               R"("},"distanciaAjustadaemMetros":12500,"itens":[)" + itens + "]}";
    }
    std::string Coluna(const std::string& sql) { return Value(sql).AsString(); }

    long long primeiro = 0;
};

TEST_F(RotasMonitoramento, ARouteBecomesAManifestWithItsOrdersInReverseLoadingOrder) {
    servico->SetRoutes("[" + Rota("RT-1", "ABC-1D23", {99001, 99002, 99003}) + "]");
    janela->btnProcessaRetornoClick(nullptr);
    const std::string romaneio = std::to_string(primeiro);
    EXPECT_EQ(janela->vSequencialRomaneio, primeiro) << Log();
    EXPECT_EQ(
        Coluna(
            "SELECT ID_INTEGRACAO_RAVEX || '/' || KM_FINAL || '/' || TIPO_TRANSPORTE FROM DURNA_VEN.ROMANEIO"
            " WHERE SEQUENCIAL_ROMANEIO = " +
            romaneio),
        "RT-1/12.5/PR");
    EXPECT_EQ(Rows(Db(), "SELECT SEQUENCIAL_PEDIDO, ORDEM_CARREGAMENTO FROM DURNA_VEN.PEDIDO WHERE "
                         "SEQUENCIAL_ROMANEIO = " +
                             romaneio + " ORDER BY SEQUENCIAL_PEDIDO"),
              (std::vector<std::string>{"99001\t3", "99002\t2", "99003\t1"}));
    EXPECT_EQ(Rows(Db(), "SELECT ORDEM_CARREGAMENTO FROM DURNA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO ORDER BY "
                         "SEQUENCIAL_PEDIDO"),
              (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_NE(Log().find("Roteirização id: RT-1 concluída..."), std::string::npos) << Log();
    EXPECT_FALSE(
        Value(
            "SELECT PONTEIRO_INTEGRACAO FROM DURNA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'obterRotas'")
            .IsNull());
    // The cancellation names the planner return the import recorded.
    const std::string retorno = Coluna("SELECT ID_RETORNO_ROTEIRIZADOR FROM DURNA_VEN.ROMANEIO WHERE "
                                       "SEQUENCIAL_ROMANEIO = " +
                                       romaneio);
    auto nova = std::make_unique<TF_IntegracaoMonitoramentoViagens>(nullptr);
    nova->vCodigoEmpresa = 1;
    nova->vSequencialRomaneio = static_cast<double>(primeiro);
    nova->FormShow(nullptr);
    nova->btnCancelaRotaClick(nullptr);
    const auto pedidos = servico->Requests();
    ASSERT_GE(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[pedidos.size() - 2].path, "/ravex/rotas/" + retorno + "/cancelar");
    EXPECT_EQ(pedidos.back().path, "/ravex/pedidos/" + retorno + "/cancelar");
    EXPECT_NE(nova->memoRetorno->Lines->Text().find("Roteirização Cancelada com sucesso..."),
              std::string::npos);
}

TEST_F(RotasMonitoramento, RefusedOrdersStopTheImportAfterTheirRouteWhichKeepsItsManifest) {
    servico->SetRoutes("[" + Rota("RT-1", "ABC1D23", {99001, 99004, 99005, 99002}) + "," +
                       Rota("RT-2", "ABC1D23", {99003}) + "]");
    janela->btnProcessaRetornoClick(nullptr);
    EXPECT_NE(Log().find("Pedido não é da empresa corrente"), std::string::npos) << Log();
    EXPECT_NE(Log().find("O Pedido 99005 está cancelado e não será vinculado ao Romaneio " +
                         std::to_string(primeiro)),
              std::string::npos);
    // The route's manifest and its two good orders stay; the second route is not read.
    EXPECT_EQ(Rows(Db(), "SELECT SEQUENCIAL_PEDIDO, ORDEM_CARREGAMENTO FROM DURNA_VEN.PEDIDO WHERE "
                         "SEQUENCIAL_ROMANEIO = " +
                             std::to_string(primeiro) + " ORDER BY SEQUENCIAL_PEDIDO"),
              (std::vector<std::string>{"99001\t4", "99002\t1"}));
    EXPECT_TRUE(
        Value("SELECT SEQUENCIAL_ROMANEIO FROM DURNA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 99003").IsNull());
    for (const auto& r : servico->Requests())
        EXPECT_NE(r.path, "/ravex/rotas/RT-2/itens");
    EXPECT_TRUE(
        Value(
            "SELECT PONTEIRO_INTEGRACAO FROM DURNA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'obterRotas'")
            .IsNull());
    EXPECT_GE(Value("SELECT COUNT(*) FROM DURNA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR LIKE 'Atualização de "
                    "Ítens Rotas "
                    "Pendente%'")
                  .AsInteger(0),
              1);
}

TEST_F(RotasMonitoramento, AnUnknownPlateIsRecordedAndEndsTheImport) {
    servico->SetRoutes("[" + Rota("RT-9", "ZZZ-0000", {99001}) + "]");
    janela->btnProcessaRetornoClick(nullptr);
    EXPECT_EQ(
        Coluna(
            "SELECT PLACA || '/' || DESCRICAO_INCONSISTENCIA FROM DURNA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS"),
        "ZZZ-0000/Veículo não cadastrado.");
    EXPECT_NE(Log().find("Atenção! Falha na Atualização de Rotas"), std::string::npos) << Log();
    EXPECT_NE(Log().find("Operation aborted"), std::string::npos);
    EXPECT_TRUE(
        Value("SELECT SEQUENCIAL_ROMANEIO FROM DURNA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 99001").IsNull());
}

TEST_F(RotasMonitoramento, NoRouteLeavesThePointerAndLogsTheEmptySummary) {
    janela->btnProcessaRetornoClick(nullptr);
    EXPECT_NE(Log().find("Nenhuma Roteirização Disponível..."), std::string::npos) << Log();
    EXPECT_EQ(Coluna("SELECT IDENTIFICADOR FROM DURNA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_LOG ="
                     " (SELECT MAX(ID_INTEGRACAO_LOG) FROM DURNA_MAT.INTEGRACAO_LOG)"),
              "Roteirização id:  concluída... INCLUSÃO");
    EXPECT_TRUE(
        Value(
            "SELECT PONTEIRO_INTEGRACAO FROM DURNA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'obterRotas'")
            .IsNull());
    const auto pedidos = servico->Requests();
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].body, "password=demo-acesso&username=demo&grant_type=password");
    EXPECT_EQ(pedidos[1].query.rfind("pDataInicial=&pDataFinal=", 0), 0u) << pedidos[1].query;
}

} // namespace

namespace {

// The Ravex invoiced trip: the trip, each delivery, each NF-e with its items sent with their ids kept,
// then the cancellation clearing them all.
TEST_F(MonitoramentoViagens, RavexSendsTheInvoicedTripAndTheCancellationClearsItsIds) {
    Provedor("ravex", "X");
    EXPECT_EQ(janela->Caption(), "Integração Monioramento de Viagem - Ravex");
    janela->btn_EnviaClick(nullptr);
    EXPECT_NE(Log().find("Notas Fiscal Concluída"), std::string::npos) << Log();
    auto contagem = [this](const char* sql) { return Value(sql).AsInteger(-1); };
    EXPECT_FALSE(
        Value("SELECT ID_VIAGEM_MONITORAMENTO FROM DURNA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 9101")
            .IsNull());
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM DURNA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 9101"
                       " AND ID_ENTREGA_MONITORAMENTO IS NOT NULL"),
              2);
    EXPECT_EQ(
        contagem("SELECT COUNT(*) FROM DURNA_NFE.NOTA_FISCAL WHERE ID_INTEGRACAO_MONITORAMENTO IS NOT NULL"),
        2);
    EXPECT_EQ(
        contagem("SELECT COUNT(*) FROM DURNA_NFE.ITEM_NOTA WHERE ID_INTEGRACAO_MONITORAMENTO IS NOT NULL"),
        2);
    const auto pedidos = servico->Requests();
    const auto viagem = std::find_if(pedidos.begin(), pedidos.end(),
                                     [](const standin::Request& r) { return r.path == "/ravex/viagens"; });
    ASSERT_NE(viagem, pedidos.end());
    EXPECT_NE(viagem->body.find(R"("pesoBrutoTotal":"2401)"), std::string::npos) << viagem->body;
    EXPECT_NE(viagem->body.find(R"("possuiOrdemEspecial":false)"), std::string::npos);
    // The invoices have no authorised CT-e: no CT-e members.
    for (const auto& r : pedidos)
        if (r.path.size() > 6 && r.path.compare(r.path.size() - 6, 6, "/notas") == 0) {
            EXPECT_EQ(r.body.find("numeroCte"), std::string::npos) << r.body;
        }

    ui->ExpectMessage("Atenção! Confirma o cancelamento?!", vcl::mrYes);
    janela->btnCancelaClick(nullptr);
    EXPECT_NE(Log().find("Viagem Faturada cancelada com sucesso"), std::string::npos) << Log();
    EXPECT_EQ(servico->Requests().back().body, R"({"motivoId":20020})");
    EXPECT_TRUE(
        Value("SELECT ID_VIAGEM_MONITORAMENTO FROM DURNA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 9101")
            .IsNull());
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM DURNA_VEN.PEDIDO WHERE ID_ENTREGA_MONITORAMENTO IS NOT NULL"),
              0);
    EXPECT_EQ(
        contagem("SELECT COUNT(*) FROM DURNA_NFE.ITEM_NOTA WHERE ID_INTEGRACAO_MONITORAMENTO IS NOT NULL"),
        0);
}

// A resource missing from the registry: both guard lines, no request to an empty address.
TEST_F(MonitoramentoViagens, RavexFlagGuardsDoNotCallAnUnregisteredResource) {
    Provedor("ravex", "X");
    Db().Execute("DELETE FROM DURNA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'enviarViagemFaturada'");
    janela->btn_EnviaClick(nullptr);
    EXPECT_NE(Log().find("Atenção, recurso login não parametrizado no Console de Integração"),
              std::string::npos);
    EXPECT_NE(Log().find("Atenção, recurso enviarViagemFaturada não parametrizado na API 9203"),
              std::string::npos)
        << Log();
    for (const auto& r : servico->Requests())
        EXPECT_NE(r.path, "/ravex/viagens");
    EXPECT_TRUE(janela->vErro);
}

// The Ravex order send: client type, state and city (the city asked under the state just found), the client
// as a new reference point, both products, the order and its items, then the order's integration row; a
// second send finds everything known and sends nothing.
TEST_F(MonitoramentoViagens, RavexSendsAnOrderWithItsMasterDataOnce) {
    Provedor("ravex", "X");
    Db().Execute("INSERT INTO DURNA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, :P)",
                 {{"P", hostdb::kDemoPedidoRavex}});
    janela->btnEnviaPedidosClick(nullptr);
    EXPECT_NE(Log().find("Pedido 67001 integrado com sucesso..."), std::string::npos) << Log();
    auto valor = [this](const char* sql) { return Value(sql).AsString(); };
    EXPECT_FALSE(
        valor("SELECT ID_INTEGRACAO_RAVEX FROM DURNA_FIN.TIPO_CLIENTE WHERE SEQUENCIAL_TIPO_CLIENTE = 67001")
            .empty());
    const std::string cliente =
        "(SELECT CODIGO_CLIENTE FROM DURNA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 67001)";
    const std::string uf =
        valor(("SELECT ID_UF_RAVEX FROM DURNA_FIN.CLIENTE WHERE CODIGO_CLIENTE = " + cliente).c_str());
    EXPECT_EQ(uf.rfind("ID-estados/Brasil/", 0), 0u) << uf;
    EXPECT_FALSE(
        valor(("SELECT ID_CIDADE_RAVEX FROM DURNA_FIN.CLIENTE WHERE CODIGO_CLIENTE = " + cliente).c_str())
            .empty());
    EXPECT_FALSE(
        valor(("SELECT ID_INTEGRACAO_RAVEX FROM DURNA_FIN.CLIENTE WHERE CODIGO_CLIENTE = " + cliente).c_str())
            .empty());
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO IN (67001, 67002)"
                    " AND ID_INTEGRACAO_RAVEX IS NOT NULL")
                  .AsInteger(0),
              2);
    const std::string idPedido =
        valor("SELECT ID_INTEGRACAO_RAVEX FROM DURNA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 67001");
    EXPECT_FALSE(idPedido.empty());
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 67001"
                    " AND ID_INTEGRACAO_RAVEX IS NOT NULL")
                  .AsInteger(0),
              2);
    EXPECT_EQ(
        valor("SELECT SITUACAO_PEDIDO || SITUACAO_INTEGRACAO || NOME_ARQUIVO FROM DURNA_VEN.PEDIDO_INTEGRACAO"
              " WHERE SEQUENCIAL_PEDIDO = 67001"),
        "FEAPI");

    const auto pedidos = servico->Requests();
    auto corpo = [&pedidos](const std::string& metodo, const std::string& caminho) {
        for (const auto& r : pedidos)
            if (r.method == metodo && r.path == caminho)
                return r.body;
        return std::string("<none>");
    };
    // The city is asked under the state id just stored (the stand-in records the path decoded).
    bool cidade = false;
    for (const auto& r : pedidos)
        if (r.path.rfind("/ravex/cidades/" + uf + "/", 0) == 0)
            cidade = true;
    EXPECT_TRUE(cidade);
    EXPECT_EQ(corpo("POST", "/ravex/grupos-referencia"), R"({"nome":"Varejo"})");
    // Gross: 150.5 kg + 12 units of 5.25 kg average; net: the units at their 5 kg net weight.
    EXPECT_EQ(
        corpo("POST", "/ravex/pedidos"),
        R"({"numero":"67001","estimativaEntrega":"2025-12-17T00:00:00.000Z",)"
        R"("dataPedido":"2025-12-15T00:00:00.000Z","pesoBruto":"213.50","pesoLiquido":"210.50",)"
        R"("valorPedido":"7975.45","observacoes":"Entregar pela manha.Doca 3","unidadeId":"",)"
        R"("pontoReferenciaId":")" +
            valor(("SELECT ID_INTEGRACAO_RAVEX FROM DURNA_FIN.CLIENTE WHERE CODIGO_CLIENTE = " + cliente)
                      .c_str()) +
            R"("})");
    EXPECT_NE(corpo("POST", "/ravex/pedidos/" + idPedido + "/itens").find(R"("pesoBruto":"150.50")"),
              std::string::npos);
    EXPECT_NE(corpo("POST", "/ravex/produtos").find(R"("codigo":"RVX-1")"), std::string::npos);

    const size_t antes = servico->Requests().size();
    janela->btnEnviaPedidosClick(nullptr);
    for (size_t i = antes; i < servico->Requests().size(); ++i)
        EXPECT_NE(servico->Requests()[i].method, "POST") << servico->Requests()[i].path;
    EXPECT_NE(Log().find("Cidade e Estado já parametrizados..."), std::string::npos);
}

// A city Ravex does not know leaves the client without a city id: the reference point is refused before
// any request, and the send stops there.
TEST_F(MonitoramentoViagens, RavexRefusesAReferencePointWithoutCity) {
    Provedor("ravex", "X");
    Db().Execute("INSERT INTO DURNA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, :P)",
                 {{"P", hostdb::kDemoPedidoRavex}});
    Db().Execute(
        "UPDATE DURNA_FIN.CLIENTE SET ID_UF_RAVEX = 'UF-1', CIDADE = 'Campinas' WHERE CODIGO_CLIENTE ="
        " (SELECT CODIGO_CLIENTE FROM DURNA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 67001)");
    servico->Script("GET", "/ravex/cidades/UF-1/Campinas", {200, R"({"success":false,"data":null})"});
    janela->btnEnviaPedidosClick(nullptr);
    EXPECT_NE(Log().find("Cidade não encontrada"), std::string::npos) << Log();
    EXPECT_NE(
        Log().find("cidadeId não encontrada, verifique se a cidade informada do cliente possui cadastro na "
                   "plataforma Ravex e envie novamente."),
        std::string::npos);
    EXPECT_NE(Log().find("Operation aborted"), std::string::npos);
    for (const auto& r : servico->Requests()) {
        EXPECT_NE(r.path, "/ravex/pontos-referencia");
        EXPECT_NE(r.path, "/ravex/pedidos");
    }
}

// The Ravex cargo send: the fleet type, the owner found as the carrier, and the vehicle sent with the
// carrier's id and each capacity from its own column; an unknown carrier still lets the vehicle go.
TEST_F(MonitoramentoViagens, RavexCargoSendsTheTypeTheCarrierAndTheVehicle) {
    for (const bool conhecida : {true, false}) {
        SCOPED_TRACE(conhecida);
        // Each pass has a stand-in of its own, with a token and an address of its own.
        Db().Execute("UPDATE DURNA_MAT.INTEGRACAO_API SET TOKEN = NULL, URL = 'http://127.0.0.1:8089/ravex'"
                     " WHERE ID_INTEGRACAO_API = :A",
                     {{"A", hostdb::kDemoApiRavex}});
        Provedor("ravex", "X");
        Db().Execute("UPDATE DURNA_FRO.TIPO_FROTA SET ID_INTEGRACAO_RAVEX = NULL");
        Db().Execute("UPDATE DURNA_FRO.EQUIPAMENTO SET ID_INTEGRACAO_RAVEX = NULL");
        Db().Execute("UPDATE DURNA_FRO.PROPRIETARIO SET ID_INTEGRACAO_RAVEX = NULL");
        if (conhecida)
            servico->Know("transportadoras/documento/45997418000153", "TR-9");
        janela->btnEnviaCargaClick(nullptr);
        EXPECT_FALSE(
            Value("SELECT ID_INTEGRACAO_RAVEX FROM DURNA_FRO.TIPO_FROTA WHERE CODIGO_TIPO = 67001").IsNull());
        EXPECT_EQ(Value("SELECT NVL(ID_INTEGRACAO_RAVEX, '-') FROM DURNA_FRO.PROPRIETARIO WHERE "
                        "CODIGO_PROPRIETARIO = 67001")
                      .AsString(),
                  conhecida ? "TR-9" : "-");
        EXPECT_EQ(Log().find("Transportadora não localizada") == std::string::npos, conhecida) << Log();
        std::string tipo, veiculo;
        for (const auto& r : servico->Requests()) {
            if (r.path == "/ravex/tipos-veiculo")
                tipo = r.body;
            if (r.path == "/ravex/veiculos")
                veiculo = r.body;
        }
        EXPECT_EQ(tipo, R"({"nome":"Transportes Rodovia Ltda","peso":"14000","cubagem":"45","tara":"7200",)"
                        R"("descricao":"","ehCavalo":false})");
        EXPECT_NE(veiculo.find(std::string(R"("transportadoraId":")") + (conhecida ? "TR-9" : "") + "\""),
                  std::string::npos)
            << veiculo;
        EXPECT_NE(
            veiculo.find(R"("placa":"ABC1D23","peso":"14000","cubagem":"45","tara":"7200","eixos":"3")"),
            std::string::npos)
            << veiculo;
        EXPECT_FALSE(Value("SELECT ID_INTEGRACAO_RAVEX FROM DURNA_FRO.EQUIPAMENTO WHERE CODIGO_TIPO = 67001")
                         .IsNull());
        janela.reset();
        servico.reset();
    }
}

// The risk-management layout: the send presses the SMP send without the REST check, its request lands in
// the hidden memo and the manifest keeps the SMP; the resolve presses the query and the cancellation the
// SMP's cancellation, each with its log row.
TEST_F(MonitoramentoViagens, ApisulChainsPressTheSmpButtons) {
    standin::MonitoramentoStandIn smp;
    smp.AnswerEveryOperation();
    apisul_prod::SetISMPAddress(smp.Url("/ApisulLog.Integracao.SMP.svc"));
    rtl::ScopeExit desfaz([] { apisul_prod::SetISMPAddress(""); });
    Provedor("trafegus", "A");
    EXPECT_EQ(janela->Caption(), "Integração Monioramento de Viagem - ApisulLog");
    // The window's one transport carries every send, and only the sends.
    const soap::THTTPRIO* transporte = janela->HTTPRIO.get();
    int envios = 0;
    janela->HTTPRIO->OnAfterExecute = [&envios](const std::string&, const std::string&) { ++envios; };
    janela->btn_EnviaClick(nullptr);
    EXPECT_EQ(Value("SELECT ID_INTEGRACAO_APISUL || '|' || STATUS_MONITORAMENTO FROM DURNA_VEN.ROMANEIO"
                    " WHERE SEQUENCIAL_ROMANEIO = 9101")
                  .AsString(),
              "4711/2025|7")
        << Log();
    EXPECT_NE(janela->mmRequest->Lines->Text().find("InsereSMP"), std::string::npos);
    // The row keeps the request without the service token.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR = 'InsereSMP INCLUSÃO'"
                    " AND INSTR(JSON_ENVIO, '8812') = 0")
                  .AsInteger(0),
              1);
    janela->btnCorrigeClick(nullptr);
    ui->ExpectMessage("Atenção! Confirma o cancelamento?!", vcl::mrYes);
    janela->btnCancelaClick(nullptr);
    std::vector<std::string> acoes;
    for (const auto& r : smp.Requests())
        acoes.push_back(r.action.substr(r.action.rfind('/') + 1));
    EXPECT_EQ(acoes, (std::vector<std::string>{"InsereSMP", "BuscaSMP", "CancelaSMP"}));
    EXPECT_EQ(Value("SELECT STATUS_MONITORAMENTO FROM DURNA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 9101")
                  .AsString(),
              "0")
        << Log();
    EXPECT_EQ(envios, 1);
    // The released manifest goes again, through the same transport.
    janela->mmRequest->Lines->Clear();
    janela->btn_EnviaClick(nullptr);
    EXPECT_EQ(smp.Requests().size(), 4u);
    EXPECT_EQ(envios, 2);
    EXPECT_EQ(janela->HTTPRIO.get(), transporte);
    EXPECT_NE(janela->mmRequest->Lines->Text().find("InsereSMP"), std::string::npos);
}

} // namespace
