#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/platform/soap/Fixture.h"
#include "tests/support/SoapStandIn.h"
#include "tests/support/StandInProgram.h"

namespace {

// notas-standin soap on a free port; its service's address.
std::string Url(const standin::StandInProgram& program) {
    return "http://127.0.0.1:" + std::to_string(program.Port()) + "/Servico.svc";
}

// The unnamed stream is destroyed at the end of its statement, so the file is flushed and closed
// before the path is given out. Without content it leaves an empty file, which also clears an
// older record of the same name.
std::string TempFile(const std::string& name, const std::string& content = "") {
    const std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

TEST(StandInProgram, AFixturePortTypeMeetsEachAnswerKind) {
    fixture::RegisterFixture();
    const std::string reply = TempFile(
        "ping.xml", standin::SoapStandIn::ResultEnvelope("Ping", fixture::kServiceNs, "<Objeto>42</Objeto>"));
    const std::string record = TempFile("record.txt");
    // Port 0 asks for any free port, and the tests learn it from Port(). Listar is named twice,
    // with a reply and with a delay of 5000, so it would answer well but late.
    standin::StandInProgram program(
        NOTAS_STANDIN,
        {"soap", "--port", "0", "--record", record, "--reply", fixture::kAction + "Ping=" + reply, "--fault",
         fixture::kAction + "Gravar=Registro recusado", "--http-error", fixture::kAction + "Somar=502",
         "--malformed", fixture::kAction + "Colorir", "--reply", fixture::kAction + "Listar=" + reply,
         "--slow", fixture::kAction + "Listar=5000"});
    EXPECT_EQ(program.FirstLine().rfind("listening on 127.0.0.1:", 0), 0u) << program.FirstLine();

    // The test keeps its own share of the transport object, so it can change the timeout between
    // calls of the same proxy.
    auto rio = std::make_shared<soap::THTTPRIO>(nullptr);
    auto proxy = fixture::GetIFixture(Url(program), rio);
    EXPECT_EQ(proxy->Ping()->FObjeto, 42);
    try {
        proxy->Gravar(nullptr, 1, "x");
        FAIL();
    } catch (const soap::ERemotableException& E) {
        EXPECT_EQ(E.Message, "Registro recusado");
        EXPECT_EQ(E.FaultCode, "s:Server");
    }
    try {
        proxy->Somar({1});
        FAIL();
    } catch (const soap::ESOAPHTTPException& E) {
        EXPECT_EQ(E.StatusCode, 502);
    }
    EXPECT_THROW(proxy->Colorir(fixture::TCor::Verde), soap::ESOAPDomConvertError);
    // Far shorter than the delay set for Listar, so the client gives up first. It is raised again
    // below, or the next call could fail for the wrong reason.
    rio->ReceiveTimeout = 300;
    EXPECT_THROW(proxy->Listar(), soap::ESOAPHTTPException);
    // An action without an answer gets a client fault.
    rio->ReceiveTimeout = 5000;
    EXPECT_THROW(proxy->Enviar({1}), soap::ERemotableException);

    // Stopping comes before reading the record, so that the file is complete when it is read.
    EXPECT_EQ(program.Stop(), 0);
    std::stringstream recorded;
    recorded << std::ifstream(record).rdbuf();
    const std::string text = recorded.str();
    for (const char* op : {"Ping", "Gravar", "Somar", "Colorir", "Listar", "Enviar"})
        EXPECT_NE(text.find("POST /Servico.svc SOAPAction: " + fixture::kAction + op + "\n"),
                  std::string::npos)
            << op;
    EXPECT_NE(text.find("<Somar xmlns=\"http://tempuri.org/\""), std::string::npos);
}

} // namespace
