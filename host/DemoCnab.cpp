// notas-cnab: the remittance file of the demo titles of bank 104, and the report of a return file.
//   notas-cnab remessa 240|400 FILE   writes the CNAB240 or CNAB400 remittance of three demo titles
//   notas-cnab retorno FILE [PDF]     reads a return file and prints its report (and writes it as a PDF)
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "platform/report/PdfCanvas.h"
#include "platform/rtl/DateUtils.h"
#include "slips/cnab/RelatorioImpresso.h"
#include "slips/output/U_BoletosDemo.h"
#include "startup/StartUp.h"

namespace {

int uso() {
    std::fprintf(stderr, "uso: notas-cnab remessa 240|400 ARQUIVO\n"
                         "     notas-cnab retorno ARQUIVO [RELATORIO.pdf]\n");
    return 2;
}

void imprimir(const rtl::TStrings& linhas) {
    for (int i = 0; i < linhas.Count(); ++i)
        std::printf("%s\n", linhas[i].c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return uso();
    const std::string comando = argv[1];
    try {
        startup::StartUp();
        TgbCobranca cobranca(nullptr);
        if (comando == "remessa" && argc == 4) {
            const std::string layout = argv[2];
            if (layout != "240" && layout != "400")
                return uso();
            cobranca.LayoutArquivo = layout == "240" ? laCNAB240 : laCNAB400;
            cobranca.TipoMovimento = tmRemessa;
            cobranca.NumeroArquivo = 1;
            cobranca.DataArquivo = rtl::Now();
            cobranca.NomeArquivo = argv[3];
            for (int i = 1; i <= 3; ++i)
                cobranca.Titulos()->Add(BoletoDemo("104", i).get());
            if (!cobranca.GerarRemessa())
                throw rtl::Exception("O banco não gerou o arquivo remessa");
            std::printf("%s: %d títulos, CNAB%s\n", argv[3], cobranca.Titulos()->Count(), layout.c_str());
        } else if (comando == "retorno" && (argc == 3 || argc == 4)) {
            cobranca.NomeArquivo = argv[2];
            if (!cobranca.LerRetorno())
                throw rtl::Exception(
                    std::string(argv[2]) +
                    " não foi lido: tem menos de três linhas ou o banco não processa retornos");
            auto relatorio = cobranca.Relatorio();
            imprimir(*relatorio);
            if (argc == 4)
                report::SaveToPdf(cnab::PaginasRelatorio(*relatorio), argv[3]);
        } else {
            return uso();
        }
        startup::ShutDown();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "notas-cnab: %s\n", e.what());
        return 1;
    }
}
