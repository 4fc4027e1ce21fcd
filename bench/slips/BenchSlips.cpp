// Check digits, bar codes and typed lines of published slips, ours against the fastest of the most used
// npm boleto validators on the same slips. What each line times on each side:
//   slips_check_digits: ours, the check the payment-instruction form runs on a typed line as the user
//     leaves the field (ValidaCodigoBoleto with layout 1: 47 digits, then ValidaLinhaDigitavel's three
//     field check digits), answering whether it holds; npm, each package's check of a typed line. Only a
//     package that checks the same digits agrees on the slip whose general digit is wrong, so only such a
//     package is timed.
//   slips_bar_code: both sides take the typed line and answer its 44-digit bar code (ours
//     LinhaDigitavelParaCodBarra, which the instruction form stores); a package that recomputes the
//     general digit instead of moving it disagrees on that same slip.
//   slips_typed_line: both sides take the bar code and answer its typed line.
//
// The npm side runs in one persistent node process (bench/slips/js/runner.cjs) that this program drives
// over a pipe. Each benchmark iteration first times our batch here, then asks node to run the same batch
// for every npm candidate and report the time it measured around its own loop, so the pipe is on neither
// clock and both sides run interleaved, on the same slips, in the same run. Before timing, every
// candidate's outputs are compared with ours; a package that disagrees is left out. The ratio is our best
// batch time over the best batch time of the fastest agreeing package.
//
// Each line has a native anchor beside it (NAME_native): the same answer written as the plainest C++ loop
// over the digits (the same checks, no shortcuts), timed in the same iteration right after our
// batch, on the same slips, after its outputs were found equal to ours. Its ratio is our best batch over
// the anchor's best batch: how close the module's path is to what the machine needs for the job. The goal
// is 2: the module's functions may pay for their wider input (any text, characters beyond ASCII, the
// messages they answer) but not for more than the job's own work again.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/Interleaved.h"
#include "payables/CodBarBoleto.h"
#include "payables/instructions/SlipLines.h"
#include "slips/gbCobranca.h"

extern char** environ;

namespace {

constexpr int kReps = 2000;

struct Slip {
    std::string codigo, linha;
    TgbCobCodBar barras;
};

std::vector<Slip> lerSlips(const std::string& arquivo) {
    std::ifstream in(arquivo);
    std::vector<Slip> slips;
    std::string linha;
    while (std::getline(in, linha)) {
        if (linha.empty() || linha[0] == '#')
            continue;
        std::istringstream campos(linha);
        Slip s;
        std::string banco, vencimento, valor, campoLivre;
        campos >> banco >> vencimento >> valor >> campoLivre >> s.codigo >> s.linha;
        s.barras.Codigo = s.codigo;
        slips.push_back(std::move(s));
    }
    return slips;
}

// The node process, spoken to one line at a time.
class Node {
public:
    Node(const std::string& runner, const std::string& slips) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0)
            throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t acoes;
        posix_spawn_file_actions_init(&acoes);
        posix_spawn_file_actions_adddup2(&acoes, in[0], 0);
        posix_spawn_file_actions_adddup2(&acoes, out[1], 1);
        posix_spawn_file_actions_addclose(&acoes, in[1]);
        posix_spawn_file_actions_addclose(&acoes, out[0]);
        std::vector<std::string> args = {"node", runner, slips};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const int r = posix_spawnp(&pid_, "node", &acoes, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&acoes);
        close(in[0]);
        close(out[1]);
        if (r != 0) {
            close(in[1]);
            close(out[0]);
            throw std::runtime_error("node could not be started");
        }
        escrita_ = fdopen(in[1], "w");
        leitura_ = fdopen(out[0], "r");
    }
    ~Node() {
        if (escrita_) {
            std::fputs("quit\n", escrita_);
            std::fclose(escrita_);
        }
        if (leitura_)
            std::fclose(leitura_);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string Pedir(const std::string& pedido) {
        std::fputs((pedido + "\n").c_str(), escrita_);
        std::fflush(escrita_);
        return Linha();
    }
    std::string Linha() {
        std::string r;
        char buf[4096];
        while (std::fgets(buf, sizeof buf, leitura_)) {
            r += buf;
            if (!r.empty() && r.back() == '\n') {
                r.pop_back();
                return r;
            }
        }
        throw std::runtime_error("node stopped answering");
    }

private:
    pid_t pid_ = 0;
    FILE* escrita_ = nullptr;
    FILE* leitura_ = nullptr;
};

// Our side of each line, on one slip.
bool digitosConferem(const Slip& s) {
    return ValidaCodigoBoleto(s.linha, 1).empty();
}
std::string codigoBarra(const Slip& s) {
    return LinhaDigitavelParaCodBarra(s.linha);
}
std::string linhaDigitavel(const Slip& s) {
    return s.barras.LinhaDigitavel();
}

