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

struct Linha {
    std::function<std::string(const Slip&)> nosso; // our outputs, compared with each package's
    std::vector<int> candidatos;                   // the npm candidates that agree
    double melhorNosso = std::numeric_limits<double>::max();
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

// `trabalho` is our side of the line on one slip, answering a size for the sink.
template <class Trabalho> void Rodar(benchmark::State& state, const std::string& nome, Trabalho trabalho) {
    auto& b = bancada();
    Linha& linha = b.linhas.at(nome);
    // Node's compiler warms up before anything is kept.
    for (int c : linha.candidatos)
        b.node->Pedir("time " + std::to_string(c) + " " + std::to_string(kReps));
    for (auto _ : state) {
        size_t sink = 0;
        const auto t0 = std::chrono::steady_clock::now();
        for (int r = 0; r < kReps; ++r)
            for (const Slip& s : b.slips)
                sink += trabalho(s);
        const double nosso = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(sink);
        linha.melhorNosso = std::min(linha.melhorNosso, nosso);
        state.PauseTiming();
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
    Rodar(state, "slips_check_digits", [](const Slip& s) { return static_cast<size_t>(digitosConferem(s)); });
}
void BM_BarCode(benchmark::State& state) {
    Rodar(state, "slips_bar_code", [](const Slip& s) { return codigoBarra(s).size(); });
}
void BM_TypedLine(benchmark::State& state) {
    Rodar(state, "slips_typed_line", [](const Slip& s) { return linhaDigitavel(s).size(); });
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
