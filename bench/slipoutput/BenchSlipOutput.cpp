// 1,000 slips of mixed banks written to one PDF, two lines:
//   slip_output_pdf: the slip logic. The first side chooses, fills and lays out each slip's form and draws
//     the document; the second draws the pages those forms gave, already laid out. Both write the same PDF
//     bytes with the report layer's own writer, so the writer is on both sides and the line bounds the
//     slip logic alone.
//   report_pdf_writer: the report layer's PDF writer itself. The first side is ours (report::SaveToPdf),
//     the second Qt's PDF device (QPdfWriter under QPainter, through the Qt back end's report canvas, as a
//     PDF saved from the preview is written); both draw the same laid-out pages into a file of their own,
//     and each file must hold every page before either is timed.
// Each line's sides run in turns in one run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/Interleaved.h"
#include "platform/report/PdfCanvas.h"
#include "slips/output/U_BoletosDemo.h"
#include "slips/output/U_SaidaBoleto.h"
#ifdef NOTAS_BENCH_QT
#include "platform/qt/QtUi.h"
#include "platform/qt/ReportCanvas.h"
#endif

namespace {

constexpr int kBoletos = 1000;
constexpr double kMeta = 1.5;
// Ours writes the standard fonts unembedded and its streams uncompressed; Qt embeds and compresses. Ours
// must still be no slower than Qt's device on the same pages.
constexpr double kMetaEscritor = 1.0;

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

#ifdef NOTAS_BENCH_QT
bench::Sides escritores;

// Qt draws text only in an application; off screen, as the host's captures run.
qtui::TQtSession& sessaoQt() {
    static int argc = 1;
    static char nome[] = "notas-bench-slip-output";
    static char* argv[] = {nome, nullptr};
    static qtui::TQtSession sessao(argc, argv, [] {
        qtui::TUiOptions o;
        o.Dump = true;
        return o;
    }());
    return sessao;
}

// The pages a PDF file holds: its page objects ("/Type /Page", not the page tree's "/Type /Pages").
size_t PaginasDoPdf(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const std::string marca = "/Type /Page";
    size_t n = 0;
    for (size_t at = pdf.find(marca); at != std::string::npos; at = pdf.find(marca, at + 1)) {
        const char depois = at + marca.size() < pdf.size() ? pdf[at + marca.size()] : '\0';
        n += depois == ' ' || depois == '\n' || depois == '\r' || depois == '/' || depois == '>';
    }
    return n;
}

void BM_EscritorPdf(benchmark::State& state) {
    sessaoQt();
    const auto pasta = std::filesystem::temp_directory_path();
    const std::string tag = std::to_string(::getpid());
    const std::string nosso = (pasta / ("notas_bench_pdf_ours_" + tag + ".pdf")).string();
    const std::string qt = (pasta / ("notas_bench_pdf_qt_" + tag + ".pdf")).string();
    // Both writers must give every page before either is timed.
    report::SaveToPdf(paginas, nosso);
    qtui::SaveReportPdf(paginas, qt);
    if (PaginasDoPdf(nosso) != paginas.Pages.size() || PaginasDoPdf(qt) != paginas.Pages.size()) {
        state.SkipWithError("the two writers give different pages");
        return;
    }
    bench::Interleave(
        state, escritores, [] {}, [&] { report::SaveToPdf(paginas, nosso); },
        [&] { qtui::SaveReportPdf(paginas, qt); });
    state.counters["ours_KB"] = static_cast<double>(std::filesystem::file_size(nosso)) / 1024;
    state.counters["qt_KB"] = static_cast<double>(std::filesystem::file_size(qt)) / 1024;
    std::filesystem::remove(nosso);
    std::filesystem::remove(qt);
}
BENCHMARK(BM_EscritorPdf)->Iterations(5)->Unit(benchmark::kMillisecond);
#endif

} // namespace

int main(int argc, char** argv) {
    return bench::Main(argc, argv, preparar, [] {
        if (lados.Measured()) {
            std::printf("slip_output slips per second %.0f\n", kBoletos / lados.first);
            bench::PrintGoal("slip_output_pdf", lados.first / lados.second, kMeta);
        }
#ifdef NOTAS_BENCH_QT
        if (escritores.Measured())
            bench::PrintGoal("report_pdf_writer", escritores.first / escritores.second, kMetaEscritor);
#endif
    });
}
