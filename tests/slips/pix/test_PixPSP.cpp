#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/net/HTTPSend.h"
#include "platform/net/IdHTTP.h"
#include "platform/rtl/DateUtils.h"
#include "slips/gbCobranca.h"
#include "slips/gbTituloPix.h"
#include "slips/pix/BRCode.h"
#include "slips/pix/PixCDPSP.h"
#include "slips/pix/PixCDPSPItau.h"
#include "tests/support/PspStandIn.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kSegredo = "s3gr3d0-do-cliente";
// A key in UUID form, which DetectarTipoChave reports as tchAleatoria. Tests that spoil
// config.ChavePIX restore it from here.
constexpr const char* kChave = "123e4567-e12b-12d1-a456-426655440000";

class PixPSPTest : public ::testing::Test {
protected:
    // The process id in the name keeps test programs running at the same time out of each other's
    // folder. Members are initialised in declaration order and psp is built from this path, so it
    // must stay declared above psp.
    fs::path pasta = fs::temp_directory_path() / ("slips_pix_" + std::to_string(::getpid()));
    standin::PspStandIn psp{pasta.string(), "cliente-341", kSegredo};
    TConfiguracaoPix config;
    TCobranca cobranca;

    void SetUp() override {
        DefinirServidoresPSPItau({psp.Origin(), psp.Origin(), psp.Origin(), psp.Origin(), psp.CAFile()});
        config.ChavePIX = kChave;
        // Padded, accented and longer than the 25 characters a BR Code name may take, so trimming,
        // accent replacement and cutting all show in one payload. The city below is likewise over
        // its 15.
        config.RecebedorNome = "  Comércio de Grãos Paraná Ltda  ";
        config.RecebedorCidade = "São José dos Pinhais";
        config.RecebedorCEP = "83.005-000";
        config.RecebedorUF = "PR";
        config.CodigoBanco = 341;
        config.TimeOut = 10000;
        config.ClientID = "cliente-341";
        config.ClientSecret = kSegredo;
        config.ArqCertificado = psp.ClientCertificate();
        config.ArqChavePrivada = psp.ClientKey();
        cobranca.ValorOriginal = 150.5;
        cobranca.TempoExpiracao = 3600;
        cobranca.Vencimento = rtl::EncodeDate(2026, 12, 31);
    }
    void TearDown() override {
        // One test moves the clock two hours ahead; without this reset, later tests in the process
        // would run at that frozen time.
        rtl::SetClock({});
        DefinirServidoresPSPItau({});
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail a test that passed.
        fs::remove_all(pasta, ec);
    }
    // Recorded requests in order of arrival, without those to the two token paths (sandbox and
    // production). Refused and redirected requests are included, which the retry tests rely on
    // when they count.
    std::vector<standin::PspRequest> Endpoints() const {
        std::vector<standin::PspRequest> out;
        for (const auto& r : psp.Requests())
            if (r.path != "/api/jwt" && r.path != "/as/token.oauth2")
                out.push_back(r);
        return out;
    }
    // What Endpoints() leaves out is by definition a token request, so the difference of the two
    // sizes counts them.
    size_t TokenRequests() const { return psp.Requests().size() - Endpoints().size(); }
};

