#include <gtest/gtest.h>

#include "platform/soap/SOAPHTTPClient.h"
#include "tests/platform/soap/Fixture.h"
#include "tests/support/ManagerStandIn.h"
#include "tests/support/SoapStandIn.h"

namespace {

using standin::SoapStandIn;

// Some tests compare the whole body with this text, so a change in the writer's spacing, prefixes
// or attribute order makes them fail.
const std::string kEnvelopeHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                  "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                                  "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                                  "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><soap:Body>";
const std::string kEnvelopeTail = "</soap:Body></soap:Envelope>\n";

class Proxy : public ::testing::Test {
protected:
    void SetUp() override {
        // Called before every test, which is harmless because the registration runs only once.
        fixture::RegisterFixture();
        rio->ReceiveTimeout = 5000;
        proxy = fixture::GetIFixture(server.Url(), rio);
    }
    // The answer content of a result wrapper in the wrapper namespace.
    void AnswerInt(const std::string& op, const std::string& content) {
        // Only Objeto is given, so the wrapper's other members stay unspecified. The namespace is
        // the wrapper's, not the service's.
        server.AnswerResult(fixture::kAction + op, op, fixture::kServiceNs,
                            "<Objeto xmlns=\"" + fixture::kRetornoNs + "\">" + content + "</Objeto>");
    }
    // Members are destroyed in reverse order: the proxy goes first, then this reference to the
    // transport, and the server last, so it outlives its client.
    SoapStandIn server;
    std::shared_ptr<soap::THTTPRIO> rio = std::make_shared<soap::THTTPRIO>(nullptr);
    std::unique_ptr<fixture::IFixture> proxy;
};

TEST_F(Proxy, ACallWithoutParametersSendsTheActionAndReadsTheResult) {
    // Extra is an element the wrapper does not know and has to be skipped without losing the
    // members after it. Mensagem is left out, so its flag must stay false.
    server.AnswerResult(fixture::kAction + "Ping", "Ping", fixture::kServiceNs,
                        "<a:CodigoMensagem xmlns:a=\"" + fixture::kRetornoNs +
                            "\">200</a:CodigoMensagem><Extra/><a:Objeto xmlns:a=\"" + fixture::kRetornoNs +
                            "\">7</a:Objeto><a:Status xmlns:a=\"" + fixture::kRetornoNs +
                            "\">true</a:Status>");
    auto r = proxy->Ping();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->FCodigoMensagem, 200);
    EXPECT_EQ(r->FObjeto, 7);
    EXPECT_TRUE(r->FStatus);
    EXPECT_FALSE(r->FMensagem_Specified);

    const auto reqs = server.Requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].path, "/Servico.svc");
    EXPECT_EQ(reqs[0].action, "http://tempuri.org/IFixture/Ping");
    EXPECT_EQ(reqs[0].contentType, "text/xml; charset=utf-8");
    EXPECT_EQ(reqs[0].body, kEnvelopeHead + "<Ping xmlns=\"http://tempuri.org/\"/>" + kEnvelopeTail);
}

TEST_F(Proxy, ParametersGoInDeclarationOrderInTheServiceNamespace) {
    // This test ignores the results; the answer is there only so that the calls complete.
    AnswerInt("Gravar", "");
    fixture::Registro2 r;
    r.SetInteiro(3);
    proxy->Gravar(&r, 0, "Ana & Bia");
    proxy->Gravar(nullptr, -1, "");
    const auto reqs = server.Requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0].action, fixture::kAction + "Gravar");
    // The parameters have no prefix and fall in the service namespace, while the record's member
    // takes q1, bound to the data namespace. Of all the record's members only Inteiro was set, so
    // it alone is written; ordem goes out although it is zero.
    EXPECT_EQ(reqs[0].body, kEnvelopeHead + "<Gravar xmlns=\"http://tempuri.org/\" xmlns:q1=\"" +
                                fixture::kDataNs +
                                "\"><registro><q1:Inteiro>3</q1:Inteiro></registro><ordem>0</ordem>"
                                "<nome>Ana &amp; Bia</nome></Gravar>" +
                                kEnvelopeTail);
    // A null record becomes nil, but an empty string becomes an empty element.
    EXPECT_NE(reqs[1].body.find("<registro xsi:nil=\"true\"/><ordem>-1</ordem><nome/>"), std::string::npos)
        << reqs[1].body;
}

TEST_F(Proxy, AListOfIntTravelsUnderItsItemNameInTheArraysNamespace) {
    AnswerInt("Somar", "6");
    EXPECT_EQ(proxy->Somar({1, 2, 3})->FObjeto, 6);
    // Each number is wrapped in an element named after its type, int, and the list keeps its
    // order.
    EXPECT_NE(server.Requests()[0].body.find("<numeros><q1:int>1</q1:int><q1:int>2</q1:int><q1:int>3</q1:int>"
                                             "</numeros>"),
              std::string::npos)
        << server.Requests()[0].body;
}

