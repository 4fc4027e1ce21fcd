#pragma once
// The back end the module installs for its host until real windows exist: every form shown is written
// as its text dump, modal sessions end at once (cancelled), and each message is written with the answer
// it got (its default button, else the first). NOTAS_UI=dump selects it; NOTAS_UI_DUMP names the file
// (standard error when empty).
#include <memory>
#include <string>

#include "platform/vcl/Backend.h"

namespace biblioteca {

class TDumpBackend : public vcl::TBackend {
public:
    explicit TDumpBackend(std::string arquivo);
    void FormShown(vcl::TCustomForm& form) override;
    void RunModal(vcl::TCustomForm& form) override;
    vcl::TModalResult MessageDialog(const vcl::TMessageRequest& request) override;
    bool InputQuery(vcl::TInputRequest& request) override;
    bool FileDialog(vcl::TFileRequest& request) override;
    bool PrintDialog(vcl::TPrintRequest& request) override;

private:
    void Escreve(const std::string& texto);
    std::string arquivo_;
};

// Installs the back end that the environment asks for; nullptr when none was asked for.
std::unique_ptr<vcl::TBackend> EscolheBackend();

} // namespace biblioteca
