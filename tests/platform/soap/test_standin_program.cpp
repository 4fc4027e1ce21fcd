#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/platform/soap/Fixture.h"
#include "tests/support/SoapStandIn.h"

namespace {

// notas-standin soap as a child process, stopped with SIGTERM when the test ends.
class StandInProgram {
public:
    explicit StandInProgram(std::vector<std::string> args) {
        args.insert(args.begin(), {NOTAS_STANDIN, "soap", "--port", "0"});
        int fds[2];
        if (pipe(fds) != 0)
            throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            std::vector<char*> argv;
            for (std::string& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(fds[1]);
        out_ = fdopen(fds[0], "r");
        char line[256] = {};
        if (!out_ || !std::fgets(line, sizeof line, out_)) {
            Stop();
            throw std::runtime_error("the stand-in program printed nothing");
        }
        firstLine_ = line;
        port_ = std::stoi(firstLine_.substr(firstLine_.rfind(':') + 1));
    }
    ~StandInProgram() {
        if (pid_ > 0)
            Stop();
        if (out_)
            std::fclose(out_);
    }
    int Stop() {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const std::string& FirstLine() const { return firstLine_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/Servico.svc"; }

private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
    std::string firstLine_;
    int port_ = 0;
};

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
    StandInProgram program({"--record", record, "--reply", fixture::kAction + "Ping=" + reply, "--fault",
                            fixture::kAction + "Gravar=Registro recusado", "--http-error",
                            fixture::kAction + "Somar=502", "--malformed", fixture::kAction + "Colorir",
                            "--reply", fixture::kAction + "Listar=" + reply, "--slow",
                            fixture::kAction + "Listar=5000"});
    EXPECT_EQ(program.FirstLine().rfind("listening on 127.0.0.1:", 0), 0u) << program.FirstLine();

    auto rio = std::make_shared<soap::THTTPRIO>(nullptr);
    auto proxy = fixture::GetIFixture(program.Url(), rio);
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
    rio->ReceiveTimeout = 300;
    EXPECT_THROW(proxy->Listar(), soap::ESOAPHTTPException);
    // An action without an answer gets a client fault.
    rio->ReceiveTimeout = 5000;
    EXPECT_THROW(proxy->Enviar({1}), soap::ERemotableException);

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