// The native anchor of each line: the plainest loop over the 47 or 44 digits of these slips.
namespace nativo {

// Modulo 10 of the typed-line fields: weights 2, 1, 2 … from the rightmost digit, a product's digits added.
int modulo10(const char* digitos, int n) {
    int soma = 0;
    int peso = 2;
    for (int i = n - 1; i >= 0; --i) {
        const int p = (digitos[i] - '0') * peso;
        soma += p / 10 + p % 10;
        peso = peso == 2 ? 1 : 2;
    }
    return (10 - soma % 10) % 10;
}

// 47 digits, and each field's check digit: fields 1-9, 11-20, 22-31, their digits at 10, 21 and 32.
bool digitosConferem(const std::string& linha) {
    if (linha.size() != 47)
        return false;
    for (char c : linha)
        if (c < '0' || c > '9')
            return false;
    const char* l = linha.data();
    return modulo10(l, 9) == l[9] - '0' && modulo10(l + 10, 10) == l[20] - '0' &&
           modulo10(l + 21, 10) == l[31] - '0';
}

// Bank and currency (1-4), general digit, due-date factor and value (33-47), the free field (5-9, 11-20,
// 22-31): each digit of the bar code from its place in the line.
std::string codigoBarra(const std::string& linha) {
    static constexpr unsigned char de[44] = {0,  1,  2,  3,  32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42,
                                             43, 44, 45, 46, 4,  5,  6,  7,  8,  10, 11, 12, 13, 14, 15,
                                             16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
    char codigo[44];
    for (int i = 0; i < 44; ++i)
        codigo[i] = linha[de[i]];
    return std::string(codigo, 44);
}

// "AAAAA.AAAAD BBBBB.BBBBBD CCCCC.CCCCCD K FFFFVVVVVVVVVV": the free field in three fields, each with its
// modulo-10 digit, then the general digit, the due-date factor and the value.
std::string linhaDigitavel(const std::string& codigo) {
    // Each field's digits from their places in the bar code, then the field's check digit.
    static constexpr unsigned char de[3][10] = {{0, 1, 2, 3, 19, 20, 21, 22, 23},
                                                {24, 25, 26, 27, 28, 29, 30, 31, 32, 33},
                                                {34, 35, 36, 37, 38, 39, 40, 41, 42, 43}};
    static constexpr int tamanho[3] = {9, 10, 10};
    char linha[54];
    int k = 0;
    for (int f = 0; f < 3; ++f) {
        char campo[10];
        for (int i = 0; i < tamanho[f]; ++i)
            campo[i] = codigo[de[f][i]];
        for (int i = 0; i < tamanho[f]; ++i) {
            if (i == 5)
                linha[k++] = '.';
            linha[k++] = campo[i];
        }
        linha[k++] = static_cast<char>('0' + modulo10(campo, tamanho[f]));
        linha[k++] = ' ';
    }
    linha[k++] = codigo[4];
    linha[k++] = ' ';
    for (int i = 5; i < 19; ++i)
        linha[k++] = codigo[i];
    return std::string(linha, 54);
}

} // namespace nativo

struct Linha {
    std::function<std::string(const Slip&)> nosso;  // our outputs, compared with each package's
    std::function<std::string(const Slip&)> nativo; // the anchor's outputs, compared with ours
    std::vector<int> candidatos;                    // the npm candidates that agree
    bool nativoConfere = false;
    double melhorNosso = std::numeric_limits<double>::max();
    double melhorNativo = std::numeric_limits<double>::max();
    std::map<int, double> melhorNpm;
};

struct Bancada {
    std::vector<Slip> slips;
    std::unique_ptr<Node> node;
    std::vector<std::string> nomes; // "name@version function" of each candidate
    std::map<std::string, Linha> linhas;

