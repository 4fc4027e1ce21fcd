#include <gtest/gtest.h>

#include "platform/net/IdHTTP.h"
#include "tests/support/ManagerStandIn.h"

namespace {

class IdHTTPTest : public ::testing::Test {
protected:
    standin::ManagerStandIn server;
    net::TIdHTTP http{nullptr};
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(server.Port()); }
    void SetUp() override {
        http.Request.ContentType = "text/html";
        http.Request.ContentEncoding = "UFT-8";
        http.Request.ContentLanguage = "pt-br";
        http.Request.Accept = "*/*";
        http.Request.UserAgent = "Mozilla/3.0 (compatible; Indy Library)";
        http.Request.CustomHeaders.Add("Cookie: a=b;");
    }
};

TEST_F(IdHTTPTest, GetSendsTheRequestFieldsAndTheCustomLine) {
    server.Script("GET", "/x", {.body = "ok"});
    EXPECT_EQ(http.Get(Base() + "/x?A=1&B=2"), "ok");
    auto reqs = server.Requests();
    ASSERT_EQ(reqs.size(), 1u);
    const auto& r = reqs[0];
    EXPECT_EQ(r.query, "A=1&B=2");
    EXPECT_EQ(r.Header("Content-Type"), "text/html");
    EXPECT_EQ(r.Header("Content-Encoding"), "UFT-8");
    EXPECT_EQ(r.Header("Content-Language"), "pt-br");
    EXPECT_EQ(r.Header("Accept"), "*/*");
    EXPECT_EQ(r.Header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
    EXPECT_EQ(r.Header("Cookie"), "a=b;");
    EXPECT_EQ(r.Header("Expect"), "");
}

TEST_F(IdHTTPTest, PostJoinsTheLinesAsAFormAndSendsNoExpect) {
    server.Script("POST", "/p", {.body = "feito"});
    rtl::TStringList campos{"  arquivo=" + std::string(3000, 'x'), "chaveNota=1  "};
    EXPECT_EQ(http.Post(Base() + "/p", campos), "feito");
    const auto r = server.Requests().at(0);
    EXPECT_EQ(r.body, "arquivo=" + std::string(3000, 'x') + "&chaveNota=1");
    EXPECT_EQ(r.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(r.Header("Expect"), "");
}

TEST_F(IdHTTPTest, ALatin1ReplyIsDecoded) {
    server.Script("GET", "/l", {.body = "Produ\xE7\xE3o", .charset = "ISO-8859-1"});
    EXPECT_EQ(http.Get(Base() + "/l"), "Produção");
    EXPECT_EQ(http.Response.CharSet, "iso-8859-1");
    server.Script("GET", "/u", {.body = "Produção"});
    EXPECT_EQ(http.Get(Base() + "/u"), "Produção");
}

TEST_F(IdHTTPTest, AnErrorStatusRaisesWithTheStatusAndKeepsTheBody) {
    server.Script("GET", "/e", {.status = 500, .body = "falhou"});
    try {
        http.Get(Base() + "/e");
        FAIL();
    } catch (const net::EIdHTTPProtocolException& E) {
        EXPECT_EQ(E.ErrorCode, 500);
        EXPECT_EQ(E.Message, "HTTP/1.1 500 Internal Server Error");
        EXPECT_EQ(E.ErrorMessage, "falhou");
    }
}

TEST_F(IdHTTPTest, ASilentServerEndsInATimeOut) {
    server.Script("GET", "/lento", {.body = "tarde", .delayMs = 5000});
    http.ReadTimeout = 300;
    EXPECT_THROW(http.Get(Base() + "/lento"), net::EIdException);
    http.ReadTimeout = 0;
    EXPECT_THROW(http.Get(Base() + "/lento"), net::EIdException);
}

TEST_F(IdHTTPTest, ARefusedConnectionCarriesTheClientsText) {
    try {
        http.Get("http://127.0.0.1:1/");
        FAIL();
    } catch (const net::EIdException& E) {
        EXPECT_FALSE(E.Message.empty());
    }
}

TEST_F(IdHTTPTest, ARawPostSendsItsBytesAndKeepsTheReplysBytes) {
    server.Script("POST", "/soap", {.body = "<a>Produ\xE7\xE3o</a>", .charset = "ISO-8859-1"});
    http.Request.ContentType = "text/xml; charset=utf-8";
    std::string reply;
    http.Post(Base() + "/soap", "<b>ção</b>", reply);
    EXPECT_EQ(reply, "<a>Produ\xE7\xE3o</a>") << "an XML reply names its own encoding";
    const auto r = server.Requests().at(0);
    EXPECT_EQ(r.body, "<b>ção</b>");
    EXPECT_EQ(r.Header("Content-Type"), "text/xml; charset=utf-8");
}

TEST_F(IdHTTPTest, AReplyPastTheSizeLimitEndsTheTransfer) {
    server.Script("GET", "/grande", {.body = std::string(100000, 'x')});
    http.MaxResponseSize = 1000;
    try {
        http.Get(Base() + "/grande");
        FAIL();
    } catch (const net::EIdException& E) {
        EXPECT_EQ(E.Message, "The reply is larger than the limit of 1000 bytes");
    }
    http.MaxResponseSize = 0;
    EXPECT_EQ(http.Get(Base() + "/grande").size(), 100000u);
}

TEST(IdHTTPTls, ASelfSignedServerIsRefused) {
    standin::ManagerStandIn server(true);
    server.Script("GET", "/s", {.body = "segredo"});
    net::TIdHTTP http(nullptr);
    EXPECT_THROW(http.Get("https://127.0.0.1:" + std::to_string(server.Port()) + "/s"), net::EIdException);
    EXPECT_TRUE(server.Requests().empty());
}

TEST(IdHTTPCharset, CharSetOfReadsTheParameter) {
    EXPECT_EQ(net::CharSetOf("text/plain; charset=\"ISO-8859-1\""), "iso-8859-1");
    EXPECT_EQ(net::CharSetOf("text/plain"), "");
    EXPECT_EQ(net::DecodeCharSet("\xE9", "windows-1252"), "é");
}

} // namespace
