// The document-manager client: set-up from the company's parameters, the cookie, both request forms,
// URL encoding, the EXCEPTION rule and line splitting, against the loopback stand-in.
#include <gtest/gtest.h>

#include <set>

#include "edoc/manager_api/RespostaManager.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "frame/U_DURNA_Textos.h"
#include "tests/notes/NotasFixture.h"
#include "tests/support/ManagerStandIn.h"

using rtl::Variant;

namespace {

// The same text feeds the stored setting, the expected cookie and the leak checks. It is
// distinctive enough that finding it in a message means the password got there.
constexpr const char* kSenhaManager = "s3nh@Secreta";

// Each test starts with company 1's row filled in and a client that has not read it yet. A change
// to the row reaches the client at the next carregarParametros, so tests that alter a setting load
// again before they call Get or Post.
class ManagerAPITest : public NotasFixture {
protected:
    // Built with the fixture, before SetUp runs, so its port is already known when Configura
    // stores it.
    standin::ManagerStandIn server;
    std::unique_ptr<TManagerAPI> api;

    void SetUp() override {
        NotasFixture::SetUp();
        // Needs the database the base SetUp prepares, and must name the same company as
        // codigoEmpresa below.
        Configura(1, server.Port(), kSenhaManager);
        api = std::make_unique<TManagerAPI>(nullptr);
        // Becomes the title of the error boxes, which the missing-setting test checks.
        api->Caption = "Gerenciador e-Doc";
        api->codigoEmpresa = 1;
    }
    void TearDown() override {
        // The client owns a query on the fixture's database, so it goes before the base class
        // tears that down.
        api.reset();
        NotasFixture::TearDown();
    }
    // Rewrites six settings at once, so calling it again also undoes a column that a test set to
    // NULL. It is an UPDATE: a company without a row in PARAMETROS would be left without settings
    // and no error raised. The time-out columns are not touched.
    void Configura(int empresa, int porta, const Variant& senha, const std::string& host = "127.0.0.1") {
        Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET EDOC_HOST = :H, EDOC_PORTA = :P, EDOC_GRUPO = 'G1',"
                     " EDOC_USUARIO = 'admin', EDOC_SENHA = :S, EDOC_DELIMITADOR = '|'"
                     " WHERE CODIGO_EMPRESA = :E",
                     {{"H", host}, {"P", porta}, {"S", senha}, {"E", empresa}});
    }
    // The expected value is one cookie named ManagerAPIWeb whose content is four pairs joined by
    // "&" and closed by ";". The cnpj is the one used when carregarParametros receives Null.
    std::string Cookie(const std::string& senha = kSenhaManager) const {
        return "ManagerAPIWeb=cnpj=12345678000195&grupo=G1&usuario=admin&senha=" + senha + ";";
    }
};

TEST_F(ManagerAPITest, SetUpBuildsTheAddressAndOneCookieLine) {
    api->carregarParametros(rtl::Null);
    EXPECT_EQ(api->ServerURL, "http://127.0.0.1:" + std::to_string(server.Port()));
    EXPECT_EQ(api->delimitador, "|");
    api->carregarParametros(rtl::Null); // replaced, never appended to
    ASSERT_EQ(api->IdHTTP1->Request.CustomHeaders.Count(), 1);
    EXPECT_EQ(api->IdHTTP1->Request.CustomHeaders[0].str(), "Cookie: " + Cookie());
    // A cnpj passed in takes the place of the company's own; group, user and password still come
    // from the row.
    api->carregarParametros(Variant("99888777000166"));
    EXPECT_EQ(api->IdHTTP1->Request.CustomHeaders[0].str(),
              "Cookie: ManagerAPIWeb=cnpj=99888777000166&grupo=G1&usuario=admin&senha=" +
                  std::string(kSenhaManager) + ";");
    EXPECT_EQ(api->Q_Parametros->FieldByName("SVC")->AsString(), "SVC-RS"); // no state
    // The contingency service follows the company's state, and the new state shows after the next
    // load.
    Db().Execute("UPDATE DURNA_FIS.EMPRESA SET UF = 'CE' WHERE CODIGO_EMPRESA = 1");
    api->carregarParametros(rtl::Null);
    EXPECT_EQ(api->Q_Parametros->FieldByName("SVC")->AsString(), "SVC-AN");
    EXPECT_EQ(api->Q_Parametros->FieldByName("QTD_DIAS_NOTIFICACAO")->AsInteger(), 50);
    EXPECT_EQ(api->Q_Parametros->FieldByName("IDENTIFICACAO_AMBIENTE_NFE")->AsInteger(), 2);
}

