#pragma once
// The back end the module installs for its host until real windows exist: every form shown is written
// as its text dump, and each message with the answer it got. A modal session first runs the tester's walk
// (NOTAS_UI_WALK names its file: values set, controls and menu items clicked, a dialog a click opened
// walked in turn; the form is written again after its steps), then ends cancelled; a message takes the
// walk's next answer, else its default button, else the first. NOTAS_UI=dump selects it; NOTAS_UI_DUMP
// names the file (standard error when empty); a walk that fails is written to NOTAS_UI_FAIL. A report
// printed or previewed is written as the texts of its pages and, when NOTAS_UI_PDF names a folder, saved
// there as a numbered PDF.
#include <memory>
#include <string>

#include "platform/report/Report.h"
#include "platform/vcl/Backend.h"
#include "platform/vcl/Walk.h"

namespace biblioteca {

class TDumpBackend : public vcl::TBackend {
public:
    TDumpBackend(std::string arquivo, vcl::TWalk walk = {}, std::string arquivoFalha = {});
    // Reports go nowhere once the back end is gone.
    ~TDumpBackend() override;
    void FormShown(vcl::TCustomForm& form) override;
    void RunModal(vcl::TCustomForm& form) override;
    vcl::TModalResult MessageDialog(const vcl::TMessageRequest& request) override;
    bool InputQuery(vcl::TInputRequest& request) override;
    bool FileDialog(vcl::TFileRequest& request) override;
    bool PrintDialog(vcl::TPrintRequest& request) override;
    void Imprime(const report::TPreparedReport& relatorio, const report::TPrintTarget& alvo);
    std::string pastaPdf;

private:
    int pdfs_ = 0;
    void Escreve(const std::string& texto);
    void Falha(const std::string& motivo);
    std::string arquivo_;
    vcl::TWalk walk_;
    std::string arquivoFalha_;
};

// Installs the back end that the environment asks for; nullptr when none was asked for.
std::unique_ptr<vcl::TBackend> EscolheBackend();

} // namespace biblioteca