// One call on a fresh configuration makes exactly two requests: the token first, then the location
// that uses it.
TEST_F(PixPSPTest, ALocationIsCreatedWithTheDefaultBodyAndTheSandboxHeaders) {
    const TDadosQrCode d = CriarLocationPix(config, cobranca);
    ASSERT_EQ(psp.Requests().size(), 2u);
    const auto token = psp.Requests()[0];
    EXPECT_EQ(token.path, "/api/jwt");
    EXPECT_EQ(token.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(token.body, "grant_type=client_credentials&client_id=cliente-341&client_secret=***");
    EXPECT_EQ(token.query, ""); // the secret goes in the body only
    const auto loc = psp.Requests()[1];
    EXPECT_EQ(loc.method, "POST");
    EXPECT_EQ(loc.path, "/sandboxapi/pix_recebimentos_ext_v2/v2/loc");
    // Compared as text, not as parsed JSON, so the blanks around the colon count.
    EXPECT_EQ(loc.body, "{\"tipoCob\" : \"cob\"}");
    const std::string tok = psp.TokensIssued().at(0);
    EXPECT_EQ(loc.Header("Authorization"), "Bearer " + tok);
    // In the sandbox the same token travels twice, as the bearer and in this header; the
    // production test expects the header to be absent.
    EXPECT_EQ(loc.Header("x-sandbox-token"), tok);
    EXPECT_EQ(loc.Header("Accept-Encoding"), "gzip, compress, deflate");
    EXPECT_EQ(loc.Header("x-correlationID").size(), 38u); // a GUID with braces
    EXPECT_EQ(d.idLocation, "1");
    EXPECT_EQ(d.Location, "pix.standin.example/qr/v2/loc1");
    // A location by itself belongs to no charge yet, so there is no txid to report.
    EXPECT_EQ(d.IdTX, "");
    EXPECT_TRUE(brcode::CRCConfere(d.QrCode));
    // Receiver cut and plain: 25 and 15 characters, accents replaced, postal code digits.
    EXPECT_NE(d.QrCode.find("5925Comercio de Graos Parana"), std::string::npos);
    // Each field is its id, a two-digit length and the text: 60, 15, then the first 15 characters
    // of the city once its accents are replaced. In the name above, the 25th character is the
    // blank after "Parana", which the search leaves out.
    EXPECT_NE(d.QrCode.find("6015Sao Jose dos Pi"), std::string::npos);
    EXPECT_NE(d.QrCode.find("610883005000"), std::string::npos);
}

TEST_F(PixPSPTest, ProductionUsesItsPathsAndNoSandboxToken) {
    config.Ambiente = 1;
    cobranca.QR_IDLOCATION = "1";
    CriarLocationPix(config, cobranca);
    const TDadosQrCode d = ConsultarLocationPix(config, cobranca);
    EXPECT_EQ(d.Location, "pix.standin.example/qr/v2/loc1");
    // Four requests for two routine calls: each call obtains its own token and then makes its
    // request. The token is reused only within one provider object, as the next test shows.
    ASSERT_EQ(psp.Requests().size(), 4u);
    EXPECT_EQ(psp.Requests()[0].path, "/as/token.oauth2");
    EXPECT_EQ(psp.Requests()[3].path, "/pix_recebimentos/v2/loc/1");
    for (const auto& r : Endpoints())
        EXPECT_EQ(r.Header("x-sandbox-token"), "");
}

// Works on one provider object through a series of calls, because the token lives there. The
// counts build up from step to step, so adding or removing a call shifts the expectations after
// it.
TEST_F(PixPSPTest, TheTokenIsReusedRenewedWhenExpiredAndOnceAfterA401) {
    TPixCDLoc cliente(nullptr);
    TPixCDPSPItau provedor(nullptr);
    ASSERT_TRUE(ConfigurarPSPPixLoc(config, cliente, provedor));
    // A correlation id set by the caller is sent as it stands, in place of the generated GUID.
    provedor.xCorrelationID = "correlacao-1";
    ASSERT_TRUE(provedor.epLoc->CriarLocation("T"));
    ASSERT_TRUE(provedor.epLoc->CriarLocation("T"));
    EXPECT_EQ(TokenRequests(), 1u);
    EXPECT_EQ(Endpoints()[1].Header("x-correlationID"), "correlacao-1");
    EXPECT_EQ(Endpoints()[1].query, "");
    provedor.SandboxStatusCode = "201";
    ASSERT_TRUE(provedor.epLoc->CriarLocation("T"));
    EXPECT_EQ(Endpoints().back().query, "status_code=201");
    // Cleared so that the requests below go without the status_code query again.
    provedor.SandboxStatusCode.clear();

    psp.RevokeTokenOnce();
    ASSERT_TRUE(provedor.epLoc->CriarLocation("T"));
    EXPECT_EQ(TokenRequests(), 2u);
    // Three creations so far, then the one refused with 401 and the same one sent again with a new
    // token: 3 + 1 + 1 = 5.
    EXPECT_EQ(Endpoints().size(), 5u); // the refused one and its repetition

    const rtl::TDateTime tarde = rtl::IncHour(rtl::Now(), 2);
    rtl::SetClock([tarde] { return tarde; });
    ASSERT_TRUE(provedor.epLoc->CriarLocation("T"));
    EXPECT_EQ(TokenRequests(), 3u);

    // A 401 that repeats is a failure with the problem kept, and the provider is unauthenticated.
    psp.FailNext("POST", "/sandboxapi", 401, "");
    // Two refusals are queued because a single 401 is cured by the new token and the repetition;
    // only the second one reaches the caller.
    psp.FailNext("POST", "/sandboxapi", 401, "");
    EXPECT_FALSE(provedor.epLoc->CriarLocation("T"));
    EXPECT_EQ(provedor.epLoc->Problema.status, 401);
    EXPECT_FALSE(provedor.Autenticado());
}

TEST_F(PixPSPTest, WrongCredentialsOrAStrangeCertificateRaise) {
    config.ClientSecret = "outro";
    try {
        CriarLocationPix(config, cobranca);
        // Without this, a call that raised nothing would leave the try block and let the test
        // pass.
        FAIL();
    } catch (const EACBrPixHttpException& e) {
        // The message carries the status, the method and the URL. As the secret travels in the
        // body, it does not show up here.
        EXPECT_EQ(std::string(e.what()), "Erro HTTP: 401, Metodo: POST, URL: " + psp.Origin() + "/api/jwt");
    }
    // The right secret is put back before the certificate is changed, so that the next failure can
    // only come from the certificate.
    config.ClientSecret = kSegredo;
    config.ArqCertificado = psp.StrangerCertificate();
    config.ArqChavePrivada = psp.StrangerKey();
    EXPECT_THROW(CriarLocationPix(config, cobranca), EACBrPixHttpException);
    // No certificate at all is refused by the peer too.
    config.ArqCertificado.clear();
    config.ArqChavePrivada.clear();
    EXPECT_THROW(CriarLocationPix(config, cobranca), EACBrPixHttpException);
    // And the provider's certificate is checked: without the test CA the system's store refuses it.
    DefinirServidoresPSPItau({psp.Origin(), psp.Origin(), psp.Origin(), psp.Origin(), ""});
    // The client's own certificate and key are restored, which leaves the missing CA as the only
    // reason to fail.
    config.ArqCertificado = psp.ClientCertificate();
    config.ArqChavePrivada = psp.ClientKey();
    EXPECT_THROW(CriarLocationPix(config, cobranca), EACBrPixHttpException);
}

// A redirect within the origin is followed, while one to another host or port raises before the
// request is repeated there.
TEST_F(PixPSPTest, RedirectsAreFollowedOnTheSameOriginOnly) {
    psp.RedirectNext(307, "");
    const TDadosQrCode d = CriarCobrancaImediataPix(config, cobranca);
    EXPECT_FALSE(d.QrCode.empty());
    auto e = Endpoints();
    // The first request, answered with 307, and its repetition under /moved.
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[1].method, "PUT"); // a 307 keeps the method and the body
    // rfind with position 0 can match only at the start, so this is a test for a prefix.
    EXPECT_EQ(e[1].path.rfind("/moved/sandboxapi/", 0), 0u);
    EXPECT_EQ(e[1].body, e[0].body);
    EXPECT_EQ(e[1].Header("Authorization"), e[0].Header("Authorization"));

    // The target differs in host and port. The error expected below names the scheme, host and
    // port only, and drops the path.
    psp.RedirectNext(302, "https://127.0.0.2:9/ladrao");
    try {
        CriarCobrancaImediataPix(config, cobranca);
        FAIL();
    } catch (const EACBrPixHttpException& ex) {
        EXPECT_EQ(std::string(ex.what()),
                  "Redirecionamento para outro servidor recusado: https://127.0.0.2:9");
    }
}

