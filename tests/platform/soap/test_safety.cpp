/*
 * Checks that answers and settings which break the rules are refused with a definite error.
 * ParserSafety feeds whole answers to the response reader as if they came from Ping and compares
 * the message: document types, depth, size, characters and the shape of the envelope. The
 * SoapSettings tests turn to what the program itself supplies: namespaces, actions and addresses
 * with line breaks, secrets in text to be shown, and the escaping of element text.
 */
#include <gtest/gtest.h>

#include "platform/soap/SoapReader.h"
#include "platform/soap/XmlText.h"
#include "tests/platform/soap/Fixture.h"
#include "tests/support/SoapStandIn.h"

namespace {

using standin::SoapStandIn;

class ParserSafety : public ::testing::Test {
protected:
    void SetUp() override { fixture::RegisterFixture(); }
    // The XML is read as the answer of Ping, whose result type is RetornoOfint. What is read goes
    // away with the local pointer, as the tests only want the message.
    static std::string ErrorOf(const std::string& xml, const soap::TSoapLimits& limits = {}) {
        std::unique_ptr<fixture::RetornoOfint> result;
        try {
            soap::ReadResponse(xml, fixture::IFixtureInfo(), "Ping", &result, limits);
        } catch (const soap::ESOAPDomConvertError& E) {
            return E.Message;
        }
        return "no error";
    }
    // Builds depth elements inside each other and closes them all, so the text is well formed and
    // only its depth can be at fault. The envelope around them adds levels of its own to the
    // count.
    static std::string Nested(int depth) {
        std::string open, close;
        for (int i = 0; i < depth; ++i) {
            open += "<a>";
            close += "</a>";
        }
        return SoapStandIn::ResultEnvelope("Ping", fixture::kServiceNs, open + close);
    }
};

TEST_F(ParserSafety, DocumentTypesAndTheirEntitiesAreRefused) {
    const std::string dtd = "The SOAP answer holds a document type declaration, which is refused";
    // Each entity repeats the one before it several times, so expanding the last one multiplies
    // the text. The refusal must come from the declaration itself, before any expansion.
    const std::string bomb = "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">"
                             "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
                             "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">]>"
                             "<lolz>&lol3;</lolz>";
    // The entity points at a local file and the next text at a remote document type. Both must
    // give the same refusal as the one above, with nothing fetched.
    const std::string external =
        "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
        "<r>&x;</r>";
    const std::string remote = "<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"http://127.0.0.1:1/r.dtd\"><r/>";
    EXPECT_EQ(ErrorOf(bomb), dtd);
    EXPECT_EQ(ErrorOf(external), dtd);
    EXPECT_EQ(ErrorOf(remote), dtd);
    // An entity reference with no declaration is not expanded either.
    EXPECT_NE(ErrorOf(SoapStandIn::ResultEnvelope("Ping", fixture::kServiceNs, "&x;")), "no error");
}

TEST_F(ParserSafety, NestingPastTheLimitIsRefused) {
    // 50 levels plus those of the envelope stay within 64, while 100 go past it. For 5000 only the
    // fact of an error is checked, not its wording.
    EXPECT_EQ(ErrorOf(Nested(50)), "no error");
    EXPECT_EQ(ErrorOf(Nested(100)), "The SOAP answer nests elements deeper than 64 levels");
    EXPECT_NE(ErrorOf(Nested(5000)), "no error");
}

TEST_F(ParserSafety, AnAnswerLargerThanTheLimitIsRefused) {
    soap::TSoapLimits limits;
    // The message alone is 2000 characters, twice the limit, whatever the envelope adds.
    limits.MaxBytes = 1000;
    const std::string big = SoapStandIn::ResultEnvelope(
        "Ping", fixture::kServiceNs, "<Mensagem>" + std::string(2000, 'x') + "</Mensagem>");
    EXPECT_EQ(ErrorOf(big, limits), "The SOAP answer is larger than 1000 bytes");
}

TEST_F(ParserSafety, CharactersXmlDoesNotAllowAndBadUtf8AreRefused) {
    // In order: a reference to a control character, the same character raw, a UTF-8 lead byte
    // without its continuation, a byte that UTF-8 does not use, and a reference to U+FFFF.
    const std::string bad[] = {"&#1;", std::string("\x01"), "\xC3\x28", "\xFF", "&#xFFFF;"};
    for (const std::string& text : bad) {
        const std::string msg = ErrorOf(
            SoapStandIn::ResultEnvelope("Ping", fixture::kServiceNs, "<Mensagem>" + text + "</Mensagem>"));
        // rfind with position 0 tests for a prefix. The rest of the message is the parser's own
        // wording and is left open.
        EXPECT_EQ(msg.rfind("The SOAP answer is not well-formed XML: ", 0), 0u) << msg;
    }
}

