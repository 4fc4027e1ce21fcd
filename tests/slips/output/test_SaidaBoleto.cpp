// The drawn slip: its PDF shows the typed line, its bars read back to the 44 digits, each form's page
// text matches its golden file, PDF names stay inside the folder and never overwrite, and the pictures.
#include <gtest/gtest.h>
#include <qrencode.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "frame/U_DURNA_Arquivos.h"
#include "platform/report/PdfCanvas.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/StrUtils.h"
#include "platform/vcl/Printers.h"
#include "slips/output/U_BoletosDemo.h"
#include "slips/output/U_DesenhoCodigos.h"
#include "slips/output/U_LogotiposBanco.h"
#include "slips/output/U_SaidaBoleto.h"

namespace fs = std::filesystem;

namespace {

class SaidaBoletoTest : public ::testing::Test {
protected:
    void SetUp() override {
        rtl::SetClock([] { return rtl::EncodeDate(2026, 1, 5) + 0.5; });
        pasta_ = fs::temp_directory_path() / ("slips_output_" + std::to_string(::getpid()));
        fs::create_directories(pasta_);
    }
    void TearDown() override {
        rtl::SetClock({});
        fs::remove_all(pasta_);
    }
    fs::path pasta_;
};

std::string ler(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The text poppler reads from the PDF, in reading order of the content.
std::string pdfTexto(const fs::path& pdf) {
    const fs::path txt = pdf.string() + ".txt";
    const std::string cmd = "pdftotext -raw '" + pdf.string() + "' '" + txt.string() + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    return ler(txt);
}

// Bars of the bar code as the PDF holds them: black fills 49 units (36.75 points) high, left and width.
std::vector<std::pair<double, double>> barrasDoPdf(const std::string& pdf) {
    std::vector<std::pair<double, double>> barras;
    const std::regex re(R"(^([0-9.]+) ([0-9.]+) ([0-9.]+) 36\.750 re f$)");
    std::istringstream in(pdf);
    std::string linha;
    while (std::getline(in, linha)) {
        std::smatch m;
        if (std::regex_match(linha, m, re))
            barras.emplace_back(std::stod(m[1]), std::stod(m[3]));
    }
    return barras;
}

// Interleaved 2 of 5 read from bar lefts and widths: the widest narrow element sets the threshold.
std::string decodificaI25(const std::vector<std::pair<double, double>>& barras) {
    std::vector<double> elementos; // bar, space, bar, ...
    for (size_t i = 0; i < barras.size(); ++i) {
        elementos.push_back(barras[i].second);
        if (i + 1 < barras.size())
            elementos.push_back(barras[i + 1].first - barras[i].first - barras[i].second);
    }
    if (elementos.size() < 7)
        return "curto";
    double estreito = elementos[0];
    for (double e : elementos)
        estreito = std::min(estreito, e);
    std::string larg;
    for (double e : elementos)
        larg += e > 2 * estreito ? 'W' : 'N';
    if (larg.substr(0, 4) != "NNNN" || larg.substr(larg.size() - 3) != "WNN")
        return "sem início ou fim";
    const std::map<std::string, char> tabela = {
        {"NNWWN", '0'}, {"WNNNW", '1'}, {"NWNNW", '2'}, {"WWNNN", '3'}, {"NNWNW", '4'},
        {"WNWNN", '5'}, {"NWWNN", '6'}, {"NNNWW", '7'}, {"WNNWN", '8'}, {"NWNWN", '9'}};
    std::string digitos;
    for (size_t i = 4; i + 10 <= larg.size() - 3; i += 10) {
        std::string a, b;
        for (int k = 0; k < 5; ++k) {
            a += larg[i + 2 * k];
            b += larg[i + 2 * k + 1];
        }
        if (!tabela.count(a) || !tabela.count(b))
            return "padrão inválido";
        digitos += tabela.at(a);
        digitos += tabela.at(b);
    }
    return digitos;
}

TEST_F(SaidaBoletoTest, PdfHoldsTheTypedLineAndTheBarsReadBack) {
    for (const char* banco : {"341", "104", "021", "237", "001", "748"}) {
        SCOPED_TRACE(banco);
        auto t = BoletoDemo(banco);
        const auto barras = t->CodigoBarra();
        rtl::TStringList mensagem;
        const fs::path pdf = GerarPDF(*t, "X", "A", mensagem, pasta_.string());
        EXPECT_EQ(pdf.parent_path(), pasta_);
        // The slip names its payer, tax id and amount: its owner's only.
        EXPECT_EQ(fs::status(pdf).permissions() & (fs::perms::group_all | fs::perms::others_all),
                  fs::perms::none);
        EXPECT_NE(pdfTexto(pdf).find(barras->LinhaDigitavel()), std::string::npos);
        EXPECT_EQ(decodificaI25(barrasDoPdf(ler(pdf))), barras->Codigo);
        // The instruction lines as printed come back to the caller.
        ASSERT_EQ(mensagem.Count(), 2);
        EXPECT_EQ(mensagem.Get(1), "Não receber após 30 dias do vencimento.");
    }
}

TEST_F(SaidaBoletoTest, BarsKeepTheFederationWidths) {
    const auto d = DesenhoCodigoBarras("34191132700001235560091000000111234123451000");
    // Start 4, 44 digits of 9 elements with wide = 3 narrow, stop 5: 405 narrow elements, 102.9 mm.
    EXPECT_DOUBLE_EQ(d.Width, 405);
    EXPECT_NEAR(d.Width * kModuloEstreito * 25.4 / 96, 102.87, 0.01);
}

// The QR code holds the payload's own bytes: the same symbol libqrencode makes of them, no byte-order mark.
TEST_F(SaidaBoletoTest, QrCodeOfThePayloadBytes) {
    const std::string payload = "00020101021226830014br.gov.bcb.pix2561qr.exemplo/v2/cobv/9d36b84f";
    const auto d = DesenhoQRCode(payload);
    QRcode* qr = QRcode_encodeData(static_cast<int>(payload.size()),
                                   reinterpret_cast<const unsigned char*>(payload.data()), 0, QR_ECLEVEL_M);
    ASSERT_NE(qr, nullptr);
    EXPECT_EQ(d.Width, qr->width + 2);
    std::vector<std::string> modulos(static_cast<size_t>(qr->width),
                                     std::string(static_cast<size_t>(qr->width), '.'));
    for (const auto& f : d.Fills)
        if (f.Color == 0)
            for (int x = 0; x < static_cast<int>(f.Width); ++x)
                modulos[static_cast<size_t>(f.Top - 1)][static_cast<size_t>(f.Left - 1 + x)] = '#';
    for (int y = 0; y < qr->width; ++y)
        for (int x = 0; x < qr->width; ++x)
            EXPECT_EQ(modulos[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#',
                      (qr->data[y * qr->width + x] & 1) != 0);
    QRcode_free(qr);
}

TEST_F(SaidaBoletoTest, FileNamesAreSanitisedAndNeverOverwrite) {
    auto t = BoletoDemo("341");
    t->NumeroDocumento = "../../etc/x y";
    rtl::TStringList mensagem;
    const fs::path a = GerarPDF(*t, "X", "A", mensagem, pasta_.string());
    const fs::path b = GerarPDF(*t, "X", "A", mensagem, pasta_.string());
    EXPECT_EQ(a.parent_path(), pasta_);
    EXPECT_EQ(b.parent_path(), pasta_);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.filename().string(), "Tit10000001______etc_x_y05012026120000.pdf");
    EXPECT_EQ(b.filename().string(), "Tit10000001______etc_x_y05012026120000-2.pdf");
    EXPECT_TRUE(fs::exists(a));
    EXPECT_TRUE(fs::exists(b));
    EXPECT_THROW(GerarPDF(*t, "X", "A", mensagem, (pasta_ / "nao-existe").string()), rtl::Exception);
}

TEST_F(SaidaBoletoTest, FailedFillWritesNoFile) {
    auto t = BoletoDemo("341");
    t->NossoNumero = "0";
    rtl::TStringList mensagem;
    EXPECT_THROW(GerarPDF(*t, "X", "A", mensagem, pasta_.string()), rtl::Exception);
    EXPECT_TRUE(fs::is_empty(pasta_));
}

TEST_F(SaidaBoletoTest, PdfPrinterChoice) {
    vcl::Printer()->SetPrinters({"Laser", "Microsoft Print to pdf", "Outra PDF"});
    EXPECT_EQ(SelecionarImpressoraPDF(0), 1);
    vcl::Printer()->SetPrinters({"Laser"});
    EXPECT_EQ(SelecionarImpressoraPDF(0), 0);
    vcl::Printer()->SetPrinters({});
}

// Preview and printing reach the report layer with their target: the preview on screen, printing on the
// form's printer, the default one unless the PDF's origin chose one whose name holds "PDF".
TEST_F(SaidaBoletoTest, PreviewAndPrintingTargets) {
    vcl::Printer()->SetPrinters({"Laser", "Impressora PDF"});
    std::vector<report::TPrintTarget> alvos;
    std::vector<size_t> paginas;
    report::SetPrintHandler([&](const report::TPreparedReport& r, const report::TPrintTarget& alvo) {
        alvos.push_back(alvo);
        paginas.push_back(r.Pages.size());
    });
    rtl::ScopeExit limpa([] {
        report::SetPrintHandler({});
        vcl::Printer()->SetPrinters({});
    });
    auto t = BoletoDemo("237");
    rtl::TStringList mensagem;
    Visualizar(*t);
    Imprimir(*t);
    GerarPDF(*t, "I", "M", mensagem, pasta_.string());
    GerarPDF(*t, "I", "A", mensagem, pasta_.string());
    GerarPDF(*t, "V", "M", mensagem, pasta_.string());
    GerarPDF(*t, "X", "M", mensagem, pasta_.string());
    const struct {
        bool preview;
        const char* impressora;
    } esperados[] = {{true, ""}, {false, ""}, {false, "Impressora PDF"}, {false, ""}, {true, ""}};
    ASSERT_EQ(alvos.size(), std::size(esperados));
    for (size_t i = 0; i < alvos.size(); ++i) {
        EXPECT_EQ(alvos[i].Preview, esperados[i].preview) << i;
        EXPECT_EQ(alvos[i].PrinterName, esperados[i].impressora) << i;
        EXPECT_EQ(paginas[i], 1u) << i;
    }
}

// Without a back end that prints, the slip goes as a PDF to the desktop's printer command, on the chosen
// printer by name; a preview has nowhere to go and says so.
TEST_F(SaidaBoletoTest, PrintingWithoutABackEndGoesToThePrinterCommand) {
    vcl::Printer()->SetPrinters({"Laser", "Impressora PDF"});
    const std::string log = (pasta_ / "lp.txt").string(), script = (pasta_ / "lp.sh").string();
    std::ofstream(script) << "#!/bin/sh\nprintf '%s|' \"$@\" > '" << log << ".tmp' && mv '" << log
                          << ".tmp' '" << log << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    SetComandosArquivo({{"true"}, {script}});
    rtl::ScopeExit limpa([] {
        SetComandosArquivo({});
        vcl::Printer()->SetPrinters({});
    });
    auto t = BoletoDemo("237");
    rtl::TStringList mensagem;
    GerarPDF(*t, "I", "M", mensagem, pasta_.string());
    std::string args;
    for (int i = 0; i < 500 && (args = ler(log)).empty(); ++i)
        ::usleep(10000);
    ASSERT_FALSE(args.empty());
    args.pop_back(); // each argument ends in "|"
    const auto partes = rtl::SplitString(args, "|");
    ASSERT_EQ(partes.size(), 3u) << args;
    EXPECT_EQ(partes[0], "-d");
    EXPECT_EQ(partes[1], "Impressora PDF");
    EXPECT_NE(pdfTexto(partes[2]).find(t->CodigoBarra()->LinhaDigitavel()), std::string::npos);
    EXPECT_THROW(Visualizar(*t), rtl::Exception);
}

// One page per form, its text as poppler reads it, against the committed file.
TEST_F(SaidaBoletoTest, GoldenPageTextPerForm) {
    const struct {
        const char* banco;
        int registrada;
        const char* arquivo;
    } formas[] = {{"341", 1, "TBoleto.txt"},
                  {"104", 1, "TBoleto104.txt"},
                  {"021", 1, "TBoleto021.txt"},
                  {"399", 0, "TBoletoSemRegistro.txt"}};
    for (const auto& f : formas) {
        auto t = BoletoDemo(f.banco);
        t->CobrancaRegistrada = f.registrada;
        const fs::path pdf = pasta_ / f.arquivo;
        report::SaveToPdf(FormularioPreenchido(*t)->Prepare(), (pdf.string() + ".pdf"));
        const std::string texto = pdfTexto(pdf.string() + ".pdf");
        const fs::path esperado = fs::path(NOTAS_EXPECTED_DIR) / f.arquivo;
        if (std::getenv("NOTAS_REBASELINE")) {
            std::ofstream(esperado, std::ios::binary) << texto;
            continue;
        }
        EXPECT_EQ(texto, ler(esperado)) << f.arquivo;
    }
}

TEST_F(SaidaBoletoTest, Pictures) {
    auto t = BoletoDemo("104");
    auto figura = ImagemBoleto(*t);
    EXPECT_EQ(figura->Width(), 794);
    EXPECT_EQ(figura->Height(), 1123);
    bool soPretoEBranco = true, temPreto = false;
    for (int y = 0; y < figura->Height(); y += 3)
        for (int x = 0; x < figura->Width(); x += 3) {
            const auto c = figura->Pixel(x, y);
            soPretoEBranco = soPretoEBranco && (c == vcl::clBlack || c == vcl::clWhite);
            temPreto = temPreto || c == vcl::clBlack;
        }
    EXPECT_TRUE(soPretoEBranco);
    EXPECT_TRUE(temPreto);
    // Drawn with the general form whatever the bank: its captions, not bank 104's.
    bool geral = false;
    for (const auto& texto : figura->Texts()) {
        EXPECT_NE(texto.Text, "xValor");
        geral = geral || texto.Text == "Valor";
    }
    EXPECT_TRUE(geral);
}

// The compensation form's picture is cut at the same place whatever parts print: it holds the whole form
// (its typed line at the top, the bar code) and nothing of a part above it.
TEST_F(SaidaBoletoTest, CompensationPictureCutAtItsPlace) {
    for (const bool registro : {false, true}) {
        for (const bool entrega : {false, true}) {
            SCOPED_TRACE(std::to_string(registro) + std::to_string(entrega));
            auto t = BoletoDemo("341");
            t->ImprimeFichaRegistro = registro ? tSim : tNao;
            t->ImprimeComprovanteEntrega = entrega ? aSim : aNao;
            auto ficha = ImagemFichaCompensacao(*t);
            EXPECT_EQ(ficha->Width(), 762 - 35);
            EXPECT_EQ(ficha->Height(), 1123 - 720);
            // The typed line in the form's header.
            int linha = -1;
            for (const auto& texto : ficha->Texts())
                if (texto.Text == t->CodigoBarra()->LinhaDigitavel())
                    linha = texto.Y;
            EXPECT_GE(linha, 0);
            EXPECT_LT(linha, 40);
            // Above the form's frame only its header: no rule of a part above in the first rows.
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < ficha->Width(); ++x)
                    ASSERT_EQ(ficha->Pixel(x, y), vcl::clWhite) << x << "," << y;
            // The bar code's bars, black, down in the form's foot.
            bool barras = false;
            for (int x = 0; x < ficha->Width() && !barras; ++x)
                barras = ficha->Pixel(x, 726 - 720 + 340) == vcl::clBlack;
            EXPECT_TRUE(barras);
        }
    }
}

// A folder of supplied logos: a JPEG named by the bank's code replaces the placeholder; anything else
// (not a JPEG, another name) leaves the placeholder.
TEST_F(SaidaBoletoTest, SuppliedLogosFolder) {
    const std::string jpeg(
        "\xFF\xD8\xFF\xC0\x00\x11\x08\x00\x20\x00\x84\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01"
        "\xFF\xD9",
        23);
    std::ofstream(pasta_ / "341.jpg", std::ios::binary) << jpeg;
    std::ofstream(pasta_ / "748.jpg", std::ios::binary) << "not a picture";
    LogotiposBanco::DefinirPasta(pasta_.string());
    rtl::ScopeExit volta([] { LogotiposBanco::DefinirPasta(""); });
    auto t = BoletoDemo("341");
    auto f = FormularioPreenchido(*t);
    EXPECT_EQ(f->Parte(pbCompensacao).Box("imgNomeBancoItau3").ImageData, jpeg);
    t = BoletoDemo("748");
    f = FormularioPreenchido(*t);
    const auto& sicredi = f->Parte(pbCompensacao).Box("imgNomeBancoSicredi3");
    EXPECT_TRUE(sicredi.ImageData.empty());
    EXPECT_EQ(sicredi.Drawing.Labels.at(0).Text, "748");
    EXPECT_EQ(sicredi.Drawing.Labels.at(1).Text, "SICREDI");
}

TEST_F(SaidaBoletoTest, SeveralSlipsInOneDocument) {
    auto titulos = BoletosDemo();
    std::vector<TgbTitulo*> lista;
    for (auto& t : titulos)
        lista.push_back(t.get());
    const auto paginas = PrepararBoletos(lista);
    ASSERT_EQ(paginas.Pages.size(), 3u);
    const fs::path pdf = pasta_ / "demo.pdf";
    report::SaveToPdf(paginas, pdf.string());
    const std::string texto = pdfTexto(pdf);
    const std::string bytes = ler(pdf);
    const auto todas = barrasDoPdf(bytes);
    ASSERT_EQ(todas.size() % 3, 0u);
    const size_t n = todas.size() / 3;
    for (size_t i = 0; i < 3; ++i) {
        const auto b = titulos[i]->CodigoBarra();
        EXPECT_NE(texto.find(b->LinhaDigitavel()), std::string::npos);
        EXPECT_EQ(decodificaI25({todas.begin() + static_cast<long>(i * n),
                                 todas.begin() + static_cast<long>((i + 1) * n)}),
                  b->Codigo);
    }
}

} // namespace
