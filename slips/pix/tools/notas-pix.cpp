// notas-pix: creates the PIX charge of a demo slip at a bank-341 provider (the stand-in of a walk) and
// prints its BR Code with the check of its CRC.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/rtl/DateUtils.h"
#include "slips/gbCobranca.h"
#include "slips/pix/BRCode.h"
#include "slips/pix/PixCDPSP.h"

namespace {

constexpr const char* kUsoNotasPix =
    "usage: notas-pix --port N --dir DIR --client-id ID --client-secret-file FILE [--imediata]\n"
    "  Points the bank-341 provider at https://127.0.0.1:N (the PSP stand-in, notas-standin psp), trusts\n"
    "  DIR/ca.pem, signs in with DIR/client.pem and DIR/client-key.pem, and creates the PIX charge of a "
    "demo\n"
    "  slip (with due date; --imediata: an immediate one). Prints the txid, the location and the BR Code.\n";

// Returns 2 for a wrong command line, which main keeps apart from 1, a charge that failed.
int Uso() {
    std::fputs(kUsoNotasPix, stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string porta, pasta, cliente, arquivoSegredo;
    bool imediata = false;
    for (int i = 1; i < argc; ++i) {
        const std::string opcao = argv[i];
        // Handled before the test for a following value, since this option takes none and may come
        // last.
        if (opcao == "--imediata") {
            imediata = true;
            continue;
        }
        if (i + 1 >= argc)
            return Uso();
        const std::string valor = argv[++i];
        if (opcao == "--port")
            porta = valor;
        else if (opcao == "--dir")
            pasta = valor;
        else if (opcao == "--client-id")
            cliente = valor;
        else if (opcao == "--client-secret-file")
            arquivoSegredo = valor;
        else
            return Uso();
    }
    std::string segredo;
    std::ifstream in(arquivoSegredo);
    // Only the first line of the file is the secret, without its line break. A file option left
    // out, a file that cannot be opened and an empty file all end in the usage text.
    if (porta.empty() || pasta.empty() || cliente.empty() || !in || !std::getline(in, segredo))
        return Uso();

    const std::string origem = "https://127.0.0.1:" + porta;
    // The same local origin fills all four address fields. This has to run before the charge is
    // created below.
    DefinirServidoresPSPItau({origem, origem, origem, origem, pasta + "/ca.pem"});

    TgbTitulo titulo(nullptr);
    titulo.NumeroDocumento = "DEMO-1";
    // Chosen so the two kinds of charge differ visibly: CriarCobrancaImediataPix turns these
    // amounts into 1200.00, while CriarCobrancaVencimentoPix keeps 1234.56 and sends the 34.56
    // apart.
    titulo.ValorDocumento = rtl::Currency(1234.56);
    titulo.ValorAbatimento = rtl::Currency(34.56);
    titulo.DataVencimento = rtl::IncDay(rtl::Date(), 10);
    TEmissaoQrCode& e = *titulo.EmissaoQrCode;
    e.Gerar = 1;
    // Must be exactly 341, or Configurar attaches no provider and the charge routines return empty
    // data.
    e.CodigoBanco = 341;
    e.Ambiente = 0;
    e.TimeOut = 15000;
    e.ChavePIX = "11222333000181";
    e.RecebedorNome = "Durna Comércio de Grãos";
    e.RecebedorCidade = "Curitiba";
    e.RecebedorCEP = "80010-000";
    e.RecebedorUF = "PR";
    e.ClientID = cliente;
    e.ClientSecret = segredo;
    e.ArqCertificado = pasta + "/client.pem";
    e.ArqChavePrivada = pasta + "/client-key.pem";
    e.CompradorNome = "Fulano de Tal";
    e.CompradorDocumento = "529.982.247-25";
    e.ValorOriginal = titulo.ValorDocumento.AsDouble();
    e.ValorAbatimento = titulo.ValorAbatimento.AsDouble();
    e.Vencimento = titulo.DataVencimento;
    // Used only by the charge with due date, like the fine and interest below; TempoExpiracao
    // matters only to the immediate one.
    e.DiasPagarAposVenc = 30;
    e.MultaModaliade = 2;
    e.MultaValorPerc = 2;
    e.JurosModaliade = 3;
    e.JurosValorPerc = 1;
    e.TempoExpiracao = 86400;
    try {
        const TQrCodePIX* q = imediata ? titulo.GerarCobrancaImediataPix() : titulo.GerarCobrancaPix();
        std::printf("txid: %s\nlocation: %s (id %s)\nBR Code: %s\nCRC: %s\n", q->IdTX.c_str(),
                    q->Location.c_str(), q->idLocation.c_str(), q->QrCode.c_str(),
                    brcode::CRCConfere(q->QrCode) ? "confere" : "errado");
        // Success needs a text that is present and has a matching CRC. An empty QrCode, which is
        // how the charge routines report a call that answered false, exits with 1 after the fields
        // are printed.
        return q->QrCode.empty() || !brcode::CRCConfere(q->QrCode) ? 1 : 0;
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "notas-pix: %s\n", ex.what());
        return 1;
    }
}
