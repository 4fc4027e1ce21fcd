// The risk-management SMP of a manifest against the stand-in: what the send carries, the identity and
// statuses kept on the manifest, the query's release and the cancellation, with their log rows.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/U_DataModule_Library.h"
#include "integrations/soap/ApisulLogProd.h"
#include "integrations/soap/U_ApisulSMP.h"
#include "platform/rtl/SysUtils.h"
#include "platform/soap/SOAPHTTPClient.h"
#include "tests/integrations/soap/MonitoramentoFixture.h"

namespace {

class ApisulSMP : public MonitoramentoFixture {
protected:
    struct Linha {
        std::string texto;
        vcl::TColor cor;
    };
    // The member order matters: the log callback fills this by position, and four members share
    // the type std::string, so a swap would still compile and mix up reply, request and key.
    struct Registro {
        std::string operacao, retorno, enviado, chave;
        int status;
    };
    std::vector<Linha> linhas;
    std::vector<Registro> registros;
    std::string pedido; // the last request through the send's transport
    // Its callbacks capture the fixture. It is declared after linhas, registros and pedido, so it
    // is destroyed before the members those callbacks write to.
    TJanelaApisul J;

    void SetUp() override {
        // The inherited set-up has to come first, because servico and the manifest row that the
        // UPDATE statements below change are not created here.
        MonitoramentoFixture::SetUp();
        apisul_prod::SetISMPAddress(servico->Url("/ApisulLog.Integracao.SMP.svc"));
        Exec("INSERT INTO DURNA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC) "
             "VALUES (44, 'Transportes Rapidos', '55666777000199')");
        // The manifest is pointed at id 5 further down; the send test expects the integration code
        // 12 in IdTipoOperacao, not the id.
        Exec("INSERT INTO DURNA_VEN.TIPO_OPERACAO_TRANSP (ID_TIPO_OPERACAO_TRANSP, "
             "CODIGO_INTEGRACAO_APISULLOG) "
             "VALUES (5, '12')");
        Exec("INSERT INTO DURNA_FRO.TIPO_FROTA (CODIGO_TIPO, DESCRICAO) VALUES (2, 'CAVALO MECANICO')");
        // Equipment code 66 becomes the manifest's vehicle below. Its tracker is the single one
        // seeded here, which is why the send test counts RST-99 exactly once.
        Exec("INSERT INTO DURNA_FRO.EQUIPAMENTO (ID_EQUIPAMENTO, ID_BEM, CODIGO_EQUIPAMENTO, CODIGO_TIPO, "
             "RASTREADOR, "
             "ID_FABRICANTE, ID_TIPO_COMUNICACAO) VALUES (1, 1, 66, 2, 'RST-99', 14, 3)");
        Exec("UPDATE DURNA_VEN.ENTIDADE SET CPF_CNPJ = '12345678909', TIPO_ENTIDADE = 'F' WHERE ID_ENTIDADE "
             "= 501");
        // One trailer plate is written with a hyphen and the other with a blank; the send must
        // strip both, giving CAR1A11 and CAR2B22. Departure day and hour sit in two columns and
        // must reach the service joined as 2026-03-09T06:30:00. Status '0' is the starting point
        // that the refusal tests expect to find unchanged.
        Exec(
            "UPDATE DURNA_VEN.ROMANEIO SET CODIGO_VEICULO = 66, PLACA_CARRETA = 'CAR-1A11', PLACA_CARRETA2 = "
            "'CAR 2B22', ID_TIPO_OPERACAO_TRANSP = 5, OBSERVACOES = 'Carga refrigerada', DATA_SAIDA = "
            "TO_DATE('2026-03-09', 'YYYY-MM-DD'), HORARIO_SAIDA = TO_DATE('2026-03-09 06:30:00', "
            "'YYYY-MM-DD HH24:MI:SS'), STATUS_MONITORAMENTO = '0'");
        // Street and number are kept apart here and expected as one text joined by a comma: "Rod.
        // BR 277,km 5".
        Exec("UPDATE DURNA_FIS.EMPRESA SET ENDERECO = 'Rod. BR 277', NUMERO = 'km 5', CIDADE = 'Cascavel', "
             "UF = 'PR'");
        J.vCodigoEmpresa = 1;
        J.vSequencialRomaneio = kRomaneio;
        J.IdIntegracaoApi = 3;
        J.NomeRecurso = "SMP";
        // The blanks around the token are deliberate input: the request is searched for ">8812</",
        // which matches only a trimmed token.
        J.Token = " 8812 ";
        J.CnpjEmbarcador = "11222333000181";
        J.HTTPRIO = std::make_shared<soap::THTTPRIO>(nullptr);
        // The transport passes the request text here before the call goes out, and mmRequest hands
        // back the last one stored. Before a first call it gives an empty text.
        J.HTTPRIO->OnBeforeExecute = [this](const std::string&, const std::string& r) { pedido = r; };
        J.mmRequest = [this] { return pedido; };
        J.exibirLog = [this](const std::string& t, vcl::TColor c) { linhas.push_back({t, c}); };
        // The text is rebuilt from linhas at each read, so it holds the lines shown up to that
        // moment, each closed by CR LF.
        J.memoRetorno = [this] {
            std::string s;
            for (const Linha& l : linhas)
                s += l.texto + "\r\n";
            return s;
        };
        J.GravaLogIntegracao = [this](const std::string& o, const std::string& r, const std::string& e,
                                      const std::string& k, int s) {
            registros.push_back({o, r, e, k, s});
        };
    }
    // Joins identity and status with a bar, as in "4711/2025|7". Oracle treats NULL as an empty
    // text in a concatenation, so a manifest without an SMP reads "|0" instead of a null result.
    std::string Identidade() {
        return Texto("SELECT ID_INTEGRACAO_APISUL || '|' || STATUS_MONITORAMENTO FROM DURNA_VEN.ROMANEIO "
                     "WHERE SEQUENCIAL_ROMANEIO = 900");
    }
};

TEST_F(ApisulSMP, SendCarriesVehiclesDriverAndPointsAndKeepsTheIdentity) {
    btnApisulEnviaClick(J);
    ASSERT_EQ(servico->Requests().size(), 1u);
    const std::string body = servico->Requests()[0].body;
    EXPECT_EQ(servico->Requests()[0].action, "http://tempuri.org/ISMP/InsereSMP");
    EXPECT_NE(body.find(">8812</"), std::string::npos);
    EXPECT_NE(body.find("DataInicioViagem>2026-03-09T06:30:00<"), std::string::npos) << body;
    EXPECT_NE(body.find("IdTipoOperacao>12<"), std::string::npos);
    // A tractor with its tracker and two trailers without one.
    EXPECT_NE(body.find("Placa>ABC1D23<"), std::string::npos);
    EXPECT_NE(body.find("Placa>CAR1A11<"), std::string::npos);
    EXPECT_NE(body.find("Placa>CAR2B22<"), std::string::npos);
    // Counts the matches by searching again one character past the last hit. A trailer sent with
    // the tractor's tracker would raise the count above 1.
    size_t rastreadores = 0;
    for (size_t at = body.find("Numero>RST-99<"); at != std::string::npos;
         at = body.find("Numero>RST-99<", at + 1))
        ++rastreadores;
    EXPECT_EQ(rastreadores, 1u);
    EXPECT_NE(body.find("NumeroDocumento>12345678909<"), std::string::npos);
    // The company first (type 1, no cargo), then each delivery place with its cargo; the number once.
    const size_t origem = body.find("Identificador>1 - Frigorifico Teste<");
    const size_t entrega = body.find("Identificador>21 - Mercado Um<");
    // Both positions are checked against npos before they are compared: npos is the largest
    // size_t, so a missing delivery point would otherwise pass as coming after the company.
    EXPECT_TRUE(origem != std::string::npos && entrega != std::string::npos && origem < entrega) << body;
    EXPECT_NE(body.find("Endereco>Rod. BR 277,km 5<"), std::string::npos);
    EXPECT_NE(body.find("Endereco>Av. B,200<"), std::string::npos);
    EXPECT_NE(body.find("Projeto>DEMAIS PERCURSOS<"), std::string::npos);
    // The sum of the place's three notes, 100.04 + 200.04 + 300.04, sent with two decimals and a
    // point.
    EXPECT_NE(body.find("ValorCarga>600.12<"), std::string::npos);
    EXPECT_NE(body.find("ValorCarga>50<"), std::string::npos);
    EXPECT_EQ(Identidade(), "4711/2025|7");
    ASSERT_EQ(registros.size(), 1u);
    EXPECT_EQ(registros[0].status, 200);
    EXPECT_EQ(registros[0].chave, "900");
    EXPECT_NE(registros[0].enviado.find("DataInicioViagem>2026-03-09T06:30:00<"), std::string::npos);
    // The stored copy of the request must not hold the token, although the body on the wire does.
    EXPECT_EQ(registros[0].enviado.find("8812"), std::string::npos);
    EXPECT_EQ(linhas.back().texto, "SMP Inserido");

    // The manifest holds an SMP now: a second send calls nothing.
    btnApisulEnviaClick(J);
    // The count is still 1, so the check for an existing SMP takes place before the service is
    // called.
    EXPECT_EQ(servico->Requests().size(), 1u);
    EXPECT_EQ(linhas.back().texto, "Romaneio já possui SMP");
}

TEST_F(ApisulSMP, AcceptedWithoutSuccessMessageStillKeepsTheIdentity) {
    // The reply is accepted but has no success message. Keeping the identity must therefore depend
    // on the acceptance and the returned number and year, not on the message.
    servico->AnswerInsereSMP(true, "", 4712, 2025);
    btnApisulEnviaClick(J);
    EXPECT_EQ(Identidade(), "4712/2025|7");
}

TEST_F(ApisulSMP, RefusedSendShowsTheErrorsAndChangesNothing) {
    servico->AnswerInsereSMP(false, "", 0, 0, "Placa sem rastreador");
    btnApisulEnviaClick(J);
    EXPECT_EQ(Identidade(), "|0");
    // Stops the test here if nothing was shown, since back() on an empty vector is undefined.
    ASSERT_FALSE(linhas.empty());
    EXPECT_EQ(linhas.back().texto, "Código: 1 - Mensagem: Placa sem rastreador");
    ASSERT_EQ(registros.size(), 1u);
    // A refusal by the service is logged as 400, whereas a failed call ends with a row of status
    // 500.
    EXPECT_EQ(registros[0].status, 400);
}

TEST_F(ApisulSMP, FailedCallLeavesTwoRowsAndTheManifest) {
    servico->AnswerFault(standin::MonitoramentoStandIn::ApisulAction("InsereSMP"), "s:Server",
                         "Indisponivel");
    // The handler itself must return normally after a fault; an exception leaving it would fail
    // this test. The cancel handler differs, as it lets an EAbort out.
    btnApisulEnviaClick(J);
    ASSERT_EQ(registros.size(), 2u);
    // The order of the two rows counts: the service's own fault text comes first, and the row for
    // the abort that follows it comes second.
    EXPECT_EQ(registros[0].retorno, "Erro: Indisponivel");
    EXPECT_EQ(registros[1].retorno, "Erro: Operation aborted");
    EXPECT_EQ(registros[1].status, 500);
    EXPECT_EQ(Identidade(), "|0");
}

TEST_F(ApisulSMP, QueryReleasesOnlyTheExactClosingStatuses) {
    // The SMP is written straight into the row instead of being sent, so request 0 is the query
    // itself.
    Exec("UPDATE DURNA_VEN.ROMANEIO SET ID_INTEGRACAO_APISUL = '4711/2025', STATUS_MONITORAMENTO = '7'");
    // The lower-case first letter is the point: "cancelada" must not release the manifest, while
    // "Cancelada" below must.
    servico->AnswerBuscaSMP(true, "cancelada");
    btnApisulBuscaClick(J);
    EXPECT_EQ(Identidade(), "4711/2025|7");
    const std::string body = servico->Requests()[0].body;
    // The stored identity is split at the slash, so 4711/2025 travels as number 4711 and year
    // 2025, and no IdSMP element is sent.
    EXPECT_NE(body.find("NumeroSMP>4711<"), std::string::npos);
    EXPECT_NE(body.find("AnoSMP>2025<"), std::string::npos);
    EXPECT_EQ(body.find("IdSMP"), std::string::npos);
    servico->AnswerBuscaSMP(true, "Cancelada");
    btnApisulBuscaClick(J);
    EXPECT_EQ(Identidade(), "|0");
    EXPECT_EQ(linhas.back().texto, "Update concluído");
    EXPECT_EQ(registros.back().status, 200);
    // Without an SMP number nothing is asked.
    Exec("UPDATE DURNA_VEN.ROMANEIO SET ID_INTEGRACAO_APISUL = '4711'");
    // An identity without the "/year" part counts as no SMP for query and cancellation alike. The
    // request count stays at the 2 made by the queries above.
    btnApisulBuscaClick(J);
    btnApisulCancelaClick(J);
    EXPECT_EQ(servico->Requests().size(), 2u);
    EXPECT_EQ(linhas.back().texto, "Romaneio não possui SMP, necessita ser enviado");
}

TEST_F(ApisulSMP, CancellationReleasesOnlyWhenTheServiceCancelled) {
    Exec("UPDATE DURNA_VEN.ROMANEIO SET ID_INTEGRACAO_APISUL = '4711/2025', STATUS_MONITORAMENTO = '7'");
    // The call succeeds, but its second flag says the SMP was not cancelled. The manifest keeps
    // its identity and no log row is written.
    servico->AnswerCancelaSMP(true, false);
    btnApisulCancelaClick(J);
    EXPECT_EQ(Identidade(), "4711/2025|7");
    EXPECT_TRUE(registros.empty());
    const size_t antes = linhas.size();
    servico->AnswerCancelaSMP(true, true);
    btnApisulCancelaClick(J);
    EXPECT_EQ(Identidade(), "|0");
    EXPECT_EQ(registros.back().operacao, "CancelamentoSMP");
    EXPECT_EQ(linhas.back().texto, "Cancelamento SMP Concluído");
    EXPECT_GT(linhas.size(), antes);
    servico->AnswerFault(standin::MonitoramentoStandIn::ApisulAction("CancelaSMP"), "s:Server", "Fora");
    // The cancellation above emptied the identity. It has to be put back, because the handler
    // makes no call for a manifest without an SMP number and the fault would not be reached.
    Exec("UPDATE DURNA_VEN.ROMANEIO SET ID_INTEGRACAO_APISUL = '4711/2025'");
    // A fault leaves the cancel handler as EAbort, and the 400 row checked next was written before
    // the exception got out.
    EXPECT_THROW(btnApisulCancelaClick(J), rtl::EAbort);
    EXPECT_EQ(registros.back().status, 400);
}

TEST(ApisulValores, StartOfTripDoesNotDependOnTheProcessFormat) {
    // Both arguments are day counts as in TDateTime: 46090 is 2026-03-09 and the fraction .75 is
    // three quarters of a day, 18:00.
    EXPECT_EQ(InicioViagemApisul(46090, 46090.75), "2026-03-09T18:00:00");
}

// The cargo value is the value's text in the process's number format with its first "," made "."; none
// without a value.
TEST(ApisulValores, CargoValueIsTheProcessNumberTextWithAPoint) {
    // A missing value gives an empty text while a real zero gives "0", so the two stay
    // distinguishable. With a comma as decimal separator 1234.5 is first "1234,5" and then
    // "1234.5"; 50.0 has no decimals to write.
    const struct {
        rtl::Variant valor;
        const char* texto;
    } casos[] = {{rtl::Variant(), ""},
                 {rtl::Variant(1234.5), "1234.5"},
                 {rtl::Variant(600.12), "600.12"},
                 {rtl::Variant(50.0), "50"},
                 {rtl::Variant(0.0), "0"}};
    for (const auto& c : casos)
        EXPECT_EQ(ValorCargaApisul(c.valor), c.texto) << c.texto;
}

TEST_F(ApisulSMP, WhatTheSendLeavesOut) {
    // No driver, a null token, a cancelled order, a foreign destination and an order without notes.
    Exec("UPDATE DURNA_VEN.ROMANEIO SET CODIGO_MOTORISTA = NULL, ID_TIPO_OPERACAO_TRANSP = NULL");
    Exec("UPDATE DURNA_VEN.PEDIDO SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 102");
    // The state is 'ex' in lower case, so the foreign destination must be recognised whatever its
    // case and left out of the points.
    Exec("INSERT INTO DURNA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, UF, ENDERECO, NUMERO) VALUES (22, "
         "'Importadora', 'ex', 'Rua X', '1')");
    // This customer gets order 105 below but no note, which produces the one empty cargo value
    // counted at the end.
    Exec("INSERT INTO DURNA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, UF, ENDERECO, NUMERO) VALUES (23, "
         "'Sem Nota', 'PR', 'Rua Y', '2')");
    Exec("INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
         "SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO) VALUES (104, 104, 1, 22, 900, 5)");
    Exec("INSERT INTO DURNA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
         "SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO) VALUES (105, 105, 1, 23, 900, 6)");
    J.Token = "";
    btnApisulEnviaClick(J);
    ASSERT_EQ(servico->Requests().size(), 1u);
    const std::string body = servico->Requests()[0].body;
    EXPECT_EQ(body.find("Motoristas"), std::string::npos);
    EXPECT_NE(body.find(">0</"), std::string::npos);
    // A missing operation type is sent as 0, unlike the missing driver, whose element is left out
    // of the request altogether.
    EXPECT_NE(body.find("IdTipoOperacao>0<"), std::string::npos);
    EXPECT_EQ(body.find("Importadora"), std::string::npos);
    // Order 102 cancelled: the place carries 100.04 + 200.04; the customer without notes still sends its
    // value, empty.
    EXPECT_NE(body.find("ValorCarga>300.08<"), std::string::npos) << body;
    EXPECT_NE(body.find("ValorCarga>50<"), std::string::npos);
    EXPECT_NE(body.find("Identificador>23 - Sem Nota<"), std::string::npos);
    size_t vazios = 0, cargas = 0;
    // An empty element is serialised as a self-closed tag, so this pattern finds the cargo entries
    // whose value is empty.
    for (size_t at = body.find("ValorCarga/>"); at != std::string::npos;
         at = body.find("ValorCarga/>", at + 1))
        ++vazios;
    for (size_t at = body.find("SMPPontoCargaModeloIntegracao>"); at != std::string::npos;
         at = body.find("SMPPontoCargaModeloIntegracao>", at + 1))
        ++cargas;
    EXPECT_EQ(vazios, 1u);
    EXPECT_EQ(cargas, 6u); // three delivery points, each cargo opened and closed
}

// A manifest the trip query finds no row for (no carrier) tells why in one line and sends nothing.
TEST_F(ApisulSMP, AManifestWithoutCarrierSaysWhyAndSendsNothing) {
    Exec("UPDATE DURNA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = NULL");
    btnApisulEnviaClick(J);
    EXPECT_TRUE(servico->Requests().empty());
    EXPECT_TRUE(registros.empty());
    // Exactly two lines are expected, the start of the send and the reason it stopped, so an extra
    // message would also fail here.
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0].texto, "Enviando Romaneio:900");
    EXPECT_EQ(linhas[1].texto, "Romaneio 900 sem empresa ou transportadora cadastrada: SMP não enviado.");
    EXPECT_EQ(linhas[1].cor, vcl::clRed);
    EXPECT_EQ(Identidade(), "|0");
}