TEST_F(PixPSPTest, AnImmediateChargeSplitsThePayerAndTakesTheAbatementOff) {
    struct Caso {
        std::string documento, campo, digitos;
    };
    // A document of 11 digits goes out as "cpf" and one of 14 as "cnpj", in both cases without
    // punctuation. QR_TXID stays empty, so each round creates a new charge.
    for (const Caso& c : {Caso{"529.982.247-25", "cpf", "52998224725"},
                          Caso{"11.222.333/0001-81", "cnpj", "11222333000181"}}) {
        cobranca.CompradorNome = " Fulano de Tal ";
        cobranca.CompradorDocumento = c.documento;
        cobranca.ValorOriginal = 100.005;
        cobranca.ValorAbatimento = 10;
        const TDadosQrCode d = CriarCobrancaImediataPix(config, cobranca);
        EXPECT_TRUE(TxIdValido(d.IdTX)) << d.IdTX;
        EXPECT_EQ(d.IdTX.size(), 32u);
        EXPECT_TRUE(brcode::CRCConfere(d.QrCode));
        const json body = json::parse(Endpoints().back().body);
        EXPECT_EQ(body["devedor"][c.campo], c.digitos);
        EXPECT_EQ(body["devedor"]["nome"], "Fulano de Tal");
        // An immediate charge has the abatement taken off the amount: 100.005 less 10 is 90.005,
        // and the half cent goes up to 90.01. A charge with due date sends the abatement in a
        // field of its own instead.
        EXPECT_EQ(body["valor"]["original"], "90.01");
        EXPECT_EQ(body["calendario"]["expiracao"], 3600);
        EXPECT_EQ(body["chave"], kChave);
        EXPECT_EQ(Endpoints().back().path, "/sandboxapi/pix_recebimentos_ext_v2/v2/cob/" + d.IdTX);
    }
    // Counts token requests as well, so the equality at the end proves that the document is
    // checked before anything at all is sent.
    const size_t antes = psp.Requests().size();
    // In turn: no digits, a wrong CPF check digit, 13 digits (neither 11 nor 14) and a wrong CNPJ
    // check digit.
    for (const char* ruim : {"sem digitos", "529.982.247-26", "1234567890123", "11.222.333/0001-82"}) {
        cobranca.CompradorDocumento = ruim;
        EXPECT_THROW(CriarCobrancaImediataPix(config, cobranca), rtl::Exception) << ruim;
    }
    // The payer's name is still set from the loop above, and a name without a document is what
    // this message is about.
    cobranca.CompradorDocumento = "";
    try {
        CriarCobrancaImediataPix(config, cobranca);
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_STREQ(e.what(), "Caso o Nome do Devedor seja Informado, é necessário informar CPF ou CNPJ");
    }
    EXPECT_EQ(psp.Requests().size(), antes);
}

