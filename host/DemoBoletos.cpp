// notas-boletos FILE.pdf: writes the demo slips of three banks into one PDF and prints, per slip, the
// bank, the form, the typed line and the bar code that the slip core gives, so a walk can compare them
// with what the PDF shows.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/report/PdfCanvas.h"
#include "slips/output/U_BoletosDemo.h"
#include "slips/output/U_SaidaBoleto.h"
#include "startup/StartUp.h"

int main(int argc, char** argv) {
    const std::string arg = argc == 2 ? argv[1] : "";
    if (arg == "--help" || arg == "-h") {
        std::printf("uso: notas-boletos ARQUIVO.pdf\n");
        return 0;
    }
    // An option is never taken for the file to write.
    if (argc != 2 || arg.empty() || arg[0] == '-') {
        std::fprintf(stderr, "uso: notas-boletos ARQUIVO.pdf\n");
        return 2;
    }
    try {
        startup::StartUp();
        auto titulos = BoletosDemo();
        std::vector<TgbTitulo*> lista;
        for (auto& t : titulos) {
            lista.push_back(t.get());
            auto barras = t->CodigoBarra();
            std::printf("%s %s %s %s\n", t->Cedente->ContaBancaria->Banco->Codigo().c_str(),
                        TFormularioBoleto(EscolherFormulario(*t)).ClassName().c_str(),
                        barras->LinhaDigitavel().c_str(), barras->Codigo.c_str());
        }
        report::SaveToPdf(PrepararBoletos(lista), argv[1]);
        std::printf("%s\n", argv[1]);
        startup::ShutDown();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "notas-boletos: %s\n", e.what());
        return 1;
    }
}