// With no address set for the run the service's address is the installation's setting; without one the
// send names the missing setting and calls nothing.
TEST_F(ApisulSMP, TheServiceAddressComesFromTheSettings) {
    // SetUp gave an address for the run. It is cleared so that the lookup falls through to the
    // settings file.
    apisul_prod::SetISMPAddress("");
    const std::string endereco = servico->Url("/ApisulLog.Integracao.SMP.svc");
    // Both versions of the settings file repeat the database section, so they differ only in
    // [ApisulLog].
    const std::string base = "[Database]\nRolePassword=" + std::string(kRolePassword) + "\n";
    DataModule_Library->ArquivoConfiguracao = HostDbFixture::WriteSettings("notas.ini", base);
    // The inner handler checks that the message names the setting and then rethrows, because
    // EXPECT_THROW has to see the exception leave the block.
    EXPECT_THROW(
        {
            try {
                apisul_prod::ISMPDefaultAddress();
            } catch (const rtl::Exception& e) {
                EXPECT_NE(e.Message.find("EnderecoSMP"), std::string::npos) << e.Message;
                throw;
            }
        },
        rtl::Exception);
    // The same missing setting must not escape from the handler: it is turned into a shown line,
    // and the manifest keeps its state.
    btnApisulEnviaClick(J);
    EXPECT_TRUE(std::any_of(linhas.begin(), linhas.end(),
                            [](const Linha& l) { return l.texto.find("EnderecoSMP") != std::string::npos; }));
    EXPECT_TRUE(servico->Requests().empty());
    EXPECT_EQ(Identidade(), "|0");

    // J and its transport stay as they were, so the send below works only if the address is looked
    // up again at the time of the call.
    DataModule_Library->ArquivoConfiguracao =
        HostDbFixture::WriteSettings("notas.ini", base + "[ApisulLog]\nEnderecoSMP=" + endereco + "\n");
    EXPECT_EQ(apisul_prod::ISMPDefaultAddress(), endereco);
    btnApisulEnviaClick(J);
    EXPECT_EQ(servico->Requests().size(), 1u);
    EXPECT_EQ(Identidade(), "4711/2025|7");
}

} // namespace
