#include "module/HostBackend.h"

#include <cstdio>
#include <fstream>

#include "frame/U_DataModule_Library.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormDump.h"
#include "platform/vcl/Forms.h"
#ifdef NOTAS_HAVE_QT
#include "platform/qt/QtUi.h"
#endif

namespace biblioteca {

TDumpBackend::TDumpBackend(std::string arquivo) : arquivo_(std::move(arquivo)) {}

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
    form.ModalResult = vcl::mrCancel;
    for (int tries = 0; tries < 2 && !form.ModalDone(); ++tries)
        form.ModalResult = vcl::mrCancel;
}

vcl::TModalResult TDumpBackend::MessageDialog(const vcl::TMessageRequest& request) {
    vcl::TModalResult answer = request.DefaultResult;
    if (answer == vcl::mrNone) {
        for (int b = vcl::mbYes; b <= vcl::mbClose; ++b)
            if (request.Buttons.Contains(static_cast<vcl::TMsgDlgBtn>(b))) {
                answer = vcl::ButtonResult(static_cast<vcl::TMsgDlgBtn>(b));
                break;
            }
    }
    Escreve("[" + vcl::MsgDlgTypeName(request.Kind) + "] " + request.Text + "\n");
    return answer == vcl::mrNone ? vcl::mrOk : answer;
}

bool TDumpBackend::InputQuery(vcl::TInputRequest&) {
    return false;
}
bool TDumpBackend::FileDialog(vcl::TFileRequest&) {
    return false;
}
bool TDumpBackend::PrintDialog(vcl::TPrintRequest&) {
    return false;
}

std::unique_ptr<vcl::TBackend> EscolheBackend() {
    const std::string ui = rtl::GetEnvironmentVariable("NOTAS_UI");
#ifdef NOTAS_HAVE_QT
    if (ui == "qt")
        return qtui::NewHostedBackend([](const std::string& t) { return OcultaSegredos(t); });
#endif
    if (ui != "dump")
        return nullptr;
    return std::make_unique<TDumpBackend>(rtl::GetEnvironmentVariable("NOTAS_UI_DUMP"));
}

} // namespace biblioteca