TEST_F(ParserSafety, AnswersThatAreNoSoapAnswerOfTheOperationAreRefused) {
    // The checks go inwards: no document, a root that is not a SOAP 1.1 envelope, an envelope
    // without a body, and a body without the response element of the operation called.
    EXPECT_EQ(ErrorOf(""), "The SOAP answer is not well-formed XML: Document is empty");
    EXPECT_EQ(ErrorOf("<Envelope/>"), "The answer is not a SOAP 1.1 envelope");
    EXPECT_EQ(ErrorOf("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"/>"),
              "The SOAP answer has no body");
    EXPECT_EQ(ErrorOf(SoapStandIn::Envelope("<OutraResponse/>")),
              "The SOAP answer holds no element PingResponse");
}

TEST(SoapSettings, LineBreaksInNamespacesActionsAndAddressesAreRefused) {
    // An interface used by this test alone, so a null from Find afterwards shows that the refused
    // call left no half-made entry.
    static const soap::TIntfMetaData intf{"IQuebra", "", {}};
    EXPECT_THROW(soap::InvRegistry().RegisterInterface(intf, "http://a/\r\nX-Injetado: 1", "utf-8"),
                 soap::ESOAPError);
    EXPECT_EQ(soap::InvRegistry().Find(intf), nullptr);
    EXPECT_THROW(soap::RemTypeRegistry().RegisterXSClass(fixture::Item2::ClassInfo(), "urn:a\n", "Item2"),
                 soap::ESOAPError);
    // This is a plain TEST without a SetUp, so the fixture is registered here, before the first
    // step that needs its interface.
    fixture::RegisterFixture();
    EXPECT_THROW(
        soap::InvRegistry().RegisterDefaultSOAPAction(fixture::IFixtureInfo(), "http://a/\n%operationName%"),
        soap::ESOAPError);
    // The refused default action must not have replaced the one in force.
    EXPECT_EQ(soap::InvRegistry().GetActionURIOfInfo(fixture::IFixtureInfo(), "Ping"),
              fixture::kServiceNs + "IFixture/Ping");
    // The proxy is made outside the EXPECT_THROW, so making it must succeed with any address; the
    // address is refused when a call is made.
    for (const char* url : {"http://127.0.0.1:1/\r\nHost: x", "ftp://127.0.0.1/", "file:///etc/passwd", ""}) {
        auto proxy = fixture::GetIFixture(url);
        EXPECT_THROW(proxy->Ping(), soap::ESOAPError) << url;
    }
}

TEST(SoapSettings, SecretFieldsAreRedacted) {
    // A prefix and attributes on the secret element stay and only its text is replaced. Login and
    // Nome pass unchanged, and an element closed in its own tag has no text to replace.
    const std::string xml =
        "<a><Login>joao</Login><Senha>s3gr3d0</Senha><q1:tokenAcesso x=\"1\">abc</q1:tokenAcesso>"
        "<Nome>Ana</Nome><SenhaVazia/></a>";
    EXPECT_EQ(soap::RedactSecrets(xml, soap::DefaultSecretWords()),
              "<a><Login>joao</Login><Senha>***</Senha><q1:tokenAcesso x=\"1\">***</q1:tokenAcesso>"
              "<Nome>Ana</Nome><SenhaVazia/></a>");
    // Cut short, as a malformed answer may be: the secret goes all the same.
    EXPECT_EQ(soap::RedactSecrets("<a><Senha>s3gr3d0", soap::DefaultSecretWords()), "<a><Senha>***");
}

TEST(SoapSettings, ElementTextIsEscapedAndOtherCharactersPassUnchanged) {
    // Quotes and apostrophes stay as they are, because the result is meant for element text; in an
    // attribute value they would need escaping.
    struct Caso {
        const char* texto;
        const char* escapado;
    } casos[] = {
        {"A & B", "A &amp; B"},
        {"<x>", "&lt;x&gt;"},
        {"São João \"d'Oeste\"", "São João \"d'Oeste\""},
        {"", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(soap::EscapeXmlText(c.texto), c.escapado) << c.texto;
}

} // namespace