TEST_F(ManagerAPITest, RequestsCarryTheFixedHeadersAndTheCookie) {
    server.ExpectCookie(Cookie());
    server.Script("GET", "/ManagerAPIWeb/nfe/status", {.body = "OK"});
    api->carregarParametros(rtl::Null);
    EXPECT_EQ(api->Get("/ManagerAPIWeb/nfe/status"), "OK");
    const auto r = server.Requests().at(0);
    EXPECT_EQ(r.Header("Content-Type"), "text/html");
    EXPECT_EQ(r.Header("Content-Encoding"), "UFT-8");
    EXPECT_EQ(r.Header("Content-Language"), "pt-br");
    EXPECT_EQ(r.Header("Accept"), "*/*");
    EXPECT_EQ(r.Header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
    // A header that was not sent reads as empty, so this asserts that no Expect header went out.
    EXPECT_EQ(r.Header("Expect"), "");
    // nothing else goes out (the stand-in adds the peer's addresses itself)
    std::set<std::string> nomes;
    // rfind with position 0 is a starts-with test. Names are lower-cased because HTTP header names
    // ignore case.
    for (const auto& [nome, valor] : r.headers)
        if (nome.rfind("REMOTE_", 0) != 0 && nome.rfind("LOCAL_", 0) != 0)
            nomes.insert(rtl::LowerCase(nome));
    // Comparing whole sets fails on an extra header as well as on a missing one.
    EXPECT_EQ(nomes, (std::set<std::string>{"accept", "content-encoding", "content-language", "content-type",
                                            "cookie", "host", "user-agent"}));
}

// Each missing setting stops the set-up with its message inside the box, and the client is cleared so
// that nothing reaches the previous company's server.
TEST_F(ManagerAPITest, AMissingSettingShowsItsBoxAndClearsTheClient) {
    const std::pair<const char*, const char*> casos[] = {
        {"EDOC_HOST", TextosManager::kHost},   {"EDOC_PORTA", TextosManager::kPorta},
        {"EDOC_GRUPO", TextosManager::kGrupo}, {"EDOC_USUARIO", TextosManager::kUsuario},
        {"EDOC_SENHA", TextosManager::kSenha}, {"EDOC_DELIMITADOR", TextosManager::kDelimitador}};
    for (const auto& [coluna, mensagem] : casos) {
        // Every round begins from a complete row and a configured client. Otherwise the
        // Configurado check at the end could pass on the state left by the round before.
        Configura(1, server.Port(), kSenhaManager);
        api->carregarParametros(rtl::Null);
        ASSERT_TRUE(api->Configurado());
        // A column name cannot be a bound parameter, so it is joined into the text; it comes from
        // the fixed table above.
        Db().Execute(std::string("UPDATE DURNA_NFE.PARAMETROS SET ") + coluna +
                     " = NULL WHERE CODIGO_EMPRESA = 1");
        // the first missing one in the table's order wins: host before the password
        if (std::string(coluna) == "EDOC_SENHA")
            Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET EDOC_DELIMITADOR = NULL WHERE CODIGO_EMPRESA = 1");
        // The box is announced before the call that raises it. Its text is the general sentence, a
        // carriage return, then the message of the missing setting.
        ui->ExpectMessage(std::string(TextosManager::kErroParametros) + "\r" + mensagem);
        api->carregarParametros(rtl::Null);
        EXPECT_TRUE(ui->Done()) << coluna;
        EXPECT_EQ(ui->Messages().back().Title, "Gerenciador e-Doc");
        EXPECT_EQ(ui->Messages().back().Kind, vcl::mtError);
        EXPECT_FALSE(api->Configurado()) << coluna;
        EXPECT_EQ(api->ServerURL, "");
        // The set-up itself returns normally after its box; the exception comes when a request is
        // tried on the cleared client.
        EXPECT_THROW(api->Get("/ManagerAPIWeb/nfe/status"), rtl::Exception);
    }
    // Checked after all six rounds: none of the refused calls reached the server, which was
    // listening throughout.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(ManagerAPITest, CookieValuesThatWouldBreakTheHeaderAreRefusedWithoutShowingThem) {
    // A ";" would end the cookie early, and a CR or LF would end the header line. With the third
    // value, the rest would go out as a second Cookie header.
    for (const std::string senha : {"a;b", "a\rb", "a\nCookie: x"}) {
        Configura(1, server.Port(), senha);
        ui->ExpectMessage(TextosManager::kCookieInvalido);
        api->carregarParametros(rtl::Null);
        EXPECT_TRUE(ui->Done());
        EXPECT_FALSE(api->Configurado());
        // Goes through all boxes shown so far, those of earlier rounds included.
        for (const auto& m : ui->Messages())
            EXPECT_EQ(m.Text.find(senha), std::string::npos);
    }
}

// The server user's password reaches only the cookie: no message, error or dump shows it.
TEST_F(ManagerAPITest, ThePasswordIsNeverShownInErrors) {
    api->carregarParametros(rtl::Null);
    // The first failure is an error reply from a server that was reached; the second, further
    // down, is a connection that fails. Their messages arise in different places, so both are
    // searched.
    server.Script("GET", "/ManagerAPIWeb/nfe/status", {.status = 500, .body = "falhou"});
    // A try block instead of EXPECT_THROW, because the text of the message is what matters; FAIL
    // covers a call that returns.
    try {
        api->Get("/ManagerAPIWeb/nfe/status");
        FAIL();
    } catch (const rtl::Exception& E) {
        EXPECT_EQ(E.Message.find(kSenhaManager), std::string::npos);
    }
    Configura(1, 1, kSenhaManager, "127.0.0.1"); // nothing listens there
    api->carregarParametros(rtl::Null);
    try {
        api->Get("/ManagerAPIWeb/nfe/status");
        FAIL();
    } catch (const rtl::Exception& E) {
        EXPECT_EQ(E.Message.find(kSenhaManager), std::string::npos);
    }
    for (const auto& m : ui->Messages())
        EXPECT_EQ(m.Text.find(kSenhaManager), std::string::npos);
}

TEST_F(ManagerAPITest, AnHttpsHostTravelsOverTlsAndASelfSignedPeerIsRefused) {
    standin::ManagerStandIn tls(true);
    // With this reply scripted, a client that accepted the certificate would get "OK" and the test
    // would fail.
    tls.Script("GET", "/ManagerAPIWeb/nfe/status", {.body = "OK"});
    Configura(1, tls.Port(), kSenhaManager, "https://127.0.0.1");
    api->carregarParametros(rtl::Null);
    EXPECT_EQ(api->ServerURL, "https://127.0.0.1:" + std::to_string(tls.Port()));
    EXPECT_THROW(api->Get("/ManagerAPIWeb/nfe/status"), net::EIdException);
    // The refusal falls in the handshake, before any request is sent, so the cookie with the
    // password does not leave the client.
    EXPECT_TRUE(tls.Requests().empty());
}

// The time-outs are settings of the company, finite by default; a zero is refused rather than waiting
// forever.
TEST_F(ManagerAPITest, ASilentServerTimesOut) {
    // The 5000 ms delay lies between the two limits used below: the default read limit of 120000
    // would wait it out, while 250 gives up first.
    server.Script("GET", "/ManagerAPIWeb/nfe/status", {.body = "tarde", .delayMs = 5000});
    api->carregarParametros(rtl::Null);
    EXPECT_EQ(api->IdHTTP1->ConnectTimeout, 15000);
    EXPECT_EQ(api->IdHTTP1->ReadTimeout, 120000);
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET EDOC_TEMPO_LEITURA = 250 WHERE CODIGO_EMPRESA = 1");
    api->carregarParametros(rtl::Null);
    EXPECT_THROW(api->Get("/ManagerAPIWeb/nfe/status"), net::EIdException);
    Db().Execute("UPDATE DURNA_NFE.PARAMETROS SET EDOC_TEMPO_LEITURA = 0 WHERE CODIGO_EMPRESA = 1");
    // If zero meant no limit, or fell back to the default, the late reply would arrive after five
    // seconds and Get would return it instead of throwing.
    api->carregarParametros(rtl::Null);
    EXPECT_THROW(api->Get("/ManagerAPIWeb/nfe/status"), net::EIdException);
}

TEST_F(ManagerAPITest, BothPostEncodingsReachTheServerDecodable) {
    server.Script("POST", "/ManagerAPIWeb/nfe/envia", {.body = "ok"});
    server.Script("POST", "/ManagerAPIWeb/nfe/email", {.body = "OK,enviado"});
    api->carregarParametros(rtl::Null);
    rtl::TStringList porValor;
    // Here the value alone is encoded. The name and its "=" stay readable, so the server can split
    // the field and decode it back to the original text.
    porValor.Add(linhaFormulario("arquivo", "NumLote=7\r\nFormato=tx2\r\nxNome_C03=Alfa & Cia ç"));
    api->Post("/ManagerAPIWeb/nfe/envia", porValor);
    rtl::TStringList inteiro{"EmailDestinatario=a@b.com", "Assunto=Nota 1"};
    // The list is rewritten in place as one line in which the "=" signs are encoded too. The
    // server then sees no named field, which is why the body alone is compared for this request.
    codificarFormularioInteiro(inteiro);
    api->Post("/ManagerAPIWeb/nfe/email", inteiro);
    const auto reqs = server.Requests();
    ASSERT_EQ(reqs.size(), 2u);
    // CR LF becomes %0D%0A, "=" becomes %3D, a space becomes "+", and ç becomes its two UTF-8
    // bytes, %C3%A7.
    EXPECT_EQ(reqs[0].body, "arquivo=NumLote%3D7%0D%0AFormato%3Dtx2%0D%0AxNome_C03%3DAlfa+%26+Cia+%C3%A7");
    EXPECT_EQ(reqs[0].fields.at("arquivo"), "NumLote=7\r\nFormato=tx2\r\nxNome_C03=Alfa & Cia ç");
    // Each line is closed by CR LF before encoding, the last one too, hence the %0D%0A at the end.
    EXPECT_EQ(reqs[1].body, "EmailDestinatario%3Da@b.com%0D%0AAssunto%3DNota+1%0D%0A");
}

TEST(ManagerAPIEncoding, CasesOfTheEncoder) {
    // Letters, digits and !$'()*-.@_ pass unchanged, and a space becomes "+". The other characters
    // here turn into %XX with upper-case digits, one per UTF-8 byte; "~" is among them, though
    // many encoders leave it alone.
    const std::pair<std::string, std::string> casos[] = {{"ç", "%C3%A7"},
                                                         {"ã", "%C3%A3"},
                                                         {" ", "+"},
                                                         {"=", "%3D"},
                                                         {"&", "%26"},
                                                         {"~", "%7E"},
                                                         {"Az09!$'()*-.@_", "Az09!$'()*-.@_"},
                                                         {"\r\n", "%0D%0A"},
                                                         {"/:;?#%", "%2F%3A%3B%3F%23%25"}};
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(CodificaURL(texto), esperado) << texto;
    rtl::TStringList l{"A=1", "B=x y"};
    codificarFormularioInteiro(l);
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l[0].str(), "A%3D1%0D%0AB%3Dx+y%0D%0A");
}