// A charge that already has a txid is consulted first. While it is active, its data come back and
// nothing new is created; once it is paid, the same call creates another charge under a new txid.
TEST_F(PixPSPTest, AnActiveChargeIsKeptAndAConcludedOneReplaced) {
    const TDadosQrCode primeira = CriarCobrancaImediataPix(config, cobranca);
    cobranca.QR_TXID = primeira.IdTX;
    cobranca.QR_LOCATION = primeira.Location;
    cobranca.QR_IDLOCATION = primeira.idLocation;
    const TDadosQrCode mesma = CriarCobrancaImediataPix(config, cobranca);
    EXPECT_EQ(mesma.IdTX, primeira.IdTX);
    EXPECT_EQ(mesma.Location, primeira.Location);
    // The txid sits in subfield 05 behind its length, here "0532" and the 32 characters, so the
    // payload was built for the kept charge.
    EXPECT_NE(mesma.QrCode.find("05" + std::to_string(primeira.IdTX.size()) + primeira.IdTX),
              std::string::npos);
    // The last request is the consultation, with no PUT after it.
    EXPECT_EQ(Endpoints().back().method, "GET");

    // Two payments on one charge. The data reported are those of the first, 150.50 and not the sum
    // 151.50, while Retorno keeps the whole reply with both.
    psp.Pay(primeira.IdTX,
            {{"E1", "150.50", "2026-12-17T10:20:30.000Z"}, {"E2", "1.00", "2026-12-17T11:00:00Z"}});
    TDadosPagamento pagamento;
    TACBrPIXCobCompleta cob;
    EXPECT_TRUE(ConsultarCobrancaImediataPix(config, cobranca, pagamento, cob));
    EXPECT_EQ(pagamento.Status, stcCONCLUIDA);
    EXPECT_EQ(pagamento.endToEndId, "E1");
    EXPECT_DOUBLE_EQ(pagamento.Valor, 150.5);
    // The hour expected is the one written in the reply, with no shift for a time zone.
    EXPECT_DOUBLE_EQ(pagamento.DataHora, rtl::EncodeDateTime(2026, 12, 17, 10, 20, 30, 0));
    EXPECT_EQ(json::parse(pagamento.Retorno)["pix"].size(), 2u);

    const TDadosQrCode nova = CriarCobrancaImediataPix(config, cobranca);
    EXPECT_NE(nova.IdTX, primeira.IdTX);
    EXPECT_EQ(Endpoints().back().method, "PUT");
}

// Fine, interest, abatement and discount each go to their own member of "valor" with their
// modality, and the original amount stays untouched at 150.50.
TEST_F(PixPSPTest, AChargeWithDueDateRoutesDiscountFineInterestAndAbatement) {
    cobranca.DiasPagarAposVenc = 30;
    cobranca.MultaModaliade = 2;
    cobranca.MultaValorPerc = 2.0;
    cobranca.JurosModaliade = 3;
    cobranca.JurosValorPerc = 1.015;
    cobranca.ValorAbatimento = 0.504;
    cobranca.DescontoModaliade = 2;
    cobranca.DescontoValorPerc = 5;
    TDadosQrCode d = CriarCobrancaVencimentoPix(config, cobranca);
    EXPECT_TRUE(brcode::CRCConfere(d.QrCode));
    json body = json::parse(Endpoints().back().body);
    EXPECT_EQ(Endpoints().back().path.substr(Endpoints().back().path.rfind('/') + 1), d.IdTX);
    EXPECT_EQ(body["calendario"]["dataDeVencimento"], "2026-12-31");
    EXPECT_EQ(body["calendario"]["validadeAposVencimento"], 30);
    EXPECT_EQ(body["valor"]["original"], "150.50");
    EXPECT_EQ(body["valor"]["multa"], json({{"modalidade", 2}, {"valorPerc", "2.00"}}));
    // Percentages and amounts are sent as text with two decimals: 1.015 becomes 1.02, and the
    // abatement of 0.504 becomes 0.50.
    EXPECT_EQ(body["valor"]["juros"], json({{"modalidade", 3}, {"valorPerc", "1.02"}}));
    EXPECT_EQ(body["valor"]["abatimento"], json({{"modalidade", 1}, {"valorPerc", "0.50"}}));
    EXPECT_EQ(
        body["valor"]["desconto"],
        json({{"modalidade", 2}, {"descontoDataFixa", {{{"data", "2026-12-31"}, {"valorPerc", "5.00"}}}}}));

    // Modality 2 above puts the discount in a list of dated entries, here dated on the due date;
    // modality 3 has a single value and no date.
    cobranca.DescontoModaliade = 3;
    d = CriarCobrancaVencimentoPix(config, cobranca);
    body = json::parse(Endpoints().back().body);
    EXPECT_EQ(body["valor"]["desconto"], json({{"modalidade", 3}, {"valorPerc", "5.00"}}));

    cobranca.QR_TXID = d.IdTX;
    EXPECT_TRUE(RevisarCobrancaVencimentoPix(config, cobranca));
    EXPECT_EQ(Endpoints().back().method, "PATCH");
    EXPECT_EQ(Endpoints().back().body, "{\"status\":\"REMOVIDA_PELO_USUARIO_RECEBEDOR\"}");
    // With no txid there is nothing to withdraw: that counts as success and sends no request. A
    // txid shorter than 26 characters is a failure, also without a request.
    cobranca.QR_TXID.clear();
    const size_t antes = psp.Requests().size();
    EXPECT_TRUE(RevisarCobrancaVencimentoPix(config, cobranca));
    cobranca.QR_TXID = "curto";
    EXPECT_FALSE(RevisarCobrancaVencimentoPix(config, cobranca));
    EXPECT_EQ(psp.Requests().size(), antes);
}

