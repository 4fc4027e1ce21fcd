// A CNAB400 remittance of 10,000 titles of bank 341 written through the component and its layout tables,
// against a bare fixed-width formatter that appends the same fields with the same text rules by hand:
// both write the same bytes to a file, in turns in one run. Then the return reader on 10,000 details.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/support/Interleaved.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "slips/output/U_BoletosDemo.h"

namespace {

// Sizes both files. Header and trailer bring the remittance to 10,002 lines, and the last sequence
// number, 10002, still fits its six digits.
constexpr int kTitulos = 10000;
// Goal for the component's time divided by the bare formatter's, so 1.5 stands for half as much
// time again.
constexpr double kMeta = 1.5;

std::unique_ptr<TgbCobranca> cobranca;
// Set once by preparar and read by both benchmarks; main removes the whole folder at the end.
std::string pasta, arquivoRemessa, arquivoBare, arquivoRetorno;
bench::Sides lados;
// Best time of the return reader. Zero means that benchmark did not run, and main then leaves out
// its line.
double lidoSegundos = 0;

// Binary mode keeps the CRLF pairs as they are on disk, so the comparison in preparar is byte for
// byte. A file that cannot be opened comes back as an empty string.
std::string ler(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// --- the bare formatter ----------------------------------------------------------------------------

void a(std::string& o, const std::string& s, int n) {
    o += Formatar(s, n, true, ' ');
}
void z(std::string& o, const std::string& s, int n) {
    o += Formatar(s, n, false, '0');
}
// The width comes from n and is only a minimum: 5 in six digits gives 000005, but a value with
// more digits than n would push every later column to the right.
void num(std::string& o, long long v, int n) {
    char b[32];
    std::snprintf(b, sizeof b, "%0*lld", n, v);
    o += b;
}
// A zero date stands for no date and fills the field with zeros. Otherwise day, month and
// two-digit year: 16 December 2026 gives 161226.
void d6(std::string& o, rtl::TDateTime d) {
    if (d == 0) {
        o += "000000";
        return;
    }
    int y, m, dd;
    rtl::DecodeDate(d, y, m, dd);
    num(o, dd, 2);
    num(o, m, 2);
    num(o, y % 100, 2);
}
// Amounts go out as whole cents without a decimal separator: 1234.56 becomes 0000000123456.
void v13(std::string& o, rtl::Currency c) {
    num(o, c.RoundedCents(), 13);
}

void bare(const TgbCobranca& c, const std::string& caminho) {
    std::string o;
    // Each line is 400 characters plus CRLF, and header and trailer make the two extra lines, so
    // the string has room for about 4 MB up front and does not regrow while it is timed.
    o.reserve(static_cast<size_t>(c.Titulos()->Count() + 2) * 402);
    // The header takes its company and account from the first title, so the list must hold at
    // least one.
    const TgbTitulo& p = *c.Titulos()->GetItem(0);
    const auto& cp = *p.Cedente->ContaBancaria;
    o += "01REMESSA01";
    a(o, "COBRANCA", 15);
    z(o, cp.CodigoAgencia, 4);
    o += "00";
    z(o, cp.NumeroConta, 5);
    a(o, cp.DigitoConta, 1);
    o.append(8, ' ');
    a(o, p.Cedente->Nome, 30);
    z(o, cp.Banco->Codigo(), 3);
    a(o, cp.Banco->Nome(), 15);
    d6(o, c.DataArquivo);
    // The fields so far end at column 100; these blanks fill up to column 394 and leave the last
    // six for the sequence number.
    o.append(294, ' ');
    o += "000001\r\n";
    for (int i = 0; i < c.Titulos()->Count(); ++i) {
        const TgbTitulo& t = *c.Titulos()->GetItem(i);
        const auto& ct = *t.Cedente->ContaBancaria;
        const auto& e = *t.Sacado->Endereco;
        o += '1';
        o += t.Cedente->TipoInscricao == tiPessoaFisica     ? "01"
             : t.Cedente->TipoInscricao == tiPessoaJuridica ? "02"
                                                            : "03";
        z(o, t.Cedente->NumeroCPFCGC, 14);
        z(o, ct.CodigoAgencia, 4);
        o += "00";
        z(o, ct.NumeroConta, 5);
        a(o, ct.DigitoConta, 1);
        o.append(8, ' ');
        a(o, t.SeuNumero, 25);
        z(o, t.NossoNumero, 8);
        o.append(13, '0');
        z(o, t.Carteira, 3);
        o.append(21, ' ');
        o += "I01";
        a(o, t.NumeroDocumento, 10);
        d6(o, t.DataVencimento);
        v13(o, t.ValorDocumento);
        z(o, ct.Banco->Codigo(), 3);
        o += "0000001";
        o += t.AceiteDocumento == adSim ? 'A' : 'N';
        d6(o, t.DataDocumento);
        o.append(4, ' ');
        v13(o, t.ValorMoraJuros);
        d6(o, t.DataDesconto);
        v13(o, t.ValorDesconto);
        v13(o, t.ValorIOF);
        v13(o, t.ValorAbatimento);
        o += t.Sacado->TipoInscricao == tiPessoaFisica     ? "01"
             : t.Sacado->TipoInscricao == tiPessoaJuridica ? "02"
                                                           : "03";
        z(o, t.Sacado->NumeroCPFCGC, 14);
        a(o, t.Sacado->Nome, 30);
        o.append(10, ' ');
        a(o, e.Rua + " " + e.Numero + " " + e.Complemento, 40);
        a(o, e.Bairro, 12);
        a(o, Formatar(e.CEP, 8, true, '0'), 8);
        a(o, e.Cidade, 15);
        // Called directly because neither helper pairs this argument with blanks: a passes true
        // with blanks, z passes false with zeros.
        o += Formatar(e.Estado, 2, false, ' ');
        o.append(43, ' ');
        // The header is record 1, so title index 0 is record 2 and the last of 10,000 is 10001.
        // The trailer then takes Count + 2, which is 10002.
        num(o, i + 2, 6);
        o += "\r\n";
    }
    o += '9';
    o.append(393, ' ');
    num(o, c.Titulos()->Count() + 2, 6);
    o += "\r\n";
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f.write(o.data(), static_cast<std::streamsize>(o.size()));
}

// A return of kTitulos details made from the remittance: the header and trailer marked as a return, each
// detail with a settlement and its amounts in the return's places.
void retorno(const std::string& remessa, const std::string& caminho) {
    std::string o;
    size_t i = 0;
    for (int n = 0; i < remessa.size(); ++n) {
        // Counts on each line, the last one too, ending in CRLF, since the next line starts two
        // characters past the match. preparar has by then checked that the remittance equals the
        // bare file, which is written that way.
        const size_t f = remessa.find("\r\n", i);
        std::string l = remessa.substr(i, f - i);
        i = f + 2;
        if (n == 0) {
            // The new text has the same 19 characters as the one it covers. Every replacement in
            // this loop keeps its length, so no later column moves.
            l.replace(0, 19, "02RETORNO01COBRANCA");
            l.replace(108, 5, "00001");
        } else if (l[0] == '1') {
            l.replace(108, 2, "06");
            // The title's own amount, at offset 126 where the remittance wrote ValorDocumento; it
            // becomes the amount paid.
            const std::string valor = l.substr(126, 13);
            // The zeros must go in first: the amount at 152 and the 01 at 173 both land inside
            // these 140 characters and would be wiped by the reverse order.
            l.replace(152, 140, std::string(140, '0'));
            l.replace(152, 13, valor);
            l.replace(173, 2, "01");
            l.replace(295, 6, "160126");
        }
        o += l + "\r\n";
    }
    std::ofstream(caminho, std::ios::binary | std::ios::trunc) << o;
}

void preparar() {
    RegisterSlips();
    // The process id in the name keeps two runs at the same time out of each other's files.
    pasta = (std::filesystem::temp_directory_path() / ("bench-cnab-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(pasta);
    arquivoRemessa = pasta + "/remessa.rem";
    arquivoBare = pasta + "/bare.rem";
    arquivoRetorno = pasta + "/retorno.ret";
    cobranca = std::make_unique<TgbCobranca>(nullptr);
    cobranca->DataArquivo = rtl::EncodeDate(2026, 12, 16);
    cobranca->NomeArquivo = arquivoRemessa;
    for (int i = 1; i <= kTitulos; ++i) {
        auto t = BoletoDemo("341", i);
        t->SeuNumero = "S" + std::to_string(i);
        if (i % 3 == 0)
            t->Sacado->Nome = "Ângela Conceição Müller";
        cobranca->Titulos()->Add(t.get());
    }
    cobranca->GerarRemessa();
    bare(*cobranca, arquivoBare);
    // Checked before anything is timed: a speed ratio means nothing unless both sides produce the
    // same bytes.
    if (ler(arquivoRemessa) != ler(arquivoBare))
        throw std::runtime_error("the two sides write different files");
    retorno(ler(arquivoRemessa), arquivoRetorno);
    TgbCobranca lida(nullptr);
    lida.NomeArquivo = arquivoRetorno;
    // One untimed read proves that the made-up return is accepted and yields a title for every
    // detail, so the reader's benchmark is not timing an early failure.
    if (!lida.LerRetorno() || lida.Titulos()->Count() != kTitulos)
        throw std::runtime_error("the return does not read back");
    std::printf("cnab: %d titles, %zu bytes\n", kTitulos, ler(arquivoRemessa).size());
}

void BM_RemessaCnab400(benchmark::State& state) {
    // The component's time goes to lados.first and the bare formatter's to lados.second; main's
    // ratio depends on that order.
    bench::Interleave(
        state, lados, [] {}, [] { cobranca->GerarRemessa(); }, [] { bare(*cobranca, arquivoBare); });
    state.counters["titles_per_s"] = kTitulos / lados.first;
}
BENCHMARK(BM_RemessaCnab400)->Iterations(7)->Unit(benchmark::kMillisecond);

void BM_RetornoCnab400(benchmark::State& state) {
    TgbCobranca lida(nullptr);
    lida.NomeArquivo = arquivoRetorno;
    // Starts far above any real time, so the first round replaces it; the fastest round is the one
    // kept.
    double melhor = 1e30;
    for (auto _ : state)
        melhor = std::min(melhor, bench::Seconds([&] { lida.LerRetorno(); }));
    lidoSegundos = melhor;
    state.counters["titles_per_s"] = kTitulos / melhor;
}
BENCHMARK(BM_RetornoCnab400)->Iterations(7)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const int r = bench::Main(argc, argv, preparar, [] {
        // A command-line filter can leave the remittance benchmark out, and there would be no
        // times to divide by.
        if (!lados.Measured())
            return;
        std::printf("cnab remittance titles per second %.0f (bare formatter %.0f)\n", kTitulos / lados.first,
                    kTitulos / lados.second);
        if (lidoSegundos > 0)
            std::printf("cnab return titles per second %.0f\n", kTitulos / lidoSegundos);
        bench::PrintGoal("cnab_remittance", lados.first / lados.second, kMeta);
    });
    std::filesystem::remove_all(pasta);
    return r;
}