TEST(ManagerAPIException, TheExceptionRule) {
    // No database or set-up is needed: the rule depends on the delimiter, which each case sets by
    // hand.
    TManagerAPI api(nullptr);
    struct Caso {
        std::string delimitador, retorno, mensagem;
    };
    // The word counts in any case and anywhere in the reply. The message is the exception's name,
    // a space and the text, so a reply without a name begins with that space. With "##",
    // "EXCEPTION##EBar##um|dois" gives "EBar um|dois", the bar being plain text. An empty
    // delimiter cannot split anything, so the whole reply is the text.
    const Caso casos[] = {
        {"|", "EXCEPTION|EspdManNFeHandleNotFoundException|Nota nao encontrada",
         "EspdManNFeHandleNotFoundException Nota nao encontrada"},
        {"|", "exception|EFoo|texto", "EFoo texto"},
        {"|", "Houve uma Exception no servidor", " Houve uma Exception no servidor"},
        {"|", "EXCEPTION|sem nome", " sem nome"},
        {"##", "EXCEPTION##EBar##um|dois", "EBar um|dois"},
        {"", "EXCEPTION|x|y", " EXCEPTION|x|y"},
    };
    for (const Caso& c : casos) {
        api.delimitador = c.delimitador;
        // The variant that does not throw must agree with the throwing one on every reply, the
        // plain one after the loop included.
        EXPECT_TRUE(api.validaExceptionSemRetornarExcecao(c.retorno));
        try {
            api.validaException(c.retorno);
            ADD_FAILURE() << c.retorno;
        } catch (const rtl::Exception& E) {
            EXPECT_EQ(E.Message, c.mensagem) << c.retorno;
        }
    }
    EXPECT_NO_THROW(api.validaException("Lote 5 recebido"));
    EXPECT_FALSE(api.validaExceptionSemRetornarExcecao("Lote 5 recebido"));
}