TEST_F(PixPSPTest, AProblemReplyIsKeptOnTheEndpointAndGivesEmptyData) {
    TACBrPixCD cliente(nullptr);
    TPixCDPSPItau provedor(nullptr);
    ASSERT_TRUE(ConfigurarPSPPix(config, cliente, provedor));
    provedor.epCob->CobSolicitada.chave = kChave;
    provedor.epCob->CobSolicitada.original = rtl::Currency(1);
    // Each failure is queued for the next request whose method and path start match. The reply is
    // a problem document, whose entries in "violacoes" are kept as "property: reason".
    psp.FailNext(
        "PUT", "/sandboxapi", 400,
        R"({"type":"https://pix.bcb.gov.br/api/v2/error/CobOperacaoInvalida","title":"Cobrança inválida.",)"
        R"("status":400,"detail":"A requisição não respeita o schema.",)"
        R"("violacoes":[{"razao":"obrigatório","propriedade":"cob.valor"}]})");
    EXPECT_FALSE(provedor.epCob->CriarCobrancaImediata(CriarTxId()));
    const TACBrPIXProblema& p = provedor.epCob->Problema;
    EXPECT_EQ(p.status, 400);
    EXPECT_EQ(p.title, "Cobrança inválida.");
    EXPECT_EQ(p.detail, "A requisição não respeita o schema.");
    ASSERT_EQ(p.violacoes.size(), 1u);
    EXPECT_EQ(p.violacoes[0], "cob.valor: obrigatório");

    // A body that is not JSON still leaves a usable problem: the title is the HTTP reason phrase
    // and the detail is the raw body.
    psp.FailNext("GET", "/sandboxapi", 503, "fora do ar");
    EXPECT_FALSE(provedor.epCob->ConsultarCobrancaImediata(CriarTxId()));
    EXPECT_EQ(provedor.epCob->Problema.status, 503);
    EXPECT_EQ(provedor.epCob->Problema.title, "Service Unavailable");
    EXPECT_EQ(provedor.epCob->Problema.detail, "fora do ar");

    psp.FailNext("PUT", "/sandboxapi", 422, "");
    // The routine uses a provider object of its own. A 422 gives empty data here and no exception,
    // unlike the failed authentication tested above.
    EXPECT_EQ(CriarCobrancaImediataPix(config, cobranca).QrCode, "");
    EXPECT_FALSE(provedor.epLoc->ConsultarLocation(""));
}

// A reply that lacks the location a charge needs, or carries one out of the BR Code's form, refuses the
// charge with the reason: no payload is built from it.
TEST_F(PixPSPTest, AReplyWithoutAFittingLocationRefusesTheCharge) {
    // The location as the reply carries it: the resource itself for "/loc", its member "loc" for a charge.
    const struct {
        std::string location;
        const char* erro;
    } casos[] = {
        {"{}", TextosPixItau::kRespostaSemLocation},
        {R"({"id":7})", TextosPixItau::kRespostaSemLocation},
        {R"({"location":"pix.standin.example/qr/v2/cob7"})", TextosPixItau::kRespostaSemLocation},
        {R"({"id":7,"location":"pix.standin.example/qr\r\n\"6304FFFF"})", brcode::textos::kLocationInvalida},
        {R"({"id":7,"location":"pix.standin.example/qr/)" + std::string(60, 'a') + R"("})",
         brcode::textos::kLocationInvalida},
        {R"({"id":7,"location":"pix.standin.example/qr 7"})", brcode::textos::kLocationInvalida},
    };
    // An immediate charge (PUT /cob), one with due date (PUT /cobv), a new location (POST /loc) and a
    // consulted one (GET /loc) all take the same check.
    const struct {
        const char* metodo;
        // True where the reply is a charge, which carries the location under "loc"; false where
        // the reply is the location itself.
        bool cobranca;
        std::function<TDadosQrCode()> rotina;
    } rotinas[] = {
        {"PUT", true, [&] { return CriarCobrancaImediataPix(config, cobranca); }},
        {"PUT", true, [&] { return CriarCobrancaVencimentoPix(config, cobranca); }},
        {"POST", false, [&] { return CriarLocationPix(config, cobranca); }},
        {"GET", false, [&] { return ConsultarLocationPix(config, cobranca); }},
    };
    cobranca.QR_IDLOCATION = "1";
    for (const auto& r : rotinas)
        for (const auto& c : casos) {
            // The "{}" case is sent as an entirely empty reply even for a charge, so there "loc"
            // itself is missing. The other cases are wrapped. The long location is 23 + 60 = 83
            // characters, over the 77 allowed.
            const std::string corpo = r.cobranca ? R"({"txid":"x","loc":)" + c.location + "}" : c.location;
            psp.FailNext(r.metodo, "/sandboxapi", std::string(r.metodo) == "GET" ? 200 : 201,
                         c.location == "{}" ? "{}" : corpo);
            try {
                const TDadosQrCode d = r.rotina();
                // ADD_FAILURE records the failure and goes on, so one bad combination does not
                // hide the rest of the table.
                ADD_FAILURE() << r.metodo << " " << corpo << " gave " << d.QrCode;
            } catch (const EACBrPSPException& e) {
                EXPECT_EQ(e.Message, c.erro) << r.metodo << " " << corpo;
            }
        }
}

