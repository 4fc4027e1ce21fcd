// The SOAP trip export against the trip-monitoring stand-in: settings, the trip record on the wire, the
// envelope copies and the manifest's state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "integrations/soap/U_IntegracaoMonitoramento.h"
#include "integrations/soap/WSIntegracaoRavex.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ComCtrls.h"
#include "tests/integrations/soap/MonitoramentoFixture.h"

namespace {

class TripExport : public MonitoramentoFixture {
protected:
    struct Envio {
        std::string envio, retorno, mensagem;
        // The tests tell three outcomes apart by this number: 5501 for an accepted trip, 0 for a
        // refusal by the service, and -1 when a setting or an error stopped the exchange.
        int protocolo = 0;
    };
    Envio Enviar(double romaneio = kRomaneio) {
        Envio e;
        ImportarViagemMonitoramento(1, romaneio, true, e.envio, e.retorno, e.protocolo, e.mensagem);
        return e;
    }
    // The envio member stays empty here, because the cancellation returns just the reply, the
    // protocol and the message.
    Envio Cancelar(int id) {
        Envio e;
        CancelarViagemMonitoramento(id, "900", "", 1, true, e.retorno, e.protocolo, e.mensagem);
        return e;
    }
    // Reads manifest 900 whatever number was passed to Enviar, so it says nothing about a send of
    // 901.
    std::string Status() {
        return Texto("SELECT STATUS_MONITORAMENTO FROM DURNA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 900");
    }
};

TEST_F(TripExport, OtherLayoutsAndMissingSettingsSendNothing) {
    // The value is pasted into the UPDATE as SQL text, which is why letters carry their own quotes
    // and NULL stands bare.
    struct Caso {
        const char* coluna;
        const char* valor;
        const char* mensagem;
    } casos[] = {
        {"LAYOUT_INTEGRACAO", "'r'", ""},
        {"LAYOUT_INTEGRACAO", "'X'", ""},
        {"UTILIZA_MONITORAMENTO_VIAGEM", "0", ""},
        {"WEB_SERVICE_URL", "NULL", "URL do webservice não está parametrizado!"},
        {"WEB_SERVICE_USUARIO", "NULL", "O Usuário do webservice não está parametrizado!"},
        {"WEB_SERVICE_SENHA", "NULL", "A Senha do webservice não está parametrizado!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coluna + std::string("=") + c.valor);
        // Each case runs in its own transaction and is rolled back, so the next one starts with
        // complete settings. The checks in between are EXPECTs, which do not leave the loop before
        // the Rollback.
        Db().StartTransaction();
        Exec(std::string("UPDATE DURNA_VEN.PARAMETROS SET ") + c.coluna + " = " + c.valor);
        const Envio e = Enviar();
        EXPECT_EQ(e.protocolo, -1);
        // Another layout or switched-off monitoring ends with an empty message, while a missing
        // address, user or password is named.
        EXPECT_EQ(e.mensagem, c.mensagem);
        EXPECT_EQ(e.envio, "");
        const Envio k = Cancelar(5501);
        EXPECT_EQ(k.protocolo, -1);
        EXPECT_EQ(k.mensagem, c.mensagem);
        Db().Rollback();
    }
    EXPECT_TRUE(servico->Requests().empty());
    // The format settings belong to the whole process. A send that stops early must leave the
    // decimal comma in place for the code that runs after it.
    EXPECT_EQ(rtl::FormatSettings().DecimalSeparator, ',');
}

TEST_F(TripExport, AcceptedSendCarriesTheTripAndStoresItsCopies) {
    const Envio e = Enviar();
    EXPECT_EQ(e.protocolo, 5501);
    EXPECT_EQ(e.mensagem, "5501 - Viagem importada");
    ASSERT_EQ(servico->Requests().size(), 1u);
    const standin::SoapRequest r = servico->Requests()[0];
    EXPECT_EQ(r.action, standin::MonitoramentoStandIn::SiviraAction("ImportarViagem"));
    // The call carries the password; the copies never do.
    EXPECT_NE(r.body.find(kSenha), std::string::npos);
    // The password element is still present in the copy but empty, so the copy keeps the
    // envelope's structure without the secret.
    EXPECT_EQ(e.envio.find(kSenha), std::string::npos);
    EXPECT_NE(e.envio.find("<Login xmlns=\"\">usuario.ws</Login><Senha xmlns=\"\"/>"), std::string::npos);
    // One delivery for the place (three notes: 600.1) and one for the customer's order without a place,
    // whose note the place's notes query also matches.
    EXPECT_NE(e.envio.find("<Codigo>LOJA2</Codigo>"), std::string::npos);
    EXPECT_NE(e.envio.find("<Codigo>22333444000155</Codigo>"), std::string::npos);
    // The place's three notes give 600.12 and the other order's note adds 50: 650.12, written with
    // one decimal as 650.1.
    EXPECT_NE(e.envio.find("<Valor>650.1</Valor><Endereco>Av. B 200</Endereco>"), std::string::npos)
        << e.envio;
    EXPECT_NE(e.envio.find("<Identificador>900</Identificador>"), std::string::npos);
    // The database's time as it stands, in the copy and on the wire.
    EXPECT_NE(e.envio.find("<EstimativaInicio>2026-03-10 10:00:00</EstimativaInicio>"), std::string::npos);
    // The two forms differ just in layout: the copy puts a blank between day and hour and the wire
    // the ISO "T". The hour is 10:00 in both, so no zone shift is applied.
    EXPECT_NE(r.body.find("2026-03-10T10:00:00<"), std::string::npos);
    EXPECT_NE(e.retorno.find("<ImportarViagemResponse xmlns=\""), std::string::npos);
    EXPECT_EQ(Status(), "A");
    EXPECT_EQ(Texto("SELECT PROTOCOLO_ENVIO_MONI FROM DURNA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 900"),
              "5501");
    // The stored envelope must equal the returned one character for character, which also means
    // that the row does not hold the password.
    EXPECT_EQ(Texto("SELECT XML_ENVIO_MONITORAMENTO FROM DURNA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 900"),
              e.envio);
    EXPECT_NE(
        Texto("SELECT USUARIO_ENVIO_MONITORAMENTO FROM DURNA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 900"),
        "<null>");
}

TEST_F(TripExport, TotalsAreSummedPerDeliveryWithOneDecimal) {
    // Only the place's notes: 100.04 + 200.04 + 300.04.
    Exec("UPDATE DURNA_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_SAIDA = 1004");
    const Envio e = Enviar();
    // The sum is taken before rounding: 600.12 becomes 600.1. Rounding each note first would give
    // 100.0 + 200.0 + 300.0 = 600.0.
    EXPECT_NE(e.envio.find("<Valor>600.1</Valor><Endereco>"), std::string::npos) << e.envio;
    // The trip's own total follows the same rule as the delivery's and must show the same 600.1.
    EXPECT_NE(e.envio.find("<Peso>31.5</Peso><Cubagem>0</Cubagem><Valor>600.1</Valor>"), std::string::npos);
}

TEST_F(TripExport, RefusedSendLeavesTheManifestToBeSentAgain) {
    // Protocol 0 marks the refusal. It also forms the start of the message, "0 - " followed by the
    // service's text.
    servico->AnswerViagem("ImportarViagem", 0, "Placa sem rastreador");
    const Envio e = Enviar();
    EXPECT_EQ(e.protocolo, 0);
    EXPECT_EQ(e.mensagem, "0 - Placa sem rastreador");
    EXPECT_EQ(Status(), "P");
    // Each column is replaced by 'nulo' when empty, so "nulonulo" proves that neither the protocol
    // nor the user was stored.
    EXPECT_EQ(
        Texto("SELECT NVL(TO_CHAR(PROTOCOLO_ENVIO_MONI), 'nulo') || NVL(USUARIO_ENVIO_MONITORAMENTO, 'nulo') "
              "FROM DURNA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 900"),
        "nulonulo");
}

TEST_F(TripExport, FailuresAreReportedAndStoreNothing) {
    // A manifest the manifest query does not find, a note the service could not number, a server fault.
    Enviar(901);
    // 256 items is one more than the 255 the message names, the smallest count that must be
    // refused.
    Nota(1005, 103, 1, 256);
    const Envio itens = Enviar();
    // rfind with position 0 tests the beginning of the text, so the message may go on after the
    // part given here.
    EXPECT_EQ(itens.mensagem.rfind("Falha no envio do XML. Erro: A nota fiscal tem mais de 255 itens", 0), 0u)
        << itens.mensagem;
    EXPECT_TRUE(servico->Requests().empty());
    // Without its items note 1005 no longer trips the limit, and the next send gets as far as the
    // service and its fault.
    Exec("DELETE FROM DURNA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = 1005");
    servico->AnswerFault(standin::MonitoramentoStandIn::SiviraAction("ImportarViagem"), "soap:Server",
                         "Servico indisponivel");
    const Envio f = Enviar();
    EXPECT_EQ(f.protocolo, -1);
    EXPECT_EQ(f.mensagem, "Falha no envio do XML. Erro: Servico indisponivel");
    // The envelope copy is returned even though the call failed, so it is built before the reply
    // is known; it is not stored in the manifest.
    EXPECT_NE(f.envio, "");
    EXPECT_EQ(Status(), "P");
}

TEST_F(TripExport, EmptyManifestIsNeverSent) {
    const Envio e = Enviar(901);
    // The manifest number is passed as a double and must end the message as plain 901, without
    // decimals.
    EXPECT_EQ(e.mensagem, "Falha no envio do XML. Erro: O romaneio não foi encontrado para o envio ao "
                          "monitoramento: 901");
    EXPECT_TRUE(servico->Requests().empty());
}

TEST_F(TripExport, CancellationMarksTheManifestOnlyWhenAccepted) {
    // The state is set by hand instead of through a send, so request 0 below is the cancellation.
    Exec("UPDATE DURNA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'A'");
    servico->AnswerViagem("CancelarViagem", 0, "Viagem em curso");
    Envio e = Cancelar(5501);
    EXPECT_EQ(e.mensagem, "0 - Viagem em curso");
    EXPECT_EQ(Status(), "A");
    ASSERT_EQ(servico->Requests().size(), 1u);
    const standin::SoapRequest r = servico->Requests()[0];
    EXPECT_EQ(r.action, standin::MonitoramentoStandIn::SiviraAction("CancelarViagem"));
    EXPECT_NE(r.body.find(">5501<"), std::string::npos);
    EXPECT_NE(r.body.find(">CANC01<"), std::string::npos);

    // The same trip is cancelled again, now with a protocol other than 0; that is what moves the
    // state from A to C and fills the cancellation date.
    servico->AnswerViagem("CancelarViagem", 5501, "Cancelada");
    e = Cancelar(5501);
    EXPECT_EQ(e.protocolo, 5501);
    EXPECT_EQ(Status(), "C");
    EXPECT_NE(e.retorno.find("<CancelarViagemResponse"), std::string::npos);
    EXPECT_NE(Texto("SELECT DATA_CANCELAMENTO_MONI FROM DURNA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 900"),
              "<null>");
}

TEST_F(TripExport, LogLinesAreBoldUnlessBlack) {
    vcl::TRichEdit log(nullptr);
    ExibirLogMonitoramento(&log, "Enviando", vcl::clBlack);
    ExibirLogMonitoramento(&log, "Falhou", vcl::clRed);
    // Ends the test if a line is missing, because the attributes are read by index right after.
    ASSERT_EQ(log.Lines->Count(), 2);
    // The black line is checked after the red one was added, so formatting the second line must
    // not reach back to the first.
    EXPECT_TRUE(log.LineAttributes(0).Style.Empty());
    EXPECT_EQ(log.LineAttributes(1).Color, vcl::clRed);
    EXPECT_TRUE(log.LineAttributes(1).Style.Contains(vcl::fsBold));
}

// The envelope copy is also saved when its file's folder exists: under its name, or as XMLEnvioViagem.xml
// for a folder alone; no name or a missing folder writes nothing.
TEST_F(TripExport, TheEnvelopeCopyIsSavedOnlyIntoAnExistingFolder) {
    const std::filesystem::path pasta = std::filesystem::path(::testing::TempDir()) / "envelope-viagem";
    // Clears what an earlier, interrupted run may have left, as the checks below depend on which
    // files and folders exist.
    std::filesystem::remove_all(pasta);
    std::filesystem::create_directories(pasta);
    ravex::Sivira::Retorno2 retorno;
    struct Caso {
        std::string nome;
        std::filesystem::path esperado;
    };
    // The cases are no name, a folder ending in a slash, a full file name, and a file in a folder
    // that is missing. An empty expected path means that nothing is to be written.
    for (const Caso& c : {Caso{"", {}}, Caso{pasta.string() + "/", pasta / "XMLEnvioViagem.xml"},
                          Caso{(pasta / "copia.xml").string(), pasta / "copia.xml"},
                          Caso{(pasta / "nao-existe" / "x.xml").string(), {}}}) {
        SCOPED_TRACE(c.nome);
        const std::string xml =
            GerarEnvelopeSOAP(retorno, "", c.nome, TServico::ImportarViagem, true, "http://sivira.invalid/");
        // For these cases it is enough that the call returns without an exception; the missing
        // folder is checked once after the loop.
        if (c.esperado.empty())
            continue;
        // Binary mode keeps line ends untouched, so the file is compared byte for byte with the
        // returned envelope.
        std::ifstream f(c.esperado, std::ios::binary);
        ASSERT_TRUE(f) << c.esperado;
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), xml);
    }
    // The missing folder must not be created as a side effect of trying to save.
    EXPECT_FALSE(std::filesystem::exists(pasta / "nao-existe"));
    std::filesystem::remove_all(pasta);
}

} // namespace
