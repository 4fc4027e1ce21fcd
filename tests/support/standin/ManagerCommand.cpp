/*
 * Runs a document-manager server set up from a host database. LerConfiguracao reads the company's
 * address, login and authorised document keys; RunManagerStandin loads them into the server, hooks
 * up the request record and the lot folder, and then polls a flag that the signal handler sets.
 * Requests reach the hook one at a time under a mutex, where LinhaRegistro and GravarLote turn
 * them into a JSON line and a file. Exit codes are 0 after a stop or --help, 2 for a bad command
 * line and 1 for a caught exception.
 */
#include "tests/support/standin/ManagerCommand.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "hostdb/HostDatabase.h"
#include "hostdb/routines/Query.h"
#include "platform/rtl/SysUtils.h"
#include "platform/startup/PlatformStartUp.h"
#include "tests/support/ManagerStandIn.h"

namespace {

// Written by the signal handler and read by the main loop; volatile sig_atomic_t is a type a
// handler may portably write.
volatile std::sig_atomic_t parar = 0;

// Only sets the flag: printing or stopping the server is not allowed work inside a signal handler,
// so the main loop does it.
void AoSinal(int) {
    parar = 1;
}

// Answers 2 so that callers can return it directly; --help ignores that value and returns 0.
int Uso(const std::string& erro) {
    if (!erro.empty())
        std::cerr << "notas-standin manager: " << erro << '\n';
    std::cerr
        << "usage: notas-standin manager --database FILE [--company N] [--port N] [--record FILE]\n"
           "                             [--lots DIR] [--nfse-store FILE]\n"
           "  answers as the document manager that the company's e-document parameters name\n"
           "  (which knows the company's authorised NF-e, CT-e and receipts, so that they can be\n"
           "  consulted and cancelled; receipts answer under nfce/ and printmanager; manifests sent\n"
           "  under mdfe/, and those authorised, are kept for their consults, closing, cancellation,\n"
           "  driver events and DAMDFE)\n"
           "  (address, port, cookie); --port overrides the port (0: a free one); --record appends\n"
           "  one JSON line per request to FILE; --lots writes each lot sent, as it arrived, to\n"
           "  DIR/lote-NUMBER.tx2; --nfse-store keeps the server's NFS-e table (TspdNFSe) in an SQLite file\n"
           "  that the SQLite ODBC driver opens, and prints its connection ([NFSe] ConexaoODBC)\n";
    return 2;
}

// Reads a whole decimal number within minimo and maximo. Trailing text fails, as in "80x", where
// the parse stops at the x, and so does an empty string. valor is written only on success, so a
// default set by the caller survives a failure.
bool Inteiro(const std::string& texto, int minimo, int maximo, int& valor) {
    char* fim = nullptr;
    const long v = std::strtol(texto.c_str(), &fim, 10);
    if (texto.empty() || *fim != '\0' || v < minimo || v > maximo)
        return false;
    // The range was checked as a long, so the cast loses nothing.
    valor = static_cast<int>(v);
    return true;
}

// The stand-in listens on loopback only; a database configured for another host is refused.
bool Loopback(std::string host) {
    host = rtl::LowerCase(rtl::Trim(host));
    for (const char* esquema : {"http://", "https://"})
        if (host.rfind(esquema, 0) == 0)
            host = host.substr(std::string(esquema).size());
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return host == "127.0.0.1" || host == "localhost";
}

// What the server must know before it answers: the port, the login cookie it expects, the
// delimiter and the keys it treats as already authorised.
struct Configuracao {
    int porta = 0;
    std::string delimitador;
    std::string cookie;
    std::vector<std::string> autorizadas; // keys of the company's authorised NF-e and CT-e
    std::vector<std::string> cupons;      // and of its authorised receipts
    std::vector<std::string> manifestos;  // and of its authorised manifests
};

// Throws when the company has no parameters, when one of them is null, or when the host or port
// cannot be used, so a returned Configuracao has its address and login filled in.
Configuracao LerConfiguracao(const std::string& arquivo, int empresa) {
    hostdb::HostOptions options;
    options.path = arquivo;
    // A wrong path should fail and not leave a new, empty database behind.
    options.create = false;
    auto conn = hostdb::OpenHostDatabase(options);
    // The code below reads this row by position: 0 host, 1 port, 2 group, 3 user, 4 password, 5
    // delimiter, 6 CNPJ. Changing the column order means changing those indexes too.
    auto linha = hostdb::detail::FirstRow(
        *conn,
        "SELECT P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO, P.EDOC_SENHA, P.EDOC_DELIMITADOR,"
        " DURNA.SO_NUMERO(E.CGC) CNPJ FROM DURNA_NFE.PARAMETROS P"
        " JOIN DURNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA WHERE P.CODIGO_EMPRESA = :C",
        {{"C", rtl::Variant(static_cast<int64_t>(empresa))}});
    if (!linha)
        throw rtl::Exception("company " + std::to_string(empresa) + " has no e-document parameters");
    const auto& v = *linha;
    // Covers the six parameter columns; the CNPJ at index 6 comes from the company table and is
    // not part of this check.
    for (size_t i = 0; i < 6; ++i)
        if (v[i].IsNull())
            throw rtl::Exception("company " + std::to_string(empresa) +
                                 " has no document manager configured (EDOC_HOST … EDOC_DELIMITADOR)");
    if (!Loopback(v[0].AsString()))
        throw rtl::Exception("the company's document manager is not on this machine: " + v[0].AsString());
    Configuracao c;
    // Zero is refused here, though --port accepts it: a configured client needs a fixed port to
    // call.
    if (!Inteiro(rtl::Trim(v[1].AsString()), 1, 65535, c.porta))
        throw rtl::Exception("the company's document-manager port is not a port: " + v[1].AsString());
    c.delimitador = v[5].AsString();
    // The server knows the notes it authorised, so that they can be consulted and cancelled.
    auto notas = conn->Prepare("SELECT CHAVE_ACESSO FROM DURNA_NFE.NOTA_FISCAL WHERE CODIGO_EMPRESA = :C"
                               " AND SITUACAO = 'A' AND CHAVE_ACESSO IS NOT NULL ORDER BY ID_NOTA_FISCAL");
    notas->Bind("C", rtl::Variant(static_cast<int64_t>(empresa)));
    while (notas->Step())
        c.autorizadas.push_back(notas->Value(0).AsString());
    // And the CT-e it authorised.
    auto ctes = conn->Prepare("SELECT CHAVE_ACESSO FROM DURNA_FIS.CTE WHERE CODIGO_EMPRESA = :C"
                              " AND SITUACAO = 'A' AND CHAVE_ACESSO IS NOT NULL ORDER BY ID_CTE");
    // These keys join the NF-e keys in one list, because the server is told of both through the
    // same Authorise call.
    ctes->Bind("C", rtl::Variant(static_cast<int64_t>(empresa)));
    while (ctes->Step())
        c.autorizadas.push_back(ctes->Value(0).AsString());
    // And the receipts it authorised.
    auto cupons = conn->Prepare("SELECT CHAVE_ACESSO FROM DURNA_PDV.CUPOM WHERE CODIGO_EMPRESA = :C"
                                " AND SITUACAO IN ('A', 'C') AND CHAVE_ACESSO IS NOT NULL ORDER BY ID_CUPOM");
    // Receipts are taken in two states, 'A' and 'C', where the other documents are taken in 'A'
    // alone.
    cupons->Bind("C", rtl::Variant(static_cast<int64_t>(empresa)));
    while (cupons->Step())
        c.cupons.push_back(cupons->Value(0).AsString());
    // And the manifests authorised, by it or by the company's own component, for their events.
    auto manifestos = conn->Prepare("SELECT CHAVE_ACESSO FROM DURNA_FIS.MDFE WHERE CODIGO_EMPRESA = :C"
                                    " AND SITUACAO_MDFE = 'A' AND CHAVE_ACESSO IS NOT NULL ORDER BY ID_MDFE");
    manifestos->Bind("C", rtl::Variant(static_cast<int64_t>(empresa)));
    while (manifestos->Step())
        c.manifestos.push_back(manifestos->Value(0).AsString());
    // Must match what a client configured from the same row sends, including the order of the
    // fields and the closing semicolon. With CNPJ 1, group G, user U and password P it reads
    // "ManagerAPIWeb=cnpj=1&grupo=G&usuario=U&senha=P;".
    c.cookie = "ManagerAPIWeb=cnpj=" + v[6].AsString() + "&grupo=" + v[2].AsString() +
               "&usuario=" + v[3].AsString() + "&senha=" + v[4].AsString() + ";";
    return c;
}

// One request as a line of the record; no header, so neither the cookie nor its password.
std::string LinhaRegistro(const standin::Request& r) {
    nlohmann::json j;
    j["method"] = r.method;
    j["path"] = r.path;
    j["query"] = standin::DecodeForm(r.query);
    j["fields"] = r.fields;
    // Other methods get no "body" member at all, not an empty one.
    if (r.method == "POST")
        j["body"] = standin::DecodeForm(r.body);
    // An indent of -1 keeps the object on one line, as the record needs. The replace handler puts
    // a substitution character where the bytes are not valid UTF-8; the default handler would
    // throw.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A lot sent, under its number (CT-e lots as cte-lote-NUMBER); the number names a file only when it is
// digits.
void GravarLote(const std::filesystem::path& pasta, const standin::Request& r) {
    // Any request but a POST to one of the three envia paths with an "arquivo" field is passed
    // over in silence.
    auto arquivo = r.fields.find("arquivo");
    const bool cte = r.path == "/ManagerAPIWeb/cte/envia";
    const bool nfce = r.path == "/ManagerAPIWeb/nfce/envia";
    if (r.method != "POST" || (!cte && !nfce && r.path != "/ManagerAPIWeb/nfe/envia") ||
        arquivo == r.fields.end())
        return;
    const std::string& lote = arquivo->second;
    // CT-e lots carry their number under another key than NF-e and NFC-e lots.
    const std::string marca = cte ? "idLote=" : "NumLote=";
    std::string numero;
    std::istringstream linhas(lote);
    // Takes the first line that starts with the key and has a value after it: "NumLote=42" gives
    // 42. The key must stand at the very start of the line.
    for (std::string linha; numero.empty() && std::getline(linhas, linha);)
        if (linha.rfind(marca, 0) == 0)
            numero = rtl::Trim(linha.substr(marca.size()));
    // The number becomes part of a file name, so digits alone keep separators and dots out of the
    // path.
    if (numero.empty() || numero.find_first_not_of("0123456789") != std::string::npos)
        return;
    // Binary mode keeps the line ends as they arrived. A second lot with the same prefix and
    // number replaces the first file.
    std::ofstream(pasta / ((cte    ? "cte-lote-"
                            : nfce ? "nfce-lote-"
                                   : "lote-") +
                           numero + ".tx2"),
                  std::ios::binary)
        << lote;
}

} // namespace

int RunManagerStandin(int argc, char** argv) {
    std::string banco, registro, lotes, lojaNFSe;
    // -1 means that --port was not given; 0 cannot serve for that, since it asks for a free port.
    int porta = -1, empresa = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it as an option. False when the command line ends first.
        auto valor = [&](std::string& destino) {
            if (i + 1 >= argc)
                return false;
            destino = argv[++i];
            return true;
        };
        std::string texto;
        if (a == "--database") {
            if (!valor(banco))
                return Uso("--database needs a file");
        } else if (a == "--record") {
            if (!valor(registro))
                return Uso("--record needs a file");
        } else if (a == "--lots") {
            if (!valor(lotes))
                return Uso("--lots needs a folder");
        } else if (a == "--nfse-store") {
            if (!valor(lojaNFSe))
                return Uso("--nfse-store needs a file");
        } else if (a == "--port") {
            if (!valor(texto) || !Inteiro(texto, 0, 65535, porta))
                return Uso("--port needs a number from 0 to 65535");
        } else if (a == "--company") {
            if (!valor(texto) || !Inteiro(texto, 1, 99999, empresa))
                return Uso("--company needs a company code");
        } else if (a == "--help" || a == "-h") {
            Uso("");
            return 0;
        } else {
            return Uso("unknown option " + a);
        }
    }
    if (banco.empty())
        return Uso("no --database");
    try {
        // The platform is started before the database is opened.
        startup::StartPlatform();
        Configuracao c = LerConfiguracao(banco, empresa);
        // An explicit port wins over the configured one, but the configured one must still be
        // valid, as it was checked on reading.
        if (porta >= 0)
            c.porta = porta;
        std::ofstream arquivo;
        if (!registro.empty()) {
            // Append mode keeps the lines of earlier runs.
            arquivo.open(registro, std::ios::app);
            if (!arquivo)
                throw rtl::Exception("cannot write the record file " + registro);
        }
        standin::ManagerStandIn server(false, c.porta);
        // The cookie, delimiter and keys all come from the same company row and tables, so the
        // server matches what the client program finds in that database.
        server.ExpectCookie(c.cookie);
        server.EnableNFeBook(c.delimitador);
        for (const std::string& chave : c.autorizadas)
            server.Authorise(chave);
        for (const std::string& chave : c.cupons)
            server.AuthoriseNFCe(chave);
        for (const std::string& chave : c.manifestos)
            server.SetMDFe(chave, "AUTORIZADA", "Autorizado o uso do MDF-e");
        std::mutex escrita;
        // The folder is not created here; a missing one ends the run before the listening line is
        // printed.
        if (!lotes.empty() && !std::filesystem::is_directory(lotes))
            throw rtl::Exception("the lots folder is not a folder: " + lotes);
        // No hook is set when there is nothing to write.
        if (arquivo.is_open() || !lotes.empty())
            server.OnRequest([&](const standin::Request& r) {
                // One lock covers both outputs, so lines do not mix and two lots are not written
                // at once.
                std::lock_guard lock(escrita);
                if (arquivo.is_open()) {
                    arquivo << LinhaRegistro(r) << '\n';
                    // Flushed per request, so a reader can follow the file while the server runs.
                    arquivo.flush();
                }
                if (!lotes.empty())
                    GravarLote(lotes, r);
            });
        std::signal(SIGINT, AoSinal);
        std::signal(SIGTERM, AoSinal);
        if (!lojaNFSe.empty())
            std::cout << "NFS-e store: " << standin::CreateNFSeStore(lojaNFSe) << std::endl;
        // Asks the server for its port, since with 0 the number is known only once it listens.
        // endl flushes the line for a program waiting on it through a pipe.
        std::cout << "listening on 127.0.0.1:" << server.Port() << std::endl;
        // A stop signal is noticed at the next check, normally within 100 ms.
        while (!parar)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::cout << "stopped after " << server.Requests().size() << " request(s)" << std::endl;
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "notas-standin manager: " << e.what() << '\n';
        return 1;
    }
}