    Bancada() {
        RegisterSlips();
        const std::string dir = std::string(NOTAS_SOURCE_DIR) + "/bench/slips/";
        slips = lerSlips(dir + "slips.txt");
        linhas["slips_check_digits"].nosso = [](const Slip& s) {
            return std::string(digitosConferem(s) ? "1" : "0");
        };
        linhas["slips_bar_code"].nosso = codigoBarra;
        linhas["slips_typed_line"].nosso = linhaDigitavel;
        linhas["slips_check_digits"].nativo = [](const Slip& s) {
            return std::string(nativo::digitosConferem(s.linha) ? "1" : "0");
        };
        linhas["slips_bar_code"].nativo = [](const Slip& s) { return nativo::codigoBarra(s.linha); };
        linhas["slips_typed_line"].nativo = [](const Slip& s) { return nativo::linhaDigitavel(s.codigo); };
        for (auto& [nome, linha] : linhas) {
            linha.nativoConfere = true;
            for (const Slip& s : slips)
                linha.nativoConfere = linha.nativoConfere && linha.nativo(s) == linha.nosso(s);
            if (!linha.nativoConfere)
                std::fprintf(stderr, "%s: the native anchor disagrees and is left out\n", nome.c_str());
        }
        node = std::make_unique<Node>(dir + "js/runner.cjs", dir + "slips.txt");
        std::vector<std::string> lista;
        for (std::string l = node->Pedir("list"); l != "end"; l = node->Linha())
            lista.push_back(l);
        for (size_t i = 0; i < lista.size(); ++i) {
            const std::string linha = lista[i].substr(0, lista[i].find(' '));
            nomes.push_back(lista[i].substr(linha.size() + 1));
            std::string esperado;
            for (const Slip& s : slips)
                esperado += (esperado.empty() ? "" : "|") + linhas.at(linha).nosso(s);
            const std::string obtido = node->Pedir("outputs " + std::to_string(i));
            if (obtido == esperado)
                linhas.at(linha).candidatos.push_back(static_cast<int>(i));
            else
                std::fprintf(stderr, "%s: %s disagrees and is left out\n", linha.c_str(),
                             nomes.back().c_str());
        }
    }
};

Bancada& bancada() {
    static Bancada b;
    return b;
}

template <class Trabalho> double Lote(const std::vector<Slip>& slips, Trabalho& trabalho) {
    size_t sink = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (int r = 0; r < kReps; ++r)
        for (const Slip& s : slips)
            sink += trabalho(s);
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(sink);
    return segundos;
}

// `trabalho` is our side of the line on one slip and `ancora` the native anchor's, each answering a size
// for the sink.
template <class Trabalho, class Ancora>
void Rodar(benchmark::State& state, const std::string& nome, Trabalho trabalho, Ancora ancora) {
    auto& b = bancada();
    Linha& linha = b.linhas.at(nome);
    // Node's compiler warms up before anything is kept.
    for (int c : linha.candidatos)
        b.node->Pedir("time " + std::to_string(c) + " " + std::to_string(kReps));
    for (auto _ : state) {
        linha.melhorNosso = std::min(linha.melhorNosso, Lote(b.slips, trabalho));
        state.PauseTiming();
        if (linha.nativoConfere)
            linha.melhorNativo = std::min(linha.melhorNativo, Lote(b.slips, ancora));
        for (int c : linha.candidatos) {
            const std::string resposta =
                b.node->Pedir("time " + std::to_string(c) + " " + std::to_string(kReps));
            const double npm = std::stod(resposta.substr(0, resposta.find(' '))) * 1e-9;
            auto [it, novo] = linha.melhorNpm.emplace(c, npm);
            if (!novo)
                it->second = std::min(it->second, npm);
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kReps * static_cast<int64_t>(b.slips.size()));
}

void BM_CheckDigits(benchmark::State& state) {
    Rodar(
        state, "slips_check_digits", [](const Slip& s) { return static_cast<size_t>(digitosConferem(s)); },
        [](const Slip& s) { return static_cast<size_t>(nativo::digitosConferem(s.linha)); });
}
void BM_BarCode(benchmark::State& state) {
    Rodar(
        state, "slips_bar_code", [](const Slip& s) { return codigoBarra(s).size(); },
        [](const Slip& s) { return nativo::codigoBarra(s.linha).size(); });
}
void BM_TypedLine(benchmark::State& state) {
    Rodar(
        state, "slips_typed_line", [](const Slip& s) { return linhaDigitavel(s).size(); },
        [](const Slip& s) { return nativo::linhaDigitavel(s.codigo).size(); });
}

BENCHMARK(BM_CheckDigits)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_BarCode)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_TypedLine)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char** argv) {
    return bench::Main(
        argc, argv, [] { bancada(); },
        [] {
            auto& b = bancada();
            for (const char* nome : {"slips_check_digits", "slips_bar_code", "slips_typed_line"}) {
                const Linha& l = b.linhas.at(nome);
                if (l.nativoConfere && l.melhorNativo < std::numeric_limits<double>::max()) {
                    bench::PrintGoal(std::string(nome) + "_native", l.melhorNosso / l.melhorNativo, 2);
                    std::printf("(%s_native: ours %.1f ns a slip; the plain loop %.1f ns a slip)\n", nome,
                                l.melhorNosso * 1e9 / (kReps * b.slips.size()),
                                l.melhorNativo * 1e9 / (kReps * b.slips.size()));
                }
                if (l.melhorNpm.empty()) {
                    std::printf("(%s: no npm package agreed; no ratio)\n", nome);
                    continue;
                }
                auto rapido = l.melhorNpm.begin();
                for (auto it = l.melhorNpm.begin(); it != l.melhorNpm.end(); ++it)
                    if (it->second < rapido->second)
                        rapido = it;
                bench::PrintGoal(nome, l.melhorNosso / rapido->second, 0.05);
                std::printf("(%s: ours %.1f ns a slip; fastest npm %s %.1f ns a slip)\n", nome,
                            l.melhorNosso * 1e9 / (kReps * b.slips.size()),
                            b.nomes[static_cast<size_t>(rapido->first)].c_str(),
                            rapido->second * 1e9 / (kReps * b.slips.size()));
            }
        });
}