TEST(ManagerAPISplitting, LinesAndFields) {
    // CR LF, LF and CR each end a line, and empty lines are dropped.
    EXPECT_EQ(linhasRetorno("a|b\r\nc|d\n\ne\r"), (std::vector<std::string>{"a|b", "c|d", "e"}));
    // Unlike lines, empty fields are kept, because a field is known by its position: "2####4"
    // holds an empty one between its two delimiters.
    EXPECT_EQ(separarCampos("1##2####4", "##"), (std::vector<std::string>{"1", "2", "", "4"}));
    EXPECT_EQ(separarCampos("x|", "|"), (std::vector<std::string>{"x", ""}));
    // The key is what stands between the first two bars, whatever the delimiter setting is; the
    // "##" before them is ignored. Without a bar the result is empty, not an error.
    EXPECT_EQ(chaveLinhaLote("135##|352601|ok"), "352601");
    EXPECT_EQ(chaveLinhaLote("sem barra"), "");
}

TEST(ManagerAPISplitting, ThePiecesOfAStatusReply) {
    const std::string resposta = "AMBIENTE=|Homologação;MODOATUAL=SVCRS\nSCAN=107|Em operação NORMAL=107|Ok";
    // A piece is the text after its key up to the next key; cleaning blanks every "|" and ";" and trims.
    EXPECT_EQ(textoStatus(textoAntesDe(textoDepoisDe(resposta, "AMBIENTE="), "MODOATUAL")), "Homologação");
    // MODOATUAL is the last key on its line, so the line break ends the piece instead of another
    // key.
    EXPECT_EQ(textoAntesDe(textoDepoisDe(resposta, "MODOATUAL="), "\n"), "SVCRS");
    // The 4 skips that many characters after the key, here the "107|" in front of the text. What
    // is left up to NORMAL= is "Em operação " and the cleaning trims the space.
    EXPECT_EQ(textoStatus(textoAntesDe(textoDepoisDe(resposta, "SCAN=", 4), "NORMAL=")), "Em operação");
    EXPECT_EQ(textoStatus(textoDepoisDe(resposta, "NORMAL=", 4)), "Ok");
    // When the end mark is absent the whole text comes back, so a reply lacking the next key still
    // yields its last piece.
    EXPECT_EQ(textoAntesDe("sem chave", "MODOATUAL"), "sem chave");
    EXPECT_EQ(textoStatus(" ;a|b; "), "a b");
}