// A token is the provider's text and goes into two headers of every request: one that would end its line
// sends no request at all.
TEST_F(PixPSPTest, ATokenThatWouldAddAHeaderSendsNothing) {
    // In the raw string \r\n is a JSON escape, so it becomes a real line end only when the reply
    // is parsed. The token request itself succeeds; the exception comes when the token is to be
    // put into a header.
    psp.FailNext("POST", "/api/jwt", 200, R"({"access_token":"abc\r\nX-Injected: yes","expires_in":3600})");
    EXPECT_THROW(CriarCobrancaImediataPix(config, cobranca), net::EIdException);
    EXPECT_TRUE(Endpoints().empty());
    for (const auto& r : psp.Requests())
        EXPECT_EQ(r.Header("X-Injected"), "");
}

TEST_F(PixPSPTest, AnotherBankMakesNoRequestAndBadSettingsRaise) {
    config.CodigoBanco = 237;
    EXPECT_EQ(CriarLocationPix(config, cobranca).QrCode, "");
    EXPECT_EQ(CriarCobrancaImediataPix(config, cobranca).IdTX, "");
    EXPECT_EQ(CriarCobrancaVencimentoPix(config, cobranca).Location, "");
    // A txid of valid form, so that the false below comes from the bank and not from the format
    // check.
    cobranca.QR_TXID = CriarTxId();
    EXPECT_FALSE(RevisarCobrancaVencimentoPix(config, cobranca));
    EXPECT_TRUE(psp.Requests().empty());

    config.CodigoBanco = 341;
    config.ChavePIX = "nao-e-chave";
    EXPECT_THROW(CriarLocationPix(config, cobranca), EACBrPSPException);
    // The good key returns so that the state, "FN", is the only wrong setting left. Both settings
    // are refused before even a token is asked for.
    config.ChavePIX = kChave;
    config.RecebedorUF = "FN";
    EXPECT_THROW(CriarLocationPix(config, cobranca), EACBrPSPException);
    EXPECT_TRUE(psp.Requests().empty());
}

// The type is told from the form and, for CPF, from the check digits too: the same number with its
// last digit changed has no type.
TEST(PixChaves, KeysAndTxidsHaveTheirFormats) {
    EXPECT_EQ(DetectarTipoChave("fulano@exemplo.com.br"), tchEmail);
    EXPECT_EQ(DetectarTipoChave("52998224725"), tchCPF);
    EXPECT_EQ(DetectarTipoChave("11222333000181"), tchCNPJ);
    EXPECT_EQ(DetectarTipoChave("+5511943214321"), tchCelular);
    EXPECT_EQ(DetectarTipoChave(kChave), tchAleatoria);
    EXPECT_EQ(DetectarTipoChave("52998224726"), tchNenhuma);
    struct Caso {
        std::string txid;
        bool valido;
    };
    // A txid is 26 to 35 ASCII letters or digits. The last two cases have 25 letters plus one odd
    // character, so their length is within range and the character alone makes them invalid.
    for (const Caso& c : {Caso{std::string(26, 'a'), true}, Caso{std::string(35, 'Z'), true},
                          Caso{std::string(25, 'a'), false}, Caso{std::string(36, 'a'), false},
                          Caso{std::string(25, 'a') + "-", false}, Caso{std::string(25, 'a') + "ç", false}})
        EXPECT_EQ(TxIdValido(c.txid), c.valido) << c.txid;
    const std::string t = CriarTxId();
    EXPECT_TRUE(TxIdValido(t));
    EXPECT_EQ(t, rtl::UpperCase(t));
    EXPECT_NE(t, CriarTxId());
}

