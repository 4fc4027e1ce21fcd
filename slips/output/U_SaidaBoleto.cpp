#include "slips/output/U_SaidaBoleto.h"

#include <unistd.h>

#include <cerrno>

#include "frame/U_Preview.h"
#include "platform/report/PagePicture.h"
#include "platform/report/PdfCanvas.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/PrivateFolder.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Printers.h"
#include "slips/output/U_PreencherBoleto.h"

namespace {

constexpr size_t kParteNomeMaxima = 40;
constexpr int kTentativasNome = 1000;
// The compensation form's picture: from this point of its page's picture down to the page's foot. The
// form sits at the foot of its page, so the place is the same for every slip.
constexpr int kCompensacaoEsquerda = 35, kCompensacaoTopo = 720, kCompensacaoDireita = 762;

// A part of a file name from outside data: letters, digits, "-" and "_" only, so that no separator, dot
// or control character reaches the path.
std::string parteNome(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (out.size() >= kParteNomeMaxima)
            break;
        const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        c == '-' || c == '_';
        out += ok ? static_cast<char>(c) : '_';
    }
    return out;
}

std::string soDigitos(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c >= '0' && c <= '9')
            out += c;
    return out;
}

// Creates the file under a name no other file has; writes the data.
std::string gravaExclusivo(const std::string& pasta, const std::string& base, const std::string& dados) {
    for (int n = 1; n <= kTentativasNome; ++n) {
        const std::string caminho =
            pasta + base + (n == 1 ? std::string() : "-" + std::to_string(n)) + ".pdf";
        const int fd = rtl::CreateNewFile(caminho);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            throw rtl::Exception(rtl::Format(TextosSaidaBoleto::kNaoGravou, caminho));
        }
        rtl::ScopeExit fecha([&] { ::close(fd); });
        size_t escrito = 0;
        while (escrito < dados.size()) {
            const ssize_t r = ::write(fd, dados.data() + escrito, dados.size() - escrito);
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0) {
                ::unlink(caminho.c_str());
                throw rtl::Exception(rtl::Format(TextosSaidaBoleto::kNaoGravou, caminho));
            }
            escrito += static_cast<size_t>(r);
        }
        return caminho;
    }
    throw rtl::Exception(rtl::Format(TextosSaidaBoleto::kNaoGravou, pasta + base + ".pdf"));
}

// The form's printer by its index among the installed ones; empty for the system's default.
std::string nomeImpressora(int indice) {
    const auto& impressoras = vcl::Printer()->Printers();
    return indice >= 0 && static_cast<size_t>(indice) < impressoras.size()
               ? impressoras[static_cast<size_t>(indice)]
               : std::string();
}

// Prints on the form's printer: through the back end when one prints, else as a PDF handed to the
// desktop's printer command, as the other reports print without one.
void imprime(const report::TPreparedReport& paginas, const TFormularioBoleto& form) {
    const std::string impressora = nomeImpressora(form.IndiceImpressora);
    if (report::HasPrintHandler())
        report::PrintPreparedReport(paginas, {.Preview = false, .PrinterName = impressora});
    else
        ImprimeRelatorioPorArquivo(paginas, impressora);
}

void visualiza(const report::TPreparedReport& paginas) {
    report::PrintPreparedReport(paginas, {.Preview = true, .PrinterName = {}});
}

} // namespace

std::unique_ptr<TFormularioBoleto> FormularioPreenchido(TgbTitulo& Titulo, TFormaBoleto Forma) {
    auto form = std::make_unique<TFormularioBoleto>(Forma);
    PreencherBoleto(Titulo, *form);
    return form;
}

std::unique_ptr<TFormularioBoleto> FormularioPreenchido(TgbTitulo& Titulo) {
    return FormularioPreenchido(Titulo, EscolherFormulario(Titulo));
}

void Visualizar(TgbTitulo& Titulo) {
    visualiza(FormularioPreenchido(Titulo)->Prepare());
}

void Imprimir(TgbTitulo& Titulo) {
    const auto form = FormularioPreenchido(Titulo);
    imprime(form->Prepare(), *form);
}

int SelecionarImpressoraPDF(int Atual) {
    const auto& impressoras = vcl::Printer()->Printers();
    for (size_t i = 0; i < impressoras.size(); ++i)
        if (rtl::AnsiUpperCase(impressoras[i]).find("PDF") != std::string::npos)
            return static_cast<int>(i);
    return Atual;
}

std::string GerarPDF(TgbTitulo& Titulo, const std::string& Operacao, const std::string& OrigemGeracao,
                     rtl::TStrings& MensagemInstrucao, const std::string& Pasta) {
    const std::string pasta = rtl::IncludeTrailingPathDelimiter(Pasta.empty() ? rtl::GetTempDir() : Pasta);
    if (!rtl::DirectoryExists(pasta))
        throw rtl::Exception(rtl::Format(TextosSaidaBoleto::kPastaInvalida, pasta));
    const std::string base = "Tit" + parteNome(Titulo.NossoNumero) + parteNome(Titulo.NumeroDocumento) +
                             soDigitos(rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", rtl::Now()));
    auto form = FormularioPreenchido(Titulo);
    MensagemInstrucao.Clear();
    for (const auto& linha : form->Caixa(pbRecibo, "txtInstrucoes").Lines)
        MensagemInstrucao.Add(linha);
    if (OrigemGeracao != "A")
        form->IndiceImpressora = SelecionarImpressoraPDF(form->IndiceImpressora);
    const report::TPreparedReport paginas = form->Prepare();
    const std::string caminho = gravaExclusivo(pasta, base, report::RenderPdf(paginas));
    const char op = Operacao.empty() ? '\0' : Operacao[0];
    if (op == 'I')
        imprime(paginas, *form);
    else if (op == 'V')
        visualiza(paginas);
    return caminho;
}

report::TPreparedReport PrepararBoletos(const std::vector<TgbTitulo*>& Titulos) {
    report::TPreparedReport out;
    for (auto* t : Titulos) {
        auto form = FormularioPreenchido(*t);
        if (out.Title.empty())
            out.Title = form->Title;
        form->AppendPages(out);
    }
    return out;
}

std::unique_ptr<vcl::TBitmap> ImagemBoleto(TgbTitulo& Titulo) {
    auto form = FormularioPreenchido(Titulo, TFormaBoleto::Boleto);
    auto figura = report::RenderPagePicture(form->Prepare().Pages.front());
    report::MakeMonochrome(*figura);
    return figura;
}

std::unique_ptr<vcl::TBitmap> ImagemFichaCompensacao(TgbTitulo& Titulo) {
    auto form = FormularioPreenchido(Titulo, TFormaBoleto::Boleto);
    const report::TPreparedReport paginas = form->Prepare();
    // The compensation form is the last band laid out: on the first page, or on the second when both
    // optional parts fill the first.
    const auto onde = form->Placements().back();
    auto pagina = report::RenderPagePicture(paginas.Pages[static_cast<size_t>(onde.Page)]);
    report::MakeMonochrome(*pagina);
    return report::CropPicture(
        *pagina, vcl::Rect(kCompensacaoEsquerda, kCompensacaoTopo, kCompensacaoDireita, pagina->Height()),
        kCompensacaoDireita - kCompensacaoEsquerda, pagina->Height() - kCompensacaoTopo);
}
