#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

#include "platform/net/HTTPSend.h"
#include "platform/net/IdHTTP.h"
#include "platform/net/RESTClient.h"
#include "tests/support/ManagerStandIn.h"

namespace {

// Googletest builds a new fixture for each test, so changed request fields, timeouts and recorded
// requests don't carry over to the next.
class IdHTTPTest : public ::testing::Test {
protected:
    standin::ManagerStandIn server;
    net::TIdHTTP http{nullptr};
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(server.Port()); }
    void SetUp() override {
        http.Request.ContentType = "text/html";
        // The first test expects this exact spelling on the wire, so the two must change together.
        http.Request.ContentEncoding = "UFT-8";
        http.Request.ContentLanguage = "pt-br";
        http.Request.Accept = "*/*";
        http.Request.UserAgent = "Mozilla/3.0 (compatible; Indy Library)";
        http.Request.CustomHeaders.Add("Cookie: a=b;");
    }
};

TEST_F(IdHTTPTest, GetSendsTheRequestFieldsAndTheCustomLine) {
    // The script is matched on the path alone; the query string is recorded separately.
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
    // The outer spaces are there to be trimmed: the expected body starts at arquivo, joins the two
    // lines with an ampersand and ends at 1. A body this long can make some HTTP clients add an
    // Expect header and wait for the server's go-ahead, which must not happen here.
    rtl::TStringList campos{"  arquivo=" + std::string(3000, 'x'), "chaveNota=1  "};
    EXPECT_EQ(http.Post(Base() + "/p", campos), "feito");
    const auto r = server.Requests().at(0);
    EXPECT_EQ(r.body, "arquivo=" + std::string(3000, 'x') + "&chaveNota=1");
    // The form type replaces the text/html from SetUp, whereas the raw Post below keeps the
    // caller's type.
    EXPECT_EQ(r.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(r.Header("Expect"), "");
}

TEST_F(IdHTTPTest, ALatin1ReplyIsDecoded) {
    server.Script("GET", "/l", {.body = "Produ\xE7\xE3o", .charset = "ISO-8859-1"});
    EXPECT_EQ(http.Get(Base() + "/l"), "Produção");
    EXPECT_EQ(http.Response.CharSet, "iso-8859-1");
    // Runs after the Latin-1 reply on the same client, so a charset remembered from that reply
    // would garble these UTF-8 bytes.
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
    // Zero must not mean an unlimited wait: the reply would then arrive after its delay and
    // nothing would be raised.
    http.ReadTimeout = 0;
    EXPECT_THROW(http.Get(Base() + "/lento"), net::EIdException);
}

TEST_F(IdHTTPTest, ARefusedConnectionCarriesTheClientsText) {
    try {
        // Port 1 normally has no listener, so the connection is refused. The wording isn't fixed,
        // only that there is some.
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

TEST_F(IdHTTPTest, ARedirectIsNoAnswer) {
    server.Script("GET", "/velho", {.status = 302, .body = "<html>moved</html>"});
    try {
        http.Get(Base() + "/velho");
        FAIL() << "a redirect's body came back as the reply";
    } catch (const net::EIdHTTPProtocolException& E) {
        EXPECT_EQ(E.ErrorCode, 302);
        EXPECT_EQ(E.Message, "HTTP/1.1 302 Found");
    }
}

// A peer on 127.0.0.1 that answers every connection with a chunked body that never ends (or, with a
// length, declares that many bytes and sends them).
class EndlessServer {
public:
    // Port 0 in the zeroed address lets the system choose a free port, which getsockname then
    // reads back. The socket is already listening when the thread starts, so a client may connect
    // before accept runs. The thread starts last because Serve uses the fields set above.
    explicit EndlessServer(long long declared = -1) : declared_(declared) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 4);
        socklen_t n = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~EndlessServer() {
        // The flag ends the send loop, and on Linux the shutdown wakes an accept still waiting for
        // a client; without them join could block forever.
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    long long Sent() const { return sent_; }

private:
    void Serve() {
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0)
            return;
        // The reply doesn't depend on the request, so what is received is ignored.
        char request[4096];
        (void)!::recv(c, request, sizeof request, 0);
        const std::string head =
            declared_ < 0 ? "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                          : "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(declared_) + "\r\n\r\n";
        (void)!::send(c, head.data(), head.size(), MSG_NOSIGNAL);
        const std::string block(65536, 'x');
        char size[16];
        // A chunk starts with its size in hexadecimal: 65536 gives 10000 and a line break. The
        // zero-sized chunk that would end the body is never sent.
        std::snprintf(size, sizeof size, "%zx\r\n", block.size());
        const std::string chunk = declared_ < 0 ? size + block + "\r\n" : block;
        // Data goes out in whole blocks, so a declared length should be a multiple of 65536: 1 <<
        // 20 takes 16 blocks, 3 << 20 takes 48.
        while (!stop_ && (declared_ < 0 || sent_ < declared_)) {
            // MSG_NOSIGNAL turns a client's hang-up into an error return; otherwise SIGPIPE could
            // kill the test process.
            const ssize_t n = ::send(c, chunk.data(), chunk.size(), MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent_ += n;
        }
        ::close(c);
    }
    long long declared_;
    int fd_ = -1;
    int port_ = 0;
    // Atomic because the destructor sets it on the test's thread while Serve reads it on its own.
    std::atomic<bool> stop_{false};
    std::atomic<long long> sent_{0};
    std::thread thread_;
};

// A value that ends its header line would add a header (or a request) of the peer's choosing: every
// client refuses it before anything goes out, and the message does not repeat the value.
TEST_F(IdHTTPTest, AControlCharacterInAHeaderValueSendsNothing) {
    server.Script("GET", "/h", {.body = "ok"});
    const std::string injetado = "segredo\r\nX-Injected: yes";
    const std::function<void()> clientes[] = {
        [&] {
            http.Request.CustomHeaders.Clear();
            http.Request.CustomHeaders.Add("Cookie: senha=" + injetado);
            http.Get(Base() + "/h");
        },
        [&] {
            // Removes the bad cookie left by the previous client, so only the user agent can cause
            // the refusal.
            http.Request.CustomHeaders.Clear();
            http.Request.UserAgent = "agente\nX-Injected: yes";
            http.Get(Base() + "/h");
        },
        [&] {
            net::THTTPSend send(nullptr);
            send.Headers.Add("Authorization: Bearer " + injetado);
            send.HTTPMethod("GET", Base() + "/h");
        },
        [&] {
            net::THTTPSend send(nullptr);
            // The explicit length of 20 keeps the NUL and the b after it; without it the string
            // would stop at 18 characters and hold nothing to refuse.
            send.Headers.Add(std::string("x-sandbox-token: a\0b", 20));
            send.HTTPMethod("GET", Base() + "/h");
        },
        [&] {
            net::TRESTClient cliente(nullptr);
            net::TRESTResponse resposta(nullptr);
            net::TRESTRequest pedido(nullptr);
            net::TOAuth2Authenticator token(nullptr);
            token.TokenType = net::TOAuth2TokenType::ttBEARER;
            token.AccessToken = injetado;
            cliente.BaseURL = Base() + "/h";
            cliente.Authenticator = &token;
            pedido.Client = &cliente;
            pedido.Response = &resposta;
            pedido.Execute();
        },
        [&] {
            net::TRESTClient cliente(nullptr);
            net::TRESTResponse resposta(nullptr);
            net::TRESTRequest pedido(nullptr);
            cliente.BaseURL = Base() + "/h";
            pedido.Client = &cliente;
            pedido.Response = &resposta;
            // Here the line break is in the header's name, not its value.
            pedido.AddHeader("X-App\r\nX-Injected", "yes");
            pedido.Execute();
        },
    };
    int i = 0;
    for (const auto& cliente : clientes) {
        try {
            cliente();
            ADD_FAILURE() << "client " << i << " sent the header";
        } catch (const net::EIdException& E) {
            // Only the clients given injetado can trip this check; the others never hold that
            // word.
            EXPECT_EQ(E.Message.find("segredo"), std::string::npos) << E.Message;
            EXPECT_NE(E.Message.find("control character"), std::string::npos) << E.Message;
        }
        ++i;
    }
    EXPECT_TRUE(server.Requests().empty());
    // A tab is part of a header's value.
    http.Request.UserAgent = "agente";
    // The loop's second client left its line break in the shared user agent, so that field had to
    // be reset before this call could succeed.
    http.Request.CustomHeaders.Clear();
    http.Request.CustomHeaders.Add("Cookie: a=\tb;");
    EXPECT_EQ(http.Get(Base() + "/h"), "ok");
}

TEST(IdHTTPLimit, AnEndlessReplyStopsAtTheLimit) {
    EndlessServer server;
    // Declared after the server and so destroyed first, before the server's destructor waits for
    // its sending thread.
    net::TIdHTTP http(nullptr);
    EXPECT_EQ(http.MaxReplySize, 64 << 20);
    http.MaxReplySize = 1 << 20;
    try {
        http.Get(server.Url());
        FAIL() << "an endless reply was taken";
    } catch (const net::EIdException& E) {
        EXPECT_EQ(E.Message, "reply too large");
    }
}

TEST(IdHTTPLimit, ADeclaredLengthOverTheLimitIsRefusedAndOneUnderItComes) {
    {
        EndlessServer server(3 << 20);
        net::TIdHTTP http(nullptr);
        http.MaxReplySize = 1 << 20;
        EXPECT_THROW(http.Get(server.Url()), net::EIdException);
    }
    EndlessServer server(1 << 20);
    net::TIdHTTP http(nullptr);
    http.MaxReplySize = 1 << 20;
    // The limit is inclusive: a reply of exactly 1048576 bytes comes through whole.
    EXPECT_EQ(http.Get(server.Url()).size(), size_t{1} << 20);
}

TEST(IdHTTPTls, ASelfSignedServerIsRefused) {
    standin::ManagerStandIn server(true);
    server.Script("GET", "/s", {.body = "segredo"});
    net::TIdHTTP http(nullptr);
    EXPECT_THROW(http.Get("https://127.0.0.1:" + std::to_string(server.Port()) + "/s"), net::EIdException);
    // The refusal must come before the request is sent, not after a reply has been read.
    EXPECT_TRUE(server.Requests().empty());
}

TEST(IdHTTPCharset, CharSetOfReadsTheParameter) {
    EXPECT_EQ(net::CharSetOf("text/plain; charset=\"ISO-8859-1\""), "iso-8859-1");
    EXPECT_EQ(net::CharSetOf("text/plain"), "");
    // The single byte E9 becomes the two-byte UTF-8 form of the letter.
    EXPECT_EQ(net::DecodeCharSet("\xE9", "windows-1252"), "é");
}

} // namespace