// Collects the log at a high level through one failed and one successful call, then searches each
// line for the client secret and the token.
TEST_F(PixPSPTest, SecretsNeverReachTheLog) {
    TPixCDLoc cliente(nullptr);
    TPixCDPSPItau provedor(nullptr);
    ASSERT_TRUE(ConfigurarPSPPixLoc(config, cliente, provedor));
    std::vector<std::string> linhas;
    cliente.NivelLog = 9;
    cliente.QuandoGravarLog = [&](const std::string& l, bool& tratado) {
        linhas.push_back(l);
        // Marks the line as handled by this callback.
        tratado = true;
    };
    psp.FailNext("POST", "/sandboxapi", 400, R"({"title":"x"})");
    provedor.epLoc->CriarLocation("T");
    ASSERT_TRUE(provedor.epLoc->CriarLocation("T"));
    // Guards the loop below, which would pass without checking anything if no line had been
    // logged.
    ASSERT_FALSE(linhas.empty());
    for (const std::string& l : linhas) {
        EXPECT_EQ(l.find(kSegredo), std::string::npos) << l;
        EXPECT_EQ(l.find(psp.TokensIssued().at(0)), std::string::npos) << l;
    }
}

// Uses the HTTP class directly, since the routines do not expose the reply's headers. Document
// holds the request body before the call and the decoded reply after it.
TEST_F(PixPSPTest, RepliesComeCompressedAndAreDecoded) {
    net::THTTPSend http(nullptr);
    http.CAFile = psp.CAFile();
    http.CertificateFile = psp.ClientCertificate();
    http.PrivateKeyFile = psp.ClientKey();
    http.Headers.Add("Accept-Encoding: gzip, compress, deflate");
    http.MimeType = "application/x-www-form-urlencoded";
    http.Document =
        "grant_type=client_credentials&client_id=cliente-341&client_secret=" + std::string(kSegredo);
    ASSERT_TRUE(http.HTTPMethod("POST", psp.Origin() + "/api/jwt"));
    EXPECT_EQ(http.ResultCode, 200);
    // The header still tells how the reply travelled, while the JSON parse below works only on
    // decompressed text.
    EXPECT_EQ(http.ReplyHeader("Content-Encoding"), "gzip");
    EXPECT_EQ(json::parse(http.Document)["expires_in"], 3600);
}

// An https host replaces the default. An entry with plain http is ignored, and a key that is
// absent keeps its default; both leave the value of a fresh TServidoresPSPItau.
TEST(PixServidores, TheSettingsFileNamesTheProvidersHostsOverHttpsOnly) {
    const fs::path arquivo = fs::temp_directory_path() / ("slips_pix_" + std::to_string(::getpid()) + ".ini");
    {
        // The inner block closes the stream, so the text is on disk before it is read.
        std::ofstream f(arquivo);
        f << "[PIX]\nAPISandbox=https://psp.exemplo:8443\nTokenSandbox=http://inseguro.exemplo\nCAFile=/etc/"
             "psp.pem\n";
    }
    LerServidoresPSPItau(arquivo.string());
    const TServidoresPSPItau s = ServidoresPSPItau();
    EXPECT_EQ(s.APISandbox, "https://psp.exemplo:8443");
    EXPECT_EQ(s.TokenSandbox, TServidoresPSPItau{}.TokenSandbox);
    EXPECT_EQ(s.APIProducao, TServidoresPSPItau{}.APIProducao);
    EXPECT_EQ(s.CAFile, "/etc/psp.pem");
    // This test has no fixture to clean up after it, so it puts the process-wide hosts back
    // itself.
    DefinirServidoresPSPItau({});
    fs::remove(arquivo);
}

// The slip's methods over the routines.
class TituloPixTest : public PixPSPTest {
protected:
    TgbTitulo titulo{nullptr};
    void SetUp() override {
        PixPSPTest::SetUp();
        TEmissaoQrCode& e = *titulo.EmissaoQrCode;
        e.Gerar = 1;
        e.ChavePIX = config.ChavePIX;
        e.RecebedorNome = "Loja Exemplo";
        e.RecebedorCidade = "Curitiba";
        e.RecebedorUF = "PR";
        e.CodigoBanco = 341;
        e.ClientID = config.ClientID;
        e.ClientSecret = kSegredo;
        e.ArqCertificado = config.ArqCertificado;
        e.ArqChavePrivada = config.ArqChavePrivada;
        e.ValorOriginal = 80;
        e.ValorAbatimento = 5;
        e.Vencimento = rtl::EncodeDate(2027, 1, 15);
    }
};