TEST_F(Proxy, AnEnumerationIsNeverNilAndARawBodyIsBase64) {
    // Answers are kept by action and stay in place, so each of these serves two calls.
    AnswerInt("Colorir", "1");
    AnswerInt("Enviar", "1");
    proxy->Colorir(fixture::TCor::Azul);
    proxy->Colorir(fixture::TCor::Poupanca);
    proxy->Enviar({'M', 'a', 'n'});
    proxy->Enviar({});
    const auto reqs = server.Requests();
    // Azul has the value zero and is still written, by name.
    EXPECT_NE(reqs[0].body.find("<cor>Azul</cor>"), std::string::npos);
    EXPECT_NE(reqs[1].body.find("<cor>Poupança</cor>"), std::string::npos);
    EXPECT_NE(reqs[2].body.find("<corpo>TWFu</corpo>"), std::string::npos);
    // Unlike an empty string, an empty byte array goes out as nil.
    EXPECT_NE(reqs[3].body.find("<corpo xsi:nil=\"true\"/>"), std::string::npos);
}

TEST_F(Proxy, ARecordOfRequiredMembersWritesThemAll) {
    AnswerInt("Reservar", "1");
    fixture::Reserva2 r;
    r.Nome = "x";
    proxy->Reservar(&r);
    // Only Nome was set: Codigo goes out as 0 and the null pointers as nil.
    EXPECT_NE(server.Requests()[0].body.find("<reserva><q1:Codigo>0</q1:Codigo><q1:Inicio xsi:nil=\"true\"/>"
                                             "<q1:Item xsi:nil=\"true\"/><q1:Nome>x</q1:Nome></reserva>"),
              std::string::npos)
        << server.Requests()[0].body;
}

TEST_F(Proxy, AListResultKeepsItsOrderAndNestedRecordsComeWhole) {
    // The codes run 2, then 1, so a reader that sorted or reversed the items would be caught.
    server.AnswerResult(fixture::kAction + "Listar", "Listar", fixture::kServiceNs,
                        "<Objeto xmlns=\"" + fixture::kRetornoNs + "\" xmlns:d=\"" + fixture::kDataNs +
                            "\"><d:Item><d:Codigo>2</d:Codigo></d:Item><d:Item><d:Codigo>1</d:Codigo>"
                            "<d:Nome>um</d:Nome></d:Item></Objeto>");
    auto r = proxy->Listar();
    ASSERT_EQ(r->FObjeto.size(), 2u);
    EXPECT_EQ(r->FObjeto[0]->Codigo(), 2);
    EXPECT_EQ(r->FObjeto[1]->Nome(), "um");
}

TEST_F(Proxy, AnAbsentOrNilResultGivesNoObject) {
    // The response element is there but has no PingResult inside.
    server.Answer(fixture::kAction + "Ping",
                  {.body = SoapStandIn::Envelope("<PingResponse xmlns=\"http://tempuri.org/\"/>")});
    EXPECT_EQ(proxy->Ping(), nullptr);
    // Here the result is present and marked nil. The prefix is i instead of xsi, so the reader
    // must go by the namespace and not by the prefix.
    server.Answer(
        fixture::kAction + "Gravar",
        {.body = SoapStandIn::Envelope("<GravarResponse xmlns=\"http://tempuri.org/\"><GravarResult "
                                       "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                       "i:nil=\"true\"/></GravarResponse>")});
    EXPECT_EQ(proxy->Gravar(nullptr, 0, ""), nullptr);
}

TEST_F(Proxy, AnOperationWithoutResultNeedsOnlyItsResponseElement) {
    server.Answer(fixture::kAction + "Registrar",
                  {.body = SoapStandIn::Envelope("<RegistrarResponse xmlns=\"http://tempuri.org/\"/>")});
    proxy->Registrar("linha");
    EXPECT_NE(server.Requests()[0].body.find("<Registrar xmlns=\"http://tempuri.org/\"><texto>linha</texto>"),
              std::string::npos);
    // With no RegistrarResponse in the body the call has to raise, even though there is no result
    // to read.
    server.Answer(fixture::kAction + "Registrar", {.body = SoapStandIn::Envelope("")});
    EXPECT_THROW(proxy->Registrar("linha"), soap::ESOAPDomConvertError);
}

TEST_F(Proxy, AFaultRaisesWithItsCodeTextAndDetail) {
    // A fault must be recognised by its body, even under status 200. HTTPStatus then stays 0,
    // while with status 500 it holds 500.
    for (int status : {500, 200}) {
        server.AnswerFault(fixture::kAction + "Ping", "s:Server", "Carga & <nota> não encontrada",
                           "<Erro><Codigo>12</Codigo></Erro>", status);
        try {
            proxy->Ping();
            // Reached only if the call did not raise; FAIL records the failure and returns from
            // the test.
            FAIL();
        } catch (const soap::ERemotableException& E) {
            EXPECT_EQ(E.Message, "Carga & <nota> não encontrada");
            EXPECT_EQ(E.FaultCode, "s:Server");
            EXPECT_EQ(E.FaultDetail, "<Erro><Codigo>12</Codigo></Erro>");
            EXPECT_EQ(E.HTTPStatus, status == 500 ? 500 : 0);
        }
    }
}

