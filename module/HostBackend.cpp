#include "module/HostBackend.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "frame/U_DURNA_Arquivos.h"
#include "frame/U_DataModule_Library.h"
#include "platform/report/PdfCanvas.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormDump.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/MessageDump.h"
#ifdef NOTAS_HAVE_QT
#include "platform/qt/QtUi.h"
#endif

namespace biblioteca {

TDumpBackend::TDumpBackend(std::string arquivo, vcl::TWalk walk, std::string arquivoFalha)
    : arquivo_(std::move(arquivo)), walk_(std::move(walk)), arquivoFalha_(std::move(arquivoFalha)) {}

TDumpBackend::~TDumpBackend() {
    report::SetPrintHandler({});
}

void TDumpBackend::Falha(const std::string& motivo) {
    // The rest of the walk is dropped: its steps were written for windows that are not there.
    walk_ = vcl::TWalk();
    const std::string texto = OcultaSegredos(motivo);
    // The host prints what it finds in the failure file; the dump carries it only without one.
    if (arquivoFalha_.empty())
        Escreve("[walk] " + texto + "\n");
    else
        std::ofstream(arquivoFalha_, std::ios::app) << texto << "\n";
}

void TDumpBackend::Escreve(const std::string& texto) {
    // Whatever leaves the module is free of the connection's secrets.
    const std::string limpo = OcultaSegredos(texto);
    if (arquivo_.empty()) {
        std::fputs(limpo.c_str(), stderr);
        return;
    }
    std::ofstream out(arquivo_, std::ios::app);
    out << limpo;
}

void TDumpBackend::FormShown(vcl::TCustomForm& form) {
    Escreve(vcl::DumpForm(form));
}

void TDumpBackend::RunModal(vcl::TCustomForm& form) {
    try {
        if (walk_.Drive(form))
            Escreve(vcl::DumpForm(form));
    } catch (const vcl::EScriptFailure& e) {
        Falha(e.what());
    }
    if (form.ModalDone())
        return;
    form.ModalResult = vcl::mrCancel;
    for (int tries = 0; tries < 2 && !form.ModalDone(); ++tries)
        form.ModalResult = vcl::mrCancel;
}

vcl::TModalResult TDumpBackend::MessageDialog(const vcl::TMessageRequest& request) {
    vcl::TModalResult answer = request.DefaultResult;
    if (const auto dada = walk_.NextAnswer()) {
        bool oferecida = false;
        for (int b = vcl::mbYes; b <= vcl::mbClose; ++b)
            oferecida = oferecida || (request.Buttons.Contains(static_cast<vcl::TMsgDlgBtn>(b)) &&
                                      vcl::ButtonResult(static_cast<vcl::TMsgDlgBtn>(b)) == *dada);
        if (oferecida)
            answer = *dada;
        else
            Falha("the message \"" + request.Text + "\" has no button for the answer given");
    }
    if (answer == vcl::mrNone) {
        for (int b = vcl::mbYes; b <= vcl::mbClose; ++b)
            if (request.Buttons.Contains(static_cast<vcl::TMsgDlgBtn>(b))) {
                answer = vcl::ButtonResult(static_cast<vcl::TMsgDlgBtn>(b));
                break;
            }
    }
    Escreve(vcl::DumpMessage(request.Kind, request.Text));
    return answer == vcl::mrNone ? vcl::mrOk : answer;
}

// Nobody answers these (a file dialog only when the walk names a path): they are written, so a walk shows
// where it stopped, and cancelled.
bool TDumpBackend::InputQuery(vcl::TInputRequest& request) {
    Escreve("[input] " + request.Caption + ": " + request.Prompt + " (cancelled)\n");
    return false;
}
bool TDumpBackend::FileDialog(vcl::TFileRequest& request) {
    if (const auto dado = walk_.NextFile()) {
        request.FileName = *dado;
        Escreve("[file dialog] " + request.Title + ": " + *dado + "\n");
        return true;
    }
    Escreve("[file dialog] (cancelled)\n");
    return false;
}
bool TDumpBackend::PrintDialog(vcl::TPrintRequest&) {
    // An "ok" given for it confirms the dialog as it stands (the default printer, its copies).
    if (const auto dada = walk_.NextAnswer(); dada && *dada == vcl::mrOk) {
        Escreve("[print dialog] ok\n");
        return true;
    }
    Escreve("[print dialog] (cancelled)\n");
    return false;
}

void TDumpBackend::Imprime(const report::TPreparedReport& relatorio, const report::TPrintTarget& alvo) {
    Escreve("[report] " + relatorio.Title + (alvo.Preview ? " (preview)" : " (printer)") + "\n");
    for (size_t i = 0; i < relatorio.Pages.size(); ++i)
        for (const std::string& t : relatorio.Pages[i].Texts())
            Escreve("[report] page " + std::to_string(i + 1) + ": " + t + "\n");
    if (pastaPdf.empty())
        return;
    const std::string arquivo =
        rtl::IncludeTrailingPathDelimiter(pastaPdf) + "relatorio-" + std::to_string(++pdfs_) + ".pdf";
    report::SaveToPdf(relatorio, arquivo);
    Escreve("[report] pdf: " + arquivo + "\n");
}

std::unique_ptr<vcl::TBackend> EscolheBackend() {
    const std::string ui = rtl::GetEnvironmentVariable("NOTAS_UI");
#ifdef NOTAS_HAVE_QT
    if (ui == "qt")
        return qtui::NewHostedBackend([](const std::string& t) { return OcultaSegredos(t); });
#endif
    if (ui != "dump")
        return nullptr;
    const std::string falha = rtl::GetEnvironmentVariable("NOTAS_UI_FAIL");
    vcl::TWalk walk;
    if (const std::string roteiro = rtl::GetEnvironmentVariable("NOTAS_UI_WALK"); !roteiro.empty()) {
        std::ifstream in(roteiro);
        std::stringstream texto;
        texto << in.rdbuf();
        try {
            walk = vcl::TWalk(texto.str());
        } catch (const vcl::EScriptFailure& e) {
            if (!falha.empty())
                std::ofstream(falha, std::ios::app) << e.what() << "\n";
        }
    }
    auto backend =
        std::make_unique<TDumpBackend>(rtl::GetEnvironmentVariable("NOTAS_UI_DUMP"), std::move(walk), falha);
    backend->pastaPdf = rtl::GetEnvironmentVariable("NOTAS_UI_PDF");
    // A file the module opens or prints (a merged DACTE or DANFE from the server) is a copy into that
    // folder: a walk reads it there, and no viewer or printer starts.
    if (!backend->pastaPdf.empty())
        SetComandosArquivo({{"cp", "-t", backend->pastaPdf}, {"cp", "-t", backend->pastaPdf}, true});
    TDumpBackend* dump = backend.get();
    report::SetPrintHandler([dump](const report::TPreparedReport& r, const report::TPrintTarget& alvo) {
        dump->Imprime(r, alvo);
    });
    return backend;
}

} // namespace biblioteca