// With Gerar at 0, consulting a location leaves the former result as it was, while the generating
// methods clear it. None of them sends a request.
TEST_F(TituloPixTest, WithoutGerarNothingIsAskedAndTheResultIsCleared) {
    titulo.EmissaoQrCode->Gerar = 0;
    titulo.QRCodePix()->QrCode = "antigo";
    EXPECT_EQ(titulo.ConsultarLocation()->QrCode, "antigo");
    EXPECT_EQ(titulo.GerarLocationPix()->QrCode, "");
    titulo.QRCodePix()->IdTX = "x";
    EXPECT_EQ(titulo.GerarCobrancaPix()->IdTX, "");
    EXPECT_EQ(titulo.ConsultarCobrancaImediataTXId()->DadosPagamento.Status, stcNENHUM);
    EXPECT_TRUE(psp.Requests().empty());
}

// Once the slip has both the location and its id, the payload is put together locally with the
// slip's txid, so the request count stays the same.
TEST_F(TituloPixTest, ALocationIsCreatedOnceThenItsBRCodeIsBuiltLocally) {
    TQrCodePIX* q = titulo.GerarLocationPix();
    EXPECT_EQ(q, titulo.QRCodePix());
    EXPECT_EQ(q->idLocation, "1");
    EXPECT_TRUE(brcode::CRCConfere(q->QrCode));
    const size_t pedidos = psp.Requests().size();
    titulo.EmissaoQrCode->idLocation = q->idLocation;
    titulo.EmissaoQrCode->Location = q->Location;
    titulo.EmissaoQrCode->SetTXID("TXIDDOTITULO0000000000000001");
    q = titulo.GerarLocationPix();
    EXPECT_EQ(psp.Requests().size(), pedidos);
    EXPECT_EQ(q->IdTX, "TXIDDOTITULO0000000000000001");
    // Subfield 05, length 28, then the txid: 12 letters and 16 digits.
    EXPECT_NE(q->QrCode.find("0528TXIDDOTITULO0000000000000001"), std::string::npos);
}

TEST_F(TituloPixTest, ADueDateChargeWithdrawsTheFormerAndPassesTheAbatement) {
    TQrCodePIX* q = titulo.GerarCobrancaPix();
    const std::string primeira = q->IdTX;
    EXPECT_EQ(Endpoints().size(), 1u); // no txid yet: no withdrawal
    EXPECT_EQ(json::parse(Endpoints()[0].body)["valor"]["abatimento"]["valorPerc"], "5.00");
    titulo.EmissaoQrCode->SetTXID(primeira);
    psp.FailNext("PATCH", "/sandboxapi", 500, ""); // a failed withdrawal does not stop the new charge
    q = titulo.GerarCobrancaPix();
    auto e = Endpoints();
    // The first PUT, the PATCH answered with 500, and the second PUT.
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[1].method, "PATCH");
    EXPECT_EQ(e[2].method, "PUT");
    EXPECT_NE(q->IdTX, primeira);
    EXPECT_TRUE(brcode::CRCConfere(q->QrCode));
}

TEST_F(TituloPixTest, ConsultationsSwallowFailuresAndReportTheFirstPayment) {
    // An id that is zero, empty or not a number is not sent to the provider; the result is simply
    // empty.
    for (const char* id : {"0", "", "abc"}) {
        titulo.EmissaoQrCode->idLocation = id;
        EXPECT_EQ(titulo.ConsultarLocation()->QrCode, "");
    }
    EXPECT_TRUE(psp.Requests().empty());

    titulo.GerarCobrancaImediataPix();
    const std::string txid = titulo.QRCodePix()->IdTX;
    psp.Pay(txid, {{"E9", "75.00", "2027-01-10T09:00:00Z"}});
    titulo.EmissaoQrCode->idLocation = "";
    titulo.EmissaoQrCode->SetTXID(txid);
    // The caller owns this result. Releasing it further down leaves the slip's own QRCodePix()
    // data in place.
    std::unique_ptr<TConsultaImediata> r = titulo.ConsultarCobrancaImediataTXId();
    EXPECT_EQ(r->DadosPagamento.Status, stcCONCLUIDA);
    EXPECT_EQ(r->DadosPagamento.endToEndId, "E9");
    EXPECT_EQ(r->CobCompleta.txid, txid);
    EXPECT_EQ(json::parse(r->RetornoJson)["valor"]["original"], "75.00"); // 80 less the abatement
    r.reset();
    EXPECT_EQ(titulo.QRCodePix()->IdTX, txid);

    // Hosts where no connection is expected to succeed. Both consultations must swallow the error,
    // while creating a location lets it through.
    DefinirServidoresPSPItau({"https://127.0.0.1:1", "https://127.0.0.1:1", "https://127.0.0.1:1",
                              "https://127.0.0.1:1", psp.CAFile()});
    titulo.EmissaoQrCode->idLocation = "5";
    EXPECT_NO_THROW(titulo.ConsultarLocation());
    EXPECT_NO_THROW(titulo.ConsultarCobrancaImediataTXId());
    // Without an id the method has to ask the provider for a new location, which is what makes the
    // connection error appear.
    titulo.EmissaoQrCode->idLocation = "";
    EXPECT_THROW(titulo.GerarLocationPix(), EACBrPixHttpException);
}

} // namespace
