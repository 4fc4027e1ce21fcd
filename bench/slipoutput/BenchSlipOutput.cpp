// 1,000 slips of mixed banks written to one PDF, against drawing the same pages without the slip logic:
// the first side chooses, fills and lays out each slip's form and draws the document; the second draws
// the pages those forms gave, already laid out. Both write the same PDF bytes, in turns in one run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/Interleaved.h"
#include "platform/report/PdfCanvas.h"
#include "slips/output/U_BoletosDemo.h"
#include "slips/output/U_SaidaBoleto.h"

namespace {

constexpr int kBoletos = 1000;
constexpr double kMeta = 1.5;

std::vector<std::unique_ptr<TgbTitulo>> titulos;
std::vector<TgbTitulo*> lista;
report::TPreparedReport paginas;
bench::Sides lados;

void preparar() {
    RegisterSlips();
    // Every bank the demo account suits, in turn; some on the forms of their own.
    const char* bancos[] = {"001", "004", "021", "033", "094", "104", "133", "208", "212",
                            "224", "237", "246", "274", "275", "329", "336", "341", "347",
                            "356", "399", "409", "422", "453", "457", "479", "594", "604",
                            "637", "643", "653", "707", "745", "748", "756"};
    std::vector<std::string> aceitos;
    for (const char* b : bancos) {
        auto t = BoletoDemo(b);
        try {
            FormularioPreenchido(*t);
            aceitos.push_back(b);
        } catch (const std::exception&) {
            // A bank whose rules want fields the demo account lacks stays out of the mix.
        }
    }
    for (int i = 0; i < kBoletos; ++i) {
        const std::string& banco = aceitos[static_cast<size_t>(i) % aceitos.size()];
        auto t = BoletoDemo(banco, i + 1);
        if (banco == "399" && i % 2)
            t->CobrancaRegistrada = 0;
        lista.push_back(t.get());
        titulos.push_back(std::move(t));
    }
    paginas = PrepararBoletos(lista);
    if (report::RenderPdf(paginas) != report::RenderPdf(PrepararBoletos(lista)))
        throw std::runtime_error("the two sides write different documents");
    std::printf("slip_output: %d slips of %zu banks, %zu pages\n", kBoletos, aceitos.size(),
                paginas.Pages.size());
}

void BM_BoletosPdf(benchmark::State& state) {
    std::string a, b;
    bench::Interleave(
        state, lados, [] {}, [&] { a = report::RenderPdf(PrepararBoletos(lista)); },
        [&] { b = report::RenderPdf(paginas); });
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    state.counters["slips_per_s"] = kBoletos / lados.first;
}
BENCHMARK(BM_BoletosPdf)->Iterations(7)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::Main(argc, argv, preparar, [] {
        if (!lados.Measured())
            return;
        std::printf("slip_output slips per second %.0f\n", kBoletos / lados.first);
        bench::PrintGoal("slip_output_pdf", lados.first / lados.second, kMeta);
    });
}