TEST_F(Proxy, AnHttpErrorWithoutAFaultRaisesWithItsStatus) {
    server.AnswerHttpError(fixture::kAction + "Ping", 503, "<html>indisponível</html>");
    try {
        proxy->Ping();
        FAIL();
    } catch (const soap::ESOAPHTTPException& E) {
        EXPECT_EQ(E.StatusCode, 503);
        // The message is the status line, not the HTML sent with it.
        EXPECT_EQ(E.Message, "HTTP/1.1 503 Service Unavailable");
    }
}

TEST_F(Proxy, MalformedEmptyOrForeignAnswersRaise) {
    server.AnswerMalformed(fixture::kAction + "Ping");
    EXPECT_THROW(proxy->Ping(), soap::ESOAPDomConvertError);
    // Well-formed XML that answers another operation; the message names the element that was
    // looked for.
    server.Answer(fixture::kAction + "Ping", {.body = SoapStandIn::Envelope("<SomarResponse/>")});
    try {
        proxy->Ping();
        FAIL();
    } catch (const soap::ESOAPDomConvertError& E) {
        EXPECT_EQ(E.Message, "The SOAP answer holds no element PingResponse");
    }
    server.Answer(fixture::kAction + "Somar",
                  {.body = "{\"json\": true}", .contentType = "application/json"});
    EXPECT_THROW(proxy->Somar({}), soap::ESOAPDomConvertError);
}

TEST_F(Proxy, ASlowServiceEndsInATimeOutAndAnAbsentOneInAnError) {
    AnswerInt("Ping", "1");
    // The delay is far longer than the 300 set next, so the wait has to run out first. No HTTP
    // answer has arrived by then, hence the status of 0.
    server.Delay(fixture::kAction + "Ping", 5000);
    rio->ReceiveTimeout = 300;
    try {
        proxy->Ping();
        FAIL();
    } catch (const soap::ESOAPHTTPException& E) {
        EXPECT_EQ(E.StatusCode, 0);
    }
    // Zero must not mean waiting without end, as the answer would then arrive and nothing would be
    // raised.
    rio->ReceiveTimeout = 0;
    EXPECT_THROW(proxy->Ping(), soap::ESOAPError);
    // No transport is passed, so the proxy makes its own and the settings above do not apply.
    // Nothing is expected to listen on port 1.
    auto nowhere = fixture::GetIFixture("http://127.0.0.1:1/Servico.svc");
    EXPECT_THROW(nowhere->Ping(), soap::ESOAPHTTPException);
}

TEST_F(Proxy, AnAnswerLargerThanTheLimitIsCutOff) {
    // The value 1 is valid and the padding is only an XML comment, so the size alone can make this
    // call fail: over 100000 bytes against a limit of 10000.
    AnswerInt("Ping", "1<!--" + std::string(100000, 'x') + "-->");
    rio->Limits.MaxBytes = 10000;
    EXPECT_THROW(proxy->Ping(), soap::ESOAPHTTPException);
}

TEST_F(Proxy, BodiesAreLoggedOnlyWhenAskedAndTheirSecretsNever) {
    AnswerInt("Gravar", "1");
    std::vector<std::string> lines;
    rio->OnLog = [&](const std::string& l) { lines.push_back(l); };
    std::string seen;
    // The event gets the request unmasked, unlike the log, so a handler that stores it must hide
    // the secrets itself.
    rio->OnBeforeExecute = [&](const std::string& method, const std::string& request) {
        seen = method + request;
    };
    proxy->Gravar(nullptr, 1, "segredo");
    EXPECT_NE(seen.find("Gravar"), std::string::npos);
    EXPECT_NE(seen.find("segredo"), std::string::npos) << "the event sees the request as it leaves";
    // Without LogBodies a call leaves a single line, which must not hold the parameter's value.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find("segredo"), std::string::npos);

    lines.clear();
    rio->LogBodies = true;
    // The word is an element name: the text inside nome is replaced by *** and the tags remain.
    rio->SecretWords = {"nome"};
    proxy->Gravar(nullptr, 1, "segredo");
    // With bodies on, the same call logs three lines, the first of them holding the request. None
    // may show the value.
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& l : lines)
        EXPECT_EQ(l.find("segredo"), std::string::npos) << l;
    EXPECT_NE(lines[0].find("<nome>***</nome>"), std::string::npos) << lines[0];
}

} // namespace

namespace {

TEST(ProxyTls, AServerCertificateThatCannotBeVerifiedIsRefused) {
    // This test does not use the Proxy class, so it has to register the fixture itself.
    fixture::RegisterFixture();
    standin::ManagerStandIn tls(true);
    auto proxy = fixture::GetIFixture("https://127.0.0.1:" + std::to_string(tls.Port()) + "/Servico.svc");
    EXPECT_THROW(proxy->Ping(), soap::ESOAPHTTPException);
    // The refusal must come before anything is sent: a request recorded here would mean that data
    // had already gone to an unverified server.
    EXPECT_TRUE(tls.Requests().empty());
}

} // namespace