TEST(ManagerAPIChecks, KeysAndNumbersAreCheckedBeforeEnteringAnAddress) {
    // An access key has 44 digits.
    const std::string chave(44, '7');
    EXPECT_EQ(chaveParaURL(chave), chave);
    // One digit short, one too many, the right length with an "&" at the end, and a text that
    // would add a condition to the query. The third passes a length check, so the digits must be
    // checked as well.
    for (const std::string& ruim : {std::string(43, '1'), std::string(45, '1'), chave.substr(0, 43) + "&",
                                    std::string("1+and+situacao=AUTORIZADA")})
        EXPECT_THROW(chaveParaURL(ruim), rtl::Exception) << ruim;
    EXPECT_EQ(numeroParaURL("120"), "120");
    EXPECT_THROW(numeroParaURL("12&Campos=x"), rtl::Exception);
    // Empty text holds no wrong character, so it needs a refusal of its own.
    EXPECT_THROW(numeroParaURL(""), rtl::Exception);
}

TEST(ManagerAPISvc, OneStateTable) {
    for (const char* uf : {"CE", "PA", "PI", "SP", "AC", "TO"})
        EXPECT_EQ(svcDaUF(uf), "SVC-AN") << uf;
    // The set-up test expects this same service for a company that has no state.
    for (const char* uf : {"AM", "BA", "GO", "MA", "MS", "MT", "PE", "PR"})
        EXPECT_EQ(svcDaUF(uf), "SVC-RS") << uf;
}

} // namespace
